/*
 * Fills one mounted motor from an "EngineSet" element. Each child name that the mount's element
 * table knows is accepted, and its text goes through the shared element conversion into the mount.
 * GetNextState hands any child it is asked about to a state that flushes it.
 */
#include "CEngineSet_ParseState.h"

#include "CEngineSet.h"
#include "ElementParseOps.h"
#include "ZelXml_FlushUnknownElement.h"

CEngineSet_ParseState::CEngineSet_ParseState(const QString& elementName, CEngineSet* engineSet,
                                             ZelXml_ParseManager_Base* manager)
    : ZelXml_ParseState_Base(elementName, manager)
    , m_pEngineSet(engineSet)
{
}

bool CEngineSet_ParseState::CanHandleElement(const QString& child)
{
    return m_pEngineSet && ElementParseOps::CanHandleElement(*m_pEngineSet, child);
}

ZelXml_ParseState_Base* CEngineSet_ParseState::GetNextState(const QString& child)
{
    return new ZelXml_FlushUnknownElement(child, m_pParseManager);
}

bool CEngineSet_ParseState::ProcessContent(const QString& name, const QString& text)
{
    // With no mount to fill, content is accepted and dropped so that the parse can go on.
    if (!m_pEngineSet)
        return true;
    return ElementParseOps::ProcessContent(*m_pEngineSet, m_ElementName, "CEngineSet",
                                           m_pParseManager, name, text);
}

bool CEngineSet_ParseState::EndElement(const QString&)
{
    return true;
}
