// A RASP save writes a file that reads back as the motors in memory, or writes nothing and says
// which motors RASP cannot hold; and a file from which no motor can be read is not taken for an
// empty one.

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "CEngineDatabase.h"
#include "TestFiles.h"
#include "unitslib.h"

namespace {

using MotorChange = std::function<void(CEngine&)>;

// Builds the curve from (time, thrust in newtons) pairs, creating each point with new and handing
// the whole list to SetData in the order given. Nothing here sorts the pairs, checks them or
// deletes the points, so rows can pass curves that are out of order or invalid.
void setCurve(CEngine& motor, const QVector<QPair<double, double>>& points)
{
    QList<CEngineDataPoint*> data;
    for (const auto& p : points) {
        CEngineDataPoint* point = new CEngineDataPoint();
        point->SetTime(p.first);
        point->SetThrust(p.second, FORCE_NEWTONS);
        data.append(point);
    }
    motor.SetData(data);
}

// A motor whose every field fits RASP: the curve starts at the origin and ends at zero thrust, and
// nothing else is zero. Its masses go into the text in kilograms and its delays joined by "-", so
// 10.8 g and 23.1 g appear as 0.0108 and 0.0231 and {3, 5} as "3-5", as the read-back rows' text
// shows.
CEngine goodMotor(const char* code)
{
    CEngine motor;
    motor.SetCode(code);
    motor.SetMfg("Estes");
    motor.SetDiameter(18, DIM_MILLIMETERS);
    motor.SetLength(70, DIM_MILLIMETERS);
    motor.SetDelays({3, 5});
    motor.SetPropMass(10.8, MASS_GRAMS);
    motor.SetInitMass(23.1, MASS_GRAMS);
    setCurve(motor, {{0, 0}, {0.1, 10}, {0.5, 5}, {0.8, 0}});
    return motor;
}

// The motor of a test row: a good one with the row's change.
CEngine changedMotor(const MotorChange& change)
{
    // The code is always "M1", so error labels for a changed motor read "(M1)" whatever the
    // change.
    CEngine motor = goodMotor("M1");
    change(motor);
    return motor;
}

// Bytes of an earlier save with CR LF line ends: one motor, two points and a closing ";" line.
// Tests write this first so that a refused save can be checked byte for byte against it and a
// successful save seen to differ.
const QByteArray kOldFile = ";the file as it was\r\nOLD 18 70 3 0.01 0.02 E \r\n0.1 5\r\n0.5 0\r\n;\r\n";

// Equal to about six significant digits: the bound is just over 5e-6 of the expected value, so 2/3
// against 0.666667 differs by 3.3e-7 under a bound of 3.3e-6. The exact-equality branch is what
// lets an expected 0 pass, where the relative bound is 0, and an infinity, where the difference is
// NaN.
bool nearSix(double expected, double actual)
{
    return expected == actual || std::fabs(expected - actual) <= 5.000001e-6 * std::fabs(expected);
}

} // namespace

// Registers the std::function type so QTest::addColumn and QFETCH can keep a change in the data
// table.
Q_DECLARE_METATYPE(MotorChange)

class TestRaspSave : public QObject
{
    Q_OBJECT

private:
    // One temporary directory for the whole run. Rows reuse file names in it, so each test writes
    // its file before reading or saving.
    QTemporaryDir m_Dir;

    QString path(const QString& name) const { return m_Dir.filePath(name); }

private slots:
    // Every path() below points into this directory, so nothing can run if it failed to be
    // created.
    void initTestCase() { QVERIFY(m_Dir.isValid()); }

