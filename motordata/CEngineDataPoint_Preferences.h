#ifndef CENGINEDATAPOINT_PREFERENCES_H
#define CENGINEDATAPOINT_PREFERENCES_H

// The units in which the curve columns (thrust, propellant mass, centre of
// gravity) are shown, as unit codes, kept in the settings section
// "CEngineDataPoint" as short unit names.

#include <array>

class ZelConfigFile;
struct UnitPreferenceItem;

class CEngineDataPoint_Preferences
{
public:
    CEngineDataPoint_Preferences();

    bool LoadPreferences(ZelConfigFile& settings);
    bool SavePreferences(ZelConfigFile& settings);

    int m_nThrustUnits;
    int m_nMassUnits;
    int m_nCGUnits;

private:
    std::array<UnitPreferenceItem, 3> items();
};

#endif // CENGINEDATAPOINT_PREFERENCES_H
