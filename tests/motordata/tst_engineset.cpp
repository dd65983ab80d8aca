// The mounted motor: defaults and resets, copies, units, descriptions, the look-up in a motor
// database, thrust and mass over flight time, and its XML element.

#include <QtTest>

#include <QBuffer>
#include <QXmlInputSource>

#include <cmath>
#include <memory>

#include "CEngine.h"
#include "CEngineDataPoint.h"
#include "CEngineDatabase.h"
#include "CEngineDatabase_ParseManager.h"
#include "CEngineSet.h"
#include "CEngineSet_ParseState.h"
#include "ElementTable.h"
#include "ZelXmlStream.h"

namespace {

// Reaches the run-time members that only the flight code sets.
class TestEngineSet : public CEngineSet
{
public:
    // Tests CEngineSet, a motor mount that names a motor by code and maker, finds it in a
    // CEngineDatabase with LoadEngineFromDatabase, and then answers thrust and mass at flight
    // times. The TestEngineSet subclass exposes the flag word, the looked-up CEngine and two
    // derived motor values, so tests can check what a look-up leaves behind. estesC6 builds the
    // motor most tests store in a database before looking it up. parseEngineSet and xmlOf run the
    // element's XML reading and writing through an in-memory buffer and string, so round trips
    // need no files.
    int flags() const { return m_nFlags; }
    void setFlags(int flags) { m_nFlags = flags; }
    // Index 1 of the motor values holds the exit area the look-up derives from the motor's exit
    // diameter.
    double exitArea() const { return m_dMotorValues[1]; }
    // Index 8 holds the propellant mass; the 12 set in unit 2 reads back here as 0.012.
    double propellantKg() const { return m_dMotorValues[8]; }
    const CEngine& engine() const { return m_Engine; }
};

// Reads an "EngineSet" document with the motor-file manager's text handling.
class EngineSetParseManager : public CEngineDatabase_ParseManager
{
public:
    // The base manager gets no database; this manager only hands an EngineSet root to a
    // CEngineSet_ParseState.
    explicit EngineSetParseManager(CEngineSet* engineSet)
        : CEngineDatabase_ParseManager(nullptr)
        , m_pEngineSet(engineSet)
    {
    }

    ZelXml_ParseState_Base* GetFirstState(const QString& name) override
    {
        if (name != QLatin1String(CEngineSet::m_CEngineSet_ElementName))
            return nullptr;
        // The state fills m_pEngineSet, which the caller keeps alive for the whole parse.
        return new CEngineSet_ParseState(name, m_pEngineSet, this);
    }

private:
    CEngineSet* m_pEngineSet;
};

bool parseEngineSet(CEngineSet& engineSet, const QByteArray& text, QStringList* errors = nullptr)
{
    // QBuffer takes a pointer to a modifiable QByteArray, so the const input is copied first.
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QXmlInputSource source(&buffer);
    EngineSetParseManager manager(&engineSet);
    QString errorText;
    // The text Parse writes is dropped; tests inspect the manager's Errors() list instead.
    const bool ok = manager.Parse(source, QString(), errorText);
    if (errors)
        *errors = manager.Errors();
    return ok;
}

QString xmlOf(const CEngineSet& engineSet)
{
    QString text;
    ZelXmlStream stream(&text, QIODevice::WriteOnly);
    engineSet.WriteXMLStream(stream);
    // Flushing moves buffered output into text before it is returned.
    stream.flush();
    return text;
}

// "C6" by "Estes": 10 N s over a 1 s triangle-free curve, 12 g of propellant.
CEngine estesC6()
{
    CEngine motor;
    motor.SetMfg(QStringLiteral("Estes"));
    motor.SetCode(QStringLiteral("C6"));
    motor.SetExitDia(10.0, 1);
    // The initial mass 24 is the propellant 12 plus the empty 12, so massOverFlight's figures run
    // from 0.024 down to 0.012.
    motor.SetInitMass(24.0, 2);
    motor.SetPropMass(12.0, 2);
    motor.SetEmptyMass(12.0, 2);
    motor.SetTotalImpulse(10.0, 0);
    motor.SetTimeToBurnout(1.0);
    // The points form a triangle peaking at 20 at 0.1 s and ending at 1 s; its area 0.5 * 1 * 20 =
    // 10 matches the total impulse, and at 0.05 s it reads 10.
    for (auto tf : {std::make_pair(0.0, 0.0), std::make_pair(0.1, 20.0), std::make_pair(1.0, 0.0)}) {
        auto* point = new CEngineDataPoint;
        point->SetTime(tf.first);
        point->SetThrust(tf.second, 0);
        motor.GetData().append(point);
    }
    return motor;
}

} // namespace

