/*
 * Maps unit and option codes to translated display names and parses text back into codes. It also
 * formats converted values with their unit names and holds the per-unit interface records. Name
 * tables are indexed by code, and SetName turns an index into a translated string through
 * QCoreApplication::translate. The same "QObject" context is marked with QT_TRANSLATE_NOOP so the
 * strings can be extracted for translation. Parsers try, in an order fixed per function, a decimal
 * code number, the printed names and then lower-case aliases, and several fall back to a default
 * code. The Format functions convert without rounding, let FmtDouble round to the unit's decimals,
 * and append the short unit name.
 */
#include "unitslib_names.h"

#include "mathlib.h"
#include "unitslib_conversions.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>
#include <cstring>

// Records are indexed by length code, plus one for code 7 (gees), so this table has 8 entries.
// FormatDim reads the decimals of the target unit from here through DecimalsOf.
const UnitInterface _DimInterface[8] = {
    { 4, 0.125, 4, 0.0, 0.0 },
    { 2, 0.5, 5, 0.0, 0.0 },
    { 5, 0.25, 2, 0.0, 0.0 },
    { 2, 0.05, 50, 0.0, 0.0 },
    { 2, 0.1, 20, 0.0, 0.0 },
    { 2, 0.1, 20, 0.0, 0.0 },
    { 3, 0.01, 50, 0.0, 0.0 },
    { 3, 0.01, 50, 0.0, 0.0 },
};

const UnitInterface _FineDimInterface[7] = {
    { 5, 0.0001, 10, 0.0, 0.0 },
    { 5, 0.00254, 10, 0.0, 0.0 },
    { 5, 0.25, 2, 0.0, 0.0 },
    { 2, 0.05, 50, 0.0, 0.0 },
    { 2, 0.1, 20, 0.0, 0.0 },
    { 2, 0.1, 20, 0.0, 0.0 },
    { 3, 0.000254, 10, 0.0, 0.0 },
};

const UnitInterface _MassInterface[4] = {
    { 4, 0.01, 10, 0.0, 0.0 },
    { 6, 0.1, 10, 0.0, 0.0 },
    { 3, 0.1, 10, 0.0, 0.0 },
    { 6, 0.1, 5, 0.0, 0.0 },
};

const UnitInterface _AngleInterface[2] = {
    { 3, 0.125, 4, 0.0, 0.0 },
    { 2, 0.5, 5, 0.0, 0.0 },
};

const UnitInterface _VelocityInterface[5] = {
    { 4, 0.125, 10, 0.0, 0.0 },
    { 4, 0.5, 10, 0.0, 0.0 },
    { 4, 0.25, 10, 0.0, 0.0 },
    { 4, 0.125, 10, 0.0, 0.0 },
    { 4, 0.125, 10, 0.0, 0.0 },
};

const UnitInterface _TemperatureInterface[3] = {
    { 2, 0.1, 5, 0.0, 0.0 },
    { 2, 0.1, 5, 0.0, 0.0 },
    { 2, 0.1, 5, 0.0, 0.0 },
};

const UnitInterface _PressureInterface[5] = {
    { 3, 1.0, 4, 0.0, 0.0 },
    { 2, 0.5, 5, 0.0, 0.0 },
    { 2, 0.25, 2, 0.0, 0.0 },
    { 3, 0.05, 50, 0.0, 0.0 },
    { 3, 0.1, 20, 0.0, 0.0 },
};

const UnitInterface _ForceInterface[2] = {
    { 3, 1.0, 5, 0.0, 0.0 },
    { 3, 1.0, 5, 0.0, 0.0 },
};

const UnitInterface _ShapeInterface[8] = {
    { 3, 0.0, 5, 0.0, 0.0 },
    { 3, 0.0, 5, 0.0, 0.0 },
    { 3, 0.0, 5, 0.0, 0.0 },
    { 3, 0.0, 5, 0.0, 0.0 },
    { 3, 0.01, 5, 0.1, 1.0 },
    { 3, 0.01, 5, 0.1, 1.0 },
    { 3, 0.01, 5, 0.0, 1.0 },
    { 3, 0.01, 5, 0.0, 0.0 },
};

const UnitInterface _LevelInterface[2] = {
    { 3, 0.01, 5, 0.0, 1.0 },
    { 3, 0.01, 5, 0.0, 100.0 },
};

