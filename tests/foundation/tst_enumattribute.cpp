/*
 * Checks how ZelBaseEnumAttribute parses, stores, formats, compares and copies values, using a
 * TestEnum subclass that accepts the keywords "first", "second" and "inherit" plus whichever
 * override codes a test allows. Parse tries the keywords first, then a length, then a number, then
 * a URL, and only for the overrides the subclass supports. The setters refuse unsupported
 * overrides, each with its own result code. The base FormatAs prints overrides and inherit and
 * returns 1036 for plain codes, which TestEnum then prints itself. Assignment copies everything,
 * while Clone copies the value but leaves the target's flags alone.
 */
#include "ZelBaseEnumAttribute.h"
#include "ZelCoordinate.h"

#include <QtTest>

namespace {

// Keywords "first" (0) and "second" (1) and "inherit", plus whichever override
// codes a test allows.
class TestEnum : public ZelBaseEnumAttribute
{
public:
    // The overrides argument is a packed word as built by allow(), and value is the starting code
    // handed to the base class.
    explicit TestEnum(unsigned int overrides = 0, unsigned int value = 0)
        : ZelBaseEnumAttribute(value), m_overrides(overrides) {}

    bool SupportsValue(const QString& text, unsigned int& code) const override
    {
        if (text == QLatin1String("first")) { code = 0; return true; }
        if (text == QLatin1String("second")) { code = 1; return true; }
        if (text == QLatin1String("inherit")) { code = InheritValue; return true; }
        return false;
    }
    // Each override code must fit in the top nibble, because both allow() and this check mask with
    // 0xF0000000. With m_overrides of 0 every masked term is 0, and code 0 is already accepted
    // above, so no extra code is admitted.
    bool SupportsValue(unsigned int code) const override
    {
        if (code <= 1 || code == InheritValue)
            return true;
        return code == (m_overrides & 0xF0000000u)
                || code == ((m_overrides << 4) & 0xF0000000u)
                || code == ((m_overrides << 8) & 0xF0000000u);
    }
    // The base class handles override and inherit codes, and returns 1036 only when it cannot
    // print a plain code. Only codes 0 and 1 are printed here; any other plain code still returns
    // 1036 and leaves out unchanged.
    unsigned int FormatAs(QString& out) const override
    {
        const unsigned int result = ZelBaseEnumAttribute::FormatAs(out);
        if (result != 1036)
            return result;
        if (GetValue() > 1)
            return 1036;
        out = GetValue() == 0 ? QStringLiteral("first") : QStringLiteral("second");
        return 0;
    }

private:
    unsigned int m_overrides; // up to three override codes packed in nibbles
};

const unsigned int kLength = ZelBaseEnumAttribute::LengthOverrideValue;
const unsigned int kNumber = ZelBaseEnumAttribute::NumberOverrideValue;
const unsigned int kURL = ZelBaseEnumAttribute::URLOverrideValue;

// Packs override codes for TestEnum: one code per nibble from the top.
unsigned int allow(unsigned int a, unsigned int b = 0, unsigned int c = 0)
{
    // For example, allow(a, b) keeps a in the top nibble and moves b down one nibble;
    // SupportsValue shifts left by 4 to bring b back under the mask.
    return a | (b >> 4) | (c >> 8);
}

// The placeholder text shows whether FormatAs wrote anything; its result code is ignored.
QString format(const ZelBaseEnumAttribute& attribute)
{
    QString out = QStringLiteral("<untouched>");
    attribute.FormatAs(out);
    return out;
}

} // namespace

class tst_EnumAttribute : public QObject
{
    Q_OBJECT

private slots:
    void bareAttributeAcceptsNothing();
    void parseTriesKeywordThenLengthThenNumberThenUrl_data();
    void parseTriesKeywordThenLengthThenNumberThenUrl();
    void failedLengthParseKeepsValueAndLength();
    void failedNumberParseChangesNothingAndSkipsUrl();
    void urlIsStoredWithHashAndNotUnwrapped();
    void settersRefuseUnsupportedOverrides();
    void setValueOfOverrideCodeKeepsOverrideField();
    void formatPrintsOverrides();
    void newAttributesCompareEqual();
    void identityUsesToleranceForNumberOverride();
    void assignmentCopiesEverythingIncludingUrl();
    void cloneCopiesValueButKeepsTargetFlags();
    void cloneIntoOtherClassCopiesNothing();
};

