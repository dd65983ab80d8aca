// Reading fixed-column ".tqm" motor files through the motor database.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "CEngineDatabase.h"
#include "unitslib.h"
#include "MotorTestSupport.h"

namespace {

// One record line: the code in columns 1-2, the label in 5-18, the value from column 20.
QByteArray record(int code, const QByteArray& value, const QByteArray& label = "label")
{
    // The label is cut or padded to exactly 14 characters, so the value always starts after 19
    // characters; for example, record(7, "1.5", "Diameter (in)") gives " 7  Diameter (in)  1.5"
    // followed by LF.
    return QByteArray::number(code).rightJustified(2, ' ') + "  " + label.leftJustified(14, ' ', true) + " " + value + "\n";
}

QByteArray header(const QByteArray& code, const QByteArray& dia = "1.5", const QByteArray& len = "4",
                  const QByteArray& prop = "30", const QByteArray& init = "60")
{
    return record(1, code, "Engine code") + record(3, "Tavrel", "Manufacturer") + record(7, dia, "Diameter (in)")
        + record(8, len, "Length (in)") + record(9, "g", "Mass units") + record(11, prop, "Prop. mass")
        + record(12, init, "Total mass");
}

const QByteArray kSeparator = "----------\n"; // 10 characters: ends a motor

// The index is cast because GetEngine takes an unsigned long. The result of GetEngine is not
// checked, so tests call this only after checking the engine count.
CEngine motorAt(CEngineDatabase& db, int index)
{
    CEngine motor;
    db.GetEngine(static_cast<unsigned long>(index), motor);
    return motor;
}

// Each point prints as time/thrust through QString::arg(double), which gives the shortest form:
// 1.0 prints as "1" and 0.1 as "0.1". The tests compare curves as these strings, with the 0/0
// point the reader puts in front of every curve included.
QString curveText(CEngine& motor)
{
    QStringList points;
    for (unsigned long i = 0; i < static_cast<unsigned long>(motor.GetData().size()); ++i) {
        double t = 0.0;
        double f = 0.0;
        motor.GetData(i, &t, &f);
        points.append(QStringLiteral("%1/%2").arg(t).arg(f));
    }
    return points.join(QLatin1Char(' '));
}

} // namespace

// Each test writes its input bytes to a new file in one temporary directory and reads them with
// CEngineDatabase. It then checks the engines, the last error (a reason the read stopped) and the
// skipped content (notes on lines read anyway).
class TestTqmFormat : public QObject
{
    Q_OBJECT

private:
    // Made once for the whole test object and removed with it. initTestCase checks that it could
    // be created.
    QTemporaryDir m_Dir;
    // Raised before each write, so the files are named in1.tqm, in2.tqm and so on, and no test
    // reads a file another test wrote.
    int m_nFile = 0;

    // Returns false if the file cannot be written or if ReadCurrentFile returns false. The
    // database is pointed at the file by setting m_DatabaseName before the read, since the read
    // takes the file name from it.
    bool readText(CEngineDatabase& db, const QByteArray& bytes)
    {
        const QString file = m_Dir.filePath(QStringLiteral("in%1.tqm").arg(++m_nFile));
        if (!writeBytes(file, bytes))
            return false;
        db.m_DatabaseName = file;
        return db.ReadCurrentFile(false);
    }

private slots:
    // Runs before any test slot; every other slot uses m_Dir.
    void initTestCase() { QVERIFY(m_Dir.isValid()); }

