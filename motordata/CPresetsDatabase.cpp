/*
 * Only construction: a name given here is passed to the base table.
 */
#include "CPresetsDatabase.h"

CPresetsDatabase::CPresetsDatabase() = default;

CPresetsDatabase::CPresetsDatabase(const QString& name)
    : CVXDatabase(name)
{
}

CPresetsDatabase::~CPresetsDatabase() = default;
