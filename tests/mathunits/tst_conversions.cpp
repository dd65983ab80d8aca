/*
 * Checks the unit conversions in unitslib. Each is called as convert(value, from, to, decimals),
 * with integer unit codes and -1 meaning no rounding. A table of published factors is walked cell
 * by cell, and each converted 1.0 must equal its entry exactly. Data-driven rows then pin
 * rounding, the Mach, gees and temperature paths, and how unknown codes pass through. Function
 * pointers of the shared UnitConvertFn type travel through QtTest columns, and the
 * moment-of-inertia conversion, with its mass and length codes on each side, is checked on its
 * own.
 */
#include "unitslib.h"

#include <QtTest>

#include <vector>

// Registers the function-pointer type with Qt's meta-type system, which addColumn and QFETCH need
// to store and read it in a test row.
Q_DECLARE_METATYPE(UnitConvertFn)

namespace {

// One conversion function with its square factor table; entries holds size × size figures, so
// length's 7 codes need 49.
struct FactorTable
{
    const char* name;
    UnitConvertFn convert;
    // Number of unit codes, 0 to size - 1, on both axes.
    int size;
    std::vector<double> entries; // row-major, [from][to]
};

// The factors as the product publishes them. They are deliberately not all
// reciprocal pairs; a conversion must give back exactly these figures.
const std::vector<FactorTable>& PublishedTables()
{
    // Built once on the first call and kept for the program's life; callers get a reference to it.
    // The acceleration table repeats the length figures row for row.
    static const std::vector<FactorTable> tables = {
        { "length", ConvertDim, 7,
          { 1.0, 25.4, 0.083333, 0.0254, 1.578282575758e-5, 2.54e-5, 2.54,
            0.039370079, 1.0, 0.0032808399, 0.001, 6.213711931818e-7, 1e-6, 0.1,
            12.0, 304.8, 1.0, 0.3048, 0.000189393, 0.0003048, 30.48,
            39.370079, 1000.0, 3.2808399, 1.0, 0.00062137119, 0.001, 100.0,
            63360.0, 1609344.0, 5280.0, 1609.344, 1.0, 1.609344, 160934.4,
            39370.0788, 1000000.0, 3280.8399, 1000.0, 0.62137119, 1.0, 100000.0,
            0.39370079, 10.0, 0.032808399, 0.01, 6.2137119e-6, 1e-5, 1.0 } },
        { "mass", ConvertMass, 4,
          { 1.0, 0.0625, 28.349523, 0.028349523,
            16.0, 1.0, 453.59237, 0.45359237,
            0.035273962, 0.0022046226, 1.0, 0.001,
            35.273962, 2.2046226, 1000.0, 1.0 } },
        { "force", ConvertForce, 2, { 1.0, 0.2248089431, 4.448222, 1.0 } },
        { "velocity", ConvertVelocity, 4,
          { 1.0, 0.68181818, 0.3048, 1.09728,
            1.466666, 1.0, 0.447039998, 1.609344,
            3.2808399, 2.2369363, 1.0, 3.6,
            0.9113, 0.62137119, 0.277777, 1.0 } },
        { "pressure", ConvertPressure, 5,
          { 1.0, 1000.0, 100000.0, 750.062, 29.53,
            0.001, 1.0, 100.0, 0.750062, 0.02953,
            1e-5, 0.01, 1.0, 0.00750062, 0.0002953,
            0.00133322, 1.33322, 133.322, 1.0, 0.039370079,
            0.0338639, 33.8639, 3386.39, 25.4, 1.0 } },
        { "volume density", ConvertDensity, 3,
          { 1.0, 16.018463, 0.016018463,
            0.062427961, 1.0, 0.001,
            62.427961, 1000.0, 1.0 } },
        { "linear density", ConvertLinearDensity, 3,
          { 1.0, 10.0, 0.89595856,
            0.1, 1.0, 0.089595856,
            1.116123049, 11.16123049, 1.0 } },
        { "area density", ConvertAreaDensity, 2, { 1.0, 0.227573491, 4.3941849, 1.0 } },
        { "acceleration", ConvertAcceleration, 7,
          { 1.0, 25.4, 0.083333, 0.0254, 1.578282575758e-5, 2.54e-5, 2.54,
            0.039370079, 1.0, 0.0032808399, 0.001, 6.213711931818e-7, 1e-6, 0.1,
            12.0, 304.8, 1.0, 0.3048, 0.000189393, 0.0003048, 30.48,
            39.370079, 1000.0, 3.2808399, 1.0, 0.00062137119, 0.001, 100.0,
            63360.0, 1609344.0, 5280.0, 1609.344, 1.0, 1.609344, 160934.4,
            39370.0788, 1000000.0, 3280.8399, 1000.0, 0.62137119, 1.0, 100000.0,
            0.39370079, 10.0, 0.032808399, 0.01, 6.2137119e-6, 1e-5, 1.0 } },
    };
    return tables;
}

// 17 significant digits, so two doubles that differ only in the last bit print differently.
QString Exact(double v)
{
    return QString::number(v, 'g', 17);
}

} // namespace

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void factorsAreThePublishedFigures();
    void conversions_data();
    void conversions();
    void outOfRangeCodes_data();
    void outOfRangeCodes();
    void functionsShareOnePointerType();
};

