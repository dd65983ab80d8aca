/*
 * Looks up and prints keyword-table enumerations by walking the table each concrete class names
 * until its entry with a null text. Matching is exact and case-sensitive, "inherit" is tried last,
 * and printing leaves the override values to the base class.
 */
#include "ZelKeywordEnumAttribute.h"
#include "ZelErrorCodes.h"

ZelKeywordEnumAttribute::ZelKeywordEnumAttribute(unsigned int value)
    : ZelBaseEnumAttribute(value)
{
}

bool ZelKeywordEnumAttribute::SupportsValue(const QString& text, unsigned int& code) const
{
    const ZelEnumKeywordTable& table = KeywordTable();
    for (const ZelEnumKeyword* keyword = table.keywords; keyword->text; ++keyword) {
        if (text.compare(QLatin1String(keyword->text), Qt::CaseSensitive) == 0) {
            code = keyword->code;
            return true;
        }
    }
    // "inherit" is tried only after the table's own keywords, and only when the table allows it.
    if (table.hasInherit && text.compare(QLatin1String("inherit"), Qt::CaseSensitive) == 0) {
        code = InheritValue;
        return true;
    }
    return false;
}

bool ZelKeywordEnumAttribute::SupportsValue(unsigned int code) const
{
    const ZelEnumKeywordTable& table = KeywordTable();
    for (const ZelEnumKeyword* keyword = table.keywords; keyword->text; ++keyword) {
        if (keyword->code == code)
            return true;
    }
    if (table.hasInherit && code == InheritValue)
        return true;
    // The override code counts only when it is not zero, so with overrideCode 0 a code of 0 is
    // accepted only through a keyword.
    return table.overrideCode != 0 && code == table.overrideCode;
}

unsigned int ZelKeywordEnumAttribute::FormatAs(QString& out) const
{
    // Only the base's EnumCannotFormat result falls through to the keyword search; any other
    // result, success or error, is returned as it is.
    const unsigned int result = ZelBaseEnumAttribute::FormatAs(out);
    if (result != ZelErrorCode::EnumCannotFormat)
        return result;
    for (const ZelEnumKeyword* keyword = KeywordTable().keywords; keyword->text; ++keyword) {
        if (keyword->code == GetValue()) {
            out = QString::fromLatin1(keyword->text);
            return 0;
        }
    }
    return ZelErrorCode::EnumCannotFormat;
}
