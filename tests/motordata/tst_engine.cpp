// Motor record and motor type: table, defaults, element texts, accessors, copying and comparison.

#include <QtTest>

#include <functional>

#include "CEngine.h"
#include "ElementTable.h"

using EngineChange = std::function<void(CEngine&)>;
// Lets QTest data columns carry a std::function, so each row of the comparison table can hold the
// change it applies to a copy of a filled motor.
Q_DECLARE_METATYPE(EngineChange)

namespace {

// A motor with every field away from its default and a three-point curve.
void fillMotor(CEngine& motor)
{
    motor.SetMfg("Estes");
    motor.SetCode("C6");
    // Type 2 lies inside the accepted range of 1 to 4, so the setter stores it, and
    // elementPointersMatchAccessors reads it back as 2.
    motor.SetType(2u);
    // The second argument is the unit; unit 1 keeps the number as given, so 18 is what the element
    // pointer for the diameter later holds.
    motor.SetDiameter(18, 1);
    motor.SetLength(70, 1);
    // Unit 2 stores masses unconverted; 24 and 12 differ from every default, so copies and
    // comparisons have something to carry.
    motor.SetInitMass(24, 2);
    motor.SetPropMass(12, 2);
    // Appends through the reference the getter returns, so the three delays land in the motor
    // itself.
    motor.GetDelays() << 3 << 5 << 7;
    motor.SetThroatDia(3, 1);
    motor.SetExitDia(6, 1);
    motor.SetComments("line one\nline two");
    motor.SetFileSpec("/data/estes.eng");
    // Eight time divisions and a thrust step of 2.5 are read back at element indices 18 and 22.
    motor.SetTimeDivisions(8);
    motor.SetThrustStepSize(2.5);
    // The false flag is read back at index 26, the mass fixed-division flag.
    motor.SetMassFixedDivisions(false);
    motor.SetEmptyMass(12, 2);
    // Builds three points; the second is at time 0.1 with thrust 10, which copyIsDeep checks
    // survives the copy's destruction.
    motor.InitThrustData(0.1, 10, 1.5);
}

} // namespace

// Each private slot is a QTest case; a slot ending in _data builds the rows that QTest feeds, one
// run per row, to the slot of the same name without the suffix.
class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    void tableNamesKindsAndTypes();
    void newMotorHasTheDefaults();
    void defaultElementTexts_data();
    void defaultElementTexts();
    void typeStartsUnspecifiedAndAlwaysPresent();
    void typeSetters();
    void typeElementText();
    void delaysElementText_data();
    void delaysElementText();
    void pluggedConfiguration();
    void textSettersDecodeUtf8();
    void accessorsConvertWithoutRounding();
    void elementPointersMatchAccessors();
    void clearMembersRestoresDefaults();
    void copyIsDeep();
    void assignmentToItselfKeepsTheMotor();
    void cloneIntoTargetAndNew();
    void isIdenticalComparesEveryMember_data();
    void isIdenticalComparesEveryMember();
    void pointAccessByIndex();
    void setDataTakesOwnership();
    void igniteAndReload();
};

