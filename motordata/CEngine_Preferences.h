#ifndef CENGINE_PREFERENCES_H
#define CENGINE_PREFERENCES_H

// The units in which the motor form shows each motor field, as unit codes.
// The controller's unit binders point at these members; the choices are kept
// in the settings section "CEngine" as short unit names.

#include <array>

class ZelConfigFile;
struct UnitPreferenceItem;

class CEngine_Preferences
{
public:
    CEngine_Preferences();

    bool LoadPreferences(ZelConfigFile& settings);
    bool SavePreferences(ZelConfigFile& settings);

    int m_nDiameterUnits;
    int m_nLengthUnits;
    int m_nInitMassUnits;
    int m_nPropMassUnits;
    int m_nAvgThrustUnits;
    int m_nPeakThrustUnits;
    int m_nThroatDiaUnits;
    int m_nExitDiaUnits;
    int m_nTotalImpulseUnits;
    int m_nTempPeakThrustUnits;
    int m_nEmptyMassUnits;

private:
    std::array<UnitPreferenceItem, 11> items();
};

#endif // CENGINE_PREFERENCES_H
