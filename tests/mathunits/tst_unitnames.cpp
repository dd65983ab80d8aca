/*
 * Exercises unitslib's unit-naming, parsing and formatting helpers. Name functions fill a caller's
 * QString with the short or long name of a unit code and return that same string. GetUnitValue and
 * the FromName parsers map text back to codes, and the printed-name tests check the round trip.
 * Formatters convert a value between two unit codes and write it with a per-unit decimal count, an
 * optional "label: " prefix and the unit name. A FakeTranslator shows that names are translated in
 * the "QObject" context and that GetUnitValue then matches the translated text.
 */
#include "unitslib.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

// Lets name-function pointers be stored in a QTest data column.
Q_DECLARE_METATYPE(UnitNameFn)

namespace {

// Replaces a few texts in the "QObject" context, as an installed translation would.
class FakeTranslator : public QTranslator
{
public:
    // A null QString means no translation, so QCoreApplication falls back to the source text for
    // everything but the two entries here.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(sourceText, "Inches") == 0)
            return QString::fromUtf8("Zoll");
        if (qstrcmp(sourceText, "g/cm3") == 0)
            return QString::fromUtf8("g/cm\u00B3");
        return QString();
    }
    // Reports that it holds translations even though no file was loaded.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestUnitNames : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void composedNames();
    void namesAreTranslatedInQObjectContext();

    void unitValueMatchesShortThenLongExactly_data();
    void unitValueMatchesShortThenLongExactly();

    void dimFromName_data();
    void dimFromName();
    void massFromName_data();
    void massFromName();
    void densityFromName_data();
    void densityFromName();
    void componentFromName_data();
    void componentFromName();
    void printedShapeNamesReadBack();

    void formatters_data();
    void formatters();
    void formatValueAndMOI();
    void fmtDoubleNeverUsesLocaleComma();
    void fmtDropTrailingSpaces_data();
    void fmtDropTrailingSpaces();

    void degreesMinutesSecondsTruncate();
    void formatLocation();

    void optimalGraphStep_data();
    void optimalGraphStep();
    void optimalGraphStepWithoutNumber();

    void displayRecordsForBinders();
};

