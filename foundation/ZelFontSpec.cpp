/*
 * Converts a font description between three forms: a seven-field comma-separated line, the
 * SVG-style fields (a family, two lengths and four enumerations) and a QFont. FormatAs and Parse
 * work as a pair over the line. A "-" marks a field that has no value, and Parse skips it and
 * leaves that field as it was. operator=(QFont) reads size in points, family, style and weight out
 * of Qt, and get writes them back. get resolves the size's units against the painter's device when
 * there is one; without a device only pt and pc become points and everything else is taken as
 * pixels. Weight codes map to Qt's five named weights in both directions, and bolder and lighter
 * step from the font's current weight.
 */
#include "ZelFontSpec.h"

#include "ZelTokenizer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRegExp>
#include <QStringList>

#include <climits>
#include <cmath>

namespace {

// Printed for an unset field and skipped on parsing, so the number of fields and their places stay
// fixed.
const QString kNoValue = QStringLiteral("-");

// Style codes of ZelFont_style.
const unsigned int kStyleNormal = 0;
// Only these two style codes are produced by operator=(QFont) and acted on by get; any other set
// style code leaves the font's style as it is.
const unsigned int kStyleItalic = 1;

// Weight codes of ZelFont_weight.
enum WeightCode : unsigned int {
    // qtWeightFor and weightCodeFor switch on these numbers, so they must match the codes that
    // ZelFont_weight stores.
    WeightNormal = 0, WeightBold = 1, WeightBolder = 2, WeightLighter = 3,
    Weight100 = 4, Weight200 = 5, Weight300 = 6, Weight400 = 7, Weight500 = 8,
    Weight600 = 9, Weight700 = 10, Weight800 = 11, Weight900 = 12
};

// Chooses by the has-value flag alone, so an unset field never shows a stale formatted value.
QString fieldText(const ZelBaseAttribute& field, const QString& formatted)
{
    return field.HasValueSet() ? formatted : kNoValue;
}

// Formats first and then drops the text if the length is unset; the return code of FormatAs is not
// used here.
QString lengthText(const ZelLength& length)
{
    QString out;
    length.FormatAs(out);
    return fieldText(length, out);
}

QString enumText(const ZelBaseEnumAttribute& attribute)
{
    QString out;
    attribute.FormatAs(out);
    return fieldText(attribute, out);
}

// A pixel size that QFont can take: truncated toward zero; false for a value
// that is no number or does not fit an int.
bool truncatedPixelSize(double size, int& pixels)
{
    // Example: 12.9 truncates to 12 and -3.7 to -3. NaN fails both comparisons and gives false,
    // and so does 3e9, which is above INT_MAX.
    const double truncated = std::trunc(size);
    if (!(truncated > double(INT_MIN) && truncated < double(INT_MAX)))
        return false;
    pixels = int(truncated);
    return true;
}

// QFont itself ignores sizes that are not positive, with a warning each time.
void setPixelSize(QFont& font, double size)
{
    int pixels = 0;
    // A size that truncates to 0, such as 0.6, leaves the font's existing size untouched.
    if (truncatedPixelSize(size, pixels) && pixels > 0)
        font.setPixelSize(pixels);
}

void setPointSize(QFont& font, double size)
{
    // The isfinite test keeps infinity away from QFont; NaN already fails the test for a positive
    // size.
    if (size > 0 && std::isfinite(size))
        font.setPointSizeF(size);
}

// Without a device only pt and pc become points (1 pc = 12 pt, so 2pc gives 24 pt); every other
// unit, relative or physical, is taken as a raw pixel count.
void applySizeWithoutDevice(QFont& font, double v, unsigned int units)
{
    switch (units) {
    case ZelCoordinate::UnitPc:
        setPointSize(font, v * 12);
        break;
    case ZelCoordinate::UnitPt:
        setPointSize(font, v);
        break;
    default:
        setPixelSize(font, v);
        break;
    }
}

void applySizeOnDevice(QFont& font, double v, unsigned int units, const QPainter& painter,
                       const QPaintDevice& device)
{
    // The vertical logical resolution serves every physical unit. Example at 96 dpi: 2.54 cm gives
    // 96 px, 25.4 mm gives 96 px and 0.5 in gives 48 px.
    const double resolution = device.logicalDpiY(); // PdmDpiY
    switch (units) {
    case ZelCoordinate::UnitPercent:
        // Percent of the device height: 50% on a device 600 pixels high gives 300 px. A zero
        // percentage leaves the size unchanged.
        if (v != 0)
            setPixelSize(font, v / 100 * device.height()); // PdmHeight
        break;
    case ZelCoordinate::UnitEm:
    case ZelCoordinate::UnitEx:
        // em and ex are both scaled by the line height of the painter's current font: a value of 2
        // on a font 14 pixels high gives 28 px.
        setPixelSize(font, v * painter.fontMetrics().height());
        break;
    case ZelCoordinate::UnitCm:
        setPixelSize(font, v / 2.54 * resolution);
        break;
    case ZelCoordinate::UnitMm:
        setPixelSize(font, v / 25.4 * resolution);
        break;
    case ZelCoordinate::UnitIn:
        setPixelSize(font, v * resolution);
        break;
    case ZelCoordinate::UnitPt:
        setPointSize(font, v);
        break;
    case ZelCoordinate::UnitPc:
        setPointSize(font, v * 12);
        break;
    default: // px, unit not given, user units, anything else
        setPixelSize(font, v);
        break;
    }
}

// Absolute codes snap to Qt's five named weights, with 300 counting as Normal and 800 as Bold.
// Bolder and lighter step one named weight away from current. A current weight outside the five
// names, or any unknown code, returns current unchanged.
int qtWeightFor(unsigned int code, int current)
{
    switch (code) {
    case WeightNormal: case Weight300: case Weight400:
        return QFont::Normal;
    case WeightBold: case Weight700: case Weight800:
        return QFont::Bold;
    case Weight100: case Weight200:
        return QFont::Light;
    case Weight500: case Weight600:
        return QFont::DemiBold;
    case Weight900:
        return QFont::Black;
    case WeightBolder:
        switch (current) {
        case QFont::Light: return QFont::Normal;
        case QFont::Normal: return QFont::DemiBold;
        case QFont::DemiBold: return QFont::Bold;
        case QFont::Bold: return QFont::Black;
        default: return current;
        }
    case WeightLighter:
        switch (current) {
        case QFont::Normal: return QFont::Light;
        case QFont::DemiBold: return QFont::Normal;
        case QFont::Bold: return QFont::DemiBold;
        case QFont::Black: return QFont::Bold;
        default: return current;
        }
    default: // inherit
        return current;
    }
}

// The weight code for a QFont weight; false for weights without one.
bool weightCodeFor(int qtWeight, unsigned int& code)
{
    // Light reads back as 100 and DemiBold as 500, so a spec set to 200 or 600 becomes 100 or 500
    // after a trip through QFont, and Bold comes back as the bold keyword rather than 700.
    switch (qtWeight) {
    case QFont::Light: code = Weight100; return true;
    case QFont::Normal: code = WeightNormal; return true;
    case QFont::DemiBold: code = Weight500; return true;
    case QFont::Bold: code = WeightBold; return true;
    case QFont::Black: code = Weight900; return true;
    default: return false;
    }
}

} // namespace

