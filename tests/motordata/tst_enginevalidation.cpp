// Motor validation, the RASP limits, manufacturer codes, code and diameter matches.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>

#include "CEngine.h"
#include "CEngineDatabase.h"

using EngineChange = std::function<void(CEngine&)>;
// QTest data columns need a registered meta-type, so without this declaration the EngineChange
// columns in the _data slots would not compile.
Q_DECLARE_METATYPE(EngineChange)

namespace {

// Validate writes these texts, each ending in a line feed, in this order; messages() addresses
// them from 1, so message 7 is the mass-order text.
const char* const kMessages[] = {
    "The engine code must not be blank.",
    "The engine diameter must be greater than zero.",
    "The engine length must be greater than zero.",
    "At least one ejection delay must be specified.",
    "The propellant mass must be greater than zero.",
    "The initial engine mass must be greater than zero.",
    "Prop. mass (kg) cannot exceed Init. mass (kg).",
    "The engine manufacturer must not be blank.",
    "At least three thrust/time entries must be specified.",
};

// Builds the text Validate is expected to produce by joining the chosen messages in the order
// given, each with its line feed; for example {2, 3} gives the diameter line followed by the
// length line. Numbers run from 1 to 9, and callers list them ascending because Validate reports
// in that order.
QString messages(std::initializer_list<int> numbers)
{
    QString text;
    for (int n : numbers)
        text += QString::fromLatin1(kMessages[n - 1]) + QLatin1Char('\n');
    return text;
}

// A complete motor that RASP can carry: (0, 0), (0.1, 10), (1.5, 0).
void completeMotor(CEngine& motor)
{
    motor.SetCode("C6");
    motor.SetMfg("Estes");
    motor.SetDiameter(18, 1);
    motor.SetLength(70, 1);
    motor.SetDelays(QVector<int>{3, 5});
    motor.SetPropMass(10.8, 2);
    motor.SetInitMass(23.1, 2);
    motor.InitThrustData(0.1, 10, 1.5);
}

// Replaces the whole curve with the given (time, thrust) pairs exactly as listed, with no sorting
// or checking, so rows can build curves in shapes RASP cannot hold.
void setCurve(CEngine& motor, const QVector<QPair<double, double>>& points)
{
    motor.ClearThrustData();
    for (const auto& p : points) {
        auto* point = new CEngineDataPoint;
        point->SetTime(p.first);
        point->SetThrust(p.second, 0);
        motor.GetData().append(point);
    }
}

// The twelve axis settings of the graphs, in one text, for comparison.
QString graphSettings(const CEngine& m)
{
    // Two motors give the same text only when all twelve getters print alike, so a change to any
    // one axis setting shows as a difference.
    return QStringLiteral("%1 %2 %3 | %4 %5 %6 | %7 %8 %9 | %10 %11 %12")
        .arg(m.GetTimeDivisions()).arg(m.GetTimeStepSize()).arg(m.GetTimeFixedDivisions())
        .arg(m.GetThrustDivisions()).arg(m.GetThrustStepSize()).arg(m.GetThrustFixedDivisions())
        .arg(m.GetMassDivisions()).arg(m.GetMassStepSize()).arg(m.GetMassFixedDivisions())
        .arg(m.GetCGDivisions()).arg(m.GetCGStepSize()).arg(m.GetCGFixedDivisions());
}

} // namespace

// QtTest runs these private slots in order, and each slot ending in _data supplies the rows for
// the slot of the same name without it.
class TestEngineValidation : public QObject
{
    Q_OBJECT

private slots:
    void newMotorFailsEveryCheckButTheMassOrder();
    void completeMotorLeavesTextUnchanged();
    void eachCheck_data();
    void eachCheck();
    void motorReadWithNanTokensFails();
    void raspLimits_data();
    void raspLimits();
    void raspChangesWhatTheUserSet_data();
    void raspChangesWhatTheUserSet();
    void longManufacturerNames_data();
    void longManufacturerNames();
    void isCode();
    void diameterMatch();
};

