#ifndef UNITSLIB_CONVERSIONS_H
#define UNITSLIB_CONVERSIONS_H

// Unit codes per physical quantity and the conversions between them. Every
// conversion but ConvertMOI has the one form (value, from, to, decimals);
// decimals -1 means no rounding, any other count rounds with RoundOff.

enum DimUnits {
    DIM_INCHES = 0,
    DIM_MILLIMETERS = 1,
    DIM_FEET = 2,
    DIM_METERS = 3,
    DIM_MILES = 4,
    DIM_KILOMETERS = 5,
    DIM_CENTIMETERS = 6
};

enum MassUnits {
    MASS_OUNCES = 0,
    MASS_POUNDS = 1,
    MASS_GRAMS = 2,
    MASS_KILOGRAMS = 3
};

enum ForceUnits {
    FORCE_NEWTONS = 0,
    FORCE_POUNDS = 1
};

enum AngleUnits {
    ANGLE_DEGREES = 0,
    ANGLE_RADIANS = 1
};

enum VelocityUnits {
    VELOCITY_FEET_PER_SEC = 0,
    VELOCITY_MPH = 1,
    VELOCITY_METERS_PER_SEC = 2,
    VELOCITY_KPH = 3,
    VELOCITY_MACH = 4
};

enum PressureUnits {
    PRESSURE_BARS = 0,
    PRESSURE_MILLIBARS = 1,
    PRESSURE_PASCALS = 2,
    PRESSURE_MM_HG = 3,
    PRESSURE_IN_HG = 4
};

enum TemperatureUnits {
    TEMPERATURE_FAHRENHEIT = 0,
    TEMPERATURE_CELSIUS = 1,
    TEMPERATURE_KELVIN = 2
};

// Codes 0-6 are the length codes per second squared.
enum AccelerationUnits {
    ACCELERATION_GEES = 7
};

enum VolumeDensityUnits {
    VOLUME_DENSITY_LB_PER_FT3 = 0,
    VOLUME_DENSITY_KG_PER_M3 = 1,
    VOLUME_DENSITY_G_PER_CM3 = 2
};

enum LinearDensityUnits {
    LINEAR_DENSITY_G_PER_MM = 0,
    LINEAR_DENSITY_G_PER_CM = 1,
    LINEAR_DENSITY_OZ_PER_IN = 2
};

enum AreaDensityUnits {
    AREA_DENSITY_G_PER_CM2 = 0,
    AREA_DENSITY_OZ_PER_IN2 = 1
};

// Number of codes per quantity (the size of its factor table).
constexpr int kDimUnitCount = 7;
constexpr int kMassUnitCount = 4;
constexpr int kForceUnitCount = 2;
constexpr int kAngleUnitCount = 2;
constexpr int kVelocityUnitCount = 5;
constexpr int kPressureUnitCount = 5;
constexpr int kTemperatureUnitCount = 3;
constexpr int kAccelerationUnitCount = 8;
constexpr int kVolumeDensityUnitCount = 3;
constexpr int kLinearDensityUnitCount = 3;
constexpr int kAreaDensityUnitCount = 2;

// Factor tables, [from][to]: a value in the source unit times the entry is the
// value in the target unit. The entries are the product's own figures, not
// computed reciprocals, and conversions must reproduce them exactly.
extern const double _ConvertDimMul[kDimUnitCount][kDimUnitCount];
extern const double _ConvertMassMul[kMassUnitCount][kMassUnitCount];
extern const double _ConvertForceMul[kForceUnitCount][kForceUnitCount];
extern const double _ConvertVelMul[4][4];
extern const double _ConvertPressureMul[kPressureUnitCount][kPressureUnitCount];
extern const double _ConvertDensityMul[kVolumeDensityUnitCount][kVolumeDensityUnitCount];
extern const double _ConvertLinearDensityMul[kLinearDensityUnitCount][kLinearDensityUnitCount];
extern const double _ConvertAreaDensityMul[kAreaDensityUnitCount][kAreaDensityUnitCount];

constexpr double kDegreesPerRadian = 57.295779;
constexpr double kRadiansPerDegree = 0.017453293;
constexpr double kSpeedOfSoundMetersPerSec = 340.294;
constexpr double kGravityMetersPerSec2 = 9.80665;
constexpr double kFahrenheitFactor = 0.5555555555555556;
constexpr double kCelsiusToFahrenheitFactor = 1.8;
constexpr double kFahrenheitOffset = 32.0;
constexpr double kKelvinOffset = 273.15;

// The conversion-function pointer type the value-with-units binders hold.
typedef double (*UnitConvertFn)(double value, int from, int to, int decimals);

double ConvertDim(double value, int from, int to, int decimals);
double ConvertArea(double value, int from, int to, int decimals);
double ConvertMass(double value, int from, int to, int decimals);
double ConvertForce(double value, int from, int to, int decimals);
double ConvertAngle(double value, int from, int to, int decimals);
double ConvertPressure(double value, int from, int to, int decimals);
double ConvertDensity(double value, int from, int to, int decimals);
double ConvertLinearDensity(double value, int from, int to, int decimals);
double ConvertAreaDensity(double value, int from, int to, int decimals);
double ConvertVelocity(double value, int from, int to, int decimals);
double ConvertTemperature(double value, int from, int to, int decimals);
double ConvertAcceleration(double value, int from, int to, int decimals);

// Moment of inertia: mass factor times the square of the length factor.
double ConvertMOI(double value, int massFrom, int dimFrom, int massTo, int dimTo, int decimals);

#endif // UNITSLIB_CONVERSIONS_H
