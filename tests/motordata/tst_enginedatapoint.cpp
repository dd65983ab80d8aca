// Data point: table, accessors with units, Parse/FormatAs, copying and comparison.

#include <QtTest>

#include "CEngineDataPoint.h"
#include "ElementTable.h"

class TestEngineDataPoint : public QObject
{
    Q_OBJECT

private slots:
    void tableIsTheXmlFormat();
    void newPointIsZeroEverywhere();
    void accessorsConvertWithoutRounding();
    void parse_data();
    void parse();
    void formatAs();
    void formatAsReadsBackThroughParse();
    void cloneAndClear();
    void isIdenticalIsStrictWithinTolerance_data();
    void isIdenticalIsStrictWithinTolerance();
    void elementPointersReachTheValues();
};

// The element table must list four attribute elements, t, f, m and cg, in that order; each name's
// index maps back to that name.
void TestEngineDataPoint::tableIsTheXmlFormat()
{
    CEngineDataPoint point;
    QCOMPARE(QByteArray(CEngineDataPoint::m_CEngineDataPoint_ElementName), QByteArray("eng-data"));
    QCOMPARE(point.GetElementCount(), 4);
    const char* names[] = {"t", "f", "m", "cg"};
    const int types[] = {DATA_NUMBER, DATA_FORCE, DATA_MASS, DATA_LENGTH};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QByteArray(point.GetElementName(i)), QByteArray(names[i]));
        QCOMPARE(point.GetElementIndex(names[i]), i);
        QCOMPARE(point.GetElementType(i), int(ELEMENT_ATTRIBUTE));
        QCOMPARE(point.GetElementDataType(i), types[i]);
    }
}

void TestEngineDataPoint::newPointIsZeroEverywhere()
{
    // GetElement formats each value of a new point as "0.", so all four start at zero.
    CEngineDataPoint point;
    QString text;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(point.GetElement(i, text));
        QCOMPARE(text, QStringLiteral("0."));
    }
}

void TestEngineDataPoint::accessorsConvertWithoutRounding()
{
    CEngineDataPoint point;
    // Setters take a value and a unit index, and getters convert to the unit asked for; the 1e-12
    // tolerance shows the conversion does no rounding to display digits.
    point.SetThrust(4.448222, 0);
    QVERIFY(qAbs(point.GetThrust(1) - 4.448222 * 0.2248089431) < 1e-12);
    // The setter's return value is the stored value in unit 0, so setting 1 in unit 1 yields
    // 4.448222 again.
    QCOMPARE(point.SetThrust(1, 1), 4.448222);
    QCOMPARE(point.GetThrust(0), 4.448222);

    // Mass 1 in unit 3 is stored as 1000 in unit 2 and reads back as exactly 1 in unit 3.
    QCOMPARE(point.SetMass(1, 3), 1000.0);
    QCOMPARE(point.GetMass(2), 1000.0);
    QCOMPARE(point.GetMass(3), 1.0);
    point.SetMass(1.2345678, 2);
    QCOMPARE(point.GetMass(2), 1.2345678);

    // CG 1 in unit 0 reads 25.4 in unit 1 and 2.54 in unit 6; time takes no unit.
    QCOMPARE(point.SetCG(1, 0), 25.4);
    QCOMPARE(point.GetCG(1), 25.4);
    QCOMPARE(point.GetCG(6), 2.54);
    QCOMPARE(point.SetTime(0.123456789), 0.123456789);
    QCOMPARE(point.GetTime(), 0.123456789);
}

void TestEngineDataPoint::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("cg");
    // Parse splits on commas, vertical bars or minus signs, fills up to four values, zeroes any
    // missing or unreadable part, ignores extra parts, and reports success only from the fourth
    // field it reads.
    QTest::newRow("four values") << "1.5,20,30,40" << true << 1.5 << 20.0 << 30.0 << 40.0;
    QTest::newRow("two values") << "1.5,20" << true << 1.5 << 20.0 << 0.0 << 0.0;
    QTest::newRow("only last decides") << "1.5,abc,3,4" << true << 1.5 << 0.0 << 3.0 << 4.0;
    QTest::newRow("last fails") << "1.5,20,30,x" << false << 1.5 << 20.0 << 30.0 << 0.0;
    QTest::newRow("minus is a separator") << "0,-5" << true << 0.0 << 0.0 << 5.0 << 0.0;
    QTest::newRow("vertical bar") << "1|2|3|4" << true << 1.0 << 2.0 << 3.0 << 4.0;
    QTest::newRow("parts after the fourth ignored") << "1,2,3,4,zz" << true << 1.0 << 2.0 << 3.0 << 4.0;
    QTest::newRow("empty") << "" << false << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestEngineDataPoint::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    CEngineDataPoint point;
    // Every value starts at 9, so each row also shows that Parse overwrites all four fields,
    // turning missing or failed ones into 0.
    point.SetTime(9);
    point.SetThrust(9, 0);
    point.SetMass(9, 2);
    point.SetCG(9, 1);
    QCOMPARE(point.Parse(text), ok);
    QTEST(point.GetTime(), "t");
    QTEST(point.GetThrust(0), "f");
    QTEST(point.GetMass(2), "m");
    QTEST(point.GetCG(1), "cg");
}

