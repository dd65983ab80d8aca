#ifndef ZELBASEENUMATTRIBUTE_H
#define ZELBASEENUMATTRIBUTE_H

#include "ZelBaseAttribute.h"
#include "ZelLength.h"

#include <QString>

// An attribute whose value is a keyword of a fixed list, or instead "inherit",
// a length, a number or a URL. A derived class states its keywords through the
// two SupportsValue forms and prints them in FormatAs; parsing, the overrides,
// copying and comparison live here. Codes returned are error codes, 0 = success.
class ZelBaseEnumAttribute : public ZelBaseAttribute
{
public:
    // Value words that stand for an override instead of a keyword.
    static constexpr unsigned int InheritValue = 0x10000000;
    static constexpr unsigned int LengthOverrideValue = 0x20000000;
    static constexpr unsigned int NumberOverrideValue = 0x30000000;
    static constexpr unsigned int URLOverrideValue = 0x40000000;

    ZelBaseEnumAttribute();
    explicit ZelBaseEnumAttribute(unsigned int value);
    ZelBaseEnumAttribute(const ZelBaseEnumAttribute& other) = default;

    using ZelBaseAttribute::IsIdentical;

    // Copies value word, overrides and URL into target (a ZelBaseEnumAttribute,
    // else nothing is copied and null returned); target keeps its own flags.
    // A null target gets a new plain ZelBaseEnumAttribute the caller owns.
    ZelBaseAttribute* Clone(ZelBaseAttribute* target) override;

    // Maps a keyword text to its code; false when the text is no keyword.
    virtual bool SupportsValue(const QString& text, unsigned int& code) const;
    // Whether a code (keyword or override) is allowed.
    virtual bool SupportsValue(unsigned int code) const;
    virtual unsigned int SetValue(unsigned int value);
    virtual unsigned int SetValue(const ZelLength& length);
    virtual unsigned int SetOverride(double number);
    virtual unsigned int SetURL(const QString& url);
    virtual unsigned int SetURL(const char* url);
    virtual QString GetURL() const;
    // Prints the override codes; 1036 (output untouched) for any other word.
    virtual unsigned int FormatAs(QString& out) const;
    // Keyword, then length, then number, then URL.
    virtual unsigned int Parse(const QString& text);
    virtual bool IsIdentical(const ZelBaseEnumAttribute& other) const;

    unsigned int GetValue() const { return m_nValue; }
    ZelLength& GetLengthOverride() { return m_LengthOverride; }
    const ZelLength& GetLengthOverride() const { return m_LengthOverride; }
    double GetNumberOverride() const { return m_dNumberOverride; }

    // Copies every part of the value, URL and flags included.
    ZelBaseEnumAttribute& operator=(const ZelBaseEnumAttribute& other);
    bool operator==(const ZelBaseEnumAttribute& other) const;
    bool operator!=(const ZelBaseEnumAttribute& other) const;

private:
    unsigned int m_nValue = 0;
    ZelLength m_LengthOverride;
    double m_dNumberOverride = 0.0;
    QString m_URL;
};

#endif // ZELBASEENUMATTRIBUTE_H