class TestEngineSetTests : public QObject
{
    Q_OBJECT

private slots:
    void newMountDefaults();
    void clearAndClearMembersDifferInSerialNumber();
    void unitAccessors();
    void assignmentResetsCountAndKeepsFlags();
    void cloneCopiesElementsOnly();
    void ejectionDelayText_data();
    void ejectionDelayText();
    void descriptions();
    void pulseThrust_data();
    void pulseThrust();
    void thrustFollowsMotorAfterIgnition();
    void massOverFlight();
    void lookUpSetsExitAreaAndPropellant();
    void failedLookUpLeavesNoStaleMotor();
    void emptyCodeLooksNothingUp();
    void writesChildElementsInTableOrder();
    void xmlRoundTrip();
    void readingSkipsUnknownChildrenAndRecordsUnknownAttributes();
};

void TestEngineSetTests::newMountDefaults()
{
    CEngineSet mount;
    QVERIFY(mount.IsEmpty());
    QVERIFY(!mount.HasEngine());
    QCOMPARE(mount.GetCount(), 1);
    QCOMPARE(mount.GetOverhang(1), 12.7);
    QCOMPARE(mount.GetMountSerialNo(), -1);
    QCOMPARE(mount.GetEjectAt(), 0.0);
    // The mount has twelve elements, none of them written as an attribute.
    QCOMPARE(mount.GetElementCount(), 12);
    QVERIFY(!mount.HasAttributesForOutput());
    QVERIFY(mount.HasNonAttributesForOutput());
    QCOMPARE(mount.GetElementIndex("RotateEngineAxisAboutX"), 9);
    // Element 10 is of the kind never written out.
    QCOMPARE(mount.GetElementType(10), int(ELEMENT_NOT_WRITTEN));
    QCOMPARE(mount.GetElementDataType(8), int(DATA_ANGLE));
    // Element names are case-sensitive: "engineCount" is unknown, and SetElement returns 1016, the
    // code the unknown-element error message also carries.
    QCOMPARE(mount.SetElement("engineCount", QStringLiteral("3")), 1016u);
    // A negative index yields a null name.
    QVERIFY(mount.GetElementName(-1) == nullptr);
}

void TestEngineSetTests::clearAndClearMembersDifferInSerialNumber()
{
    TestEngineSet mount;
    mount.SetCode("C6");
    mount.SetMountSerialNo(4);
    mount.SetMountDescription("aft");
    mount.SetMotorDia(18.0, 1);
    mount.setFlags(3);

    // ClearMembers(true) empties the code, the description and the motor diameter and sets the
    // serial number to 0, but keeps the run-time flags.
    mount.ClearMembers(true);
    QCOMPARE(mount.GetMountSerialNo(), 0);
    QVERIFY(mount.IsEmpty());
    QVERIFY(mount.GetMountDescription().isEmpty());
    QCOMPARE(mount.GetMotorDia(1), 0.0);
    QCOMPARE(mount.flags(), 3);

    mount.SetMountDescription("aft");
    mount.SetMotorDia(18.0, 1);
    // Clear restores the construction defaults, serial -1 and overhang 12.7, and zeroes the flags.
    mount.Clear();
    QCOMPARE(mount.GetMountSerialNo(), -1);
    QCOMPARE(mount.GetOverhang(1), 12.7);
    QCOMPARE(mount.flags(), 0);
    // The description and the motor diameter are no concern of Clear.
    QCOMPARE(mount.GetMountDescription(), QStringLiteral("aft"));
    QCOMPARE(mount.GetMotorDia(1), 18.0);
}

