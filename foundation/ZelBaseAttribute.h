#ifndef ZELBASEATTRIBUTE_H
#define ZELBASEATTRIBUTE_H

// Root of the attribute value classes (colour, coordinate, enumerated values):
// whether a value was given, whether the attribute counts as always present,
// and the one process-wide tolerance with which all of them compare numbers.
class ZelBaseAttribute
{
public:
    explicit ZelBaseAttribute(bool alwaysPresent = false);
    ZelBaseAttribute(const ZelBaseAttribute&) = default;
    ZelBaseAttribute& operator=(const ZelBaseAttribute&) = default;
    // Virtual so that an object made by Clone(nullptr) can be deleted through
    // a base pointer without losing the derived members.
    virtual ~ZelBaseAttribute();

    // Copies both flags into target; a null target gets a new object the caller owns.
    virtual ZelBaseAttribute* Clone(ZelBaseAttribute* target);
    virtual bool IsIdentical(const ZelBaseAttribute& other) const;

    void SetHasValue(bool hasValue) { m_bHasValue = hasValue; }
    // True when a value was given or the attribute is always present.
    bool HasValueSet() const { return m_bHasValue || m_bAlwaysPresent; }
    bool HasValueSet() { return m_bHasValue || m_bAlwaysPresent; }
    void SetAlwaysPresent(bool alwaysPresent) { m_bAlwaysPresent = alwaysPresent; }
    bool IsAlwaysPresent() const { return m_bAlwaysPresent; }

    static void SetTolerance(double tolerance);
    // 0 when |a - b| <= tolerance, else 1 when a > b, else -1.
    static int CompareWithTolerance(double a, double b);

    static double m_dGlobalCoordinateTolerance;

private:
    bool m_bHasValue = false;
    bool m_bAlwaysPresent = false;
};

#endif // ZELBASEATTRIBUTE_H
