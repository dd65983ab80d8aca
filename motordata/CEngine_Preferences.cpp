/*
 * Holds one unit code per motor field, with defaults set in the constructor, and keeps them in the
 * settings section "CEngine". A single table built by items() pairs each settings key with its
 * member and a naming function. Loading and saving walk that same list, so a new field needs a
 * member, a default and one table row.
 */
#include "CEngine_Preferences.h"

#include "UnitPreferenceItem.h"

static const char kSection[] = "CEngine";

CEngine_Preferences::CEngine_Preferences()
    : m_nDiameterUnits(1)
    , m_nLengthUnits(1)
    , m_nInitMassUnits(2)
    , m_nPropMassUnits(2)
    , m_nAvgThrustUnits(0)
    , m_nPeakThrustUnits(0)
    , m_nThroatDiaUnits(1)
    , m_nExitDiaUnits(1)
    , m_nTotalImpulseUnits(0)
    , m_nTempPeakThrustUnits(0)
    , m_nEmptyMassUnits(2)
{
}

// The table holds pointers to this object's members, so it is built again for each load or save
// and must not outlive the object.
std::array<UnitPreferenceItem, 11> CEngine_Preferences::items()
{
    // The total impulse is shown per force unit times seconds, so it is
    // stored through the force names.
    return { {
        { "Diameter_Units", &m_nDiameterUnits, GetDimName, 7 },
        { "Length_Units", &m_nLengthUnits, GetDimName, 7 },
        { "InitMass_Units", &m_nInitMassUnits, GetMassName, 4 },
        { "PropMass_Units", &m_nPropMassUnits, GetMassName, 4 },
        { "AvgThrust_Units", &m_nAvgThrustUnits, GetForceName, 2 },
        { "PeakThrust_Units", &m_nPeakThrustUnits, GetForceName, 2 },
        { "ThroatDia_Units", &m_nThroatDiaUnits, GetDimName, 7 },
        { "ExitDia_Units", &m_nExitDiaUnits, GetDimName, 7 },
        { "TotalImpulse_Units", &m_nTotalImpulseUnits, GetForceName, 2 },
        { "TempPeakThrust_Units", &m_nTempPeakThrustUnits, GetForceName, 2 },
        { "EmptyMass_Units", &m_nEmptyMassUnits, GetMassName, 4 },
    } };
}

bool CEngine_Preferences::LoadPreferences(ZelConfigFile& settings)
{
    const auto table = items();
    LoadUnitPreferences(settings, QString::fromLatin1(kSection), table.data(), int(table.size()));
    // Success is reported whatever the settings held.
    return true;
}

bool CEngine_Preferences::SavePreferences(ZelConfigFile& settings)
{
    const auto table = items();
    SaveUnitPreferences(settings, QString::fromLatin1(kSection), table.data(), int(table.size()));
    return true;
}
