/*
 * Holds an attribute's value as one unsigned word: either a keyword code that a derived class
 * defines or one of four override words, with the length, number and URL payloads kept beside it.
 * Every setter and Parse first asks the virtual SupportsValue forms whether a word is allowed. The
 * base allows none, so a class that overrides neither accepts no value at all. On success a setter
 * stores the word and its payload and calls SetHasValue(true); on refusal it changes nothing.
 * FormatAs prints only the override words and leaves keyword printing to derived classes.
 */
#include "ZelBaseEnumAttribute.h"

#include "ZelErrorCodes.h"

ZelBaseEnumAttribute::ZelBaseEnumAttribute() = default;

ZelBaseEnumAttribute::ZelBaseEnumAttribute(unsigned int value)
    : m_nValue(value)
{
}

// A non-null target of another attribute type fails the dynamic_cast, so null is returned and
// nothing is copied. A null target gets a fresh object that carries only the four value parts
// copied below.
ZelBaseAttribute* ZelBaseEnumAttribute::Clone(ZelBaseAttribute* target)
{
    ZelBaseEnumAttribute* enumTarget = nullptr;
    if (!target) {
        enumTarget = new ZelBaseEnumAttribute();
    } else {
        enumTarget = dynamic_cast<ZelBaseEnumAttribute*>(target);
        if (!enumTarget)
            return nullptr;
    }
    enumTarget->m_dNumberOverride = m_dNumberOverride;
    enumTarget->m_LengthOverride = m_LengthOverride;
    enumTarget->m_nValue = m_nValue;
    enumTarget->m_URL = m_URL;
    return enumTarget;
}

// The base keyword list is empty: every text is refused and code is left as it was.
bool ZelBaseEnumAttribute::SupportsValue(const QString&, unsigned int&) const
{
    return false;
}

// No code is allowed here, override words included. A derived class must accept each override word
// it wants SetValue, SetOverride, SetURL and Parse to take.
bool ZelBaseEnumAttribute::SupportsValue(unsigned int) const
{
    return false;
}

unsigned int ZelBaseEnumAttribute::SetValue(unsigned int value)
{
    if (!SupportsValue(value))
        return ZelErrorCode::EnumValueNotSupported;
    m_nValue = value;
    SetHasValue(true);
    return 0;
}

// Only the word and the length change. A number or URL stored earlier stays and still takes part
// in IsIdentical.
unsigned int ZelBaseEnumAttribute::SetValue(const ZelLength& length)
{
    if (!SupportsValue(LengthOverrideValue))
        return ZelErrorCode::EnumLengthNotSupported;
    m_nValue = LengthOverrideValue;
    m_LengthOverride = length;
    SetHasValue(true);
    return 0;
}

unsigned int ZelBaseEnumAttribute::SetOverride(double number)
{
    if (!SupportsValue(NumberOverrideValue))
        return ZelErrorCode::EnumNumberNotSupported;
    m_nValue = NumberOverrideValue;
    m_dNumberOverride = number;
    SetHasValue(true);
    return 0;
}

unsigned int ZelBaseEnumAttribute::SetURL(const QString& url)
{
    if (!SupportsValue(URLOverrideValue))
        return ZelErrorCode::EnumUrlNotSupported;
    m_nValue = URLOverrideValue;
    m_URL = url;
    SetHasValue(true);
    return 0;
}

unsigned int ZelBaseEnumAttribute::SetURL(const char* url)
{
    // A null pointer becomes a null QString. Each byte is read as one Latin-1 character.
    return SetURL(url ? QString::fromLatin1(url) : QString());
}

QString ZelBaseEnumAttribute::GetURL() const
{
    return m_URL;
}

// An override word prints its payload, e.g. number 0.5 gives "0.5" and URL "#a" gives "url(#a)". A
// keyword code, including the default 0, falls to the default case.
unsigned int ZelBaseEnumAttribute::FormatAs(QString& out) const
{
    switch (m_nValue) {
    case InheritValue:
        out = QStringLiteral("inherit");
        return 0;
    case LengthOverrideValue:
        return m_LengthOverride.FormatAs(out);
    case NumberOverrideValue:
        out = QString::number(m_dNumberOverride, 'g', 6);
        return 0;
    case URLOverrideValue:
        out = QStringLiteral("url(%1)").arg(m_URL);
        return 0;
    default:
        return ZelErrorCode::EnumCannotFormat;
    }
}

// At most one override form is tried: the first one the class supports. If lengths are supported,
// a text that is no length fails even when a number or URL would have accepted it.
unsigned int ZelBaseEnumAttribute::Parse(const QString& text)
{
    unsigned int code = 0;
    if (SupportsValue(text, code)) {
        m_nValue = code;
        SetHasValue(true);
        return 0;
    }

    if (SupportsValue(LengthOverrideValue)) {
        // A failed coordinate parse leaves the length override as it was.
        if (m_LengthOverride.Parse(text) != 0)
            return ZelErrorCode::InvalidCoordinateFormat;
        m_nValue = LengthOverrideValue;
        SetHasValue(true);
        return 0;
    }

    if (SupportsValue(NumberOverrideValue)) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (!ok)
            return ZelErrorCode::InvalidNumberFormat; // nothing changes; the URL step is not tried
        m_dNumberOverride = number;
        m_nValue = NumberOverrideValue;
        SetHasValue(true);
        return 0;
    }

    if (SupportsValue(URLOverrideValue)) {
        // A URL gains a leading '#' when it has none, so "clip" is stored as "#clip" and prints as
        // url(#clip).
        m_URL = text.startsWith(QLatin1Char('#')) ? text : QLatin1Char('#') + text;
        m_nValue = URLOverrideValue;
        SetHasValue(true);
        return 0;
    }

    return ZelErrorCode::EnumValueNotSupported;
}

// All payloads are compared even when the word is a keyword, so two attributes with the same
// keyword but different leftover overrides differ. The number is compared within
// CompareWithTolerance.
bool ZelBaseEnumAttribute::IsIdentical(const ZelBaseEnumAttribute& other) const
{
    return ZelBaseAttribute::IsIdentical(other)
            && m_nValue == other.m_nValue
            && CompareWithTolerance(m_dNumberOverride, other.m_dNumberOverride) == 0
            && m_LengthOverride.IsIdentical(other.m_LengthOverride)
            && m_URL == other.m_URL;
}

ZelBaseEnumAttribute& ZelBaseEnumAttribute::operator=(const ZelBaseEnumAttribute& other)
{
    if (this == &other)
        return *this;
    m_dNumberOverride = other.m_dNumberOverride;
    m_LengthOverride = other.m_LengthOverride;
    m_nValue = other.m_nValue;
    // The URL is part of the value: without it a copy would not equal its source.
    m_URL = other.m_URL;
    // Unlike Clone, the base-class part is assigned too.
    ZelBaseAttribute::operator=(other);
    return *this;
}

bool ZelBaseEnumAttribute::operator==(const ZelBaseEnumAttribute& other) const
{
    return IsIdentical(other);
}

bool ZelBaseEnumAttribute::operator!=(const ZelBaseEnumAttribute& other) const
{
    return !IsIdentical(other);
}