void TestEngine::tableNamesKindsAndTypes()
{
    // One expected entry per element, in table order: the name, its kind (attribute, collection,
    // child or not written) and the data type it holds.
    struct Row {
        const char* name;
        int kind;
        int type;
    };
    const Row rows[] = {
        {"mfg", ELEMENT_ATTRIBUTE, DATA_TEXT},
        {"code", ELEMENT_ATTRIBUTE, DATA_TEXT},
        {"Type", ELEMENT_ATTRIBUTE, DATA_OTHER},
        {"dia", ELEMENT_ATTRIBUTE, DATA_LENGTH},
        {"len", ELEMENT_ATTRIBUTE, DATA_LENGTH},
        {"initWt", ELEMENT_ATTRIBUTE, DATA_MASS},
        {"propWt", ELEMENT_ATTRIBUTE, DATA_MASS},
        {"delays", ELEMENT_ATTRIBUTE, DATA_OTHER},
        {"auto-calc-mass", ELEMENT_ATTRIBUTE, DATA_OTHER},
        {"auto-calc-cg", ELEMENT_ATTRIBUTE, DATA_OTHER},
        {"avgThrust", ELEMENT_ATTRIBUTE, DATA_FORCE},
        {"peakThrust", ELEMENT_ATTRIBUTE, DATA_FORCE},
        {"throatDia", ELEMENT_ATTRIBUTE, DATA_LENGTH},
        {"exitDia", ELEMENT_ATTRIBUTE, DATA_LENGTH},
        {"Itot", ELEMENT_ATTRIBUTE, DATA_FORCE},
        {"burn-time", ELEMENT_ATTRIBUTE, DATA_SECONDS},
        {"massFrac", ELEMENT_ATTRIBUTE, DATA_NUMBER},
        {"Isp", ELEMENT_ATTRIBUTE, DATA_SECONDS},
        {"tDiv", ELEMENT_ATTRIBUTE, DATA_INT},
        {"tStep", ELEMENT_ATTRIBUTE, DATA_NUMBER},
        {"tFix", ELEMENT_ATTRIBUTE, DATA_OTHER},
        {"FDiv", ELEMENT_ATTRIBUTE, DATA_INT},
        {"FStep", ELEMENT_ATTRIBUTE, DATA_NUMBER},
        {"FFix", ELEMENT_ATTRIBUTE, DATA_OTHER},
        {"mDiv", ELEMENT_ATTRIBUTE, DATA_INT},
        {"mStep", ELEMENT_ATTRIBUTE, DATA_NUMBER},
        {"mFix", ELEMENT_ATTRIBUTE, DATA_OTHER},
        {"cgDiv", ELEMENT_ATTRIBUTE, DATA_INT},
        {"cgStep", ELEMENT_ATTRIBUTE, DATA_NUMBER},
        {"cgFix", ELEMENT_ATTRIBUTE, DATA_OTHER},
        {"data", ELEMENT_COLLECTION, DATA_OTHER},
        {"comments", ELEMENT_CHILD, DATA_TEXT},
        {"ignited", ELEMENT_NOT_WRITTEN, DATA_OTHER},
        {"TempBurnTime", ELEMENT_NOT_WRITTEN, DATA_NUMBER},
        {"TempPeakThrust", ELEMENT_NOT_WRITTEN, DATA_FORCE},
        {"ewt", ELEMENT_NOT_WRITTEN, DATA_MASS},
        {"fileSpec", ELEMENT_NOT_WRITTEN, DATA_TEXT},
    };
    CEngine motor;
    QCOMPARE(QByteArray(CEngine::m_CEngine_ElementName), QByteArray("engine"));
    // Both counts are checked so that an element added to the motor without a row here, or a row
    // without an element, fails before the loop indexes past either.
    QCOMPARE(motor.GetElementCount(), 37);
    QCOMPARE(int(sizeof(rows) / sizeof(rows[0])), 37);
    // For each index the name must map back to the same index, and every element, written or not,
    // must expose storage through its pointer.
    for (int i = 0; i < 37; ++i) {
        QCOMPARE(QByteArray(motor.GetElementName(i)), QByteArray(rows[i].name));
        QCOMPARE(motor.GetElementIndex(rows[i].name), i);
        QCOMPARE(motor.GetElementType(i), rows[i].kind);
        QCOMPARE(motor.GetElementDataType(i), rows[i].type);
        QVERIFY(motor.GetElementPointer(i) != nullptr);
    }
}

