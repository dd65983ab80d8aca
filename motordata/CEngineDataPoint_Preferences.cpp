/*
 * Keeps three unit codes and loads and saves them under one settings section through the shared
 * unit-preference helpers. items() pairs each key with the address of its member, a name function
 * and a number, so loading writes straight into the members. The defaults are 0, 2 and 1.
 */
#include "CEngineDataPoint_Preferences.h"

#include "UnitPreferenceItem.h"

static const char kSection[] = "CEngineDataPoint";

CEngineDataPoint_Preferences::CEngineDataPoint_Preferences()
    : m_nThrustUnits(0)
    , m_nMassUnits(2)
    , m_nCGUnits(1)
{
}

// Built on each call because it holds addresses of this object's members.
std::array<UnitPreferenceItem, 3> CEngineDataPoint_Preferences::items()
{
    return { {
        { "Thrust_Units", &m_nThrustUnits, GetForceName, 2 },
        { "Mass_Units", &m_nMassUnits, GetMassName, 4 },
        { "CG_Units", &m_nCGUnits, GetDimName, 7 },
    } };
}

bool CEngineDataPoint_Preferences::LoadPreferences(ZelConfigFile& settings)
{
    const auto table = items();
    LoadUnitPreferences(settings, QString::fromLatin1(kSection), table.data(), int(table.size()));
    return true;
}

bool CEngineDataPoint_Preferences::SavePreferences(ZelConfigFile& settings)
{
    const auto table = items();
    SaveUnitPreferences(settings, QString::fromLatin1(kSection), table.data(), int(table.size()));
    return true;
}
