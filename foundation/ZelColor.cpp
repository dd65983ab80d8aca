/*
 * Stores a colour as three channel fractions in 0..1, plus flags for the paint states none,
 * currentColor and URL, and a pointer into the named-colour table when a keyword set it. Parse
 * tests the special words first, then dispatches on the shape of the text to the hex, rgb(), list
 * or keyword parser. Each of these writes the channels, resets or sets the keyword pointer and
 * marks the attribute as having a value. FormatAs turns the channels back into text, and the Get
 * methods hand them out as doubles, rounded ints, a QColor or HSV. Equality compares channels with
 * a tolerance and treats a missing keyword as matching any keyword.
 */
#include "ZelColor.h"
#include "ZelErrorCodes.h"

#include "ZelTokenizer.h"

#include <QColor>
#include <QRegExp>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// One row of the named-colour table: a lowercase name and its channels as 0..255 integers. A row
// with a null name ends the table.
struct ZelSVGColor
{
    const char* name;
    int red;
    int green;
    int blue;
};

// The SVG 1.1 colour keywords with two of the program's own.
const ZelSVGColor gSVGColorTable[] = {
    { "aliceblue", 240, 248, 255 },
    { "antiquewhite", 250, 235, 215 },
    { "aqua", 0, 255, 255 },
    { "aquamarine", 127, 255, 212 },
    { "azure", 240, 255, 255 },
    { "beige", 245, 245, 220 },
    { "bisque", 255, 228, 196 },
    { "black", 0, 0, 0 },
    { "blanchedalmond", 255, 235, 205 },
    { "blue", 0, 0, 255 },
    { "blueviolet", 138, 43, 226 },
    { "brown", 165, 42, 42 },
    { "burlywood", 222, 184, 135 },
    { "cadetblue", 95, 158, 160 },
    { "chartreuse", 127, 255, 0 },
    { "chocolate", 210, 105, 30 },
    { "coral", 255, 127, 80 },
    { "cornflowerblue", 100, 149, 237 },
    { "cornsilk", 255, 248, 220 },
    { "crimson", 220, 20, 60 },
    { "cyan", 0, 255, 255 },
    { "darkblue", 0, 0, 139 },
    { "darkcyan", 0, 139, 139 },
    { "darkgoldenrod", 184, 134, 11 },
    { "darkgray", 169, 169, 169 },
    { "darkgreen", 0, 100, 0 },
    { "darkgrey", 169, 169, 169 },
    { "darkkhaki", 189, 183, 107 },
    { "darkmagenta", 139, 0, 139 },
    { "darkolivegreen", 85, 107, 47 },
    { "darkorange", 255, 140, 0 },
    { "darkorchid", 153, 50, 204 },
    { "darkred", 139, 0, 0 },
    { "darksalmon", 233, 150, 122 },
    { "darkseagreen", 143, 188, 143 },
    { "darkslateblue", 72, 61, 139 },
    { "darkslategray", 47, 79, 79 },
    { "darkslategrey", 47, 79, 79 },
    { "darkturquoise", 0, 206, 209 },
    { "darkviolet", 148, 0, 211 },
    { "deeppink", 255, 20, 147 },
    { "deepskyblue", 0, 191, 255 },
    { "dimgray", 105, 105, 105 },
    { "dimgrey", 105, 105, 105 },
    { "dodgerblue", 30, 144, 255 },
    { "firebrick", 178, 34, 34 },
    { "floralwhite", 255, 250, 240 },
    { "forestgreen", 34, 139, 34 },
    { "fuchsia", 255, 0, 255 },
    { "gainsboro", 220, 220, 220 },
    { "ghostwhite", 248, 248, 255 },
    { "gold", 255, 215, 0 },
    { "goldenrod", 218, 165, 32 },
    { "gray", 128, 128, 128 },
    { "grey", 128, 128, 128 },
    { "green", 0, 128, 0 },
    { "greenyellow", 173, 255, 47 },
    { "honeydew", 240, 255, 240 },
    { "hotpink", 255, 105, 180 },
    { "indianred", 205, 92, 92 },
    { "indigo", 75, 0, 130 },
    { "ivory", 255, 255, 240 },
    { "khaki", 240, 230, 140 },
    { "lavender", 230, 230, 250 },
    { "lavenderblush", 255, 240, 245 },
    { "lawngreen", 124, 252, 0 },
    { "lemonchiffon", 255, 250, 205 },
    { "lightblue", 173, 216, 230 },
    { "kavlightblue", 202, 240, 255 },
    { "lightbrown", 201, 153, 87 },
    { "lightcoral", 240, 128, 128 },
    { "lightcyan", 224, 255, 255 },
    { "lightgoldenrodyellow", 250, 250, 210 },
    { "lightgray", 211, 211, 211 },
    { "lightgreen", 144, 238, 144 },
    { "lightgrey", 211, 211, 211 },
    { "lightpink", 255, 182, 193 },
    { "lightsalmon", 255, 160, 122 },
    { "lightseagreen", 32, 178, 170 },
    { "lightskyblue", 135, 206, 250 },
    { "lightslategray", 119, 136, 153 },
    { "lightslategrey", 119, 136, 153 },
    { "lightsteelblue", 176, 196, 222 },
    { "lightyellow", 255, 255, 224 },
    { "lime", 0, 255, 0 },
    { "limegreen", 50, 205, 50 },
    { "linen", 250, 240, 230 },
    { "magenta", 255, 0, 255 },
    { "maroon", 128, 0, 0 },
    { "mediumaquamarine", 102, 205, 170 },
    { "mediumblue", 0, 0, 205 },
    { "mediumorchid", 186, 85, 211 },
    { "mediumpurple", 147, 112, 219 },
    { "mediumseagreen", 60, 179, 113 },
    { "mediumslateblue", 123, 104, 238 },
    { "mediumspringgreen", 0, 250, 154 },
    { "mediumturquoise", 72, 209, 204 },
    { "mediumvioletred", 199, 21, 133 },
    { "midnightblue", 25, 25, 112 },
    { "mintcream", 245, 255, 250 },
    { "mistyrose", 255, 228, 225 },
    { "moccasin", 255, 228, 181 },
    { "navajowhite", 255, 222, 173 },
    { "navy", 0, 0, 128 },
    { "oldlace", 253, 245, 230 },
    { "olive", 128, 128, 0 },
    { "olivedrab", 107, 142, 35 },
    { "orange", 255, 165, 0 },
    { "orangered", 255, 69, 0 },
    { "orchid", 218, 112, 214 },
    { "palegoldenrod", 238, 232, 170 },
    { "palegreen", 152, 251, 152 },
    { "paleturquoise", 175, 238, 238 },
    { "palevioletred", 219, 112, 147 },
    { "papayawhip", 255, 239, 213 },
    { "peachpuff", 255, 218, 185 },
    { "peru", 205, 133, 63 },
    { "pink", 255, 192, 203 },
    { "plum", 221, 160, 221 },
    { "powderblue", 176, 224, 230 },
    { "purple", 128, 0, 128 },
    { "red", 255, 0, 0 },
    { "rosybrown", 188, 143, 143 },
    { "royalblue", 65, 105, 225 },
    { "saddlebrown", 139, 69, 19 },
    { "salmon", 250, 128, 114 },
    { "sandybrown", 244, 164, 96 },
    { "seagreen", 46, 139, 87 },
    { "seashell", 255, 245, 238 },
    { "sienna", 160, 82, 45 },
    { "silver", 192, 192, 192 },
    { "skyblue", 135, 206, 235 },
    { "slateblue", 106, 90, 205 },
    { "slategray", 112, 128, 144 },
    { "slategrey", 112, 128, 144 },
    { "snow", 255, 250, 250 },
    { "springgreen", 0, 255, 127 },
    { "steelblue", 70, 130, 180 },
    { "tan", 210, 180, 140 },
    { "teal", 0, 128, 128 },
    { "thistle", 216, 191, 216 },
    { "tomato", 255, 99, 71 },
    { "turquoise", 64, 224, 208 },
    { "violet", 238, 130, 238 },
    { "wheat", 245, 222, 179 },
    { "white", 255, 255, 255 },
    { "whitesmoke", 245, 245, 245 },
    { "yellow", 255, 255, 0 },
    { "yellowgreen", 154, 205, 50 },
    { nullptr, 0, 0, 0 }
};