void TestEngine::newMotorHasTheDefaults()
{
    // Counts of 10, step sizes of -1 and set fixed-division flags are the defaults on all four
    // axes; the type starts at 1, not 0.
    CEngine motor;
    QVERIFY(motor.GetMfg().isEmpty());
    QVERIFY(motor.GetCode().isEmpty());
    QCOMPARE(motor.GetType(), 1u);
    QVERIFY(motor.GetDelays().isEmpty());
    QVERIFY(motor.GetAutoCalcMass());
    QVERIFY(motor.GetAutoCalcCG());
    QCOMPARE(motor.GetTimeDivisions(), 10);
    QCOMPARE(motor.GetThrustDivisions(), 10);
    QCOMPARE(motor.GetMassDivisions(), 10);
    QCOMPARE(motor.GetCGDivisions(), 10);
    QCOMPARE(motor.GetTimeStepSize(), -1.0);
    QCOMPARE(motor.GetThrustStepSize(), -1.0);
    QCOMPARE(motor.GetMassStepSize(), -1.0);
    QCOMPARE(motor.GetCGStepSize(), -1.0);
    QVERIFY(motor.GetTimeFixedDivisions());
    QVERIFY(motor.GetThrustFixedDivisions());
    QVERIFY(motor.GetMassFixedDivisions());
    QVERIFY(motor.GetCGFixedDivisions());
    QVERIFY(motor.GetData().isEmpty());
    QVERIFY(!motor.GetIgnited());
    // Unit 2 returns the stored value without conversion, so a new motor's empty mass is exactly
    // 0.
    QCOMPARE(motor.GetEmptyMass(2), 0.0);
    QVERIFY(motor.GetFileSpec().isEmpty());
}

// One row per element: whether GetElement reports it for writing and, if so, its text. Empty
// texts, an empty delay list and the point collection are not reported, while numbers and flags
// are: doubles carry a trailing point (0 as "0.", -1 as "-1.") and flags are written as 1 or 0.
void TestEngine::defaultElementTexts_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    QTest::newRow("mfg") << QByteArray("mfg") << false << QString();
    QTest::newRow("code") << QByteArray("code") << false << QString();
    QTest::newRow("Type") << QByteArray("Type") << true << "unspecified";
    QTest::newRow("dia") << QByteArray("dia") << true << "0.";
    QTest::newRow("delays") << QByteArray("delays") << false << QString();
    QTest::newRow("auto-calc-mass") << QByteArray("auto-calc-mass") << true << "1";
    QTest::newRow("auto-calc-cg") << QByteArray("auto-calc-cg") << true << "1";
    QTest::newRow("tDiv") << QByteArray("tDiv") << true << "10";
    QTest::newRow("tStep") << QByteArray("tStep") << true << "-1.";
    QTest::newRow("tFix") << QByteArray("tFix") << true << "1";
    QTest::newRow("data") << QByteArray("data") << false << QString();
    QTest::newRow("comments") << QByteArray("comments") << false << QString();
    QTest::newRow("ignited") << QByteArray("ignited") << true << "0";
    QTest::newRow("ewt") << QByteArray("ewt") << true << "0.";
    QTest::newRow("fileSpec") << QByteArray("fileSpec") << false << QString();
}

void TestEngine::defaultElementTexts()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, present);
    QFETCH(QString, text);
    CEngine motor;
    // Filled with a marker, so a present element is seen to overwrite it.
    QString out = QStringLiteral("unchanged");
    QCOMPARE(motor.GetElement(name.constData(), out), present);
    if (present)
        QCOMPARE(out, text);
}

void TestEngine::typeStartsUnspecifiedAndAlwaysPresent()
{
    CEngine motor;
    // The motor's type is marked always present, so it counts as set although nothing assigned it.
    const CEngine_type& type = motor.GetEngineType();
    QCOMPARE(type.GetValue(), 1u);
    QVERIFY(type.IsAlwaysPresent());
    QVERIFY(type.HasValueSet());
    // Never given a value: only the always-present flag makes it count as set.
    CEngine_type fresh;
    QVERIFY(!fresh.HasValueSet());
    QCOMPARE(fresh.GetValue(), 1u);
}

