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

CEngine motorAt(CEngineDatabase& db, int index)
{
    CEngine motor;
    db.GetEngine(static_cast<unsigned long>(index), motor);
    return motor;
}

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

class TestTqmFormat : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_Dir;
    int m_nFile = 0;

    bool readText(CEngineDatabase& db, const QByteArray& bytes)
    {
        const QString file = m_Dir.filePath(QStringLiteral("in%1.tqm").arg(++m_nFile));
        if (!writeBytes(file, bytes))
            return false;
        db.m_DatabaseName = file;
        return db.ReadCurrentFile(false);
    }

private slots:
    void initTestCase() { QVERIFY(m_Dir.isValid()); }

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
        QCOMPARE(curveText(motor), QStringLiteral("0/0 0.1/40 1/0"));
        QCOMPARE(motor.GetTimeToBurnout(), 1.0);
        QCOMPARE(motor.GetPeakThrust(FORCE_NEWTONS), 40.0);
        QCOMPARE(motor.GetFileSpec(), QString());
    }

    void motorsAreSeparatedByShortOrNonNumericLines()
    {
        CEngineDatabase db;
        QVERIFY(readText(db, header("A1") + "\n" + record(20, "0.5 0") + kSeparator
                                 + header("B2") + record(20, "0.2 3") + record(20, "0.4 0")
                                 + "xx  not a record code ......\n"
                                 + header("C3") + record(20, "0.3 0")));
        QCOMPARE(db.GetEngineCount(), 3);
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
        QTest::newRow("an end-of-file mark") << QByteArray("\x1a\n");
    }

    void oneCharacterLinesArePassedOver()
    {
        QFETCH(QByteArray, line);
        CEngineDatabase db;
        QVERIFY(readText(db, header("F50") + line + record(20, "0.1 40") + line + record(20, "1.0 0") + line
                                 + kSeparator + header("G7") + record(20, "0.5 0") + line));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QVERIFY(db.GetSkippedContent().isEmpty());
        QCOMPARE(db.GetEngineCount(), 2);
        QCOMPARE(curveText(*db.GetEngineList().at(0)), QStringLiteral("0/0 0.1/40 1/0"));
        QCOMPARE(db.GetEngineList().at(1)->GetCode(), QStringLiteral("G7"));
    }

    void pointLines_data()
    {
        QTest::addColumn<QByteArray>("points");
        QTest::addColumn<QString>("curve");
        QTest::newRow("first line 0 0") << record(20, "0 0") + record(20, "0.5 0") << "0/0 0/0 0.5/0";
        QTest::newRow("tab separated") << record(20, "0.1\t7") + record(20, "0.5\t0") << "0/0 0.1/7 0.5/0";
        QTest::newRow("two blanks make thrust 0") << record(20, "0.1  7") << "0/0 0.1/0";
        QTest::newRow("blank in front") << record(20, " 0.1 7") << "0/0 0/0.1";
        QTest::newRow("single number reuses thrust") << record(20, "0.1 7") + record(20, "0.2") << "0/0 0.1/7 0.2/7";
        QTest::newRow("single number first") << record(20, "0.3") << "0/0 0.3/0";
        QTest::newRow("blank after a single number makes thrust 0")
            << record(20, "0.1 7") + record(20, "0.2 ") << "0/0 0.1/7 0.2/0";
        QTest::newRow("empty value") << record(20, "0.1 7") + "20  Time Thrust   \n" << "0/0 0/7 0.1/7";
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
        const QList<QPair<double, double>> points = {{0.5, 3}, {0.2, 9}, {0.5, 4}, {0.1, 1}, {0.2, 8}, {0.9, 0}, {0.0, 2}};
        QByteArray text = header("H1");
        CEngine expected;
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
        QCOMPARE(motor.GetPeakThrust(FORCE_NEWTONS), 9.0);
    }

    void readsALongCurve()
    {
        QByteArray text = header("K1");
        for (int i = 3000; i >= 1; --i)
            text += record(20, QByteArray::number(i * 0.001) + " " + QByteArray::number(i == 3000 ? 0 : 50 + i % 13));
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        CEngine motor = motorAt(db, 0);
        QCOMPARE(motor.GetData().size(), 3001);
        QCOMPARE(motor.GetTimeToBurnout(), 3.0);
        QCOMPARE(motor.GetData().at(1)->GetTime(), 0.001);
    }

    void commentRecords()
    {
        CEngineDatabase db;
        QVERIFY(readText(db, record(18, "first") + record(19, "second") + header("C1") + ";a comment line\n"));
        QCOMPARE(motorAt(db, 0).GetComments(), QStringLiteral("first\r\nsecond"));
    }

    // The line reader takes lines whole, so a comment record longer than 1024 characters is
    // not cut.
    void longCommentRecordReadsWhole()
    {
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
        QCOMPARE(motorAt(db, 0).GetCode(), QString());

        QString code;
        QString label;
        QString value;
        CEngineDatabase lines;
        const QString file = m_Dir.filePath(QStringLiteral("columns.tqm"));
        QVERIFY(writeBytes(file, " 7  Diameter (in)  1.25 \n12 short\n"));
        lines.m_DatabaseName = file;
        QVERIFY(lines.Rewind());
        QCOMPARE(lines.ParseNextTQMLine(code, label, value), 7);
        QCOMPARE(code, QStringLiteral(" 7"));
        QCOMPARE(label, QStringLiteral("Diameter (in) "));
        QCOMPARE(value, QStringLiteral("1.25 "));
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
        QVERIFY(readText(db, header("A1") + record(20, "0.3 0") + kSeparator + "\n;trailing comment\n" + kSeparator + "\n"));
        QCOMPARE(db.GetEngineCount(), 1);
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));

        CEngineDatabase empty;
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
        for (const QByteArray& piece : lf.split('\n').mid(0, lf.count('\n')))
            text += piece + ends.at(line++ % ends.size());
        CEngineDatabase db;
        QVERIFY(readText(db, text));
        QCOMPARE(db.GetEngineCount(), 2);
        CEngine first = motorAt(db, 0);
        QCOMPARE(first.GetCode(), QStringLiteral("A1"));
        QCOMPARE(first.GetComments(), QStringLiteral("note\r\nmore"));
        QCOMPARE(curveText(first), QStringLiteral("0/0 0.1/5 0.3/0"));
        QCOMPARE(motorAt(db, 1).GetCode(), QStringLiteral("B2"));
        QCOMPARE(motorAt(db, 1).GetDiameter(DIM_MILLIMETERS), 38.1);
        QVERIFY2(db.GetLastError().contains(QStringLiteral("\nLine 29 \"12  Total mass     x \"\n")), qPrintable(db.GetLastError()));
    }

    void readsTheFixtureFile()
    {
        CEngineDatabase db;
        db.m_DatabaseName = QStringLiteral(BRENNIX_TEST_DATA "/two_motors.TQM");
        QVERIFY(db.ReadCurrentFile(false));
        QVERIFY2(db.GetLastError().isEmpty(), qPrintable(db.GetLastError()));
        QCOMPARE(db.GetEngineCount(), 2);
        CEngine second = motorAt(db, 1);
        QCOMPARE(second.GetCode(), QStringLiteral("G64"));
        QCOMPARE(second.GetDiameter(DIM_MILLIMETERS), 31.75);
        QCOMPARE(second.GetData().size(), 7);
        QCOMPARE(second.GetComments(), QStringLiteral("Static test, 2026\r\nthree runs averaged"));
    }
};

QTEST_GUILESS_MAIN(TestTqmFormat)
#include "tst_tqmformat.moc"
