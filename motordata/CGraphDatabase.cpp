/*
 * Only construction: a name given here is passed to the base table.
 */
#include "CGraphDatabase.h"

CGraphDatabase::CGraphDatabase() = default;

CGraphDatabase::CGraphDatabase(const QString& name)
    : CVXDatabase(name)
{
}

CGraphDatabase::~CGraphDatabase() = default;
