/*
 * Tests the SVG keyword attribute classes through their shared ZelBaseEnumAttribute interface. A
 * name-to-factory map lets data rows build any class by name, and each row checks that keywords
 * parse to codes in list order, format back unchanged and match case-sensitively. Besides keyword
 * codes, a class may take a shared inherit code and one override code holding a length, a number
 * or a URL. The tests check which of these each class takes and the nonzero status each refused
 * setter returns, with the earlier value kept in the refusals checked. Separate tests cover
 * classes whose codes do not start at 0, override words, out-of-range codes in FormatAs, and
 * copying and cloning.
 */
#include "ZelSvgEnumerations.h"

#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<ZelBaseEnumAttribute>()>;

// Each call of the returned callable builds a new default-constructed T and owns it through the
// base-class pointer.
template <class T>
Factory factory()
{
    return [] { return std::unique_ptr<ZelBaseEnumAttribute>(new T()); };
}

// Built once, on the first call. Keys must match the className strings in the data rows exactly,
// or the QVERIFY after find fails.
const std::map<QString, Factory>& factories()
{
    static const std::map<QString, Factory> all = {
        {"ZelColor_interpolation", factory<ZelColor_interpolation>()},
        {"ZelColor_rendering", factory<ZelColor_rendering>()},
        {"ZelStroke_linecap", factory<ZelStroke_linecap>()},
        {"ZelStroke_linejoin", factory<ZelStroke_linejoin>()},
        {"ZelFill_rule", factory<ZelFill_rule>()},
        {"ZelDisplay", factory<ZelDisplay>()},
        {"ZelImage_rendering", factory<ZelImage_rendering>()},
        {"ZelShape_rendering", factory<ZelShape_rendering>()},
        {"ZelText_rendering", factory<ZelText_rendering>()},
        {"ZelVisibility", factory<ZelVisibility>()},
        {"ZelFont_stretch", factory<ZelFont_stretch>()},
        {"ZelFont_style", factory<ZelFont_style>()},
        {"ZelFont_variant", factory<ZelFont_variant>()},
        {"ZelFont_weight", factory<ZelFont_weight>()},
        {"ZelAlignment_baseline", factory<ZelAlignment_baseline>()},
        {"ZelDirection", factory<ZelDirection>()},
        {"ZelDominant_baseline", factory<ZelDominant_baseline>()},
        {"ZelText_anchor", factory<ZelText_anchor>()},
        {"ZelUnicode_bidi", factory<ZelUnicode_bidi>()},
        {"ZelWriting_mode", factory<ZelWriting_mode>()},
        {"ZelOverflow", factory<ZelOverflow>()},
        {"ZelClip_path", factory<ZelClip_path>()},
        {"ZelClip_rule", factory<ZelClip_rule>()},
        {"ZelclipPathUnits", factory<ZelclipPathUnits>()},
        {"ZelPointer_events", factory<ZelPointer_events>()},
        {"ZelBaseline_shift", factory<ZelBaseline_shift>()},
        {"ZelGlyph_orientation_vertical", factory<ZelGlyph_orientation_vertical>()},
        {"ZelGlyph_orientation_horizontal", factory<ZelGlyph_orientation_horizontal>()},
        {"ZelKerning", factory<ZelKerning>()},
        {"ZelLetter_spacing", factory<ZelLetter_spacing>()},
        {"ZelText_decoration", factory<ZelText_decoration>()},
        {"ZelWord_spacing", factory<ZelWord_spacing>()},
        {"ZelZoomAndPan", factory<ZelZoomAndPan>()},
        {"ZelLengthAdjust", factory<ZelLengthAdjust>()},
        {"ZelMarkerUnits", factory<ZelMarkerUnits>()},
        {"ZelOrient", factory<ZelOrient>()},
        {"ZelMethod", factory<ZelMethod>()},
        {"ZelSpacing", factory<ZelSpacing>()},
        {"ZelDimensionType", factory<ZelDimensionType>()},
        {"ZelGradientUnits", factory<ZelGradientUnits>()},
        {"ZelSpreadMethod", factory<ZelSpreadMethod>()},
    };
    return all;
}