// A default motor trips every check except message 7, since its default masses do not put
// propellant above initial mass. The "old" text is gone afterwards, so on failure Validate
// replaces the text rather than appending to it.
void TestEngineValidation::newMotorFailsEveryCheckButTheMassOrder()
{
    CEngine motor;
    QString text = QStringLiteral("old");
    QVERIFY(!motor.Validate(text));
    QCOMPARE(text, messages({1, 2, 3, 4, 5, 6, 8, 9}));
}

// On success Validate leaves the text argument as it was.
void TestEngineValidation::completeMotorLeavesTextUnchanged()
{
    CEngine motor;
    completeMotor(motor);
    QString text = QStringLiteral("untouched");
    QVERIFY(motor.Validate(text));
    QCOMPARE(text, QStringLiteral("untouched"));
}

// Each row is applied to completeMotor's motor, so only the changed fields can fail; an empty
// expected text means the motor must still pass.
void TestEngineValidation::eachCheck_data()
{
    QTest::addColumn<EngineChange>("change");
    QTest::addColumn<QString>("expected");
    QTest::newRow("code") << EngineChange([](CEngine& m) { m.SetCode(""); }) << messages({1});
    QTest::newRow("diameter") << EngineChange([](CEngine& m) { m.SetDiameter(-1, 1); }) << messages({2});
    QTest::newRow("length") << EngineChange([](CEngine& m) { m.SetLength(0, 1); }) << messages({3});
    QTest::newRow("delays") << EngineChange([](CEngine& m) { m.ClearDelays(); }) << messages({4});
    // A zero propellant mass fails only its own check: 0 is not more than the initial mass.
    QTest::newRow("propellant") << EngineChange([](CEngine& m) { m.SetPropMass(0, 2); }) << messages({5});
    // A zero initial mass is also below the propellant mass.
    QTest::newRow("initial") << EngineChange([](CEngine& m) { m.SetInitMass(0, 2); }) << messages({6, 7});
    // A propellant mass of 12 above an initial mass of 10 trips only check 7; both values stay
    // positive.
    QTest::newRow("initial below propellant")
        << EngineChange([](CEngine& m) { m.SetInitMass(10, 2); m.SetPropMass(12, 2); }) << messages({7});
    // Equal masses pass, so check 7 fires only when propellant is strictly greater than initial
    // mass.
    QTest::newRow("masses equal") << EngineChange([](CEngine& m) { m.SetInitMass(12, 2); m.SetPropMass(12, 2); })
                                  << QString();
    QTest::newRow("manufacturer") << EngineChange([](CEngine& m) { m.SetMfg(""); }) << messages({8});
    // Removing one point of the three-point curve leaves two, below the three that check 9 needs.
    QTest::newRow("two points") << EngineChange([](CEngine& m) { m.RemoveThrustData(2); }) << messages({9});
    // The changes are made as manufacturer, code, length, yet the messages come out as 1, 3, 8,
    // the order of the checks.
    QTest::newRow("several") << EngineChange([](CEngine& m) { m.SetMfg(""); m.SetCode(""); m.SetLength(0, 1); })
                             << messages({1, 3, 8});

    // Values that are no finite number fail the same checks: NaN is not greater than zero.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Infinity is greater than zero, yet the infinite rows still fail their checks, so these
    // checks need a finite value and not only a positive one.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("diameter not a number") << EngineChange([nan](CEngine& m) { m.SetDiameter(nan, 1); })
                                           << messages({2});
    QTest::newRow("diameter infinite") << EngineChange([inf](CEngine& m) { m.SetDiameter(inf, 1); }) << messages({2});
    QTest::newRow("length not a number") << EngineChange([nan](CEngine& m) { m.SetLength(nan, 1); }) << messages({3});
    QTest::newRow("propellant not a number") << EngineChange([nan](CEngine& m) { m.SetPropMass(nan, 2); })
                                             << messages({5});
    // With a NaN initial mass, check 7 stays silent, since propellant compared against NaN is
    // never greater.
    QTest::newRow("initial not a number") << EngineChange([nan](CEngine& m) { m.SetInitMass(nan, 2); })
                                          << messages({6});
    QTest::newRow("initial infinite") << EngineChange([inf](CEngine& m) { m.SetInitMass(inf, 2); }) << messages({6});
    // Four NaN values give four messages but no message 7.
    QTest::newRow("all four not numbers")
        << EngineChange([nan](CEngine& m) { m.SetDiameter(nan, 1); m.SetLength(nan, 1); m.SetPropMass(nan, 2); m.SetInitMass(nan, 2); })
        << messages({2, 3, 5, 6});
}