// Each row names a function, a code and the long or short choice. Codes outside a table must give
// an empty string rather than leave the preset text, and shape 7's short name equals its long one.
void TestUnitNames::names_data()
{
    QTest::addColumn<UnitNameFn>("fn");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("longName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("dim 0 long") << &GetDimName << 0 << true << "Inches";
    QTest::newRow("dim 0 short") << &GetDimName << 0 << false << "In.";
    QTest::newRow("dim 6 short") << &GetDimName << 6 << false << "cm";
    QTest::newRow("dim 7 long") << &GetDimName << 7 << true << "Gees";
    QTest::newRow("dim 9 empty") << &GetDimName << 9 << false << "";
    QTest::newRow("dim -1 empty") << &GetDimName << -1 << true << "";
    QTest::newRow("mass 1 short") << &GetMassName << 1 << false << "Lb.";
    QTest::newRow("mass 3 long") << &GetMassName << 3 << true << "Kilograms";
    QTest::newRow("mass 4 empty") << &GetMassName << 4 << true << "";
    QTest::newRow("force 1 long") << &GetForceName << 1 << true << "Pounds force";
    QTest::newRow("force 1 short") << &GetForceName << 1 << false << "Lbf.";
    QTest::newRow("angle 1 short") << &GetAngleName << 1 << false << "Rad.";
    QTest::newRow("velocity 0 long") << &GetVelocityName << 0 << true << "Feet / Sec";
    QTest::newRow("velocity 4 short") << &GetVelocityName << 4 << false << "Mach";
    QTest::newRow("pressure 3 short") << &GetPressureName << 3 << false << "mm Hg";
    QTest::newRow("pressure 4 long") << &GetPressureName << 4 << true << "Inches Hg";
    QTest::newRow("temperature 1 long") << &GetTemperatureName << 1 << true << "Degrees Centigrade";
    QTest::newRow("temperature 2 short") << &GetTemperatureName << 2 << false << "Deg. K";
    QTest::newRow("volume density 0 short") << &GetVolumeDensityName << 0 << false << "lb/ft3";
    QTest::newRow("linear density 1 long, misspelt") << &GetLinearDensityName << 1 << true << "Grams per cenimeter";
    QTest::newRow("linear density 2 short") << &GetLinearDensityName << 2 << false << "oz/in";
    QTest::newRow("area density 1 short") << &GetAreaDensityName << 1 << false << "oz/in2";
    QTest::newRow("svg 2 short") << &GetSvgUnitName << 2 << false << "%";
    QTest::newRow("svg 4 long") << &GetSvgUnitName << 4 << true << "Font x size";
    QTest::newRow("svg 10 short") << &GetSvgUnitName << 10 << false << "Pic.";
    QTest::newRow("svg 11 empty") << &GetSvgUnitName << 11 << false << "";
    QTest::newRow("shape 6 long") << &GetShapeName << 6 << true << "Sears-Haack (Von Karmen)";
    QTest::newRow("shape 7 short is the name") << &GetShapeName << 7 << false << "Secant ogive";
    QTest::newRow("shape 8 empty") << &GetShapeName << 8 << false << "";
    QTest::newRow("construction 1 short") << &GetConstructionName << 1 << false << "H";
    QTest::newRow("fin plan 1 short") << &GetFinPlanShapeName << 1 << false << "Ellip.";
    QTest::newRow("fin tip 3 long") << &GetFinTipShapeName << 3 << true << "Unspecified";
    QTest::newRow("sweep 1 short") << &GetSweepModeName << 1 << false << "Dist.";
    QTest::newRow("mass type 1 long") << &GetMassTypeName << 1 << true << "Shock cord";
    QTest::newRow("acceleration 3 short") << &GetAccelerationName << 3 << false << "m/s/s";
    QTest::newRow("acceleration 3 long") << &GetAccelerationName << 3 << true << "Meters/sec/sec";
    QTest::newRow("acceleration 7 long") << &GetAccelerationName << 7 << true << "Gees";
    QTest::newRow("acceleration 7 short") << &GetAccelerationName << 7 << false << "gee";
    QTest::newRow("acceleration 9 empty") << &GetAccelerationName << 9 << false << "";
}

void TestUnitNames::names()
{
    QFETCH(UnitNameFn, fn);
    QFETCH(int, code);
    QFETCH(bool, longName);
    QFETCH(QString, expected);
    // The "left over" preset shows that an empty name still clears the string.
    QString out = QStringLiteral("left over");
    // The returned reference must be out itself; other tests pass the call's result straight into
    // parsers and comparisons.
    QString& result = fn(out, code, longName);
    QCOMPARE(&result, &out);
    QCOMPARE(out, expected);
}

// GetMOIName takes a mass code, then a length code, joins their names with a hyphen and appends
// ^2: codes 3,3 give kg-m^2 and 0,0 give Oz.-In.^2.
void TestUnitNames::composedNames()
{
    QString out = QStringLiteral("left over");
    QCOMPARE(GetMOIName(out, 3, 3, false), QStringLiteral("kg-m^2"));
    QCOMPARE(GetMOIName(out, 3, 3, true), QStringLiteral("Kilograms-Meters^2"));
    QCOMPARE(GetMOIName(out, 0, 0, false), QStringLiteral("Oz.-In.^2"));
}

// installTranslator affects every later translate call in the process, so the translator is
// removed at the end and "Inches" is checked to be back.
void TestUnitNames::namesAreTranslatedInQObjectContext()
{
    FakeTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QString out;
    QCOMPARE(GetDimName(out, 0, true), QStringLiteral("Zoll"));
    // While translated, GetUnitValue compares against translated names only: Zoll finds code 0 and
    // the source text no longer matches.
    QCOMPARE(GetUnitValue(GetDimName, 7, QStringLiteral("Zoll")), 0);
    QCOMPARE(GetUnitValue(GetDimName, 7, QStringLiteral("Inches")), -1);
    // Density names are read back in either language.
    int kind = -5;
    int unit = -5;
    QVERIFY(GetDensityFromName(QString::fromUtf8("g/cm\u00B3"), kind, unit));
    QCOMPARE(kind, 0);
    QCOMPARE(unit, 2);
    QVERIFY(GetDensityFromName(QStringLiteral("g/cm3"), kind, unit));
    QCOMPARE(unit, 2);
    // A zero-terminated name is UTF-8: the superscript three is two bytes.
    QCOMPARE(GetUnitValue(GetVolumeDensityName, 3, "g/cm\xC2\xB3"), 2);
    // The superscript's second byte alone, without its lead byte, matches nothing.
    QCOMPARE(GetUnitValue(GetVolumeDensityName, 3, "g/cm\xB3"), -1);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(GetDimName(out, 0, true), QStringLiteral("Inches"));
}

// count limits the scan to codes 0 to count-1, and the short name is tried before the long one.
// Matching is exact in case and blanks. A null function or a count of 0 or less gives -1, and a
// count past the table is tolerated.
void TestUnitNames::unitValueMatchesShortThenLongExactly_data()
{
    QTest::addColumn<UnitNameFn>("fn");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("short name") << &GetMassName << 4 << "g" << 2;
    QTest::newRow("long name") << &GetMassName << 4 << "Grams" << 2;
    QTest::newRow("case counts") << &GetMassName << 4 << "grams" << -1;
    QTest::newRow("blanks count") << &GetMassName << 4 << " g" << -1;
    QTest::newRow("only codes below count") << &GetMassName << 2 << "g" << -1;
    QTest::newRow("count 0") << &GetMassName << 0 << "Oz." << -1;
    QTest::newRow("count negative") << &GetMassName << -3 << "Oz." << -1;
    QTest::newRow("count past the table") << &GetMassName << 9 << "nothing" << -1;
    QTest::newRow("no name function") << UnitNameFn(nullptr) << 4 << "g" << -1;
    // GetDimName also names code 7, so GetUnitValue finds "gee" as a length code, although
    // GetDimFromName rejects it.
    QTest::newRow("gees as length code 7") << &GetDimName << 8 << "gee" << 7;
    QTest::newRow("svg percent") << &GetSvgUnitName << 11 << "%" << 2;
    // Exact matching: ft/s/s is refused while Ft./s/s finds code 2.
    QTest::newRow("acceleration short") << &GetAccelerationName << 8 << "ft/s/s" << -1;
    QTest::newRow("acceleration short Ft.") << &GetAccelerationName << 8 << "Ft./s/s" << 2;
}

void TestUnitNames::unitValueMatchesShortThenLongExactly()
{
    QFETCH(UnitNameFn, fn);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(GetUnitValue(fn, count, text), expected);
    // The const char* overload reads UTF-8 and must agree with the QString overload on every row.
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(GetUnitValue(fn, count, utf8.constData()), expected);
}

// The rows expect a digit from 0 to 6 to be its own code and 7 to be refused. Names and aliases
// such as ft, us and SAE match without regard to case, metric maps to code 1, and the Gees names
// are not accepted as lengths.
void TestUnitNames::dimFromName_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("number first") << QByteArray("2") << 2;
    QTest::newRow("number 6") << QByteArray("6") << 6;
    QTest::newRow("number out of range") << QByteArray("7") << -1;
    QTest::newRow("long name") << QByteArray("Inches") << 0;
    QTest::newRow("long name any case") << QByteArray("MILLIMETERS") << 1;
    QTest::newRow("short name any case") << QByteArray("IN.") << 0;
    QTest::newRow("short km") << QByteArray("km") << 5;
    QTest::newRow("alias ft") << QByteArray("ft") << 2;
    QTest::newRow("alias FT after lower-casing") << QByteArray("FT") << 2;
    QTest::newRow("alias in") << QByteArray("in") << 0;
    QTest::newRow("alias us") << QByteArray("us") << 0;
    QTest::newRow("alias SAE") << QByteArray("SAE") << 0;
    QTest::newRow("metric is millimetres") << QByteArray("metric") << 1;
    QTest::newRow("gees are no length") << QByteArray("Gees") << -1;
    QTest::newRow("gee short") << QByteArray("gee") << -1;
    QTest::newRow("unknown") << QByteArray("furlong") << -1;
    QTest::newRow("empty") << QByteArray("") << -1;
}