// The negated test sends negatives and NaN to 0, and values above 1 become 1, e.g. -0.1 gives 0
// and 1.2 gives 1.0.
double clampChannel(double channel)
{
    if (!(channel >= 0.0)) // NaN included
        return 0.0;
    return channel > 1.0 ? 1.0 : channel;
}

// (int)(c * 255 + 0.5), saturated so that no channel value can overflow an int.
int channelToInt(double channel)
{
    // For example, 0.5 scales to 128.0 and truncates to 128, and 1.0 scales to 255.5 and gives
    // 255.
    const double scaled = channel * 255.0 + 0.5;
    // The negated comparison also catches NaN, which maps to INT_MIN. Converting a NaN or
    // out-of-range double straight to int would be undefined behaviour.
    if (!(scaled > double(INT_MIN)))
        return INT_MIN;
    if (scaled >= double(INT_MAX))
        return INT_MAX;
    return int(scaled);
}

// Bounded again to 0..255 for QColor: a channel of 1.5 gives 255, and -0.2 gives -50 and then 0.
int channelToByte(double channel)
{
    const int value = channelToInt(channel);
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

// The empty string counts as hex; ParseHex always passes six digits.
bool isHexText(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex)
            return false;
    }
    return true;
}

} // namespace

ZelColor::ZelColor() = default;

