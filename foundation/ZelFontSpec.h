#ifndef ZELFONTSPEC_H
#define ZELFONTSPEC_H

// A font described the way the SVG font properties describe it: family, size
// and a second length with their units, and stretch, style, variant and
// weight. It prints itself as one comma-separated line, parses that line back,
// and converts to and from QFont (which needs a QGuiApplication).

#include "ZelLength.h"
#include "ZelSvgEnumerations.h"

#include <QString>

class QFont;
class QPainter;

class ZelFontSpec
{
public:
    ZelFontSpec();
    ZelFontSpec(const ZelFontSpec& other);
    virtual ~ZelFontSpec();

    // Empties the family and marks every other field as not set.
    void ClearMembers();

    ZelFontSpec& operator=(const ZelFontSpec& other);
    bool operator==(const ZelFontSpec& other) const;

    // "family,size,second length,stretch,style,variant,weight", a field
    // without a value printed as "-". Returns 0.
    unsigned int FormatAs(QString& out) const;
    QString& toString(QString& out) const;

    // Reads the line FormatAs prints, field by field in the same places; a
    // "-" or a missing field leaves its field as it is. Every field is tried;
    // returns 0, or the error code of the first field that could not be read
    // (that field keeps its previous state).
    unsigned int Parse(const QString& text);

    // Size (in points), family, style and weight from the Qt font.
    ZelFontSpec& operator=(const QFont& font);
    // Sets size, family, style and weight of font. Relative and physical
    // units are resolved against the painter's device when one is given.
    void get(QFont& font, QPainter* painter) const;

    QString m_Family;
    ZelLength m_Size;
    ZelLength m_SecondLength;
    ZelFont_stretch m_Stretch;
    ZelFont_style m_Style;
    ZelFont_variant m_Variant;
    ZelFont_weight m_Weight;
};

#endif // ZELFONTSPEC_H