void TestUnitNames::dimFromName()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QCOMPARE(GetDimFromName(text.constData()), expected);
}

// Mass names and aliases match without regard to case, and the spelling kiligrams also gives
// kilograms. Digits up to 3 are codes, 7 is refused, and unknown or empty text gives -1.
void TestUnitNames::massFromName_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("full name ignores case") << QByteArray("GRAMS") << 2;
    QTest::newRow("short name") << QByteArray("Oz.") << 0;
    QTest::newRow("short kg") << QByteArray("KG") << 3;
    QTest::newRow("alias after lower-casing") << QByteArray("Lbs.") << 1;
    QTest::newRow("alias #") << QByteArray("#") << 1;
    QTest::newRow("alias oz") << QByteArray("oz") << 0;
    QTest::newRow("alias us") << QByteArray("us") << 0;
    QTest::newRow("metric is grams") << QByteArray("metric") << 2;
    QTest::newRow("misspelt kilograms") << QByteArray("kiligrams") << 3;
    QTest::newRow("misspelt, capitalised") << QByteArray("Kiligrams") << 3;
    QTest::newRow("number last") << QByteArray("3") << 3;
    QTest::newRow("number out of range") << QByteArray("7") << -1;
    QTest::newRow("unknown") << QByteArray("stone") << -1;
    QTest::newRow("empty") << QByteArray("") << -1;
}

