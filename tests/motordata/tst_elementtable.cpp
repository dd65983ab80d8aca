// Element tables: text forms of values, look-up by name, kinds and data types, XML writing.

#include <QtTest>

#include "CEngine.h"
#include "CEngineDataPoint.h"
#include "ElementTable.h"
#include "ZelXmlStream.h"

class TestElementTable : public QObject
{
    Q_OBJECT

private slots:
    void realTextForm_data();
    void realTextForm();
    void realTextReadsBack_data();
    void realTextReadsBack();
    void realSetElementRejectsNonNumbers();
    void booleanTextForm_data();
    void booleanTextForm();
    void integerTextForm();
    void namesCompareAsExactBytes();
    void negativeIndexGivesNeutralAnswers();
    void outputDetection();
    void pointWritesFourAttributes();
    void newMotorWritesTypeAndEmptyData();
    void motorWritesCommentAndPoints();
};

void TestElementTable::realTextForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // FormatReal keeps six significant digits and appends a point whenever the mantissa has none,
    // so whole values still read as reals: 3.0 gives "3." and 1e6 gives "1.e+06".
    QTest::newRow("whole") << 3.0 << "3.";
    QTest::newRow("ten") << 10.0 << "10.";
    QTest::newRow("zero") << 0.0 << "0.";
    QTest::newRow("fraction") << 2.5 << "2.5";
    QTest::newRow("twelve and a half") << 12.5 << "12.5";
    QTest::newRow("small") << 0.000123 << "0.000123";
    QTest::newRow("negative") << -0.5 << "-0.5";
    // Seven digits do not fit in six, so 1234567 rounds to 1.23457 and switches to exponent form.
    QTest::newRow("exponent with point") << 1234567.0 << "1.23457e+06";
    // 123456 fits in exactly six digits, so it stays in fixed form with a trailing point.
    QTest::newRow("six digits") << 123456.0 << "123456.";
    // A whole mantissa gets its point before the exponent so that the text is still a number.
    QTest::newRow("whole mantissa large") << 1e6 << "1.e+06";
    QTest::newRow("whole mantissa small") << 1e-5 << "1.e-05";
    QTest::newRow("negative whole mantissa") << -2e7 << "-2.e+07";
}

void TestElementTable::realTextForm()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ElementText::FormatReal(value), text);

    // Element 0 of a data point is the value set by SetTime, so its text must match FormatReal
    // exactly.
    CEngineDataPoint point;
    point.SetTime(value);
    QString written;
    QVERIFY(point.GetElement(0, written));
    QCOMPARE(written, text);
}

void TestElementTable::realTextReadsBack_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("1e6") << 1e6;
    QTest::newRow("1e-5") << 1e-5;
    QTest::newRow("-3e-9") << -3e-9;
    QTest::newRow("5e+20") << 5e20;
    QTest::newRow("1234567") << 1234567.0;
    QTest::newRow("0.1") << 0.1;
    QTest::newRow("42") << 42.0;
}

void TestElementTable::realTextReadsBack()
{
    QFETCH(double, value);
    CEngine motor;
    QString text;
    QVERIFY(motor.SetElement("dia", QStringLiteral("7")) == 0);
    motor.SetDiameter(value, 1);
    QVERIFY(motor.GetElement("dia", text));

    // A fresh motor reads the text back, which proves that every form FormatReal produces is
    // accepted by SetElement.
    CEngine copy;
    QCOMPARE(copy.SetElement("dia", text), 0u);
    // Six significant digits survive.
    QVERIFY2(qAbs(copy.GetDiameter(1) - value) <= qAbs(value) * 5e-6, qPrintable(text));
    QVERIFY(copy.GetDiameter(1) != 0.0);
}

void TestElementTable::realSetElementRejectsNonNumbers()
{
    CEngineDataPoint point;
    point.SetTime(4.0);
    // Text that is not a number still returns 0 but leaves the time unchanged.
    QCOMPARE(point.SetElement(0, QStringLiteral("abc")), 0u);
    QCOMPARE(point.GetTime(), 4.0);
    QCOMPARE(point.SetElement(0, QStringLiteral("7.")), 0u);
    QCOMPARE(point.GetTime(), 7.0);
    // Both the trailing-point form and the exponent form parse back to their values.
    QCOMPARE(point.SetElement(0, QStringLiteral("1.e+06")), 0u);
    QCOMPARE(point.GetTime(), 1e6);
}