void TestEngineSetTests::unitAccessors()
{
    CEngineSet mount;
    // The units library's own factors: half an inch within its precision.
    QVERIFY(qAbs(mount.GetOverhang(0) - 0.5) < 1e-6);
    mount.SetCGCasing(2.0, 0);
    // 2 in unit 0 reads as 50.8 in unit 1, a factor of 25.4.
    QVERIFY(qAbs(mount.GetCGCasing(1) - 50.8) < 1e-6);
    mount.SetRotateXaboutY(90.0, 0);
    // For angles unit 0 is degrees and unit 1 radians: 90 reads as pi / 2, and pi set in radians
    // reads as 180.
    QVERIFY(qAbs(mount.GetRotateXaboutY(1) - M_PI / 2) < 1e-5);
    mount.SetRotageEngineAxisAboutX(M_PI, 1);
    QVERIFY(qAbs(mount.GetRotageEngineAxisAboutX(0) - 180.0) < 1e-4);
    QString text;
    // GetElement gives the angle in radians, not in the degrees of unit 0, to six significant
    // digits.
    QVERIFY(mount.GetElement("RotateEngineAxisAboutX", text));
    QCOMPARE(text, QStringLiteral("3.14159"));
}

void TestEngineSetTests::assignmentResetsCountAndKeepsFlags()
{
    TestEngineSet source;
    source.SetCount(4);
    source.SetCode("C6");
    source.SetMfg("Estes");
    source.SetMountDescription("outboard");
    source.setFlags(2);
    CEngineDatabase database;
    CEngine motor = estesC6();
    database.AddNewEngine(motor);
    QVERIFY(source.LoadEngineFromDatabase(&database));

    TestEngineSet target;
    target.setFlags(1);
    // Assignment copies the elements, the looked-up motor and its derived values, but sets the
    // count back to 1 and leaves the target's own flags.
    target = source;
    QCOMPARE(target.GetCount(), 1);
    QCOMPARE(target.GetCode(), QStringLiteral("C6"));
    QCOMPARE(target.GetMountDescription(), QStringLiteral("outboard"));
    QCOMPARE(target.flags(), 1);
    QVERIFY(target.engine().IsIdentical(source.engine()));
    QCOMPARE(target.exitArea(), source.exitArea());
}

void TestEngineSetTests::cloneCopiesElementsOnly()
{
    TestEngineSet source;
    source.SetCount(4);
    source.SetCode("C6");
    source.SetMfg("Estes");
    source.SetEjectAt(-2.0);
    CEngineDatabase database;
    CEngine motor = estesC6();
    database.AddNewEngine(motor);
    QVERIFY(source.LoadEngineFromDatabase(&database));

    TestEngineSet target;
    // Cloning into an existing object returns that object and copies the count and the compared
    // elements, but not the looked-up motor or its derived values, so the clone holds no motor
    // until it is looked up.
    QVERIFY(source.Clone(&target) == &target);
    QCOMPARE(target.GetCount(), 4);
    QVERIFY(target.IsIdentical(source));
    QCOMPARE(target.engine().GetCode(), QString());
    QCOMPARE(target.exitArea(), 0.0);

    // With nullptr Clone makes a new mount, which the caller owns and unique_ptr deletes.
    std::unique_ptr<CEngineSet> made(source.Clone(nullptr));
    QVERIFY(made->IsIdentical(source));
    // IsIdentical compares numbers within a tolerance: a change of 1e-7 in the ejection delay
    // still counts as identical, while a changed description does not.
    made->SetEjectAt(-2.0000001);
    QVERIFY(made->IsIdentical(source));
    made->SetMountDescription("x");
    QVERIFY(!made->IsIdentical(source));
}

void TestEngineSetTests::ejectionDelayText_data()
{
    QTest::addColumn<double>("eject");
    QTest::addColumn<bool>("shortForm");
    QTest::addColumn<QString>("text");
    // -1 stands for every delay and -2 for a plugged motor; the short form writes "*" for the
    // first, while "Plugged" reads the same in both forms.
    QTest::newRow("all, short") << -1.0 << true << "*";
    QTest::newRow("all, long") << -1.0 << false << "ALL";
    QTest::newRow("plugged") << -2.0 << true << "Plugged";
    QTest::newRow("plugged, long") << -2.0 << false << "Plugged";
    // Whole delays print without decimals and other values with two: 4.5 gives "4.50".
    QTest::newRow("whole") << 7.0 << true << "7";
    QTest::newRow("zero") << 0.0 << false << "0";
    QTest::newRow("fraction") << 4.5 << true << "4.50";
    // Negative values other than -1 and -2 print as plain numbers.
    QTest::newRow("other negative") << -3.0 << true << "-3";
}