// The parse result is dropped. A text in no supported form leaves the channels at their zero
// defaults.
ZelColor::ZelColor(const QString& text)
{
    Parse(text);
}

unsigned int ZelColor::Parse(const QString& text)
{
    const int hashAt = text.indexOf(QLatin1Char('#'));
    const int commaAt = text.indexOf(QLatin1Char(','));

    // Exact, case-sensitive matches: "None" falls through to the keyword lookup and fails there.
    // Setting none leaves the channels as they were.
    if (text == QLatin1String("none")) {
        m_bNone = true;
        SetHasValue(true);
        return 0;
    }
    // The paths below clear the none and currentColor flags, so parsing a colour after "none"
    // makes it a plain colour again.
    m_bNone = false;

    if (text == QLatin1String("currentColor")) {
        m_bCurrentColor = true;
        SetHasValue(true);
        return 0;
    }
    m_bCurrentColor = false;

    // Any text beginning with url, such as "url(#grad)", is kept whole as the URL, and the
    // channels and keyword stay untouched.
    if (text.startsWith(QLatin1String("url"))) {
        m_URL = text;
        m_bURL = true;
        SetHasValue(true);
        return 0;
    }

    // A '#' anywhere but at the front, as in "a#fff", is an error.
    if (hashAt > 0)
        return ZelErrorCode::InvalidColorFormat;
    if (hashAt == 0)
        return ParseHex(text);
    if (text.startsWith(QLatin1String("rgb(")))
        return ParseFunctional(text);
    // A text with a bar is split at bars only, even when it also holds commas.
    if (text.contains(QLatin1Char('|')))
        return ParseList(text, QStringLiteral("[|]"));
    // Text with neither a comma nor a bar must be a keyword such as "red". A comma list such as
    // "255,128,0" goes to the list parser.
    if (commaAt < 0)
        return ParseKeyword(text);
    return ParseList(text, QStringLiteral("[,]"));
}