void TestConversions::factorsAreThePublishedFigures()
{
    for (const FactorTable& table : PublishedTables()) {
        for (int from = 0; from < table.size; ++from) {
            for (int to = 0; to < table.size; ++to) {
                // Row-major index: length [2][0] is entries[2·7 + 0] = 12.0.
                const double expected = table.entries[from * table.size + to];
                // Decimals of -1 skip rounding, and 1.0 times a factor is that factor exactly, so
                // the result must match the entry bit for bit. Pairs are not always reciprocal:
                // length [0][2] is 0.083333 against [2][0] = 12.
                const double result = table.convert(1.0, from, to, -1);
                QVERIFY2(result == expected,
                         qPrintable(QString("%1 [%2][%3]: %4, expected %5")
                                        .arg(table.name).arg(from).arg(to)
                                        .arg(Exact(result), Exact(expected))));
            }
        }
    }
}

void TestConversions::conversions_data()
{
    QTest::addColumn<UnitConvertFn>("convert");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    // 1.0 from code 0 to code 1 uses length entry [0][1] = 25.4.
    QTest::newRow("inch to mm") << &ConvertDim << 1.0 << 0 << 1 << -1 << 25.4;
    // 12 × 0.083333 = 0.999996, since [0][2] is not exactly 1/12.
    QTest::newRow("12 inches is not quite a foot") << &ConvertDim << 12.0 << 0 << 2 << -1 << 12.0 * 0.083333;
    QTest::newRow("foot to inches") << &ConvertDim << 1.0 << 2 << 0 << -1 << 12.0;
    // 10 × 0.039370079 = 0.39370079, which is 0.3937 at four decimals.
    QTest::newRow("mm to inches, 4 decimals") << &ConvertDim << 10.0 << 1 << 0 << 4 << 0.3937;
    // Equal codes skip the factor but not the rounding, so 2.45 becomes 2.5 at one decimal.
    QTest::newRow("equal codes still round") << &ConvertDim << 2.45 << 3 << 3 << 1 << 2.5;
    QTest::newRow("equal mass codes round") << &ConvertMass << 2.45 << 2 << 2 << 1 << 2.5;
    QTest::newRow("equal codes, no rounding") << &ConvertMass << 2.45 << 2 << 2 << -1 << 2.45;
    // 10 × 0.2248089431 = 2.248089431, which is 2.248 at three decimals.
    QTest::newRow("force rounds by own rule") << &ConvertForce << 10.0 << 0 << 1 << 3 << 2.248;
    // Area squares the length factor: 25.4² = 645.16, or 645.2 at one decimal; 12² = 144.
    QTest::newRow("area inch2 to mm2") << &ConvertArea << 1.0 << 0 << 1 << -1 << 25.4 * 25.4;
    QTest::newRow("area ft2 to inch2") << &ConvertArea << 1.0 << 2 << 0 << -1 << 144.0;
    QTest::newRow("area rounds") << &ConvertArea << 1.0 << 0 << 1 << 1 << 645.2;
    QTest::newRow("radians to degrees") << &ConvertAngle << 1.0 << 1 << 0 << -1 << 57.295779;
    // 180 × 0.017453293 = 3.14159274, which is 3.142 at three decimals.
    QTest::newRow("degrees to radians") << &ConvertAngle << 180.0 << 0 << 1 << -1 << 180.0 * 0.017453293;
    QTest::newRow("degrees to radians, 3 dp") << &ConvertAngle << 180.0 << 0 << 1 << 3 << 3.142;
    // Linear density [0][2] = 0.89595856 rounds to 0.90; area density [1][0] = 4.3941849 rounds to
    // 4.4.
    QTest::newRow("linear density rounds") << &ConvertLinearDensity << 1.0 << 0 << 2 << 2 << 0.9;
    QTest::newRow("area density rounds") << &ConvertAreaDensity << 1.0 << 1 << 0 << 1 << 4.4;

    // 10 × 0.68181818 = 6.8181818, or 6.82.
    QTest::newRow("velocity table rounds") << &ConvertVelocity << 10.0 << 0 << 1 << 2 << 6.82;
    // Code 4 goes through code 2 and the figure 340.294; the ft/s row is 100 × 0.3048 / 340.294.
    // Any result to or from code 4 is left unrounded, so 0 decimals still leaves about 0.0896, and
    // 340.294 × 3.6 = 1225.0584 stays as it is.
    QTest::newRow("to Mach never rounded") << &ConvertVelocity << 340.294 << 2 << 4 << 2 << 1.0;
    QTest::newRow("ft/s to Mach") << &ConvertVelocity << 100.0 << 0 << 4 << 0 << 100.0 * 0.3048 / 340.294;
    QTest::newRow("from Mach never rounded") << &ConvertVelocity << 1.0 << 4 << 3 << 2 << 340.294 * 3.6;
    QTest::newRow("Mach to Mach unrounded") << &ConvertVelocity << 2.345 << 4 << 4 << 1 << 2.345;
    QTest::newRow("Mach to m/s") << &ConvertVelocity << 2.0 << 4 << 2 << -1 << 680.588;

    // Temperatures go through Celsius: (212 - 32)/1.8 = 100, and 0 °C is 273.15 K.
    QTest::newRow("F to C") << &ConvertTemperature << 212.0 << 0 << 1 << -1 << 100.0;
    QTest::newRow("C to F") << &ConvertTemperature << 100.0 << 1 << 0 << -1 << 212.0;
    QTest::newRow("C to K") << &ConvertTemperature << 0.0 << 1 << 2 << -1 << 273.15;
    QTest::newRow("K to F") << &ConvertTemperature << 300.0 << 2 << 0 << -1 << (300.0 - 273.15) * 1.8 + 32.0;
    QTest::newRow("F to K") << &ConvertTemperature << 32.0 << 0 << 2 << -1 << 273.15;
    QTest::newRow("K to C") << &ConvertTemperature << 300.0 << 2 << 1 << -1 << 300.0 - 273.15;
    // An unknown source code is read as Fahrenheit. An unknown target, or target code 0 from an
    // unknown source, leaves the Celsius value.
    QTest::newRow("unknown source read as F") << &ConvertTemperature << 212.0 << 5 << 1 << -1 << 100.0;
    QTest::newRow("unknown source to F stays C") << &ConvertTemperature << 212.0 << 5 << 0 << -1 << 100.0;
    QTest::newRow("unknown target stays C") << &ConvertTemperature << 373.15 << 2 << 9 << -1 << 100.0;
    QTest::newRow("equal temperature codes round") << &ConvertTemperature << 36.666 << 1 << 1 << 1 << 36.7;
    // (300 - 273.15) × 1.8 + 32 = 80.33.
    QTest::newRow("temperature rounds") << &ConvertTemperature << 300.0 << 2 << 0 << 2 << 80.33;

    // Code 7 is 9.80665 in code 3's unit, and other codes reach code 3 through the length table: 1
    // gee is 9806.65 in code 1 via [3][1] = 1000.
    QTest::newRow("m/s2 to gees") << &ConvertAcceleration << 9.80665 << 3 << 7 << -1 << 1.0;
    QTest::newRow("gees to mm/s2") << &ConvertAcceleration << 1.0 << 7 << 1 << -1 << 9806.65;
    QTest::newRow("gees to m/s2") << &ConvertAcceleration << 1.0 << 7 << 3 << -1 << 9.80665;
    // Gees to gees, like Mach to Mach, comes back as given even with 0 decimals.
    QTest::newRow("gees to gees unrounded") << &ConvertAcceleration << 2.345 << 7 << 7 << 0 << 2.345;
    QTest::newRow("in/s2 to gees") << &ConvertAcceleration << 1.0 << 0 << 7 << -1 << 0.0254 / 9.80665;
    // 32.174 × 0.3048 / 9.80665 = 0.9999985, which is 1.00 at two decimals. 9.80665 × 3.2808399 ≈
    // 32.174, which is 32.2 at one decimal.
    QTest::newRow("ft/s2 to gees, rounded") << &ConvertAcceleration << 32.174 << 2 << 7 << 2 << 1.0;
    QTest::newRow("gees to ft/s2, rounded") << &ConvertAcceleration << 1.0 << 7 << 2 << 1 << 32.2;
    // An unknown length code gets no factor, as if it were already in code 3's unit, and the gees
    // result still rounds: 9.807 at three decimals in the next row.
    QTest::newRow("unknown length code to gees") << &ConvertAcceleration << 9.80665 << 9 << 7 << -1 << 1.0;
    QTest::newRow("gees to unknown length code") << &ConvertAcceleration << 1.0 << 7 << -2 << 3 << 9.807;
}