void TestEngineSetTests::ejectionDelayText()
{
    QFETCH(double, eject);
    QFETCH(bool, shortForm);
    QFETCH(QString, text);
    CEngineSet mount;
    mount.SetEjectAt(eject);
    // The leading ">" shows that the delay is appended to the string, not written over it.
    QString out = QStringLiteral(">");
    mount.AppendEjectionDelay(out, shortForm);
    QCOMPARE(out, QStringLiteral(">") + text);
}

void TestEngineSetTests::descriptions()
{
    CEngineSet mount;
    mount.SetCode("C6");
    mount.SetMfg("Estes");
    mount.SetEjectAt(5.0);
    mount.SetIgniteAt(0.5);
    QString text;
    // With the maker flag the text reads maker, code, delay and ignition delay, the last with two
    // decimals: "Estes C6-5-0.50".
    mount.AppendDesc(text, true);
    QCOMPARE(text, QStringLiteral("Estes C6-5-0.50"));
    text.clear();
    mount.AppendDesc(text, false);
    QCOMPARE(text, QStringLiteral("C6-5-0.50"));

    mount.SetIgniteAt(0.0);
    mount.SetEjectAt(-1.0);
    text = QStringLiteral("Stage 1: ");
    // A zero ignition delay is left out, and the every-delay value -1 shows as "*".
    mount.AppendDesc(text, false);
    QCOMPARE(text, QStringLiteral("Stage 1: C6-*"));

    CEngineSet empty;
    empty.SetEjectAt(-2.0);
    text.clear();
    // A mount without a code describes itself as "empty", whatever delay is set.
    empty.AppendDesc(text, true);
    QCOMPARE(text, QStringLiteral("empty"));
}

void TestEngineSetTests::pulseThrust_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("thrust");
    // With flags 2 the thrust follows these samples instead of the motor's curve: 2500 at 1.0015,
    // half of it at 1.0005 and at 1.0025, and zero outside.
    QTest::newRow("plateau") << 1.0015 << 2500.0;
    QTest::newRow("rising") << 1.0005 << 1250.0;
    QTest::newRow("falling") << 1.0025 << 1250.0;
    QTest::newRow("after") << 1.01 << 0.0;
    QTest::newRow("before ignition") << 0.5 << 0.0;
    QTest::newRow("at ignition") << 1.0 << 0.0;
    // A very large time still gives zero thrust.
    QTest::newRow("far future") << 1e201 << 0.0;
}

void TestEngineSetTests::pulseThrust()
{
    QFETCH(double, t);
    QFETCH(double, thrust);
    TestEngineSet mount;
    mount.SetCode("C6");
    mount.SetMfg("Estes");
    CEngineDatabase database;
    CEngine motor = estesC6();
    database.AddNewEngine(motor);
    QVERIFY(mount.LoadEngineFromDatabase(&database));
    mount.SetIgniteAt(1.0);
    mount.setFlags(2);
    QVERIFY(qAbs(mount.GetThrust(t) - thrust) < 1e-6);

    // With flags 3 the thrust is zero at every sampled time.
    mount.setFlags(3);
    QCOMPARE(mount.GetThrust(t), 0.0);
}

void TestEngineSetTests::thrustFollowsMotorAfterIgnition()
{
    TestEngineSet mount;
    // The lower-case code "c6" still finds the "C6" motor.
    mount.SetCode("c6");
    mount.SetMfg("Estes");
    CEngineDatabase database;
    CEngine motor = estesC6();
    database.AddNewEngine(motor);
    QVERIFY(mount.LoadEngineFromDatabase(&database));
    mount.SetIgniteAt(1.0);
    // Thrust is zero at and before the ignition time.
    QCOMPARE(mount.GetThrust(1.0), 0.0);
    QCOMPARE(mount.GetThrust(0.9), 0.0);
    // Afterwards the motor curve is read at the time since ignition: 1.05 reads the curve at 0.05,
    // halfway up the ramp to 20, giving 10.
    QVERIFY(qAbs(mount.GetThrust(1.05) - motor.Interpolate(0.05, 0)) < 1e-9);
    QVERIFY(qAbs(mount.GetThrust(1.05) - 10.0) < 1e-9);
    // Flags 1 silence the motor.
    mount.setFlags(1);
    QCOMPARE(mount.GetThrust(1.05), 0.0);
}