// Short names for the special codes shared by all classes; tests compare GetValue and
// SupportsValue against them.
const uint kInherit = ZelBaseEnumAttribute::InheritValue;
const uint kLength = ZelBaseEnumAttribute::LengthOverrideValue;
const uint kNumber = ZelBaseEnumAttribute::NumberOverrideValue;
const uint kURL = ZelBaseEnumAttribute::URLOverrideValue;

// The preset text shows when FormatAs leaves its argument alone; the status FormatAs returns is
// ignored here.
QString format(const ZelBaseEnumAttribute& attribute)
{
    QString out = QStringLiteral("<untouched>");
    attribute.FormatAs(out);
    return out;
}

} // namespace

class tst_SvgEnumerations : public QObject
{
    Q_OBJECT

private slots:
    void keywordLists_data();
    void keywordLists();

    void fontWeight();
    void baselineShiftTakesLengths();
    void glyphOrientationTakesNumbers();
    void clipPathTakesUrls();
    void overrideWordsNameTheirOverride_data();
    void overrideWordsNameTheirOverride();
    void textDecorationRefusesCombinations();
    void unknownKeywordsAreRefused();
    void writingModePrintsOnlyItsCodes();
    void initialValueIsNotASetValue();
    void copiesCompareEqualAndDeleteThroughBase();
};

void tst_SvgEnumerations::keywordLists_data()
{
    // Keywords in code order (0, 1, 2 ...), whether "inherit" is accepted and
    // the override code the class allows besides (0 for none).
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<bool>("inherit");
    QTest::addColumn<uint>("override");

    // The words are split on spaces with empty parts dropped, so "" gives a class with no
    // keywords. An override of 0 means the class takes none.
    auto row = [](const char* name, const char* words, bool inherit, uint override = 0) {
        QTest::newRow(name) << QString::fromLatin1(name)
                            << QString::fromLatin1(words).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                            << inherit << override;
    };
    row("ZelColor_interpolation", "auto sRGB linearRGB", true);
    row("ZelColor_rendering", "auto optimizeSpeed optimizeQuality", true);
    row("ZelStroke_linecap", "butt round square", true);
    row("ZelStroke_linejoin", "miter round bevel", true);
    row("ZelFill_rule", "nonzero evenodd", true);
    row("ZelDisplay", "inline block list-item run-in compact marker table inline-table table-row-group "
                      "table-header-group table-footer-group table-row table-column-group table-column "
                      "table-cell table-caption none", true);
    row("ZelImage_rendering", "auto optimizeSpeed optimizeQuality", true);
    row("ZelShape_rendering", "auto optimizeSpeed crispEdges geometricPrecision", true);
    row("ZelText_rendering", "auto optimizeSpeed optimizeLegibility geometricPrecision", true);
    row("ZelVisibility", "visible hidden", true);
    row("ZelFont_stretch", "normal wider narrower ultra-condensed extra-condensed condensed semi-condensed "
                           "semi-expanded expanded extra-expanded ultra-expanded", true);
    row("ZelFont_style", "normal italic oblique", true);
    row("ZelFont_variant", "normal small-caps", true);
    // The weights 100 to 900 are keywords too, at codes 4 to 12, so code 10 is "700".
    row("ZelFont_weight", "normal bold bolder lighter 100 200 300 400 500 600 700 800 900", true);
    row("ZelAlignment_baseline", "baseline top before-edge text-top text-before-edge middle bottom after-edge "
                                 "text-bottom text-after-edge ideographic lower hanging mathematical", true);
    row("ZelDirection", "ltr rtl", true);
    row("ZelDominant_baseline", "auto autosense-script no-change reset ideographic lower hanging mathematical", true);
    row("ZelText_anchor", "start middle end", true);
    row("ZelUnicode_bidi", "normal embed bidi-override", true);
    // Six codes, 0 to 5: code 4 is "rl", and 6 is past the list.
    row("ZelWriting_mode", "lr-tb rl-tb tb-rl lr rl tb", true);
    row("ZelOverflow", "visible hidden scroll auto", true);
    row("ZelClip_rule", "nonzero evenodd", true);
    row("ZelclipPathUnits", "userSpaceOnUse objectBoundingBox", false);
    row("ZelPointer_events", "visiblePainted visibleFill visibleStroke visible painted fill stroke all none", true);
    row("ZelBaseline_shift", "baseline sub super", true, kLength);
    row("ZelGlyph_orientation_vertical", "auto", true, kNumber);
    // No keywords at all: only inherit and the number override are accepted.
    row("ZelGlyph_orientation_horizontal", "", true, kNumber);
    row("ZelKerning", "auto", true, kLength);
    row("ZelLetter_spacing", "normal", true, kLength);
    row("ZelWord_spacing", "normal", true, kLength);
    row("ZelZoomAndPan", "magnify disable", false);
    row("ZelLengthAdjust", "spacing spacingAndGlyphs", false);
    row("ZelMarkerUnits", "strokeWidth userSpaceOnUse", false);
    row("ZelOrient", "auto", false, kNumber);
    row("ZelMethod", "align stretch", false);
    row("ZelSpacing", "exact auto", false);
    row("ZelDimensionType", "horz vert align stoff stdis", false);
    row("ZelGradientUnits", "userSpaceOnUse objectBoundingBox", false);
    row("ZelSpreadMethod", "pad reflect repeat", false);
    // ZelClip_path and ZelText_decoration do not number their keywords from 0:
    // they have tests of their own.
}

