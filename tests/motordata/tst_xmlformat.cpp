// The XML motor format: what is written for databases, motors and points, what reading gives back,
// which unknown parts are skipped and which stop the parse, and the file and byte-array wrappers.

#include <QtTest>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QXmlInputSource>

#include <memory>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "CEngine.h"
#include "CEngineDataPoint.h"
#include "CEngineDatabase.h"
#include "CEngineDatabase_File.h"
#include "CEngineDatabase_ParseManager.h"
#include "CEngineDatabase_Stream.h"
#include "ElementTable.h"

namespace {

// Writes the database through the stream wrapper into a new byte array and returns whatever came
// out. A non-zero result is only logged, with the wrapper's error text, and is not failed, so the
// caller's exact-text comparison shows the bytes that were actually written.
QByteArray writeToBytes(CEngineDatabase& database)
{
    QByteArray bytes;
    // The stream writes into the array it is handed, so bytes holds the whole text once
    // WriteStream returns.
    CEngineDatabase_Stream stream(&bytes, QIODevice::WriteOnly);
    // Zero is the success result that the other tests compare against.
    const unsigned result = stream.WriteStream(&database);
    if (result != 0)
        qWarning() << "write failed" << result << stream.getLastErrors();
    return bytes;
}

// Reads text through the parse manager itself, so that the manager's error list is visible.
struct ParseResult {
    // Parse's own verdict. A skipped attribute adds an entry to errors and leaves ok true, while a
    // fatal error makes it false.
    bool ok = false;
    // The manager's full list of entries, taken after Parse returns, so it also holds any entries
    // recorded before a fatal stop.
    QStringList errors;
    // Filled when parsing fails. The unknown-children test expects it to stay empty on success and
    // otherwise to begin with a fixed heading followed by the fatal entry.
    QString errorText;
};

// Parses text into database with the parse manager directly, instead of through the database's own
// read. This lets the tests see the manager's error list as well as the message text.
ParseResult parseInto(CEngineDatabase& database, const QByteArray& text)
{
    // QBuffer needs a pointer to a non-const QByteArray, so the caller's const text is copied. The
    // copy and the buffer are both locals, so the array outlives every read from it.
    QByteArray copy = text;
    QBuffer buffer(&copy);
    // The buffer is opened read-only before the input source is built on it.
    buffer.open(QIODevice::ReadOnly);
    QXmlInputSource source(&buffer);
    // The manager adds what it reads to this database, and that database is the one the caller
    // inspects afterwards.
    CEngineDatabase_ParseManager manager(&database);
    ParseResult result;
    // The empty QString is passed as the second argument. errorText receives the failure message,
    // if there is one.
    result.ok = manager.Parse(source, QString(), result.errorText);
    result.errors = manager.Errors();
    return result;
}

// Appends a new heap-allocated point with the given time, thrust, mass and CG, and returns the
// motor so calls can be chained. The unit selectors 0, 2 and 1 are the same ones the tests read
// back with GetThrust(0), GetMass(2) and GetCG(1).
CEngine* addPoint(CEngine* engine, double t, double f, double m, double cg)
{
    auto* point = new CEngineDataPoint;
    point->SetTime(t);
    point->SetThrust(f, 0);
    point->SetMass(m, 2);
    point->SetCG(cg, 1);
    // The point is appended to the list that GetData() returns. The round-trip tests later find it
    // there, which relies on that list being the motor's own.
    engine->GetData().append(point);
    return engine;
}

// A motor with every written member away from its default.
CEngine fullMotor()
{
    CEngine motor;
    // Quotes, an ampersand and angle brackets in the manufacturer must survive as an attribute
    // value, so the writer has to escape them.
    motor.SetMfg(QStringLiteral("Tavrel & \"Sons\" <Ltd>"));
    motor.SetCode(QStringLiteral("C6"));
    // The type is set here by keyword. filesThisProgramWritesReadWhole sets it by the numbers 1 to
    // 4 instead.
    motor.SetType("reloadable");
    motor.SetDiameter(18.0, 1);
    motor.SetLength(70.0, 1);
    motor.SetInitMass(24.1, 2);
    motor.SetPropMass(12.3, 2);
    // The delay 1000 is kept as a value in its own right. motorAttributesComeInTableOrder expects
    // the list to be written as "3,5,1000".
    QVector<int> delays{3, 5, 1000};
    motor.SetDelays(delays);
    // Both automatic curves are switched off, so their flags differ from the default and are
    // written. The order test expects auto-calc-mass="0".
    motor.SetAutoCalcMass(false);
    motor.SetAutoCalcCG(false);
    motor.SetAvgThrust(5.5, 0);
    motor.SetPeakThrust(14.1, 0);
    motor.SetThroatDia(3.2, 1);
    motor.SetExitDia(6.4, 1);
    // The derived values are set by hand and need not agree with the curve below. Reading keeps
    // them as the file holds them, which is why the round trip compares equal.
    motor.SetTotalImpulse(9.87654, 0);
    motor.SetTimeToBurnout(1.85);
    motor.SetMassFraction(51.0373);
    motor.SetSpecificImpulse(81.9);
    // Each division setting is moved away from its default so that it is written and then compared
    // on the way back.
    motor.SetTimeDivisions(8);
    motor.SetTimeStepSize(0.25);
    motor.SetTimeFixedDivisions(false);
    motor.SetThrustDivisions(7);
    motor.SetThrustStepSize(2.0);
    motor.SetThrustFixedDivisions(false);
    motor.SetMassDivisions(6);
    motor.SetMassStepSize(1.5);
    motor.SetMassFixedDivisions(false);
    motor.SetCGDivisions(5);
    motor.SetCGStepSize(12.0);
    motor.SetCGFixedDivisions(false);
    // The comment mixes line breaks, a CDATA end marker, markup, quotes and non-ASCII letters, and
    // must come back from a write and read unchanged.
    motor.SetComments(QStringLiteral("First line & more\nSecond line ]]> with <markup> and 'quotes'\n\u00dcberschall \u20ac"));
    // Three points. The curve starts at time zero and ends its burn at 1.85 s, the same value that
    // SetTimeToBurnout holds.
    addPoint(&motor, 0.0, 0.0, 12.3, 35.0);
    addPoint(&motor, 0.1, 14.1, 11.0, 35.0);
    addPoint(&motor, 1.85, 0.0, 0.0, 35.0);
    return motor;
}

// Reads text as the editor opens a .vxe file, through the database.
bool readAsFile(CEngineDatabase& database, const QByteArray& text)
{
    // Copied for the same reason as in parseInto: QBuffer takes a pointer to a non-const array.
    QByteArray copy = text;
    QBuffer buffer(&copy);
    // Gives the database a name with the .vxe extension before it reads the device. The RASP
    // comparison further down sets a .eng name for RASP text in the same way.
    database.SetDatabaseName("motors.vxe");
    return database.ReadDevice(buffer, false);
}

// A device that cannot seek and hands its bytes over a few at a time, as a pipe may.
class TrickleDevice : public QIODevice
{
public:
    // Opens itself read-only at construction so it can be handed straight to a reader. piece is
    // the most bytes that one readData call returns; the UTF-8 test uses 7.
    TrickleDevice(const QByteArray& bytes, int piece)
        : m_Bytes(bytes)
        , m_nPiece(piece)
    {
        open(QIODevice::ReadOnly);
    }
    // Being sequential, the device cannot be sought or sized, so a reader has to consume the bytes
    // in the order they arrive.
    bool isSequential() const override { return true; }
    // Counts the bytes not yet handed out plus whatever QIODevice has already buffered. Without
    // the base part, readers could not see bytes that are already waiting in the buffer.
    qint64 bytesAvailable() const override { return m_Bytes.size() - m_nPos + QIODevice::bytesAvailable(); }

protected:
    // Hands out at most piece bytes per call, fewer near the end, and 0 once everything has been
    // delivered. For example, 20 bytes with a piece of 7 arrive as 7, 7, 6 and then 0.
    qint64 readData(char* data, qint64 maxSize) override
    {
        // The count is the smallest of the caller's room, the piece size and what remains, so
        // m_nPos never passes the end of m_Bytes.
        const int count = int(qMin<qint64>(qMin<qint64>(maxSize, m_nPiece), m_Bytes.size() - m_nPos));
        std::memcpy(data, m_Bytes.constData() + m_nPos, size_t(count));
        m_nPos += count;
        return count;
    }
    // Writing is refused with -1, QIODevice's error return. The device is only ever opened
    // read-only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_Bytes;
    int m_nPiece;
    // Index of the next byte to hand out. It starts at the beginning and moves forward by each
    // count that readData returns.
    int m_nPos = 0;
};

// A .vxe text of one motor made by Müller, its manufacturer's name encoded as given.
QByteArray muellerMotor(const QByteArray& mueller, const QByteArray& declaration = QByteArray())
{
    return declaration + "<engine-database>\n<engine-list>\n<engine mfg=\"" + mueller
        + "\" code=\"C6\">\n<data/>\n</engine>\n</engine-list>\n</engine-database>\n";
}

// One motor whose %1 wrappedMotor fills in before the curve. Its points run 0.5 s then 0.2 s, out
// of time order, and its avgThrust of 99 does not fit the curve. This lets tests see that reading
// neither sorts nor recalculates.
const char* const kWrappedMotor =
    "<engine-database>\n"
    "  <engine-list>\n"
    "    <engine  code=\"C6\" Type=\"single-use\" dia=\"18.\" avgThrust=\"99.\">\n"
    "%1"
    "      <data>\n"
    "        <eng-data  t=\"0.5\" f=\"3.\" m=\"1.\" cg=\"2.\"/>\n"
    "        <eng-data  t=\"0.2\" f=\"7.\" m=\"2.\" cg=\"2.\"/>\n"
    "      </data>\n"
    "    </engine>\n"
    "  </engine-list>\n"
    "</engine-database>\n";

// Puts inside in place of %1 with QString::arg. Going through UTF-8 keeps any non-ASCII text in
// inside intact, and the template is pure ASCII, so fromLatin1 reads it unchanged.
QByteArray wrappedMotor(const char* inside)
{
    return QString::fromLatin1(kWrappedMotor).arg(QString::fromUtf8(inside)).toUtf8();
}

} // namespace

// Qt Test class in which each private slot is one test. A slot ending in _data supplies the rows
// for the slot of the same name without that suffix.
class TestXmlFormat : public QObject
{
    Q_OBJECT

private slots:
    void writesEmptyDatabaseWithEmptyList();
    void writesVersionOnlyWhenSet();
    void newMotorWritesTypeAndEmptyData();
    void motorAttributesComeInTableOrder();
    void motorRoundTripsThroughBytes();
    void elementTextArrivesWhole_data();
    void elementTextArrivesWhole();
    void readingRecalculatesNothing();
    void derivedValuesTheFileLacksComeFromTheCurve_data();
    void derivedValuesTheFileLacksComeFromTheCurve();
    void curveThatBeginsAfterTheOriginKeepsItsFirstSegment();
    void automaticCurvesOfPointsWithoutMassesAndCGs_data();
    void automaticCurvesOfPointsWithoutMassesAndCGs();
    void motorReadWithoutMassesSavesAndReopensTheSame();
    void badNumberKeepsDefaultWithoutError();
    void pointWithoutTimeOrThrustLeavesTheCurve_data();
    void pointWithoutTimeOrThrustLeavesTheCurve();
    void unknownAttributeIsRecordedAndSkipped();
    void unknownChildren_data();
    void unknownChildren();
    void otherFormsOfElementsAreAccepted();
    void fileCannotChangeHowItIsSaved();
    void failedParseKeepsEarlierMotorsAndSaysWhere();
    void writesUtf8WhateverTheLocale();
    void streamWrapperRoundTrip();
    void fileWrapperRoundTrip();
    void fileWrapperAppendsToList();
    void fileWrapperReportsMissingFile();
    void fileWrapperFailedWriteKeepsOldFile();
    void fileWrapperWritesAgainAfterFullDisk_data();
    void fileWrapperWritesAgainAfterFullDisk();
    void wrappersRefuseNullDatabase();
    void databaseSavesAndReadsXmlFiles();
    void databaseReadFailureKeepsMotorsAndSaysWhere();
    void databaseFailedSaveNamesTheFile();
    void malformedInputEndsTheParse_data();
    void malformedInputEndsTheParse();
    void skippedContentIsTold_data();
    void skippedContentIsTold();
    void contentThatIsReadIsNotTold_data();
    void contentThatIsReadIsNotTold();
    void emptyDelaysReadAsNone_data();
    void emptyDelaysReadAsNone();
    void filesThisProgramWritesReadWhole();
    void bytesThatAreNotUtf8AreRefused_data();
    void bytesThatAreNotUtf8AreRefused();
};