    // Each motor that RASP cannot give back, alone and between two good motors: nothing is
    // written, the old file keeps its bytes, no temporary file is left, and the message names
    // that motor, why, and the format that keeps it.
    void unwritableMotorIsRefused_data()
    {
        // Each row pairs a change, applied to a good motor, with text that the refusal message
        // must contain.
        QTest::addColumn<MotorChange>("change");
        QTest::addColumn<QString>("reason");
        // Captured by value into the lambdas below, which outlive this function once they are
        // stored in the table.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // The four whitespace rows share one reason, so the message does not say which of the
        // characters was found.
        QTest::newRow("blank in code") << MotorChange([](CEngine& m) { m.SetCode("C6 5"); })
                                       << "the code holds a blank, a tab or a line break";
        QTest::newRow("tab in code") << MotorChange([](CEngine& m) { m.SetCode("C6\t5"); })
                                     << "the code holds a blank, a tab or a line break";
        QTest::newRow("CR in code") << MotorChange([](CEngine& m) { m.SetCode("C6\r"); })
                                    << "the code holds a blank, a tab or a line break";
        QTest::newRow("LF in code") << MotorChange([](CEngine& m) { m.SetCode("C6\n5"); })
                                    << "the code holds a blank, a tab or a line break";
        // Only a leading ";" is refused; a ";" further in is kept, as the "semicolon inside code"
        // row of the read-back test shows.
        QTest::newRow("code read as a comment") << MotorChange([](CEngine& m) { m.SetCode(";C6"); })
                                                << "the code starts with \";\"";
        // Blanks in a manufacturer are accepted (see "manufacturer with blanks"); only tabs and
        // line breaks are refused.
        QTest::newRow("tab in manufacturer") << MotorChange([](CEngine& m) { m.SetMfg("Big\tRockets"); })
                                             << "the manufacturer holds a tab or a line break";
        QTest::newRow("LF in manufacturer") << MotorChange([](CEngine& m) { m.SetMfg("Big\nRockets"); })
                                            << "the manufacturer holds a tab or a line break";
        QTest::newRow("CR in manufacturer") << MotorChange([](CEngine& m) { m.SetMfg("Big\r"); })
                                            << "the manufacturer holds a tab or a line break";
        // The curve must end at zero thrust; here its last point is (1, 5).
        QTest::newRow("last thrust not 0") << MotorChange([](CEngine& m) { setCurve(m, {{0, 0}, {0.1, 10}, {1, 5}}); })
                                           << "the last point's thrust is not 0";
        // Points are counted from 1, origin included: (0,0) is 1, (0.1,10) is 2, and (0.5,0) is 3,
        // the point named in the reason.
        QTest::newRow("zero thrust inside")
            << MotorChange([](CEngine& m) { setCurve(m, {{0, 0}, {0.1, 10}, {0.5, 0}, {0.7, 5}, {1, 0}}); })
            << "point 3 (at 0.5 s) has a thrust of 0 before the last point";
        // With no origin the first point listed is point 1; a zero thrust there is refused because
        // its time is not 0.
        QTest::newRow("zero thrust first, not at time 0")
            << MotorChange([](CEngine& m) { setCurve(m, {{0.1, 0}, {0.2, 10}, {1, 0}}); })
            << "point 1 (at 0.1 s) has a thrust of 0";
        // A second (0,0) is refused, even when nothing follows it (next row); a lone origin is
        // treated as no curve instead (row "origin only").
        QTest::newRow("origin repeated") << MotorChange([](CEngine& m) { setCurve(m, {{0, 0}, {0, 0}, {0.1, 5}, {1, 0}}); })
                                         << "the origin (0, 0) is repeated";
        QTest::newRow("origin twice, nothing else") << MotorChange([](CEngine& m) { setCurve(m, {{0, 0}, {0, 0}}); })
                                                    << "the origin (0, 0) is repeated";
        // The refusal test with many motors shows the full text adds that "-" separates RASP
        // delays.
        QTest::newRow("negative delay") << MotorChange([](CEngine& m) { m.SetDelays({3, -2}); })
                                        << "a delay is negative";
        // Only the code's reason names Latin-1; the other two reasons end at the quoted character,
        // and the test checks only that the message contains them.
        QTest::newRow("code outside Latin-1") << MotorChange([](CEngine& m) { m.SetCode(QStringLiteral("C\u4e2d")); })
                                              << QStringLiteral("the code holds \"\u4e2d\", a character outside Latin-1");
        QTest::newRow("manufacturer outside Latin-1")
            << MotorChange([](CEngine& m) { m.SetMfg(QStringLiteral("\u4e2d")); })
            << QStringLiteral("the manufacturer holds \"\u4e2d\"");
        // The rocket lies outside the Basic Multilingual Plane and takes two UTF-16 units; the
        // reason quotes the whole character, not half of it.
        QTest::newRow("comment outside Latin-1")
            << MotorChange([](CEngine& m) { m.SetComments(QStringLiteral("made in \U0001F680 land")); })
            << QStringLiteral("the comments hold \"\U0001F680\"");
        // fromLatin1 with an explicit length of 3 keeps the NUL, which a plain C string would end
        // at.
        QTest::newRow("zero character in comment")
            << MotorChange([](CEngine& m) { m.SetComments(QString::fromLatin1("a\0b", 3)); })
            << "the comments hold a NUL character";
        // The origin alone gives the same reason as having no points at all.
        QTest::newRow("no points") << MotorChange([](CEngine& m) { m.ClearThrustData(); })
                                   << "it has no thrust curve";
        QTest::newRow("origin only") << MotorChange([](CEngine& m) { setCurve(m, {{0, 0}}); })
                                     << "it has no thrust curve";
        // The four size and mass rows each name their own field; -infinity is caught like
        // +infinity.
        QTest::newRow("diameter NaN") << MotorChange([nan](CEngine& m) { m.SetDiameter(nan, DIM_MILLIMETERS); })
                                      << "the diameter is not a finite number";
        QTest::newRow("length infinite") << MotorChange([inf](CEngine& m) { m.SetLength(inf, DIM_MILLIMETERS); })
                                         << "the length is not a finite number";
        QTest::newRow("masses NaN") << MotorChange([nan](CEngine& m) { m.SetPropMass(nan, MASS_GRAMS); })
                                    << "the propellant mass is not a finite number";
        QTest::newRow("initial mass infinite") << MotorChange([inf](CEngine& m) { m.SetInitMass(-inf, MASS_GRAMS); })
                                               << "the initial mass is not a finite number";
        // One reason covers NaN in either a time or a thrust.
        QTest::newRow("thrust NaN") << MotorChange([nan](CEngine& m) { setCurve(m, {{0, 0}, {0.1, nan}, {1, 0}}); })
                                    << "a time or thrust of the curve is not a finite number";
        // Any negative time is refused, even on a point with nonzero thrust.
        QTest::newRow("negative time") << MotorChange([](CEngine& m) { setCurve(m, {{-0.1, 5}, {0.5, 8}, {1, 0}}); })
                                       << "a point of the curve has a negative time";
    }