void tst_EnumAttribute::bareAttributeAcceptsNothing()
{
    // The bare base class accepts no text and no code, not even empty text or inherit. Each
    // override setter fails with its own code, and the value 5 from the constructor stays in place
    // and is never marked as set.
    ZelBaseEnumAttribute bare(5);
    QCOMPARE(bare.Parse(QStringLiteral("inherit")), 1032u);
    QCOMPARE(bare.Parse(QStringLiteral("12px")), 1032u);
    QCOMPARE(bare.Parse(QString()), 1032u);
    QCOMPARE(bare.SetValue(0u), 1032u);
    QCOMPARE(bare.SetValue(ZelBaseEnumAttribute::InheritValue), 1032u);
    QCOMPARE(bare.SetValue(ZelLength(1.0)), 1033u);
    QCOMPARE(bare.SetOverride(1.0), 1034u);
    QCOMPARE(bare.SetURL("#a"), 1035u);
    QCOMPARE(bare.GetValue(), 5u);
    QVERIFY(!bare.HasValueSet());

    QString out = QStringLiteral("kept");
    // A plain code cannot be printed by the base class, so the output keeps its earlier text.
    QCOMPARE(bare.FormatAs(out), 1036u);
    QCOMPARE(out, QStringLiteral("kept"));
}

void tst_EnumAttribute::parseTriesKeywordThenLengthThenNumberThenUrl_data()
{
    QTest::addColumn<uint>("overrides");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("result");
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("printed");

    // Every row with all three overrides allowed shows which interpretation wins when several
    // could apply.
    const uint all = allow(kLength, kNumber, kURL);
    QTest::newRow("keyword before everything") << all << "second" << 0u << 1u << "second";
    QTest::newRow("inherit is a keyword") << all << "inherit" << 0u << ZelBaseEnumAttribute::InheritValue << "inherit";
    // The value stays 0 after the failure, and it still prints as "first" because TestEnum formats
    // code 0 even when no value is set.
    QTest::newRow("keywords are case-sensitive") << 0u << "Second" << 1032u << 0u << "first";
    QTest::newRow("length before number") << all << "2.5" << 0u << kLength << "2.5";
    QTest::newRow("length with unit") << allow(kLength) << "2.5px" << 0u << kLength << "2.5px";
    // "clip1" fails as a length with 1020, and Parse stops there without trying the number or the
    // allowed URL.
    QTest::newRow("length fails, no fall-through") << all << "clip1" << 1020u << 0u << "first";
    QTest::newRow("number before url") << allow(kNumber, kURL) << "90" << 0u << kNumber << "90";
    // A URL is stored with a leading '#' and printed wrapped in url().
    QTest::newRow("url") << allow(kURL) << "clip1" << 0u << kURL << "url(#clip1)";
    QTest::newRow("url keeps its hash") << allow(kURL) << "#clip1" << 0u << kURL << "url(#clip1)";
    QTest::newRow("nothing accepts") << 0u << "12px" << 1032u << 0u << "first";
}

void tst_EnumAttribute::parseTriesKeywordThenLengthThenNumberThenUrl()
{
    QFETCH(uint, overrides);
    QFETCH(QString, text);
    QFETCH(uint, result);
    QFETCH(uint, value);
    QFETCH(QString, printed);

    TestEnum attribute(overrides);
    QCOMPARE(attribute.Parse(text), result);
    QCOMPARE(attribute.GetValue(), value);
    // The set flag follows success exactly: it is true after result 0 and stays false after any
    // failure.
    QCOMPARE(attribute.HasValueSet(), result == 0);
    QCOMPARE(format(attribute), printed);
}

void tst_EnumAttribute::failedLengthParseKeepsValueAndLength()
{
    TestEnum attribute(allow(kLength));
    QCOMPARE(attribute.Parse(QStringLiteral("3pt")), 0u);
    // A failed length parse keeps the earlier code and length; 3pt was stored as value 3.0 with
    // units 9.
    QCOMPARE(attribute.Parse(QStringLiteral("wide")), 1020u);
    QCOMPARE(attribute.GetValue(), kLength);
    QCOMPARE(attribute.GetLengthOverride().GetValue(), 3.0);
    QCOMPARE(attribute.GetLengthOverride().GetUnits(), 9u);
    QCOMPARE(format(attribute), QStringLiteral("3pt"));

    QCOMPARE(attribute.Parse(QStringLiteral("first")), 0u);
    // Switching to a keyword leaves the stored length as it was, and a later failed length parse
    // does not touch it either.
    QCOMPARE(attribute.Parse(QStringLiteral("5mmpx")), 1020u);
    QCOMPARE(attribute.GetValue(), 0u);
    QCOMPARE(attribute.GetLengthOverride().GetValue(), 3.0);
}

