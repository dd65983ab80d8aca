// The motor database's sort and manufacturer replacement; the ordering itself is CEngineSorter's.

#include "CEngineDatabase.h"

#include "CEngineSorter.h"

// Keeps the keys and direction on the database before sorting, so later calls to the parameterless
// SortEngines and to inSortOrder use the same order.
bool CEngineDatabase::SortEngines(int primary, int secondary, bool ascending)
{
    m_nPrimarySortKey = primary;
    m_nSecondarySortKey = secondary;
    m_bSortAscending = ascending;
    return SortEngines();
}

bool CEngineDatabase::SortEngines()
{
    return CEngineSorter(m_nPrimarySortKey, m_nSecondarySortKey, m_bSortAscending).Sort(m_EngineList);
}

// Uses the stored keys and direction that SortEngines uses, so a check against an already sorted
// list agrees with that list's order.
bool CEngineDatabase::inSortOrder(CEngine* a, CEngine* b)
{
    return CEngineSorter(m_nPrimarySortKey, m_nSecondarySortKey, m_bSortAscending).InSortOrder(a, b);
}

int CEngineDatabase::compareElement(void* a, void* b, int dataType)
{
    return CEngineSorter::CompareElement(a, b, dataType);
}

void CEngineDatabase::prepEngineCodeForSort(QString& code)
{
    CEngineSorter::PrepEngineCodeForSort(code);
}

void CEngineDatabase::setMfgNamesTo(const QString& name)
{
    CEngineSorter::SetMfgNames(m_EngineList, name);
}