namespace {

// Has to match the context string in every QT_TRANSLATE_NOOP below, or the runtime lookups find no
// translation.
const char* const kContext = "QObject";

// Entry i of each table is the name of code i, so the table order must follow the enum order.
struct UnitNames
{
    const char* longName;
    const char* shortName;
};

// The eighth entry ("Gees") lets GetAccelerationName reuse GetDimName for ACCELERATION_GEES.
const UnitNames kDimNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Inches"), QT_TRANSLATE_NOOP("QObject", "In.") },
    { QT_TRANSLATE_NOOP("QObject", "Millimeters"), QT_TRANSLATE_NOOP("QObject", "mm") },
    { QT_TRANSLATE_NOOP("QObject", "Feet"), QT_TRANSLATE_NOOP("QObject", "Ft.") },
    { QT_TRANSLATE_NOOP("QObject", "Meters"), QT_TRANSLATE_NOOP("QObject", "m") },
    { QT_TRANSLATE_NOOP("QObject", "Miles"), QT_TRANSLATE_NOOP("QObject", "Mi.") },
    { QT_TRANSLATE_NOOP("QObject", "Kilometers"), QT_TRANSLATE_NOOP("QObject", "km") },
    { QT_TRANSLATE_NOOP("QObject", "Centimeters"), QT_TRANSLATE_NOOP("QObject", "cm") },
    { QT_TRANSLATE_NOOP("QObject", "Gees"), QT_TRANSLATE_NOOP("QObject", "gee") },
};

const UnitNames kMassNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Ounces"), QT_TRANSLATE_NOOP("QObject", "Oz.") },
    { QT_TRANSLATE_NOOP("QObject", "Pounds"), QT_TRANSLATE_NOOP("QObject", "Lb.") },
    { QT_TRANSLATE_NOOP("QObject", "Grams"), QT_TRANSLATE_NOOP("QObject", "g") },
    { QT_TRANSLATE_NOOP("QObject", "Kilograms"), QT_TRANSLATE_NOOP("QObject", "kg") },
};

const UnitNames kForceNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Newtons"), QT_TRANSLATE_NOOP("QObject", "N") },
    { QT_TRANSLATE_NOOP("QObject", "Pounds force"), QT_TRANSLATE_NOOP("QObject", "Lbf.") },
};

const UnitNames kAngleNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Degrees"), QT_TRANSLATE_NOOP("QObject", "Deg.") },
    { QT_TRANSLATE_NOOP("QObject", "Radians"), QT_TRANSLATE_NOOP("QObject", "Rad.") },
};

const UnitNames kVelocityNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Feet / Sec"), QT_TRANSLATE_NOOP("QObject", "ft/s") },
    { QT_TRANSLATE_NOOP("QObject", "Miles / Hour"), QT_TRANSLATE_NOOP("QObject", "MPH") },
    { QT_TRANSLATE_NOOP("QObject", "Meters / Sec"), QT_TRANSLATE_NOOP("QObject", "m/s") },
    { QT_TRANSLATE_NOOP("QObject", "Kilometers / Hour"), QT_TRANSLATE_NOOP("QObject", "KPH") },
    { QT_TRANSLATE_NOOP("QObject", "Mach number"), QT_TRANSLATE_NOOP("QObject", "Mach") },
};

const UnitNames kPressureNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Bars"), QT_TRANSLATE_NOOP("QObject", "Bar") },
    { QT_TRANSLATE_NOOP("QObject", "Millibars"), QT_TRANSLATE_NOOP("QObject", "MB") },
    { QT_TRANSLATE_NOOP("QObject", "Pascals"), QT_TRANSLATE_NOOP("QObject", "Pa") },
    { QT_TRANSLATE_NOOP("QObject", "Millimeters Hg"), QT_TRANSLATE_NOOP("QObject", "mm Hg") },
    { QT_TRANSLATE_NOOP("QObject", "Inches Hg"), QT_TRANSLATE_NOOP("QObject", "In. Hg") },
};

const UnitNames kTemperatureNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Degrees Fahrenheit"), QT_TRANSLATE_NOOP("QObject", "Deg. F") },
    { QT_TRANSLATE_NOOP("QObject", "Degrees Centigrade"), QT_TRANSLATE_NOOP("QObject", "Deg. C") },
    { QT_TRANSLATE_NOOP("QObject", "Degrees Kelvin"), QT_TRANSLATE_NOOP("QObject", "Deg. K") },
};

const UnitNames kVolumeDensityNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Pounds per cubic foot"), QT_TRANSLATE_NOOP("QObject", "lb/ft3") },
    { QT_TRANSLATE_NOOP("QObject", "Kilograms per cubic meter"), QT_TRANSLATE_NOOP("QObject", "kg/m3") },
    { QT_TRANSLATE_NOOP("QObject", "Grams per cubic centimeter"), QT_TRANSLATE_NOOP("QObject", "g/cm3") },
};

