#include "CEngineDatabase_ParseState.h"

#include "CEngineDatabase.h"
#include "CEngineDatabase_EngineList_ParseState.h"
#include "CEngineDatabase_ParseManager.h"
#include "ElementParseOps.h"
#include "ZelXml_FlushUnknownElement.h"

namespace {
// Table index of the motor list.
const int kEngineListIndex = 1;
}

CEngineDatabase_ParseState::CEngineDatabase_ParseState(const QString& elementName,
                                                       CEngineDatabase* database,
                                                       ZelXml_ParseManager_Base* manager)
    : ZelXml_ParseState_Base(elementName, manager)
    , m_pDatabase(database)
{
}

bool CEngineDatabase_ParseState::CanHandleElement(const QString& child)
{
    return m_pDatabase && ElementParseOps::CanHandleElement(*m_pDatabase, child);
}

ZelXml_ParseState_Base* CEngineDatabase_ParseState::GetNextState(const QString& child)
{
    if (m_pDatabase && child == QLatin1String(m_pDatabase->GetElementName(kEngineListIndex)))
        return new CEngineDatabase_EngineList_ParseState(child, &m_pDatabase->GetEngineList(),
                                                         m_pParseManager);
    return new ZelXml_FlushUnknownElement(child, m_pParseManager);
}

bool CEngineDatabase_ParseState::ProcessContent(const QString& name, const QString& text)
{
    if (!m_pDatabase)
        return true;
    // The file extensions and the last error are the program's own settings and are never
    // written: a file that names them must not decide in which format it is saved again. A save
    // drops them, so the user is told.
    const QByteArray key = name.toUtf8();
    const int index = m_pDatabase->GetElementIndex(key.constData());
    if (index >= 0 && m_pDatabase->GetElementType(index) == ELEMENT_NOT_WRITTEN) {
        if (CEngineDatabase_ParseManager* reader = CEngineDatabase_ParseManager::Of(m_pParseManager)) {
            if (reader->ReadingAttributes())
                reader->SkipAttribute(name, m_ElementName);
            else
                reader->SkipElement(name, m_ElementName);
        }
        return true;
    }
    return ElementParseOps::ProcessContent(*m_pDatabase, m_ElementName, "CEngineDatabase",
                                           m_pParseManager, name, text);
}

bool CEngineDatabase_ParseState::EndElement(const QString&)
{
    return true;
}
