/*
 * Checks that converting RASP motor files to the XML format and back loses nothing RASP can hold,
 * and that motor values derived from the thrust curve survive a save. Each fixture is read and
 * saved straight back to RASP as a reference. The same data is also saved as XML, read again and
 * saved as RASP, and the two RASP files must be equal byte for byte. A second test edits the first
 * curve point of a small motor, saves it in both formats and reopens it. It then compares burn
 * time, thrusts, impulses, mass fraction and the mass curve with the edited motor, both as stored
 * and after recalculating them. The helpers point m_DatabaseName at a path before each read or
 * save, so only the file name, and with it the ending, differs between the RASP and XML saves.
 */
#include "CEngineDatabase.h"
#include "MotorTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A user converts a RASP file to the XML format and back: nothing that RASP carries may be
// lost or changed on the way.
class tst_FormatConversion : public QObject
{
    Q_OBJECT

private slots:
    void raspThroughXmlGivesTheSameRaspBytes_data();
    void raspThroughXmlGivesTheSameRaspBytes();
    void firstPointEditKeepsDerivedValuesThroughSave_data();
    void firstPointEditKeepsDerivedValuesThroughSave();
};

// Counts as success only when ReadCurrentFile returns true and no last error is left behind, so a
// read that reports a problem but still returns true fails the test.
static bool readInto(CEngineDatabase& db, const QString& path)
{
    db.m_DatabaseName = path;
    return db.ReadCurrentFile(false) && db.GetLastError().isEmpty();
}

// SaveAllEngines writes every motor in the database to the file now named by m_DatabaseName; on
// failure callers print GetLastError as the reason.
static bool saveAs(CEngineDatabase& db, const QString& path)
{
    db.m_DatabaseName = path;
    return db.SaveAllEngines();
}

void tst_FormatConversion::raspThroughXmlGivesTheSameRaspBytes_data()
{
    QTest::addColumn<QString>("fixture");
    // Fixture names are looked up under BRENNIX_TEST_DATA.
    QTest::newRow("several motors, comments, plugged delays") << "mixed_motors.eng";
    QTest::newRow("long curve, long numbers") << "long_curve_motors.eng";
}

void tst_FormatConversion::raspThroughXmlGivesTheSameRaspBytes()
{
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    CEngineDatabase original;
    QVERIFY2(readInto(original, QStringLiteral(BRENNIX_TEST_DATA "/") + fixture), qPrintable(original.GetLastError()));
    QVERIFY(original.GetEngineCount() > 0);
    const QString direct = dir.filePath(QStringLiteral("direct.eng"));
    // This direct save is the reference: it is what the RASP writer makes without XML in between,
    // so the final comparison blames only the XML round trip and not any difference between the
    // fixture's bytes and the writer's output.
    QVERIFY2(saveAs(original, direct), qPrintable(original.GetLastError()));

    const QString xml = dir.filePath(QStringLiteral("converted.vxe"));
    QVERIFY2(saveAs(original, xml), qPrintable(original.GetLastError()));
    CEngineDatabase fromXml;
    QVERIFY2(readInto(fromXml, xml), qPrintable(fromXml.GetLastError()));
    // Checking the count first gives a clearer failure than the byte comparison when whole motors
    // are lost.
    QCOMPARE(fromXml.GetEngineCount(), original.GetEngineCount());

    const QString back = dir.filePath(QStringLiteral("back.eng"));
    QVERIFY2(saveAs(fromXml, back), qPrintable(fromXml.GetLastError()));
    QCOMPARE(readBytes(back), readBytes(direct));
}

// Equal as the six significant digits the XML format writes the derived values with.
static bool sameToSixDigits(double a, double b)
{
    // Relative tolerance: with a = 1.0 and b = 1.000004 the gap of 4e-6 is within 5e-6 × 1.000004,
    // so they are equal, while b = 1.00001 fails; two zeros compare equal because 0 <= 0.
    return qAbs(a - b) <= 5e-6 * qMax(qAbs(a), qAbs(b));
}