const UnitNames kLinearDensityNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Grams per millimeter"), QT_TRANSLATE_NOOP("QObject", "g/mm") },
    // The misspelling is the product's own text and may be stored in files.
    { QT_TRANSLATE_NOOP("QObject", "Grams per cenimeter"), QT_TRANSLATE_NOOP("QObject", "g/cm") },
    { QT_TRANSLATE_NOOP("QObject", "Ounces per inch"), QT_TRANSLATE_NOOP("QObject", "oz/in") },
};

const UnitNames kAreaDensityNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Grams per square centimeter"), QT_TRANSLATE_NOOP("QObject", "g/cm2") },
    { QT_TRANSLATE_NOOP("QObject", "Ounces per square inch"), QT_TRANSLATE_NOOP("QObject", "oz/in2") },
};

const UnitNames kSvgUnitNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Unknown"), QT_TRANSLATE_NOOP("QObject", "Unk.") },
    { QT_TRANSLATE_NOOP("QObject", "User units"), QT_TRANSLATE_NOOP("QObject", "User") },
    { QT_TRANSLATE_NOOP("QObject", "Percent"), QT_TRANSLATE_NOOP("QObject", "%") },
    { QT_TRANSLATE_NOOP("QObject", "Font size"), QT_TRANSLATE_NOOP("QObject", "Font H.") },
    { QT_TRANSLATE_NOOP("QObject", "Font x size"), QT_TRANSLATE_NOOP("QObject", "X H.") },
    { QT_TRANSLATE_NOOP("QObject", "Pixels"), QT_TRANSLATE_NOOP("QObject", "Pix.") },
    { QT_TRANSLATE_NOOP("QObject", "Centimeters"), QT_TRANSLATE_NOOP("QObject", "cm") },
    { QT_TRANSLATE_NOOP("QObject", "Millimeters"), QT_TRANSLATE_NOOP("QObject", "mm") },
    { QT_TRANSLATE_NOOP("QObject", "Inches"), QT_TRANSLATE_NOOP("QObject", "In.") },
    { QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Pt.") },
    { QT_TRANSLATE_NOOP("QObject", "Picas"), QT_TRANSLATE_NOOP("QObject", "Pic.") },
};

// Shapes have one name, used for the long and the short form alike.
const UnitNames kShapeNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Conical"), nullptr },
    { QT_TRANSLATE_NOOP("QObject", "Ogive"), nullptr },
    { QT_TRANSLATE_NOOP("QObject", "Parabolic"), nullptr },
    { QT_TRANSLATE_NOOP("QObject", "Elliptical"), nullptr },
    { QT_TRANSLATE_NOOP("QObject", "Power series"), nullptr },
    { QT_TRANSLATE_NOOP("QObject", "Parabolic series"), nullptr },
    { QT_TRANSLATE_NOOP("QObject", "Sears-Haack (Von Karmen)"), nullptr },
    { QT_TRANSLATE_NOOP("QObject", "Secant ogive"), nullptr },
};

const UnitNames kConstructionNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Solid"), QT_TRANSLATE_NOOP("QObject", "S") },
    { QT_TRANSLATE_NOOP("QObject", "Hollow"), QT_TRANSLATE_NOOP("QObject", "H") },
};

const UnitNames kFinPlanShapeNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Trapezoid"), QT_TRANSLATE_NOOP("QObject", "Trap.") },
    { QT_TRANSLATE_NOOP("QObject", "Elliptical"), QT_TRANSLATE_NOOP("QObject", "Ellip.") },
    { QT_TRANSLATE_NOOP("QObject", "Custom"), QT_TRANSLATE_NOOP("QObject", "Cust.") },
};

const UnitNames kFinTipShapeNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Square"), QT_TRANSLATE_NOOP("QObject", "Sq.") },
    { QT_TRANSLATE_NOOP("QObject", "Rounded"), QT_TRANSLATE_NOOP("QObject", "Rnd.") },
    { QT_TRANSLATE_NOOP("QObject", "Airfoil"), QT_TRANSLATE_NOOP("QObject", "Air.") },
    { QT_TRANSLATE_NOOP("QObject", "Unspecified"), QT_TRANSLATE_NOOP("QObject", "Uns.") },
};

const UnitNames kSweepModeNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "Angle"), QT_TRANSLATE_NOOP("QObject", "Ang.") },
    { QT_TRANSLATE_NOOP("QObject", "Distance"), QT_TRANSLATE_NOOP("QObject", "Dist.") },
};

const UnitNames kMassTypeNames[] = {
    { QT_TRANSLATE_NOOP("QObject", "General"), QT_TRANSLATE_NOOP("QObject", "Gen.") },
    { QT_TRANSLATE_NOOP("QObject", "Shock cord"), QT_TRANSLATE_NOOP("QObject", "Sh.") },
};

// Aliases accepted by the parsers, compared with the lower-cased text.
struct Alias
{
    const char* text;
    int code;
};