void TestXmlFormat::writesEmptyDatabaseWithEmptyList()
{
    CEngineDatabase database;
    // An empty database still writes the root and an empty engine-list, each on its own line with
    // two-space indentation and with no declaration in front.
    QCOMPARE(writeToBytes(database),
             QByteArray("<engine-database>\n"
                        "  <engine-list>\n"
                        "  </engine-list>\n"
                        "</engine-database>\n"));
}

void TestXmlFormat::writesVersionOnlyWhenSet()
{
    CEngineDatabase database;
    database.SetVersion("2.1");
    const QByteArray bytes = writeToBytes(database);
    // The writer puts two blanks before each attribute. This check and the other exact-text checks
    // depend on that spacing.
    QVERIFY(bytes.startsWith("<engine-database  version=\"2.1\">\n  <engine-list>\n"));

    CEngineDatabase back;
    // The written version has to come back as a root attribute through a plain parse.
    QVERIFY(parseInto(back, bytes).ok);
    QCOMPARE(back.GetVersion(), QStringLiteral("2.1"));
}

void TestXmlFormat::newMotorWritesTypeAndEmptyData()
{
    CEngineDatabase database;
    CEngine motor;
    // A motor straight from its constructor shows what the writer emits for default values.
    database.AddNewEngine(motor);
    const QByteArray bytes = writeToBytes(database);

    // Type and diameter are written even at their defaults, and a real number is written with a
    // trailing dot, as in "0.".
    QVERIFY(bytes.contains("    <engine  Type=\"unspecified\" dia=\"0.\""));
    // A curve with no points is still written as an open and a close tag on separate lines.
    QVERIFY(bytes.contains("      <data>\n      </data>\n    </engine>\n"));
    // Empty strings, empty delays and members the writer never writes must not appear at all.
    // These are the ignition state, the temporary graph limits, the empty mass and the file name.
    for (const char* absent : {"mfg=", "code=", "delays=", "<comments>", "ignited", "TempBurnTime",
                               "TempPeakThrust", "ewt", "fileSpec"})
        QVERIFY2(!bytes.contains(absent), absent);
}

void TestXmlFormat::motorAttributesComeInTableOrder()
{
    CEngineDatabase database;
    CEngine motor = fullMotor();
    database.AddNewEngine(motor);
    const QByteArray bytes = writeToBytes(database);

    int last = -1;
    // Walks the motor's element table in index order and checks that each attribute's first
    // appearance comes after the previous one, so the writer has to follow the table's order.
    for (int i = 0; i < motor.GetElementCount(); ++i) {
        if (motor.GetElementType(i) != ELEMENT_ATTRIBUTE)
            continue;
        // An attribute follows a blank, or starts a continuation line.
        const QByteArray key = QByteArray(motor.GetElementName(i)) + "=\"";
        // Requiring a blank or a line break before the key stops a short name from matching the
        // end of a longer one.
        int at = bytes.indexOf(" " + key);
        if (at < 0)
            at = bytes.indexOf("\n" + key);
        // A table attribute that is not found leaves at as -1. That can never be greater than
        // last, so the check fails for it as well.
        QVERIFY2(at > last, key.constData());
        last = at;
    }
    QVERIFY(bytes.contains("delays=\"3,5,1000\""));
    QVERIFY(bytes.contains("auto-calc-mass=\"0\""));
    // The comment follows the attributes, and the curve follows the comment.
    QVERIFY(bytes.indexOf("<comments>") > last);
    // The curve has to come last, after the comment.
    QVERIFY(bytes.indexOf("<data>") > bytes.indexOf("<comments>"));
}

void TestXmlFormat::motorRoundTripsThroughBytes()
{
    CEngineDatabase database;
    CEngine first = fullMotor();
    CEngine second;
    // The second motor is minimal: a code and one all-zero point.
    second.SetCode(QStringLiteral("D12"));
    addPoint(&second, 0.0, 0.0, 0.0, 0.0);
    database.AddNewEngine(first);
    database.AddNewEngine(second);

    CEngineDatabase back;
    const ParseResult parsed = parseInto(back, writeToBytes(database));
    QVERIFY2(parsed.ok, qPrintable(parsed.errorText));
    // A clean round trip records no entries at all.
    QVERIFY(parsed.errors.isEmpty());
    QCOMPARE(back.GetEngineCount(), 2);

    CEngine read;
    QVERIFY(back.GetEngine(0, read));
    // Comments and manufacturer are also compared directly, alongside IsIdentical.
    QVERIFY(read.IsIdentical(first));
    QCOMPARE(read.GetComments(), first.GetComments());
    QCOMPARE(read.GetMfg(), first.GetMfg());
    // Reading gives the type its value flag, so compare what was written.
    QVERIFY(back.GetEngine(1, read));
    // Compares element by element through the table. Both GetElement's return value and its text
    // must match between the written and the read motor.
    for (int i = 0; i < second.GetElementCount(); ++i) {
        QString written, reread;
        QCOMPARE(read.GetElement(i, reread), second.GetElement(i, written));
        QCOMPARE(reread, written);
    }
    QCOMPARE(read.GetData().size(), 1);
    // The unsigned long literal selects the indexed GetData, as the other tests do with
    // static_cast.
    QVERIFY(read.GetData(0ul)->IsIdentical(*second.GetData(0ul)));
}

void TestXmlFormat::elementTextArrivesWhole_data()
{
    // Each row's text is used both as the comments element and as the mfg attribute, and has to
    // come back unchanged in both.
    QTest::addColumn<QString>("comment");
    QTest::newRow("ampersand") << QStringLiteral("Fast & light");
    QTest::newRow("CDATA end marker") << QStringLiteral("before ]]> after");
    // End markers that come back to back and one at the very end of the text.
    QTest::newRow("two end markers") << QStringLiteral("]]>]]>x]]>");
    QTest::newRow("markup characters") << QStringLiteral("<b>\"bold\"</b> \\ 'single'");
    QTest::newRow("line breaks") << QStringLiteral("one\ntwo\n\nfour");
    QTest::newRow("non-ASCII") << QStringLiteral("M\u00fcller \u00df \u20ac \u65e5\u672c");
    // 20000 ampersands. In the mfg attribute each of them has to be escaped, as XML requires, so
    // the written form is far longer than the value.
    QTest::newRow("long") << QString(20000, QLatin1Char('&'));
}

void TestXmlFormat::elementTextArrivesWhole()
{
    QFETCH(QString, comment);
    CEngineDatabase database;
    CEngine motor;
    motor.SetComments(comment);
    // The same text as an attribute value also tests escaping for attributes, not only for element
    // content.
    motor.SetMfg(comment);
    database.AddNewEngine(motor);

    CEngineDatabase back;
    const ParseResult parsed = parseInto(back, writeToBytes(database));
    QVERIFY2(parsed.ok, qPrintable(parsed.errorText));
    CEngine read;
    QVERIFY(back.GetEngine(0, read));
    QCOMPARE(read.GetComments(), comment);
    QCOMPARE(read.GetMfg(), comment);
}

void TestXmlFormat::readingRecalculatesNothing()
{
    CEngineDatabase database;
    // Empty inside text leaves only the template's attributes and its two points.
    const ParseResult parsed = parseInto(database, wrappedMotor(""));
    QVERIFY2(parsed.ok, qPrintable(parsed.errorText));
    CEngine read;
    QVERIFY(database.GetEngine(0, read));
    // Points stay in file order, derived values as the file has them; the peak, which it does
    // not hold, comes from the curve.
    QCOMPARE(read.GetData().size(), 2);
    QCOMPARE(read.GetData(0ul)->GetTime(), 0.5);
    QCOMPARE(read.GetData(1ul)->GetTime(), 0.2);
    // 99 comes from the file, although the two points of 3 N and 7 N could not average that.
    QCOMPARE(read.GetAvgThrust(0), 99.0);
    QCOMPARE(read.GetPeakThrust(0), 7.0);
    // The Type text "single-use" reads back as the number 2.
    QCOMPARE(read.GetType(), 2u);
}

// The curve (0, 0), (0.1, 10), (1.0, 10), (1.5, 0) of a motor with 10 g propellant and 25 g initial
// mass: burn time 1.5 s, peak 10 N, 12 Ns, average 8 N, mass fraction 40 %, specific impulse
// 12 / 0.01 / 9.80665 s. Its points carry masses and CGs of their own.
void TestXmlFormat::derivedValuesTheFileLacksComeFromTheCurve_data()
{
    // What the file holds: attributes of "engine", and its child elements before "data".
    QTest::addColumn<QByteArray>("attributes");
    // Child elements are inserted between the engine tag and data.
    QTest::addColumn<QByteArray>("children");
    // avgThrust, peakThrust, Itot, burn-time, massFrac, Isp as read
    QTest::addColumn<QVector<double>>("expected");
    // The curve's impulse is the trapezoid sum 0.5 + 9 + 2.5 = 12 Ns, and 8 N is 12 / 1.5. The
    // specific impulse divides 12 Ns by 0.01 kg and by standard gravity, about 122.4 s.
    const double isp = 12.0 / 0.01 / 9.80665;
    QTest::newRow("none held") << QByteArray() << QByteArray() << QVector<double>{8, 10, 12, 1.5, 40, isp};
    // Held values win even when they are zero: the file's Isp of 0 stays 0, while the values it
    // leaves out still come from the curve.
    QTest::newRow("some held") << QByteArray("peakThrust=\"99.\" Isp=\"0.\"") << QByteArray()
                               << QVector<double>{8, 99, 12, 1.5, 40, 0};
    // A burn time held as 0 stays 0, so a zero in the file is not treated as missing.
    QTest::newRow("all held, whatever the curve says")
        << QByteArray("avgThrust=\"1.\" peakThrust=\"2.\" Itot=\"3.\" burn-time=\"0.\" massFrac=\"5.\" Isp=\"6.\"")
        << QByteArray() << QVector<double>{1, 2, 3, 0, 5, 6};
    // A value may come as a child element before the curve. Here burn-time 4 replaces the 1.5 s
    // the curve would give.
    QTest::newRow("held as a child element") << QByteArray() << QByteArray("<burn-time>4</burn-time>")
                                            << QVector<double>{8, 10, 12, 4, 40, isp};
}

void TestXmlFormat::derivedValuesTheFileLacksComeFromTheCurve()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QByteArray, children);
    QFETCH(QVector<double>, expected);
    // The motor has 10 g of propellant and 25 g initial mass. The row's attributes go into the
    // engine tag and its children go before the four-point curve.
    const QByteArray text = "<engine-database><engine-list><engine code=\"G1\" propWt=\"10\" initWt=\"25\" "
        + attributes + ">" + children
        + "<data><eng-data t=\"0\" f=\"0\" m=\"7\" cg=\"3\"/><eng-data t=\"0.1\" f=\"10\" m=\"6\" cg=\"3\"/>"
          "<eng-data t=\"1.0\" f=\"10\" m=\"5\" cg=\"3\"/><eng-data t=\"1.5\" f=\"0\" m=\"4\" cg=\"3\"/></data>"
          "</engine></engine-list></engine-database>";
    CEngineDatabase database;
    const ParseResult parsed = parseInto(database, text);
    QVERIFY2(parsed.ok, qPrintable(parsed.errorText));
    // No row may record an entry, not even the row that holds every value.
    QVERIFY2(parsed.errors.isEmpty(), qPrintable(parsed.errors.join(QLatin1Char('\n'))));
    CEngine read;
    QVERIFY(database.GetEngine(0, read));
    QCOMPARE(read.GetAvgThrust(0), expected.at(0));
    QCOMPARE(read.GetPeakThrust(0), expected.at(1));
    QCOMPARE(read.GetTotalImpulse(0), expected.at(2));
    QCOMPARE(read.GetTimeToBurnout(), expected.at(3));
    QCOMPARE(read.GetMassFraction(), expected.at(4));
    QCOMPARE(read.GetSpecificImpulse(), expected.at(5));
    // The points are the file's, masses and CGs included, and the automatic curves stay on.
    const double masses[] = {7, 6, 5, 4};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(read.GetData(static_cast<unsigned long>(i))->GetMass(2), masses[i]);
        QCOMPARE(read.GetData(static_cast<unsigned long>(i))->GetCG(1), 3.0);
    }
    // The file has no switch at all, and both switches read as on.
    QVERIFY(read.GetAutoCalcMass());
    QVERIFY(read.GetAutoCalcCG());
    // A save writes what was read.
    QVERIFY(writeToBytes(database).contains(QStringLiteral("burn-time=\"%1\"").arg(ElementText::FormatReal(expected.at(3))).toUtf8()));
}

