/*
 * Converts a value between units of one physical quantity, mostly by looking up a [from][to]
 * factor in a table indexed by the enum codes. Each public conversion first computes the unrounded
 * result and then passes it through RoundUnlessAsked, so decimals -1 is honoured the same way
 * everywhere. Velocity to or from Mach goes through metres per second and a fixed speed of sound.
 * Acceleration to or from gees goes through metres and standard gravity. Temperature goes through
 * Celsius. No function keeps state between calls.
 */
#include "unitslib_conversions.h"

#include "mathlib.h"

// Row is the source code and column the target code, in DimUnits order; for example row
// DIM_INCHES, column DIM_MILLIMETERS holds 25.4. Area, acceleration and moment of inertia reuse
// this table.
const double _ConvertDimMul[kDimUnitCount][kDimUnitCount] = {
    { 1.0, 25.4, 0.083333, 0.0254, 1.578282575758e-5, 2.54e-5, 2.54 },
    { 0.039370079, 1.0, 0.0032808399, 0.001, 6.213711931818e-7, 1e-6, 0.1 },
    { 12.0, 304.8, 1.0, 0.3048, 0.000189393, 0.0003048, 30.48 },
    { 39.370079, 1000.0, 3.2808399, 1.0, 0.00062137119, 0.001, 100.0 },
    { 63360.0, 1609344.0, 5280.0, 1609.344, 1.0, 1.609344, 160934.4 },
    { 39370.0788, 1000000.0, 3280.8399, 1000.0, 0.62137119, 1.0, 100000.0 },
    { 0.39370079, 10.0, 0.032808399, 0.01, 6.2137119e-6, 1e-5, 1.0 },
};

const double _ConvertMassMul[kMassUnitCount][kMassUnitCount] = {
    { 1.0, 0.0625, 28.349523, 0.028349523 },
    { 16.0, 1.0, 453.59237, 0.45359237 },
    { 0.035273962, 0.0022046226, 1.0, 0.001 },
    { 35.273962, 2.2046226, 1000.0, 1.0 },
};

const double _ConvertForceMul[kForceUnitCount][kForceUnitCount] = {
    { 1.0, 0.2248089431 },
    { 4.448222, 1.0 },
};

// Covers only codes 0 to 3, so VELOCITY_MACH (4) has no row or column. ConvertVelocity reaches
// Mach only through the metres-per-second column.
const double _ConvertVelMul[4][4] = {
    { 1.0, 0.68181818, 0.3048, 1.09728 },
    { 1.466666, 1.0, 0.447039998, 1.609344 },
    { 3.2808399, 2.2369363, 1.0, 3.6 },
    { 0.9113, 0.62137119, 0.277777, 1.0 },
};

const double _ConvertPressureMul[kPressureUnitCount][kPressureUnitCount] = {
    { 1.0, 1000.0, 100000.0, 750.062, 29.53 },
    { 0.001, 1.0, 100.0, 0.750062, 0.02953 },
    { 1e-5, 0.01, 1.0, 0.00750062, 0.0002953 },
    { 0.00133322, 1.33322, 133.322, 1.0, 0.039370079 },
    { 0.0338639, 33.8639, 3386.39, 25.4, 1.0 },
};

const double _ConvertDensityMul[kVolumeDensityUnitCount][kVolumeDensityUnitCount] = {
    { 1.0, 16.018463, 0.016018463 },
    { 0.062427961, 1.0, 0.001 },
    { 62.427961, 1000.0, 1.0 },
};

const double _ConvertLinearDensityMul[kLinearDensityUnitCount][kLinearDensityUnitCount] = {
    { 1.0, 10.0, 0.89595856 },
    { 0.1, 1.0, 0.089595856 },
    { 1.116123049, 11.16123049, 1.0 },
};

const double _ConvertAreaDensityMul[kAreaDensityUnitCount][kAreaDensityUnitCount] = {
    { 1.0, 0.227573491 },
    { 4.3941849, 1.0 },
};

namespace {

const int kVelocityTableCount = 4;

bool InRange(int code, int count)
{
    return code >= 0 && code < count;
}

double RoundUnlessAsked(double value, int decimals)
{
    return decimals == -1 ? value : RoundOff(value, decimals);
}

// Multiplies by table[from][to] when the codes differ and both lie in the
// table; any other pair leaves the value as it is. No rounding here.
template <int N>
double ApplyFactor(const double (&table)[N][N], double value, int from, int to)
{
    if (from != to && InRange(from, N) && InRange(to, N))
        return value * table[from][to];
    return value;
}

// Squares the length factor for area-like quantities. For example, feet to inches is 12, so 1 ft²
// becomes 144 in².
template <int N>
double ApplySquaredFactor(const double (&table)[N][N], double value, int from, int to)
{
    if (from != to && InRange(from, N) && InRange(to, N))
        return value * (table[from][to] * table[from][to]);
    return value;
}

} // namespace

double ConvertDim(double value, int from, int to, int decimals)
{
    return RoundUnlessAsked(ApplyFactor(_ConvertDimMul, value, from, to), decimals);
}

double ConvertArea(double value, int from, int to, int decimals)
{
    return RoundUnlessAsked(ApplySquaredFactor(_ConvertDimMul, value, from, to), decimals);
}

double ConvertMass(double value, int from, int to, int decimals)
{
    return RoundUnlessAsked(ApplyFactor(_ConvertMassMul, value, from, to), decimals);
}

