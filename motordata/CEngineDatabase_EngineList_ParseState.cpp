/*
 * Parses a list element whose children are motors. Each child with CEngine's element name becomes
 * a new CEngine that is appended to the supplied list and filled by a CEngine_ParseState. Any
 * other child, or a null list, gets no next state. Content is passed to
 * ElementParseOps::SkipListContent together with the motor-file manager, and the element's end
 * needs no action.
 */
#include "CEngineDatabase_EngineList_ParseState.h"

#include "CEngine.h"
#include "CEngine_ParseState.h"
#include "CEngineDatabase_ParseManager.h"
#include "ElementParseOps.h"

CEngineDatabase_EngineList_ParseState::CEngineDatabase_EngineList_ParseState(
    const QString& elementName, QList<CEngine*>* engines, ZelXml_ParseManager_Base* manager)
    : ZelXml_ParseState_Base(elementName, manager)
    , m_pEngines(engines)
    , m_pReader(CEngineDatabase_ParseManager::Of(manager))
{
}

bool CEngineDatabase_EngineList_ParseState::CanHandleElement(const QString&)
{
    return false;
}

ZelXml_ParseState_Base* CEngineDatabase_EngineList_ParseState::GetNextState(const QString& child)
{
    // The name is compared exactly, so a child differing only in case is not taken as a motor.
    if (!m_pEngines || child != QLatin1String(CEngine::m_CEngine_ElementName))
        return nullptr;
    // The motor joins the list before its values arrive: a parse stopped inside it leaves
    // nothing unowned, and the motors before it stay.
    auto* engine = new CEngine;
    m_pEngines->append(engine);
    return new CEngine_ParseState(child, engine, m_pParseManager);
}

bool CEngineDatabase_EngineList_ParseState::ProcessContent(const QString& name, const QString& text)
{
    ElementParseOps::SkipListContent(m_pReader, m_ElementName, name, text);
    // Success is reported whatever SkipListContent does with the content.
    return true;
}

bool CEngineDatabase_EngineList_ParseState::EndElement(const QString&)
{
    return true;
}
