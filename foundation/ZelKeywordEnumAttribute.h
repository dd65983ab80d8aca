#ifndef ZELKEYWORDENUMATTRIBUTE_H
#define ZELKEYWORDENUMATTRIBUTE_H

#include "ZelBaseEnumAttribute.h"

// One keyword of an enumerated attribute and the value word it stands for.
struct ZelEnumKeyword
{
    const char* text;
    unsigned int code;
};

// What a keyword-valued attribute accepts: its keywords in list order (ended
// by a null text), whether "inherit" follows them, and the one override code
// (length, number or URL) it allows besides, or 0.
struct ZelEnumKeywordTable
{
    const ZelEnumKeyword* keywords;
    bool hasInherit;
    unsigned int overrideCode;
};

// Shared behaviour of the enumerated attributes that are fully described by a
// keyword table: each concrete class only names its table.
class ZelKeywordEnumAttribute : public ZelBaseEnumAttribute
{
public:
    // Exact, case-sensitive match against the keywords, then "inherit".
    bool SupportsValue(const QString& text, unsigned int& code) const override;
    bool SupportsValue(unsigned int code) const override;
    // Overrides print through the base; keyword codes as their keyword.
    unsigned int FormatAs(QString& out) const override;

protected:
    explicit ZelKeywordEnumAttribute(unsigned int value);
    virtual const ZelEnumKeywordTable& KeywordTable() const = 0;
};

#endif // ZELKEYWORDENUMATTRIBUTE_H