void TestElementTable::booleanTextForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    // Any text that parses as a non-zero integer counts as true; other text, including "yes",
    // "true" and empty, counts as false.
    QTest::newRow("1") << "1" << true;
    QTest::newRow("2") << "2" << true;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("true") << "true" << false;
    QTest::newRow("empty") << "" << false;
}

void TestElementTable::booleanTextForm()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    CEngine motor;
    // The member is first set to the opposite value, so each row proves that SetElement changed
    // it; for "yes" it proves that unparseable text sets false rather than keeping the old value.
    motor.SetAutoCalcMass(!value);
    QCOMPARE(motor.SetElement("auto-calc-mass", text), 0u);
    QCOMPARE(motor.GetAutoCalcMass(), value);

    QString written;
    QVERIFY(motor.GetElement("auto-calc-mass", written));
    // Whatever the input was, the written form is always "1" or "0".
    QCOMPARE(written, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestElementTable::integerTextForm()
{
    CEngine motor;
    QString text;
    QVERIFY(motor.GetElement("tDiv", text));
    // A new motor starts with 10 time divisions.
    QCOMPARE(text, QStringLiteral("10"));
    motor.SetElement("tDiv", QStringLiteral("-1"));
    QVERIFY(motor.GetElement("tDiv", text));
    QCOMPARE(text, QStringLiteral("-1"));
    // Not a base-10 integer: the member keeps its value.
    motor.SetElement("tDiv", QStringLiteral("2.5"));
    QCOMPARE(motor.GetTimeDivisions(), -1);
    motor.SetElement("tDiv", QStringLiteral("0x10"));
    QCOMPARE(motor.GetTimeDivisions(), -1);
}

void TestElementTable::namesCompareAsExactBytes()
{
    CEngine motor;
    motor.SetDiameter(18, 1);
    // An unknown name returns 1016 and leaves the member alone; "Dia" differs from "dia" only in
    // case, and that is enough to miss.
    QCOMPARE(motor.SetElement("Dia", QStringLiteral("24")), 1016u);
    QCOMPARE(motor.GetDiameter(1), 18.0);
    QCOMPARE(motor.GetElementIndex("Dia"), -1);
    QCOMPARE(motor.GetElementIndex("dia"), 3);
    // A trailing space misses too, and a null name gives -1.
    QCOMPARE(motor.GetElementIndex("dia "), -1);
    QCOMPARE(motor.GetElementIndex(nullptr), -1);
    QString text;
    QVERIFY(!motor.GetElement("nonsense", text));

    CEngineDataPoint point;
    // Point names are case-exact as well: "t" is accepted and "T" is not.
    QCOMPARE(point.SetElement("T", QStringLiteral("1")), 1016u);
    QCOMPARE(point.SetElement("t", QStringLiteral("1")), 0u);
    QCOMPARE(point.GetTime(), 1.0);
}

void TestElementTable::negativeIndexGivesNeutralAnswers()
{
    CEngine motor;
    CEngineDataPoint point;
    // The preset text shows that failed GetElement calls leave their output argument untouched.
    QString text = QStringLiteral("untouched");
    QCOMPARE(motor.GetElementType(-1), 0);
    QCOMPARE(motor.GetElementDataType(-1), 0);
    QCOMPARE(motor.GetElementName(-1), static_cast<const char*>(nullptr));
    QCOMPARE(motor.GetElementPointer(-1), static_cast<void*>(nullptr));
    QVERIFY(!motor.GetElement(-1, text));
    // A negative index returns 0 here, unlike an unknown name, which returns 1016.
    QCOMPARE(motor.SetElement(-1, QStringLiteral("x")), 0u);
    QCOMPARE(point.GetElementType(-1), 0);
    QCOMPARE(point.GetElementDataType(-1), 0);
    QCOMPARE(point.GetElementName(-1), static_cast<const char*>(nullptr));
    QCOMPARE(point.GetElementPointer(-1), static_cast<void*>(nullptr));
    QVERIFY(!point.GetElement(-1, text));
    QCOMPARE(text, QStringLiteral("untouched"));
}

void TestElementTable::outputDetection()
{
    CEngine motor;
    QVERIFY(motor.HasAttributesForOutput());
    // The "comments" child and the "data" collection count whatever they hold.
    QVERIFY(motor.HasNonAttributesForOutput());
    QCOMPARE(motor.GetContentIndex(), -1);

    CEngineDataPoint point;
    QVERIFY(point.HasAttributesForOutput());
    // A point has only attributes, so it is written as a single self-closing tag.
    QVERIFY(!point.HasNonAttributesForOutput());
    QCOMPARE(point.GetContentIndex(), -1);
}

void TestElementTable::pointWritesFourAttributes()
{
    QString out;
    {
        ZelXmlStream writer(&out, QIODevice::WriteOnly);
        CEngineDataPoint point;
        QCOMPARE(point.WriteXMLStream(writer), 0u);
        // Content writing adds nothing for a point.
        QCOMPARE(point.WriteXMLContentStream(writer), 0u);
        writer.flush();
    }
    // The expected text keeps two spaces after the element name and the attribute order t, f, m,
    // cg, each zero written as "0.".
    QCOMPARE(out, QStringLiteral("<eng-data  t=\"0.\" f=\"0.\" m=\"0.\" cg=\"0.\"/>\n"));
}

void TestElementTable::newMotorWritesTypeAndEmptyData()
{
    QString out;
    {
        ZelXmlStream writer(&out, QIODevice::WriteOnly);
        CEngine motor;
        QCOMPARE(motor.WriteXMLStream(writer), 0u);
        writer.flush();
    }
    // Type defaults to "unspecified", empty strings and empty lists are left out, and the data
    // child is written even with no points.
    QVERIFY2(out.startsWith(QStringLiteral("<engine  Type=\"unspecified\" dia=\"0.\"")), qPrintable(out));
    QVERIFY(!out.contains(QStringLiteral("mfg=")));
    QVERIFY(!out.contains(QStringLiteral("code=")));
    QVERIFY(!out.contains(QStringLiteral("delays=")));
    QVERIFY(!out.contains(QStringLiteral("comments")));
    QVERIFY(!out.contains(QStringLiteral("ignited")));
    QVERIFY(!out.contains(QStringLiteral("ewt")));
    QVERIFY(!out.contains(QStringLiteral("fileSpec")));
    QVERIFY(out.contains(QStringLiteral("cgFix=\"1\">\n")));
    QVERIFY2(out.endsWith(QStringLiteral("  <data>\n  </data>\n</engine>\n")), qPrintable(out));
}

void TestElementTable::motorWritesCommentAndPoints()
{
    CEngine motor;
    motor.SetMfg("Estes");
    motor.SetCode("C6");
    motor.SetComments("a & b");
    motor.SetFileSpec("/tmp/x.eng");
    // GetDelays is appended to in place, and the delays are written comma-joined as "3,5".
    motor.GetDelays() << 3 << 5;
    // The test expects three points from this call, the first with t 0.1 and f 10.
    motor.InitThrustData(0.1, 10, 1.5);

    QString out;
    {
        ZelXmlStream writer(&out, QIODevice::WriteOnly);
        QCOMPARE(motor.WriteXMLStream(writer), 0u);
        writer.flush();
    }
    // mfg and code are written before Type, in table order.
    QVERIFY2(out.startsWith(QStringLiteral("<engine  mfg=\"Estes\" code=\"C6\" Type=\"unspecified\"")), qPrintable(out));
    QVERIFY(out.contains(QStringLiteral("delays=\"3,5\"")));
    // The comment goes into a CDATA section, so the ampersand appears unescaped.
    QVERIFY(out.contains(QStringLiteral("  <comments><![CDATA[a & b]]></comments>\n  <data>\n")));
    QVERIFY(out.contains(QStringLiteral("    <eng-data  t=\"0.1\" f=\"10.\" m=\"0.\" cg=\"0.\"/>\n")));
    // The file spec is set but is never written out.
    QVERIFY(!out.contains(QStringLiteral("/tmp/x.eng")));
    QCOMPARE(out.count(QStringLiteral("<eng-data")), 3);
    // Comments come before the curve, in table order.
    QVERIFY(out.indexOf(QStringLiteral("<comments>")) < out.indexOf(QStringLiteral("<data>")));
}

QTEST_GUILESS_MAIN(TestElementTable)
#include "tst_elementtable.moc"