void tst_SvgEnumerations::keywordLists()
{
    QFETCH(QString, className);
    QFETCH(QStringList, keywords);
    QFETCH(bool, inherit);
    QFETCH(uint, override);

    const auto found = factories().find(className);
    QVERIFY(found != factories().end());
    const std::unique_ptr<ZelBaseEnumAttribute> attribute = found->second();

    for (int code = 0; code < keywords.size(); ++code) {
        const QString& keyword = keywords.at(code);
        // Parse returns 0 on success and sets the code to the keyword's index in the list.
        QCOMPARE(attribute->Parse(keyword), 0u);
        QCOMPARE(attribute->GetValue(), uint(code));
        QCOMPARE(format(*attribute), keyword);
        // Comparison is case-sensitive.
        const QString upper = keyword.toUpper();
        // Keywords that do not change in upper case, such as "100", are skipped. For the rest, the
        // refused lookup leaves the out parameter at 77.
        if (upper != keyword) {
            uint unused = 77;
            QVERIFY2(!attribute->SupportsValue(upper, unused), qPrintable(upper));
            QCOMPARE(unused, 77u);
        }
    }
    // The code past the list is no keyword.
    const uint past = keywords.size();
    QVERIFY(!attribute->SupportsValue(past));
    QCOMPARE(attribute->SetValue(past), 1032u);

    uint code = 0;
    // "inherit" must be accepted as a word and as a code exactly when the row says so, and then it
    // formats as "inherit".
    QCOMPARE(attribute->SupportsValue(QStringLiteral("inherit"), code), inherit);
    QCOMPARE(attribute->SupportsValue(kInherit), inherit);
    QCOMPARE(attribute->SetValue(kInherit), inherit ? 0u : 1032u);
    if (inherit)
        QCOMPARE(format(*attribute), QStringLiteral("inherit"));

    // A class supports only its own override code, if it has one; the other two are refused.
    for (uint overrideCode : {kLength, kNumber, kURL})
        QCOMPARE(attribute->SupportsValue(overrideCode), overrideCode == override);
    // Each setter returns 0 only for the class's own kind of override, and otherwise its own
    // status: 1033 for a length, 1034 for a number, 1035 for a URL.
    QCOMPARE(attribute->SetValue(ZelLength(1.0)), override == kLength ? 0u : 1033u);
    QCOMPARE(attribute->SetOverride(1.0), override == kNumber ? 0u : 1034u);
    QCOMPARE(attribute->SetURL("#x"), override == kURL ? 0u : 1035u);
}