    // The mass units record "g" keeps the masses in grams. The diameter and length are given in
    // inches: 1.5 × 25.4 = 38.1 mm and 4 × 25.4 = 101.6 mm.
    void readsAMotorInInchesAndGrams()
    {
        CEngineDatabase db;
        QVERIFY(readText(db, header("F50") + record(20, "0.1 40", "Time Thrust") + record(20, "1.0 0", "Time Thrust")));
        QCOMPARE(db.GetEngineCount(), 1);
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        CEngine motor = motorAt(db, 0);
        QCOMPARE(motor.GetCode(), QStringLiteral("F50"));
        QCOMPARE(motor.GetMfg(), QStringLiteral("Tavrel"));
        QCOMPARE(motor.GetDiameter(DIM_MILLIMETERS), 38.1);
        QCOMPARE(motor.GetLength(DIM_MILLIMETERS), 101.6);
        QCOMPARE(motor.GetPropMass(MASS_GRAMS), 30.0);
        QCOMPARE(motor.GetInitMass(MASS_GRAMS), 60.0);
        QCOMPARE(motor.GetEmptyMass(MASS_GRAMS), 30.0);
        // The file holds two points, and the leading 0/0 comes from the reader. Burnout is the
        // last time, 1.0, and the peak is the larger thrust, 40.
        QCOMPARE(curveText(motor), QStringLiteral("0/0 0.1/40 1/0"));
        QCOMPARE(motor.GetTimeToBurnout(), 1.0);
        QCOMPARE(motor.GetPeakThrust(FORCE_NEWTONS), 40.0);
        QCOMPARE(motor.GetFileSpec(), QString());
    }

    // A1 ends at the dashes, and B2 ends at the line whose code columns hold "xx". C3 ends at the
    // end of the file.
    void motorsAreSeparatedByShortOrNonNumericLines()
    {
        CEngineDatabase db;
        QVERIFY(readText(db, header("A1") + "\n" + record(20, "0.5 0") + kSeparator
                                 + header("B2") + record(20, "0.2 3") + record(20, "0.4 0")
                                 + "xx  not a record code ......\n"
                                 + header("C3") + record(20, "0.3 0")));
        QCOMPARE(db.GetEngineCount(), 3);
        // A1 holds only its own point, so the blank line between its header and that point neither
        // ended it nor added anything to it.
        QCOMPARE(curveText(*db.GetEngineList().at(0)), QStringLiteral("0/0 0.5/0"));
        QCOMPARE(db.GetEngineList().at(1)->GetCode(), QStringLiteral("B2"));
        QCOMPARE(db.GetEngineList().at(2)->GetCode(), QStringLiteral("C3"));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
    }

