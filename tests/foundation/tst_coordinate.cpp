/*
 * Tests the attributes that carry a number with a unit: ZelBaseAttribute's tolerance compare, and
 * ZelCoordinate's parsing of a number with a suffix, formatting back to text, comparisons and
 * limits. It also covers ZelLength, which adds a low limit of zero. The tolerance and the default
 * unit are static state shared by every coordinate, so cleanup restores both after each test, and
 * the tests that change them rely on that. Parse returns 0 on success and 1020 on failure, and a
 * failure keeps the previous value, unit and set flag. Unit codes are checked as numbers, each
 * paired in the rows with the suffix it parses from.
 */
#include "ZelCoordinate.h"
#include "ZelLength.h"

#include <QtTest>

class tst_Coordinate : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void compareWithTolerance_data();
    void compareWithTolerance();
    void equalDifferenceToToleranceCountsAsEqual();
    void alwaysPresentCountsAsSetAndDiffers();

    void parse_data();
    void parse();
    void failedParseKeepsPreviousValueAndUnit();
    void parseNullOrEmptyTextFails();
    void constructorsReportWhetherValueIsSet();
    void textConstructorParses();

    void formatAs_data();
    void formatAs();
    void formatRoundTripsThroughParse();

    void comparesWithinToleranceAndOnlyInSameUnit();
    void defaultUnitsApplyToUnitlessSetters();
    void setValueOnlyKeepsUnit();
    void assignmentCopiesValueUnitLimitsAndFlags();
    void identityIncludesLimits();

    void limitTestsAreTrueWhileInsideLimit();
    void lengthHasLowLimitZeroReportedNotEnforced();
    void highLimitAndRemoval();
};

void tst_Coordinate::cleanup()
{
    // The tolerance goes back to 0.0001 and the default unit to user units. Both are static, so a
    // test that changed them would otherwise affect every later test.
    ZelBaseAttribute::SetTolerance(0.0001);
    ZelCoordinate::SetDefaultUnits(ZelCoordinate::UnitUser);
}

void tst_Coordinate::compareWithTolerance_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("expected");
    // With a tolerance of 0.0001, a difference of 0.00005 compares equal while 0.0002 decides the
    // order. The result is -1, 0 or 1, a three-way comparison of a against b.
    QTest::newRow("within") << 1.0 << 1.00005 << 0;
    QTest::newRow("below") << 1.0 << 1.0002 << -1;
    QTest::newRow("above") << 1.0002 << 1.0 << 1;
    QTest::newRow("equal") << -3.0 << -3.0 << 0;
}

void tst_Coordinate::compareWithTolerance()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, expected);
    QCOMPARE(ZelBaseAttribute::CompareWithTolerance(a, b), expected);
}

void tst_Coordinate::equalDifferenceToToleranceCountsAsEqual()
{
    ZelBaseAttribute::SetTolerance(0.25);
    // A difference exactly equal to the tolerance counts as equal: 1.25 - 1.0 = 0.25.
    QCOMPARE(ZelBaseAttribute::CompareWithTolerance(1.0, 1.25), 0);
    QCOMPARE(ZelBaseAttribute::CompareWithTolerance(1.0, 1.3), -1);
    // The tolerance is process-wide: coordinates see it too.
    QVERIFY(ZelCoordinate(1.0, 6) == ZelCoordinate(1.2, 6));
}

void tst_Coordinate::alwaysPresentCountsAsSetAndDiffers()
{
    // An attribute constructed as always-present reports a value set without holding one, and that
    // flag alone makes it differ from a plain attribute. Clone keeps the flag.
    ZelBaseAttribute present(true);
    ZelBaseAttribute plain(false);
    QVERIFY(present.HasValueSet());
    QVERIFY(!plain.HasValueSet());
    QVERIFY(!present.IsIdentical(plain));

    ZelBaseAttribute* copy = present.Clone(nullptr);
    QVERIFY(copy->IsIdentical(present));
    QVERIFY(copy->IsAlwaysPresent());
    delete copy;
}