// A curve written by hand need not begin with the origin: the thrust still rises from 0 N at
// time 0, and the segment up to the first point counts.
void TestXmlFormat::curveThatBeginsAfterTheOriginKeepsItsFirstSegment()
{
    // The points are at 0.005, 0.5 and 1.1 s, with no point at time zero. Propellant is 40 g.
    const QByteArray text = "<engine-database><engine-list><engine code=\"H1\" propWt=\"40\" initWt=\"90\">"
                            "<data><eng-data t=\"0.005\" f=\"40.\"/><eng-data t=\"0.5\" f=\"100.\"/>"
                            "<eng-data t=\"1.1\" f=\"0.\"/></data></engine></engine-list></engine-database>";
    CEngineDatabase database;
    const ParseResult parsed = parseInto(database, text);
    QVERIFY2(parsed.ok, qPrintable(parsed.errorText));
    QVERIFY2(parsed.errors.isEmpty(), qPrintable(parsed.errors.join(QLatin1Char('\n'))));
    CEngine read;
    QVERIFY(database.GetEngine(0, read));
    QCOMPARE(read.GetData().size(), 3);
    // With the origin added, the segments give 0.005 × 40 / 2 = 0.1, 0.495 × 140 / 2 = 34.65 and
    // 0.6 × 100 / 2 = 30, for 64.75 Ns. Without the first segment the sum would be 64.65.
    QVERIFY(qAbs(read.GetTotalImpulse(0) - 64.75) < 1e-12);
    // The average is the impulse divided by the 1.1 s burn.
    QVERIFY(qAbs(read.GetAvgThrust(0) - 64.75 / 1.1) < 1e-12);
    QCOMPARE(read.GetPeakThrust(0), 100.0);
    // The burn ends at the time of the last point.
    QCOMPARE(read.GetTimeToBurnout(), 1.1);
    // The 40 g of propellant become 0.04 kg in the specific impulse.
    QVERIFY(qAbs(read.GetSpecificImpulse() - 64.75 / 0.04 / 9.80665) < 1e-9);
}

// The G64 of the RASP line "G64 29 124 4-7-10 0.06 0.115 AeroTech" with the curve (0, 0), (0.1, 40),
// (0.5, 100), (1.1, 0); its XML form gets the curve's points as given, in point elements.
QByteArray g64Motor(const QByteArray& attributes, const QByteArray& points)
{
    return "<engine-database>\n<engine-list>\n<engine mfg=\"AeroTech\" code=\"G64\" dia=\"29\" len=\"124\""
           " delays=\"4,7,10\" propWt=\"60\" initWt=\"115\" "
        + attributes + ">\n<data>\n" + points + "</data>\n</engine>\n</engine-list>\n</engine-database>\n";
}

// Writes the four G64 points. masses and cgs are blank-separated lists whose i-th word becomes
// point i's m or cg. An empty list leaves that attribute out of every point.
QByteArray g64Points(const QByteArray& masses = QByteArray(), const QByteArray& cgs = QByteArray())
{
    const char* const times[] = {"0", "0.1", "0.5", "1.1"};
    const char* const thrusts[] = {"0", "40", "100", "0"};
    // Splitting an empty array yields one empty word. It is never used, because the isEmpty checks
    // below leave the attribute out.
    const QList<QByteArray> m = masses.split(' ');
    const QList<QByteArray> cg = cgs.split(' ');
    QByteArray text;
    for (int i = 0; i < 4; ++i) {
        text += QByteArray("<eng-data t=\"") + times[i] + "\" f=\"" + thrusts[i] + "\"";
        // QList::value gives an empty array for a missing index, so a list shorter than four
        // writes empty values for the points that remain.
        if (!masses.isEmpty())
            text += " m=\"" + m.value(i) + "\"";
        if (!cgs.isEmpty())
            text += " cg=\"" + cg.value(i) + "\"";
        text += "/>\n";
    }
    return text;
}

// Points without masses or CGs get the automatic curves whose switch is on, as a RASP read makes
// them; masses and CGs that points carry stay the file's, and a switch that is off keeps zeros.
void TestXmlFormat::automaticCurvesOfPointsWithoutMassesAndCGs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVector<double>>("masses");
    QTest::addColumn<QVector<double>>("cgs");

    // The automatic masses fall with the impulse burned. The segments give 2, 28 and 30 of the 60
    // Ns, so 60 × (1 − 2/60) = 58 g at 0.1 s and 60 × (1 − 30/60) = 30 g at 0.5 s, ending at 0.
    const QVector<double> automaticMasses{60, 58, 30, 0};
    // 62 is half of the length 124 given in the motor tag.
    const QVector<double> automaticCGs{62, 62, 62, 62};
    const QVector<double> zeros{0, 0, 0, 0};
    // Both switches written as attributes and set to 1.
    QTest::newRow("switches on") << g64Motor("auto-calc-mass=\"1\" auto-calc-cg=\"1\"", g64Points())
                                 << automaticMasses << automaticCGs;
    // With no switch in the file, both automatic curves count as on.
    QTest::newRow("no switches, both on") << g64Motor("", g64Points()) << automaticMasses << automaticCGs;
    // A switch that comes after the curve counts as well.
    QTest::newRow("switch off as a child element after the curve")
        << QByteArray(g64Motor("", g64Points())).replace("</data>\n", "</data>\n<auto-calc-mass>0</auto-calc-mass>\n")
        << zeros << automaticCGs;
    // With both switches off, points that carry nothing hold zeros.
    QTest::newRow("switches off") << g64Motor("auto-calc-mass=\"0\" auto-calc-cg=\"0\"", g64Points())
                                  << zeros << zeros;
    QTest::newRow("mass switch off") << g64Motor("auto-calc-mass=\"0\"", g64Points()) << zeros << automaticCGs;
    QTest::newRow("CG switch off") << g64Motor("auto-calc-cg=\"0\"", g64Points()) << automaticMasses << zeros;
    // Masses that every point carries stay as they are. Only the CGs, which no point carries, are
    // computed.
    QTest::newRow("masses held, switch on") << g64Motor("", g64Points("9 8 7 6"))
                                            << QVector<double>{9, 8, 7, 6} << automaticCGs;
    QTest::newRow("CGs held, switch on") << g64Motor("", g64Points(QByteArray(), "50 51 52 53"))
                                         << automaticMasses << QVector<double>{50, 51, 52, 53};
    // As this program writes them: zeros that points carry are values of the file.
    QTest::newRow("zeros held, switches on") << g64Motor("", g64Points("0. 0. 0. 0.", "0. 0. 0. 0."))
                                             << zeros << zeros;
    // With both switches off, the carried values are kept as well.
    QTest::newRow("masses held, switch off")
        << g64Motor("auto-calc-mass=\"0\" auto-calc-cg=\"0\"", g64Points("9 8 7 6", "50 51 52 53"))
        << QVector<double>{9, 8, 7, 6} << QVector<double>{50, 51, 52, 53};
    // One point that carries a mass makes the masses the file's; the others hold 0.
    QTest::newRow("one point holds a mass")
        << g64Motor("", QByteArray(g64Points()).replace("t=\"0.5\" f=\"100\"", "t=\"0.5\" f=\"100\" m=\"25\""))
        << QVector<double>{0, 0, 25, 0} << automaticCGs;
    // A mass given as a child element of a point counts as carried, just as an attribute would.
    QTest::newRow("mass as a child element")
        << g64Motor("", QByteArray(g64Points()).replace("<eng-data t=\"1.1\" f=\"0\"/>",
                                                        "<eng-data t=\"1.1\" f=\"0\"><m>1</m></eng-data>"))
        << QVector<double>{0, 0, 0, 1} << automaticCGs;
    // A point left out of the curve holds nothing of it.
    QTest::newRow("mass only on a point that is left out")
        << g64Motor("", QByteArray(g64Points()).replace("<eng-data t=\"1.1\"", "<eng-data t=\"x\" f=\"5\" m=\"9\" cg=\"9\"/>\n<eng-data t=\"1.1\""))
        << automaticMasses << automaticCGs;
}

void TestXmlFormat::automaticCurvesOfPointsWithoutMassesAndCGs()
{
    QFETCH(QByteArray, text);
    QFETCH(QVector<double>, masses);
    QFETCH(QVector<double>, cgs);

    CEngineDatabase database;
    // Goes through the database's own read, so that skipped content is gathered.
    QVERIFY2(readAsFile(database, text), qPrintable(database.GetLastError()));
    // Only the row with the non-numeric time t="x" has anything to report. Every other row must
    // read clean.
    QCOMPARE(database.GetSkippedContent().isEmpty(), !text.contains("t=\"x\""));
    CEngine read;
    QVERIFY(database.GetEngine(0, read));
    // The inserted point with t="x" is dropped, so every row yields exactly four points.
    QCOMPARE(read.GetData().size(), 4);
    for (int i = 0; i < 4; ++i) {
        const CEngineDataPoint* point = read.GetData(static_cast<unsigned long>(i));
        // Masses are compared within a tolerance because the automatic ones come out of
        // arithmetic. A failure prints the mass that was read.
        QVERIFY2(qAbs(point->GetMass(2) - masses.at(i)) < 1e-9, qPrintable(QString::number(point->GetMass(2))));
        QCOMPARE(point->GetCG(1), cgs.at(i));
    }
    // The derived values come from the curve as before: 60 Ns from 60 g of propellant.
    QCOMPARE(read.GetTotalImpulse(0), 60.0);
    QVERIFY(qAbs(read.GetSpecificImpulse() - 60.0 / 0.06 / 9.80665) < 1e-9);
}

// The motor reads as its RASP form does, and a save writes the automatic curves, which read back
// as they were, with nothing to tell.
void TestXmlFormat::motorReadWithoutMassesSavesAndReopensTheSame()
{
    CEngineDatabase database;
    QVERIFY2(readAsFile(database, g64Motor("", g64Points())), qPrintable(database.GetLastError()));
    CEngine read;
    QVERIFY(database.GetEngine(0, read));

    // The same motor in RASP form: a header line with the XML's diameter, length, delays and
    // masses (0.06 and 0.115 for 60 and 115), followed by three time–thrust lines. Equal point
    // counts mean this read yields the origin point that the XML lists itself.
    QByteArray rasp = "G64 29 124 4-7-10 0.06 0.115 AeroTech\n 0.1 40\n 0.5 100\n 1.1 0\n";
    QBuffer raspBuffer(&rasp);
    CEngineDatabase fromRasp;
    // The .eng name goes with the RASP text, just as readAsFile uses .vxe for XML.
    fromRasp.SetDatabaseName("motors.eng");
    QVERIFY2(fromRasp.ReadDevice(raspBuffer, false), qPrintable(fromRasp.GetLastError()));
    CEngine raspMotor;
    QVERIFY(fromRasp.GetEngine(0, raspMotor));
    QCOMPARE(read.GetData().size(), raspMotor.GetData().size());
    for (int i = 0; i < read.GetData().size(); ++i) {
        const auto n = static_cast<unsigned long>(i);
        // Each point, masses and CGs included, has to equal the RASP read's point.
        QVERIFY(read.GetData(n)->IsIdentical(*raspMotor.GetData(n)));
    }

    QTemporaryDir dir;
    // Kept as UTF-8 bytes because the database takes the name as a char pointer.
    const QByteArray fileName = dir.filePath(QStringLiteral("g64.vxe")).toUtf8();
    database.SetDatabaseName(fileName.constData());
    QVERIFY2(database.SaveAllEngines(), qPrintable(database.GetLastError()));
    QFile saved(QString::fromUtf8(fileName));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    saved.close();
    // The automatic mass of 58 and CG of 62 at 0.1 s are written as plain point values in the
    // writer's trailing-dot number form.
    QVERIFY2(bytes.contains("<eng-data  t=\"0.1\" f=\"40.\" m=\"58.\" cg=\"62.\"/>"), bytes.constData());

    CEngineDatabase back(fileName.constData());
    QVERIFY2(back.ReadCurrentFile(false), qPrintable(back.GetLastError()));
    // The values written from the automatic curves read back with nothing skipped.
    QCOMPARE(back.GetSkippedContent(), QString());
    CEngine reread;
    QVERIFY(back.GetEngine(0, reread));
    QCOMPARE(reread.GetData().size(), read.GetData().size());
    for (int i = 0; i < read.GetData().size(); ++i) {
        const auto n = static_cast<unsigned long>(i);
        QVERIFY(reread.GetData(n)->IsIdentical(*read.GetData(n)));
    }
    // After the reread, both switches are still on, as they were after the first read.
    QVERIFY(reread.GetAutoCalcMass());
    QVERIFY(reread.GetAutoCalcCG());
    // Saved again, the file does not change.
    QVERIFY2(back.SaveAllEngines(), qPrintable(back.GetLastError()));
    // The same QFile is reopened after close, and the second save's bytes must match the first
    // save's exactly.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);
}