void TestEngineSetTests::massOverFlight()
{
    CEngineSet mount;
    mount.SetCode("C6");
    mount.SetMfg("Estes");
    CEngineDatabase database;
    CEngine motor = estesC6();
    motor.Ignite();
    database.AddNewEngine(motor);
    QVERIFY(mount.LoadEngineFromDatabase(&database));
    mount.SetIgniteAt(2.0);

    // Before and at ignition the mount weighs the whole 24 in unit 2, returned as 0.024.
    QCOMPARE(mount.GetMass(1.0), 0.024);
    QCOMPARE(mount.GetMass(2.0), 0.024);
    QVERIFY(qAbs(mount.GetMass(2.5) - 0.018) < 1e-12); // linear burn: half the propellant left
    // By 3.5, past the 1 s burn that began at 2.0, only the empty 0.012 is left.
    QCOMPARE(mount.GetMass(3.5), 0.012);
}

void TestEngineSetTests::lookUpSetsExitAreaAndPropellant()
{
    TestEngineSet mount;
    mount.SetCode("C6");
    mount.SetMfg("Estes");
    CEngineDatabase database;
    CEngine other = estesC6();
    other.SetMfg(QStringLiteral("Other"));
    other.SetExitDia(3.0, 1);
    CEngine motor = estesC6();
    database.AddNewEngine(other);
    database.AddNewEngine(motor);

    // Two motors share the code C6; the look-up takes the one whose maker matches too, not the
    // first one added.
    QVERIFY(mount.LoadEngineFromDatabase(&database));
    QVERIFY(mount.engine().IsIdentical(motor));
    // The exit area is pi times the squared radius, half of the 10 exit diameter: pi * 5 * 5.
    QVERIFY(qAbs(mount.exitArea() - M_PI * 25.0) < 1e-9);
    QCOMPARE(mount.propellantKg(), 0.012);
}

void TestEngineSetTests::failedLookUpLeavesNoStaleMotor()
{
    TestEngineSet mount;
    mount.SetCode("C6");
    mount.SetMfg("Estes");
    CEngineDatabase database;
    CEngine motor = estesC6();
    motor.Ignite();
    database.AddNewEngine(motor);
    QVERIFY(mount.LoadEngineFromDatabase(&database));
    QVERIFY(mount.GetThrust(0.05) > 0.0);

    mount.SetCode("D12");
    // A failed look-up clears the motor and its derived values, so thrust and mass drop to zero
    // instead of reporting the earlier C6.
    QVERIFY(!mount.LoadEngineFromDatabase(&database));
    QCOMPARE(mount.exitArea(), 0.0);
    QCOMPARE(mount.propellantKg(), 0.0);
    QCOMPARE(mount.GetThrust(0.05), 0.0);
    QCOMPARE(mount.GetMass(0.05), 0.0);
    QCOMPARE(mount.GetMass(-1.0), 0.0);
    mount.setFlags(2);
    // Even with flags 2 a mount without a motor gives no thrust.
    QCOMPARE(mount.GetThrust(0.0015), 0.0);

    // With a code set, a null database makes the look-up fail.
    QVERIFY(!mount.LoadEngineFromDatabase(nullptr));
}

void TestEngineSetTests::emptyCodeLooksNothingUp()
{
    TestEngineSet mount;
    mount.SetCode("C6");
    mount.SetMfg("Estes");
    CEngineDatabase database;
    CEngine motor = estesC6();
    database.AddNewEngine(motor);
    QVERIFY(mount.LoadEngineFromDatabase(&database));

    mount.SetCode("");
    // An empty code makes the look-up succeed without the database, so null is accepted, and it
    // still clears what the last look-up left.
    QVERIFY(mount.LoadEngineFromDatabase(nullptr));
    QCOMPARE(mount.exitArea(), 0.0);
    QCOMPARE(mount.propellantKg(), 0.0);
    QCOMPARE(mount.GetThrust(0.05), 0.0);
}