// The RASP reader takes "nan" and "inf" tokens as numbers; the motor it gives fails validation.
void TestEngineValidation::motorReadWithNanTokensFails()
{
    // Each test gets its own temporary directory, which is removed when the test ends.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("nan.eng"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The header line follows the RASP field order of code, diameter, length, delays, propellant
    // mass, initial mass and manufacturer, followed by two time/thrust lines. Message 9 is not
    // expected, so the motor as read holds at least three points even though the file lists two.
    file.write("C6 nan inf 3 nan nan Estes\n0.1 10\n0.8 0\n");
    file.close();

    CEngineDatabase database;
    // ReadCurrentFile reads from the path set here, so it must be set first.
    database.m_DatabaseName = name;
    // On failure QVERIFY2 prints the database's last error.
    QVERIFY2(database.ReadCurrentFile(false), qPrintable(database.GetLastError()));
    QCOMPARE(database.GetEngineCount(), 1);
    CEngine motor;
    QVERIFY(database.GetEngine(0, motor));
    QString text;
    QVERIFY(!motor.Validate(text));
    QCOMPARE(text, messages({2, 3, 5, 6}));
}

// Validate must return true exactly when the row expects no text, and in that case the "old" text
// must survive unchanged.
void TestEngineValidation::eachCheck()
{
    QFETCH(EngineChange, change);
    QFETCH(QString, expected);
    CEngine motor;
    completeMotor(motor);
    change(motor);
    QString text = QStringLiteral("old");
    QCOMPARE(motor.Validate(text), expected.isEmpty());
    QCOMPARE(text, expected.isEmpty() ? QStringLiteral("old") : expected);
}