// Returns an empty string when everything matches, otherwise the differences joined with ", ",
// ready to print through QVERIFY2.
static QString derivedDifferences(const CEngine& expected, const CEngine& actual)
{
    struct Value {
        const char* name;
        double expected;
        double actual;
    };
    const Value values[] = {
        {"burn time", expected.GetTimeToBurnout(), actual.GetTimeToBurnout()},
        {"peak thrust", expected.GetPeakThrust(0), actual.GetPeakThrust(0)},
        {"average thrust", expected.GetAvgThrust(0), actual.GetAvgThrust(0)},
        {"total impulse", expected.GetTotalImpulse(0), actual.GetTotalImpulse(0)},
        {"specific impulse", expected.GetSpecificImpulse(), actual.GetSpecificImpulse()},
        {"mass fraction", expected.GetMassFraction(), actual.GetMassFraction()},
    };
    QStringList differences;
    for (const Value& value : values) {
        if (!sameToSixDigits(value.expected, value.actual))
            differences << QStringLiteral("%1 %2 instead of %3").arg(QLatin1String(value.name)).arg(value.actual).arg(value.expected);
    }
    // The automatic mass curve; a RASP file gets the origin back in front of the points.
    const int offset = actual.GetData().size() - expected.GetData().size();
    // Any other gap in point counts is reported, and the loop below is then skipped because
    // differences is no longer empty.
    if (offset < 0 || offset > 1)
        differences << QStringLiteral("%1 points instead of %2").arg(actual.GetData().size()).arg(expected.GetData().size());
    // Masses are compared only when every scalar value matched, and the loop stops at the first
    // mass that differs, so at most one mass line is reported.
    for (int i = 0; differences.isEmpty() && i < expected.GetData().size(); ++i) {
        const double mass = expected.GetData().at(i)->GetMass(2);
        const double massBack = actual.GetData().at(i + offset)->GetMass(2);
        if (!sameToSixDigits(mass, massBack))
            differences << QStringLiteral("mass of point %1 %2 instead of %3").arg(i + 1).arg(massBack).arg(mass);
    }
    return differences.join(QStringLiteral(", "));
}

// The first point of the curve edited in the thrust-data table, as the first row, then the motor
// saved and opened again: the values derived from the curve are those it had before the save.
void tst_FormatConversion::firstPointEditKeepsDerivedValuesThroughSave_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("thrust");
    // When raspHoldsIt is false, the RASP save is expected to be refused, while the XML save must
    // still succeed.
    QTest::addColumn<bool>("raspHoldsIt");
    QTest::newRow("origin kept") << 0.0 << 0.0 << true;
    QTest::newRow("thrust at time 0") << 0.0 << 5.0 << true;
    QTest::newRow("later time and thrust") << 0.05 << 30.0 << true;
    // RASP ends a curve at its first thrust of 0, so the save is refused.
    QTest::newRow("later time without thrust") << 0.05 << 0.0 << false;
}

void tst_FormatConversion::firstPointEditKeepsDerivedValuesThroughSave()
{
    QFETCH(double, time);
    QFETCH(double, thrust);
    QFETCH(bool, raspHoldsIt);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source.eng"));
    // A RASP file with one motor whose curve has three points: the first at time 0.1 with thrust
    // 10, the last with thrust 0.
    QVERIFY(writeBytes(source, ";\r\nG1 18 70 3-5 0.01 0.025 TST\r\n0.1 10\r\n1 10\r\n1.5 0\r\n;\r\n"));

    CEngineDatabase database;
    QVERIFY2(readInto(database, source), qPrintable(database.GetLastError()));
    CEngine* motor = database.GetEngineList().first();
    // Time is replaced first, then thrust; each call returns false if the edit is refused.
    QVERIFY(motor->ReplaceTimeData(0, time));
    QVERIFY(motor->ReplaceThrustData(0, thrust));
    QCOMPARE(motor->GetData().first()->GetTime(), time);
    QCOMPARE(motor->GetData().first()->GetThrust(0), thrust);
    // Copy taken after the edit and before any save, as the reference for both formats.
    const CEngine edited(*motor);

    for (const QString& name : {QStringLiteral("saved.eng"), QStringLiteral("saved.vxe")}) {
        const QString path = dir.filePath(name);
        const bool rasp = name.endsWith(QLatin1String(".eng"));
        // Only the RASP save is expected to fail for a curve that has a zero thrust before its
        // last point; the XML save of the same row still goes through the full check.
        if (rasp && !raspHoldsIt) {
            QVERIFY(!saveAs(database, path));
            QVERIFY2(database.GetLastError().contains(QLatin1String("has a thrust of 0 before the last point")),
                     qPrintable(database.GetLastError()));
            // A refused save must leave no file behind.
            QVERIFY(!QFile::exists(path));
            continue;
        }
        QVERIFY2(saveAs(database, path), qPrintable(database.GetLastError()));
        CEngineDatabase reopened;
        QVERIFY2(readInto(reopened, path), qPrintable(reopened.GetLastError()));
        CEngine back;
        QVERIFY(reopened.GetEngine(0, back));
        const QString differences = derivedDifferences(edited, back);
        QVERIFY2(differences.isEmpty(), qPrintable(name + QStringLiteral(": ") + differences));
        // The values held are those of the curve as saved.
        CEngine recalculated(back);
        // Recalculating from the curve as reopened must give the edited values too, so stored
        // values and curve cannot agree by chance while the curve itself changed.
        recalculated.CalculateThrustData();
        const QString recalculatedDifferences = derivedDifferences(edited, recalculated);
        QVERIFY2(recalculatedDifferences.isEmpty(), qPrintable(name + QStringLiteral(" recalculated: ") + recalculatedDifferences));
    }
}

// Runs without a widget application.
QTEST_GUILESS_MAIN(tst_FormatConversion)
#include "tst_formatconversion.moc"