void TestEngineSetTests::writesChildElementsInTableOrder()
{
    CEngineSet mount;
    // A default mount writes its elements as children in table order, leaves out the code and the
    // maker while they are empty, and prints zero as "0.".
    QCOMPARE(xmlOf(mount),
             QStringLiteral("<EngineSet>\n"
                            "  <EngineCount>1</EngineCount>\n"
                            "  <IgnitionDelay>0.</IgnitionDelay>\n"
                            "  <EngineOverhang>12.7</EngineOverhang>\n"
                            "  <CasingCG>0.</CasingCG>\n"
                            "  <MountSerialNo>-1</MountSerialNo>\n"
                            "  <EjectionDelay>0.</EjectionDelay>\n"
                            "  <RotateXaboutY>0.</RotateXaboutY>\n"
                            "  <RotateEngineAxisAboutX>0.</RotateEngineAxisAboutX>\n"
                            "</EngineSet>\n"));

    mount.SetCode("C6");
    mount.SetMfg("A&B");
    mount.SetMountDescription("never written");
    const QString text = xmlOf(mount);
    // Once set, the code comes right before IgnitionDelay and the maker right after it, the maker
    // inside CDATA so its "&" needs no escaping.
    QVERIFY(text.contains(QStringLiteral("  <EngineCode>C6</EngineCode>\n  <IgnitionDelay>")));
    QVERIFY(text.contains(QStringLiteral("  <EngineMfg><![CDATA[A&B]]></EngineMfg>\n  <EngineOverhang>")));
    // The mount description is never written, though the reader accepts it.
    QVERIFY(!text.contains(QStringLiteral("never written")));
}

void TestEngineSetTests::xmlRoundTrip()
{
    CEngineSet mount;
    mount.SetCount(3);
    mount.SetCode("C6");
    // The maker holds "&", the CDATA end marker "]]>" and a non-ASCII letter, and the round trip
    // must bring it back unchanged.
    mount.SetMfg("A&B ]]> \u00e9");
    mount.SetIgniteAt(0.25);
    mount.SetOverhang(20.0, 1);
    mount.SetCGCasing(33.5, 1);
    mount.SetMountSerialNo(7);
    mount.SetEjectAt(-1.0);
    mount.SetRotateXaboutY(0.5, 1);
    mount.SetRotageEngineAxisAboutX(-0.25, 1);

    CEngineSet back;
    QStringList errors;
    // xmlOf returns a QString, so the text goes through UTF-8 before the byte-based reader parses
    // it into a fresh mount.
    QVERIFY(parseEngineSet(back, xmlOf(mount).toUtf8(), &errors));
    QVERIFY(errors.isEmpty());
    QVERIFY(back.IsIdentical(mount));
    // The maker is also compared directly, text against text.
    QCOMPARE(back.GetMfg(), mount.GetMfg());
}

void TestEngineSetTests::readingSkipsUnknownChildrenAndRecordsUnknownAttributes()
{
    const QByteArray text =
        "<EngineSet colour=\"red\" EngineDia=\"24\">"
        "<Extra><EngineCount>9</EngineCount></Extra>"
        "<EngineCount>2</EngineCount><MountDescription>nose</MountDescription>"
        "</EngineSet>";
    CEngineSet back;
    QStringList errors;
    // The unknown child "Extra" is skipped with its content, so its EngineCount 9 is never read;
    // "EngineDia" is accepted as an attribute, while "colour" is reported.
    QVERIFY(parseEngineSet(back, text, &errors));
    // Exactly one error is expected: the skipped child raises none, only the unknown attribute
    // does.
    QCOMPARE(errors, QStringList(QStringLiteral("Error: 1016 Unknown element colour for class CEngineSet.")));
    QCOMPARE(back.GetCount(), 2);
    // The EngineDia attribute value 24 reads back in unit 1.
    QCOMPARE(back.GetMotorDia(1), 24.0);
    QCOMPARE(back.GetMountDescription(), QStringLiteral("nose"));
}

QTEST_GUILESS_MAIN(TestEngineSetTests)
#include "tst_engineset.moc"