void TestUnitNames::massFromName()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QCOMPARE(GetMassFromName(text.constData()), expected);
}

// The rows show kind 0 for volume, 1 for area and 2 for linear densities, each with its own unit
// code. Matching is exact in case and spelling.
void TestUnitNames::densityFromName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit");

    QTest::newRow("volume short") << "lb/ft3" << true << 0 << 0;
    QTest::newRow("volume long") << "Kilograms per cubic meter" << true << 0 << 1;
    QTest::newRow("area short") << "g/cm2" << true << 1 << 0;
    QTest::newRow("area long") << "Ounces per square inch" << true << 1 << 1;
    // g/cm must not be taken as a prefix of the area unit g/cm2: it is the linear unit 1.
    QTest::newRow("linear g/cm is not g/cm2") << "g/cm" << true << 2 << 1;
    QTest::newRow("linear misspelt long") << "Grams per cenimeter" << true << 2 << 1;
    QTest::newRow("linear oz/in") << "oz/in" << true << 2 << 2;
    // Failed lookups still overwrite both outputs; the rows expect 24 and -1 in place of the -5
    // presets.
    QTest::newRow("case counts") << "G/CM3" << false << 24 << -1;
    QTest::newRow("corrected spelling is unknown") << "Grams per centimeter" << false << 24 << -1;
    QTest::newRow("empty") << "" << false << 24 << -1;
}

void TestUnitNames::densityFromName()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(int, kind);
    QFETCH(int, unit);
    int gotKind = -5;
    int gotUnit = -5;
    QCOMPARE(GetDensityFromName(text, gotKind, gotUnit), found);
    QCOMPARE(gotKind, kind);
    QCOMPARE(gotUnit, unit);
}

// One signature shared by the component parsers, so a single data column can hold any of them.
typedef int (*ComponentParser)(const QString&);
Q_DECLARE_METATYPE(ComponentParser)