    // Runs each row twice: the bad motor alone, so it is engine 1, and between A1 and B2, so it is
    // engine 2.
    void unwritableMotorIsRefused()
    {
        QFETCH(MotorChange, change);
        QFETCH(QString, reason);
        for (const bool between : {false, true}) {
            const QString name = path(between ? QStringLiteral("between.eng") : QStringLiteral("alone.eng"));
            // The old bytes go in first so the refused save can be shown not to touch them.
            QVERIFY(writeBytes(name, kOldFile));
            CEngineDatabase db;
            CEngine first = goodMotor("A1");
            CEngine bad = changedMotor(change);
            CEngine last = goodMotor("B2");
            if (between)
                db.AddNewEngine(first);
            db.AddNewEngine(bad);
            if (between)
                db.AddNewEngine(last);
            // The save target is set through the public member; SaveAllEngines writes to this
            // name.
            db.m_DatabaseName = name;
            // A listing taken before the save; an equal listing after it proves no temporary or
            // partial file was left behind.
            const QStringList before = QDir(m_Dir.path()).entryList(QDir::Files);

            // The save must fail, leave the file's bytes alone and add no file to the directory.
            QVERIFY(!db.SaveAllEngines());
            QCOMPARE(readBytes(name), kOldFile);
            QCOMPARE(QDir(m_Dir.path()).entryList(QDir::Files), before);
            const QString error = db.GetLastError();
            // The message starts with a fixed header holding the full path of the file.
            QVERIFY2(error.startsWith(QStringLiteral("Unable to write engine data file:\n%1\n").arg(name)), qPrintable(error));
            // The label carries the motor's 1-based place in the list, so the bad motor is engine
            // 1 alone and engine 2 between the others.
            const QString label = QStringLiteral("Engine %1 (").arg(between ? 2 : 1);
            QVERIFY2(error.contains(label), qPrintable(error));
            QVERIFY2(error.contains(reason), qPrintable(error));
            // Neither good neighbour, nor any engine 3, may be named: only motors that cannot be
            // written are listed.
            QVERIFY2(!error.contains(QStringLiteral("Engine %1 (").arg(between ? 1 : 2)), qPrintable(error));
            QVERIFY2(!error.contains(QStringLiteral("Engine 3 (")), qPrintable(error));
            // The message ends by pointing to Save As and the other format, which keeps such
            // motors.
            QVERIFY2(error.endsWith(QStringLiteral("The file was not saved and is unchanged. Use File > Save As and "
                                                   "choose Vexalon (*.vxe) to keep them.")),
                     qPrintable(error));
            // The motors in memory are as they were.
            QCOMPARE(db.GetEngineCount(), between ? 3 : 1);
        }
    }

    // The last guard: whatever the writer got wrong, the text is read back before it replaces
    // the file, and a motor that comes back different stops the save. A writer that changes its
    // own text stands in for a fault of the writer.
    void readBackCatchesWhatTheWriterGotWrong_data()
    {
        // Each row replaces the text "from" with "to" in the finished file before it is handed on,
        // and names the message that must follow.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        // "0.6 7" appears only in M1's curve, so only engine 2 changes.
        QTest::newRow("thrust") << "0.6 7\r\n" << "0.6 8\r\n" << "\nEngine 2 (M1): reads back with a different thrust curve\n";
        // Dropping the 0.6 s line leaves M1 with one point fewer.
        QTest::newRow("point lost") << "0.1 10\r\n0.6 7\r\n" << "0.1 10\r\n" << "\nEngine 2 (M1): reads back with a different thrust curve\n";
        // A header line lists code, diameter, length, delays, propellant mass, initial mass and
        // manufacturer. Changing two fields makes the message list both, comma-separated.
        QTest::newRow("code and manufacturer") << "M1 18 70 3-5 0.0108 0.0231 Estes"
                                               << "M2 18 70 3-5 0.0108 0.0231 Estas"
                                               << "\nEngine 2 (M1): reads back with a different code, manufacturer\n";
        // Length 70 becomes 70.1, delays 3-5 become 3-6 and propellant mass 0.0108 becomes 0.0109.
        // The message lists them in its own order, delays first, not in header order.
        QTest::newRow("delays and masses") << "M1 18 70 3-5 0.0108 0.0231"
                                           << "M1 18 70.1 3-6 0.0109 0.0231"
                                           << "\nEngine 2 (M1): reads back with a different delays, length, propellant mass\n";
        // M1's comment goes out as a ";" line before its header.
        QTest::newRow("comments") << ";made by hand\r\n" << ";made by foot\r\n"
                                  << "\nEngine 2 (M1): reads back with a different comments\n";
        // With M1's block gone, engine 2 reads back as B2, so several fields differ; the row
        // checks only the start of the message.
        QTest::newRow("motor lost") << "M1 18 70 3-5 0.0108 0.0231 Estes \r\n0.1 10\r\n0.6 7\r\n0.8 0\r\n" << ""
                                    << "\nEngine 2 (M1): reads back with a different";
        // Only M1's curve has "0.6 7" followed by "0.8 0". Making its last thrust 1 leaves a curve
        // the reader rejects, and the reader's own text is quoted.
        QTest::newRow("curve not ended") << "0.6 7\r\n0.8 0" << "0.6 7\r\n0.8 1"
                                         << "\nEngine 2 (M1): does not read back; the reader reports:\n"
                                            "Error reading the engine database.\n";
        // B2's block is cut to part of its header, so engine 3 fails to read at all.
        QTest::newRow("file cut") << "B2 18 70 3-5 0.0108 0.0231 Estes \r\n0.1 10\r\n0.5 5\r\n0.8 0\r\n" << "B2 18 70"
                                  << "\nEngine 3 (B2): does not read back; the reader reports:\n"
                                     "Error reading the engine database.\n";
        // Motors are separated by ";" lines; a motor X1 is slipped in before B2, so the count
        // check fires instead of a per-motor one.
        QTest::newRow("motor added") << ";\r\nB2" << ";\r\nX1 1 1 0 0 0 E \r\n1 1\r\n2 0\r\n;\r\nB2"
                                     << "\nthe file reads back as 4 engines instead of 3\n";
    }