void TestXmlFormat::badNumberKeepsDefaultWithoutError()
{
    QByteArray text = wrappedMotor("");
    // The diameter gets text that is no number, and a Type attribute with a keyword the motor does
    // not know is added after it.
    text.replace("dia=\"18.\"", "dia=\"abc\" Type=\"Turbo\"");
    CEngineDatabase database;
    const ParseResult parsed = parseInto(database, text);
    QVERIFY(parsed.ok);
    // The manager records no entry for either value. skippedContentIsTold shows that the
    // database's skipped-content report names such values.
    QVERIFY(parsed.errors.isEmpty());
    CEngine read;
    QVERIFY(database.GetEngine(0, read));
    // The diameter keeps its default of 0.
    QCOMPARE(read.GetDiameter(1), 0.0);
}

// A point whose time or thrust is no number is told as not read and is not part of the curve: in
// its place a point at 0 s would run the curve back in time, one at 0 N would end the burn early.
// Other values of a point that do not convert leave that value at 0, as before.
void TestXmlFormat::pointWithoutTimeOrThrustLeavesTheCurve_data()
{
    // The third point of (0, 0), (0.192, 14.09), <point>, (1.86, 0), on line 7.
    QTest::addColumn<QByteArray>("point");
    QTest::addColumn<QString>("skipped");
    // (time, thrust) of every point read, in order
    QTest::addColumn<QVector<QPointF>>("curve");

    // The curve that results when the tested point is left out.
    const QVector<QPointF> without{{0, 0}, {0.192, 14.09}, {1.86, 0}};
    QTest::newRow("time that is no number")
        << QByteArray("<eng-data t=\"half\" f=\"4.5\"/>")
        << "Line 7: the value \"half\" of \"t\" in \"eng-data\"." << without;
    QTest::newRow("thrust that is no number")
        << QByteArray("<eng-data t=\"0.5\" f=\"abc\"/>")
        << "Line 7: the value \"abc\" of \"f\" in \"eng-data\"." << without;
    // Time and thrust both fail to convert. The first is reported and the other counted as "(and 1
    // more)", while the mass and CG, which do convert, go with the dropped point.
    QTest::newRow("neither is a number")
        << QByteArray("<eng-data t=\"?\" f=\"?\" m=\"1.\" cg=\"2.\"/>")
        << "Line 7: the value \"?\" of \"t\" in \"eng-data\" (and 1 more)." << without;
    // An empty value counts as no number too.
    QTest::newRow("empty time")
        << QByteArray("<eng-data t=\"\" f=\"4.5\"/>")
        << "Line 7: the value \"\" of \"t\" in \"eng-data\"." << without;
    // A thrust given as a child element is checked in the same way as the attribute.
    QTest::newRow("thrust as a child element")
        << QByteArray("<eng-data t=\"0.5\"><f>strong</f></eng-data>")
        << "Line 7: the value \"strong\" of \"f\" in \"eng-data\"." << without;
    // The point holds the time of the child; only the attribute's text is lost.
    QTest::newRow("time that a later child gives")
        << QByteArray("<eng-data t=\"half\" f=\"4.5\"><t>0.5</t></eng-data>")
        << "Line 7: the value \"half\" of \"t\" in \"eng-data\"."
        << QVector<QPointF>{{0, 0}, {0.192, 14.09}, {0.5, 4.5}, {1.86, 0}};
    // Only time and thrust decide whether a point stays. A bad mass keeps the point, with its mass
    // left at 0.
    QTest::newRow("mass that is no number")
        << QByteArray("<eng-data t=\"0.5\" f=\"4.5\" m=\"n/a\"/>")
        << "Line 7: the value \"n/a\" of \"m\" in \"eng-data\"."
        << QVector<QPointF>{{0, 0}, {0.192, 14.09}, {0.5, 4.5}, {1.86, 0}};
    // Values a file leaves out keep their defaults, as for every element.
    QTest::newRow("neither time nor thrust")
        << QByteArray("<eng-data/>") << QString()
        << QVector<QPointF>{{0, 0}, {0.192, 14.09}, {0, 0}, {1.86, 0}};
}

void TestXmlFormat::pointWithoutTimeOrThrustLeavesTheCurve()
{
    QFETCH(QByteArray, point);
    QFETCH(QString, skipped);
    QFETCH(QVector<QPointF>, curve);

    const QByteArray text = "<engine-database>\n<engine-list>\n<engine code=\"C6\">\n<data>\n"
                            "<eng-data t=\"0.\" f=\"0.\"/>\n<eng-data t=\"0.192\" f=\"14.09\"/>\n"
                            + point + "\n<eng-data t=\"1.86\" f=\"0.\"/>\n</data>\n</engine>\n</engine-list>\n"
                                      "</engine-database>\n";
    CEngineDatabase database;
    QVERIFY2(readAsFile(database, text), qPrintable(database.GetLastError()));
    // The report names the first skipped thing and counts the rest; rows with nothing to report
    // expect an empty string.
    QCOMPARE(database.GetSkippedContent(), skipped);
    CEngine read;
    QVERIFY(database.GetEngine(0, read));
    QCOMPARE(read.GetData().size(), curve.size());
    for (int i = 0; i < curve.size(); ++i) {
        QCOMPARE(read.GetData(static_cast<unsigned long>(i))->GetTime(), curve.at(i).x());
        QCOMPARE(read.GetData(static_cast<unsigned long>(i))->GetThrust(0), curve.at(i).y());
    }
    // The impulse comes from the curve read, with no step back in time.
    if (curve.size() == 3)
        QVERIFY(qAbs(read.GetTotalImpulse(0) - 1.86 * 14.09 * 0.5) < 1e-9);
    // A save writes the curve the motor holds, so the file reads back as it was read.
    const QByteArray saved = writeToBytes(database);
    // One "<eng-data" per written point. The data tag does not start with that text, so it is not
    // counted.
    QCOMPARE(saved.count("<eng-data"), curve.size());
    CEngineDatabase back;
    QVERIFY2(readAsFile(back, saved), qPrintable(back.GetLastError()));
    // What was dropped is not written, so the rewritten text has nothing to report.
    QCOMPARE(back.GetSkippedContent(), QString());
    CEngine reread;
    QVERIFY(back.GetEngine(0, reread));
    QCOMPARE(reread.GetData().size(), curve.size());
    for (int i = 0; i < curve.size(); ++i) {
        const auto n = static_cast<unsigned long>(i);
        QVERIFY(reread.GetData(n)->IsIdentical(*read.GetData(n)));
    }
}

void TestXmlFormat::unknownAttributeIsRecordedAndSkipped()
{
    QByteArray text = wrappedMotor("");
    // One unknown attribute comes before code on the motor, and another goes on the second point.
    text.replace("code=\"C6\"", "colour=\"red\" code=\"C6\"");
    text.replace("t=\"0.2\"", "t=\"0.2\" weight=\"4\"");
    CEngineDatabase database;
    const ParseResult parsed = parseInto(database, text);
    QVERIFY(parsed.ok);
    // Each unknown attribute gives one entry, in document order, naming the class that has no
    // element of that name, and the parse still succeeds.
    QCOMPARE(parsed.errors,
             QStringList({QStringLiteral("Error: 1016 Unknown element colour for class CEngine."),
                          QStringLiteral("Error: 1016 Unknown element weight for class CEngineDataPoint.")}));
    CEngine read;
    QVERIFY(database.GetEngine(0, read));
    // The known attribute after the unknown one is still read.
    QCOMPARE(read.GetCode(), QStringLiteral("C6"));
    QCOMPARE(read.GetData().size(), 2);
}

void TestXmlFormat::unknownChildren_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("motors");

    // An unknown element with an attribute, text and a nested engine. Where it is skipped, that
    // inner engine must not become a motor.
    const QByteArray note = "<note a=\"1\">text<deeper><engine code=\"X\"/></deeper></note>";
    // Inside engine-list the unknown element ends the parse. Motor A, read before it, stays, and B
    // is never reached.
    QTest::newRow("inside engine-list is fatal")
        << QByteArray("<engine-database><engine-list><engine code=\"A\"/>" + note
                      + "<engine code=\"B\"/></engine-list></engine-database>")
        << false << QStringLiteral("Error: 1016 Unknown element \"note\". Parse state element \"engine-list\".")
        << 1;
    // Inside data the parse also stops, keeping motor A, which is already open.
    QTest::newRow("inside data is fatal")
        << QByteArray("<engine-database><engine-list><engine code=\"A\"><data>" + note
                      + "</data></engine></engine-list></engine-database>")
        << false << QStringLiteral("Error: 1016 Unknown element \"note\". Parse state element \"data\".")
        << 1;
    // Under engine the whole subtree is skipped. A and B are the only motors, and the nested X is
    // ignored.
    QTest::newRow("inside engine is skipped")
        << QByteArray("<engine-database><engine-list><engine code=\"A\">" + note
                      + "<data/></engine><engine code=\"B\"/></engine-list></engine-database>")
        << true << QString() << 2;
    // Inside a point the subtree is skipped too, and the point's motor is still read.
    QTest::newRow("inside eng-data is skipped")
        << QByteArray("<engine-database><engine-list><engine code=\"A\"><data><eng-data t=\"1\">" + note
                      + "</eng-data></data></engine></engine-list></engine-database>")
        << true << QString() << 1;
    // An unknown child of the root is skipped before the list is read.
    QTest::newRow("inside engine-database is skipped")
        << QByteArray("<engine-database>" + note
                      + "<engine-list><engine code=\"A\"/></engine-list></engine-database>")
        << true << QString() << 1;
    // A root other than engine-database has no starting state, so nothing is read.
    QTest::newRow("other root is fatal")
        << QByteArray("<motors><engine-list/></motors>")
        << false << QStringLiteral("Error: 1016 No initial parse state for element \"motors\".") << 0;
}

void TestXmlFormat::unknownChildren()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(int, motors);

    CEngineDatabase database;
    const ParseResult parsed = parseInto(database, text);
    QCOMPARE(parsed.ok, ok);
    // Motors read before a fatal stop count as well.
    QCOMPARE(database.GetEngineCount(), motors);
    if (ok) {
        QVERIFY(parsed.errors.isEmpty());
        QVERIFY(parsed.errorText.isEmpty());
        CEngine read;
        QVERIFY(database.GetEngine(0, read));
        QCOMPARE(read.GetCode(), QStringLiteral("A"));
    } else {
        // A fatal stop records exactly one entry. The message text has it after a fixed heading
        // and follows it with a line break.
        QCOMPARE(parsed.errors, QStringList(error));
        QVERIFY(parsed.errorText.startsWith(QStringLiteral("Failed to parse the XML content:\n") + error + "\n"));
    }
}

