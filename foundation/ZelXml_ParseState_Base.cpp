/*
 * Default behaviour for one element's parse state: it claims no child, supplies no child state,
 * rejects text and returns false when its element ends, so a derived state overrides what its
 * element needs.
 */
#include "ZelXml_ParseState_Base.h"

#include "ZelXml_ParseManager_Base.h"

ZelXml_ParseState_Base::ZelXml_ParseState_Base()
    : m_pParseManager(nullptr)
{
}

ZelXml_ParseState_Base::ZelXml_ParseState_Base(const QString& elementName,
                                               ZelXml_ParseManager_Base* manager)
    : m_ElementName(elementName)
    , m_pParseManager(manager)
{
}

ZelXml_ParseState_Base::~ZelXml_ParseState_Base() = default;

bool ZelXml_ParseState_Base::IsElement(const QString& name)
{
    return name == m_ElementName;
}

bool ZelXml_ParseState_Base::CanHandleElement(const QString&)
{
    return false;
}

ZelXml_ParseState_Base* ZelXml_ParseState_Base::GetNextState(const QString&)
{
    return nullptr;
}

bool ZelXml_ParseState_Base::ProcessContent(const QString&, const QString&)
{
    // A state that does not expect text stops the parse at the first piece.
    return false;
}

bool ZelXml_ParseState_Base::EndElement(const QString&)
{
    // The manager ignores this result, so false here does not stop the parse.
    return false;
}

QString ZelXml_ParseState_Base::CurrentElement() const
{
    return m_pParseManager ? m_pParseManager->CurrentElementName() : QString();
}
