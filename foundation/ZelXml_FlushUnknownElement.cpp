#include "ZelXml_FlushUnknownElement.h"

ZelXml_FlushUnknownElement::ZelXml_FlushUnknownElement(const QString& elementName,
                                                       ZelXml_ParseManager_Base* manager)
    : ZelXml_ParseState_Base(elementName, manager)
{
}

bool ZelXml_FlushUnknownElement::CanHandleElement(const QString&)
{
    return false;
}

ZelXml_ParseState_Base* ZelXml_FlushUnknownElement::GetNextState(const QString& name)
{
    // Every descendant gets a flushing state of its own, so that each end tag
    // pops exactly the state its start tag pushed.
    return new ZelXml_FlushUnknownElement(name, m_pParseManager);
}

bool ZelXml_FlushUnknownElement::ProcessContent(const QString&, const QString&)
{
    return true;
}