void tst_SvgEnumerations::fontWeight()
{
    ZelFont_weight weight;
    // "bold" is code 1 and marks the value as set.
    QCOMPARE(weight.Parse(QStringLiteral("bold")), 0u);
    QCOMPARE(weight.GetValue(), 1u);
    QVERIFY(weight.HasValueSet());
    // Wrong case, a number not on the list and the empty string are all refused with 1032, and the
    // value stays at 1.
    for (const char* refused : {"Bold", "650", ""}) {
        QCOMPARE(weight.Parse(QString::fromLatin1(refused)), 1032u);
        QCOMPARE(weight.GetValue(), 1u);
    }

    weight.SetValue(10u);
    QCOMPARE(format(weight), QStringLiteral("700"));
    QCOMPARE(format(ZelFont_weight(kInherit)), QStringLiteral("inherit"));

    // 13 is the first code past the 13 keywords. FormatAs refuses it with 1036 and leaves its text
    // unchanged.
    const ZelFont_weight thirteen(13);
    QString out = QStringLiteral("kept");
    QCOMPARE(thirteen.FormatAs(out), 1036u);
    QCOMPARE(out, QStringLiteral("kept"));
}

void tst_SvgEnumerations::baselineShiftTakesLengths()
{
    ZelBaseline_shift shift;
    QCOMPARE(shift.Parse(QStringLiteral("sub")), 0u);
    QCOMPARE(shift.GetValue(), 1u);

    // Text that is not a keyword is parsed as a length: the code becomes the length code and
    // FormatAs prints the length.
    QCOMPARE(shift.Parse(QStringLiteral("3px")), 0u);
    QCOMPARE(shift.GetValue(), kLength);
    QCOMPARE(format(shift), QStringLiteral("3px"));

    // The word names the override without touching its length.
    shift.Parse(QStringLiteral("super"));
    // The word only switches the code back to the length code; the stored 3px is kept from the
    // earlier parse.
    QCOMPARE(shift.Parse(QStringLiteral("LengthOverride")), 0u);
    QCOMPARE(shift.GetValue(), kLength);
    QCOMPARE(format(shift), QStringLiteral("3px"));

    // Text that is neither a keyword nor a length gets 1020, and both the code and the stored
    // length stay as they were.
    QCOMPARE(shift.Parse(QStringLiteral("big")), 1020u);
    QCOMPARE(shift.GetValue(), kLength);
    QCOMPARE(shift.GetLengthOverride().GetValue(), 3.0);
}

void tst_SvgEnumerations::glyphOrientationTakesNumbers()
{
    ZelGlyph_orientation_vertical vertical;
    QCOMPARE(vertical.Parse(QStringLiteral("90")), 0u);
    QCOMPARE(vertical.GetValue(), kNumber);
    QCOMPARE(format(vertical), QStringLiteral("90"));
    // A refused number gets 1021, and the stored 90 stays.
    QCOMPARE(vertical.Parse(QStringLiteral("ninety")), 1021u);
    QCOMPARE(vertical.GetNumberOverride(), 90.0);
    // In this class the word "LengthOverride" stands for the number code.
    vertical.Parse(QStringLiteral("auto"));
    QCOMPARE(vertical.Parse(QStringLiteral("LengthOverride")), 0u);
    QCOMPARE(vertical.GetValue(), kNumber);
    QCOMPARE(format(vertical), QStringLiteral("90"));

    ZelGlyph_orientation_horizontal horizontal;
    // This class has no keywords. The word selects the number code, whose stored number is still
    // 0, so it prints "0".
    QCOMPARE(horizontal.Parse(QStringLiteral("NumberOverride")), 0u);
    QCOMPARE(horizontal.GetValue(), kNumber);
    QCOMPARE(format(horizontal), QStringLiteral("0"));
    // Code 0 is no keyword here because the list is empty.
    QCOMPARE(horizontal.SetValue(0u), 1032u);

    ZelOrient orient;
    QCOMPARE(orient.Parse(QStringLiteral("-45.5")), 0u);
    QCOMPARE(format(orient), QStringLiteral("-45.5"));
    // ZelOrient takes no inherit. The text falls through to number parsing and gets the number
    // status 1021.
    QCOMPARE(orient.Parse(QStringLiteral("inherit")), 1021u);
}

