/*
 * Number-plus-unit value. Parse splits text into a number and a unit code by searching the suffix
 * table, FormatAs writes it back, and comparisons use a tolerance. A process-wide default unit
 * fills in the unit for constructors and setters that name none. Limits are kept as flags plus
 * bounds: every setter stores first, then returns IsValid.
 */
#include "ZelCoordinate.h"
#include "ZelErrorCodes.h"

// Codes 0 and 1 share the empty suffix, so Parse skips both and FormatAs prints them as a bare
// number.
const char* const ZelCoordinate::m_pszGlobalUnitsSuffix[] = {
    "", "", "%", "em", "ex", "px", "cm", "mm", "in", "pt", "pc", nullptr
};

// Shared by all coordinates; it is read when a coordinate is constructed or given a value without
// a unit.
unsigned int ZelCoordinate::m_nGlobalDefaultLengthUnits = ZelCoordinate::UnitUser;

namespace {

// Twelve entries less the null terminator gives 11, so codes 0 to 10 are searched and printable.
const unsigned int kUnitCount = sizeof(ZelCoordinate::m_pszGlobalUnitsSuffix)
        / sizeof(ZelCoordinate::m_pszGlobalUnitsSuffix[0]) - 1;

} // namespace

ZelCoordinate::ZelCoordinate()
    : m_nUnits(m_nGlobalDefaultLengthUnits)
{
}

ZelCoordinate::ZelCoordinate(double value)
    : m_nUnits(m_nGlobalDefaultLengthUnits), m_dValue(value)
{
    SetHasValue(true);
}

ZelCoordinate::ZelCoordinate(double value, unsigned int units)
    : m_nUnits(units), m_dValue(value)
{
    SetHasValue(true);
}

ZelCoordinate::ZelCoordinate(const QString& text)
    : m_nUnits(m_nGlobalDefaultLengthUnits)
{
    Parse(text);
}

unsigned int ZelCoordinate::Parse(const QString& text)
{
    // The suffixes are searched in code order and the first one found anywhere
    // in the text decides, so "5mmpx" is read as pixels and fails.
    unsigned int units = UnitUser;
    // With no suffix the whole text is the number and the unit becomes UnitUser, not the global
    // default: "2.5" gives 2.5 user units.
    QString numberText = text;
    for (unsigned int code = 0; code < kUnitCount; ++code) {
        const QString suffix = QString::fromLatin1(m_pszGlobalUnitsSuffix[code]);
        if (suffix.isEmpty())
            continue;
        // For "12pt" the search misses %, em, ex, px, cm, mm and in, then finds "pt" at 2: the
        // unit is 9 and the number text is "12".
        const int at = text.indexOf(suffix);
        if (at >= 0) {
            units = code;
            numberText = text.left(at);
            break;
        }
    }

    bool ok = false;
    const double value = numberText.toDouble(&ok);
    if (!ok)
        return ZelErrorCode::InvalidCoordinateFormat; // keep the previous value and unit
    m_nUnits = units;
    m_dValue = value;
    SetHasValue(true);
    return 0;
}

// A null pointer becomes an empty string, which fails to convert, so the coordinate is left
// unchanged and InvalidCoordinateFormat comes back.
unsigned int ZelCoordinate::Parse(const char* text)
{
    return Parse(text ? QString::fromUtf8(text) : QString());
}

// The limits take part too, so two coordinates with the same number and unit but different limits
// are not equal.
bool ZelCoordinate::IsIdentical(const ZelCoordinate& other) const
{
    return ZelBaseAttribute::IsIdentical(other)
            && CompareWithTolerance(m_dValue, other.m_dValue) == 0
            && m_nLimitFlags == other.m_nLimitFlags
            && CompareWithTolerance(m_dLowLimit, other.m_dLowLimit) == 0
            && CompareWithTolerance(m_dHighLimit, other.m_dHighLimit) == 0
            && m_nUnits == other.m_nUnits;
}

// The unit is reset to the global default, so assigning 5.0 to a "3mm" coordinate drops the
// millimetres; SetValueOnly keeps the unit.
bool ZelCoordinate::SetValue(const double& value)
{
    return SetValue(value, m_nGlobalDefaultLengthUnits);
}

bool ZelCoordinate::SetValue(const double& value, unsigned int units)
{
    m_dValue = value;
    m_nUnits = units;
    SetHasValue(true);
    return IsValid();
}

