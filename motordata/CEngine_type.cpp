/*
 * Maps the motor type between its value and its keyword. The keyword table is indexed by value
 * minus one, so its order must match the enum. Formatting falls back to that table only when the
 * base class cannot word the value.
 */
#include "CEngine_type.h"
#include "ZelErrorCodes.h"

namespace {

const char* const kKeywords[] = {
    "unspecified",
    "single-use",
    "reloadable",
    "hybrid",
};

} // namespace

CEngine_type::CEngine_type()
    : ZelBaseEnumAttribute(Unspecified)
{
}

// The base starts at the default value and then copies the other object through the base
// assignment.
CEngine_type::CEngine_type(const CEngine_type& other)
    : ZelBaseEnumAttribute(Unspecified)
{
    ZelBaseEnumAttribute::operator=(other);
}

CEngine_type& CEngine_type::operator=(const CEngine_type& other)
{
    ZelBaseEnumAttribute::operator=(other);
    return *this;
}

CEngine_type::~CEngine_type() = default;

bool CEngine_type::SupportsValue(const QString& text, unsigned int& value) const
{
    // Example: "reloadable" matches at index 2 and gives value 3, while "Reloadable" matches
    // nothing.
    for (unsigned v = Unspecified; v <= Hybrid; ++v) {
        if (text == QLatin1String(kKeywords[v - 1])) {
            value = v;
            return true;
        }
    }
    return false;
}

bool CEngine_type::SupportsValue(unsigned int value) const
{
    return value >= Unspecified && value <= Hybrid;
}

unsigned int CEngine_type::FormatAs(QString& text) const
{
    // The base class cannot word a value that is a plain keyword index.
    const unsigned result = ZelBaseEnumAttribute::FormatAs(text);
    if (result != ZelErrorCode::EnumCannotFormat)
        return result;
    const char* keyword = Keyword(GetValue());
    if (keyword == nullptr)
        return ZelErrorCode::EnumCannotFormat;
    text = QString::fromLatin1(keyword);
    return 0;
}

const char* CEngine_type::Keyword(unsigned value)
{
    if (value < Unspecified || value > Hybrid)
        return nullptr;
    return kKeywords[value - 1];
}
