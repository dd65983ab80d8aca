#ifndef UIUNITQUANTITY_H
#define UIUNITQUANTITY_H

// The units-library functions a number binder drives for one quantity: the
// conversion, the unit names, the per-unit display records and the units a
// units box offers. Shared by every binder that converts between a storage
// and a display unit.

#include "unitslib.h"

#include <QVector>

struct UIUnitQuantity
{
    // Quantity codes of the number binders.
    enum Code {
        Dimension = 3,
        FineDimension = 4,
        Altitude = 5,
        Mass = 6,
        Velocity = 7,
        Temperature = 8,
        Pressure = 9,
        Acceleration = 10,
        Angle = 11,
        Force = 12,
        SvgCoordinate = 13,
        ShapeParameter = 14,
        Level = 18,
        PlainNumber = 24
    };

    UnitConvertFn convert = nullptr;      // null: the number is not converted
    UnitNameFn names = nullptr;           // null: the units have no names
    const UnitInterface* records = nullptr;
    int recordCount = 0;                  // records are indexed by unit code
    QVector<int> offered;                 // unit codes, in the order a box lists them

    // Fills out for a known quantity (24 gives an entry with nothing set);
    // false for any other code, leaving out as it was.
    static bool Lookup(int quantity, UIUnitQuantity& out);

    // The record of a unit, or null when the quantity has none for it.
    const UnitInterface* Record(int unit) const
    {
        return records && unit >= 0 && unit < recordCount ? &records[unit] : nullptr;
    }
};

#endif // UIUNITQUANTITY_H