// exceeds is what ExceedsRASPLimitations reports about data RASP drops; unwritable is whether
// RASPWriteProblems returns any text. A row can set either one without the other.
void TestEngineValidation::raspLimits_data()
{
    QTest::addColumn<EngineChange>("change");
    QTest::addColumn<bool>("exceeds");
    // Whether the motor cannot be written so that it reads back: a refusal of its own, apart
    // from the warning about what RASP drops by design.
    QTest::addColumn<bool>("unwritable");
    QTest::newRow("complete motor") << EngineChange([](CEngine&) {}) << false << false;
    QTest::newRow("mass curve by hand") << EngineChange([](CEngine& m) { m.SetAutoCalcMass(false); }) << true << false;
    QTest::newRow("CG curve by hand") << EngineChange([](CEngine& m) { m.SetAutoCalcCG(false); }) << true << false;
    QTest::newRow("throat") << EngineChange([](CEngine& m) { m.SetThroatDia(1, 1); }) << true << false;
    QTest::newRow("exit") << EngineChange([](CEngine& m) { m.SetExitDia(0.1, 1); }) << true << false;
    // Type 4 counts as exceeding, while type 1 in the next row does not.
    QTest::newRow("hybrid") << EngineChange([](CEngine& m) { m.SetType(4u); }) << true << false;
    QTest::newRow("unspecified with value") << EngineChange([](CEngine& m) { m.SetType(1u); }) << false << false;
    // The origin, 62 points from 0.01 to 0.62 and an end point at 1 make 64 points, still within
    // the limit. The next row adds one more point, 65, and exceeds it.
    QTest::newRow("64 points") << EngineChange([](CEngine& m) {
        QVector<QPair<double, double>> points{{0, 0}};
        for (int i = 1; i < 63; ++i)
            points.append({0.01 * i, 5});
        points.append({1, 0});
        setCurve(m, points);
    }) << false << false;
    QTest::newRow("65 points") << EngineChange([](CEngine& m) {
        QVector<QPair<double, double>> points{{0, 0}};
        for (int i = 1; i < 64; ++i)
            points.append({0.01 * i, 5});
        points.append({1, 0});
        setCurve(m, points);
    }) << true << false;
    // What the RASP layout cannot carry back.
    QTest::newRow("no points") << EngineChange([](CEngine& m) { m.ClearThrustData(); }) << false << true;
    QTest::newRow("origin only") << EngineChange([](CEngine& m) { setCurve(m, {{0, 0}}); }) << false << true;
    QTest::newRow("last thrust not zero") << EngineChange([](CEngine& m) { setCurve(m, {{0, 0}, {0.1, 10}, {1, 5}}); })
                                          << false << true;
    // A zero thrust anywhere but a leading origin or the last point is refused, even as the first
    // point when its time is not 0.
    QTest::newRow("zero thrust inside")
        << EngineChange([](CEngine& m) { setCurve(m, {{0, 0}, {0.1, 10}, {0.5, 0}, {0.7, 5}, {1, 0}}); }) << false << true;
    QTest::newRow("zero thrust first, not at time 0")
        << EngineChange([](CEngine& m) { setCurve(m, {{0.1, 0}, {0.2, 10}, {1, 0}}); }) << false << true;
    // A curve may start after time 0, or with thrust at time 0, and still be written.
    QTest::newRow("no origin") << EngineChange([](CEngine& m) { setCurve(m, {{0.1, 10}, {1, 0}}); }) << false << false;
    QTest::newRow("thrust at time 0") << EngineChange([](CEngine& m) { setCurve(m, {{0, 5}, {0.2, 10}, {1, 0}}); })
                                      << false << false;
    // RASP fields are separated by whitespace, so a blank, tab or line feed in the code is
    // refused. A leading ';' would make the line read as a comment, while a ';' inside the code is
    // accepted.
    QTest::newRow("blank in code") << EngineChange([](CEngine& m) { m.SetCode("C6 5"); }) << false << true;
    QTest::newRow("tab in code") << EngineChange([](CEngine& m) { m.SetCode("C6\t5"); }) << false << true;
    QTest::newRow("line feed in code") << EngineChange([](CEngine& m) { m.SetCode("C6\n"); }) << false << true;
    QTest::newRow("code read as a comment") << EngineChange([](CEngine& m) { m.SetCode(";C6"); }) << false << true;
    QTest::newRow("semicolon inside code") << EngineChange([](CEngine& m) { m.SetCode("C6;5"); }) << false << false;
}

// Both answers are checked separately on the same changed motor.
void TestEngineValidation::raspLimits()
{
    QFETCH(EngineChange, change);
    QFETCH(bool, exceeds);
    QFETCH(bool, unwritable);
    CEngine motor;
    completeMotor(motor);
    change(motor);
    QCOMPARE(motor.ExceedsRASPLimitations(), exceeds);
    QCOMPARE(!motor.RASPWriteProblems().isEmpty(), unwritable);
}

