// Reading and writing RASP (".eng") motor files through the motor database.

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

#include "CEngineDatabase.h"
#include "unitslib.h"
#include "MotorTestSupport.h"

namespace {

// One sample of a thrust curve: t is the time and f the thrust. Q_DECLARE_METATYPE below lets
// vectors of it serve as test data columns.
struct Point {
    double t;
    double f;
};

// Copies every curve point through the indexed GetData overload, taking the count from the
// container that GetData() returns.
QVector<Point> curveOf(CEngine& motor)
{
    QVector<Point> points;
    for (unsigned long i = 0; i < static_cast<unsigned long>(motor.GetData().size()); ++i) {
        Point p{0.0, 0.0};
        motor.GetData(i, &p.t, &p.f);
        points.append(p);
    }
    return points;
}

bool sameCurve(CEngine& motor, const QVector<Point>& expected)
{
    const QVector<Point> actual = curveOf(motor);
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        // Each value is shifted by 1.0 before the relative qFuzzyCompare, which fails whenever one
        // side is exactly zero and the other is not, however close. With the shift, 0 matches 0
        // and 14.261000000000001 matches 14.261.
        if (!qFuzzyCompare(1.0 + actual[i].t, 1.0 + expected[i].t) || !qFuzzyCompare(1.0 + actual[i].f, 1.0 + expected[i].f))
            return false;
    }
    return true;
}

// Returns a copy, so a test may change it, as the SetFileSpec calls do, without touching the motor
// that db holds.
CEngine motorAt(CEngineDatabase& db, int index)
{
    CEngine motor;
    db.GetEngine(static_cast<unsigned long>(index), motor);
    return motor;
}

// The lines joined into one text, each ended by the next of ends in turn.
QByteArray withLineEnds(const QByteArrayList& lines, const QByteArrayList& ends)
{
    QByteArray text;
    // The ends cycle. For lines a, b, c and ends {"\r", "\n"}, the text is "a\rb\nc\r".
    for (int i = 0; i < lines.size(); ++i)
        text += lines.at(i) + ends.at(i % ends.size());
    return text;
}