void tst_EnumAttribute::failedNumberParseChangesNothingAndSkipsUrl()
{
    TestEnum attribute(allow(kNumber, kURL));
    QCOMPARE(attribute.SetOverride(45.0), 0u);
    // The number parse fails with 1021 and keeps the code and the 45.0 set before it. The URL,
    // though allowed, is never tried, so it stays empty.
    QCOMPARE(attribute.Parse(QStringLiteral("ninety")), 1021u);
    QCOMPARE(attribute.GetValue(), kNumber);
    QCOMPARE(attribute.GetNumberOverride(), 45.0);
    QVERIFY(attribute.GetURL().isEmpty());

    TestEnum fresh(allow(kNumber));
    // Empty text fails as a number, and the attribute stays unset.
    QCOMPARE(fresh.Parse(QString()), 1021u);
    QVERIFY(!fresh.HasValueSet());
    QCOMPARE(fresh.GetValue(), 0u);
}

void tst_EnumAttribute::urlIsStoredWithHashAndNotUnwrapped()
{
    TestEnum attribute(allow(kURL));
    QCOMPARE(attribute.Parse(QStringLiteral("url(#a)")), 0u);
    // Parse does not unwrap url(...): it only adds a '#' in front, so "url(#a)" is stored as
    // "#url(#a)".
    QCOMPARE(attribute.GetURL(), QStringLiteral("#url(#a)"));

    // The setter stores the text as given.
    QCOMPARE(attribute.SetURL("plain"), 0u);
    QCOMPARE(attribute.GetURL(), QStringLiteral("plain"));
    // A null char pointer stores an empty URL, which prints as "url()".
    QCOMPARE(attribute.SetURL(static_cast<const char*>(nullptr)), 0u);
    QCOMPARE(attribute.GetURL(), QString());
    QCOMPARE(format(attribute), QStringLiteral("url()"));
}

void tst_EnumAttribute::settersRefuseUnsupportedOverrides()
{
    // With no overrides allowed, every override setter is refused. Code 2 is refused with 1032,
    // and the starting value 1 survives unset.
    TestEnum attribute(0, 1);
    QCOMPARE(attribute.SetValue(ZelLength(2.0)), 1033u);
    QCOMPARE(attribute.SetOverride(1.5), 1034u);
    QCOMPARE(attribute.SetURL(QStringLiteral("#x")), 1035u);
    QCOMPARE(attribute.SetValue(2u), 1032u);
    QCOMPARE(attribute.GetValue(), 1u);
    QVERIFY(!attribute.HasValueSet());

    TestEnum number(allow(kNumber));
    QCOMPARE(number.SetOverride(1.5), 0u);
    QCOMPARE(number.GetValue(), kNumber);
    QCOMPARE(format(number), QStringLiteral("1.5"));

    TestEnum length(allow(kLength));
    // The unit given to the length setter is kept and printed, so 4 millimetres prints as "4mm".
    QCOMPARE(length.SetValue(ZelLength(4.0, ZelCoordinate::UnitMm)), 0u);
    QCOMPARE(format(length), QStringLiteral("4mm"));
}

void tst_EnumAttribute::setValueOfOverrideCodeKeepsOverrideField()
{
    TestEnum attribute(allow(kNumber));
    attribute.SetOverride(7.0);
    QCOMPARE(attribute.SetValue(0u), 0u);
    // Setting the number override code by SetValue does not reset the stored number, so 7.0
    // survives the detour through code 0 and prints as "7".
    QCOMPARE(attribute.SetValue(kNumber), 0u);
    QCOMPARE(attribute.GetNumberOverride(), 7.0);
    QCOMPARE(format(attribute), QStringLiteral("7"));
}

void tst_EnumAttribute::formatPrintsOverrides()
{
    // Code 7 came in through the constructor. TestEnum prints only 0 and 1, so formatting fails
    // with 1036 and leaves the text alone.
    TestEnum attribute(allow(kNumber), 7);
    QString out = QStringLiteral("kept");
    QCOMPARE(attribute.FormatAs(out), 1036u);
    QCOMPARE(out, QStringLiteral("kept"));

    attribute.SetOverride(1234567.0);
    // Large numbers print with six significant digits in exponent form, so 1234567 becomes
    // 1.23457e+06.
    QCOMPARE(format(attribute), QStringLiteral("1.23457e+06"));
    attribute.SetValue(ZelBaseEnumAttribute::InheritValue);
    QCOMPARE(format(attribute), QStringLiteral("inherit"));
}