// What a RASP save changes of what the user set, apart from the data RASP has no field for: a
// "_" in the manufacturer and the graphs' axis settings. Each check agrees with a real save and
// reopen, and neither widens ExceedsRASPLimitations.
void TestEngineValidation::raspChangesWhatTheUserSet_data()
{
    // manufacturer is whether the name comes back changed from a save; graph is whether the motor
    // holds axis settings a save loses.
    QTest::addColumn<EngineChange>("change");
    QTest::addColumn<bool>("manufacturer");
    QTest::addColumn<bool>("graph");
    QTest::newRow("complete motor") << EngineChange([](CEngine&) {}) << false << false;
    // A blank in the name survives the round trip, while each "_" in the next rows comes back as a
    // blank.
    QTest::newRow("manufacturer with a blank") << EngineChange([](CEngine& m) { m.SetMfg("Acme Rockets"); })
                                               << false << false;
    QTest::newRow("manufacturer with _") << EngineChange([](CEngine& m) { m.SetMfg("Acme_Rockets"); })
                                         << true << false;
    QTest::newRow("manufacturer _ alone") << EngineChange([](CEngine& m) { m.SetMfg("_"); }) << true << false;
    QTest::newRow("time divisions") << EngineChange([](CEngine& m) { m.SetTimeDivisions(4); }) << false << true;
    QTest::newRow("time step") << EngineChange([](CEngine& m) { m.SetTimeStepSize(0.5); }) << false << true;
    QTest::newRow("time not fixed") << EngineChange([](CEngine& m) { m.SetTimeFixedDivisions(false); })
                                    << false << true;
    QTest::newRow("thrust divisions") << EngineChange([](CEngine& m) { m.SetThrustDivisions(12); }) << false << true;
    QTest::newRow("thrust step") << EngineChange([](CEngine& m) { m.SetThrustStepSize(5); }) << false << true;
    QTest::newRow("thrust not fixed") << EngineChange([](CEngine& m) { m.SetThrustFixedDivisions(false); })
                                      << false << true;
    QTest::newRow("mass divisions") << EngineChange([](CEngine& m) { m.SetMassDivisions(0); }) << false << true;
    QTest::newRow("mass step") << EngineChange([](CEngine& m) { m.SetMassStepSize(2); }) << false << true;
    QTest::newRow("mass not fixed") << EngineChange([](CEngine& m) { m.SetMassFixedDivisions(false); })
                                    << false << true;
    QTest::newRow("CG divisions") << EngineChange([](CEngine& m) { m.SetCGDivisions(20); }) << false << true;
    // A step of 0 draws as automatic, yet the dialog shows it as typed: it is a setting.
    QTest::newRow("CG step 0") << EngineChange([](CEngine& m) { m.SetCGStepSize(0); }) << false << true;
    QTest::newRow("CG not fixed") << EngineChange([](CEngine& m) { m.SetCGFixedDivisions(false); })
                                  << false << true;
    // Setting the values and then going back to 10 divisions and a step of -1 holds no settings,
    // so HoldsGraphSettings compares against those defaults rather than noting that a setter was
    // called.
    QTest::newRow("set back to the defaults") << EngineChange([](CEngine& m) {
        m.SetTimeDivisions(4);
        m.SetTimeStepSize(0.5);
        m.SetTimeDivisions(10);
        m.SetTimeStepSize(-1);
    }) << false << false;
    QTest::newRow("both") << EngineChange([](CEngine& m) { m.SetMfg("A_B"); m.SetThrustDivisions(5); })
                          << true << true;
}