void TestConversions::conversions()
{
    QFETCH(UnitConvertFn, convert);
    QFETCH(double, value);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    const double result = convert(value, from, to, decimals);
    // Relative 1e-12 of the expected magnitude, and at least 1e-12 absolute.
    QVERIFY2(qAbs(result - expected) <= 1e-12 * qMax(1.0, qAbs(expected)),
             qPrintable(Exact(result) + " != " + Exact(expected)));
}

void TestConversions::outOfRangeCodes_data()
{
    QTest::addColumn<UnitConvertFn>("convert");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected"); // for the value 2.4567 at two decimals

    // Table conversions pass an unknown code through and still round.
    QTest::newRow("length to 9") << &ConvertDim << 3 << 9 << 2.46;
    QTest::newRow("length from -1") << &ConvertDim << -1 << 3 << 2.46;
    QTest::newRow("area to 7") << &ConvertArea << 0 << 7 << 2.46;
    QTest::newRow("mass to 4") << &ConvertMass << 0 << 4 << 2.46;
    QTest::newRow("force to 2") << &ConvertForce << 0 << 2 << 2.46;
    // Angle has only codes 0 and 1, so 2 is already unknown; the same holds for force.
    QTest::newRow("angle to 2") << &ConvertAngle << 1 << 2 << 2.46;
    QTest::newRow("pressure to 5") << &ConvertPressure << 0 << 5 << 2.46;
    QTest::newRow("density to 3") << &ConvertDensity << 0 << 3 << 2.46;
    QTest::newRow("velocity to 6") << &ConvertVelocity << 0 << 6 << 2.46;
    // Linear and area densities return an unknown code's value unrounded.
    QTest::newRow("linear density to 5") << &ConvertLinearDensity << 0 << 5 << 2.4567;
    QTest::newRow("linear density from -1") << &ConvertLinearDensity << -1 << 0 << 2.4567;
    QTest::newRow("area density to 2") << &ConvertAreaDensity << 0 << 2 << 2.4567;
}