void tst_EnumAttribute::newAttributesCompareEqual()
{
    // The number override starts defined, so untouched values compare equal.
    QVERIFY(ZelBaseEnumAttribute() == ZelBaseEnumAttribute());
    // Equality compares the code, so 3 and 4 differ.
    QVERIFY(ZelBaseEnumAttribute(3) == ZelBaseEnumAttribute(3));
    QVERIFY(ZelBaseEnumAttribute(3) != ZelBaseEnumAttribute(4));
    QCOMPARE(ZelBaseEnumAttribute().GetValue(), 0u);
    QCOMPARE(ZelBaseEnumAttribute().GetNumberOverride(), 0.0);
    // The number override starts at 0.0, while the length override starts unset.
    QVERIFY(!ZelBaseEnumAttribute().GetLengthOverride().HasValueSet());
}

void tst_EnumAttribute::identityUsesToleranceForNumberOverride()
{
    TestEnum a(allow(kNumber));
    TestEnum b(allow(kNumber));
    a.SetOverride(1.0);
    b.SetOverride(1.00005);
    // A difference of 0.00005 counts as equal and one of 0.001 does not, so the tolerance lies
    // between them.
    QVERIFY(a == b);
    b.SetOverride(1.001);
    QVERIFY(a != b);

    TestEnum c(allow(kURL));
    TestEnum d(allow(kURL));
    c.Parse(QStringLiteral("x"));
    d.Parse(QStringLiteral("y"));
    // The stored URLs "#x" and "#y" take part in the comparison.
    QVERIFY(c != d);

    TestEnum flagged;
    // The always-present flag takes part in equality as well.
    flagged.SetAlwaysPresent(true);
    QVERIFY(flagged != TestEnum());
}

void tst_EnumAttribute::assignmentCopiesEverythingIncludingUrl()
{
    TestEnum source(allow(kURL));
    source.Parse(QStringLiteral("clip1"));
    source.SetAlwaysPresent(true);

    TestEnum target(allow(kURL));
    target.SetURL("#mine");
    // Assignment replaces the target's own "#mine" URL and also copies the code and the flags.
    target = source;
    QCOMPARE(target.GetURL(), QStringLiteral("#clip1"));
    QCOMPARE(target.GetValue(), kURL);
    QVERIFY(target.IsAlwaysPresent());
    QVERIFY(target == source);

    // Flags travel both ways: a value-less source clears the target's flag.
    TestEnum empty;
    TestEnum set;
    set.SetValue(1u);
    // Assigning from an unset attribute clears the target's set flag along with its code.
    set = empty;
    QVERIFY(!set.HasValueSet());
    QVERIFY(set == empty);

    // Copying into the base type keeps everything that the comparison looks at.
    const ZelBaseEnumAttribute copied(source);
    QVERIFY(copied == source);
}

void tst_EnumAttribute::cloneCopiesValueButKeepsTargetFlags()
{
    TestEnum source(allow(kLength));
    source.SetValue(ZelLength(2.0, ZelCoordinate::UnitCm));

    TestEnum target(allow(kLength));
    // Cloning into an existing object returns that object and copies the code and the length, but
    // not the source's set flag.
    QCOMPARE(source.Clone(&target), static_cast<ZelBaseAttribute*>(&target));
    QCOMPARE(target.GetValue(), kLength);
    QVERIFY(target.GetLengthOverride() == source.GetLengthOverride());
    QVERIFY(!target.HasValueSet()); // the target's own flag

    TestEnum urlSource(allow(kURL));
    urlSource.Parse(QStringLiteral("grad"));
    TestEnum urlTarget(allow(kURL));
    urlSource.Clone(&urlTarget);
    QCOMPARE(urlTarget.GetURL(), QStringLiteral("#grad"));

    // With a null target, Clone makes a new object that the caller owns and must delete; it
    // carries the URL but is not marked set.
    ZelBaseAttribute* created = urlSource.Clone(nullptr);
    auto* createdEnum = dynamic_cast<ZelBaseEnumAttribute*>(created);
    QVERIFY(createdEnum);
    QCOMPARE(createdEnum->GetURL(), QStringLiteral("#grad"));
    QVERIFY(!createdEnum->HasValueSet());
    delete created; // through the base pointer: the URL must be released too
}

void tst_EnumAttribute::cloneIntoOtherClassCopiesNothing()
{
    TestEnum source(allow(kNumber));
    source.SetOverride(3.0);
    ZelCoordinate coordinate(1.0);
    // The target is a different attribute class, so Clone returns null and leaves the coordinate's
    // value at 1.0.
    QCOMPARE(source.Clone(&coordinate), static_cast<ZelBaseAttribute*>(nullptr));
    QCOMPARE(coordinate.GetValue(), 1.0);
}

// The tests need no GUI, so they run under a core application.
QTEST_GUILESS_MAIN(tst_EnumAttribute)
#include "tst_enumattribute.moc"