    // A motor that reads back different, unreadable or extra must stop the save with the file
    // untouched. The plain writer then saves the same motors to show the motors themselves were
    // fine.
    void readBackCatchesWhatTheWriterGotWrong()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        // Changes the text the writer hands on, once it has the whole file.
        class FaultyWriter : public CEngineDatabase
        {
        public:
            // Text to find and its replacement, set by the test before the save.
            QString from;
            QString to;
            // Everything the save has handed to WriteRawLine so far.
            QString text;
            // Until the text ends with B2's block and its closing ";" line, which the test takes
            // as the end of the file, each line is only kept and reported as written in full. Then
            // the replacement is made and the whole file goes to the real writer in one call.
            int WriteRawLine(const QString& line) override
            {
                text += line;
                if (!text.endsWith(QStringLiteral("B2 18 70 3-5 0.0108 0.0231 Estes \r\n0.1 10\r\n0.5 5\r\n0.8 0\r\n;\r\n")))
                    return line.size();
                text.replace(from, to);
                return CEngineDatabase::WriteRawLine(text);
            }
        };
        FaultyWriter db;
        db.from = from;
        db.to = to;
        CEngine first = goodMotor("A1");
        CEngine middle = goodMotor("M1");
        middle.SetComments("made by hand");
        setCurve(middle, {{0, 0}, {0.1, 10}, {0.6, 7}, {0.8, 0}});
        CEngine last = goodMotor("B2");
        db.AddNewEngine(first);
        db.AddNewEngine(middle);
        db.AddNewEngine(last);
        db.m_DatabaseName = path(QStringLiteral("faulty.eng"));
        QVERIFY(writeBytes(db.m_DatabaseName, kOldFile));
        // Nothing has reached the writer before the save starts.
        QVERIFY(db.text.isEmpty());

        QVERIFY(!db.SaveAllEngines());
        // Shows the changed text is what reached the real writer.
        QVERIFY(db.text.contains(to));
        QCOMPARE(readBytes(db.m_DatabaseName), kOldFile);
        // Only the target is left; no temporary copy with the same prefix remains.
        QCOMPARE(QDir(m_Dir.path()).entryList({QStringLiteral("faulty*")}, QDir::Files), QStringList{"faulty.eng"});
        const QString error = db.GetLastError();
        QVERIFY2(error.contains(message), qPrintable(error));
        // A1 reads back equal, so it is not named.
        QVERIFY2(!error.contains(QStringLiteral("Engine 1 (")), qPrintable(error));
        QVERIFY(error.endsWith(QStringLiteral("Use File > Save As and choose Vexalon (*.vxe) to keep them.")));

