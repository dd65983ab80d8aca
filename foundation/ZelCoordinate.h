#ifndef ZELCOORDINATE_H
#define ZELCOORDINATE_H

#include "ZelBaseAttribute.h"

#include <QString>

// A number with an SVG length unit ("12pt", "50%", "3.5mm" or a plain number)
// and optional lower and upper limits that are reported, never enforced.
class ZelCoordinate : public ZelBaseAttribute
{
public:
    // Unit codes (SvgUnits): index into m_pszGlobalUnitsSuffix.
    enum { UnitUnknown = 0, UnitUser = 1, UnitPercent = 2, UnitEm = 3, UnitEx = 4,
           UnitPx = 5, UnitCm = 6, UnitMm = 7, UnitIn = 8, UnitPt = 9, UnitPc = 10 };

    ZelCoordinate();
    explicit ZelCoordinate(double value);
    ZelCoordinate(double value, unsigned int units);
    explicit ZelCoordinate(const QString& text);
    ZelCoordinate(const ZelCoordinate& other) = default;

    using ZelBaseAttribute::IsIdentical;

    // Parse and the setters below return 0 or an error code / the range report.
    virtual unsigned int Parse(const QString& text);
    virtual unsigned int Parse(const char* text);
    virtual bool IsIdentical(const ZelCoordinate& other) const;

    // Each setter stores the value whatever the limits say and returns the
    // range report: true when the value lies within the limits that are set.
    bool SetValue(const double& value);
    bool SetValue(const double& value, unsigned int units);
    bool SetValue(const ZelCoordinate& other);
    bool SetValueOnly(const double& value);

    ZelCoordinate& operator=(const double& value);
    ZelCoordinate& operator=(const int& value);
    ZelCoordinate& operator=(const ZelCoordinate& other);
    ZelCoordinate& operator=(const QString& text);
    ZelCoordinate& operator=(const char* text);

    void SetLowLimit(double limit);
    void SetHighLimit(double limit);
    void RemoveLowLimit();
    void RemoveHighLimit();
    // Despite their names these are true while the value respects the limit
    // (or no limit is set); callers rely on that sense.
    bool LowLimitExceeded() const;
    bool HighLimitExceeded() const;
    bool IsValid() const;
    bool Validate() const;

    double GetValue() const { return m_dValue; }
    double operator()() const { return m_dValue; }
    float toFloat() const { return float(m_dValue); }
    unsigned int GetUnits() const { return m_nUnits; }

    // The number (six significant digits) directly followed by the unit suffix.
    unsigned int FormatAs(QString& out) const;
    QString& toString(QString& out) const;

    bool operator==(const ZelCoordinate& other) const;
    bool operator!=(const ZelCoordinate& other) const;
    // Ordering holds only between coordinates in the same unit.
    bool operator<(const ZelCoordinate& other) const;
    bool operator<=(const ZelCoordinate& other) const;
    bool operator>(const ZelCoordinate& other) const;
    bool operator>=(const ZelCoordinate& other) const;

    static void SetDefaultUnits(unsigned int units);

    // Suffix of each unit code, ended by a null entry.
    static const char* const m_pszGlobalUnitsSuffix[];
    static unsigned int m_nGlobalDefaultLengthUnits;

    // Public on purpose: the number binder edits the unit code in place.
    unsigned int m_nUnits;

private:
    enum { LowLimitSet = 0x1, HighLimitSet = 0x2 };

    double m_dValue = 0.0;
    unsigned int m_nLimitFlags = 0;
    double m_dLowLimit = 0.0;
    double m_dHighLimit = 0.0;
};

#endif // ZELCOORDINATE_H