// CodeFromAlias returns the first match. "us" and "sae" pick inches, and "metric" picks
// millimetres.
const Alias kDimAliases[] = {
    { "in", DIM_INCHES }, { "in.", DIM_INCHES }, { "mm", DIM_MILLIMETERS },
    { "cm", DIM_CENTIMETERS }, { "ft", DIM_FEET }, { "ft.", DIM_FEET },
    { "m", DIM_METERS }, { "us", DIM_INCHES }, { "sae", DIM_INCHES },
    { "metric", DIM_MILLIMETERS },
};

// Here "us" and "sae" pick ounces and "metric" picks grams. These aliases are searched only after
// the printed names.
const Alias kMassAliases[] = {
    { "oz.", MASS_OUNCES }, { "oz", MASS_OUNCES }, { "ounces", MASS_OUNCES },
    { "#", MASS_POUNDS }, { "lb", MASS_POUNDS }, { "lbs.", MASS_POUNDS },
    { "us", MASS_OUNCES }, { "sae", MASS_OUNCES },
    { "metric", MASS_GRAMS }, { "grams", MASS_GRAMS }, { "g", MASS_GRAMS },
    // Misspelt as in the product's files.
    { "kg", MASS_KILOGRAMS }, { "kiligrams", MASS_KILOGRAMS },
};

// SHAPE_SECANT_OGIVE has no alias, so it can be read only by its number or its long name.
const Alias kShapeAliases[] = {
    { "o", SHAPE_OGIVE }, { "ogive", SHAPE_OGIVE },
    { "c", SHAPE_CONICAL }, { "cone", SHAPE_CONICAL },
    { "p", SHAPE_PARABOLIC }, { "parabolic", SHAPE_PARABOLIC },
    { "e", SHAPE_ELLIPTICAL }, { "elliptical", SHAPE_ELLIPTICAL },
    { "ps", SHAPE_POWER_SERIES }, { "power-series", SHAPE_POWER_SERIES },
    { "pbs", SHAPE_PARABOLIC_SERIES }, { "parabolic-series", SHAPE_PARABOLIC_SERIES },
    { "sh", SHAPE_SEARS_HAACK }, { "sears-haack", SHAPE_SEARS_HAACK },
};

const Alias kConstructionAliases[] = {
    { "s", 0 }, { "solid", 0 }, { "h", 1 }, { "hollow", 1 },
};

const Alias kFinPlanShapeAliases[] = {
    { "t", 0 }, { "trapezoid", 0 }, { "e", 1 }, { "elliptical", 1 }, { "c", 2 }, { "custom", 2 },
};

const Alias kFinTipShapeAliases[] = {
    { "square", 0 }, { "s", 0 },
    { "round", 1 }, { "rounded", 1 }, { "r", 1 },
    { "airfoil", 2 }, { "streamlined", 2 }, { "a", 2 },
    { "unspecified", 3 }, { "u", 3 },
};

const Alias kSweepModeAliases[] = {
    { "distance", 1 }, { "d", 1 }, { "angle", 0 }, { "a", 0 },
};

const Alias kMassTypeAliases[] = {
    { "general", 0 }, { "g", 0 }, { "shock cord", 1 }, { "shock", 1 }, { "s", 1 },
};

template <typename T, int N>
constexpr int CountOf(const T (&)[N])
{
    return N;
}