void TestEngine::typeSetters()
{
    CEngine motor;
    // Only 1 to 4 are accepted: 5, 0 and the large value each return 1032 and leave the type
    // unchanged, while 4 returns 0 and is stored.
    QCOMPARE(motor.SetType(5u), 1032u);
    QCOMPARE(motor.GetType(), 1u);
    QCOMPARE(motor.SetType(0u), 1032u);
    QCOMPARE(motor.SetType(0x30000000u), 1032u);
    QCOMPARE(motor.GetType(), 1u);
    QCOMPARE(motor.SetType(4u), 0u);
    QCOMPARE(motor.GetType(), 4u);

    // Keywords are lower case and compared exactly.
    motor.SetType("Reloadable");
    QCOMPARE(motor.GetType(), 4u);
    QCOMPARE(motor.SetType("reloadable"), 0u);
    QCOMPARE(motor.GetType(), 3u);
    // A null keyword returns without changing the type.
    motor.SetType(static_cast<const char*>(nullptr));
    QCOMPARE(motor.GetType(), 3u);
    // A text that is not an exact keyword, numeric or not, returns nonzero and keeps the previous
    // value of 3.
    QVERIFY(motor.SetType("1.5") != 0);
    QCOMPARE(motor.GetType(), 3u);

    CEngine_type hybrid;
    hybrid.SetValue(4);
    // Setting from a type object takes its value, here 4, which is hybrid in the keyword order
    // that typeElementText uses.
    motor.SetType(hybrid);
    QCOMPARE(motor.GetType(), 4u);
}

void TestEngine::typeElementText()
{
    // Keywords in value order, so keywords[v - 1] is the text of value v.
    const char* keywords[] = {"unspecified", "single-use", "reloadable", "hybrid"};
    CEngine motor;
    QString text;
    for (unsigned v = 1; v <= 4; ++v) {
        QCOMPARE(motor.SetElement("Type", QString::fromLatin1(keywords[v - 1])), 0u);
        QCOMPARE(motor.GetType(), v);
        QVERIFY(motor.GetElement("Type", text));
        QCOMPARE(text, QString::fromLatin1(keywords[v - 1]));
    }
    // An unknown keyword still returns 0 but leaves the type at its last value, 4.
    QCOMPARE(motor.SetElement("Type", QStringLiteral("solid")), 0u);
    QCOMPARE(motor.GetType(), 4u);

    // A type without value (and not always present) is not written.
    CEngine_type bare;
    // Clearing the always-present flag on a type that never had a value leaves nothing to write.
    bare.SetAlwaysPresent(false);
    motor.SetType(bare);
    QVERIFY(!motor.GetElement("Type", text));
}

// Parsing splits on commas and turns each part into an integer; an empty or non-numeric part
// becomes 0, so "4,,8" gives 4, 0, 8 and an empty text gives a single 0.
void TestEngine::delaysElementText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("delays");
    QTest::newRow("three") << "3,5,7" << QVector<int>{3, 5, 7};
    QTest::newRow("empty part") << "4,,8" << QVector<int>{4, 0, 8};
    QTest::newRow("letter") << "P" << QVector<int>{0};
    QTest::newRow("empty") << "" << QVector<int>{0};
    QTest::newRow("plugged") << "0,1000" << QVector<int>{0, 1000};
}

void TestEngine::delaysElementText()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, delays);
    CEngine motor;
    // Two stale delays show that SetElement replaces the list instead of appending to it.
    motor.GetDelays() << 9 << 9;
    QCOMPARE(motor.SetElement("delays", text), 0u);
    QCOMPARE(motor.GetDelays(), delays);

    // The expected text is the parsed list joined by commas, so "P" is written back as "0".
    QStringList parts;
    for (int d : delays)
        parts << QString::number(d);
    QString written;
    QVERIFY(motor.GetElement("delays", written));
    QCOMPARE(written, parts.join(QLatin1Char(',')));
}

void TestEngine::pluggedConfiguration()
{
    CEngine motor;
    QVERIFY(!motor.hasPluggedConfiguration());
    // A delay of 999 is not enough; 1000 marks the plugged configuration.
    motor.SetDelays(QVector<int>{3, 999});
    QVERIFY(!motor.hasPluggedConfiguration());
    motor.SetDelays(QVector<int>{3, 1000});
    QVERIFY(motor.hasPluggedConfiguration());
    motor.ClearDelays();
    QVERIFY(motor.GetDelays().isEmpty());
}

