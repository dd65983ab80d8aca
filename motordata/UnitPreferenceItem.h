#ifndef UNITPREFERENCEITEM_H
#define UNITPREFERENCEITEM_H

// One stored unit choice of a preferences class: the settings key, the
// member that holds the unit code, and the name function of its quantity.
// The preference classes describe their members in tables of these and load
// and save them through the two functions below.

#include "unitslib.h"

class ZelConfigFile;

struct UnitPreferenceItem
{
    const char* key;
    int* member;
    UnitNameFn nameFn;
    int unitCount;
};

// Reads every item in table order; a missing item, or a text that names no
// unit of the quantity, leaves the member unchanged.
void LoadUnitPreferences(ZelConfigFile& settings, const QString& section,
                         const UnitPreferenceItem* items, int count);
// Writes every item in table order as the short name of its unit.
void SaveUnitPreferences(ZelConfigFile& settings, const QString& section,
                         const UnitPreferenceItem* items, int count);

#endif // UNITPREFERENCEITEM_H
