/*
 * Every constructor sets a low limit of 0 on the coordinate, and the equality operators are routed
 * to the coordinate's identity test.
 */
#include "ZelLength.h"

ZelLength::ZelLength()
{
    SetLowLimit(0.0);
}

ZelLength::ZelLength(double value)
    : ZelCoordinate(value)
{
    SetLowLimit(0.0);
}

ZelLength::ZelLength(double value, unsigned int units)
    : ZelCoordinate(value, units)
{
    SetLowLimit(0.0);
}

bool ZelLength::IsIdentical(const ZelLength& other) const
{
    return ZelCoordinate::IsIdentical(other);
}

bool ZelLength::operator==(const ZelLength& other) const
{
    return IsIdentical(other);
}

bool ZelLength::operator!=(const ZelLength& other) const
{
    return !IsIdentical(other);
}