void TestEngine::textSettersDecodeUtf8()
{
    CEngine motor;
    // The char pointer is decoded as UTF-8: each two-byte sequence becomes one accented letter.
    motor.SetMfg("Soci\xc3\xa9t\xc3\xa9");
    QCOMPARE(motor.GetMfg(), QString::fromUtf8("Société"));
    // A null pointer empties the text rather than keeping the old value.
    motor.SetMfg(static_cast<const char*>(nullptr));
    QVERIFY(motor.GetMfg().isEmpty());
    motor.SetCode(QStringLiteral("D12"));
    QCOMPARE(motor.GetCode(), QStringLiteral("D12"));
    motor.SetComments(static_cast<const char*>(nullptr));
    QVERIFY(motor.GetComments().isEmpty());
    motor.SetFileSpec("/x/y.eng");
    QCOMPARE(motor.GetFileSpec(), QStringLiteral("/x/y.eng"));
    // An empty text is assigned too.
    motor.SetElement("fileSpec", QString());
    QVERIFY(motor.GetFileSpec().isEmpty());
}

void TestEngine::accessorsConvertWithoutRounding()
{
    CEngine motor;
    // Unit 0 is inches: 1 becomes 25.4, and the setter returns the stored value in millimetres,
    // the unit 1 form.
    QCOMPARE(motor.SetDiameter(1, 0), 25.4);
    QCOMPARE(motor.GetDiameter(1), 25.4);
    // Reading in inches multiplies by 0.039370079, which is not the exact inverse of 25.4, hence
    // the tolerance on the round trip below.
    QCOMPARE(motor.GetDiameter(0), 25.4 * 0.039370079);
    motor.SetDiameter(25.4, 1);
    QVERIFY(qAbs(motor.GetDiameter(0) - 1.0) < 1e-6);
    // Unit 3 is metres (0.07 gives 70) and unit 6 below is centimetres (2 gives 20).
    QCOMPARE(motor.SetLength(0.07, 3), 70.0);
    // Mass is kept in grams: unit 3 is kilograms (0.0231 gives 23.1), unit 0 ounces (28.349523)
    // and unit 1 pounds (453.59237).
    QCOMPARE(motor.SetInitMass(0.0231, 3), 23.1);
    QCOMPARE(motor.GetInitMass(3), 23.1 * 0.001);
    QCOMPARE(motor.SetPropMass(1, 0), 28.349523);
    QCOMPARE(motor.SetThroatDia(0.1234567, 1), 0.1234567);
    QCOMPARE(motor.SetExitDia(2, 6), 20.0);
    QCOMPARE(motor.SetEmptyMass(1, 1), 453.59237);

    // The total impulse uses the force factor: pound-force-seconds to newton-seconds.
    QCOMPARE(motor.SetTotalImpulse(1, 1), 4.448222);
    // Unit 0 is newtons, so the stored value comes back unchanged; unit 1 multiplies by
    // 0.2248089431.
    QCOMPARE(motor.GetTotalImpulse(0), 4.448222);
    QCOMPARE(motor.GetTotalImpulse(1), 4.448222 * 0.2248089431);
    QCOMPARE(motor.SetAvgThrust(2, 1), 2 * 4.448222);
    QCOMPARE(motor.SetPeakThrust(3.3333333, 0), 3.3333333);
    QCOMPARE(motor.GetPeakThrust(1), 3.3333333 * 0.2248089431);
    QCOMPARE(motor.SetTempPeakThrust(1, 1), 4.448222);

    // Burn time, mass fraction and specific impulse take no unit and are stored exactly as given.
    QCOMPARE(motor.SetTimeToBurnout(1.23456789), 1.23456789);
    QCOMPARE(motor.SetMassFraction(40.5), 40.5);
    QCOMPARE(motor.SetSpecificImpulse(122.37), 122.37);
    QCOMPARE(motor.SetTempBurnTime(2.5), 2.5);
}