void TestEngineDataPoint::formatAs()
{
    CEngineDataPoint point;
    point.SetTime(0.5);
    point.SetThrust(12, 0);
    point.SetMass(3.5, 2);
    point.SetCG(35, 1);
    QString text = QStringLiteral("old");
    QVERIFY(point.FormatAs(text, false));
    // Time is written with two decimals and the other values with three; false replaces the text
    // and true appends to it.
    QCOMPARE(text, QStringLiteral("0.50,12.000,3.500,35.000"));
    text = QStringLiteral("p ");
    QVERIFY(point.FormatAs(text, true));
    QCOMPARE(text, QStringLiteral("p 0.50,12.000,3.500,35.000"));
}

void TestEngineDataPoint::formatAsReadsBackThroughParse()
{
    CEngineDataPoint point;
    point.SetTime(1.25);
    point.SetThrust(7.125, 0);
    point.SetMass(0.5, 2);
    point.SetCG(33.25, 1);
    QString text;
    point.FormatAs(text, false);
    CEngineDataPoint read;
    // The values are chosen to need no more digits than FormatAs writes, so Parse restores them
    // within IsIdentical's tolerance.
    QVERIFY(read.Parse(text));
    QVERIFY(read.IsIdentical(point));
}

void TestEngineDataPoint::cloneAndClear()
{
    CEngineDataPoint point;
    point.Parse(QStringLiteral("1,2,3,4"));
    // Clone with null allocates a new point that the caller must delete; given a target, it fills
    // that point and returns it.
    CEngineDataPoint* copy = point.Clone(nullptr);
    QVERIFY(copy != &point);
    QVERIFY(copy->IsIdentical(point));
    delete copy;

    CEngineDataPoint target;
    QCOMPARE(point.Clone(&target), &target);
    QCOMPARE(target.GetCG(1), 4.0);

    // ClearMembers(false) resets the values to those of a newly built point.
    point.ClearMembers(false);
    QVERIFY(point.IsIdentical(CEngineDataPoint()));
}

void TestEngineDataPoint::isIdenticalIsStrictWithinTolerance_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("delta");
    QTest::addColumn<bool>("identical");
    for (int i = 0; i < 4; ++i) {
        // Each of the four values is shifted alone: 5e-7 still counts as identical, but 2e-6 and
        // just over 1e-6 do not, in either direction of the comparison.
        QTest::addRow("value %d within", i) << i << 5e-7 << true;
        QTest::addRow("value %d outside", i) << i << 2e-6 << false;
        QTest::addRow("value %d at tolerance", i) << i << 1.0000001e-6 << false;
    }
}

void TestEngineDataPoint::isIdenticalIsStrictWithinTolerance()
{
    QFETCH(int, index);
    QFETCH(double, delta);
    QFETCH(bool, identical);
    CEngineDataPoint a;
    a.Parse(QStringLiteral("1,2,3,4"));
    CEngineDataPoint b;
    a.Clone(&b);
    *static_cast<double*>(b.GetElementPointer(index)) += delta;
    QCOMPARE(a.IsIdentical(b), identical);
    QCOMPARE(b.IsIdentical(a), identical);
}

void TestEngineDataPoint::elementPointersReachTheValues()
{
    CEngineDataPoint point;
    point.Parse(QStringLiteral("1,2,3,4"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(*static_cast<double*>(point.GetElementPointer(i)), double(i + 1));
    // Index 4 lies past the last element and gives a null pointer.
    QCOMPARE(point.GetElementPointer(4), static_cast<void*>(nullptr));
}

QTEST_GUILESS_MAIN(TestEngineDataPoint)
#include "tst_enginedatapoint.moc"