void TestUnitNames::componentFromName_data()
{
    // Digits, printed names, lower-case names and short aliases are all accepted. Unknown text and
    // out-of-range numbers fall back to each parser's own default: 0 for shape, construction, fin
    // plan and mass type, 3 for fin tip and 1 for sweep mode.
    QTest::addColumn<ComponentParser>("parse");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("shape number") << &GetShapeFromName << "3" << 3;
    QTest::newRow("shape number out of range") << &GetShapeFromName << "8" << 0;
    QTest::newRow("shape printed name") << &GetShapeFromName << "Ogive" << 1;
    QTest::newRow("shape printed long name") << &GetShapeFromName << "Sears-Haack (Von Karmen)" << 6;
    QTest::newRow("shape name lower-case") << &GetShapeFromName << "secant ogive" << 7;
    QTest::newRow("shape alias") << &GetShapeFromName << "ps" << 4;
    QTest::newRow("shape alias upper-case") << &GetShapeFromName << "PBS" << 5;
    QTest::newRow("shape alias cone") << &GetShapeFromName << "Cone" << 0;
    QTest::newRow("shape alias sh") << &GetShapeFromName << "sh" << 6;
    QTest::newRow("shape unknown") << &GetShapeFromName << "blunt" << 0;

    QTest::newRow("construction number") << &GetConstructionFromName << "1" << 1;
    QTest::newRow("construction number out of range") << &GetConstructionFromName << "2" << 0;
    QTest::newRow("construction name") << &GetConstructionFromName << "Hollow" << 1;
    QTest::newRow("construction alias") << &GetConstructionFromName << "h" << 1;
    QTest::newRow("construction unknown") << &GetConstructionFromName << "foam" << 0;

    QTest::newRow("fin plan long name") << &GetFinPlanShapeFromName << "Custom" << 2;
    QTest::newRow("fin plan alias upper-case") << &GetFinPlanShapeFromName << "E" << 1;
    QTest::newRow("fin plan number") << &GetFinPlanShapeFromName << "2" << 2;
    QTest::newRow("fin plan unknown") << &GetFinPlanShapeFromName << "swept" << 0;

    QTest::newRow("fin tip streamlined") << &GetFinTipShapeFromName << "streamlined" << 2;
    QTest::newRow("fin tip long name") << &GetFinTipShapeFromName << "Rounded" << 1;
    QTest::newRow("fin tip alias r") << &GetFinTipShapeFromName << "R" << 1;
    QTest::newRow("fin tip number 0") << &GetFinTipShapeFromName << "0" << 0;
    QTest::newRow("fin tip number out of range") << &GetFinTipShapeFromName << "4" << 3;
    QTest::newRow("fin tip unknown") << &GetFinTipShapeFromName << "pointy" << 3;

    QTest::newRow("sweep distance") << &GetSweepModeFromName << "Distance" << 1;
    QTest::newRow("sweep angle alias") << &GetSweepModeFromName << "a" << 0;
    QTest::newRow("sweep angle name") << &GetSweepModeFromName << "Angle" << 0;
    QTest::newRow("sweep number") << &GetSweepModeFromName << "0" << 0;
    QTest::newRow("sweep unknown") << &GetSweepModeFromName << "x" << 1;

    QTest::newRow("mass type shock cord") << &GetMassTypeFromName << "Shock cord" << 1;
    QTest::newRow("mass type shock") << &GetMassTypeFromName << "shock" << 1;
    QTest::newRow("mass type S") << &GetMassTypeFromName << "S" << 1;
    QTest::newRow("mass type g") << &GetMassTypeFromName << "g" << 0;
    QTest::newRow("mass type number") << &GetMassTypeFromName << "1" << 1;
    QTest::newRow("mass type unknown") << &GetMassTypeFromName << "ballast" << 0;
}

void TestUnitNames::componentFromName()
{
    QFETCH(ComponentParser, parse);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(parse(text), expected);
}

// Every printed name must parse back to its code. The loop bounds give the code ranges: shapes 0
// to 7, construction, sweep and mass type 0 to 1, fin plan 0 to 2 and fin tip 0 to 3. Construction
// is checked with short names too.
void TestUnitNames::printedShapeNamesReadBack()
{
    QString name;
    for (int code = 0; code <= 7; ++code) {
        GetShapeName(name, code, true);
        QCOMPARE(GetShapeFromName(name), code);
    }
    for (int code = 0; code <= 1; ++code) {
        // The name function's returned reference feeds the parser directly.
        QCOMPARE(GetConstructionFromName(GetConstructionName(name, code, true)), code);
        QCOMPARE(GetConstructionFromName(GetConstructionName(name, code, false)), code);
        QCOMPARE(GetSweepModeFromName(GetSweepModeName(name, code, true)), code);
        QCOMPARE(GetMassTypeFromName(GetMassTypeName(name, code, true)), code);
    }
    for (int code = 0; code <= 2; ++code)
        QCOMPARE(GetFinPlanShapeFromName(GetFinPlanShapeName(name, code, true)), code);
    for (int code = 0; code <= 3; ++code)
        QCOMPARE(GetFinTipShapeFromName(GetFinTipShapeName(name, code, true)), code);
}