void TestEngine::elementPointersMatchAccessors()
{
    CEngine motor;
    fillMotor(motor);
    // Index 0 is mfg, 2 Type, 3 dia, 7 delays, 18 tDiv, 22 FStep, 26 mFix, 30 data and 36
    // fileSpec; the delay and point pointers equal the addresses the getters return.
    QCOMPARE(*static_cast<QString*>(motor.GetElementPointer(0)), QStringLiteral("Estes"));
    QCOMPARE(static_cast<CEngine_type*>(motor.GetElementPointer(2))->GetValue(), 2u);
    QCOMPARE(*static_cast<double*>(motor.GetElementPointer(3)), 18.0);
    QCOMPARE(motor.GetElementPointer(7), static_cast<void*>(&motor.GetDelays()));
    QCOMPARE(*static_cast<int*>(motor.GetElementPointer(18)), 8);
    QCOMPARE(*static_cast<double*>(motor.GetElementPointer(22)), 2.5);
    QCOMPARE(*static_cast<bool*>(motor.GetElementPointer(26)), false);
    QCOMPARE(motor.GetElementPointer(30), static_cast<void*>(&motor.GetData()));
    QCOMPARE(*static_cast<QString*>(motor.GetElementPointer(36)), QStringLiteral("/data/estes.eng"));
    // One past the last index gives null.
    QCOMPARE(motor.GetElementPointer(37), static_cast<void*>(nullptr));

    // "data" has no text and ignores text.
    QString text;
    QVERIFY(!motor.GetElement("data", text));
    // Setting the point collection from text returns 0 and leaves the three points in place.
    QCOMPARE(motor.SetElement("data", QStringLiteral("1,2")), 0u);
    QCOMPARE(motor.GetData().size(), 3);
}

void TestEngine::clearMembersRestoresDefaults()
{
    CEngine motor;
    fillMotor(motor);
    motor.SetType(4u);
    motor.SetAutoCalcMass(false);
    motor.SetCGStepSize(7);
    motor.SetCGDivisions(3);
    motor.SetCGFixedDivisions(false);
    motor.Ignite();
    // ClearMembers(false) returns every member to its constructor value, including the type's
    // always-present flag and the CG settings changed above, and empties the points.
    motor.ClearMembers(false);
    QVERIFY(motor.IsIdentical(CEngine()));
    QCOMPARE(motor.GetType(), 1u);
    QVERIFY(motor.GetEngineType().IsAlwaysPresent());
    QCOMPARE(motor.GetCGDivisions(), 10);
    QCOMPARE(motor.GetCGStepSize(), -1.0);
    QVERIFY(motor.GetCGFixedDivisions());
    QVERIFY(motor.GetData().isEmpty());

    fillMotor(motor);
    // Clear reaches the same state as a freshly constructed motor.
    motor.Clear();
    QVERIFY(motor.IsIdentical(CEngine()));
}