    // A line of one character holds no record: like an empty line it is passed over, so that it
    // neither ends the motor nor goes into it, printable or not.
    void oneCharacterLinesArePassedOver_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray("\n");
        QTest::newRow("a digit") << QByteArray("5\n");
        QTest::newRow("a letter, CR LF") << QByteArray("x\r\n");
        QTest::newRow("a blank") << QByteArray(" \n");
        // Each row puts the same line in five places: after the header, between the points, before
        // the separator, after the last point and at the end of the file.
        QTest::newRow("an end-of-file mark") << QByteArray("\x1a\n");
    }

    void oneCharacterLinesArePassedOver()
    {
        QFETCH(QByteArray, line);
        CEngineDatabase db;
        // The separator between the two motors still ends F50, even with a one-character line
        // directly in front of it.
        QVERIFY(readText(db, header("F50") + line + record(20, "0.1 40") + line + record(20, "1.0 0") + line
                                 + kSeparator + header("G7") + record(20, "0.5 0") + line));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        // Such lines are not even noted as skipped content.
        QVERIFY(db.GetSkippedContent().isEmpty());
        QCOMPARE(db.GetEngineCount(), 2);
        QCOMPARE(curveText(*db.GetEngineList().at(0)), QStringLiteral("0/0 0.1/40 1/0"));
        QCOMPARE(db.GetEngineList().at(1)->GetCode(), QStringLiteral("G7"));
    }

    void pointLines_data()
    {
        QTest::addColumn<QByteArray>("points");
        QTest::addColumn<QString>("curve");
        // A file point 0 0 is kept beside the leading 0/0 the reader adds, so the curve holds two
        // 0/0 points.
        QTest::newRow("first line 0 0") << record(20, "0 0") + record(20, "0.5 0") << "0/0 0/0 0.5/0";
        // A tab separates time and thrust just as a blank does.
        QTest::newRow("tab separated") << record(20, "0.1\t7") + record(20, "0.5\t0") << "0/0 0.1/7 0.5/0";
        // The second blank leaves an empty thrust field between the two blanks; it reads as 0, and
        // the 7 after it is not used.
        QTest::newRow("two blanks make thrust 0") << record(20, "0.1  7") << "0/0 0.1/0";
        // The leading blank makes the time field empty, so time reads as 0 and 0.1 becomes the
        // thrust.
        QTest::newRow("blank in front") << record(20, " 0.1 7") << "0/0 0/0.1";
        // With no thrust field, the point takes the thrust of the point read before it, 7.
        QTest::newRow("single number reuses thrust") << record(20, "0.1 7") + record(20, "0.2") << "0/0 0.1/7 0.2/7";
        // With no earlier point from the file, the carried thrust is 0.
        QTest::newRow("single number first") << record(20, "0.3") << "0/0 0.3/0";
        // The trailing blank gives an empty thrust field, which reads as 0 rather than as the
        // carried 7.
        QTest::newRow("blank after a single number makes thrust 0")
            << record(20, "0.1 7") + record(20, "0.2 ") << "0/0 0.1/7 0.2/0";
        // This line is 18 characters long, so the value is empty: time reads as 0 and thrust
        // carries 7 over. Sorting puts the point after the leading 0/0 and before 0.1/7.
        QTest::newRow("empty value") << record(20, "0.1 7") + "20  Time Thrust   \n" << "0/0 0/7 0.1/7";
        // The file gives the times as 0.6, 0.2, 0.4; the curve holds them in rising order.
        QTest::newRow("sorted once read") << record(20, "0.6 2") + record(20, "0.2 9") + record(20, "0.4 5")
                                          << "0/0 0.2/9 0.4/5 0.6/2";
    }

    void pointLines()
    {
        QFETCH(QByteArray, points);
        QFETCH(QString, curve);
        CEngineDatabase db;
        QVERIFY(readText(db, header("G1") + points));
        QCOMPARE(db.GetEngineCount(), 1);
        CEngine motor = motorAt(db, 0);
        QCOMPARE(curveText(motor), curve);
    }

    // Sorting and deriving once per motor gives what adding the points one by one gives, ties
    // in time included.
    void curveEqualsPointByPointAddition()
    {
        // Ties at 0.2 and 0.5, and a time 0.0 that ties the leading point, check that equal times
        // end up in the order AddThrustData gives them.
        const QList<QPair<double, double>> points = {{0.5, 3}, {0.2, 9}, {0.5, 4}, {0.1, 1}, {0.2, 8}, {0.9, 0}, {0.0, 2}};
        QByteArray text = header("H1");
        CEngine expected;
        // Stands for the 0/0 point the reader puts first, so that both curves start alike.
        expected.AddThrustData(0, 0, 0, 0);
        for (const auto& p : points) {
            text += record(20, QByteArray::number(p.first) + " " + QByteArray::number(p.second));
            expected.AddThrustData(p.first, p.second, 0, 0);
        }
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        CEngine motor = motorAt(db, 0);
        QCOMPARE(curveText(motor), curveText(expected));
        QCOMPARE(motor.GetTotalImpulse(FORCE_NEWTONS), expected.GetTotalImpulse(FORCE_NEWTONS));
        // Of the thrusts given, 9 at 0.2 is the largest.
        QCOMPARE(motor.GetPeakThrust(FORCE_NEWTONS), 9.0);
    }

    void readsALongCurve()
    {
        QByteArray text = header("K1");
        // Times run downward from 3.000 to 0.001, so the whole curve has to be reordered. For
        // example, i = 2999 gives time 2.999 and thrust 50 + 2999 % 13 = 59, and only the last
        // time, 3.0, has thrust 0.
        for (int i = 3000; i >= 1; --i)
            text += record(20, QByteArray::number(i * 0.001) + " " + QByteArray::number(i == 3000 ? 0 : 50 + i % 13));
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        CEngine motor = motorAt(db, 0);
        // That is 3000 file points plus the leading 0/0.
        QCOMPARE(motor.GetData().size(), 3001);
        QCOMPARE(motor.GetTimeToBurnout(), 3.0);
        // After sorting, the smallest file time follows the 0/0 point.
        QCOMPARE(motor.GetData().at(1)->GetTime(), 0.001);
    }

    void commentRecords()
    {
        CEngineDatabase db;
        // Records 18 and 19 in front of the code go into the comments of that motor. The line
        // starting with ';' after the header does not.
        QVERIFY(readText(db, record(18, "first") + record(19, "second") + header("C1") + ";a comment line\n"));
        // Comment records are joined with CR LF, in file order.
        QCOMPARE(motorAt(db, 0).GetComments(), QStringLiteral("first\r\nsecond"));
    }

    // The line reader takes lines whole, so a comment record longer than 1024 characters is
    // not cut.
    void longCommentRecordReadsWhole()
    {
        // The value alone is 3000 characters, and the record line is 3019 characters before its
        // LF.
        const QByteArray text(3000, 'c');
        CEngineDatabase db;
        QVERIFY(readText(db, record(19, text) + header("C1") + record(20, "0.4 0")));
        QCOMPARE(db.GetEngineCount(), 1);
        QCOMPARE(motorAt(db, 0).GetComments(), QString::fromLatin1(text));
    }

    void recordColumns()
    {
        CEngineDatabase db;
        // An 18-character record has an empty value; the code may carry blanks; any further
        // record code is read and ignored.
        QVERIFY(readText(db, " 1  Engine code   \n" + header("ignored").mid(record(1, "ignored").size())
                                 + "42  Unknown       whatever\n" + record(20, "0.4 0")));
        QCOMPARE(db.GetEngineCount(), 1);
        // The engine is stored even though its code is empty.
        QCOMPARE(motorAt(db, 0).GetCode(), QString());

        QString code;
        QString label;
        QString value;
        CEngineDatabase lines;
        const QString file = m_Dir.filePath(QStringLiteral("columns.tqm"));
        // The first line keeps a blank in front of its code and after its value. "12 short" has
        // fewer than 18 characters.
        QVERIFY(writeBytes(file, " 7  Diameter (in)  1.25 \n12 short\n"));
        lines.m_DatabaseName = file;
        // Rewind opens the file for ParseNextTQMLine, which reads one line per call; Close is
        // called after the last call.
        QVERIFY(lines.Rewind());
        // The return value is the record code as a number, and the three fields come back as their
        // raw columns, blanks kept.
        QCOMPARE(lines.ParseNextTQMLine(code, label, value), 7);
        QCOMPARE(code, QStringLiteral(" 7"));
        // Columns 5 to 18: the 13-character label plus its padding blank.
        QCOMPARE(label, QStringLiteral("Diameter (in) "));
        QCOMPARE(value, QStringLiteral("1.25 "));
        // A line too short to hold the label columns gives -1. So does a call after the last line.
        QCOMPARE(lines.ParseNextTQMLine(code, label, value), -1);
        QCOMPARE(lines.ParseNextTQMLine(code, label, value), -1);
        lines.Close();
    }

    void aDimensionThatIsNoNumber()
    {
        // Followed by a valid mass, the motor is kept with diameter 0.
        CEngineDatabase kept;
        QVERIFY(readText(kept, header("A1", "abc") + record(20, "0.5 0")));
        QCOMPARE(kept.GetEngineCount(), 1);
        QCOMPARE(motorAt(kept, 0).GetDiameter(DIM_MILLIMETERS), 0.0);
        QVERIFY(kept.GetLastError().isEmpty());
        QCOMPARE(kept.GetSkippedContent(), QStringLiteral("Line 3: the diameter \"abc\" of A1 is not a number and reads as 0."));
    }

    // A header number that is none reads as 0, and the read tells it with its line and text;
    // the motor is stored as before when a later header number holds one.
    void aHeaderNumberThatIsNoneIsTold_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("field");
        // field is the record code of the bad number, and the test uses it to choose which value
        // must read 0.
        QTest::addColumn<QString>("skipped");
        // The header's lines: 1 code, 3 diameter, 4 length, 6 propellant mass, 7 initial mass.
        QTest::newRow("diameter abc") << header("F52", "abc") << 7
                                      << "Line 3: the diameter \"abc\" of F52 is not a number and reads as 0.";
        QTest::newRow("length with a decimal comma") << header("F52", "1.5", "12,5") << 8
                                                     << "Line 4: the length \"12,5\" of F52 is not a number and reads as 0.";
        QTest::newRow("propellant mass n/a") << header("F52", "1.5", "4", "n/a") << 11
                                             << "Line 6: the propellant mass \"n/a\" of F52 is not a number and reads as 0.";
        // With the diameter record after it, record 12 is no longer the last header number. With
        // nothing after it, the same bad total mass stops the read, as the "last mass is no
        // number" row of badEntryKeepsEarlierMotorsAndNamesIt expects.
        QTest::newRow("initial mass, a diameter after it")
            << header("F52", "1.5", "4", "30", "x") + record(7, "1.5") << 12
            << "Line 7: the initial mass \"x\" of F52 is not a number and reads as 0.";
        // The whole value has to be a number; a trailing word makes it none.
        QTest::newRow("a number and a word") << header("F52", "1.5 in") << 7
                                             << "Line 3: the diameter \"1.5 in\" of F52 is not a number and reads as 0.";
        QTest::newRow("empty value") << header("F52", "") << 7
                                     << "Line 3: the diameter \"\" of F52 is not a number and reads as 0.";
        // toDouble gives the overflow as infinity; the record still is no number the motor can hold.
        QTest::newRow("overflow") << header("F52", "1.5", "1e400") << 8
                                  << "Line 4: the length \"1e400\" of F52 is not a number and reads as 0.";
        // The quote keeps the first 27 characters, "about thirty grams of prope", and adds "...".
        QTest::newRow("a long text, quoted short")
            << header("F52", "1.5", "4", "about thirty grams of propellant, measured") << 11
            << "Line 6: the propellant mass \"about thirty grams of prope...\" of F52 is not a number and reads as 0.";
        // Without a code, the message names "an engine without a code" in place of a code.
        QTest::newRow("an empty code") << header("", "?") << 7
                                       << "Line 3: the diameter \"?\" of an engine without a code is not a number and reads as 0.";
    }

    void aHeaderNumberThatIsNoneIsTold()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, field);
        QFETCH(QString, skipped);
        CEngineDatabase db;
        // A point record follows each header, so every row must also read a curve.
        QVERIFY(readText(db, text + record(20, "0.5 0")));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetSkippedContent(), skipped);
        QCOMPARE(db.GetEngineCount(), 1);
        CEngine motor = motorAt(db, 0);
        // Record codes 7, 8, 11 and 12 select diameter, length, propellant mass and initial mass.
        // The units chosen do not matter, since 0 is 0 in any of them.
        const double value = field == 7 ? motor.GetDiameter(DIM_INCHES)
            : field == 8                ? motor.GetLength(DIM_INCHES)
            : field == 11               ? motor.GetPropMass(MASS_GRAMS)
                                        : motor.GetInitMass(MASS_GRAMS);
        QCOMPARE(value, 0.0);
        QCOMPARE(curveText(motor), QStringLiteral("0/0 0.5/0"));
    }

    // One statement for all of them: the first with its line, then how many more, over the
    // motors of the file; other skipped content has its own statement, in the order of lines.
    void severalHeaderNumbersThatAreNoneAreToldOnce()
    {
        CEngineDatabase db;
        QVERIFY(readText(db, header("A1", "1.5", "a", "b") + record(20, "0.5 0") + kSeparator
                                 + header("B2", "c") + record(20, "0.5 0") + kSeparator
                                 + header("C3") + record(20, "0.5 0")));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetEngineCount(), 3);
        QCOMPARE(db.GetSkippedContent(),
                 QStringLiteral("Line 4: the length \"a\" of A1 is not a number and reads as 0 (and 2 more)."));
        // B2 is stored, with its bad diameter read as 0.
        QCOMPARE(motorAt(db, 1).GetDiameter(DIM_MILLIMETERS), 0.0);
        // C3 has no bad number, so it keeps the default 1.5 in.
        QCOMPARE(motorAt(db, 2).GetDiameter(DIM_MILLIMETERS), 38.1);

        CEngineDatabase both;
        QVERIFY(readText(both, header("A1") + record(1, "B2") + record(20, "0.5 0") + record(7, "x") + record(8, "1")));
        QCOMPARE(both.GetSkippedContent(),
                 QStringLiteral("Line 8: the engine code \"B2\" stands inside A1, with no separator line in front of it; "
                                "both are read as one engine.\n"
                                "Line 10: the diameter \"x\" of B2 is not a number and reads as 0."));
    }

    // A motor that is not stored is told by the last error alone, which names its deciding
    // record; the numbers before it that are none are not told again.
    void aMotorNotStoredIsNotToldTwice()
    {
        CEngineDatabase db;
        QVERIFY(readText(db, header("A1") + record(20, "0.5 0") + kSeparator + header("B2", "abc", "4", "30", "x")
                                 + record(20, "0.5 0")));
        QCOMPARE(db.GetEngineCount(), 1);
        // In every expected message the quoted line is followed by one blank before the closing
        // quote.
        QVERIFY2(db.GetLastError().contains(QStringLiteral("Line 16 \"12  Total mass     x \"")), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetSkippedContent(), QString());
    }

    // Only a separator line ends a motor; a blank line does not. A code record inside a motor is
    // told with its line: the motor reads as before, the records after it going into the same
    // motor, since the file does not say where the next motor begins (comment records may stand
    // in front of its code).
    void aCodeRecordInsideAMotorIsTold_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("skipped");
        // f52 takes nine lines: seven header lines and two points. The line numbers in the rows
        // below count on from there.
        const QByteArray f52 = header("F52") + record(20, "0.1 40") + record(20, "1.0 0");
        const QByteArray c6 = header("C6") + record(20, "0.2 14") + record(20, "0.5 5") + record(20, "1.9 0");
        // The points of both motors form one sorted curve.
        const QString both = QStringLiteral("0/0 0.1/40 0.2/14 0.5/5 1/0 1.9/0");
        QTest::newRow("a blank line between")
            << f52 + "\n" + c6 << "C6" << both
            << "Line 11: the engine code \"C6\" stands inside F52, with no separator line in front of it; "
               "both are read as one engine.";
        QTest::newRow("nothing between")
            << f52 + c6 << "C6" << both
            << "Line 10: the engine code \"C6\" stands inside F52, with no separator line in front of it; "
               "both are read as one engine.";
        QTest::newRow("comment records in front of the code")
            << f52 + "\n" + record(18, "static test") + c6 << "C6" << both
            << "Line 12: the engine code \"C6\" stands inside F52, with no separator line in front of it; "
               "both are read as one engine.";
        QTest::newRow("three motors, blank lines between")
            << f52 + "\n" + c6 + "\n" + header("D12") + record(20, "1.6 0") << "D12"
            << QStringLiteral("0/0 0.1/40 0.2/14 0.5/5 1/0 1.6/0 1.9/0")
            << "Line 11: the engine code \"C6\" stands inside F52, with no separator line in front of it; "
               "both are read as one engine (and 1 more).";
        // Repeating the motor's own code is noted just the same, and the curve does not change.
        QTest::newRow("the same code twice")
            << f52 + record(1, "F52") << "F52" << QStringLiteral("0/0 0.1/40 1/0")
            << "Line 10: the engine code \"F52\" stands inside F52, with no separator line in front of it; "
               "both are read as one engine.";
        QTest::newRow("after a motor without a code")
            << header("").replace("Tavrel", "Sky Lab") + record(20, "0.1 40") + record(20, "1.0 0") + c6 << "C6" << both
            << "Line 10: the engine code \"C6\" stands inside an engine without a code, with no separator line "
               "in front of it; both are read as one engine.";
    }

    void aCodeRecordInsideAMotorIsTold()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, code);
        QFETCH(QString, curve);
        QFETCH(QString, skipped);
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetSkippedContent(), skipped);
        // However many code records there are, a single engine is stored.
        QCOMPARE(db.GetEngineCount(), 1);
        CEngine motor = motorAt(db, 0);
        QCOMPARE(motor.GetCode(), code);
        QCOMPARE(curveText(motor), curve);
    }

    // Motors that separator lines part, and lines that stand outside any motor, say nothing.
    void separatedMotorsReadWithoutAWord_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        const QByteArray a1 = header("A1") + record(20, "0.5 0");
        const QByteArray b2 = header("B2") + record(20, "0.4 0");
        QTest::newRow("a row of dashes") << a1 + kSeparator + b2 << 2;
        QTest::newRow("a row of dashes, blank lines around") << a1 + "\n" + kSeparator + "\n" + b2 << 2;
        QTest::newRow("comment records in front of the code")
            << record(18, "first") + a1 + kSeparator + record(18, "note") + record(19, "more") + b2 << 2;
        // A line whose code columns are no number ends A1 as a separator would, with no note.
        QTest::newRow("a line with a code that is no number") << a1 + "xx  not a record code ......\n" + b2 << 2;
        // A ';' line after the last motor gives neither a note nor another motor.
        QTest::newRow("one motor, comment lines") << a1 + ";note\n" << 1;
    }

    void separatedMotorsReadWithoutAWord()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetSkippedContent(), QString());
        QCOMPARE(db.GetEngineCount(), count);
    }

    // The reading stops at the first motor that is not stored; the motors before it stay and
    // the last error names the line and the field.
    void badEntryKeepsEarlierMotorsAndNamesIt_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last mass is no number")
            << header("B2", "1", "2", "3", "x") + record(20, "0.4 0")
            << QStringLiteral("Line 20 \"12  Total mass     x \"\nThe Initial mass (record 12) is not a number");
        QTest::newRow("only the diameter, no number")
            << record(1, "B2") + record(7, "abc", "Diameter (in)") + record(20, "0.4 0")
            << QStringLiteral("Line 15 \"%1 \"\nThe diameter (record 7) is not a number").arg(QString::fromLatin1(record(7, "abc", "Diameter (in)").chopped(1)));
        QTest::newRow("no dimension record")
            << record(1, "B2", "Engine code") + record(20, "0.4 0")
            << QStringLiteral("Line 14 \"%1 \"\nThe engine has no diameter, length or mass record").arg(QString::fromLatin1(record(1, "B2", "Engine code").chopped(1)));
        // A point that is no number ends the reading as a bad header number does.
        const auto badPoint = [](const QByteArray& value) {
            return QStringLiteral("Line 21 \"%1 \"\nThe time or thrust of the point (record 20) is not a number; "
                                  "the engine and those after it were not read.")
                .arg(QString::fromLatin1(record(20, value).chopped(1)));
        };
        const QByteArray points = record(20, "0.1 5");
        QTest::newRow("point with decimal commas")
            << header("B2") + record(20, "0,5 25,5") + points << badPoint("0,5 25,5");
        QTest::newRow("point n/a") << header("B2") + record(20, "n/a") + points << badPoint("n/a");
        QTest::newRow("thrust no number") << header("B2") + record(20, "0.5 x") + points << badPoint("0.5 x");
        // "nan" and "inf" are treated as no number, the same as text.
        QTest::newRow("time nan") << header("B2") + record(20, "nan 5") + points << badPoint("nan 5");
        QTest::newRow("thrust inf") << header("B2") + record(20, "0.5 inf") + points << badPoint("0.5 inf");
        QTest::newRow("two separators")
            << kSeparator + header("B2") + record(20, "0.4 0")
            << QStringLiteral("Line 15 \"%1 \"\nThe engines from this line on were not read.").arg(QString::fromLatin1(record(1, "B2", "Engine code").chopped(1)));
    }

    void badEntryKeepsEarlierMotorsAndNamesIt()
    {
        QFETCH(QByteArray, bad);
        QFETCH(QString, expected);
        CEngineDatabase db;
        // 12 lines, then the separator on line 13.
        const QByteArray first = header("A1") + record(20, "0.1 5") + record(20, "0.2 6") + record(20, "0.3 0")
            + record(18, "note") + record(19, "more");
        QCOMPARE(first.count('\n'), 12);
        // C3 after the bad entry is not read, so A1 is the only engine.
        QVERIFY(readText(db, first + kSeparator + bad + kSeparator + header("C3") + record(20, "0.3 0")));
        QCOMPARE(db.GetEngineCount(), 1);
        QCOMPARE(motorAt(db, 0).GetCode(), QStringLiteral("A1"));
        const QString error = db.GetLastError();
        QVERIFY2(error.startsWith(QStringLiteral("Error reading the engine database.\nThe file format is incorrect.\n"
                                                 "Check the following entry:\n")), qPrintable(error));
        QVERIFY2(error.contains(expected), qPrintable(error));
    }

    // With no motor before it, the file is refused as RASP refuses one whose first motor is bad.
    void aFirstMotorWithABadPointIsNoMotorFile()
    {
        CEngineDatabase db;
        // ReadCurrentFile returns false here, while a file whose bad motor comes after a good one
        // still returns true.
        QVERIFY(!readText(db, header("A1") + record(20, "0,5 25,5")));
        QCOMPARE(db.GetEngineCount(), 0);
        const QString error = db.GetLastError();
        QVERIFY2(error.contains(db.m_DatabaseName), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Line 8 ")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("(record 20) is not a number")), qPrintable(error));
    }

    void plainEndKeepsTheLastErrorEmpty()
    {
        CEngineDatabase db;
        // Unlike the "two separators" row, no motor follows the second separator, and the read
        // ends with no error.
        QVERIFY(readText(db, header("A1") + record(20, "0.3 0") + kSeparator + "\n;trailing comment\n" + kSeparator + "\n"));
        QCOMPARE(db.GetEngineCount(), 1);
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));

        CEngineDatabase empty;
        // An empty file reads as true with no engines and no error.
        QVERIFY(readText(empty, QByteArray()));
        QCOMPARE(empty.GetEngineCount(), 0);
        QVERIFY(empty.GetLastError().isEmpty());
    }

    // Lines may end with LF, CR LF or a lone CR, as files from older Macintosh tools do, mixed
    // too: the motors and the line a message names are the same.
    void readsAnyLineEnds_data()
    {
        QTest::addColumn<QByteArrayList>("ends");
        QTest::newRow("LF") << QByteArrayList{"\n"};
        QTest::newRow("CR LF") << QByteArrayList{"\r\n"};
        QTest::newRow("lone CR") << QByteArrayList{"\r"};
        // No LF right after a CR, which would make one line end of the two.
        QTest::newRow("mixed") << QByteArrayList{"\n", "\r", "\r\n"};
    }

    void readsAnyLineEnds()
    {
        QFETCH(QByteArrayList, ends);
        // Line 12 ends the first motor, line 22 the second; the third is not stored for line 29.
        const QByteArray lf = header("A1") + record(20, "0.1 5") + record(20, "0.3 0") + record(18, "note")
            + record(19, "more") + kSeparator + header("B2") + "\n" + record(20, "0.4 0") + kSeparator
            + header("C3", "1", "2", "3", "x") + record(20, "0.4 0");
        QByteArray text;
        int line = 0;
        // The mid call drops the empty piece after the final LF. Every line is then ended with the
        // next entry of ends, taken in turn.
        for (const QByteArray& piece : lf.split('\n').mid(0, lf.count('\n')))
            text += piece + ends.at(line++ % ends.size());
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        QCOMPARE(db.GetEngineCount(), 2);
        CEngine first = motorAt(db, 0);
        QCOMPARE(first.GetCode(), QStringLiteral("A1"));
        // The comments still join with CR LF, whatever line ends the file used.
        QCOMPARE(first.GetComments(), QStringLiteral("note\r\nmore"));
        QCOMPARE(curveText(first), QStringLiteral("0/0 0.1/5 0.3/0"));
        QCOMPARE(motorAt(db, 1).GetCode(), QStringLiteral("B2"));
        // B2 has a blank line inside its header and still reads its diameter of 1.5 in.
        QCOMPARE(motorAt(db, 1).GetDiameter(DIM_MILLIMETERS), 38.1);
        // The same line number under every line end shows that a lone CR counts as one line end,
        // and CR LF counts as one too.
        QVERIFY2(db.GetLastError().contains(QStringLiteral("\nLine 29 \"12  Total mass     x \"\n")), qPrintable(db.GetLastError()));
    }

    void readsTheFixtureFile()
    {
        CEngineDatabase db;
        // BRENNIX_TEST_DATA is a string macro holding the directory of the test data files.
        db.m_DatabaseName = QStringLiteral(BRENNIX_TEST_DATA "/two_motors.TQM");
        QVERIFY(db.ReadCurrentFile(false));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetEngineCount(), 2);
        CEngine second = motorAt(db, 1);
        QCOMPARE(second.GetCode(), QStringLiteral("G64"));
        // 31.75 mm is 1.25 in.
        QCOMPARE(second.GetDiameter(DIM_MILLIMETERS), 31.75);
        // Seven points, counting the 0/0 the reader puts first.
        QCOMPARE(second.GetData().size(), 7);
        QCOMPARE(second.GetComments(), QStringLiteral("Static test, 2026\r\nthree runs averaged"));
        QCOMPARE(db.GetSkippedContent(), QString());
    }
};

// Runs every private slot with a QCoreApplication and no GUI. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTqmFormat)
#include "tst_tqmformat.moc"