void tst_Coordinate::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("result");
    QTest::addColumn<double>("value");
    QTest::addColumn<uint>("units");
    // Each row gives the text, the result of Parse, and then the value and unit code the
    // coordinate should hold.
    QTest::newRow("points") << "12pt" << 0u << 12.0 << 9u;
    QTest::newRow("percent") << "50%" << 0u << 50.0 << 2u;
    QTest::newRow("em") << "1.5em" << 0u << 1.5 << 3u;
    QTest::newRow("plain number is user units") << "10" << 0u << 10.0 << 1u;
    QTest::newRow("negative mm") << "-3mm" << 0u << -3.0 << 7u;
    QTest::newRow("blank before suffix") << "12 pt" << 0u << 12.0 << 9u;
    // The e of an exponent is part of the number, not a suffix, so 1e2 is 100 in user units, and
    // 2.5e-3em still finds em after the exponent.
    QTest::newRow("exponent is no suffix") << "1e2" << 0u << 100.0 << 1u;
    QTest::newRow("exponent before em") << "2.5e-3em" << 0u << 0.0025 << 3u;
    QTest::newRow("picas") << "2pc" << 0u << 2.0 << 10u;
    QTest::newRow("inches") << "2.5in" << 0u << 2.5 << 8u;
    // Failures: the coordinate keeps its previous 7 (user units).
    QTest::newRow("suffix alone") << "pt" << 1020u << 7.0 << 1u;
    QTest::newRow("word holding in") << "infinite" << 1020u << 7.0 << 1u;
    // A suffix must come once, after the number, and in lower case, so 5mmpx, px5 and 12PT all
    // fail.
    QTest::newRow("lower code wins wherever it stands") << "5mmpx" << 1020u << 7.0 << 1u;
    QTest::newRow("suffix in front") << "px5" << 1020u << 7.0 << 1u;
    QTest::newRow("not a number") << "wide" << 1020u << 7.0 << 1u;
    QTest::newRow("wrong case suffix") << "12PT" << 1020u << 7.0 << 1u;
}

void tst_Coordinate::parse()
{
    QFETCH(QString, text);
    QFETCH(uint, result);
    QFETCH(double, value);
    QFETCH(uint, units);

    // Every row starts from 7 in user units, so the failing rows show that value and unit are
    // kept. The coordinate counts as set either way.
    ZelCoordinate c(7.0, ZelCoordinate::UnitUser);
    QCOMPARE(c.Parse(text), result);
    QCOMPARE(c.GetValue(), value);
    QCOMPARE(c.GetUnits(), units);
    QVERIFY(c.HasValueSet());
}

void tst_Coordinate::failedParseKeepsPreviousValueAndUnit()
{
    ZelCoordinate c;
    QCOMPARE(c.Parse(QStringLiteral("3.5mm")), 0u);
    // 12xpt fails because of the stray x between the number and the suffix, so 3.5mm with unit
    // code 7 survives.
    QCOMPARE(c.Parse(QStringLiteral("12xpt")), 1020u);
    QCOMPARE(c.GetValue(), 3.5);
    QCOMPARE(c.GetUnits(), 7u);

    // A coordinate that never held a value still holds none after a failure.
    ZelCoordinate empty;
    QCOMPARE(empty.Parse(QStringLiteral("big")), 1020u);
    QVERIFY(!empty.HasValueSet());
    QCOMPARE(empty.GetValue(), 0.0);
    QCOMPARE(empty.GetUnits(), 1u);

    ZelLength length(2.0, ZelCoordinate::UnitPt);
    // Assigning text to a length parses it, and a failed parse keeps 2pt.
    length = "oops";
    QCOMPARE(length.GetValue(), 2.0);
    QCOMPARE(length.GetUnits(), 9u);
}

void tst_Coordinate::parseNullOrEmptyTextFails()
{
    ZelCoordinate c(4.0);
    // A null C string and a null QString both fail just like bad text.
    QCOMPARE(c.Parse(static_cast<const char*>(nullptr)), 1020u);
    QCOMPARE(c.Parse(QString()), 1020u);
    QCOMPARE(c.GetValue(), 4.0);
    QCOMPARE(c.Parse("8cm"), 0u);
    QCOMPARE(c.GetValue(), 8.0);
    QCOMPARE(c.GetUnits(), 6u);
}

void tst_Coordinate::constructorsReportWhetherValueIsSet()
{
    QVERIFY(!ZelCoordinate().HasValueSet());
    // A constructor given a number marks the value set, even when the number is 0.0. The default
    // constructors leave it unset, in user units.
    QVERIFY(ZelCoordinate(0.0).HasValueSet());
    QVERIFY(ZelCoordinate(2.0, 5).HasValueSet());
    QVERIFY(!ZelLength().HasValueSet());
    QVERIFY(ZelLength(0.0).HasValueSet());
    QCOMPARE(ZelCoordinate().GetUnits(), 1u);
}