unsigned int ZelColor::ParseHex(const QString& text)
{
    QString digits;
    // #rrggbb keeps its six digits; #rgb has each digit doubled; any other length is refused.
    if (text.length() == 7) {
        digits = text.mid(1);
    } else if (text.length() == 4) {
        for (int i = 1; i <= 3; ++i)
            digits += QString(2, text.at(i)); // #f80 reads as ff, 88, 00
    } else {
        return ZelErrorCode::InvalidColorFormat;
    }
    // A digit that is not hexadecimal would otherwise read silently as 0.
    if (!isHexText(digits))
        return ZelErrorCode::InvalidColorFormat;

    // Each pair becomes a fraction, e.g. "ff" gives 255/255 = 1.0 and "80" gives 128/255 ≈ 0.502.
    m_dRed = digits.mid(0, 2).toUInt(nullptr, 16) / 255.0;
    m_dGreen = digits.mid(2, 2).toUInt(nullptr, 16) / 255.0;
    m_dBlue = digits.mid(4, 2).toUInt(nullptr, 16) / 255.0;
    // A hex colour has no name, so format 4 fails for it and format 6 falls back to rgb().
    m_pszKeyword = nullptr;
    SetHasValue(true);
    return 0;
}

unsigned int ZelColor::ParseFunctional(const QString& text)
{
    // The first '(' and the first ')' bound the channel list, and anything after the ')' is
    // ignored.
    const int open = text.indexOf(QLatin1Char('('));
    const int close = text.indexOf(QLatin1Char(')'));
    if (open < 0 || close < 0 || close < open)
        return ZelErrorCode::InvalidColorFormat;

    QStringList parts;
    // The text between the parentheses must give exactly three comma-separated parts, as counted
    // by the tokenizer's return value.
    if (ZelTokenizer::Tokenize(parts, text.mid(open + 1, close - open - 1), QRegExp(QStringLiteral("[,]")), false) != 3)
        return ZelErrorCode::InvalidColorFormat;

    double channels[3];
    for (int i = 0; i < 3; ++i) {
        const QString& part = parts.at(i);
        // A part with '%' is a percentage, otherwise a 0..255 value: "50%" gives 0.5 and "128"
        // gives ≈0.502. Both are clamped later.
        const int percentAt = part.indexOf(QLatin1Char('%'));
        bool ok = false;
        if (percentAt >= 0)
            channels[i] = part.left(percentAt).toDouble(&ok) / 100.0;
        else
            channels[i] = part.toDouble(&ok) / 255.0;
        // One bad part fails the whole parse before any channel is stored.
        if (!ok)
            return ZelErrorCode::InvalidColorFormat;
    }
    SetParsedChannels(channels[0], channels[1], channels[2]);
    return 0;
}

unsigned int ZelColor::ParseList(const QString& text, const QString& separator)
{
    QStringList parts;
    if (ZelTokenizer::Tokenize(parts, text, QRegExp(separator), false) != 3)
        return ZelErrorCode::InvalidColorFormat;

    // Numbers up to 1 are fractions, larger ones 0..255 values; junk counts as 0.
    double channels[3];
    for (int i = 0; i < 3; ++i) {
        // Examples: 0.5 stays 0.5, 128 becomes ≈0.502, and 1 stays 1.0 (full) rather than 1/255.
        const double number = parts.at(i).toDouble();
        channels[i] = number > 1.0 ? number / 255.0 : number;
    }
    SetParsedChannels(channels[0], channels[1], channels[2]);
    return 0;
}

unsigned int ZelColor::ParseKeyword(const QString& text)
{
    // A linear, case-sensitive search up to the row with the null name.
    for (const ZelSVGColor* row = gSVGColorTable; row->name; ++row) {
        if (text == QLatin1String(row->name)) {
            m_dRed = row->red / 255.0;
            m_dGreen = row->green / 255.0;
            m_dBlue = row->blue / 255.0;
            // The pointer refers into the static table, so it stays valid and lets formats 4 and 6
            // print the name back.
            m_pszKeyword = row->name;
            SetHasValue(true);
            return 0;
        }
    }
    return ZelErrorCode::InvalidColorFormat;
}