QString Translated(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

// The output is cleared first, so a negative or too-large code yields an empty string. An entry
// with a null short name falls back to the long name even when the short one is asked for.
QString& SetName(QString& out, const UnitNames* names, int count, int unit, bool longName)
{
    out.clear();
    if (unit >= 0 && unit < count) {
        const UnitNames& entry = names[unit];
        out = Translated(longName || !entry.shortName ? entry.longName : entry.shortName);
    }
    return out;
}

template <int N>
QString& SetName(QString& out, const UnitNames (&names)[N], int unit, bool longName)
{
    return SetName(out, names, N, unit, longName);
}

// A whole base-10 number from first to last, else -1.
int CodeFromNumber(const QString& text, int first, int last)
{
    bool ok = false;
    const int code = text.toInt(&ok, 10);
    return ok && code >= first && code <= last ? code : -1;
}

template <int N>
int CodeFromAlias(const QString& lowered, const Alias (&aliases)[N])
{
    for (const Alias& alias : aliases) {
        if (lowered == QLatin1String(alias.text))
            return alias.code;
    }
    return -1;
}

// Only the aliases belonging to one code.
template <int N>
bool MatchesAliasOf(const QString& lowered, const Alias (&aliases)[N], int code)
{
    for (const Alias& alias : aliases) {
        if (alias.code == code && lowered == QLatin1String(alias.text))
            return true;
    }
    return false;
}

// Per code in the given order: its long name compared with the text as typed,
// then its aliases with the lower-cased text.
template <int N, int M>
int CodeFromNameThenAliases(const QString& text, const UnitNames (&names)[N], const Alias (&aliases)[M],
                            const int* order, int orderCount)
{
    const QString lowered = text.toLower();
    for (int i = 0; i < orderCount; ++i) {
        const int code = order[i];
        if (text == Translated(names[code].longName) || MatchesAliasOf(lowered, aliases, code))
            return code;
    }
    return -1;
}

// Example: "Length" gives "Length: ", and an empty label adds nothing.
QString LabelPrefix(const QString& label)
{
    return label.isEmpty() ? QString() : QString("%1: ").arg(label);
}

template <int N>
int DecimalsOf(const UnitInterface (&records)[N], int unit)
{
    // Callers pass valid codes; an unknown one is shown like the fixed formatters.
    return unit >= 0 && unit < N ? records[unit].decimals : 3;
}

// The output is overwritten and starts with the label prefix. The blank and unit name are added
// only when asked for and when the name is not empty, so an unknown unit code produces a bare
// number.
QString& ComposeFormatted(QString& out, double value, int decimals, const QString& label,
                          bool withUnit, const QString& unitName)
{
    out = LabelPrefix(label);
    FmtDouble(out, value, decimals, true);
    if (withUnit && !unitName.isEmpty())
        out += QLatin1Char(' ') + unitName;
    return out;
}

int TruncatedToInt(double x)
{
    // Whole parts beyond the int range, or no number at all, cannot be shown.
    if (!(std::fabs(x) < static_cast<double>(INT_MAX)))
        return 0;
    return static_cast<int>(std::trunc(x));
}

// Without dms the absolute value is printed in QString::number's default form, because the letter
// carries the sign: -33.5 with "S" gives "33.5 S". The dms form also drops the sign, inside
// DegToDMS.
QString LocationHalf(double degrees, const QString& letter, bool dms)
{
    if (dms) {
        int d = 0;
        int m = 0;
        int s = 0;
        DegToDMS(degrees, d, m, s);
        return QString::fromUtf8("%1\u00B0 %2' %3\" %4").arg(d).arg(m).arg(s).arg(letter);
    }
    return QString("%1 %2").arg(QString::number(std::fabs(degrees)), letter);
}

} // namespace

QString& GetDimName(QString& out, int unit, bool longName)
{
    return SetName(out, kDimNames, unit, longName);
}

QString& GetMassName(QString& out, int unit, bool longName)
{
    return SetName(out, kMassNames, unit, longName);
}

QString& GetForceName(QString& out, int unit, bool longName)
{
    return SetName(out, kForceNames, unit, longName);
}

QString& GetAngleName(QString& out, int unit, bool longName)
{
    return SetName(out, kAngleNames, unit, longName);
}

QString& GetVelocityName(QString& out, int unit, bool longName)
{
    return SetName(out, kVelocityNames, unit, longName);
}

QString& GetPressureName(QString& out, int unit, bool longName)
{
    return SetName(out, kPressureNames, unit, longName);
}

QString& GetTemperatureName(QString& out, int unit, bool longName)
{
    return SetName(out, kTemperatureNames, unit, longName);
}

QString& GetVolumeDensityName(QString& out, int unit, bool longName)
{
    return SetName(out, kVolumeDensityNames, unit, longName);
}

QString& GetLinearDensityName(QString& out, int unit, bool longName)
{
    return SetName(out, kLinearDensityNames, unit, longName);
}

QString& GetAreaDensityName(QString& out, int unit, bool longName)
{
    return SetName(out, kAreaDensityNames, unit, longName);
}

QString& GetSvgUnitName(QString& out, int unit, bool longName)
{
    return SetName(out, kSvgUnitNames, unit, longName);
}

QString& GetShapeName(QString& out, int unit, bool longName)
{
    return SetName(out, kShapeNames, unit, longName);
}

QString& GetConstructionName(QString& out, int unit, bool longName)
{
    return SetName(out, kConstructionNames, unit, longName);
}

QString& GetFinPlanShapeName(QString& out, int unit, bool longName)
{
    return SetName(out, kFinPlanShapeNames, unit, longName);
}

QString& GetFinTipShapeName(QString& out, int unit, bool longName)
{
    return SetName(out, kFinTipShapeNames, unit, longName);
}

QString& GetSweepModeName(QString& out, int unit, bool longName)
{
    return SetName(out, kSweepModeNames, unit, longName);
}

QString& GetMassTypeName(QString& out, int unit, bool longName)
{
    return SetName(out, kMassTypeNames, unit, longName);
}