void TestXmlFormat::otherFormsOfElementsAreAccepted()
{
    // Mixes forms: the version as a child of the root, comments as an attribute, values as child
    // elements, the thrust as a child of a point, plus vxe-ext and ewt.
    const QByteArray text =
        "<engine-database vxe-ext=\".xml\"><version>3</version><engine-list>"
        "<engine comments=\"attribute comment\" ewt=\"7.5\"><mfg>Tavrel</mfg><dia>29</dia>"
        "<data><eng-data t=\"0.1\"><f>12.5</f></eng-data></data></engine>"
        "</engine-list></engine-database>";
    CEngineDatabase database;
    const ParseResult parsed = parseInto(database, text);
    QVERIFY2(parsed.ok, qPrintable(parsed.errorText));
    QCOMPARE(database.GetVersion(), QStringLiteral("3"));
    // The extensions are not taken from a file: they decide how the file is saved again.
    QCOMPARE(database.GetVEXALON_Ext(), QStringLiteral(".vxe"));
    CEngine read;
    QVERIFY(database.GetEngine(0, read));
    QCOMPARE(read.GetComments(), QStringLiteral("attribute comment"));
    // ewt is read into the empty mass, although the writer never writes it.
    QCOMPARE(read.GetEmptyMass(2), 7.5);
    QCOMPARE(read.GetMfg(), QStringLiteral("Tavrel"));
    QCOMPARE(read.GetDiameter(1), 29.0);
    // The thrust comes from the point's child element.
    QCOMPARE(read.GetData(0ul)->GetThrust(0), 12.5);
}

void TestXmlFormat::fileCannotChangeHowItIsSaved()
{
    QTemporaryDir dir;
    const QByteArray fileName = dir.filePath(QStringLiteral("odd.vxe")).toUtf8();
    QFile file(QString::fromUtf8(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file carries settings: an empty rasp-ext, a tqm-ext of ".vxe", a vxe-ext of ".eng" and a
    // last-error value.
    file.write("<engine-database rasp-ext=\"\" tqm-ext=\".vxe\" last-error=\"stale\">"
               "<vxe-ext>.eng</vxe-ext><engine-list>"
               "<engine code=\"C6\" Type=\"reloadable\" throatDia=\"3.\"><data>"
               "<eng-data t=\"0.1\" f=\"5.\"/><eng-data t=\"1.\" f=\"0.\"/></data></engine>"
               "</engine-list></engine-database>\n");
    file.close();

    CEngineDatabase database(fileName.constData());
    QVERIFY2(database.ReadCurrentFile(false), qPrintable(database.GetLastError()));
    // None of the file's settings takes hold. The database keeps ".eng", ".tqm" and ".vxe".
    QCOMPARE(database.GetRASP_Ext(), QStringLiteral(".eng"));
    QCOMPARE(database.GetTQM_Ext(), QStringLiteral(".tqm"));
    QCOMPARE(database.GetVEXALON_Ext(), QStringLiteral(".vxe"));
    // The stale last-error attribute does not become the database's error.
    QVERIFY(database.GetLastError().isEmpty());

    // Saved under its own name it stays an XML file with everything the motor holds.
    QVERIFY2(database.SaveAllEngines(), qPrintable(database.GetLastError()));
    CEngineDatabase back(fileName.constData());
    QVERIFY2(back.ReadCurrentFile(false), qPrintable(back.GetLastError()));
    CEngine read;
    QVERIFY(back.GetEngine(0, read));
    QCOMPARE(read.GetThroatDia(1), 3.0);
    QCOMPARE(read.GetData().size(), 2);
}

void TestXmlFormat::failedParseKeepsEarlierMotorsAndSaysWhere()
{
    // Motor C is never closed, so the parser meets the mismatch at "</engine-list>" on the sixth
    // line of the text.
    const QByteArray text =
        "<engine-database>\n"
        "  <engine-list>\n"
        "    <engine code=\"A\"/>\n"
        "    <engine code=\"B\"/>\n"
        "    <engine code=\"C\" dia=\"1\">\n"
        "  </engine-list>\n"
        "</engine-database>\n";
    CEngineDatabase database;
    const ParseResult parsed = parseInto(database, text);
    QVERIFY(!parsed.ok);
    // A and B are in. Whether C was added before the failure is not checked.
    QVERIFY(database.GetEngineCount() >= 2);
    CEngine read;
    QVERIFY(database.GetEngine(1, read));
    QCOMPARE(read.GetCode(), QStringLiteral("B"));
    QVERIFY2(parsed.errorText.startsWith(QStringLiteral("Failed to parse the XML content:\n")),
             qPrintable(parsed.errorText));
    // The message places the failure by line and column in the text.
    QVERIFY2(parsed.errorText.contains(QStringLiteral("Line 6, column")), qPrintable(parsed.errorText));
}

void TestXmlFormat::writesUtf8WhateverTheLocale()
{
    // The locale codec is switched to Latin-1 and switched back right after the file write, before
    // any check that could return early and leave it changed.
    QTextCodec* previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));

    CEngineDatabase database;
    CEngine motor;
    motor.SetMfg(QStringLiteral("M\u00fcller \u20ac"));
    database.AddNewEngine(motor);
    const QByteArray bytes = writeToBytes(database);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("locale.vxe"));
    CEngineDatabase_File file;
    const unsigned written = file.WriteFile(fileName, &database);
    QTextCodec::setCodecForLocale(previous);

    // The stream output holds the manufacturer as UTF-8 bytes whatever the locale codec is.
    QVERIFY(bytes.contains("mfg=\"M\xc3\xbcller \xe2\x82\xac\""));
    // The file wrapper with the path given per call reports success as 0.
    QCOMPARE(written, 0u);
    QFile check(fileName);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QVERIFY(check.readAll().contains("mfg=\"M\xc3\xbcller \xe2\x82\xac\""));

    CEngineDatabase back;
    // A fresh file wrapper reads the file back into a second database, giving the same
    // manufacturer.
    QCOMPARE(CEngineDatabase_File().ReadFile(fileName, &back), 0u);
    CEngine read;
    QVERIFY(back.GetEngine(0, read));
    QCOMPARE(read.GetMfg(), motor.GetMfg());
}

void TestXmlFormat::streamWrapperRoundTrip()
{
    CEngineDatabase database;
    CEngine motor = fullMotor();
    database.AddNewEngine(motor);
    QByteArray bytes;
    CEngineDatabase_Stream writer(&bytes, QIODevice::WriteOnly);
    // The stream wrapper's write has to succeed with no error text.
    QCOMPARE(writer.WriteStream(&database), 0u);
    QVERIFY(writer.getLastErrors().isEmpty());

    CEngineDatabase back;
    CEngineDatabase_Stream reader(&bytes, QIODevice::ReadOnly);
    // Reading the same array back with a read-only stream.
    QCOMPARE(reader.ReadStream(&back), 0u);
    QVERIFY(reader.getLastErrors().isEmpty());
    CEngine read;
    QVERIFY(back.GetEngine(0, read));
    QVERIFY(read.IsIdentical(motor));

    // The engine tag is never closed.
    QByteArray broken("<engine-database><engine-list><engine code=\"Z\"></engine-list>");
    CEngineDatabase_Stream brokenReader(&broken, QIODevice::ReadOnly);
    // The stream reader returns 1015 for this failed parse, the same result the file wrapper gives
    // for a broken file.
    QCOMPARE(brokenReader.ReadStream(&back), 1015u);
    // back keeps the motor from the good read. The failed read does not clear it, and the count of
    // two includes what the broken text began.
    QCOMPARE(back.GetEngineCount(), 2);
    QVERIFY(brokenReader.getLastErrors().startsWith(QStringLiteral("Failed to parse the XML content:\nLine 1, column")));
}

void TestXmlFormat::fileWrapperRoundTrip()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("motors.vxe"));
    CEngineDatabase database;
    database.SetVersion("1");
    CEngine motor = fullMotor();
    database.AddNewEngine(motor);

    // A wrapper built with a path writes to that path when called without one.
    CEngineDatabase_File writer(fileName);
    QCOMPARE(writer.WriteFile(&database), 0u);
    QVERIFY(writer.getLastErrors().isEmpty());
    // No declaration: the file starts with the root element.
    QFile check(fileName);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QVERIFY(check.readAll().startsWith("<engine-database  version=\"1\">\n"));

    CEngineDatabase back;
    CEngineDatabase_File reader;
    // A wrapper built without a name takes the path on each call.
    QCOMPARE(reader.ReadFile(fileName, &back), 0u);
    QVERIFY(reader.getLastErrors().isEmpty());
    QCOMPARE(back.GetVersion(), QStringLiteral("1"));
    CEngine read;
    QVERIFY(back.GetEngine(0, read));
    QVERIFY(read.IsIdentical(motor));
}

void TestXmlFormat::fileWrapperAppendsToList()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("one.vxe"));
    CEngineDatabase database;
    CEngine motor;
    motor.SetCode(QStringLiteral("E9"));
    database.AddNewEngine(motor);
    // Temporary wrappers: one writes the path, another reads it into the same database.
    QCOMPARE(CEngineDatabase_File(fileName).WriteFile(&database), 0u);

    QCOMPARE(CEngineDatabase_File(fileName).ReadFile(&database), 0u);
    // Reading adds to the motor already present instead of replacing it.
    QCOMPARE(database.GetEngineCount(), 2);
}

void TestXmlFormat::fileWrapperReportsMissingFile()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("missing.vxe"));
    CEngineDatabase database;
    CEngineDatabase_File reader(fileName);
    // A file that does not exist gives 1006, and the message names the path.
    QCOMPARE(reader.ReadFile(&database), 1006u);
    QVERIFY(reader.getLastErrors().contains(fileName));

    const QString broken = dir.filePath(QStringLiteral("broken.vxe"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The second engine tag is cut off in the middle of its name.
    file.write("<engine-database><engine-list><engine code=\"A\"/><engine");
    file.close();
    QCOMPARE(reader.ReadFile(broken, &database), 1015u);
    // Motor A was read before the break, so the database ends with one motor.
    QCOMPARE(database.GetEngineCount(), 1);
    QVERIFY2(reader.getLastErrors().contains(broken), qPrintable(reader.getLastErrors()));
    QVERIFY(reader.getLastErrors().contains(QStringLiteral("line 1, column")));
}

void TestXmlFormat::fileWrapperFailedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    CEngineDatabase database;
    CEngine motor;
    database.AddNewEngine(motor);

    // A folder in place of the file cannot be replaced: the save fails and the folder stays.
    const QString blocked = dir.filePath(QStringLiteral("blocked.vxe"));
    // Creates a folder under the exact name the wrapper will try to write.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("blocked.vxe")));
    CEngineDatabase_File writer(blocked);
    // The write returns 1006 and names the path, and the folder is still there afterwards.
    QCOMPARE(writer.WriteFile(&database), 1006u);
    QVERIFY(writer.getLastErrors().contains(blocked));
    QVERIFY(QFileInfo(blocked).isDir());

    // None of the parent folders exists, and the write does not create them.
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/x.vxe"));
    QCOMPARE(writer.WriteFile(nowhere, &database), 1006u);
    QVERIFY(writer.getLastErrors().contains(nowhere));
    // No file appears at the failed path.
    QVERIFY(!QFile::exists(nowhere));
}

// A large file fails while it is written; a file of one plain motor sits in the write buffer
// until the end, so its failure shows only when the file is committed. Either way the write
// fails with its cause and leaves no file behind.
void TestXmlFormat::fileWrapperWritesAgainAfterFullDisk_data()
{
    QTest::addColumn<int>("motors");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("limit");
    // Forty copies of a motor with 403 points make a text far larger than 64 KiB.
    QTest::newRow("large file") << 40 << 400 << 64 * 1024;
    // One plain motor with a limit of 64 bytes, so the text is cut part-way through.
    QTest::newRow("small file cut part-way") << 1 << 0 << 64;
    // A limit of 0, so not a single byte fits.
    QTest::newRow("small file without room") << 1 << 0 << 0;
}