// Output string, value, source unit code, target unit code, label, and whether to append the unit
// name.
typedef QString& (*Formatter)(QString&, double, int, int, const QString&, bool);
Q_DECLARE_METATYPE(Formatter)

void TestUnitNames::formatters_data()
{
    QTest::addColumn<Formatter>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<QString>("expected");

    // The decimal count follows the target unit: 4 for inches, 5 for feet, 3 for centimetres and
    // unknown codes, 6 for kilograms, 3 for grams and 4 for ounces. A non-empty label adds "label:
    // ". An unknown target leaves 2.0 unconverted and adds no unit name.
    QTest::newRow("dim mm to inches") << &FormatDim << 25.4 << 1 << 0 << "Length" << true << "Length: 1.0000 In.";
    QTest::newRow("dim no label, no unit") << &FormatDim << 25.4 << 1 << 0 << "" << false << "1.0000";
    QTest::newRow("dim feet show 5") << &FormatDim << 304.8 << 1 << 2 << "" << true << "1.00000 Ft.";
    QTest::newRow("dim centimetres show 3") << &FormatDim << 12.0 << 1 << 6 << "" << true << "1.200 cm";
    QTest::newRow("dim unknown target") << &FormatDim << 2.0 << 1 << 9 << "Len" << true << "Len: 2.000";
    QTest::newRow("mass kilograms show 6") << &FormatMass << 1000.0 << 2 << 3 << "" << false << "1.000000";
    QTest::newRow("mass grams show 3") << &FormatMass << 1.0 << 3 << 2 << "Mass" << true << "Mass: 1000.000 g";
    QTest::newRow("mass ounces show 4") << &FormatMass << 1.0 << 1 << 0 << "" << true << "16.0000 Oz.";
    // 10 N at about 0.2248 lbf per newton gives 2.248.
    QTest::newRow("force unrounded conversion") << &FormatForce << 10.0 << 0 << 1 << "Thrust" << true << "Thrust: 2.248 Lbf.";
    QTest::newRow("velocity to Mach") << &FormatVelocity << 340.294 << 2 << 4 << "" << true << "1.0000 Mach";
    // 10 ft/s is 10·3600/5280 = 6.8182 mph.
    QTest::newRow("velocity mph") << &FormatVelocity << 10.0 << 0 << 1 << "" << true << "6.8182 MPH";
    // Pressures keep three decimals for pascals and millibars alike.
    QTest::newRow("pressure pascals still 3") << &FormatPressure << 1.0 << 0 << 2 << "" << true << "100000.000 Pa";
    QTest::newRow("pressure millibars still 3") << &FormatPressure << 1.0 << 0 << 1 << "P" << false << "P: 1000.000";
    // 100·9/5 + 32 = 212.
    QTest::newRow("temperature C to F") << &FormatTemperature << 100.0 << 1 << 0 << "" << true << "212.000 Deg. F";
    // One gee is 9.80665 m/s², shown to three decimals as 9.807.
    QTest::newRow("acceleration gees to m/s2") << &FormatAcceleration << 1.0 << 7 << 3 << "" << true << "9.807 m/s/s";
    QTest::newRow("acceleration to gees") << &FormatAcceleration << 9.80665 << 3 << 7 << "" << true << "1.000 gee";
    QTest::newRow("angle radians to degrees") << &FormatAngle << 1.0 << 1 << 0 << "" << true << "57.296 Deg.";
    QTest::newRow("negative value") << &FormatDim << -25.4 << 1 << 0 << "" << false << "-1.0000";
}

void TestUnitNames::formatters()
{
    QFETCH(Formatter, format);
    QFETCH(double, value);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, label);
    QFETCH(bool, withUnit);
    QFETCH(QString, expected);
    QString out = QStringLiteral("replaced");
    QString& result = format(out, value, from, to, label, withUnit);
    QCOMPARE(&result, &out);
    QCOMPARE(out, expected);
}

