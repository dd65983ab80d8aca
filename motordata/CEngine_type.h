#ifndef CENGINE_TYPE_H
#define CENGINE_TYPE_H

// The motor type: "unspecified", "single-use", "reloadable" or "hybrid" (values 1 to 4),
// an enumerated attribute that accepts none of the base class's overrides.

#include "ZelBaseEnumAttribute.h"

class CEngine_type : public ZelBaseEnumAttribute
{
public:
    enum Value : unsigned {
        Unspecified = 1,
        SingleUse = 2,
        Reloadable = 3,
        Hybrid = 4
    };

    // Value 1 ("unspecified") without the has-value flag.
    CEngine_type();
    CEngine_type(const CEngine_type& other);
    CEngine_type& operator=(const CEngine_type& other);
    ~CEngine_type() override;

    // Keyword (case-sensitive) to value.
    bool SupportsValue(const QString& text, unsigned int& value) const override;
    // True for 1 to 4 only.
    bool SupportsValue(unsigned int value) const override;
    // The keyword of values 1 to 4; 1036 and text unchanged for any other value.
    unsigned int FormatAs(QString& text) const override;

    // The keyword of a value, null for any other value.
    static const char* Keyword(unsigned value);
};

#endif // CENGINE_TYPE_H