// The limits are copied along with the value, so the source's limits replace this coordinate's
// own.
bool ZelCoordinate::SetValue(const ZelCoordinate& other)
{
    m_dValue = other.m_dValue;
    m_nUnits = other.m_nUnits;
    m_nLimitFlags = other.m_nLimitFlags;
    m_dLowLimit = other.m_dLowLimit;
    m_dHighLimit = other.m_dHighLimit;
    ZelBaseAttribute::operator=(other); // has-value and always-present flags
    return IsValid();
}

bool ZelCoordinate::SetValueOnly(const double& value)
{
    m_dValue = value;
    SetHasValue(true);
    return IsValid();
}

ZelCoordinate& ZelCoordinate::operator=(const double& value)
{
    SetValue(value);
    return *this;
}

ZelCoordinate& ZelCoordinate::operator=(const int& value)
{
    SetValue(double(value));
    return *this;
}

ZelCoordinate& ZelCoordinate::operator=(const ZelCoordinate& other)
{
    // The self-check keeps SetValue from copying the coordinate onto itself.
    if (this != &other)
        SetValue(other);
    return *this;
}

ZelCoordinate& ZelCoordinate::operator=(const QString& text)
{
    Parse(text);
    return *this;
}

ZelCoordinate& ZelCoordinate::operator=(const char* text)
{
    Parse(text);
    return *this;
}

// Setting a limit does not check the current value; call IsValid afterwards to learn whether it
// still fits.
void ZelCoordinate::SetLowLimit(double limit)
{
    m_dLowLimit = limit;
    m_nLimitFlags |= LowLimitSet;
}

void ZelCoordinate::SetHighLimit(double limit)
{
    m_dHighLimit = limit;
    m_nLimitFlags |= HighLimitSet;
}

void ZelCoordinate::RemoveLowLimit()
{
    m_nLimitFlags &= ~unsigned(LowLimitSet);
}

void ZelCoordinate::RemoveHighLimit()
{
    m_nLimitFlags &= ~unsigned(HighLimitSet);
}

// With a low limit of 0, a value of -0.5 gives false and 0 gives true. With no low limit set, the
// result is true.
bool ZelCoordinate::LowLimitExceeded() const
{
    if (!(m_nLimitFlags & LowLimitSet))
        return true;
    return CompareWithTolerance(m_dValue, m_dLowLimit) >= 0;
}

bool ZelCoordinate::HighLimitExceeded() const
{
    if (!(m_nLimitFlags & HighLimitSet))
        return true;
    return CompareWithTolerance(m_dValue, m_dHighLimit) <= 0;
}

bool ZelCoordinate::IsValid() const
{
    return LowLimitExceeded() && HighLimitExceeded();
}

bool ZelCoordinate::Validate() const
{
    return IsValid();
}

// A value of 3.14159265 in UnitMm prints as "3.14159mm", and 1234567 user units as "1.23457e+06".
// The result is always 0.
unsigned int ZelCoordinate::FormatAs(QString& out) const
{
    // A code outside the table prints as a plain number.
    const char* suffix = m_nUnits < kUnitCount ? m_pszGlobalUnitsSuffix[m_nUnits] : "";
    out = QString("%1%2").arg(QString::number(m_dValue, 'g', 6), QString::fromLatin1(suffix));
    return 0;
}

QString& ZelCoordinate::toString(QString& out) const
{
    FormatAs(out);
    return out;
}

bool ZelCoordinate::operator==(const ZelCoordinate& other) const
{
    return IsIdentical(other);
}

bool ZelCoordinate::operator!=(const ZelCoordinate& other) const
{
    return !IsIdentical(other);
}

// Across different units all four orderings give false, so 1cm against 10mm is neither less nor
// greater-or-equal.
bool ZelCoordinate::operator<(const ZelCoordinate& other) const
{
    return m_nUnits == other.m_nUnits && CompareWithTolerance(m_dValue, other.m_dValue) < 0;
}

bool ZelCoordinate::operator<=(const ZelCoordinate& other) const
{
    return m_nUnits == other.m_nUnits && CompareWithTolerance(m_dValue, other.m_dValue) <= 0;
}

bool ZelCoordinate::operator>(const ZelCoordinate& other) const
{
    return m_nUnits == other.m_nUnits && CompareWithTolerance(m_dValue, other.m_dValue) > 0;
}

bool ZelCoordinate::operator>=(const ZelCoordinate& other) const
{
    return m_nUnits == other.m_nUnits && CompareWithTolerance(m_dValue, other.m_dValue) >= 0;
}

// Only coordinates built or given a unitless value afterwards pick up the new default; existing
// ones keep their unit.
void ZelCoordinate::SetDefaultUnits(unsigned int units)
{
    m_nGlobalDefaultLengthUnits = units;
}