void TestXmlFormat::fileWrapperWritesAgainAfterFullDisk()
{
    QFETCH(int, motors);
    QFETCH(int, points);
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("big.vxe"));
    CEngineDatabase database;
    CEngine motor = fullMotor();
    for (int i = 0; i < points; ++i)
        addPoint(&motor, 0.01 * i, 5.0, 10.0, 35.0);
    for (int i = 0; i < motors; ++i)
        database.AddNewEngine(motor);
    const QByteArray expected = writeToBytes(database);
    // The limit must be smaller than the text, or the write would not fail.
    QVERIFY(expected.size() > limit);

    CEngineDatabase_File writer(fileName);
    {
        // A file-size limit stands in for a full disk: writes past it fail.
        struct sigaction ignore {};
        struct sigaction previousAction {};
        // Past the limit, the system would send SIGXFSZ, which ends the process by default.
        // Ignored, the write fails with EFBIG instead.
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &previousAction);
        // The old limits are saved for restoring. Only the soft limit rlim_cur is lowered, which
        // the process is allowed to raise again.
        rlimit previous {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        small.rlim_cur = static_cast<rlim_t>(limit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // Only this write runs under the limit. The limit and the handler are both restored before
        // any check that could return early.
        const unsigned failed = writer.WriteFile(&database);
        setrlimit(RLIMIT_FSIZE, &previous);
        sigaction(SIGXFSZ, &previousAction, nullptr);
        QCOMPARE(failed, 1006u);
        // The message names the file and the system's text for EFBIG, decoded from the locale's
        // encoding.
        QCOMPARE(writer.getLastErrors(), QStringLiteral("Unable to write engine data file:\n%1\nError: %2")
                                             .arg(fileName, QString::fromLocal8Bit(std::strerror(EFBIG))));
        // Neither the target nor any hidden file is left in the folder.
        QVERIFY(!QFile::exists(fileName));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The same writer saves whole once there is room again.
    QCOMPARE(writer.WriteFile(&database), 0u);
    // The same writer object succeeds without leftover error text from the failed attempt.
    QVERIFY2(writer.getLastErrors().isEmpty(), qPrintable(writer.getLastErrors()));
    QFile written(fileName);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The retry writes exactly what the stream writer produces.
    QCOMPARE(written.readAll(), expected);
}

void TestXmlFormat::wrappersRefuseNullDatabase()
{
    QByteArray bytes;
    CEngineDatabase_Stream stream(&bytes, QIODevice::ReadWrite);
    // Both wrappers return 1047 for a null database, in both directions.
    QCOMPARE(stream.WriteStream(nullptr), 1047u);
    QCOMPARE(stream.ReadStream(nullptr), 1047u);
    QVERIFY(!stream.getLastErrors().isEmpty());
    CEngineDatabase_File file(QStringLiteral("unused.vxe"));
    QCOMPARE(file.ReadFile(nullptr), 1047u);
    QCOMPARE(file.WriteFile(nullptr), 1047u);
    // The write with a null database must not create the named file in the working directory.
    QVERIFY(!QFile::exists(QStringLiteral("unused.vxe")));
}

void TestXmlFormat::databaseSavesAndReadsXmlFiles()
{
    QTemporaryDir dir;
    const QByteArray fileName = dir.filePath(QStringLiteral("motors.vxe")).toUtf8();
    // The database is given the path at construction, which SaveAllEngines and ReadCurrentFile
    // both use.
    CEngineDatabase database(fileName.constData());
    database.SetVersion("4");
    CEngine motor = fullMotor();
    // Derived values that do not fit the curve must come back untouched.
    motor.SetAvgThrust(123.0, 0);
    database.AddNewEngine(motor);
    CEngine plain;
    plain.SetCode(QStringLiteral("A8"));
    database.AddNewEngine(plain);
    QVERIFY2(database.SaveAllEngines(), qPrintable(database.GetLastError()));
    // A successful save leaves no error text.
    QVERIFY(database.GetLastError().isEmpty());

    CEngineDatabase back(fileName.constData());
    QVERIFY2(back.ReadCurrentFile(false), qPrintable(back.GetLastError()));
    QVERIFY(back.GetLastError().isEmpty());
    QCOMPARE(back.GetVersion(), QStringLiteral("4"));
    QCOMPARE(back.GetEngineCount(), 2);
    CEngine read;
    QVERIFY(back.GetEngine(0, read));
    // The motor with its out-of-line average thrust has to compare identical after the file round
    // trip.
    QVERIFY(read.IsIdentical(motor));
    QCOMPARE(read.GetAvgThrust(0), 123.0);

    // Appending the same file doubles the list; a fresh read replaces it.
    QVERIFY(back.ReadCurrentFile(true));
    // Two motors read twice give four.
    QCOMPARE(back.GetEngineCount(), 4);
    QVERIFY(back.ReadCurrentFile(false));
    QCOMPARE(back.GetEngineCount(), 2);
}

void TestXmlFormat::databaseReadFailureKeepsMotorsAndSaysWhere()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("cut.vxe"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Motor B is cut off inside its first point tag. That tag starts on the tenth line of the
    // text: root, list, A, data, point, two closing tags, B, data, then the point.
    file.write("<engine-database>\n"
               "  <engine-list>\n"
               "    <engine code=\"A\">\n"
               "      <data>\n"
               "        <eng-data t=\"0.1\" f=\"5\"/>\n"
               "      </data>\n"
               "    </engine>\n"
               "    <engine code=\"B\">\n"
               "      <data>\n"
               "        <eng-data t=\"0.1\"");
    file.close();

    const QByteArray name = fileName.toUtf8();
    CEngineDatabase database(name.constData());
    QVERIFY(!database.ReadCurrentFile(false));
    // At least motor A, with its one point, survives the failure.
    QVERIFY(database.GetEngineCount() >= 1);
    CEngine read;
    QVERIFY(database.GetEngine(0, read));
    QCOMPARE(read.GetCode(), QStringLiteral("A"));
    QCOMPARE(read.GetData().size(), 1);
    const QString error = database.GetLastError();
    QVERIFY2(error.startsWith(QStringLiteral("Failed to parse the XML content:\n")), qPrintable(error));
    QVERIFY2(error.contains(fileName + QStringLiteral(", line 10, column")), qPrintable(error));

    // A name whose file does not exist fails the read, and the message names the file.
    CEngineDatabase missing(dir.filePath(QStringLiteral("none.vxe")).toUtf8().constData());
    QVERIFY(!missing.ReadCurrentFile(false));
    QVERIFY(missing.GetLastError().contains(QStringLiteral("none.vxe")));
}

void TestXmlFormat::databaseFailedSaveNamesTheFile()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("kept.vxe"));
    QFile old(fileName);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();

    // The path runs through an ordinary file as if that file were a folder, so nothing can be
    // created there.
    CEngineDatabase database(QString(fileName + QStringLiteral("/inside.vxe")).toUtf8().constData());
    CEngine motor;
    database.AddNewEngine(motor);
    QVERIFY(!database.SaveAllEngines());
    // The message names the file.
    QVERIFY(database.GetLastError().contains(fileName));
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The existing file is not touched by the failed save.
    QCOMPARE(old.readAll(), QByteArray("old content"));
}

void TestXmlFormat::malformedInputEndsTheParse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("parses");

    const QByteArray head = "<engine-database><engine-list><engine code=\"A\"><data>";
    // Empty input has no root element, which is an error.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("truncated in a tag") << head + "<eng-data t=\"0.1\" f=" << false;
    // Well-formed so far, but nothing is closed at the end.
    QTest::newRow("truncated after a point") << head + "<eng-data t=\"0.1\" f=\"3\"/>" << false;
    // The length 11 is given explicitly because the bytes start with a NUL, which would end a C
    // string there.
    QTest::newRow("garbage") << QByteArray("\x00\xff\xfe<\x01\x02>>&&;", 11) << false;
    // Closing tags in the wrong order.
    QTest::newRow("crossed tags") << QByteArray("<engine-database><engine-list></engine-database></engine-list>")
                                  << false;
    // A second root after the first one closes.
    QTest::newRow("two roots") << QByteArray("<engine-database><engine-list/></engine-database><engine-database/>")
                               << false;

    // Entities that expand to more text than any motor file holds.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE engine-database [\n<!ENTITY l0 \"lol\">\n";
    // Each of the nine levels repeats the level below ten times, so l9 stands for 10^9 copies of
    // "lol", about 3 GB of text. The parse must fail instead.
    for (int i = 1; i < 10; ++i)
        laughs += QStringLiteral("<!ENTITY l%1 \"&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;\">\n")
                      .arg(i)
                      .arg(i - 1)
                      .toLatin1();
    laughs += "]>\n<engine-database><engine-list><engine><comments>&l9;</comments></engine></engine-list>"
              "</engine-database>\n";
    QTest::newRow("entity expansion") << laughs << false;

    // Deep nesting inside an element that is skipped with its subtree.
    QByteArray deep = "<engine-database><engine-list><engine code=\"A\">";
    // 20000 levels of unknown elements under one motor. The parse must still succeed, so the depth
    // of a skipped subtree does not stop the read.
    for (int i = 0; i < 20000; ++i)
        deep += "<x>";
    for (int i = 0; i < 20000; ++i)
        deep += "</x>";
    deep += "<data/></engine></engine-list></engine-database>";
    QTest::newRow("deeply nested unknown child") << deep << true;
}

void TestXmlFormat::malformedInputEndsTheParse()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, parses);

    CEngineDatabase database;
    const ParseResult parsed = parseInto(database, text);
    QCOMPARE(parsed.ok, parses);
    // Every failing row must also produce message text.
    if (!parses)
        QVERIFY(!parsed.errorText.isEmpty());
}