void TestEngine::copyIsDeep()
{
    CEngine original;
    fillMotor(original);
    // Made on the heap so it can be destroyed while the original is still being checked.
    auto* copy = new CEngine(original);
    QVERIFY(copy->IsIdentical(original));
    QCOMPARE(copy->GetData().size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(copy->GetData().at(i) != original.GetData().at(i));
    delete copy;
    // The original's points survive the copy's destruction.
    QCOMPARE(original.GetData().size(), 3);
    QCOMPARE(original.GetData().at(1)->GetThrust(0), 10.0);

    CEngine assigned;
    // The target's existing point must be replaced by the assignment, not kept beside the copied
    // ones.
    assigned.AddThrustData(5, 5, 0, 0);
    assigned = original;
    QVERIFY(assigned.IsIdentical(original));
    // Changing the assigned copy's second point leaves the original's thrust at 10.
    assigned.ModifyThrustData(1, 20);
    QCOMPARE(original.GetData().at(1)->GetThrust(0), 10.0);
}

void TestEngine::assignmentToItselfKeepsTheMotor()
{
    CEngine motor;
    fillMotor(motor);
    // A separate copy to compare against, since motor itself is the one assigned.
    const CEngine before(motor);
    CEngine& self = motor;
    // Assigning the motor to itself through a reference must leave all three points in place.
    motor = self;
    QVERIFY(motor.IsIdentical(before));
    QCOMPARE(motor.GetData().size(), 3);
    // Cloning into itself returns the same pointer and changes nothing.
    QCOMPARE(motor.Clone(&motor), &motor);
    QVERIFY(motor.IsIdentical(before));
}

void TestEngine::cloneIntoTargetAndNew()
{
    CEngine motor;
    fillMotor(motor);
    // A null target makes Clone allocate a new motor, which the caller deletes.
    CEngine* made = motor.Clone(nullptr);
    QVERIFY(made != nullptr && made != &motor);
    QVERIFY(made->IsIdentical(motor));
    delete made;

    CEngine target;
    // The target's own points are replaced, so it ends identical to the source.
    target.InitThrustData(1, 1, 2);
    QCOMPARE(motor.Clone(&target), &target);
    QVERIFY(target.IsIdentical(motor));
}

void TestEngine::isIdenticalComparesEveryMember_data()
{
    using Change = EngineChange;
    // Each row applies one change to a copy of a filled motor and states whether IsIdentical still
    // holds.
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("identical");
    QTest::newRow("nothing") << Change([](CEngine&) {}) << true;
    // Doubles compare with a tolerance of 1e-6: a change of 5e-7 still matches, 2e-6 does not.
    QTest::newRow("double within 1e-6") << Change([](CEngine& m) { m.SetDiameter(18 + 5e-7, 1); }) << true;
    QTest::newRow("double beyond 1e-6") << Change([](CEngine& m) { m.SetDiameter(18 + 2e-6, 1); }) << false;
    // Texts compare exactly: case and a trailing space both count.
    QTest::newRow("mfg") << Change([](CEngine& m) { m.SetMfg("estes"); }) << false;
    QTest::newRow("code") << Change([](CEngine& m) { m.SetCode("C6 "); }) << false;
    QTest::newRow("comments") << Change([](CEngine& m) { m.SetComments("x"); }) << false;
    QTest::newRow("fileSpec") << Change([](CEngine& m) { m.SetFileSpec("/other.eng"); }) << false;
    QTest::newRow("ignited") << Change([](CEngine& m) { m.Ignite(); }) << false;
    QTest::newRow("type value") << Change([](CEngine& m) { m.SetType(3u); }) << false;
    // Same value, but the has-value flag differs from that of a type set through SetType, and that
    // alone is a difference.
    QTest::newRow("type has-value flag") << Change([](CEngine& m) {
        CEngine_type t;
        t.SetValue(2);
        t.SetHasValue(false);
        t.SetAlwaysPresent(true);
        m.SetType(t);
    }) << false;
    // Delays compare element by element in order, so the same values reordered differ.
    QTest::newRow("delay order") << Change([](CEngine& m) { m.SetDelays(QVector<int>{5, 3, 7}); }) << false;
    QTest::newRow("delay count") << Change([](CEngine& m) { m.GetDelays().append(9); }) << false;
    QTest::newRow("division") << Change([](CEngine& m) { m.SetTimeDivisions(9); }) << false;
    QTest::newRow("fixed flag") << Change([](CEngine& m) { m.SetCGFixedDivisions(false); }) << false;
    QTest::newRow("auto mass") << Change([](CEngine& m) { m.SetAutoCalcMass(false); }) << false;
    QTest::newRow("temp burn time") << Change([](CEngine& m) { m.SetTempBurnTime(1); }) << false;
    QTest::newRow("empty mass") << Change([](CEngine& m) { m.SetEmptyMass(1, 2); }) << false;
    QTest::newRow("derived value") << Change([](CEngine& m) { m.SetSpecificImpulse(1); }) << false;
    // Points compare by content, and an added point changes the count.
    QTest::newRow("point value") << Change([](CEngine& m) { m.GetData().at(1)->SetCG(1, 1); }) << false;
    QTest::newRow("point count") << Change([](CEngine& m) { m.GetData().append(new CEngineDataPoint); }) << false;
}

void TestEngine::isIdenticalComparesEveryMember()
{
    using Change = EngineChange;
    QFETCH(Change, change);
    QFETCH(bool, identical);
    CEngine a;
    fillMotor(a);
    CEngine b(a);
    change(b);
    // Both directions are checked, so the result cannot depend on which motor calls.
    QCOMPARE(a.IsIdentical(b), identical);
    QCOMPARE(b.IsIdentical(a), identical);
}

void TestEngine::pointAccessByIndex()
{
    CEngine motor;
    motor.SetLength(70, 1);
    motor.SetPropMass(10, 2);
    // With length 70 and propellant 10, the first point carries the whole propellant mass and a CG
    // of 35, half the length.
    motor.InitThrustData(0.1, 10, 1.5);
    // Three points exist, so index 3 is past the end and gives null.
    QCOMPARE(motor.GetData(3ul), static_cast<CEngineDataPoint*>(nullptr));
    QVERIFY(motor.GetData(2ul) != nullptr);

    double t = -1, f = -1, m = -1, cg = -1;
    // The out-pointer overload fills only what it is given: time and thrust here, mass and CG as
    // well below.
    QVERIFY(motor.GetData(1ul, &t, &f));
    QCOMPARE(t, 0.1);
    QCOMPARE(f, 10.0);
    QVERIFY(motor.GetData(0ul, &t, &f, &m, &cg));
    QCOMPARE(t, 0.0);
    QCOMPARE(m, 10.0);
    QCOMPARE(cg, 35.0);
    // A marker that must survive the failed reads below: an index past the end writes nothing.
    t = 42;
    QVERIFY(!motor.GetData(3ul, &t, &f));
    QVERIFY(!motor.GetData(3ul, &t, &f, &m, &cg));
    QCOMPARE(t, 42.0);
}

void TestEngine::setDataTakesOwnership()
{
    CEngine motor;
    // The three points from InitThrustData are replaced by the two given.
    motor.InitThrustData(0.1, 10, 1.5);
    QList<CEngineDataPoint*> points;
    points << new CEngineDataPoint << new CEngineDataPoint;
    points.at(1)->SetTime(2);
    motor.SetData(points);
    QCOMPARE(motor.GetData().size(), 2);
    QCOMPARE(motor.GetData().at(1)->GetTime(), 2.0);
    // Handing the motor its own list changes nothing.
    motor.SetData(motor.GetData());
    QCOMPARE(motor.GetData().size(), 2);
    QCOMPARE(motor.GetData().at(1)->GetTime(), 2.0);
    // A list that keeps some of the motor's own points: they stay alive.
    QList<CEngineDataPoint*> partly;
    partly << motor.GetData().at(1) << new CEngineDataPoint;
    motor.SetData(partly);
    QCOMPARE(motor.GetData().size(), 2);
    QCOMPARE(motor.GetData().at(0)->GetTime(), 2.0);
}

void TestEngine::igniteAndReload()
{
    CEngine motor;
    // The ignited flag travels with a copy and is cleared by Reload; the text "1" and SetIgnited
    // set it either way.
    motor.Ignite();
    QVERIFY(motor.GetIgnited());
    CEngine copy(motor);
    QVERIFY(copy.GetIgnited());
    motor.Reload();
    QVERIFY(!motor.GetIgnited());
    motor.SetElement("ignited", QStringLiteral("1"));
    QVERIFY(motor.GetIgnited());
    motor.SetIgnited(false);
    QVERIFY(!motor.GetIgnited());
}

// Runs the cases without a GUI application; the moc include supplies the meta-object code that
// Q_OBJECT needs in a .cpp file.
QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