// The number of the line that a reader's error message names, or -1.
int lineInMessage(const QString& error)
{
    // The match needs a line feed before "Line", so "...entry:\nLine 7 \"0.5 4 \"" gives 7.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\nLine (\\d+) \"")).match(error);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The comments of every motor of db, in file order.
QStringList commentsOf(CEngineDatabase& db)
{
    QStringList texts;
    // The order comes from GetEngineList, which the tests take as the order of the motors in the
    // file.
    for (const CEngine* motor : db.GetEngineList())
        texts << motor->GetComments();
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Point)

class TestRaspFormat : public QObject
{
    Q_OBJECT

private:
    // One temporary directory serves the whole class. Each test names its files inside it, so
    // names such as "in.eng" are reused and overwritten from test to test.
    QTemporaryDir m_Dir;

    QString path(const QString& name) const { return m_Dir.filePath(name); }

    // Writes bytes to a fresh ".eng" file and reads it into db.
    bool readText(CEngineDatabase& db, const QByteArray& bytes, const QString& name = QStringLiteral("in.eng"))
    {
        const QString file = path(name);
        if (!writeBytes(file, bytes))
            return false;
        // The file name, extension included, becomes the database name, so the name passed in also
        // picks the format, as the ".tqm" and ".vxe" cases rely on.
        db.m_DatabaseName = file;
        return db.ReadCurrentFile(false);
    }

    // Saves every motor of db to the named file in the directory and returns that file's bytes, so
    // layouts can be compared byte for byte. It also leaves db pointing at that file.
    QByteArray saveBytes(CEngineDatabase& db, const QString& name)
    {
        db.m_DatabaseName = path(name);
        // On a failed save the result is a marker text carrying the error instead of file bytes,
        // so any byte comparison against it fails and shows why.
        if (!db.SaveAllEngines())
            return QByteArray("save failed: ") + db.GetLastError().toUtf8();
        return readBytes(path(name));
    }

private slots:
    // Every path() depends on this directory, so the later tests cannot write their files without
    // it.
    void initTestCase() { QVERIFY(m_Dir.isValid()); }

    void readsOneMotorWithCommentsDelaysMassesAndCurve()
    {
        CEngineDatabase db;
        // The header fields in order are: code, diameter and length in millimetres, delays,
        // propellant and initial mass in kilograms, and maker. The second ";" line is an empty
        // comment line.
        QVERIFY(readText(db, ";Estes C6\n;\nC6 18 70 3-5-7 0.0108 0.0231 E\n0.1 10\n0.5 5\n0.8 0\n"));
        // One motor is read, and a read that reached the end of the file leaves no error.
        QCOMPARE(db.GetEngineCount(), 1);
        QVERIFY(db.GetLastError().isEmpty());
        CEngine motor = motorAt(db, 0);
        // The two comment lines, the second of them empty, each end in a line feed. A motor with a
        // single comment line gets no final line feed, as the "next" case of the following test
        // shows.
        QCOMPARE(motor.GetComments(), QStringLiteral("Estes C6\n\n"));
        QCOMPARE(motor.GetCode(), QStringLiteral("C6"));
        QCOMPARE(motor.GetDiameter(DIM_MILLIMETERS), 18.0);
        QCOMPARE(motor.GetLength(DIM_MILLIMETERS), 70.0);
        QCOMPARE(motor.GetDelays(), (QVector<int>{3, 5, 7}));
        // 0.0108 kg becomes 10.8 g, and the empty mass is the initial mass less the propellant.
        QCOMPARE(motor.GetPropMass(MASS_GRAMS), 10.8);
        QCOMPARE(motor.GetInitMass(MASS_GRAMS), 23.1);
        QCOMPARE(motor.GetEmptyMass(MASS_GRAMS), 23.1 - 10.8);
        QCOMPARE(motor.GetMfg(), QStringLiteral("E"));
        // The file gives three points, yet the curve starts with the origin (0, 0).
        QVERIFY(sameCurve(motor, {{0, 0}, {0.1, 10}, {0.5, 5}, {0.8, 0}}));
        // Derived values are there at once, and the motor knows its file.
        QCOMPARE(motor.GetTimeToBurnout(), 0.8);
        QCOMPARE(motor.GetPeakThrust(FORCE_NEWTONS), 10.0);
        // Trapezoids over the four points: 0.1 x 5 = 0.5, 0.4 x 7.5 = 3.0 and 0.3 x 2.5 = 0.75.
        // Burnout is the time of the final zero point, and peak thrust is the largest value.
        QCOMPARE(motor.GetTotalImpulse(FORCE_NEWTONS), 0.5 + 3.0 + 0.75);
        // The motor remembers the path it was read from.
        QCOMPARE(motor.GetFileSpec(), path(QStringLiteral("in.eng")));
    }

    void readsTheSameWithLfAndCrLfLineEnds()
    {
        const QByteArray lf = ";first\n;second\nD12 24 70 0-3-5-7 0.0211 0.0442 Big_Rockets\n"
                              "0.05 5.2\n0.2 29.7\n1.6 10.2\n1.7 0\n"
                              "; next\nE9 24 95 P 0.0358 0.0578 E\n0.1 18\n2.9 0\n";
        QByteArray crlf = lf;
        // Every LF becomes CR LF, so the two files differ only in their line ends.
        crlf.replace("\n", "\r\n");
        CEngineDatabase fromLf;
        CEngineDatabase fromCrLf;
        QVERIFY(readText(fromLf, lf, QStringLiteral("lf.eng")));
        QVERIFY(readText(fromCrLf, crlf, QStringLiteral("crlf.eng")));
        QCOMPARE(fromLf.GetEngineCount(), 2);
        QCOMPARE(fromCrLf.GetEngineCount(), 2);
        for (int i = 0; i < 2; ++i) {
            CEngine a = motorAt(fromLf, i);
            CEngine b = motorAt(fromCrLf, i);
            // The two motors come from different files, so their file names are made equal first
            // and IsIdentical compares only what was read.
            b.SetFileSpec(a.GetFileSpec());
            QVERIFY2(a.IsIdentical(b), qPrintable(QStringLiteral("motor %1").arg(i)));
        }
        CEngine first = motorAt(fromCrLf, 0);
        QCOMPARE(first.GetComments(), QStringLiteral("first\nsecond\n"));
        // An underscore in the maker field reads as a space.
        QCOMPARE(first.GetMfg(), QStringLiteral("Big Rockets"));
        QCOMPARE(motorAt(fromCrLf, 1).GetComments(), QStringLiteral("next"));
        // A delay of "P" reads as 1000.
        QCOMPARE(motorAt(fromCrLf, 1).GetDelays(), QVector<int>{1000});
    }

    void readsCurveStarts_data()
    {
        QTest::addColumn<QByteArray>("curve");
        QTest::addColumn<QVector<Point>>("expected");
        // A (0, 0) given in the file is not doubled by the origin.
        QTest::newRow("origin given") << QByteArray("0 0\n0.1 10\n0.5 0\n")
                                      << QVector<Point>{{0, 0}, {0.1, 10}, {0.5, 0}};
        // Pairs may share a line, and a thrust at time 0 is kept as its own point after the
        // origin.
        QTest::newRow("thrust at time 0") << QByteArray("0 5 0.2 0\n")
                                          << QVector<Point>{{0, 0}, {0, 5}, {0.2, 0}};
        // A pair may be split across lines, and "0.0" ends the curve as "0" does.
        QTest::newRow("pairs across lines") << QByteArray("0.1\n10 0.5\n0.0\n")
                                            << QVector<Point>{{0, 0}, {0.1, 10}, {0.5, 0}};
        // A 17-digit text reads as the nearest double, which the fuzzy comparison matches with
        // 14.261.
        QTest::newRow("long number texts") << QByteArray("0.019 14.261000000000001\n0.5 0.0\n")
                                           << QVector<Point>{{0, 0}, {0.019, 14.261}, {0.5, 0}};
        // Points keep their file order; the reader does not sort them by time.
        QTest::newRow("not sorted") << QByteArray("0.5 3\n0.2 9\n0.7 0\n")
                                    << QVector<Point>{{0, 0}, {0.5, 3}, {0.2, 9}, {0.7, 0}};
    }

    void readsCurveStarts()
    {
        QFETCH(QByteArray, curve);
        QFETCH(QVector<Point>, expected);
        CEngineDatabase db;
        // Every row's curve follows the same one-line header.
        QVERIFY(readText(db, "A8 18 70 3 0.003 0.016 E\n" + curve));
        QCOMPARE(db.GetEngineCount(), 1);
        CEngine motor = motorAt(db, 0);
        QVERIFY(sameCurve(motor, expected));
    }

    void readsHeaderSplitOverLinesAndSkipsBlankLines()
    {
        CEngineDatabase db;
        // The first header runs over two lines, and the second motor's header starts with a TAB.
        // The empty, blank, TAB-only and ";" lines between them are passed over, as is the final
        // end-of-file byte.
        QVERIFY(readText(db, "\n\nC6 18 70\n3-5-7 0.0108 0.0231 E\n0.1 10\n0.8 0\n;\n \n\n"
                             "\tB4\t18 70 2-4 0.006 0.019 E\n\n0.2 12\n\t\n0.9 0\n\x1a"));
        QCOMPARE(db.GetEngineCount(), 2);
        QCOMPARE(motorAt(db, 0).GetDelays(), (QVector<int>{3, 5, 7}));
        QCOMPARE(motorAt(db, 0).GetMfg(), QStringLiteral("E"));
        QCOMPARE(motorAt(db, 1).GetCode(), QStringLiteral("B4"));
        QVERIFY(db.GetLastError().isEmpty());
        QVERIFY(db.GetSkippedContent().isEmpty());

        // A one-character line is data: in a short file it starts a motor that never ends, and
        // the read says so instead of opening the file as an empty one.
        CEngineDatabase shortFile;
        QVERIFY(!readText(shortFile, "\n1\n \n", QStringLiteral("short.eng")));
        QCOMPARE(shortFile.GetEngineCount(), 0);
        const QString error = shortFile.GetLastError();
        QVERIFY2(error.startsWith(QStringLiteral("Unable to read engine data file:\n%1\nError: No engine could be read "
                                                 "from it; it is not a RASP engine file.\nError reading the engine database.")
                                      .arg(path(QStringLiteral("short.eng")))),
                 qPrintable(error));
        // The message names the line "1" as the code of the unfinished motor.
        QVERIFY2(error.contains(QStringLiteral("Last engine code: 1,")), qPrintable(error));
    }

    // A line that holds a printable character is data, however short: a curve written one value
    // per line keeps its one-digit values and its pairs. A line of nothing but white space or a
    // control byte (a DOS end-of-file mark) is passed over without a word.
    void oneCharacterLinesAreData_data()
    {
        // One value per line: "6", "5" and "0" are one-character lines that must count as data for
        // the pairs to line up.
        const QByteArray values = "0.2\n14.1\n0.5\n6\n1.7\n5\n1.86\n0\n";
        QByteArray crlf = "C6 18 70 0 0.0125 0.0241 Estes\n" + values;
        crlf.replace("\n", "\r\n");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QVector<int>>("delays");
        QTest::newRow("one value per line") << QByteArray("C6 18 70 0 0.0125 0.0241 Estes\n" + values)
                                            << QVector<int>{0};
        QTest::newRow("CR LF, end-of-file mark") << QByteArray(crlf + "\x1a") << QVector<int>{0};
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf" "C6 18 70 0 0.0125 0.0241 Estes\n" + values)
                                         << QVector<int>{0};
        // Lines holding only a blank, a TAB, the end-of-file byte or a 0x7f byte are passed over,
        // and the pairs still read as on the other rows.
        QTest::newRow("blank, TAB and control lines between")
            << QByteArray("C6 18 70 0 0.0125 0.0241 Estes\n0.2\n \n14.1\n\t\n0.5\n\x1a\n6\n\x7f\n1.7 5\n1.86\n0\n")
            << QVector<int>{0};
        // Each header field stands on its own line, including the one-character delay "5" and
        // maker "E".
        QTest::newRow("header one field per line")
            << QByteArray("C6\n18\n70\n5\n0.0125\n0.0241\nE\n0.2 14.1\n0.5 6\n1.7 5\n1.86 0\n") << QVector<int>{5};
    }

    void oneCharacterLinesAreData()
    {
        QFETCH(QByteArray, text);
        QFETCH(QVector<int>, delays);
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QVERIFY(db.GetSkippedContent().isEmpty());
        QCOMPARE(db.GetEngineCount(), 1);
        CEngine motor = motorAt(db, 0);
        QCOMPARE(motor.GetCode(), QStringLiteral("C6"));
        QCOMPARE(motor.GetDelays(), delays);
        QVERIFY(sameCurve(motor, {{0, 0}, {0.2, 14.1}, {0.5, 6}, {1.7, 5}, {1.86, 0}}));
    }

    void aZeroByteEndsItsLine()
    {
        CEngineDatabase db;
        // The explicit length of 45 covers the whole literal, so the zero byte after the maker is
        // kept in the file. The reader ends the line there, and " 99 junk" does not join the
        // header.
        QVERIFY(readText(db, QByteArray("B4 18 70 3 0.006 0.02 E\0 99 junk\n0.2 8\n0.8 0\n", 45)));
        QCOMPARE(db.GetEngineCount(), 1);
        QCOMPARE(motorAt(db, 0).GetMfg(), QStringLiteral("E"));
        // Three points: the origin and the two pairs.
        QCOMPARE(motorAt(db, 0).GetData().size(), 3);
    }

    // Lines are cut exactly as the text stream cuts them: a file with a byte-order mark goes
    // through the stream, the same file without it is read from its bytes, and both give the
    // same motors, comments and errors.
    void linesAreCutAsTheTextStreamCutsThem_data()
    {
        const QByteArray motor = "A8 18 70 3 0.003 0.016 E\n0.1 5\n0.5 0";
        QTest::addColumn<QByteArray>("text");
        // The file ends without a line feed after the final pair.
        QTest::newRow("no final line feed") << QByteArray(";c\n" + motor);
        QTest::newRow("final CR") << QByteArray(";c\r\n" + motor + "\r");
        // Each CR CR LF is a lone CR followed by a CR LF, so an empty line follows every line.
        QTest::newRow("CR CR LF") << QByteArray(";c\r\r\nA8 18 70 3 0.003 0.016 E\r\r\n0.1 5\r\r\n0.5 0\r\r\n");
        // A lone CR splits both a comment and a pair into two lines.
        QTest::newRow("lone CR inside") << QByteArray(";a\rb\nA8 18 70 3 0.003 0.016 E\n0.1\r5\n0.5 0\n");
        // The curve has no zero thrust, so the motor is bad and the read fails both ways.
        QTest::newRow("ends in the curve") << QByteArray(";c\nA8 18 70 3 0.003 0.016 E\n0.1 5\n0.3 2\r");
        // A 1500-character comment line, then a last line with 1100 sevens after the final pair.
        QTest::newRow("long line") << QByteArray(";" + QByteArray(1500, 'x') + "\n" + motor + " " + QByteArray(1100, '7') + "\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("line feeds only") << QByteArray("\n\n\r\n");
        QByteArray big;
        // 3000 copies of a comment and a motor, far longer than one read block.
        for (int i = 0; i < 3000; ++i)
            big += ";comment " + QByteArray::number(i) + "\r\n" + motor + "\r\n";
        QTest::newRow("several read blocks") << big;
        QTest::newRow("line over several read blocks")
            << QByteArray(";" + QByteArray(300000, 'c') + "\r\n" + motor + "\r\n" + QByteArray(200000, '9') + "\r\n");
        QByteArray zeroFar(250000, 'z');
        // A zero byte deep inside a 250000-character line.
        zeroFar[180000] = 0;
        QTest::newRow("zero byte blocks into a long line") << QByteArray(motor + "\n" + zeroFar + "\n" + motor + "\n");
    }

    void linesAreCutAsTheTextStreamCutsThem()
    {
        QFETCH(QByteArray, text);
        CEngineDatabase direct;
        CEngineDatabase stream;
        // A text whose first motor is bad reads no motor and fails, the same both ways; the
        // messages then name their own files.
        const bool directRead = readText(direct, text, QStringLiteral("direct.eng"));
        const bool streamRead = readText(stream, "\xef\xbb\xbf" + text, QStringLiteral("stream.eng"));
        QCOMPARE(directRead, streamRead);
        // A read succeeds only if it found a motor, or if the text holds nothing but white space,
        // which reads as an empty file.
        QCOMPARE(directRead, direct.GetEngineCount() > 0 || text.trimmed().isEmpty());
        QCOMPARE(direct.GetEngineCount(), stream.GetEngineCount());
        // Each message names its own file, so the paths are replaced before the comparison.
        QCOMPARE(direct.GetLastError().replace(path(QStringLiteral("direct.eng")), QStringLiteral("FILE")),
                 stream.GetLastError().replace(path(QStringLiteral("stream.eng")), QStringLiteral("FILE")));
        for (int i = 0; i < direct.GetEngineCount(); ++i) {
            CEngine a = motorAt(direct, i);
            CEngine b = motorAt(stream, i);
            b.SetFileSpec(a.GetFileSpec());
            QVERIFY2(a.IsIdentical(b), qPrintable(QStringLiteral("motor %1: %2 / %3").arg(i).arg(a.GetComments(), b.GetComments())));
        }
    }

    // Some tools put a whole curve on one line: a hundred pairs make a line of about 1,600
    // characters, which reads whole, with and without a byte-order mark.
    void readsACurveWrittenOnOneLongLine_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("read from the bytes") << QByteArray();
        QTest::newRow("read through the text stream") << QByteArray("\xef\xbb\xbf");
    }

    void readsACurveWrittenOnOneLongLine()
    {
        QFETCH(QByteArray, prefix);
        QVector<Point> expected{{0, 0}};
        QByteArray line;
        for (int i = 1; i <= 100; ++i) {
            // t steps by 0.0125 up to 1.25. Thrust rises from 100.375, and the 100th pair is the
            // zero that ends the curve.
            const double t = 0.0125 * i;
            const double f = i < 100 ? 100.0 + i * 0.375 : 0.0;
            expected.append({t, f});
            // Four decimals per value make "0.0125 100.3750 " 16 characters, so the line is about
            // 1,600 long.
            line += QByteArray::number(t, 'f', 4) + ' ' + QByteArray::number(f, 'f', 4) + ' ';
        }
        QVERIFY(line.size() > 1500);
        CEngineDatabase db;
        // A second motor after the long line shows that reading resumes at the right place.
        QVERIFY(readText(db, prefix + "K550 54 410 0 0.8 1.6 Big_Rockets\n" + line + "\nB4 18 70 3 0.006 0.02 E\n0.2 8\n0.8 0\n"));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetEngineCount(), 2);
        CEngine motor = motorAt(db, 0);
        // The 100 pairs plus the origin.
        QCOMPARE(motor.GetData().size(), 101);
        QVERIFY(sameCurve(motor, expected));
        QCOMPARE(motor.GetTimeToBurnout(), 1.25);
        QCOMPARE(motorAt(db, 1).GetCode(), QStringLiteral("B4"));
    }

    // The writer puts a comment line of any length out whole; the reader takes it back whole.
    void longCommentSurvivesSaveAndReopen_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("1023 characters") << 1023;
        QTest::newRow("1024 characters") << 1024;
        QTest::newRow("1025 characters") << 1025;
        QTest::newRow("5000 characters") << 5000;
    }

    void longCommentSurvivesSaveAndReopen()
    {
        QFETCH(int, length);
        QString comment;
        // Words are appended until the text is long enough, cut to one short of the length and
        // ended with a dot. The comment then has exactly length characters, and a lost tail would
        // show.
        for (int i = 0; comment.size() < length; ++i)
            comment += QStringLiteral("word%1 ").arg(i);
        comment.truncate(length - 1);
        comment += QLatin1Char('.');
        CEngine motor;
        motor.SetCode(QStringLiteral("C6"));
        motor.SetMfg(QStringLiteral("E"));
        motor.SetDiameter(18, DIM_MILLIMETERS);
        motor.SetLength(70, DIM_MILLIMETERS);
        motor.SetDelays({3});
        motor.SetPropMass(10.8, MASS_GRAMS);
        motor.SetInitMass(23.1, MASS_GRAMS);
        motor.SetComments(comment);
        motor.AddThrustData(0.1, 10, 0, 0);
        motor.AddThrustData(0.8, 0, 0, 0);
        CEngineDatabase db;
        db.AddNewEngine(motor);
        const QByteArray saved = saveBytes(db, QStringLiteral("long-comment.eng"));
        // The comment goes out as one ";" line ended by CR LF, directly before the header.
        QVERIFY(saved.startsWith(";" + comment.toLatin1() + "\r\nC6 "));

        CEngineDatabase back;
        back.m_DatabaseName = path(QStringLiteral("long-comment.eng"));
        QVERIFY(back.ReadCurrentFile(false));
        QVERIFY2(back.GetLastError().isEmpty(), qPrintable(back.GetLastError()));
        QCOMPARE(back.GetEngineCount(), 1);
        QCOMPARE(motorAt(back, 0).GetComments(), comment);
        // Saving the re-read motor again gives the same bytes.
        QCOMPARE(saveBytes(back, QStringLiteral("long-comment-2.eng")), saved);
    }

    // A message quotes no more than the first 1024 characters of a long bad line.
    void errorTextQuotesTheStartOfALongLine()
    {
        // The bad line has 2004 characters.
        const QByteArray longLine = "0.5 " + QByteArray(2000, '7');
        CEngineDatabase db;
        // The only motor is bad: the read fails, and its message carries the reader's.
        QVERIFY(!readText(db, "B4 18 70 3 0.006 0.02 E\n0.2 8\n" + longLine + "\n"));
        QCOMPARE(db.GetEngineCount(), 0);
        QVERIFY2(db.GetLastError().contains(QStringLiteral("Line 3 \"%1...\"\n").arg(QString::fromLatin1(longLine.left(1024)))),
                 qPrintable(db.GetLastError()));
    }

    // ReadRawLine hands out at most the characters asked for, and the next call the next line.
    void rawLinesAreCutToTheRoomGiven()
    {
        CEngineDatabase db;
        QVERIFY(writeBytes(path(QStringLiteral("raw.eng")), "0123456789abcdef\nsecond\n"));
        db.m_DatabaseName = path(QStringLiteral("raw.eng"));
        QVERIFY(db.Open(true));
        char buffer[16];
        // The room is 8, so the 16-character line comes out cut to its first 8 characters and
        // zero-terminated, since QByteArray(buffer) stops at that zero. The rest of that line is
        // dropped, because the next call gives "second".
        QCOMPARE(db.ReadRawLine(buffer, 8), static_cast<const char*>(buffer));
        QCOMPARE(QByteArray(buffer), QByteArray("01234567"));
        QCOMPARE(db.ReadRawLine(buffer, 8), static_cast<const char*>(buffer));
        QCOMPARE(QByteArray(buffer), QByteArray("second"));
        // At the end of the file the call returns a null pointer.
        QVERIFY(!db.ReadRawLine(buffer, 8));
        db.Close();
    }

    // Lines ended by any mix of LF, CR LF and lone CR over several read blocks, some of them
    // longer than a block, come out as a plain splitter cuts them, read from the bytes or
    // through the text stream.
    void rawLinesEndAtEveryKindOfLineEnd_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("read from the bytes") << QByteArray();
        QTest::newRow("read through the text stream") << QByteArray("\xef\xbb\xbf");
    }

    void rawLinesEndAtEveryKindOfLineEnd()
    {
        QFETCH(QByteArray, prefix);
        // A fixed seed makes every run build the same text.
        QRandomGenerator random(2026);
        const QByteArrayList ends = {"\n", "\r", "\r\n"};
        const char characters[] = "ab ;\t7";
        QByteArrayList expected;
        QByteArray text = prefix;
        QByteArray previousEnd;
        while (text.size() < 400000) {
            // About one line in a hundred has 70000 to 70099 characters, more than a read block;
            // the others have at most 119.
            const int length = random.bounded(100) == 0 ? 70000 + random.bounded(100) : random.bounded(120);
            QByteArray line(length, 0);
            for (char& c : line)
                c = characters[random.bounded(static_cast<int>(sizeof characters) - 1)];
            QByteArray end = ends.at(random.bounded(ends.size()));
            // A CR and the LF of an empty line after it would be one CR LF.
            if (previousEnd == "\r" && line.isEmpty() && end == "\n")
                end = "\r";
            expected << line;
            text += line + end;
            previousEnd = end;
        }
        QVERIFY(writeBytes(path(QStringLiteral("raw-ends.eng")), text));
        CEngineDatabase db;
        db.m_DatabaseName = path(QStringLiteral("raw-ends.eng"));
        QVERIFY(db.Open(true));
        // 80000 bytes hold the longest line of 70099 characters. One byte less is passed as the
        // room, leaving space for the terminating zero.
        std::vector<char> buffer(80000);
        QByteArrayList lines;
        while (db.ReadRawLine(buffer.data(), static_cast<unsigned>(buffer.size() - 1)))
            lines << QByteArray(buffer.data());
        db.Close();
        // One line comes out per line written, each exactly the same: no line end is lost, doubled
        // or left inside a line.
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(lines.at(i) == expected.at(i), qPrintable(QStringLiteral("line %1").arg(i + 1)));
    }

    void readsAFileWithAByteOrderMark()
    {
        CEngineDatabase db;
        // After the mark the comment decodes as UTF-8, and the CR LF ends are handled as in the
        // files without it.
        QVERIFY(readText(db, "\xef\xbb\xbf;Caf\xc3\xa9\r\nA8 18 70 3 0.003 0.016 E\r\n0.1 5\r\n0.5 0\r\n", QStringLiteral("bom.eng")));
        QCOMPARE(db.GetEngineCount(), 1);
        QCOMPARE(motorAt(db, 0).GetComments(), QStringLiteral("Caf\u00e9"));
        QCOMPARE(motorAt(db, 0).GetCode(), QStringLiteral("A8"));
        QVERIFY(db.GetSkippedContent().isEmpty());
    }

    // The format holds Latin-1 only: a character beyond it, in a file whose byte-order mark has it
    // decoded, reads as "?", and a save would write that; the read tells where. A file without
    // the mark is read byte for byte and keeps every byte.
    void charactersBeyondLatin1AreTold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("skipped");
        const QByteArray motor = "A8 18 70 3 0.003 0.016 E\r\n0.1 5\r\n0.5 0\r\n";
        // The message names the line and the code point of the first such character. A count of
        // the others follows in parentheses, as the next row shows.
        QTest::newRow("one, UTF-8 mark") << "\xef\xbb\xbf;Price 5 \xe2\x82\xac\r\n" + motor
                                         << "Line 1: the character U+20AC, which this format cannot hold, reads as \"?\".";
        QTest::newRow("three, one outside the BMP")
            << QByteArray("\xef\xbb\xbf;Caf\xc3\xa9\r\n;\xf0\x9f\x9a\x80 \xe2\x82\xac\r\nA8 18 70 3 0.003 0.016 \xe2\x82\xac\r\n0.1 5\r\n0.5 0\r\n")
            << "Line 2: the character U+1F680, which this format cannot hold, reads as \"?\" (and 2 more).";
        QTest::newRow("UTF-8 bytes without a mark") << ";Price 5 \xe2\x82\xac\r\n" + motor << QString();
    }

    void charactersBeyondLatin1AreTold()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, skipped);
        CEngineDatabase db;
        QVERIFY(readText(db, bytes, QStringLiteral("wide.eng")));
        QCOMPARE(db.GetEngineCount(), 1);
        QCOMPARE(db.GetSkippedContent(), skipped);
    }

    // Files from older Macintosh tools end their lines with a lone CR; such a file, or one of
    // mixed line ends, reads as the same file with LF does, read from its bytes or through the
    // text stream, and saves as it does, with CR LF.
    void readsLinesEndedByALoneCarriageReturn_data()
    {
        QTest::addColumn<QByteArrayList>("ends");
        QTest::addColumn<QByteArray>("prefix");
        const QByteArray mark = "\xef\xbb\xbf";
        QTest::newRow("lone CR") << QByteArrayList{"\r"} << QByteArray();
        QTest::newRow("lone CR, byte-order mark") << QByteArrayList{"\r"} << mark;
        QTest::newRow("CR, LF and CR LF") << QByteArrayList{"\r", "\n", "\r\n"} << QByteArray();
        QTest::newRow("CR LF, CR and LF") << QByteArrayList{"\r\n", "\r", "\n"} << QByteArray();
        QTest::newRow("mixed, byte-order mark") << QByteArrayList{"\r", "\n", "\r\n"} << mark;
    }

    void readsLinesEndedByALoneCarriageReturn()
    {
        QFETCH(QByteArrayList, ends);
        QFETCH(QByteArray, prefix);
        const QByteArrayList lines = {";Estes C6", ";second line", "C6 18 70 3-5-7 0.0108 0.0231 E", "0.1 10", "0.5 5",
                                      "0.8 0", ";", ";about D12", "D12 24 70 0-3-5-7 0.0211 0.0442 Big_Rockets",
                                      "0.05 5.2", "1.7 0", ";"};
        CEngineDatabase fromLf;
        // The same lines with LF only serve as the reference for the comparisons and the save
        // below.
        QVERIFY(readText(fromLf, withLineEnds(lines, {"\n"}), QStringLiteral("lf.eng")));
        CEngineDatabase db;
        QVERIFY(readText(db, prefix + withLineEnds(lines, ends), QStringLiteral("cr.eng")));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetEngineCount(), 2);
        CEngine first = motorAt(db, 0);
        QCOMPARE(first.GetComments(), QStringLiteral("Estes C6\nsecond line\n"));
        QCOMPARE(first.GetCode(), QStringLiteral("C6"));
        QVERIFY(sameCurve(first, {{0, 0}, {0.1, 10}, {0.5, 5}, {0.8, 0}}));
        CEngine second = motorAt(db, 1);
        QCOMPARE(second.GetComments(), QStringLiteral("about D12"));
        QCOMPARE(second.GetMfg(), QStringLiteral("Big Rockets"));
        for (int i = 0; i < 2; ++i) {
            CEngine a = motorAt(fromLf, i);
            CEngine b = motorAt(db, i);
            b.SetFileSpec(a.GetFileSpec());
            QVERIFY2(a.IsIdentical(b), qPrintable(QStringLiteral("motor %1").arg(i)));
        }
        // Both saves write CR LF, whatever line ends the file had.
        const QByteArray saved = saveBytes(db, QStringLiteral("cr-saved.eng"));
        QCOMPARE(saved, saveBytes(fromLf, QStringLiteral("lf-saved.eng")));
        QVERIFY(saved.startsWith(";Estes C6\r\n;second line\r\nC6 "));
    }

    // A message names a line as the user counts it: a CR LF is one line end, also when the read
    // block ends between its CR and LF, and so is each lone CR, also one that ends a block.
    void lineNumbersCountEachLineEndOnce_data()
    {
        const QByteArrayList motors = {"A8 18 70 3 0.003 0.016 E", "0.1 5", "0.5 0", "B4 18 70 3 0.006 0.02 E",
                                       "0.2 8", "zz 4"};
        // A first line whose line end starts on the last byte of the first read block.
        const int block = 65536;
        // The padding line has 65535 characters, so its line end begins on the last byte of the
        // 65536-byte block.
        const QByteArray padding = ";" + QByteArray(block - 2, 'p');
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::newRow("LF") << withLineEnds(motors, {"\n"}) << 6;
        QTest::newRow("CR LF") << withLineEnds(motors, {"\r\n"}) << 6;
        QTest::newRow("lone CR") << withLineEnds(motors, {"\r"}) << 6;
        QTest::newRow("mixed") << withLineEnds(motors, {"\r", "\r\n", "\n"}) << 6;
        QTest::newRow("CR, empty line, CR LF") << withLineEnds(motors, {"\r\r\n"}) << 11;
        QTest::newRow("lone CR, byte-order mark") << "\xef\xbb\xbf" + withLineEnds(motors, {"\r"}) << 6;
        QTest::newRow("CR LF across the read block")
            << padding + "\r\n" + withLineEnds(motors, {"\r\n"}) << 7;
        QTest::newRow("lone CR last in the read block") << padding + "\r" + withLineEnds(motors, {"\n"}) << 7;
        QTest::newRow("LF first in the read block")
            << padding + "x\n" + withLineEnds(motors, {"\r"}) << 7;
        QTest::newRow("CR LF across the read block, lone CR before")
            << ";a\r;" + padding.mid(4) + "\r\n" + withLineEnds(motors, {"\r"}) << 8;
        // 700 lines of 100 bytes, 70000 in all, run past the first block, so the bad line is 706.
        const QByteArray lfLines = QByteArray(";" + QByteArray(98, 'x') + "\n").repeated(700);
        QTest::newRow("lone CR blocks after LF") << lfLines + withLineEnds(motors, {"\r"}) << 706;
        // Two lone-CR lines in front raise the bad line to 708.
        QTest::newRow("LF blocks after lone CR") << ";a\r;b\r" + lfLines + withLineEnds(motors, {"\n"}) << 708;
        QTest::newRow("CR LF across the read block, byte-order mark")
            << "\xef\xbb\xbf;" + padding.mid(4) + "\r\n" + withLineEnds(motors, {"\r"}) << 7;
    }

    void lineNumbersCountEachLineEndOnce()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        QCOMPARE(db.GetEngineCount(), 1);
        // The second motor's curve stops at "zz 4", so only A8 is kept.
        QCOMPARE(lineInMessage(db.GetLastError()), line);
        // The quote shows the line with a blank appended.
        QVERIFY2(db.GetLastError().contains(QStringLiteral("Line %1 \"zz 4 \"").arg(line)), qPrintable(db.GetLastError()));
    }

    void commentsInsideAMotorStayWithIt()
    {
        CEngineDatabase db;
        QVERIFY(readText(db, ";about A\nA8 18 70 3 0.003 0.016 E\n;inside\n0.1 5\n0.5 0\n"
                             "B6 18 70 4 0.006 0.02 E\n0.2 8\n0.8 0\n"));
        QCOMPARE(db.GetEngineCount(), 2);
        // A ";" line between the header and the curve joins the motor's own comments; B6 has none.
        QCOMPARE(motorAt(db, 0).GetComments(), QStringLiteral("about A\ninside\n"));
        QCOMPARE(motorAt(db, 1).GetComments(), QString());
    }

    // Comment lines after the last motor and between the lines of a motor have no place of their
    // own in the format; they are kept with the motor, after its own comments, so that a RASP or
    // XML save keeps them (in front of the motor in a RASP file), and a file saved so saves again
    // to the same bytes.
    void commentsAfterOrInsideAMotorAreKept_data()
    {
        const QByteArray a = "A8 18 70 3 0.003 0.016 E\n0.1 5\n0.5 0\n";
        const QByteArray b = "B6 18 70 4 0.006 0.02 E\n0.2 8\n0.8 0\n";
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("comments");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("after the last motor") << a + ";trailing note\n" << QStringList{"trailing note"}
                                              << QByteArray(";trailing note\r\nA8 ");
        // Blanks around a note are trimmed, and empty comment lines at the end are dropped, while
        // an empty line between notes stays. The first ";" in the saved bytes is the line the
        // writer puts after each curve.
        QTest::newRow("after the last motor, which has comments")
            << a + ";about B\n" + b + ";\n;note 1\n;\n; note 2 \n;\n;\n"
            << QStringList{"", "about B\nnote 1\n\nnote 2\n"}
            << QByteArray(";\r\n;about B\r\n;note 1\r\n;\r\n;note 2\r\nB6 ");
        QTest::newRow("inside a motor")
            << ";about A\nA8 18 70 3 0.003 0.016 E\n;inside\n0.1 5\n;  later  \n0.5 0\n" + b
            << QStringList{"about A\ninside\nlater\n", ""} << QByteArray(";about A\r\n;inside\r\n;later\r\nA8 ");
        // A comment line may even split the header.
        QTest::newRow("between the header's lines")
            << QByteArray("A8 18 70\n;split header\n3 0.003 0.016 E\n0.1 5 0.5 0\n") << QStringList{"split header"}
            << QByteArray(";split header\r\nA8 ");
        QTest::newRow("inside and after") << QByteArray("A8 18 70 3 0.003 0.016 E\n;inside\n0.1 5\n0.5 0\n;after\n")
                                          << QStringList{"inside\nafter\n"} << QByteArray(";inside\r\n;after\r\nA8 ");
        QTest::newRow("in front of a motor, as before") << ";about A\n" + a + ";about B\n" + b
                                                        << QStringList{"about A", "about B"}
                                                        << QByteArray(";about A\r\nA8 ");
        QTest::newRow("end lines only") << QByteArray("A8 18 70 3 0.003 0.016 E\r\n0.1 5\r\n0.5 0\r\n;\r\n;\r\n")
                                        << QStringList{""} << QByteArray(";\r\nA8 ");
        QTest::newRow("lone CR") << QByteArray("A8 18 70 3 0.003 0.016 E\r0.1 5\r0.5 0\r;trailing\r")
                                 << QStringList{"trailing"} << QByteArray(";trailing\r\nA8 ");
    }

    void commentsAfterOrInsideAMotorAreKept()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, comments);
        QFETCH(QByteArray, saved);
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        // A comment that was kept does not count as skipped content.
        QVERIFY(db.GetSkippedContent().isEmpty());
        QCOMPARE(commentsOf(db), comments);

        const QByteArray first = saveBytes(db, QStringLiteral("kept.eng"));
        // Checks the comment lines written in front of the motor's header.
        QVERIFY2(first.contains(saved), first.constData());
        CEngineDatabase again;
        QVERIFY(readText(again, first, QStringLiteral("kept-again.eng")));
        QCOMPARE(commentsOf(again), comments);
        // A second read and save gives the same bytes as the first save.
        QCOMPARE(saveBytes(again, QStringLiteral("kept-twice.eng")), first);

        db.m_DatabaseName = path(QStringLiteral("kept.vxe"));
        QVERIFY2(db.SaveAllEngines(), qPrintable(db.GetLastError()));
        CEngineDatabase xml;
        xml.m_DatabaseName = db.m_DatabaseName;
        QVERIFY2(xml.ReadCurrentFile(false), qPrintable(xml.GetLastError()));
        // The file saved as XML keeps the same comments.
        QCOMPARE(commentsOf(xml), comments);
    }

    // A curve ends at its first zero thrust, and the next motor starts on a new line: what stands
    // after the zero pair on its line belongs to no motor. A ";" note there is one more comment of
    // the motor, as a comment line inside it is, and survives a save; any other text is not read,
    // and the read tells the first such text with its line and how many more there are.
    void textAfterTheEndOfACurve_data()
    {
        const QByteArray a = "A8 18 70 3 0.003 0.016 E\n0.1 5\n";
        const QByteArray b = "B6 18 70 4 0.006 0.02 E\n0.2 8\n0.8 0\n";
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("comments");
        QTest::addColumn<QString>("skipped");
        QTest::newRow("blanks and TABs") << a + "0.5 0 \t \n" + b << QStringList{"", ""} << QString();
        QTest::newRow("a control byte") << a + "0.5 0 \x1a\n" + b << QStringList{"", ""} << QString();
        QTest::newRow("an empty note") << a + "0.5 0 ;\n" + b << QStringList{"", ""} << QString();
        QTest::newRow("a note") << a + "0.31 0 ;burnout\n" + b << QStringList{"burnout", ""} << QString();
        QTest::newRow("a note after the motor's comments")
            << ";about A\nA8 18 70 3 0.003 0.016 E\n;inside\n0.1 5\n0.5 0\t; burnout at 0.5 s \n;about B\n" + b
            << QStringList{"about A\ninside\nburnout at 0.5 s\n", "about B"} << QString();
        QTest::newRow("a note on the last motor")
            << ";about B\n" + b.left(b.size() - 1) + " ;last ; one\n;trailing\n"
            << QStringList{"about B\nlast ; one\ntrailing\n"} << QString();
        // The curve ends at "1.45 0", so "1.6 0" is skipped text.
        QTest::newRow("a point") << a + "1.45 0 1.6 0\n" + b << QStringList{"", ""}
                                 << "Line 3: the text \"1.6 0\" after the end of the thrust curve of A8.";
        QTest::newRow("text, then a note") << a + "0.5 0 junk ;note\n" + b << QStringList{"", ""}
                                           << "Line 3: the text \"junk ;note\" after the end of the thrust curve of A8.";
        QTest::newRow("three, on two motors")
            << a + "0.5\n0 0.6 0\n" + b.left(b.size() - 1) + " x\n;\n" + a + "0.5 0\t9 9\n"
            << QStringList{"", "", ""}
            << "Line 4: the text \"0.6 0\" after the end of the thrust curve of A8 (and 2 more).";
        // The whole next motor stands on the line of A8's zero, so it is skipped text. The quote
        // is shortened and ends in "...", and only A8 is read.
        QTest::newRow("the next motor on the line")
            << QByteArray("A8 18 70 3 0.003 0.016 E 0.1 5 0.5 0 B6 18 70 4 0.006 0.02 E 0.2 8 0.8 0\n")
            << QStringList{""} << "Line 1: the text \"B6 18 70 4 0.006 0.02 E 0.2...\" after the end of the thrust curve of A8.";
    }

    void textAfterTheEndOfACurve()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, comments);
        QFETCH(QString, skipped);
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetSkippedContent(), skipped);
        QCOMPARE(commentsOf(db), comments);
        CEngine first = motorAt(db, 0);
        // Three points: the origin, the 0.1 pair and the zero pair, whatever followed on that
        // line.
        QCOMPARE(first.GetData().size(), 3);

        // What was kept reads back from a save as it was read, and saves again to the same bytes.
        const QByteArray saved = saveBytes(db, QStringLiteral("after.eng"));
        CEngineDatabase again;
        QVERIFY(readText(again, saved, QStringLiteral("after-again.eng")));
        // A re-read of the save finds nothing to skip: notes come back as comments, and the other
        // skipped text is not in the file.
        QVERIFY(again.GetSkippedContent().isEmpty());
        QCOMPARE(commentsOf(again), comments);
        QCOMPARE(saveBytes(again, QStringLiteral("after-twice.eng")), saved);
    }

    // Several kinds of content not read in one file are told one kind to a line, in the order of
    // the lines they name.
    void skippedContentOfSeveralKindsIsToldInLineOrder_data()
    {
        const QByteArray mark = "\xef\xbb\xbf";
        const QByteArray motor = "A8 18 70 3 0.003 0.016 E\n0.1 5\n";
        const QString character = QStringLiteral("the character U+20AC, which this format cannot hold, reads as \"?\"");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("skipped");
        QTest::newRow("character first")
            << mark + ";5 \xe2\x82\xac\n" + motor + "0.5 0 1.6 0\n"
            << QStringLiteral("Line 1: %1.\nLine 4: the text \"1.6 0\" after the end of the thrust curve of A8.").arg(character);
        QTest::newRow("text first")
            << mark + motor + "0.5 0 1.6 0\n;5 \xe2\x82\xac\n" + motor + "0.5 0 x\n;\xe2\x82\xac\n"
            << QStringLiteral("Line 3: the text \"1.6 0\" after the end of the thrust curve of A8 (and 1 more).\n"
                              "Line 4: %1 (and 1 more).").arg(character);
        QTest::newRow("on one line")
            << mark + motor + "0.5 0 \xe2\x82\xac" "5\n"
            << QStringLiteral("Line 3: %1.\nLine 3: the text \"?5\" after the end of the thrust curve of A8.").arg(character);
    }

    void skippedContentOfSeveralKindsIsToldInLineOrder()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, skipped);
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetSkippedContent(), skipped);
    }

    void readsDelayTokens_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QVector<int>>("delays");
        QTest::newRow("list") << QByteArray("3-5-7") << QVector<int>{3, 5, 7};
        QTest::newRow("zero") << QByteArray("0") << QVector<int>{0};
        // Plugged reads as 1000, whether written as "P" or as the whole word.
        QTest::newRow("plugged P") << QByteArray("P") << QVector<int>{1000};
        QTest::newRow("plugged word") << QByteArray("Plugged") << QVector<int>{1000};
        QTest::newRow("lower p in list") << QByteArray("4-p") << QVector<int>{4, 1000};
        // An empty piece between two dashes is passed over, and commas separate like dashes.
        QTest::newRow("double dash") << QByteArray("3--5") << QVector<int>{3, 5};
        QTest::newRow("commas") << QByteArray("6,8") << QVector<int>{6, 8};
        // A token that is no number gives no delays, and the motor is still read.
        QTest::newRow("not a number") << QByteArray("x") << QVector<int>{};
    }

    void readsDelayTokens()
    {
        QFETCH(QByteArray, token);
        QFETCH(QVector<int>, delays);
        CEngineDatabase db;
        QVERIFY(readText(db, "C6 18 70 " + token + " 0.0108 0.0231 E\n0.1 10\n0.8 0\n"));
        QCOMPARE(db.GetEngineCount(), 1);
        QCOMPARE(motorAt(db, 0).GetDelays(), delays);
    }

    // A read that stops at a bad entry keeps the motors before it and says where it stopped;
    // one that reaches the end of the file leaves the last error empty.
    void badEntryKeepsEarlierMotorsAndNamesLineAndField_data()
    {
        const QByteArray next = "C6 18 70 3 0.0108 0.0231 E\n0.1 10\n0.8 0\n";
        QTest::addColumn<QByteArray>("rest");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("fieldName");
        // Field indexes run from 1 to 7: diameter, length, delays, propellant mass, initial mass,
        // maker and thrust curve.
        QTest::newRow("diameter") << "B4 abc 70 3 0.006 0.02 E\n0.2 8\n0.8 0\n" + next << 4 << 1 << "diameter";
        QTest::newRow("length") << "B4 18 ? 3 0.006 0.02 E\n0.2 8\n0.8 0\n" + next << 4 << 2 << "length";
        // The file ends inside the header, and the message names the next field that was needed.
        QTest::newRow("ends before delays") << QByteArray("B4 18 70\n") << 4 << 3 << "delays";
        QTest::newRow("propellant") << "B4 18 70 3 x 0.02 E\n0.2 8\n0.8 0\n" + next << 4 << 4 << "propellant mass";
        QTest::newRow("initial") << "B4 18 70 3 0.006 - E\n0.2 8\n0.8 0\n" + next << 4 << 5 << "Initial mass";
        QTest::newRow("ends before maker") << QByteArray("B4 18 70 3 0.006 0.02\n") << 4 << 6 << "Mfg. code";
        // The curve never reaches zero before the file ends, so the last line, 6, is named.
        QTest::newRow("curve ends early") << QByteArray("B4 18 70 3 0.006 0.02 E\n0.2 8\n0.5 4\n") << 6 << 7 << "thrust curve";
        QTest::newRow("curve time bad") << "B4 18 70 3 0.006 0.02 E\n0.2 8\nzz 4\n" + next << 6 << 7 << "thrust curve";
        QTest::newRow("indented semicolon is no comment") << QByteArray("B4 18 70 3 0.006 0.02 E\n ;note\n0.2 8\n0.8 0\n") << 5 << 7 << "thrust curve";
        QTest::newRow("next motor inside curve") << "B4 18 70 3 0.006 0.02 E\n0.2 8\n0.5 4\n" + next << 7 << 7 << "thrust curve";
    }

    void badEntryKeepsEarlierMotorsAndNamesLineAndField()
    {
        QFETCH(QByteArray, rest);
        QFETCH(int, line);
        QFETCH(int, field);
        QFETCH(QString, fieldName);
        CEngineDatabase db;
        QVERIFY(readText(db, "A8 18 70 3 0.003 0.016 E\n0.1 5\n0.5 0\n" + rest));
        // The read stops at the bad B4 and keeps only A8, yet readText succeeds because a motor
        // was read.
        QCOMPARE(db.GetEngineCount(), 1);
        QCOMPARE(motorAt(db, 0).GetCode(), QStringLiteral("A8"));
        const QString error = db.GetLastError();
        QVERIFY2(error.startsWith(QStringLiteral("Error reading the engine database.\nThe file format is incorrect.\n"
                                                 "Check the following entry:\nLine %1 \"").arg(line)), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Last engine code: B4, Last manufacturer: ")), qPrintable(error));
        QVERIFY2(error.endsWith(QStringLiteral("Data field index: %1 (Engine %2)\n").arg(field).arg(fieldName)), qPrintable(error));
    }

    void errorTextQuotesTheLineWithItsAppendedBlank()
    {
        CEngineDatabase db;
        // The "%1" is literal file text. The message must keep it unchanged, so the quoted line is
        // not run through arg() a second time.
        QVERIFY(readText(db, ";c\nA8 18 70 3 0.003 0.016 E\n0.1 5\n0.5 0\nB4 18 70 3 0.006 0.02 E\n0.2 8\n0.5 4%1\n"));
        QCOMPARE(db.GetEngineCount(), 1);
        QCOMPARE(db.GetLastError(),
                 QStringLiteral("Error reading the engine database.\nThe file format is incorrect.\n"
                                "Check the following entry:\nLine 7 \"0.5 4%1 \"\n"
                                "Last engine code: B4, Last manufacturer: E\n"
                                "Data field index: 7 (Engine thrust curve)\n"));
    }

    void missingFileFailsWithReason()
    {
        CEngineDatabase db;
        db.m_DatabaseName = path(QStringLiteral("absent.eng"));
        QVERIFY(!db.ReadCurrentFile(false));
        // The message gives the path, then the reason.
        QVERIFY(db.GetLastError().startsWith(QStringLiteral("Unable to read engine data file:\n%1\nError: ").arg(db.m_DatabaseName)));
    }

    void readsManyMotorsWithLongCurves()
    {
        // Several motors, comment blocks, CR LF, plugged delays, underscores and curves from two
        // to several hundred points.
        QByteArray text = ";Generated for this test\r\n;  second line  \r\n";
        for (int m = 0; m < 5; ++m) {
            // Motors 0 to 3 get 157, 307, 457 and 607 points, and the last motor only 2; each
            // curve ends with one zero pair.
            const int points = m == 4 ? 2 : 150 * (m + 1) + 7;
            // Odd motors are plugged ("P") and even ones have "6-10". The masses run from 0.1 and
            // 0.11 kg up to 0.5 and 0.15 kg.
            text += QStringLiteral("M%1 29 %2 %3 0.%4 0.1%4 Maker_No_%1\r\n")
                        .arg(m).arg(100 + m).arg(m % 2 ? QStringLiteral("P") : QStringLiteral("6-10")).arg(m + 1)
                        .toLatin1();
            for (int i = 1; i < points; ++i)
                text += QByteArray::number(i * 0.01, 'g', 17) + " " + QByteArray::number(10.0 + (i % 7) * 1.3, 'g', 17) + "\r\n";
            text += QByteArray::number(points * 0.01, 'g', 17) + " 0\r\n;\r\n";
        }
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        QCOMPARE(db.GetEngineCount(), 5);
        QVERIFY(db.GetLastError().isEmpty());
        // Comments at the start of the file go to the first motor, with the blanks around "second
        // line" trimmed.
        QCOMPARE(motorAt(db, 0).GetComments(), QStringLiteral("Generated for this test\nsecond line\n"));
        // The 607 pairs from the file plus the origin.
        QCOMPARE(motorAt(db, 3).GetData().size(), 150 * 4 + 7 + 1);
        QCOMPARE(motorAt(db, 3).GetMfg(), QStringLiteral("Maker No 3"));
        QCOMPARE(motorAt(db, 1).GetDelays(), QVector<int>{1000});
        // One pair, the zero pair and the origin.
        QCOMPARE(motorAt(db, 4).GetData().size(), 3);
    }

    void writesTheDocumentedLayout()
    {
        CEngineDatabase db;
        CEngine empty;
        // A motor with no points, added first.
        db.AddNewEngine(empty);

        CEngine c6;
        c6.SetComments("Estes C6\nsecond line");
        c6.SetCode("C6");
        c6.SetDiameter(18, DIM_MILLIMETERS);
        c6.SetLength(70, DIM_MILLIMETERS);
        c6.SetDelays({3, 5, 1000});
        c6.SetPropMass(10.8, MASS_GRAMS);
        c6.SetInitMass(1234567, MASS_GRAMS);
        c6.SetMfg("Big Rockets");
        c6.AddThrustData(0, 0, 0, 0);
        c6.AddThrustData(0.1, 14.261, 0, 0);
        c6.AddThrustData(0.85, 0, 0, 0);
        db.AddNewEngine(c6);

        // A motor without points would read back as none (or take the next motor's lines for
        // its curve): the save is refused and writes nothing.
        db.m_DatabaseName = path(QStringLiteral("layout.eng"));
        // A refused save leaves no file behind.
        QVERIFY(!db.SaveAllEngines());
        QVERIFY(!QFile::exists(db.m_DatabaseName));
        // The message names the motor by its 1-based number and its code, and lists only the
        // motors at fault.
        QVERIFY2(db.GetLastError().contains(QStringLiteral("\nEngine 1 (no code): it has no thrust curve (no points, or only the origin)\n")),
                 qPrintable(db.GetLastError()));
        QVERIFY(!db.GetLastError().contains(QStringLiteral("(C6)")));
        // With the empty motor removed, only C6 is left to save.
        QVERIFY(db.GetFirstEngine(empty));
        QVERIFY(db.DeleteCurrentEngine());

        // The origin point is not written. 1234567 g becomes 1234.57 kg at six digits, the plugged
        // delay 1000 is written as P, the maker's spaces become underscores, the header ends in a
        // blank, and a ";" line closes the motor.
        QCOMPARE(saveBytes(db, QStringLiteral("layout.eng")),
                 QByteArray(";Estes C6\r\n"
                            ";second line\r\n"
                            "C6 18 70 3-5-P 0.0108 1234.57 Big_Rockets \r\n"
                            "0.1 14.261\r\n"
                            "0.85 0\r\n"
                            ";\r\n"));
        // Writing does not touch the motors in memory.
        QCOMPARE(motorAt(db, 0).GetMfg(), QStringLiteral("Big Rockets"));
        QCOMPARE(motorAt(db, 0).GetDelays(), (QVector<int>{3, 5, 1000}));
    }

    // Every number is written in the 'g' form with six significant digits that Qt's arg() and
    // number() give, whatever its size.
    void numbersAreWrittenInTheShortGForm_data()
    {
        QTest::addColumn<double>("value");
        // For instance 1234567 gives "1.23457e+06", 1e-5 gives "1e-05", and 0.0001 stays "0.0001".
        const double values[] = {0.0, -0.0, 18, 0.0108, 1234567, 1e-5, 0.0001, 123456, 999999.5, 1e21,
                                 -2.5e-7, 14.261000000000001, 0.1 + 0.2, 1e100, 5e-324, 2.0 / 3.0,
                                 -1234.5678, std::numeric_limits<double>::infinity(),
                                 // exactly halfway at the sixth digit: Qt rounds away from zero
                                 129636.5, 5193765, 1000.125, -1.234375, 0.0009765625};
        for (double value : values)
            QTest::newRow(qPrintable(QString::number(value, 'e', 17))) << value;
    }

    void numbersAreWrittenInTheShortGForm()
    {
        QFETCH(double, value);
        CEngine motor;
        motor.SetCode("N1");
        motor.SetDiameter(value, DIM_MILLIMETERS);
        motor.AddThrustData(0, 0, 0, 0);
        motor.AddThrustData(0.5, value, 0, 0);
        motor.AddThrustData(1.0, 0, 0, 0);
        CEngineDatabase db;
        db.AddNewEngine(motor);
        const QByteArray expected = QString("%1").arg(value, 0, 'g', 6).toLatin1();
        // An infinite value is refused both as diameter and as thrust. A zero passes as diameter,
        // but as the thrust of the middle point it would end the curve early.
        if (!std::isfinite(value) || value == 0.0) {
            // A number that is none, or a zero thrust before the end of the curve, would not
            // read back: nothing is written. A zero still has its form as the diameter.
            db.m_DatabaseName = path(QStringLiteral("numbers-refused.eng"));
            QVERIFY(!db.SaveAllEngines());
            QVERIFY(!QFile::exists(db.m_DatabaseName));
            if (!std::isfinite(value))
                return;
            // Point 1 is set to time 0.5 and thrust 1, so only the diameter holds the zero.
            motor.ReplaceThrustData(1, 0.5, 1.0);
            CEngineDatabase zero;
            zero.AddNewEngine(motor);
            const QByteArray written = saveBytes(zero, QStringLiteral("numbers.eng"));
            // Fields left unset come out as 0, and the maker as "MFG?".
            QVERIFY2(written.contains("\r\nN1 " + expected + " 0 0 0 0 MFG? \r\n0.5 1\r\n1 0\r\n"), written.constData());
            return;
        }
        const QByteArray written = saveBytes(db, QStringLiteral("numbers.eng"));
        QVERIFY2(written.contains("\r\nN1 " + expected + " 0 0 0 0 MFG? \r\n0.5 " + expected + "\r\n1 0\r\n"),
                 written.constData());
    }

    void pluggedDelaysTravelAsP()
    {
        CEngineDatabase db;
        // The "4-P" token reads as a 4 and a plugged delay, and it is written back as "4-P".
        QVERIFY(readText(db, "F20 29 98 4-P 0.03 0.08 Tavrel\n0.1 30\n1.5 0\n"));
        QCOMPARE(motorAt(db, 0).GetDelays(), (QVector<int>{4, 1000}));
        const QByteArray written = saveBytes(db, QStringLiteral("plugged.eng"));
        QVERIFY2(written.contains("F20 29 98 4-P 0.03 0.08 Tavrel \r\n"), written.constData());
    }

    // Reading a file this program wrote and writing it again gives the same bytes, whatever the
    // comments hold.
    void roundTripIsByteStable_data()
    {
        QTest::addColumn<QString>("comments");
        QTest::newRow("none") << QString();
        QTest::newRow("one line") << QStringLiteral("one line");
        QTest::newRow("two lines") << QStringLiteral("first\nsecond");
        QTest::newRow("three lines, final line feed") << QStringLiteral("a\nb\nc\n");
        QTest::newRow("empty line inside") << QStringLiteral("a\n\nc");
        QTest::newRow("empty lines at the end") << QStringLiteral("a\n\n\n");
        QTest::newRow("empty line in front") << QStringLiteral("\nlater");
        QTest::newRow("indented, CR LF") << QStringLiteral("  indented\r\nnext  ");
        QTest::newRow("only line feeds") << QStringLiteral("\n\n");
        QTest::newRow("latin-1") << QStringLiteral("M\u00fcller \u00e9t\u00e9");
    }

    void roundTripIsByteStable()
    {
        QFETCH(QString, comments);
        CEngine motor;
        motor.SetComments(comments);
        motor.SetCode("G40");
        motor.SetDiameter(29, DIM_MILLIMETERS);
        motor.SetLength(124, DIM_MILLIMETERS);
        motor.SetDelays({4, 7, 10});
        motor.SetPropMass(62.5, MASS_GRAMS);
        motor.SetInitMass(123.4, MASS_GRAMS);
        motor.SetMfg("Tavrel Components");
        motor.AddThrustData(0, 0, 0, 0);
        motor.AddThrustData(0.024, 74.7, 0, 0);
        // This value has more than six significant digits. The first save rounds it to 61.1235,
        // and only from then on are the bytes stable, which is why the later saves are compared
        // with the first.
        motor.AddThrustData(1.1, 61.123456789, 0, 0);
        motor.AddThrustData(2.3, 0, 0, 0);
        CEngineDatabase db;
        db.AddNewEngine(motor);
        // The same motor twice, so the separation the writer puts between motors is part of the
        // bytes.
        db.AddNewEngine(motor);

        const QByteArray first = saveBytes(db, QStringLiteral("cycle.eng"));
        CEngineDatabase again;
        QVERIFY(readText(again, first, QStringLiteral("cycle1.eng")));
        QCOMPARE(again.GetEngineCount(), 2);
        const QByteArray second = saveBytes(again, QStringLiteral("cycle2.eng"));
        CEngineDatabase third;
        QVERIFY(readText(third, second, QStringLiteral("cycle3.eng")));
        const QByteArray thirdBytes = saveBytes(third, QStringLiteral("cycle4.eng"));
        QCOMPARE(second, first);
        QCOMPARE(thirdBytes, first);
    }

    void roundTripKeepsTheMotors()
    {
        const QByteArray text = ";Thrust from a static test\n;by hand\n"
                                "H128 29 194 6-10-14 0.0941 0.2063 Tavrel_Components\n"
                                "0.01 61.6\n0.03 143.5\n0.4 131.3\n1.2 110.6\n1.45 0\n"
                                "A3 13 50 0-2-4 0.002 0.0058 E\n0.02 2.5\n0.3 1.1\n0.6 0\n";
        CEngineDatabase read;
        QVERIFY(readText(read, text, QStringLiteral("original.eng")));
        saveBytes(read, QStringLiteral("copy.eng"));
        CEngineDatabase back;
        back.m_DatabaseName = path(QStringLiteral("copy.eng"));
        QVERIFY(back.ReadCurrentFile(false));
        QCOMPARE(back.GetEngineCount(), 2);
        for (int i = 0; i < 2; ++i) {
            CEngine a = motorAt(read, i);
            CEngine b = motorAt(back, i);
            b.SetFileSpec(a.GetFileSpec());
            QVERIFY2(a.IsIdentical(b), qPrintable(a.GetCode()));
        }
        QCOMPARE(motorAt(back, 0).GetComments(), QStringLiteral("Thrust from a static test\nby hand\n"));
    }

    void bytesOutsideAsciiSurviveARoundTrip()
    {
        // A Latin-1 file and a UTF-8 file: each byte reads as one character and is written back
        // unchanged.
        const QByteArray latin1 = ";Stra\xdf" "e \xe9t\xe9\r\nA8 18 70 3 0.003 0.016 E \r\n0.1 5\r\n0.5 0\r\n;\r\n";
        // Without a byte-order mark each byte is one Latin-1 character. The two UTF-8 bytes become
        // two characters and are written back as the same two bytes.
        const QByteArray utf8 = ";Stra\xc3\x9f" "e\r\nA8 18 70 3 0.003 0.016 E \r\n0.1 5\r\n0.5 0\r\n;\r\n";
        CEngineDatabase a;
        QVERIFY(readText(a, latin1, QStringLiteral("latin1.eng")));
        QCOMPARE(motorAt(a, 0).GetComments(), QStringLiteral("Stra\u00dfe \u00e9t\u00e9"));
        QCOMPARE(saveBytes(a, QStringLiteral("latin1-out.eng")), latin1);
        CEngineDatabase b;
        QVERIFY(readText(b, utf8, QStringLiteral("utf8.eng")));
        QCOMPARE(saveBytes(b, QStringLiteral("utf8-out.eng")), utf8);
    }

    // A measured curve of several hundred points among short ones, in CR LF with a comment
    // block: read whole, and written the same way every time after the first save.
    void readsAndRewritesALongCurveFile()
    {
        CEngineDatabase db;
        // The fixture directory comes from a macro set for the build.
        db.m_DatabaseName = QStringLiteral(BRENNIX_TEST_DATA "/long_curve_motors.eng");
        QVERIFY(db.ReadCurrentFile(false));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetEngineCount(), 3);
        CEngine j350 = motorAt(db, 0);
        QCOMPARE(j350.GetComments(), QStringLiteral("Sky Lab J350 reload, static test of 2025-11-02\n"
                                                    "sampled at 400 Hz, trimmed to the burn\n\n"));
        QCOMPARE(j350.GetMfg(), QStringLiteral("Sky Lab Propulsion"));
        QCOMPARE(j350.GetDelays(), (QVector<int>{0, 6, 10, 14}));
        QCOMPARE(j350.GetData().size(), 321);
        QCOMPARE(j350.GetTimeToBurnout(), 1.6);
        QCOMPARE(motorAt(db, 1).GetCode(), QStringLiteral("1/2A3"));
        // The list's pointer is passed directly, without a copy.
        QVERIFY(sameCurve(*db.GetEngineList().at(1), {{0, 0}, {0.022, 3.1}, {0.19, 1.5}, {0.3, 0}}));
        CEngine e18 = motorAt(db, 2);
        QCOMPARE(e18.GetDelays(), QVector<int>{1000});
        QVERIFY(sameCurve(e18, {{0, 0}, {0.03, 28.4}, {0.15, 24.1}, {0.9, 14.261}, {1.4, 12.2}, {1.6, 0}}));

        // The first save writes the numbers in the writer's own form, so reading it back and
        // saving again must give the same bytes.
        const QByteArray first = saveBytes(db, QStringLiteral("long-1.eng"));
        QVERIFY(first.startsWith(";Sky Lab J350 reload, static test of 2025-11-02\r\n;sampled at 400 Hz, trimmed to the burn\r\n;\r\n"
                                 "J350 38 337 0-6-10-14 0.3211 0.6435 Sky_Lab_Propulsion \r\n0.005 47.2824\r\n"));
        QVERIFY(first.contains("\r\nE18 24 70 P 0.0146 0.0451 Big_Rockets \r\n0.03 28.4\r\n"));
        CEngineDatabase again;
        QVERIFY(readText(again, first, QStringLiteral("long-2.eng")));
        QCOMPARE(again.GetEngineCount(), 3);
        QCOMPARE(saveBytes(again, QStringLiteral("long-3.eng")), first);
    }

    // Whatever the bytes, a read ends, keeps only whole motors and either reaches the end of the
    // file or says where it stopped. Both text formats share the line reader.
    void anyBytesReadToAnEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QRandomGenerator random(2026);
        // 200000 random bytes from a fixed seed.
        QByteArray noise(200000, 0);
        for (char& c : noise)
            c = static_cast<char>(random.bounded(256));
        // Digits, separators, comment marks, line ends and delay or maker letters, mixed at
        // random.
        const char numberish[] = "0123456789 .-\t\r\n;P_eE";
        QByteArray numbers(200000, 0);
        for (char& c : numbers)
            c = numberish[random.bounded(static_cast<int>(sizeof numberish) - 1)];
        QTest::newRow("random bytes") << noise;
        QTest::newRow("random number characters") << numbers;
        // A UTF-16 byte-order mark in front of the noise.
        QTest::newRow("UTF-16 mark, then noise") << QByteArray("\xff\xfe" + noise);
        QTest::newRow("zero bytes") << QByteArray(10000, 0);
        // 3 << 20 bytes, 3 MB of digits on one line.
        QTest::newRow("one line of 3 MB") << QByteArray(3 << 20, '5');
        QTest::newRow("a token of 3 MB in a motor") << QByteArray("A8 18 70 3 0.003 0.016 E\n0.1 " + QByteArray(3 << 20, '9') + "\n0.5 0\n");
        QTest::newRow("comment lines only") << QByteArray(";\n;;\n; x\n;\r\n");
        // 20000 pairs with no zero thrust, so the curve never ends.
        QTest::newRow("curve without an end") << QByteArray("A8 18 70 3 0.003 0.016 E\n" + QByteArray("0.1 5 ").repeated(20000));
    }

    void anyBytesReadToAnEnd()
    {
        QFETCH(QByteArray, bytes);
        // The same bytes are read both as a ".eng" and as a ".tqm" file.
        for (const QString& name : {QStringLiteral("any.eng"), QStringLiteral("any.tqm")}) {
            CEngineDatabase db;
            if (!readText(db, bytes, name)) {
                // Bytes that yield no motor are no motor file, and the read says so.
                QCOMPARE(db.GetEngineCount(), 0);
                QVERIFY2(db.GetLastError().startsWith(QStringLiteral("Unable to read engine data file:\n%1\nError: No engine could be read from it")
                                                          .arg(path(name))),
                         qPrintable(db.GetLastError()));
                continue;
            }
            const QString error = db.GetLastError();
            // A read that succeeds may still have stopped early, and its error then starts with
            // the database-reading message.
            QVERIFY2(error.isEmpty() || error.startsWith(QStringLiteral("Error reading the engine database.\n")), qPrintable(error));
            // Every motor kept has curve points.
            for (const CEngine* motor : db.GetEngineList())
                QVERIFY(!motor->GetData().isEmpty());
        }
    }

    // A file cut anywhere reads the motors that are whole before the cut.
    void everyPrefixOfAFileReads()
    {
        const QByteArray whole = ";first\r\nA8 18 70 3 0.003 0.016 Big_Rockets\r\n0.1 5\r\n0.5 0\r\n;\r\n"
                                 "B6 18 70 P 0.006 0.02 E\r\n0.2 8\r\n0.8 0\r\n;\r\n";
        // Each motor is whole once the zero thrust that ends its curve is.
        const int firstEnd = whole.indexOf("0.5 0") + 5;
        const int secondEnd = whole.indexOf("0.8 0") + 5;
        for (int cut = 0; cut <= whole.size(); ++cut) {
            CEngineDatabase db;
            const int expected = cut < firstEnd ? 0 : (cut < secondEnd ? 1 : 2);
            // Up to the first letter of the first motor the text is only a comment: an empty
            // file. A cut inside the first motor leaves text without a motor: no motor file.
            const bool read = readText(db, whole.left(cut), QStringLiteral("cut.eng"));
            // Cuts 0 to 8 keep only the comment line.
            const bool onlyComment = cut <= whole.indexOf("A8");
            QVERIFY2(read == (expected > 0 || onlyComment), qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(db.GetLastError())));
            if (!read) {
                QCOMPARE(db.GetEngineCount(), 0);
                QVERIFY(db.GetLastError().startsWith(QStringLiteral("Unable to read engine data file:\n")));
                continue;
            }
            // The motors read are exactly those whose zero pair lies before the cut.
            QVERIFY2(db.GetEngineCount() == expected, qPrintable(QStringLiteral("cut at %1: %2 motors").arg(cut).arg(db.GetEngineCount())));
            // Only a cut inside a motor is an error, also one after the first letter of a code,
            // which starts the motor; a cut between motors is a plain end.
            const bool between = cut <= whole.indexOf("A8") || (cut >= firstEnd && cut <= whole.indexOf("B6"))
                || cut >= secondEnd;
            QVERIFY2(db.GetLastError().isEmpty() == between, qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(db.GetLastError())));
        }
    }

    void readsTheFixtureFile()
    {
        CEngineDatabase db;
        db.m_DatabaseName = QStringLiteral(BRENNIX_TEST_DATA "/mixed_motors.eng");
        QVERIFY(db.ReadCurrentFile(false));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetEngineCount(), 4);
        CEngine first = motorAt(db, 0);
        QCOMPARE(first.GetCode(), QStringLiteral("C5"));
        QCOMPARE(first.GetMfg(), QStringLiteral("Tavrel Model Works"));
        QCOMPARE(first.GetDelays(), (QVector<int>{3, 5, 1000}));
        QVERIFY(first.GetComments().startsWith(QStringLiteral("C5 reload, measured")));
        CEngine hybrid = motorAt(db, 3);
        QCOMPARE(hybrid.GetCode(), QStringLiteral("K250"));
        QCOMPARE(hybrid.GetDiameter(DIM_MILLIMETERS), 54.0);
        QCOMPARE(hybrid.GetData().size(), 12);
        QCOMPARE(hybrid.GetTimeToBurnout(), 4.2);
    }
};

QTEST_GUILESS_MAIN(TestRaspFormat)
#include "tst_raspformat.moc"