// FormatValue takes unit text, label and decimals. A null unit adds nothing, an empty non-null
// unit still adds the separating blank, and -1 decimals gives three.
void TestUnitNames::formatValueAndMOI()
{
    QString out = QStringLiteral("replaced");
    QCOMPARE(FormatValue(out, 12.5, QString(), QString(), -1), QStringLiteral("12.500"));
    QCOMPARE(FormatValue(out, 12.5, QStringLiteral(""), QString(), -1), QStringLiteral("12.500 "));
    QCOMPARE(FormatValue(out, 12.5, QStringLiteral("Ns"), QStringLiteral("Impulse"), 1),
             QStringLiteral("Impulse: 12.5 Ns"));
    QCOMPARE(FormatValue(out, 3.0, QString(), QStringLiteral("N"), 0), QStringLiteral("N: 3"));

    // Without a unit the MOI text still ends in the separating blank.
    QCOMPARE(FormatMOI(out, 12.5, 3, 3, 3, 3, QString(), false), QStringLiteral("12.500 "));
    // 1 kg·m² is 1000 g times 10^6 mm², i.e. 10^9 g·mm². Source and target each give the mass code
    // before the length code.
    QCOMPARE(FormatMOI(out, 1.0, 3, 3, 2, 1, QStringLiteral("I"), true),
             QStringLiteral("I: 1000000000.000 Grams-Millimeters^2"));

    // FmtAppendSpace appends one blank to out in place.
    out = QStringLiteral("a");
    QCOMPARE(FmtAppendSpace(out), QStringLiteral("a "));
}

// The German locale writes a decimal comma, and FmtDouble must still write a point. Its last flag
// appends to the existing text when true and replaces it when false, as the "x = " prefix shows.
// saved is taken before setDefault so the previous default can be restored for later tests.
void TestUnitNames::fmtDoubleNeverUsesLocaleComma()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QString out = QStringLiteral("x = ");
    QCOMPARE(FmtDouble(out, 1234.5, 2, true), QStringLiteral("x = 1234.50"));
    QCOMPARE(FmtDouble(out, -0.25, 3, false), QStringLiteral("-0.250"));
    QCOMPARE(FmtDouble(out, 7.0, 0, false), QStringLiteral("7"));
    QString mass;
    QCOMPARE(FormatMass(mass, 1500.0, 2, 3, QStringLiteral("M"), true), QStringLiteral("M: 1.500000 kg"));
    QLocale::setDefault(saved);
}

// FmtDropTS cuts trailing blanks in place from a zero-terminated buffer; a buffer of only blanks
// is expected to stay as it is.
void TestUnitNames::fmtDropTrailingSpaces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("trailing blanks") << QByteArray("abc   ") << QByteArray("abc");
    QTest::newRow("inner blank kept") << QByteArray("a b ") << QByteArray("a b");
    QTest::newRow("nothing to cut") << QByteArray("abc") << QByteArray("abc");
    QTest::newRow("blanks only stay") << QByteArray("   ") << QByteArray("   ");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void TestUnitNames::fmtDropTrailingSpaces()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QByteArray buffer = text;
    FmtDropTS(buffer.data());
    QCOMPARE(QByteArray(buffer.constData()), expected);
    // A null pointer must be accepted without effect.
    FmtDropTS(nullptr);
}

// Only magnitudes are returned and each part truncates, so 56.25 seconds gives 56 and the minus
// sign is lost.
void TestUnitNames::degreesMinutesSecondsTruncate()
{
    int d = -1;
    int m = -1;
    int s = -1;
    DegToDMS(-10.515625, d, m, s); // 10 degrees, 30.9375 minutes, 56.25 seconds
    QCOMPARE(d, 10);
    QCOMPARE(m, 30);
    QCOMPARE(s, 56);
    DegToDMS(45.25, d, m, s);
    QCOMPARE(d, 45);
    QCOMPARE(m, 15);
    QCOMPARE(s, 0);
    // No number, or one beyond any whole degree count, gives zeros rather than an overflow.
    DegToDMS(std::numeric_limits<double>::quiet_NaN(), d, m, s);
    QCOMPARE(d, 0);
    DegToDMS(1e300, d, m, s);
    QCOMPARE(d, 0);
}