        // The same motors written by the plain writer are saved.
        CEngineDatabase plain;
        // GetEngineList gives pointers; each motor is added again by value to a database that has
        // no overridden writer.
        for (CEngine* motor : db.GetEngineList())
            plain.AddNewEngine(*motor);
        plain.m_DatabaseName = db.m_DatabaseName;
        QVERIFY2(plain.SaveAllEngines(), qPrintable(plain.GetLastError()));
        // A successful save replaces the old bytes.
        QVERIFY(readBytes(db.m_DatabaseName) != kOldFile);
    }

    // A file of several megabytes is written and read back in pieces: it saves whole, and a
    // fault in a motor far into the file still stops the save and is named.
    void largeFileIsReadBackWhole()
    {
        // In any chunk handed to the writer that holds the given code at a line start followed by
        // a blank, "0.5 5" becomes "0.5 6"; other chunks pass through. The leading line end and
        // trailing blank keep K500 from matching K5000. An empty code changes nothing.
        class FaultAt : public CEngineDatabase
        {
        public:
            QString code;
            int WriteRawLine(const QString& line) override
            {
                if (!code.isEmpty() && line.contains(QStringLiteral("\r\n%1 ").arg(code))) {
                    QString changed = line;
                    changed.replace(QStringLiteral("0.5 5\r\n"), QStringLiteral("0.5 6\r\n"));
                    return CEngineDatabase::WriteRawLine(changed);
                }
                return CEngineDatabase::WriteRawLine(line);
            }
        };
        FaultAt db;
        // 6000 motors of 41 points each. The i * 1e-3 term makes each motor's thrusts differ from
        // the others'.
        for (int i = 0; i < 6000; ++i) {
            CEngine motor = goodMotor(qPrintable(QStringLiteral("K%1").arg(i)));
            QVector<QPair<double, double>> points{{0, 0}};
            for (int k = 1; k < 40; ++k)
                points.append({0.01 * k, k == 30 ? 5.0 : 20.0 + k * 0.37 + i * 1e-3});
            // Moving point 30 from 0.30 s to 0.5 s puts it after 0.31 to 0.39, so the sort
            // restores time order: it ends up second to last, before (0.6, 0).
            points[30].first = 0.5;
            points.append({0.6, 0});
            std::sort(points.begin(), points.end());
            setCurve(motor, points);
            db.AddNewEngine(motor);
        }
        db.m_DatabaseName = path(QStringLiteral("large.eng"));
        // First save: no code is set, so nothing is changed and the save must succeed.
        QVERIFY2(db.SaveAllEngines(), qPrintable(db.GetLastError()));
        const QByteArray saved = readBytes(db.m_DatabaseName);
        // More than 3 MiB (3 145 728 bytes), so the read-back cannot cover it in one small piece.
        QVERIFY(saved.size() > 3 * (1 << 20));
        CEngineDatabase back;
        back.m_DatabaseName = db.m_DatabaseName;
        QVERIFY(back.ReadCurrentFile(false));
        QCOMPARE(back.GetEngineCount(), 6000);
        // Count and last code show the whole file came back, in order.
        QCOMPARE(back.GetEngineList().last()->GetCode(), QStringLiteral("K5999"));

        // K5000 is at index 5000, so the message calls it engine 5001.
        db.code = QStringLiteral("K5000");
        QVERIFY(!db.SaveAllEngines());
        QCOMPARE(readBytes(db.m_DatabaseName), saved);
        QCOMPARE(QDir(m_Dir.path()).entryList({QStringLiteral("large*")}, QDir::Files), QStringList{"large.eng"});
        const QString error = db.GetLastError();
        QVERIFY2(error.contains(QStringLiteral("\nEngine 5001 (K5000): reads back with a different thrust curve\n")), qPrintable(error));
        // Exactly one "Engine " in the whole message: no other motor is named.
        QCOMPARE(error.count(QStringLiteral("Engine ")), 1);
    }

    // Of 14 motors, K1 is good and K2 to K14 have a negative delay, with K2 also having a tab in
    // its manufacturer. That is 13 bad motors: ten are named (K2 to K11) and the other three are
    // only counted.
    void refusalNamesEveryMotorWithAllItsReasonsUpToTen()
    {
        CEngineDatabase db;
        for (int i = 0; i < 14; ++i) {
            CEngine motor = goodMotor(qPrintable(QStringLiteral("K%1").arg(i + 1)));
            if (i != 0)
                motor.SetDelays({-1});
            if (i == 1)
                motor.SetMfg("a\tb");
            db.AddNewEngine(motor);
        }
        db.m_DatabaseName = path(QStringLiteral("many.eng"));
        QVERIFY(!db.SaveAllEngines());
        // No file existed before, and a refused save creates none.
        QVERIFY(!QFile::exists(db.m_DatabaseName));
        const QString error = db.GetLastError();
        // All of one motor's reasons share its line, joined by "; ".
        QVERIFY2(error.contains(QStringLiteral("\nEngine 2 (K2): the manufacturer holds a tab or a line break; "
                                               "a delay is negative (\"-\" separates RASP delays)\n")),
                 qPrintable(error));
        QVERIFY(!error.contains(QStringLiteral("(K1)")));
        QVERIFY(error.contains(QStringLiteral("Engine 11 (K11)")));
        QVERIFY(!error.contains(QStringLiteral("(K12)")));
        QVERIFY2(error.contains(QStringLiteral("\nand 3 more engine(s)\n")), qPrintable(error));
    }

    // Odd values RASP carries: each motor saved between two good ones reads back as the
    // conversions of the format make it.
    void oddButValidMotorsReadBackWhole_data()
    {
        // "change" builds the motor that is saved; "expected", applied to a fresh good motor,
        // builds what must come back.
        QTest::addColumn<MotorChange>("change");
        QTest::addColumn<MotorChange>("expected");
        QTest::newRow("manufacturer with blanks")
            << MotorChange([](CEngine& m) { m.SetMfg("Big Rocket Works"); }) << MotorChange([](CEngine& m) { m.SetMfg("Big Rocket Works"); });
        // Underscores are not kept: they read back as blanks.
        QTest::newRow("manufacturer with underscores reads with blanks")
            << MotorChange([](CEngine& m) { m.SetMfg("Big_Rockets Inc"); }) << MotorChange([](CEngine& m) { m.SetMfg("Big Rockets Inc"); });
        // An empty manufacturer reads back as "MFG?".
        QTest::newRow("no manufacturer") << MotorChange([](CEngine& m) { m.SetMfg(""); })
                                         << MotorChange([](CEngine& m) { m.SetMfg("MFG?"); });
        // A delay of 1200 reads back as 1000, and 1000 stays 1000.
        QTest::newRow("plugged delays") << MotorChange([](CEngine& m) { m.SetDelays({5, 1000, 1200}); })
                                        << MotorChange([](CEngine& m) { m.SetDelays({5, 1000, 1000}); });
        // An empty delay list reads back as one delay of 0.
        QTest::newRow("no delays") << MotorChange([](CEngine& m) { m.SetDelays({}); })
                                   << MotorChange([](CEngine& m) { m.SetDelays({0}); });
        // Read back, the empty first line is gone, the blanks around "first" are trimmed, the
        // inner empty line stays, and each kept line ends with a line feed.
        QTest::newRow("comments with empty lines")
            << MotorChange([](CEngine& m) { m.SetComments("\n first \n\nthird\n\n"); })
            << MotorChange([](CEngine& m) { m.SetComments("first\n\nthird\n\n"); });
        // An XML file may carry any line end in a comment (&#13;); each ends a comment line.
        QTest::newRow("comments with lone CRs")
            << MotorChange([](CEngine& m) { m.SetComments("first\rsecond\r"); })
            << MotorChange([](CEngine& m) { m.SetComments("first\nsecond\n"); });
        // CR LF counts as one line end, and the last line gains a line feed.
        QTest::newRow("comments with CR LFs")
            << MotorChange([](CEngine& m) { m.SetComments("first\r\nsecond"); })
            << MotorChange([](CEngine& m) { m.SetComments("first\nsecond\n"); });
        // "X?" reads back as itself.
        const MotorChange codeX = [](CEngine& m) { m.SetCode("X?"); };
        QTest::newRow("code X?") << codeX << codeX;
        // An empty code also reads back as "X?", so the two cannot be told apart after a save.
        QTest::newRow("no code") << MotorChange([](CEngine& m) { m.SetCode(""); })
                                 << MotorChange([](CEngine& m) { m.SetCode("X?"); });
        // A ";" inside a code is kept; only a leading one is refused.
        const MotorChange semicolon = [](CEngine& m) { m.SetCode("C6;5"); };
        QTest::newRow("semicolon inside code") << semicolon << semicolon;
        QTest::newRow("Latin-1 text")
            << MotorChange([](CEngine& m) {
                   m.SetCode(QStringLiteral("\u00c96"));
                   m.SetMfg(QStringLiteral("M\u00fcller Ra\u00dfeten"));
                   m.SetComments(QStringLiteral("\u00e9t\u00e9"));
               })
            << MotorChange([](CEngine& m) {
                   m.SetCode(QStringLiteral("\u00c96"));
                   m.SetMfg(QStringLiteral("M\u00fcller Ra\u00dfeten"));
                   m.SetComments(QStringLiteral("\u00e9t\u00e9"));
               });
        // A curve without the origin reads back with (0,0) put in front.
        QTest::newRow("no origin gets it back")
            << MotorChange([](CEngine& m) { setCurve(m, {{0.1, 10}, {1, 0}}); })
            << MotorChange([](CEngine& m) { setCurve(m, {{0, 0}, {0.1, 10}, {1, 0}}); });
        // The origin is added even when the first point is at time 0, so (0,0) and (0,5) both come
        // back.
        QTest::newRow("thrust at time 0")
            << MotorChange([](CEngine& m) { setCurve(m, {{0, 5}, {0.2, 10}, {1, 0}}); })
            << MotorChange([](CEngine& m) { setCurve(m, {{0, 0}, {0, 5}, {0.2, 10}, {1, 0}}); });
        // Zero thrust right after the origin is allowed when it is also the last point.
        const MotorChange zeroEnd = [](CEngine& m) { setCurve(m, {{0, 0}, {1, 0}}); };
        QTest::newRow("zero-thrust end right after the origin") << zeroEnd << zeroEnd;
        // The thrust is the smallest subnormal double and the diameter is 1e300 mm, at the edges
        // of what is written out and read back.
        const MotorChange tiny = [](CEngine& m) {
            setCurve(m, {{0, 0}, {1e-300, std::numeric_limits<double>::denorm_min()}, {1, 0}});
            m.SetDiameter(1e300, DIM_MILLIMETERS);
        };
        QTest::newRow("tiny and huge numbers") << tiny << tiny;
        // Numbers go out with six significant digits: 0.0123456789 becomes 0.0123457, 1234567.8 g
        // becomes 1234570 g and 2/3 becomes 0.666667. A negative thrust is accepted.
        QTest::newRow("negative thrust and many digits")
            << MotorChange([](CEngine& m) {
                   setCurve(m, {{0, 0}, {0.0123456789, -3.14159265}, {1.23456789, 14.261000000000001}, {2, 0}});
                   m.SetInitMass(1234567.8, MASS_GRAMS);
                   m.SetDiameter(2.0 / 3.0, DIM_MILLIMETERS);
               })
            << MotorChange([](CEngine& m) {
                   setCurve(m, {{0, 0}, {0.0123457, -3.14159}, {1.23457, 14.261}, {2, 0}});
                   m.SetInitMass(1234570, MASS_GRAMS);
                   m.SetDiameter(0.666667, DIM_MILLIMETERS);
               });
        // The expected motor is unchanged, and the checks below compare none of these three
        // fields, so this row shows only that the save succeeds and every compared field comes
        // back.
        QTest::newRow("type, nozzle and mass curve are dropped by design")
            << MotorChange([](CEngine& m) {
                   m.SetType(4u);
                   m.SetThroatDia(3, DIM_MILLIMETERS);
                   m.SetAutoCalcMass(false);
               })
            << MotorChange([](CEngine&) {});
    }

    // Each odd motor sits between A1 and B2, over an existing file, so the neighbours' order and
    // records are checked too.
    void oddButValidMotorsReadBackWhole()
    {
        QFETCH(MotorChange, change);
        QFETCH(MotorChange, expected);
        CEngineDatabase db;
        CEngine first = goodMotor("A1");
        CEngine odd = changedMotor(change);
        CEngine last = goodMotor("B2");
        db.AddNewEngine(first);
        db.AddNewEngine(odd);
        db.AddNewEngine(last);
        db.m_DatabaseName = path(QStringLiteral("odd.eng"));
        QVERIFY(writeBytes(db.m_DatabaseName, kOldFile));
        QVERIFY2(db.SaveAllEngines(), qPrintable(db.GetLastError()));

        CEngineDatabase back;
        back.m_DatabaseName = db.m_DatabaseName;
        // With false, the read fills the list from this file alone; the appending test passes true
        // to keep earlier motors.
        QVERIFY(back.ReadCurrentFile(false));
        QVERIFY2(back.GetLastError().isEmpty(), qPrintable(back.GetLastError()));
        QCOMPARE(back.GetEngineCount(), 3);
        QCOMPARE(back.GetEngineList().at(0)->GetCode(), QStringLiteral("A1"));
        QCOMPARE(back.GetEngineList().at(2)->GetCode(), QStringLiteral("B2"));
        const CEngine want = changedMotor(expected);
        const CEngine& got = *back.GetEngineList().at(1);
        // Strings and delays must match exactly; numbers pass through text, so they use nearSix.
        QCOMPARE(got.GetCode(), want.GetCode());
        QCOMPARE(got.GetMfg(), want.GetMfg());
        QCOMPARE(got.GetDelays(), want.GetDelays());
        QCOMPARE(got.GetComments(), want.GetComments());
        QVERIFY(nearSix(want.GetDiameter(DIM_MILLIMETERS), got.GetDiameter(DIM_MILLIMETERS)));
        QVERIFY(nearSix(want.GetLength(DIM_MILLIMETERS), got.GetLength(DIM_MILLIMETERS)));
        QVERIFY(nearSix(want.GetPropMass(MASS_GRAMS), got.GetPropMass(MASS_GRAMS)));
        QVERIFY(nearSix(want.GetInitMass(MASS_GRAMS), got.GetInitMass(MASS_GRAMS)));
        // Sizes are compared first so the loop indexes both curves safely.
        QCOMPARE(got.GetData().size(), want.GetData().size());
        for (int i = 0; i < want.GetData().size(); ++i) {
            QVERIFY2(nearSix(want.GetData().at(i)->GetTime(), got.GetData().at(i)->GetTime()), qPrintable(QString::number(i)));
            QVERIFY2(nearSix(want.GetData().at(i)->GetThrust(FORCE_NEWTONS), got.GetData().at(i)->GetThrust(FORCE_NEWTONS)),
                     qPrintable(QString::number(i)));
        }
    }

    // A file that holds something, yet no motor, is no motor file: the read fails and names the
    // file. Both text formats.
    void contentWithoutMotorsIsRefused_data()
    {
        // Each row gives a file name, its bytes and the reason the read must give.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The extension picks the reader: ".eng" is read as RASP, ".tqm" as fixed-column, as the
        // row of RASP text named ".tqm" shows.
        const QString notRasp = QStringLiteral("No engine could be read from it; it is not a RASP engine file.");
        const QString notTqm = QStringLiteral("No engine could be read from it; it is not a fixed-column (.tqm) engine file.");
        QTest::newRow("4 KB of zero bytes, RASP") << "zeros.eng" << QByteArray(4096, 0) << notRasp;
        QTest::newRow("4 KB of zero bytes, tqm") << "zeros.tqm" << QByteArray(4096, 0) << notTqm;
        // The explicit length of 8 keeps the NUL byte in the data.
        QTest::newRow("zero bytes among blank lines") << "blanks.eng" << QByteArray("\n \r\n\0\n\t\n", 8) << notRasp;
        QTest::newRow("one letter") << "letter.eng" << QByteArray("x\n") << notRasp;
        // After a leading blank the ";" is not at the line start, so the line is not a comment.
        QTest::newRow("comment behind a blank") << "indented.eng" << QByteArray(" ;not a comment\n") << notRasp;
        // Lone CRs end lines, so "x" is a line of its own after two comments.
        QTest::newRow("comments and a letter") << "letter.eng" << QByteArray(";note\r;more\rx\r") << notRasp;
        QTest::newRow("comments and a record without numbers, tqm")
            << "comments.tqm" << QByteArray(";note\n1  Engine code    E15\n") << notTqm;
        // For a header with no curve, the reader's own error follows the reason.
        QTest::newRow("a motor without its curve")
            << "header.eng" << QByteArray(";c\nC6 18 70 3 0.01 0.02 E\n")
            << notRasp + QStringLiteral("\nError reading the engine database.\nThe file format is incorrect.");
        QTest::newRow("record without numbers, tqm")
            << "records.tqm" << QByteArray("1  Engine code    E15\n3  Manufacturer   Tavrel\n") << notTqm;
        QTest::newRow("RASP text named tqm") << "rasp.tqm" << QByteArray("C6 18 70 3 0.01 0.02 E\n0.1 5\n0.5 0\n") << notTqm;
        // Fixed seeds make the random 4 KB files the same on every run; all 24 are read as tqm and
        // the first 4 also as RASP.
        for (int seed = 1; seed <= 24; ++seed) {
            QRandomGenerator random(static_cast<quint32>(seed));
            QByteArray bytes(4096, 0);
            for (char& c : bytes)
                c = static_cast<char>(random.bounded(256));
            QTest::newRow(qPrintable(QStringLiteral("binary tqm, seed %1").arg(seed))) << "binary.tqm" << bytes << notTqm;
            if (seed <= 4)
                QTest::newRow(qPrintable(QStringLiteral("binary eng, seed %1").arg(seed))) << "binary.eng" << bytes << notRasp;
        }
    }

    // The read must fail, leave no motors and report the file's path, then the reason.
    void contentWithoutMotorsIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString file = path(name);
        QVERIFY(writeBytes(file, bytes));
        CEngineDatabase db;
        db.m_DatabaseName = file;
        QVERIFY(!db.ReadCurrentFile(false));
        QCOMPARE(db.GetEngineCount(), 0);
        const QString error = db.GetLastError();
        const QString head = QStringLiteral("Unable to read engine data file:\n%1\nError: ").arg(file);
        QVERIFY2(error.startsWith(head + reason), qPrintable(error));
    }

    // An empty file, or one of blank lines and comments, is an empty motor file. The comments
    // of one have no motor to stay with, so a save would lose them: the read says so in its
    // skipped-content text, which makes the editor warn and File > Save ask for a name.
    void emptyOrCommentOnlyFilesOpenEmpty_data()
    {
        // "skipped" is the text GetSkippedContent must return; it stays empty when there are no
        // comments.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("skipped");
        // Builds the expected text from the comment count and the line of the first comment,
        // singular for one.
        const auto comments = [](int count, int line) {
            return count == 1
                ? QStringLiteral("It holds one comment line, on line %1, and no engine; a save keeps "
                                 "nothing of it.").arg(line)
                : QStringLiteral("It holds %1 comment lines, the first on line %2, and no engine; a "
                                 "save keeps nothing of them.").arg(count).arg(line);
        };
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("blank lines") << QByteArray("\n \r\n\t\t\n\r\n   ") << QString();
        QTest::newRow("blank lines, lone CR") << QByteArray("\r \r\t\r\r\n") << QString();
        QTest::newRow("comments") << QByteArray(";a RASP file\r\n;\r\n\r\n; still to come\n;\0zero\n", 42)
                                  << comments(4, 1);
        QTest::newRow("comments after blank lines, lone CR") << QByteArray("\r\n\r;later\r;\r\r") << comments(2, 3);
        // A lone ";" with no line end is still one comment.
        QTest::newRow("one empty comment") << QByteArray(";") << comments(1, 1);
    }

    void emptyOrCommentOnlyFilesOpenEmpty()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, skipped);
        // Each row is read under both extensions, and both must open empty.
        for (const QString& name : {QStringLiteral("empty.eng"), QStringLiteral("empty.tqm")}) {
            QVERIFY(writeBytes(path(name), bytes));
            CEngineDatabase db;
            db.m_DatabaseName = path(name);
            QVERIFY2(db.ReadCurrentFile(false), qPrintable(db.GetLastError()));
            QCOMPARE(db.GetEngineCount(), 0);
            QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
            QCOMPARE(db.GetSkippedContent(), skipped);
            // The next read starts afresh.
            QVERIFY(writeBytes(path(name), QByteArray()));
            QVERIFY(db.ReadCurrentFile(false));
            QVERIFY(db.GetSkippedContent().isEmpty());
        }
    }

    // A later motor that is bad still leaves the motors before it, with the reader's message.
    void aBadLaterMotorStillOpensTheOnesBefore()
    {
        // B4's diameter "abc" is no number, so the reader stops at the second motor.
        const QString file = path(QStringLiteral("partial.eng"));
        QVERIFY(writeBytes(file, "A8 18 70 3 0.003 0.016 E\n0.1 5\n0.5 0\nB4 abc 70 3 0.006 0.02 E\n0.2 8\n0.8 0\n"));
        CEngineDatabase db;
        db.m_DatabaseName = file;
        // The read still succeeds and keeps A8, with the reader's message in the last error.
        QVERIFY(db.ReadCurrentFile(false));
        QCOMPARE(db.GetEngineCount(), 1);
        QVERIFY(db.GetLastError().startsWith(QStringLiteral("Error reading the engine database.\n")));
    }

    // Appending keeps the earlier motors and the earlier result; the refusal still says why.
    void appendingAFileWithoutMotorsKeepsTheList()
    {
        // The good file holds one motor; the bad one is 64 zero bytes.
        const QString good = path(QStringLiteral("good.eng"));
        const QString bad = path(QStringLiteral("bad.eng"));
        QVERIFY(writeBytes(good, kOldFile));
        QVERIFY(writeBytes(bad, QByteArray(64, 0)));
        CEngineDatabase db;
        db.m_DatabaseName = good;
        QVERIFY(db.ReadCurrentFile(false));
        db.m_DatabaseName = bad;
        // The append reports the earlier success, keeps the one motor and names the bad file in
        // the error.
        QVERIFY(db.ReadCurrentFile(true));
        QCOMPARE(db.GetEngineCount(), 1);
        QVERIFY(db.GetLastError().contains(bad));
    }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestRaspSave)
#include "tst_raspsave.moc"
