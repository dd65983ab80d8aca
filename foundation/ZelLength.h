#ifndef ZELLENGTH_H
#define ZELLENGTH_H

#include "ZelCoordinate.h"

// A coordinate that may not be negative: a low limit of 0 from construction on.
class ZelLength : public ZelCoordinate
{
public:
    ZelLength();
    explicit ZelLength(double value);
    ZelLength(double value, unsigned int units);
    ZelLength(const ZelLength& other) = default;
    ZelLength& operator=(const ZelLength& other) = default;
    using ZelCoordinate::operator=;
    using ZelCoordinate::IsIdentical;
    using ZelCoordinate::operator==;
    using ZelCoordinate::operator!=;

    virtual bool IsIdentical(const ZelLength& other) const;

    bool operator==(const ZelLength& other) const;
    bool operator!=(const ZelLength& other) const;
};

#endif // ZELLENGTH_H