// Code 7 is printed as "Gees" or "gee" with no suffix. Length codes get a per-second-squared
// suffix, for example "m/s/s" in the short form.
QString& GetAccelerationName(QString& out, int unit, bool longName)
{
    GetDimName(out, unit, longName);
    // An unknown code keeps the empty name every name function gives it.
    if (unit != ACCELERATION_GEES && !out.isEmpty())
        out += longName ? Translated(QT_TRANSLATE_NOOP("QObject", "/sec/sec"))
                        : Translated(QT_TRANSLATE_NOOP("QObject", "/s/s"));
    return out;
}

// Example: the short form for kilograms and metres is "kg-m^2". An unknown code leaves its part
// empty while the '-' and "^2" are still written.
QString& GetMOIName(QString& out, int massUnit, int dimUnit, bool longName)
{
    QString mass;
    QString dim;
    GetMassName(mass, massUnit, longName);
    GetDimName(dim, dimUnit, longName);
    out = mass + QLatin1Char('-') + dim + QLatin1String("^2");
    return out;
}

// For each code from 0 to count - 1, tries the short name and then the long name, comparing
// exactly with the text. The name buffer is reused between calls. The first matching code wins,
// and -1 means no match or no name function.
int GetUnitValue(UnitNameFn nameFn, int count, const QString& text)
{
    if (!nameFn)
        return -1;
    QString name;
    for (int code = 0; code < count; ++code) {
        if (nameFn(name, code, false) == text || nameFn(name, code, true) == text)
            return code;
    }
    return -1;
}

int GetUnitValue(UnitNameFn nameFn, int count, const char* text)
{
    return GetUnitValue(nameFn, count, QString::fromUtf8(text));
}

// Tries a code number first, then the long and short names ignoring case, then the aliases. For
// example, "MM" matches the short name "mm", and "metric" falls through to the alias.
int GetDimFromName(const char* text)
{
    if (!text)
        return -1;
    const QString name = QString::fromUtf8(text);
    int code = CodeFromNumber(name, DIM_INCHES, DIM_CENTIMETERS);
    if (code >= 0)
        return code;
    QString candidate;
    // Only the true lengths: "Gees" names an acceleration, not a length.
    for (code = 0; code < kDimUnitCount; ++code) {
        if (name.compare(GetDimName(candidate, code, true), Qt::CaseInsensitive) == 0
            || name.compare(GetDimName(candidate, code, false), Qt::CaseInsensitive) == 0)
            return code;
    }
    return CodeFromAlias(name.toLower(), kDimAliases);
}

// Unlike GetDimFromName, names and aliases come before the number. "3" therefore reaches
// CodeFromNumber last and gives kilograms.
int GetMassFromName(const char* text)
{
    if (!text)
        return -1;
    const QString name = QString::fromUtf8(text);
    QString candidate;
    for (int code = 0; code < kMassUnitCount; ++code) {
        if (name.compare(GetMassName(candidate, code, true), Qt::CaseInsensitive) == 0
            || name.compare(GetMassName(candidate, code, false), Qt::CaseInsensitive) == 0)
            return code;
    }
    const int code = CodeFromAlias(name.toLower(), kMassAliases);
    if (code >= 0)
        return code;
    return CodeFromNumber(name, MASS_OUNCES, MASS_KILOGRAMS);
}

// Searches volume, then area, then linear densities, and reports both the kind and the code within
// it. On failure both outputs are still written, as unknown kind and -1.
bool GetDensityFromName(const QString& text, int& kind, int& unit)
{
    struct Candidate
    {
        int kind;
        int unit;
        const UnitNames* names;
    };
    // Each candidate points at one entry of a name table, so the unit field must match that
    // entry's index.
    static const Candidate candidates[] = {
        { DENSITY_VOLUME, 0, &kVolumeDensityNames[0] },
        { DENSITY_VOLUME, 1, &kVolumeDensityNames[1] },
        { DENSITY_VOLUME, 2, &kVolumeDensityNames[2] },
        { DENSITY_AREA, 0, &kAreaDensityNames[0] },
        { DENSITY_AREA, 1, &kAreaDensityNames[1] },
        { DENSITY_LINEAR, 0, &kLinearDensityNames[0] },
        { DENSITY_LINEAR, 1, &kLinearDensityNames[1] },
        { DENSITY_LINEAR, 2, &kLinearDensityNames[2] },
    };
    for (const Candidate& c : candidates) {
        // The untranslated short name keeps files written in another language readable.
        if (text == Translated(c.names->shortName) || text == Translated(c.names->longName)
            || text == QLatin1String(c.names->shortName)) {
            kind = c.kind;
            unit = c.unit;
            return true;
        }
    }
    kind = kDensityKindUnknown;
    unit = -1;
    return false;
}