void tst_SvgEnumerations::clipPathTakesUrls()
{
    ZelClip_path clip;
    // Keyword codes start at 1 here: "none" is 1, and code 0 is refused below.
    QCOMPARE(clip.Parse(QStringLiteral("none")), 0u);
    QCOMPARE(clip.GetValue(), 1u);
    QCOMPARE(format(clip), QStringLiteral("none"));

    // Text that is not a keyword is taken as a fragment: it is stored with "#" in front and
    // formats as url(#...).
    QCOMPARE(clip.Parse(QStringLiteral("clip1")), 0u);
    QCOMPARE(clip.GetValue(), kURL);
    QCOMPARE(clip.GetURL(), QStringLiteral("#clip1"));
    QCOMPARE(format(clip), QStringLiteral("url(#clip1)"));

    // The word "uri" selects the URL code and keeps the stored fragment.
    QCOMPARE(clip.Parse(QStringLiteral("uri")), 0u);
    QCOMPARE(clip.GetValue(), kURL);
    QCOMPARE(format(clip), QStringLiteral("url(#clip1)"));

    QCOMPARE(clip.SetValue(0u), 1032u);
    QCOMPARE(clip.Parse(QStringLiteral("inherit")), 0u);
    QCOMPARE(clip.GetValue(), kInherit);
}

void tst_SvgEnumerations::overrideWordsNameTheirOverride_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("overrideText");
    QTest::addColumn<uint>("code");

    QTest::newRow("kerning") << "ZelKerning" << "LengthOverride" << "2mm" << kLength;
    QTest::newRow("letter spacing") << "ZelLetter_spacing" << "LengthOverride" << "2mm" << kLength;
    QTest::newRow("word spacing") << "ZelWord_spacing" << "LengthOverride" << "2mm" << kLength;
    QTest::newRow("orient") << "ZelOrient" << "NumberOverride" << "30" << kNumber;
}

void tst_SvgEnumerations::overrideWordsNameTheirOverride()
{
    QFETCH(QString, className);
    QFETCH(QString, word);
    QFETCH(QString, overrideText);
    QFETCH(uint, code);

    const auto found = factories().find(className);
    QVERIFY(found != factories().end());
    const std::unique_ptr<ZelBaseEnumAttribute> attribute = found->second();

    // Fill the override, move to the keyword of code 0, then name the
    // override by its word: the override comes back as it was.
    QCOMPARE(attribute->Parse(overrideText), 0u);
    QCOMPARE(attribute->GetValue(), code);
    // Code 0 is a keyword in each of these classes, so this moves away from the override while its
    // stored value stays.
    QCOMPARE(attribute->SetValue(0u), 0u);
    uint mapped = 0;
    QVERIFY(attribute->SupportsValue(word, mapped));
    QCOMPARE(mapped, code);
    QCOMPARE(attribute->Parse(word), 0u);
    QCOMPARE(attribute->GetValue(), code);
    QCOMPARE(format(*attribute), overrideText);

    // The word of the other override is no keyword here.
    const QString otherWord = word == QLatin1String("LengthOverride") ? QStringLiteral("NumberOverride")
                                                                       : QStringLiteral("LengthOverride");
    // The other word is refused, and the out parameter keeps the code from the lookup before.
    QVERIFY(!attribute->SupportsValue(otherWord, mapped));
    QCOMPARE(mapped, code);
}