void tst_Coordinate::textConstructorParses()
{
    ZelCoordinate c(QStringLiteral("12pt"));
    QVERIFY(c.HasValueSet());
    // operator() returns the value as a double and toFloat returns it as a float.
    QCOMPARE(c(), 12.0);
    QCOMPARE(c.toFloat(), 12.0f);
    QCOMPARE(c.GetUnits(), 9u);

    // When the text given to the constructor fails to parse, the coordinate stays unset at 0.
    ZelCoordinate bad(QStringLiteral("pt"));
    QVERIFY(!bad.HasValueSet());
    QCOMPARE(bad.GetValue(), 0.0);
}

void tst_Coordinate::formatAs_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<uint>("units");
    QTest::addColumn<QString>("expected");
    QTest::newRow("points") << 12.5 << 9u << "12.5pt";
    // Values are formatted with six significant digits in %g style, so 1234567 becomes
    // 1.23457e+06.
    QTest::newRow("six significant digits") << 1234567.0 << 1u << "1.23457e+06";
    QTest::newRow("unknown unit has no suffix") << 0.5 << 0u << "0.5";
    QTest::newRow("percent") << 50.0 << 2u << "50%";
    QTest::newRow("negative mm") << -3.0 << 7u << "-3mm";
    // Unit codes 0 and 42 get no suffix, and FormatAs still returns 0.
    QTest::newRow("code outside the table") << 3.0 << 42u << "3";
}

void tst_Coordinate::formatAs()
{
    QFETCH(double, value);
    QFETCH(uint, units);
    QFETCH(QString, expected);

    const ZelCoordinate c(value, units);
    QString out = QStringLiteral("old");
    // FormatAs replaces the earlier text in out, and toString returns the same text.
    QCOMPARE(c.FormatAs(out), 0u);
    QCOMPARE(out, expected);
    QString other;
    QCOMPARE(c.toString(other), expected);
}

void tst_Coordinate::formatRoundTripsThroughParse()
{
    // For each unit from 1 to 10, 2.75 is formatted and parsed back to an equal coordinate, so
    // every suffix FormatAs writes is one that Parse reads.
    for (unsigned int units = 1; units <= 10; ++units) {
        const ZelCoordinate source(2.75, units);
        QString text;
        source.FormatAs(text);
        ZelCoordinate back;
        QCOMPARE(back.Parse(text), 0u);
        QVERIFY2(back == source, qPrintable(text));
    }
}

void tst_Coordinate::comparesWithinToleranceAndOnlyInSameUnit()
{
    const ZelCoordinate a(1.00005, ZelCoordinate::UnitCm);
    const ZelCoordinate b(1.0, ZelCoordinate::UnitCm);
    QVERIFY(a == b);
    QVERIFY(!(a != b));
    QVERIFY(!(a < b));
    QVERIFY(a <= b);
    QVERIFY(a >= b);
    QVERIFY(!(a > b));

    const ZelCoordinate two(2.0, ZelCoordinate::UnitCm);
    QVERIFY(b < two);
    QVERIFY(two > b);

    // Coordinates in different units are never ordered and always unequal: 1cm against 1mm fails
    // all four order tests, because no conversion is made.
    const ZelCoordinate mm(1.0, ZelCoordinate::UnitMm);
    QVERIFY(!(b < mm));
    QVERIFY(!(b > mm));
    QVERIFY(!(b <= mm));
    QVERIFY(!(b >= mm));
    QVERIFY(b != mm);
}

void tst_Coordinate::defaultUnitsApplyToUnitlessSetters()
{
    // SetValue without a unit and the default constructor both take the default unit, here px with
    // code 5.
    ZelCoordinate::SetDefaultUnits(ZelCoordinate::UnitPx);
    ZelCoordinate c;
    c.SetValue(3.0);
    QString out;
    c.FormatAs(out);
    QCOMPARE(out, QStringLiteral("3px"));
    QCOMPARE(ZelCoordinate().GetUnits(), 5u);

    ZelCoordinate assigned(1.0, ZelCoordinate::UnitMm);
    // Assigning a plain number also takes the default unit, replacing the previous mm.
    assigned = 4;
    QCOMPARE(assigned.GetValue(), 4.0);
    QCOMPARE(assigned.GetUnits(), 5u);
}