// What a read skips is told with the line of the first such thing and the count of the others; a
// subtree skipped as a whole counts once. Lines are counted as the user sees them.
void TestXmlFormat::skippedContentIsTold_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("skipped");
    QTest::addColumn<int>("motors");

    const QByteArray head = "<engine-database>\n<engine-list>\n<engine code=\"A\">\n";
    const QByteArray tail = "</engine>\n</engine-list>\n</engine-database>\n";
    // T and F on both points are unknown: four attributes, with the first reported and three
    // counted.
    QTest::newRow("points with upper-case names")
        << QByteArray(head + "<data>\n<eng-data T=\"1.\" F=\"2.\"/>\n<eng-data T=\"2.\" F=\"0.\"/>\n</data>\n" + tail)
        << "Line 5: the attribute \"T\" of \"eng-data\" (and 3 more)." << 1;
    // An engine placed directly in the root is skipped as a whole. No motor results, and its curve
    // is not reported separately.
    QTest::newRow("motor outside the list")
        << QByteArray("<engine-database>\n  <engine code=\"A\">\n    <data><eng-data t=\"1.\" f=\"2.\"/></data>\n"
                      "  </engine>\n</engine-database>\n")
        << "Line 2: the element \"engine\" in \"engine-database\"." << 0;
    // The notes element with its attribute, text, child, comment and processing instruction is one
    // skipped subtree and counts once.
    QTest::newRow("unknown child of a motor, with a subtree")
        << QByteArray(head + "<data/>\n<notes lang=\"en\">text<b>bold</b><!-- c --><?pi x?></notes>\n" + tail)
        << "Line 5: the element \"notes\" in \"engine\"." << 1;
    QTest::newRow("unknown child of a point")
        << QByteArray(head + "<data>\n<eng-data t=\"1.\"><note/></eng-data>\n</data>\n" + tail)
        << "Line 5: the element \"note\" in \"eng-data\"." << 1;
    QTest::newRow("unknown child of the root")
        << QByteArray("<engine-database>\n<meta/>\n<engine-list/>\n</engine-database>\n")
        << "Line 2: the element \"meta\" in \"engine-database\"." << 0;
    QTest::newRow("unknown attribute of the root")
        << QByteArray("<engine-database colour=\"red\">\n<engine-list/>\n</engine-database>\n")
        << "Line 1: the attribute \"colour\" of \"engine-database\"." << 0;
    QTest::newRow("program settings on the root")
        << QByteArray("<?xml version=\"1.0\"?>\n<engine-database rasp-ext=\".txt\" last-error=\"x\">\n"
                      "<engine-list/>\n</engine-database>\n")
        << "Line 2: the attribute \"rasp-ext\" of \"engine-database\" (and 1 more)." << 0;
    // The same setting as a child of the root is skipped as an element.
    QTest::newRow("program setting as a child of the root")
        << QByteArray("<engine-database>\n<engine-list/>\n<vxe-ext>.xml</vxe-ext>\n</engine-database>\n")
        << "Line 3: the element \"vxe-ext\" in \"engine-database\"." << 0;
    // comments is read as text, so an attribute on it is skipped.
    QTest::newRow("attribute of a child read as text")
        << QByteArray(head + "<comments lang=\"en\">text</comments>\n<data/>\n" + tail)
        << "Line 4: the attribute \"lang\" of \"comments\"." << 1;
    QTest::newRow("attribute of the motor list")
        << QByteArray("<engine-database>\n<engine-list sorted=\"yes\">\n</engine-list>\n</engine-database>\n")
        << "Line 2: the attribute \"sorted\" of \"engine-list\"." << 0;
    QTest::newRow("attribute of a curve")
        << QByteArray(head + "<data unit=\"lbf\">\n</data>\n" + tail)
        << "Line 4: the attribute \"unit\" of \"data\"." << 1;
    // Text directly in the root is reported, trimmed of its line breaks.
    QTest::newRow("text in the root")
        << QByteArray("<engine-database>\nmotors\n<engine-list/>\n</engine-database>\n")
        << "Line 2: the text \"motors\" in \"engine-database\"." << 0;
    QTest::newRow("text in the motor list")
        << QByteArray("<engine-database>\n<engine-list>\n\n  two motors<engine/>\n</engine-list>\n</engine-database>\n")
        << "Line 4: the text \"two motors\" in \"engine-list\"." << 1;
    // The message keeps the first 27 characters, "a fast motor for small rock", and adds "...".
    QTest::newRow("long text in a motor, shortened")
        << QByteArray(head + "  a fast motor for small rockets and big fun\n<data/>\n" + tail)
        << "Line 4: the text \"a fast motor for small rock...\" in \"engine\"." << 1;
    // Text after a point inside data.
    QTest::newRow("text in a curve")
        << QByteArray(head + "<data>\n<eng-data t=\"1.\"/> 2 N\n</data>\n" + tail)
        << "Line 5: the text \"2 N\" in \"data\"." << 1;
    QTest::newRow("text in a point")
        << QByteArray(head + "<data>\n<eng-data t=\"1.\">7</eng-data>\n</data>\n" + tail)
        << "Line 5: the text \"7\" in \"eng-data\"." << 1;
    QTest::newRow("comment before the root")
        << QByteArray("<?xml version=\"1.0\"?>\n<!-- made\nby hand -->\n<engine-database><engine-list/></engine-database>\n")
        << "Line 2: the comment \"made by hand\"." << 0;
    QTest::newRow("comment after the root")
        << QByteArray("<engine-database><engine-list/></engine-database>\n\n<!-- end -->\n")
        << "Line 3: the comment \"end\"." << 0;
    // A processing instruction is reported by its target.
    QTest::newRow("processing instruction")
        << QByteArray(head + "<?editor cursor=\"3\"?>\n<data/>\n" + tail)
        << "Line 4: the processing instruction \"editor\"." << 1;
    // The diameter's non-numeric text is reported as a value, not as an attribute.
    QTest::newRow("number that is none")
        << QByteArray(QByteArray(head).replace("code=\"A\"", "code=\"A\" dia=\"abc\"") + "<data/>\n" + tail)
        << "Line 3: the value \"abc\" of \"dia\" in \"engine\"." << 1;
    QTest::newRow("number as a child element")
        << QByteArray(head + "<len>long</len>\n<data/>\n" + tail)
        << "Line 4: the value \"long\" of \"len\" in \"engine\"." << 1;
    QTest::newRow("point value that is no number")
        << QByteArray(head + "<data>\n<eng-data t=\"1.\" m=\"n/a\"/>\n</data>\n" + tail)
        << "Line 5: the value \"n/a\" of \"m\" in \"eng-data\"." << 1;
    // 2.5 is not an integer, so it is not a division count.
    QTest::newRow("divisions that are no integer")
        << QByteArray(head + "<tDiv>2.5</tDiv>\n<data/>\n" + tail)
        << "Line 4: the value \"2.5\" of \"tDiv\" in \"engine\"." << 1;
    QTest::newRow("switch that is no integer")
        << QByteArray(head + "<auto-calc-cg>yes</auto-calc-cg>\n<data/>\n" + tail)
        << "Line 4: the value \"yes\" of \"auto-calc-cg\" in \"engine\"." << 1;
    // A type keyword the motor does not know.
    QTest::newRow("motor type that is no keyword")
        << QByteArray(head + "<Type>Turbo</Type>\n<data/>\n" + tail)
        << "Line 4: the value \"Turbo\" of \"Type\" in \"engine\"." << 1;
    // RASP's dash notation is not accepted here. The XML form separates delays with commas.
    QTest::newRow("delays in RASP notation")
        << QByteArray(head + "<delays>3-5-P</delays>\n<data/>\n" + tail)
        << "Line 4: the value \"3-5-P\" of \"delays\" in \"engine\"." << 1;
    // An empty part between two commas makes the whole list unreadable.
    QTest::newRow("delays with an empty part")
        << QByteArray(head + "<delays>3,,5</delays>\n<data/>\n" + tail)
        << "Line 4: the value \"3,,5\" of \"delays\" in \"engine\"." << 1;
    // Values the motor takes but the writer never writes: a save would drop them.
    QTest::newRow("empty mass, never written")
        << QByteArray(QByteArray(head).replace("code=\"A\"", "code=\"A\" ewt=\"12.5\"") + "<data/>\n" + tail)
        << "Line 3: the attribute \"ewt\" of \"engine\"." << 1;
    // Even 1e-300 is reported, since any value other than the default would be lost by a save.
    QTest::newRow("empty mass the smallest step above its default")
        << QByteArray(QByteArray(head).replace("code=\"A\"", "code=\"A\" ewt=\"1e-300\"") + "<data/>\n" + tail)
        << "Line 3: the attribute \"ewt\" of \"engine\"." << 1;
    QTest::newRow("file name as a child element")
        << QByteArray(head + "<data/>\n<fileSpec>/motors/c6.eng</fileSpec>\n" + tail)
        << "Line 5: the element \"fileSpec\" in \"engine\"." << 1;
    QTest::newRow("burning motor")
        << QByteArray(QByteArray(head).replace("code=\"A\"", "code=\"A\" ignited=\"1\"") + "<data/>\n" + tail)
        << "Line 3: the attribute \"ignited\" of \"engine\"." << 1;
    QTest::newRow("graph limits of an edit")
        << QByteArray(QByteArray(head).replace("code=\"A\"", "code=\"A\" TempBurnTime=\"2.5\" TempPeakThrust=\"30.\"")
                      + "<data/>\n" + tail)
        << "Line 3: the attribute \"TempBurnTime\" of \"engine\" (and 1 more)." << 1;
    // A value that is never written and also fails to convert is reported once, as the bad value.
    QTest::newRow("value never written that is no number, told once")
        << QByteArray(head + "<ewt>heavy</ewt>\n<data/>\n" + tail)
        << "Line 4: the value \"heavy\" of \"ewt\" in \"engine\"." << 1;
    // data as an attribute is unknown. The curve is read only as an element.
    QTest::newRow("curve as an attribute")
        << QByteArray(QByteArray(head).replace("code=\"A\"", "code=\"A\" data=\"0 1\"") + tail)
        << "Line 3: the attribute \"data\" of \"engine\"." << 1;
    // An attribute that shares its element's name is still just an unknown attribute.
    QTest::newRow("attribute named like its element")
        << QByteArray(QByteArray(head).replace("code=\"A\"", "code=\"A\" engine=\"1\"") + tail)
        << "Line 3: the attribute \"engine\" of \"engine\"." << 1;
    QTest::newRow("tag over several lines")
        << QByteArray(head + "<data>\n<eng-data t=\"1.\"\n  f=\"2.\"\n  weight=\"3\"/>\n</data>\n" + tail)
        << "Line 5: the attribute \"weight\" of \"eng-data\"." << 1;
    QTest::newRow("text told after a later comment")
        << QByteArray(head + "\n  fast\n  <!-- c -->\n<data/>\n" + tail)
        << "Line 5: the text \"fast\" in \"engine\" (and 1 more)." << 1;
    QTest::newRow("CR LF line ends")
        << QByteArray("<engine-database>\r\n<engine-list>\r\n\r\n<engine colour=\"red\"/>\r\n</engine-list>\r\n</engine-database>\r\n")
        << "Line 4: the attribute \"colour\" of \"engine\"." << 1;
    QTest::newRow("lone CR line ends")
        << QByteArray("<engine-database>\r<engine-list>\r\r<engine colour=\"red\"/>\r</engine-list>\r</engine-database>\r")
        << "Line 4: the attribute \"colour\" of \"engine\"." << 1;
    QTest::newRow("one of each, first by line")
        << QByteArray("<engine-database>\n<engine-list>\n<engine code=\"A\" colour=\"red\">\n<data>\n"
                      "<eng-data t=\"x\"/>\n</data>\n<note/>\n</engine>\n</engine-list>\n</engine-database>\n"
                      "<!-- end -->\n")
        << "Line 3: the attribute \"colour\" of \"engine\" (and 3 more)." << 1;
}

void TestXmlFormat::skippedContentIsTold()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, skipped);
    QFETCH(int, motors);

    CEngineDatabase database;
    // Skipped content is only reported; the read still succeeds with no error.
    QVERIFY2(readAsFile(database, text), qPrintable(database.GetLastError()));
    QVERIFY(database.GetLastError().isEmpty());
    QCOMPARE(database.GetSkippedContent(), skipped);
    QCOMPARE(database.GetEngineCount(), motors);

    // The next read starts afresh.
    QVERIFY(readAsFile(database, "<engine-database><engine-list/></engine-database>"));
    QCOMPARE(database.GetSkippedContent(), QString());
}

// Everything of these files reaches the database, in whichever form it comes.
void TestXmlFormat::contentThatIsReadIsNotTold_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("motors");

    // A declaration with standalone, a version attribute, a negative tDiv, and numbers with
    // exponents or signs are all read without a report.
    QTest::newRow("declaration, version, CR LF")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                      "<engine-database version=\"2\">\r\n  <engine-list>\r\n    <engine code=\"A\" Type=\"hybrid\""
                      " delays=\"0,4,1000\" auto-calc-mass=\"0\" tDiv=\"-3\">\r\n      <data>\r\n"
                      "        <eng-data t=\"0.\" f=\"0.\" m=\"1e+02\" cg=\"-4.5\"/>\r\n      </data>\r\n"
                      "    </engine>\r\n  </engine-list>\r\n</engine-database>\r\n")
        << 1;
    // A UTF-8 byte-order mark before the root.
    QTest::newRow("byte-order mark")
        << QByteArray("\xef\xbb\xbf<engine-database><engine-list><engine code=\"A\"/></engine-list></engine-database>")
        << 1;
    // Entities, blanks around a number, and several CDATA sections joined in one element.
    QTest::newRow("values as child elements")
        << QByteArray("<engine-database><version>3</version><engine-list><engine><mfg>Tavrel &amp; Co</mfg>"
                      "<dia> 29 </dia><comments><![CDATA[a & b]]> and <![CDATA[c]]></comments>"
                      "<data><eng-data><t>0.5</t><f>1</f></eng-data></data></engine></engine-list></engine-database>")
        << 1;
    // Empty elements and a bare engine give two motors.
    QTest::newRow("empty elements")
        << QByteArray("<engine-database><engine-list><engine><comments/><data/></engine><engine/></engine-list>"
                      "</engine-database>")
        << 2;
    // A save leaves these out and they read back as they were.
    QTest::newRow("values never written, at their defaults")
        << QByteArray("<engine-database><engine-list><engine code=\"A\" ewt=\"0\" ignited=\"0\" fileSpec=\"\""
                      " TempBurnTime=\"0.\" TempPeakThrust=\"-0\"><TempBurnTime>0e5</TempBurnTime><fileSpec/>"
                      "<data/></engine></engine-list></engine-database>")
        << 1;
    // An empty delays attribute is read as a value, not skipped.
    QTest::newRow("empty delays")
        << QByteArray("<engine-database><engine-list><engine code=\"A\" delays=\"\"><data/></engine>"
                      "</engine-list></engine-database>")
        << 1;
}

void TestXmlFormat::contentThatIsReadIsNotTold()
{
    QFETCH(QByteArray, text);
    QFETCH(int, motors);

    CEngineDatabase database;
    QVERIFY2(readAsFile(database, text), qPrintable(database.GetLastError()));
    QCOMPARE(database.GetSkippedContent(), QString());
    QCOMPARE(database.GetEngineCount(), motors);
}