void tst_SvgEnumerations::textDecorationRefusesCombinations()
{
    ZelText_decoration decoration;
    const QStringList words = {"none", "underline", "overline", "line-through", "blink"};
    // Each keyword is a single bit: none 1, underline 2, overline 4, line-through 8, blink 16.
    uint bit = 1;
    for (const QString& word : words) {
        QCOMPARE(decoration.Parse(word), 0u);
        QCOMPARE(decoration.GetValue(), bit);
        QCOMPARE(format(decoration), word);
        bit <<= 1;
    }
    // 3 (two bits) and 0 (no bit) are refused: only one keyword at a time.
    QCOMPARE(decoration.SetValue(3u), 1032u);
    QCOMPARE(decoration.SetValue(0u), 1032u);
    QCOMPARE(decoration.Parse(QStringLiteral("underline overline")), 1032u);
    // The refused parse left the value at blink's 16.
    QCOMPARE(decoration.GetValue(), 16u);
    QCOMPARE(decoration.SetValue(kInherit), 0u);
}

void tst_SvgEnumerations::unknownKeywordsAreRefused()
{
    ZelVisibility visibility;
    QCOMPARE(visibility.Parse(QStringLiteral("collapse")), 1032u);
    // A refused parse does not count as setting a value.
    QVERIFY(!visibility.HasValueSet());

    // Built with code 2, "repeat". This class takes no inherit, so both the word and the code are
    // refused and 2 stays.
    ZelSpreadMethod spread(2);
    QCOMPARE(spread.Parse(QStringLiteral("inherit")), 1032u);
    QCOMPARE(spread.SetValue(kInherit), 1032u);
    QCOMPARE(spread.GetValue(), 2u);
    QCOMPARE(format(spread), QStringLiteral("repeat"));

    ZelclipPathUnits units;
    QCOMPARE(units.Parse(QStringLiteral("inherit")), 1032u);
    QCOMPARE(units.Parse(QStringLiteral("objectBoundingBox")), 0u);
    QCOMPARE(units.GetValue(), 1u);
}

void tst_SvgEnumerations::writingModePrintsOnlyItsCodes()
{
    QCOMPARE(format(ZelWriting_mode(4)), QStringLiteral("rl"));
    QString out = QStringLiteral("kept");
    QCOMPARE(ZelWriting_mode(6).FormatAs(out), 1036u);
    QCOMPARE(out, QStringLiteral("kept"));
}

void tst_SvgEnumerations::initialValueIsNotASetValue()
{
    // A code given to the constructor is used but not counted as set: GetValue is 1 and it prints
    // "italic", yet HasValueSet is false.
    const ZelFont_style style(1);
    QCOMPARE(style.GetValue(), 1u);
    QVERIFY(!style.HasValueSet());
    QCOMPARE(format(style), QStringLiteral("italic"));
    // A default-built attribute starts at code 0.
    QCOMPARE(ZelFont_stretch().GetValue(), 0u);
}

void tst_SvgEnumerations::copiesCompareEqualAndDeleteThroughBase()
{
    ZelLetter_spacing source;
    // Sets the length code with a 2.5px length, so the copies below must carry the override as
    // well as the code.
    source.Parse(QStringLiteral("2.5px"));
    ZelLetter_spacing copy(source);
    QVERIFY(copy == source);
    ZelLetter_spacing assigned;
    assigned = source;
    QVERIFY(assigned == source);
    QCOMPARE(format(assigned), QStringLiteral("2.5px"));

    // Clone without a target makes a plain attribute that accepts no keyword.
    std::unique_ptr<ZelBaseAttribute> clone(source.Clone(nullptr));
    auto* plain = dynamic_cast<ZelBaseEnumAttribute*>(clone.get());
    QVERIFY(plain);
    QCOMPARE(plain->GetValue(), kLength);
    QCOMPARE(plain->Parse(QStringLiteral("normal")), 1032u);

    // Destroyed through the base-class pointer when owned goes out of scope, after a long fragment
    // has been stored.
    std::unique_ptr<ZelBaseAttribute> owned(new ZelClip_path());
    static_cast<ZelClip_path*>(owned.get())->Parse(QStringLiteral("a-rather-long-fragment-name-to-allocate"));
}

QTEST_GUILESS_MAIN(tst_SvgEnumerations)
#include "tst_svgenumerations.moc"