// The four enumerations start at code 0; the family and the two lengths use their own defaults.
ZelFontSpec::ZelFontSpec()
    : m_Stretch(0)
    , m_Style(0)
    , m_Variant(0)
    , m_Weight(0)
{
}

ZelFontSpec::ZelFontSpec(const ZelFontSpec& other) = default;

ZelFontSpec::~ZelFontSpec() = default;

// Only the has-value flags are cleared and the stored numbers stay; FormatAs then prints "-" for
// each of these six fields.
void ZelFontSpec::ClearMembers()
{
    m_Family.clear();
    m_Size.SetHasValue(false);
    m_SecondLength.SetHasValue(false);
    m_Stretch.SetHasValue(false);
    m_Style.SetHasValue(false);
    m_Variant.SetHasValue(false);
    m_Weight.SetHasValue(false);
}

// Each enumeration is assigned through ZelBaseEnumAttribute's operator=, which copies its base
// part; assigning a spec to itself returns at once.
ZelFontSpec& ZelFontSpec::operator=(const ZelFontSpec& other)
{
    if (this == &other)
        return *this;
    m_Family = other.m_Family;
    m_Size = other.m_Size;
    m_SecondLength = other.m_SecondLength;
    m_Stretch.ZelBaseEnumAttribute::operator=(other.m_Stretch);
    m_Style.ZelBaseEnumAttribute::operator=(other.m_Style);
    m_Variant.ZelBaseEnumAttribute::operator=(other.m_Variant);
    m_Weight.ZelBaseEnumAttribute::operator=(other.m_Weight);
    return *this;
}