int GetShapeFromName(const QString& text)
{
    int code = CodeFromNumber(text, SHAPE_CONICAL, SHAPE_SECANT_OGIVE);
    if (code >= 0)
        return code;
    // The printed names start with a capital, so they are compared lower-cased
    // on both sides; otherwise a shape written by GetShapeName never reads back.
    const QString lowered = text.toLower();
    for (code = 0; code < CountOf(kShapeNames); ++code) {
        if (lowered == Translated(kShapeNames[code].longName).toLower())
            return code;
    }
    code = CodeFromAlias(lowered, kShapeAliases);
    // Text that matches nothing is read as conical rather than reported as -1.
    return code >= 0 ? code : SHAPE_CONICAL;
}

int GetConstructionFromName(const QString& text)
{
    int code = CodeFromNumber(text, 0, 1);
    if (code >= 0)
        return code;
    const QString lowered = text.toLower();
    for (code = 0; code < CountOf(kConstructionNames); ++code) {
        if (lowered == Translated(kConstructionNames[code].longName))
            return code;
    }
    code = CodeFromAlias(lowered, kConstructionAliases);
    // Unknown text defaults to 0 (solid).
    return code >= 0 ? code : 0;
}

int GetFinPlanShapeFromName(const QString& text)
{
    const int number = CodeFromNumber(text, 0, 2);
    if (number >= 0)
        return number;
    static const int order[] = { 0, 1, 2 };
    const int code = CodeFromNameThenAliases(text, kFinPlanShapeNames, kFinPlanShapeAliases, order, 3);
    return code >= 0 ? code : 0;
}

int GetFinTipShapeFromName(const QString& text)
{
    const int number = CodeFromNumber(text, 0, 3);
    if (number >= 0)
        return number;
    static const int order[] = { 0, 1, 2, 3 };
    const int code = CodeFromNameThenAliases(text, kFinTipShapeNames, kFinTipShapeAliases, order, 4);
    // Unknown text defaults to 3, the "Unspecified" entry.
    return code >= 0 ? code : 3;
}

int GetSweepModeFromName(const QString& text)
{
    const int number = CodeFromNumber(text, 0, 1);
    if (number >= 0)
        return number;
    // Distance (1) is tried before angle (0), and unknown text also defaults to distance.
    static const int order[] = { 1, 0 };
    const int code = CodeFromNameThenAliases(text, kSweepModeNames, kSweepModeAliases, order, 2);
    return code >= 0 ? code : 1;
}

int GetMassTypeFromName(const QString& text)
{
    const int number = CodeFromNumber(text, 0, 1);
    if (number >= 0)
        return number;
    static const int order[] = { 0, 1 };
    const int code = CodeFromNameThenAliases(text, kMassTypeNames, kMassTypeAliases, order, 2);
    return code >= 0 ? code : 0;
}

QString& FormatDim(QString& out, double value, int from, int to, const QString& label, bool withUnit)
{
    QString unitName;
    // The value is converted unrounded (decimals -1), so the only rounding is FmtDouble's, to the
    // decimals the target unit's record gives.
    return ComposeFormatted(out, ConvertDim(value, from, to, -1), DecimalsOf(_DimInterface, to), label,
                            withUnit, GetDimName(unitName, to, false));
}

QString& FormatMass(QString& out, double value, int from, int to, const QString& label, bool withUnit)
{
    QString unitName;
    return ComposeFormatted(out, ConvertMass(value, from, to, -1), DecimalsOf(_MassInterface, to), label,
                            withUnit, GetMassName(unitName, to, false));
}

QString& FormatForce(QString& out, double value, int from, int to, const QString& label, bool withUnit)
{
    QString unitName;
    return ComposeFormatted(out, ConvertForce(value, from, to, -1), DecimalsOf(_ForceInterface, to), label,
                            withUnit, GetForceName(unitName, to, false));
}

QString& FormatVelocity(QString& out, double value, int from, int to, const QString& label, bool withUnit)
{
    QString unitName;
    return ComposeFormatted(out, ConvertVelocity(value, from, to, -1), DecimalsOf(_VelocityInterface, to),
                            label, withUnit, GetVelocityName(unitName, to, false));
}

QString& FormatPressure(QString& out, double value, int from, int to, const QString& label, bool withUnit)
{
    QString unitName;
    // Pressure, temperature, acceleration and angle always show 3 decimals instead of reading an
    // interface record.
    return ComposeFormatted(out, ConvertPressure(value, from, to, -1), 3, label, withUnit,
                            GetPressureName(unitName, to, false));
}

QString& FormatTemperature(QString& out, double value, int from, int to, const QString& label, bool withUnit)
{
    QString unitName;
    return ComposeFormatted(out, ConvertTemperature(value, from, to, -1), 3, label, withUnit,
                            GetTemperatureName(unitName, to, false));
}