// The flags predicted before saving must agree with what a real save and reopen through
// CEngineDatabase changes.
void TestEngineValidation::raspChangesWhatTheUserSet()
{
    QFETCH(EngineChange, change);
    QFETCH(bool, manufacturer);
    QFETCH(bool, graph);
    CEngine motor;
    completeMotor(motor);
    change(motor);
    QCOMPARE(motor.RASPChangesManufacturer(), manufacturer);
    QCOMPARE(motor.HoldsGraphSettings(), graph);
    // Every row stays inside RASP's limits and is writable, so only the manufacturer and graph
    // settings can differ after reopening.
    QVERIFY(!motor.ExceedsRASPLimitations());
    QVERIFY(motor.RASPWriteProblems().isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CEngineDatabase saved;
    saved.m_DatabaseName = dir.filePath(QStringLiteral("set.eng"));
    saved.AddNewEngine(motor);
    QVERIFY2(saved.SaveAllEngines(), qPrintable(saved.GetLastError()));
    CEngineDatabase reopened;
    reopened.m_DatabaseName = saved.m_DatabaseName;
    QVERIFY2(reopened.ReadCurrentFile(false), qPrintable(reopened.GetLastError()));
    QCOMPARE(reopened.GetEngineCount(), 1);
    const CEngine& back = *reopened.GetEngineList().at(0);
    // The name differs after reopening exactly when RASPChangesManufacturer predicted it.
    QCOMPARE(back.GetMfg() != motor.GetMfg(), manufacturer);
    if (manufacturer)
        QCOMPARE(back.GetMfg(), motor.GetMfg().replace(QLatin1Char('_'), QLatin1Char(' ')));
    // The settings text differs exactly when the motor held settings, and the reopened motor holds
    // none, so the file carries no axis settings.
    QCOMPARE(graphSettings(back) != graphSettings(motor), graph);
    QVERIFY(!back.HoldsGraphSettings());
}

// Codes map to names with several codes sharing one name, such as "A", "A-WL", "A-M" and "A-MWL"
// all giving Aerotech. Matching is case-sensitive and exact: "a", an empty text, a full name and
// "E " with a trailing blank all come back unchanged.
void TestEngineValidation::longManufacturerNames_data()
{
    QTest::addColumn<QString>("mfg");
    QTest::addColumn<QString>("name");
    QTest::newRow("E") << "E" << "Estes";
    QTest::newRow("F") << "F" << "FSI";
    QTest::newRow("A") << "A" << "Aerotech";
    QTest::newRow("A-WL") << "A-WL" << "Aerotech";
    QTest::newRow("A-M") << "A-M" << "Aerotech";
    QTest::newRow("A-MWL") << "A-MWL" << "Aerotech";
    QTest::newRow("V") << "V" << "Vulcan";
    QTest::newRow("V-TR2") << "V-TR2" << "Vulcan";
    QTest::newRow("P") << "P" << "Tavrel";
    QTest::newRow("EM") << "EM" << "Ellis Mountain";
    QTest::newRow("Q") << "Q" << "Quest";
    QTest::newRow("QU") << "QU" << "Quest";
    QTest::newRow("lower case") << "a" << "a";
    QTest::newRow("full name") << "Estes" << "Estes";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("trailing blank") << "E " << "E ";
}

void TestEngineValidation::longManufacturerNames()
{
    QFETCH(QString, mfg);
    QFETCH(QString, name);
    CEngine motor;
    motor.SetMfg(mfg);
    // Starting from "junk" shows that GetLongMfgName always overwrites the output, even when the
    // result is empty.
    QString out = QStringLiteral("junk");
    motor.GetLongMfgName(out);
    QCOMPARE(out, name);
}

void TestEngineValidation::isCode()
{
    // IsCode compares the whole code without case, so "c6" matches but "C6-5" does not. A null
    // pointer is treated like an empty text.
    CEngine motor;
    motor.SetCode("C6");
    QVERIFY(motor.IsCode("c6"));
    QVERIFY(motor.IsCode("C6"));
    QVERIFY(!motor.IsCode("C6-5"));
    QVERIFY(!motor.IsCode(""));
    QVERIFY(!motor.IsCode(nullptr));

    // A motor with no code matches an empty or null text and nothing else.
    CEngine blank;
    QVERIFY(blank.IsCode(""));
    QVERIFY(blank.IsCode(nullptr));
    QVERIFY(!blank.IsCode("C6"));

    // The given text is Latin-1.
    CEngine accented;
    accented.SetCode(QString::fromUtf8("É1"));
    QVERIFY(accented.IsCode("\xe9" "1"));
}

void TestEngineValidation::diameterMatch()
{
    // A 13 motor matches 13 and 14, but a 14 motor does not match 13, so the match is one-way.
    CEngine motor;
    motor.SetDiameter(13, 1);
    QVERIFY(motor.DiameterMatch(13));
    QVERIFY(motor.DiameterMatch(14));
    QVERIFY(!motor.DiameterMatch(18));
    motor.SetDiameter(14, 1);
    QVERIFY(motor.DiameterMatch(14));
    QVERIFY(!motor.DiameterMatch(13));
    // 18.0000001 does not match 18, so there is no tolerance in the comparison.
    motor.SetDiameter(18.0000001, 1);
    QVERIFY(!motor.DiameterMatch(18));
}

// The test runs under a QCoreApplication without a GUI, and the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestEngineValidation)
#include "tst_enginevalidation.moc"