void TestConversions::outOfRangeCodes()
{
    QFETCH(UnitConvertFn, convert);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    // QCOMPARE on doubles is fuzzy, so 2.46 must come out to about 12 significant digits.
    QCOMPARE(convert(2.4567, from, to, 2), expected);
}

void TestConversions::functionsShareOnePointerType()
{
    // The moment of inertia takes a (mass, length) pair on each side.
    QCOMPARE(ConvertMOI(1.0, 3, 3, 2, 1, -1), 1e9);
    QCOMPARE(ConvertMOI(1.0, 2, 3, 2, 1, -1), 1e6);
    QCOMPARE(ConvertMOI(1.0, 9, 3, 2, 1, -1), 1e6); // unknown mass code: no mass factor
    // With an unknown target length code, only the mass factor of 1000 remains.
    QCOMPARE(ConvertMOI(1.0, 3, 3, 2, 9, -1), 1000.0);
    // Mass [1][2] = 453.59237 times length [2][0] = 12 squared, which is 144.
    QCOMPARE(ConvertMOI(1.0, 1, 2, 2, 0, -1), 453.59237 * 144.0);
    QCOMPARE(ConvertMOI(1.23456, 2, 1, 2, 1, 2), 1.24);

    // The array only compiles if all twelve functions match UnitConvertFn; ConvertMOI, with its
    // extra codes, is left out.
    const UnitConvertFn all[] = { ConvertDim, ConvertArea, ConvertMass, ConvertForce,
                                  ConvertAngle, ConvertPressure, ConvertDensity,
                                  ConvertLinearDensity, ConvertAreaDensity,
                                  ConvertVelocity, ConvertTemperature, ConvertAcceleration };
    for (UnitConvertFn fn : all)
        QCOMPARE(fn(3.5, 1, 1, -1), 3.5);
}

// Generates main() for TestConversions without a GUI application.
QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