// Empty delays read as none, as a motor whose writer left the attribute out: the two motors are
// the same, and a save writes them alike.
void TestXmlFormat::emptyDelaysReadAsNone_data()
{
    // The writer's text with "from" replaced by "to".
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // Replacing " Type=" inserts delays="" just before Type inside the engine tag.
    QTest::newRow("empty attribute") << QByteArray(" Type=") << QByteArray(" delays=\"\" Type=");
    // The child elements go just before the curve.
    QTest::newRow("empty child element") << QByteArray("<data") << QByteArray("<delays></delays><data");
    QTest::newRow("child element without content") << QByteArray("<data") << QByteArray("<delays/><data");
}

void TestXmlFormat::emptyDelaysReadAsNone()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);

    CEngine withoutDelays;
    withoutDelays.SetCode(QStringLiteral("C6"));
    addPoint(&withoutDelays, 0.0, 0.0, 0.0, 0.0);
    CEngineDatabase written;
    written.AddNewEngine(withoutDelays);
    const QByteArray bytes = writeToBytes(written);
    // A motor without delays writes no delays at all, so each row adds them empty by hand.
    QVERIFY(!bytes.contains("delays"));

    CEngineDatabase database;
    QByteArray text = bytes;
    // The text being replaced must occur exactly once, so the insertion lands in one place.
    QCOMPARE(text.count(from), 1);
    QVERIFY2(readAsFile(database, text.replace(from, to)), qPrintable(database.GetLastError()));
    QCOMPARE(database.GetSkippedContent(), QString());
    CEngine read;
    QVERIFY(database.GetEngine(0, read));
    QVERIFY(read.GetDelays().isEmpty());

    CEngineDatabase fromWriter;
    QVERIFY(readAsFile(fromWriter, bytes));
    CEngine readFromWriter;
    QVERIFY(fromWriter.GetEngine(0, readFromWriter));
    // The motor read from the edited text equals the one read from the writer's own text.
    QVERIFY(read.IsIdentical(readFromWriter));
    // Saving the read motor gives back exactly the original bytes, so the empty delays vanish.
    QCOMPARE(writeToBytes(database), bytes);
}

// A file this program saved holds nothing that its read skips, whatever its motors hold.
void TestXmlFormat::filesThisProgramWritesReadWhole()
{
    QTemporaryDir dir;
    const QByteArray fileName = dir.filePath(QStringLiteral("saved.vxe")).toUtf8();
    CEngineDatabase database(fileName.constData());
    database.SetVersion("7");
    CEngine full = fullMotor();
    // What the motor holds but no file carries: a save leaves it out, so nothing is to be told.
    full.SetFileSpec(QStringLiteral("/motors/c6.eng"));
    full.SetEmptyMass(11.8, 2);
    full.Ignite();
    full.SetTempBurnTime(2.5);
    full.SetTempPeakThrust(20.0, 0);
    // Hand-made mass and CG curves, a plugged motor and every motor type.
    for (unsigned type : {1u, 2u, 3u, 4u}) {
        // The same motor is added once per type, four motors in all.
        full.SetType(type);
        database.AddNewEngine(full);
    }
    CEngine plugged;
    plugged.SetCode(QStringLiteral("D3"));
    // PluggedDelay is put in the delay list to make this motor the plugged one.
    QVector<int> delays{CEngine::PluggedDelay};
    plugged.SetDelays(delays);
    // A comment that holds a CDATA end marker, an ampersand and text shaped like an XML comment.
    plugged.SetComments(QStringLiteral("]]>&<!-- not a comment -->"));
    addPoint(&plugged, 0.0, 0.0, 0.0, 0.0);
    database.AddNewEngine(plugged);
    CEngine empty;
    database.AddNewEngine(empty);
    QVERIFY2(database.SaveAllEngines(), qPrintable(database.GetLastError()));

    CEngineDatabase back(fileName.constData());
    QVERIFY2(back.ReadCurrentFile(false), qPrintable(back.GetLastError()));
    QCOMPARE(back.GetSkippedContent(), QString());
    // Four typed copies, the plugged motor and the default one make six.
    QCOMPARE(back.GetEngineCount(), 6);
    CEngine read;
    // Index 4 is the plugged motor, which comes after the four typed copies.
    QVERIFY(back.GetEngine(4, read));
    QCOMPARE(read.GetComments(), plugged.GetComments());

    // The stream writer's text as well.
    CEngineDatabase fromStream;
    // The stream writer's text for the same database reads whole too.
    QVERIFY(readAsFile(fromStream, writeToBytes(database)));
    QCOMPARE(fromStream.GetSkippedContent(), QString());
    QCOMPARE(fromStream.GetEngineCount(), 6);
}

// A text read as UTF-8 (it declares no other encoding) that holds other bytes is refused as
// malformed XML, with its place: the reader would turn the byte into U+FFFD and a save would
// write that for good. Declared encodings, byte-order marks and UTF-16 read as before.
void TestXmlFormat::bytesThatAreNotUtf8AreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("reason");

    const QString notUtf8 = QStringLiteral("is not UTF-8");
    const QString endsInside = QStringLiteral("the text ends inside a UTF-8 character");
    QTest::newRow("Latin-1 without declaration")
        << muellerMotor("M\xfcller") << false << 3 << 15 << "the byte 0xFC " + notUtf8;
    QTest::newRow("Latin-1 declared UTF-8")
        << muellerMotor("M\xfcller", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") << false << 4 << 15 << notUtf8;
    QTest::newRow("Latin-1 declared utf-8 in lower case")
        << muellerMotor("M\xfcller", "<?xml version='1.0' encoding='utf-8'?>\n") << false << 4 << 15 << notUtf8;
    // A declared single-byte encoding reads the byte as a character, and the read succeeds.
    QTest::newRow("Latin-1 declared ISO-8859-1")
        << muellerMotor("M\xfcller", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n") << true << 0 << 0 << QString();
    QTest::newRow("Latin-1 declared windows-1252")
        << muellerMotor("M\xfcller", "<?xml version=\"1.0\" encoding='windows-1252'?>\n") << true << 0 << 0 << QString();
    // The reader reads an encoding it does not know as UTF-8.
    QTest::newRow("Latin-1 declared in an unknown encoding")
        << muellerMotor("M\xfcller", "<?xml version=\"1.0\" encoding=\"x-motors\"?>\n") << false << 4 << 15 << notUtf8;
    // Proper UTF-8 reads, and the manufacturer compares equal in the check below.
    QTest::newRow("UTF-8")
        << muellerMotor("M\xc3\xbcller") << true << 0 << 0 << QString();
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xef\xbb\xbf" + muellerMotor("M\xc3\xbcller")) << true << 0 << 0 << QString();
    // The mark takes no column. The 44 characters before the value's second character put the bad
    // byte at column 45.
    QTest::newRow("Latin-1 after a byte-order mark")
        << QByteArray("\xef\xbb\xbf<engine-database><engine-list><engine mfg=\"M\xfcller\"/></engine-list></engine-database>")
        << false << 1 << 45 << notUtf8;
    // Builds UTF-16 little-endian by hand: the mark FF FE, then each character's low byte followed
    // by its high byte.
    QByteArray utf16("\xff\xfe");
    for (const QChar c : QString::fromUtf8(muellerMotor("M\xc3\xbcller")))
        utf16 += char(c.unicode() & 0xff) + QByteArray(1, char(c.unicode() >> 8));
    QTest::newRow("UTF-16 with byte-order mark") << utf16 << true << 0 << 0 << QString();
    // An overlong two-byte form is refused at its lead byte.
    QTest::newRow("overlong form of \"<\"")
        << muellerMotor("M\xc0\xbcller") << false << 3 << 15 << "the byte 0xC0 " + notUtf8;
    // Surrogate code points are not allowed in UTF-8, so the sequence is refused at its lead byte.
    QTest::newRow("surrogate")
        << muellerMotor("M\xed\xa0\x80ller") << false << 3 << 15 << "the byte 0xED " + notUtf8;
    // A three-byte lead followed by only one continuation byte before plain letters.
    QTest::newRow("character cut off inside the text")
        << muellerMotor("M\xe2\x82ller") << false << 3 << 15 << "the byte 0xE2 " + notUtf8;
    // Replacing every line feed with CR LF leaves the place unchanged.
    QTest::newRow("CR LF line ends")
        << muellerMotor("M\xe4rz").replace("\n", "\r\n") << false << 3 << 15 << notUtf8;
    // Here the byte is the whole value, directly after the 13 characters of <engine mfg=", so it
    // is in column 14.
    QTest::newRow("lone CR line ends")
        << muellerMotor("\xe4").replace("\n", "\r") << false << 3 << 14 << notUtf8;
    QTest::newRow("bad first byte")
        << QByteArray("\xa0" + muellerMotor("M\xc3\xbcller")) << false << 1 << 1 << "the byte 0xA0 " + notUtf8;
    // Cut off there, the text would still be a whole document.
    QTest::newRow("bad byte after the root")
        << QByteArray(muellerMotor("M\xc3\xbcller") + "\n\xa0\n") << false << 9 << 1 << "the byte 0xA0 " + notUtf8;
    QTest::newRow("character cut off at the end")
        << QByteArray(muellerMotor("M\xc3\xbcller") + "\xe2\x82") << false << 8 << 1 << endsInside;

    // Far into a large text, beyond the blocks read at a time.
    QByteArray large = "<engine-database>\n<engine-list>\n";
    for (int i = 0; i < 3000; ++i)
        large += "<engine code=\"C" + QByteArray::number(i) + "\" mfg=\"M\xc3\xbcller\"><data/></engine>\n";
    large += "<engine code=\"last\" mfg=\"\xe2\x82\xac M\xfcller\"/>\n</engine-list>\n</engine-database>\n";
    QTest::newRow("bad byte far into a large text") << large << false << 3003 << 29 << notUtf8;

    // A character whose bytes straddle two blocks of the check is whole.
    QByteArray straddling = "<engine-database>\n<engine-list>\n<engine mfg=\"x\">\n<comments>";
    // Pads with 'a' until the text is 65535 bytes long, so the character's two bytes land at
    // offsets 65535 and 65536, on either side of the 64 KiB mark.
    straddling += QByteArray(65535 - straddling.size(), 'a');
    straddling += "\xc3\xbc</comments>\n</engine>\n</engine-list>\n</engine-database>\n";
    QTest::newRow("character across blocks") << straddling << true << 0 << 0 << QString();
}

void TestXmlFormat::bytesThatAreNotUtf8AreRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, reads);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("encoding.vxe"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    const QByteArray name = fileName.toUtf8();
    CEngineDatabase database(name.constData());
    // The read's success must match the row.
    QCOMPARE(database.ReadCurrentFile(false), reads);
    const QString error = database.GetLastError();
    if (reads) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        CEngine read;
        QVERIFY(database.GetEngine(0, read));
        // The mfg holds the text for most rows. For the straddling row, the end of the comments
        // holds it instead.
        QVERIFY2(read.GetMfg() == QStringLiteral("M\u00fcller") || read.GetComments().endsWith(QStringLiteral("a\u00fc")),
                 qPrintable(read.GetMfg()));
    } else {
        QVERIFY2(error.startsWith(QStringLiteral("Failed to parse the XML content:\n")), qPrintable(error));
        // The place has the form path, line, column and a colon, followed by the reason.
        const QString place = QStringLiteral("%1, line %2, column %3: ").arg(fileName).arg(line).arg(column);
        QVERIFY2(error.contains(place), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // The same from a device that cannot seek and trickles its bytes, and through the stream
    // wrapper.
    TrickleDevice trickle(text, 7);
    CEngineDatabase fromTrickle;
    QString trickleError;
    // The static ReadDevice takes a name for its messages. "piped" takes the place of a path, and
    // the error must name the same line and column.
    QCOMPARE(CEngineDatabase_ParseManager::ReadDevice(&fromTrickle, &trickle, QStringLiteral("piped"), trickleError),
             reads);
    if (!reads)
        QVERIFY2(trickleError.contains(QStringLiteral("piped, line %1, column %2: ").arg(line).arg(column)),
                 qPrintable(trickleError));
    QByteArray bytes = text;
    CEngineDatabase fromStream;
    CEngineDatabase_Stream stream(&bytes, QIODevice::ReadOnly);
    // The stream wrapper returns 0, or the parse-failure result 1015.
    QCOMPARE(stream.ReadStream(&fromStream), reads ? 0u : 1015u);
}

// Qt Test entry point that runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestXmlFormat)
#include "tst_xmlformat.moc"