void tst_Coordinate::setValueOnlyKeepsUnit()
{
    ZelCoordinate c(1.0, ZelCoordinate::UnitIn);
    // SetValueOnly changes the number but keeps the unit, and it marks an unset coordinate as set.
    c.SetValueOnly(2.5);
    QCOMPARE(c.GetValue(), 2.5);
    QCOMPARE(c.GetUnits(), 8u);

    ZelCoordinate fresh;
    fresh.SetValueOnly(1.0);
    QVERIFY(fresh.HasValueSet());
}

void tst_Coordinate::assignmentCopiesValueUnitLimitsAndFlags()
{
    ZelCoordinate source(5.0, ZelCoordinate::UnitMm);
    source.SetLowLimit(1.0);
    source.SetHighLimit(9.0);
    source.SetAlwaysPresent(true);

    ZelCoordinate target;
    // Copy assignment carries the limits and the always-present flag along with the value and
    // unit, and == includes the limits.
    target = source;
    QVERIFY(target == source);
    QVERIFY(target.IsAlwaysPresent());
    QCOMPARE(target.GetUnits(), 7u);

    // A value-less source makes the target value-less too.
    ZelCoordinate blank;
    ZelCoordinate full(3.0);
    full = blank;
    QVERIFY(!full.HasValueSet());
}

void tst_Coordinate::identityIncludesLimits()
{
    ZelCoordinate a(5.0, 1);
    ZelCoordinate b(5.0, 1);
    b.SetHighLimit(10.0);
    QVERIFY(a != b);
    // Limits are compared within the tolerance too: 10.00001 and 10 differ by 0.00001, which is
    // below 0.0001.
    a.SetHighLimit(10.00001);
    QVERIFY(a == b);
    // A length carries its low limit, a plain coordinate does not.
    QVERIFY(ZelLength(5.0, 1) != ZelCoordinate(5.0, 1));
    QVERIFY(ZelLength(5.0, 1) == ZelLength(5.0, 1));
}

void tst_Coordinate::limitTestsAreTrueWhileInsideLimit()
{
    // With no limits set, both limit tests report true and the value is valid, even at -100.
    ZelCoordinate c(-100.0);
    QVERIFY(c.LowLimitExceeded());
    QVERIFY(c.HighLimitExceeded());
    QVERIFY(c.IsValid());
}

void tst_Coordinate::lengthHasLowLimitZeroReportedNotEnforced()
{
    ZelLength length;
    // A length's low limit of 0 makes SetValue(-1) return false and makes IsValid and Validate
    // fail, yet the value is stored.
    QVERIFY(!length.SetValue(-1.0));
    QCOMPARE(length.GetValue(), -1.0); // stored all the same
    QVERIFY(!length.LowLimitExceeded());
    QVERIFY(!length.IsValid());
    QVERIFY(!length.Validate());

    QVERIFY(length.SetValue(0.0));
    // At 0, and at -0.00005, which lies within the tolerance of the limit, LowLimitExceeded
    // reports true.
    QVERIFY(length.LowLimitExceeded());
    length = -0.00005;
    QVERIFY(length.LowLimitExceeded());

    // Parse returns 0 for -3mm even though the value is below the low limit, because Parse does
    // not check limits.
    QCOMPARE(length.Parse("-3mm"), 0u);
    QCOMPARE(length.GetValue(), -3.0);
    QVERIFY(!length.LowLimitExceeded());
}

void tst_Coordinate::highLimitAndRemoval()
{
    ZelCoordinate c(11.0);
    c.SetHighLimit(10.0);
    // A value of 11 against a high limit of 10 reports false and is invalid, while 10.00005 lies
    // within the tolerance, so SetValue succeeds and the test reports true.
    QVERIFY(!c.HighLimitExceeded());
    QVERIFY(!c.IsValid());
    QVERIFY(c.SetValue(10.00005));
    QVERIFY(c.HighLimitExceeded());
    c.SetValue(20.0);
    // After RemoveHighLimit any value, here 20, passes the high test. RemoveLowLimit does the same
    // for a length's low limit of 0.
    c.RemoveHighLimit();
    QVERIFY(c.HighLimitExceeded());

    ZelLength length(-2.0);
    length.RemoveLowLimit();
    QVERIFY(length.LowLimitExceeded());
}

// Runs the tests without a GUI application, since nothing here needs a screen.
QTEST_GUILESS_MAIN(tst_Coordinate)
#include "tst_coordinate.moc"
