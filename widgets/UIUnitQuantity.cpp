/*
 * Maps a quantity code to the units-library hooks a number binder uses: the conversion, the unit
 * names, the per-unit record table and the units a box offers. Lookup fills a fresh entry and
 * copies it out only on success, so an unknown code leaves the caller's entry as it was. Some
 * quantities set only part of the hooks: the SVG coordinate gets names and offered units but no
 * conversion or records, the level gets records only, and the plain number gets nothing.
 */
#include "UIUnitQuantity.h"

#include "ZelCoordinate.h"

#include <iterator>

namespace {

// N comes from the array's type, so recordCount always matches the table and Record() cannot index
// past its end.
template <std::size_t N>
void SetRecords(UIUnitQuantity& q, const UnitInterface (&table)[N])
{
    q.records = table;
    q.recordCount = int(N);
}

} // namespace

bool UIUnitQuantity::Lookup(int quantity, UIUnitQuantity& out)
{
    UIUnitQuantity q;
    switch (quantity) {
    case Dimension:
        q.convert = ConvertDim;
        q.names = GetDimName;
        SetRecords(q, _DimInterface);
        // The order here is the order a units box lists the units in; the codes themselves are not
        // box indices.
        q.offered = { DIM_INCHES, DIM_MILLIMETERS, DIM_FEET, DIM_CENTIMETERS };
        break;
    case FineDimension:
        q.convert = ConvertDim;
        q.names = GetDimName;
        SetRecords(q, _FineDimInterface);
        q.offered = { DIM_INCHES, DIM_MILLIMETERS, DIM_FEET, DIM_CENTIMETERS };
        break;
    case Altitude:
        q.convert = ConvertDim;
        q.names = GetDimName;
        // Altitude shares the fine-dimension records and conversion but offers only feet, miles
        // and metres.
        SetRecords(q, _FineDimInterface);
        q.offered = { DIM_FEET, DIM_MILES, DIM_METERS };
        break;
    case Mass:
        q.convert = ConvertMass;
        q.names = GetMassName;
        SetRecords(q, _MassInterface);
        q.offered = { MASS_OUNCES, MASS_POUNDS, MASS_GRAMS, MASS_KILOGRAMS };
        break;
    case Velocity:
        q.convert = ConvertVelocity;
        q.names = GetVelocityName;
        SetRecords(q, _VelocityInterface);
        q.offered = { VELOCITY_FEET_PER_SEC, VELOCITY_MPH, VELOCITY_METERS_PER_SEC, VELOCITY_KPH,
                      VELOCITY_MACH };
        break;
    case Temperature:
        q.convert = ConvertTemperature;
        q.names = GetTemperatureName;
        SetRecords(q, _TemperatureInterface);
        q.offered = { TEMPERATURE_FAHRENHEIT, TEMPERATURE_CELSIUS, TEMPERATURE_KELVIN };
        break;
    case Pressure:
        q.convert = ConvertPressure;
        q.names = GetPressureName;
        SetRecords(q, _PressureInterface);
        q.offered = { PRESSURE_BARS, PRESSURE_MILLIBARS, PRESSURE_PASCALS, PRESSURE_MM_HG,
                      PRESSURE_IN_HG };
        break;
    case Acceleration:
        // The length conversion knows no gee; the acceleration conversion
        // gives the same factors for the length codes and also covers gees.
        q.convert = ConvertAcceleration;
        q.names = GetAccelerationName;
        // The gee has no record in this table, so Record() gives null for it and callers fall back
        // to their defaults.
        SetRecords(q, _FineDimInterface);
        q.offered = { DIM_INCHES, DIM_FEET, DIM_MILES, DIM_CENTIMETERS, DIM_METERS, DIM_KILOMETERS,
                      ACCELERATION_GEES };
        break;
    case Angle:
        q.convert = ConvertAngle;
        q.names = GetAngleName;
        SetRecords(q, _AngleInterface);
        q.offered = { ANGLE_DEGREES, ANGLE_RADIANS };
        break;
    case Force:
        q.convert = ConvertForce;
        q.names = GetForceName;
        SetRecords(q, _ForceInterface);
        q.offered = { FORCE_NEWTONS, FORCE_POUNDS };
        break;
    case SvgCoordinate:
        q.names = GetSvgUnitName;
        // Every code from UnitUnknown through UnitPc is offered in code order, which holds only
        // while those codes run without gaps.
        for (int unit = ZelCoordinate::UnitUnknown; unit <= ZelCoordinate::UnitPc; ++unit)
            q.offered.append(unit);
        break;
    case ShapeParameter:
        q.names = GetShapeName;
        SetRecords(q, _ShapeInterface);
        // Shapes are offered as consecutive codes from conical through Sears-Haack, each one a
        // unit of this quantity.
        for (int shape = SHAPE_CONICAL; shape <= SHAPE_SEARS_HAACK; ++shape)
            q.offered.append(shape);
        break;
    case Level:
        SetRecords(q, _LevelInterface);
        break;
    case PlainNumber:
        break;
    default:
        // Returns before the copy below, so out keeps whatever it held.
        return false;
    }
    // Copied only once a case has filled q, so an unknown code never half-fills the caller's
    // entry.
    out = q;
    return true;
}