double ConvertForce(double value, int from, int to, int decimals)
{
    return RoundUnlessAsked(ApplyFactor(_ConvertForceMul, value, from, to), decimals);
}

// With only two codes, any differing in-range pair is either radians to degrees or degrees to
// radians, so one test picks the factor.
double ConvertAngle(double value, int from, int to, int decimals)
{
    if (from != to && InRange(from, kAngleUnitCount) && InRange(to, kAngleUnitCount))
        value *= from == ANGLE_RADIANS ? kDegreesPerRadian : kRadiansPerDegree;
    return RoundUnlessAsked(value, decimals);
}

double ConvertPressure(double value, int from, int to, int decimals)
{
    return RoundUnlessAsked(ApplyFactor(_ConvertPressureMul, value, from, to), decimals);
}

double ConvertDensity(double value, int from, int to, int decimals)
{
    return RoundUnlessAsked(ApplyFactor(_ConvertDensityMul, value, from, to), decimals);
}

double ConvertLinearDensity(double value, int from, int to, int decimals)
{
    // Unlike the other tables, an unknown code returns the value unrounded.
    if (!InRange(from, kLinearDensityUnitCount) || !InRange(to, kLinearDensityUnitCount))
        return value;
    return RoundUnlessAsked(ApplyFactor(_ConvertLinearDensityMul, value, from, to), decimals);
}

double ConvertAreaDensity(double value, int from, int to, int decimals)
{
    if (!InRange(from, kAreaDensityUnitCount) || !InRange(to, kAreaDensityUnitCount))
        return value;
    return RoundUnlessAsked(ApplyFactor(_ConvertAreaDensityMul, value, from, to), decimals);
}

double ConvertVelocity(double value, int from, int to, int decimals)
{
    const bool fromMach = from == VELOCITY_MACH;
    const bool toMach = to == VELOCITY_MACH;
    if (!fromMach && !toMach)
        return RoundUnlessAsked(ApplyFactor(_ConvertVelMul, value, from, to), decimals);
    // Mach numbers are never rounded, in either direction.
    if (fromMach && toMach)
        return value;
    // Converts to metres per second first, then divides by the speed of sound. For example,
    // 340.294 m/s returns unchanged from ApplyFactor because from equals to, and then becomes Mach
    // 1. The result is not rounded.
    if (toMach)
        return ApplyFactor(_ConvertVelMul, value, from, VELOCITY_METERS_PER_SEC) / kSpeedOfSoundMetersPerSec;
    // Mach is turned into metres per second first. For example, Mach 2 to kilometres per hour
    // gives 680.588 m/s times 3.6, which is 2450.1168.
    return ApplyFactor(_ConvertVelMul, value * kSpeedOfSoundMetersPerSec, VELOCITY_METERS_PER_SEC, to);
}

double ConvertTemperature(double value, int from, int to, int decimals)
{
    if (from == to)
        return RoundUnlessAsked(value, decimals);

    // Bring the value to Celsius; any unknown source code is read as Fahrenheit.
    double celsius;
    // Example: 212 °F gives (212 - 32) × 0.5555… = 100 °C. Asking for Kelvin then adds 273.15 to
    // give 373.15.
    if (from == TEMPERATURE_CELSIUS)
        celsius = value;
    else if (from == TEMPERATURE_KELVIN)
        celsius = value - kKelvinOffset;
    else
        celsius = (value - kFahrenheitOffset) * kFahrenheitFactor;

    double result = celsius;
    if (to == TEMPERATURE_KELVIN)
        result = celsius + kKelvinOffset;
    else if (to == TEMPERATURE_FAHRENHEIT && (from == TEMPERATURE_CELSIUS || from == TEMPERATURE_KELVIN))
        result = celsius * kCelsiusToFahrenheitFactor + kFahrenheitOffset;
    return RoundUnlessAsked(result, decimals);
}

double ConvertAcceleration(double value, int from, int to, int decimals)
{
    const bool fromGees = from == ACCELERATION_GEES;
    const bool toGees = to == ACCELERATION_GEES;
    // Codes 0 to 6 are lengths per second squared, so the length table converts them directly.
    // ACCELERATION_GEES (7) lies outside that table and is handled below.
    if (!fromGees && !toGees)
        return RoundUnlessAsked(ApplyFactor(_ConvertDimMul, value, from, to), decimals);
    if (fromGees && toGees)
        return value;
    if (toGees) {
        // Example: 9.80665 m/s² stays 9.80665 here and divided by gravity gives 1 gee.
        const double metres = ApplyFactor(_ConvertDimMul, value, from, DIM_METERS);
        return RoundUnlessAsked(metres / kGravityMetersPerSec2, decimals);
    }
    const double metres = value * kGravityMetersPerSec2;
    return RoundUnlessAsked(ApplyFactor(_ConvertDimMul, metres, DIM_METERS, to), decimals);
}

double ConvertMOI(double value, int massFrom, int dimFrom, int massTo, int dimTo, int decimals)
{
    // The mass factor and the squared length factor are applied independently. For example, 1
    // kg·m² to g·cm² is 1 × 1000 × 100², which is 1e7.
    value = ApplyFactor(_ConvertMassMul, value, massFrom, massTo);
    value = ApplySquaredFactor(_ConvertDimMul, value, dimFrom, dimTo);
    return RoundUnlessAsked(value, decimals);
}