QString& FormatAcceleration(QString& out, double value, int from, int to, const QString& label, bool withUnit)
{
    QString unitName;
    return ComposeFormatted(out, ConvertAcceleration(value, from, to, -1), 3, label, withUnit,
                            GetAccelerationName(unitName, to, false));
}

QString& FormatAngle(QString& out, double value, int from, int to, const QString& label, bool withUnit)
{
    QString unitName;
    return ComposeFormatted(out, ConvertAngle(value, from, to, -1), 3, label, withUnit,
                            GetAngleName(unitName, to, false));
}

QString& FormatMOI(QString& out, double value, int massFrom, int dimFrom, int massTo, int dimTo,
                   const QString& label, bool withUnit)
{
    const double converted = ConvertMOI(value, massFrom, dimFrom, massTo, dimTo, -1);
    // Empty but not null: the separating blank is still written.
    QString unitText(QLatin1String(""));
    if (withUnit)
        GetMOIName(unitText, massTo, dimTo, true);
    // Passing -1 makes FormatValue use 3 decimals. The moment-of-inertia name is written in its
    // long form, unlike the short names the other formatters use.
    return FormatValue(out, converted, unitText, label, -1);
}

// A null unitText omits the blank and the unit, while an empty one still adds the blank. This is
// how FormatMOI keeps its trailing space when withUnit is false.
QString& FormatValue(QString& out, double value, const QString& unitText, const QString& label, int decimals)
{
    out = LabelPrefix(label);
    FmtDouble(out, value, decimals == -1 ? 3 : decimals, true);
    if (!unitText.isNull())
        out += QLatin1Char(' ') + unitText;
    return out;
}

QString& FmtDouble(QString& out, double value, int decimals, bool append)
{
    // QString::number ignores the locale: always a point, never a comma.
    const QString number = QString::number(value, 'f', decimals);
    if (append)
        out += number;
    else
        out = number;
    // Finds the first point in the whole output and pads with zeros until that many digits follow
    // it. With decimals 0 no point is written and nothing is padded.
    const int point = out.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        const int following = out.size() - point - 1;
        if (following < decimals)
            out += QString(decimals - following, QLatin1Char('0'));
    }
    return out;
}

QString& FmtAppendSpace(QString& out)
{
    out += QLatin1Char(' ');
    return out;
}

// Trims trailing blanks in place by moving the terminator. For example, "ab  " becomes "ab".
void FmtDropTS(char* text)
{
    if (!text)
        return;
    size_t end = std::strlen(text);
    while (end > 0 && text[end - 1] == ' ')
        --end;
    // A text of blanks only is left as it is.
    if (end > 0)
        text[end] = '\0';
}

// Truncates at each step and never rounds. For example, 10.75 gives 10°, then 0.75 × 60 = 45
// minutes, and 0 seconds. The sign is dropped.
void DegToDMS(double degrees, int& d, int& m, int& s)
{
    const double x = std::fabs(degrees);
    d = TruncatedToInt(x);
    const double f = (x - d) * 60.0;
    m = TruncatedToInt(std::fabs(f));
    s = TruncatedToInt(std::fabs((f - m) * 60.0));
}

// Prints latitude first and longitude second, which is the reverse of the parameter order. Zero
// counts as north or east.
QString& FormatLocation(QString& out, double longitude, double latitude, bool dms)
{
    const QString latitudeLetter = latitude < 0.0 ? QStringLiteral("S") : QStringLiteral("N");
    const QString longitudeLetter = longitude < 0.0 ? QStringLiteral("W") : QStringLiteral("E");
    out = QString("%1 , %2").arg(LocationHalf(latitude, latitudeLetter, dms),
                                 LocationHalf(longitude, longitudeLetter, dms));
    return out;
}

// Picks the first of 1, 2, 2.5 and 5 times the powers of ten around range / divisions that is
// strictly greater. For example, 37 over 10 gives x = 3.7, and the candidates 1, 2, 2.5 and 5
// return 5. For 10 over 10, x = 1 makes lo and hi both 1, so 2 is returned rather than 1.
double GetOptimalGraphStep(double range, int divisions)
{
    if (range == 0.0 || divisions <= 0)
        return 0.0;
    const double x = range / divisions;
    const double lo = std::pow(10.0, std::floor(std::log10(x)));
    const double hi = std::pow(10.0, std::ceil(std::log10(x)));
    const double candidates[] = { lo, 2.0 * lo, 2.5 * lo, 5.0 * lo, hi, 2.0 * hi, 2.5 * hi, 5.0 * hi };
    for (double step : candidates) {
        if (step > x)
            return step;
    }
    // A negative range has no logarithm: its own division is the step.
    return x;
}