bool ZelFontSpec::operator==(const ZelFontSpec& other) const
{
    // Equal only when the family text matches exactly and every field is identical by its own
    // test; the casts select ZelBaseEnumAttribute's IsIdentical for the enumerations.
    return m_Family == other.m_Family
        && m_Size.IsIdentical(other.m_Size)
        && m_SecondLength.IsIdentical(other.m_SecondLength)
        && m_Stretch.IsIdentical(static_cast<const ZelBaseEnumAttribute&>(other.m_Stretch))
        && m_Style.IsIdentical(static_cast<const ZelBaseEnumAttribute&>(other.m_Style))
        && m_Variant.IsIdentical(static_cast<const ZelBaseEnumAttribute&>(other.m_Variant))
        && m_Weight.IsIdentical(static_cast<const ZelBaseEnumAttribute&>(other.m_Weight));
}

unsigned int ZelFontSpec::FormatAs(QString& out) const
{
    // The family always prints as it is, even when empty, so an empty family gives a line that
    // starts with a comma; a spec with only the family set prints the family followed by six "-"
    // fields.
    const QStringList fields{
        m_Family,
        lengthText(m_Size),
        lengthText(m_SecondLength),
        enumText(m_Stretch),
        enumText(m_Style),
        enumText(m_Variant),
        enumText(m_Weight),
    };
    out = fields.join(QLatin1Char(','));
    return 0;
}

QString& ZelFontSpec::toString(QString& out) const
{
    FormatAs(out);
    return out;
}

unsigned int ZelFontSpec::Parse(const QString& text)
{
    // Empty parts are kept so that every field stays in its place: an empty
    // family must not shift the size into the family's place.
    QStringList parts;
    ZelTokenizer::Tokenize(parts, text, QRegExp(QStringLiteral("[,]")), true);

    // Fields 1 and 2 go to the lengths and fields 3 to 6 to the keywords, so index i maps to
    // lengths[i-1] or keywords[i-3].
    ZelLength* const lengths[] = {&m_Size, &m_SecondLength};
    ZelBaseEnumAttribute* const keywords[] = {&m_Stretch, &m_Style, &m_Variant, &m_Weight};

    unsigned int firstError = 0;
    const int fieldCount = 7;
    // Parts past the seventh are ignored, and a shorter line leaves the trailing fields unchanged.
    // Example: "Serif,-,5" sets the family to Serif, keeps the size, parses 5 into the second
    // length and leaves all four enumerations alone.
    for (int i = 0; i < parts.size() && i < fieldCount; ++i) {
        const QString& part = parts.at(i);
        if (i == 0) {
            // The family is taken word for word, an empty string included, and is never reported
            // as an error.
            m_Family = part;
            continue;
        }
        if (part == kNoValue)
            continue;
        const unsigned int result = i <= 2 ? lengths[i - 1]->Parse(part)
                                           : keywords[i - 3]->Parse(part);
        // Only the first failure is kept, but the loop goes on, so later fields still take their
        // values.
        if (result != 0 && firstError == 0)
            firstError = result;
    }
    return firstError;
}

ZelFontSpec& ZelFontSpec::operator=(const QFont& font)
{
    // The size is always taken in points from pointSizeF; the second length, stretch and variant
    // keep what they held.
    m_Size.SetValue(font.pointSizeF(), ZelCoordinate::UnitPt);
    m_Family = font.family();
    // Qt's oblique has no place in a font picked by the user: both slants are italic.
    m_Style.SetValue(font.style() != QFont::StyleNormal ? kStyleItalic : kStyleNormal);
    unsigned int weight = 0;
    // A Qt weight between the named values, for example 57, has no code, so the spec's weight
    // keeps its earlier value.
    if (weightCodeFor(font.weight(), weight))
        m_Weight.SetValue(weight);
    return *this;
}

void ZelFontSpec::get(QFont& font, QPainter* painter) const
{
    // Value and units are read even when m_Size is unset, so get always applies whatever number
    // the length holds.
    const double v = m_Size.GetValue();
    const unsigned int units = m_Size.GetUnits();
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    if (device)
        applySizeOnDevice(font, v, units, *painter, *device);
    else
        applySizeWithoutDevice(font, v, units);

    // An empty family leaves the font's family as it is.
    if (!m_Family.isEmpty())
        font.setFamily(m_Family);

    // An unset style resets the font to upright. An unset weight, by contrast, leaves the font's
    // weight alone.
    if (!m_Style.HasValueSet() || m_Style.GetValue() == kStyleNormal)
        font.setStyle(QFont::StyleNormal);
    else if (m_Style.GetValue() == kStyleItalic)
        font.setStyle(QFont::StyleItalic);

    // Bolder and lighter are resolved against the weight the font carries when get is called.
    if (m_Weight.HasValueSet())
        font.setWeight(qtWeightFor(m_Weight.GetValue(), font.weight()));
}
