/*
 * Holds the two presence flags that every attribute copies and compares, and the tolerance that
 * all attributes share. That tolerance starts at 0.0001, and any SetTolerance call changes it for
 * every later comparison.
 */
#include "ZelBaseAttribute.h"

#include <cmath>

double ZelBaseAttribute::m_dGlobalCoordinateTolerance = 0.0001;

ZelBaseAttribute::ZelBaseAttribute(bool alwaysPresent)
    : m_bAlwaysPresent(alwaysPresent)
{
}

ZelBaseAttribute::~ZelBaseAttribute() = default;

// A null target gets a plain base object, not a copy of the derived type.
ZelBaseAttribute* ZelBaseAttribute::Clone(ZelBaseAttribute* target)
{
    if (!target)
        target = new ZelBaseAttribute(false);
    target->m_bAlwaysPresent = m_bAlwaysPresent;
    target->m_bHasValue = m_bHasValue;
    return target;
}

bool ZelBaseAttribute::IsIdentical(const ZelBaseAttribute& other) const
{
    return m_bHasValue == other.m_bHasValue && m_bAlwaysPresent == other.m_bAlwaysPresent;
}

void ZelBaseAttribute::SetTolerance(double tolerance)
{
    m_dGlobalCoordinateTolerance = tolerance;
}

int ZelBaseAttribute::CompareWithTolerance(double a, double b)
{
    const double difference = a - b;
    // Example with tolerance 0.0001: 1.00005 against 1 gives 0, and 1.001 against 1 gives 1. A NaN
    // difference fails both tests and gives -1.
    if (std::fabs(difference) <= m_dGlobalCoordinateTolerance)
        return 0;
    return difference >= 0 ? 1 : -1;
}