// Shared by the rgb() and list parsers; both give up the keyword.
void ZelColor::SetParsedChannels(double red, double green, double blue)
{
    // Clamped so that a text such as rgb(300,0,0) still gives a valid QColor.
    m_dRed = clampChannel(red);
    m_dGreen = clampChannel(green);
    m_dBlue = clampChannel(blue);
    m_pszKeyword = nullptr;
    SetHasValue(true);
}

bool ZelColor::IsIdentical(const ZelColor& other) const
{
    // A colour without a keyword matches any keyword.
    const bool keywordsMatch = !m_pszKeyword || !other.m_pszKeyword
            || std::strcmp(m_pszKeyword, other.m_pszKeyword) == 0;
    // Because a missing keyword matches any, #ff0000 equals the keyword red: the channels agree
    // within the tolerance. All paint flags and the URL must also agree.
    return ZelBaseAttribute::IsIdentical(other)
            && CompareWithTolerance(m_dRed, other.m_dRed) == 0
            && CompareWithTolerance(m_dGreen, other.m_dGreen) == 0
            && CompareWithTolerance(m_dBlue, other.m_dBlue) == 0
            && keywordsMatch
            && m_bNone == other.m_bNone
            && m_bCurrentColor == other.m_bCurrentColor
            && m_bURL == other.m_bURL
            && m_URL == other.m_URL;
}

// "none" wins over every format. The currentColor and URL states are not consulted, and the
// channels are printed as they are.
bool ZelColor::FormatAs(unsigned int format, QString& out) const
{
    if (m_bNone) {
        out = QStringLiteral("none");
        return true;
    }
    switch (format) {
    case 1:
        out = QStringLiteral("rgb(%1,%2,%3)").arg(channelToInt(m_dRed)).arg(channelToInt(m_dGreen)).arg(channelToInt(m_dBlue));
        return true;
    case 2:
        // Each percentage takes at least six characters with three decimals: 1.0 prints as
        // "100.000%" and 0.05 as " 5.000%".
        out = QString::asprintf("rgb(%6.3f%%,%6.3f%%,%6.3f%%)", m_dRed * 100.0, m_dGreen * 100.0, m_dBlue * 100.0);
        return true;
    case 3:
        // Uppercase hex, e.g. channels 1, 0.5 and 0 give #FF8000.
        out = QString::asprintf("#%02X%02X%02X", unsigned(channelToInt(m_dRed)),
                                unsigned(channelToInt(m_dGreen)), unsigned(channelToInt(m_dBlue)));
        return true;
    case 4:
        // A colour set from channels or hex has no name, so this format returns false and out is
        // left as it was.
        if (!m_pszKeyword)
            return false;
        out = QString::fromLatin1(m_pszKeyword);
        return true;
    case 5:
        // Six significant digits: 128/255 prints as 0.501961.
        out = QStringLiteral("%1|%2|%3").arg(QString::number(m_dRed, 'g', 6), QString::number(m_dGreen, 'g', 6),
                                              QString::number(m_dBlue, 'g', 6));
        return true;
    case 6:
        // Prints e.g. "red" after a keyword parse and "rgb(255,128,0)" otherwise.
        return FormatAs(m_pszKeyword ? 4u : 1u, out);
    default:
        // An unknown format number clears out yet still returns true.
        out = QString();
        return true;
    }
}

bool ZelColor::FormatAs(QString& out) const
{
    return FormatAs(6, out);
}

// Format 1 returns true in every case, so the dropped result loses nothing.
QString& ZelColor::toString(QString& out) const
{
    FormatAs(1, out);
    return out;
}

QString& ZelColor::toString(unsigned int format, QString& out) const
{
    FormatAs(format, out);
    return out;
}

// Integers are taken as 0..255 and divided, then clamped: 128 gives ≈0.502 and 300 gives 1.0.
void ZelColor::Set(int red, int green, int blue)
{
    Set(red / 255.0, green / 255.0, blue / 255.0);
}

// Clears the none state and the keyword; the currentColor and URL flags are left as they are.
void ZelColor::Set(double red, double green, double blue)
{
    m_dRed = clampChannel(red);
    m_dGreen = clampChannel(green);
    m_dBlue = clampChannel(blue);
    m_bNone = false;
    m_pszKeyword = nullptr;
    SetHasValue(true);
}