// The arguments are longitude, latitude and a DMS switch. Latitude is printed first with N or S,
// longitude second with E or W, both chosen by sign. With the switch off, plain numbers are
// printed in their shortest form.
void TestUnitNames::formatLocation()
{
    QString out;
    QCOMPARE(FormatLocation(out, -122.5, 45.25, true),
             QString::fromUtf8("45\u00B0 15' 0\" N , 122\u00B0 30' 0\" W"));
    QCOMPARE(FormatLocation(out, 10.515625, -0.5, true),
             QString::fromUtf8("0\u00B0 30' 0\" S , 10\u00B0 30' 56\" E"));
    QCOMPARE(FormatLocation(out, -122.5, 45.25, false), QStringLiteral("45.25 N , 122.5 W"));
    QCOMPARE(FormatLocation(out, 0.0, 0.0, false), QStringLiteral("0 N , 0 E"));
}

// The expected steps fit the smallest of 1, 2, 2.5 or 5 times a power of ten strictly above
// range/divisions. So 10/10 = 1 gives 2, 12/5 = 2.4 gives 2.5 and 0.35/10 = 0.035 gives 0.05. A
// zero range or divisions of 0 or less give 0, and a negative quotient such as -1 comes back
// unchanged.
void TestUnitNames::optimalGraphStep_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<double>("expected");

    QTest::newRow("power of ten is not greater than itself") << 10.0 << 10 << 2.0;
    QTest::newRow("60 in 10") << 60.0 << 10 << 10.0;
    QTest::newRow("0.35 in 10") << 0.35 << 10 << 0.05;
    QTest::newRow("12 in 5") << 12.0 << 5 << 2.5;
    QTest::newRow("1000 in 10") << 1000.0 << 10 << 200.0;
    QTest::newRow("7 in 1") << 7.0 << 1 << 10.0;
    QTest::newRow("small") << 0.0033 << 1 << 0.005;
    QTest::newRow("zero range") << 0.0 << 10 << 0.0;
    QTest::newRow("zero divisions") << 5.0 << 0 << 0.0;
    QTest::newRow("negative divisions") << 5.0 << -2 << 0.0;
    QTest::newRow("negative range") << -10.0 << 10 << -1.0;
}

void TestUnitNames::optimalGraphStep()
{
    QFETCH(double, range);
    QFETCH(int, divisions);
    QFETCH(double, expected);
    QCOMPARE(GetOptimalGraphStep(range, divisions), expected);
}

void TestUnitNames::optimalGraphStepWithoutNumber()
{
    // No candidate is greater than a missing number: the division itself comes back.
    QVERIFY(std::isnan(GetOptimalGraphStep(std::numeric_limits<double>::quiet_NaN(), 10)));
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity likewise comes back unchanged.
    QCOMPARE(GetOptimalGraphStep(inf, 10), inf);
}

// Spot checks of the per-code display records: decimals, slider step and page step for length code
// 0, plus slider bounds for some shape codes, where code 7's upper bound is 0.
void TestUnitNames::displayRecordsForBinders()
{
    QCOMPARE(_DimInterface[0].decimals, 4);
    QCOMPARE(_DimInterface[0].sliderStep, 0.125);
    QCOMPARE(_DimInterface[0].pageStep, 4);
    QCOMPARE(_FineDimInterface[6].sliderStep, 0.000254);
    QCOMPARE(_MassInterface[3].pageStep, 5);
    QCOMPARE(_ShapeInterface[4].sliderMin, 0.1);
    QCOMPARE(_ShapeInterface[6].sliderMin, 0.0);
    QCOMPARE(_ShapeInterface[6].sliderMax, 1.0);
    QCOMPARE(_ShapeInterface[7].sliderMax, 0.0);
    QCOMPARE(_LevelInterface[1].sliderMax, 100.0);
}

QTEST_GUILESS_MAIN(TestUnitNames)
#include "tst_unitnames.moc"