// The channels are kept, but every format prints "none" while the flag is set.
void ZelColor::SetToNone()
{
    m_bNone = true;
    m_bCurrentColor = false;
    SetHasValue(true);
}

// Exact comparison: only channels of exactly 1.0, as produced by #ffffff, 255 or white, turn into
// none.
void ZelColor::SetToNoneIfWhite()
{
    if (m_dRed == 1.0 && m_dGreen == 1.0 && m_dBlue == 1.0)
        SetToNone();
}

void ZelColor::SetToCurrentColor()
{
    m_bCurrentColor = true;
    m_bNone = false;
}

// The standard six-sector conversion: h/60 splits into a sector and a fraction f. For example, h =
// 90 gives sector 1 and f = 0.5, so red = q = v(1 - s/2), green = v and blue = p. s and v are
// stored unclamped.
void ZelColor::SetHSV(double h, double s, double v)
{
    // With no saturation the hue is ignored and all three channels equal v.
    if (s == 0.0) {
        m_dRed = m_dGreen = m_dBlue = v;
        return;
    }
    // The sector stays a double: an absurd hue must not overflow an int.
    const double sector = std::floor(h / 60.0);
    const double f = h / 60.0 - sector;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    if (sector == 0.0) {
        m_dRed = v; m_dGreen = t; m_dBlue = p;
    } else if (sector == 1.0) {
        m_dRed = q; m_dGreen = v; m_dBlue = p;
    } else if (sector == 2.0) {
        m_dRed = p; m_dGreen = v; m_dBlue = t;
    } else if (sector == 3.0) {
        m_dRed = p; m_dGreen = q; m_dBlue = v;
    } else if (sector == 4.0) {
        m_dRed = t; m_dGreen = p; m_dBlue = v;
    } else {
        // Sector 5 takes this branch, as does every sector outside 0..4, including those of
        // negative hues.
        m_dRed = v; m_dGreen = p; m_dBlue = q;
    }
}

void ZelColor::Get(double& red, double& green, double& blue) const
{
    red = m_dRed;
    green = m_dGreen;
    blue = m_dBlue;
}

void ZelColor::Get(int& red, int& green, int& blue) const
{
    red = channelToInt(m_dRed);
    green = channelToInt(m_dGreen);
    blue = channelToInt(m_dBlue);
}

void ZelColor::Get(QColor& color) const
{
    // Bounded so that channels set through SetHSV cannot give an invalid colour.
    color.setRgb(channelToByte(m_dRed), channelToByte(m_dGreen), channelToByte(m_dBlue), 255);
}

// v is the largest channel and d the spread. For (1, 0.5, 0): v = 1, d = 1, s = 1 and h = (0.5 -
// 0) / 1 * 60 = 30.
void ZelColor::GetHSV(double& h, double& s, double& v) const
{
    v = std::max(m_dRed, std::max(m_dGreen, m_dBlue));
    const double d = v - std::min(m_dRed, std::min(m_dGreen, m_dBlue));
    if (v == 0.0 || d == 0.0) {
        // Black and greys have no hue.
        s = 0.0;
        h = -1.0;
        return;
    }
    s = d / v;
    // When channels tie for largest, red is chosen over green and green over blue.
    if (m_dRed == v)
        h = (m_dGreen - m_dBlue) / d;
    else if (m_dGreen == v)
        h = 2.0 + (m_dBlue - m_dRed) / d;
    else
        h = 4.0 + (m_dRed - m_dGreen) / d;
    h *= 60.0;
    // The red sector can give a negative hue, e.g. (1, 0, 0.5) gives -30, which is folded to 330.
    if (h < 0.0)
        h += 360.0;
}

bool ZelColor::operator==(const ZelColor& other) const
{
    return IsIdentical(other);
}

bool ZelColor::operator!=(const ZelColor& other) const
{
    return !IsIdentical(other);
}
