/*
 * Checks ZelFontSpec, which holds a font family, two lengths and four keyword attributes, and
 * prints and parses them as seven comma-separated fields with '-' for an unset one. Parse fills
 * the fields in place, does not clear them first, keeps going past a bad field and returns the
 * first error. Equality covers every field, with a tolerance on lengths. Assigning a QFont fills
 * the spec from that font, and get() writes the spec back into a QFont, with the size rule
 * depending on whether a painter has a device to measure.
 */
#include <QtTest>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "ZelFontSpec.h"

namespace {

// The result code is ignored; only the printed text matters.
QString printed(const ZelFontSpec& spec)
{
    QString out;
    spec.FormatAs(out);
    return out;
}

// Weight code 1 prints as "bold", and the size is stored in points.
ZelFontSpec arialBold12()
{
    ZelFontSpec spec;
    spec.m_Family = QStringLiteral("Arial");
    spec.m_Size.SetValue(12.0, ZelCoordinate::UnitPt);
    spec.m_Weight.SetValue(1u);
    return spec;
}

} // namespace

class TestFontSpec : public QObject
{
    Q_OBJECT

private slots:
    void printsFieldsOrDash();
    void parsesIntoFieldPlaces_data();
    void parsesIntoFieldPlaces();
    void parsingPrintedTextGivesSameSpec_data();
    void parsingPrintedTextGivesSameSpec();
    void parseLeavesUnreadFieldsAsTheyWere();
    void copiesComparesAndClears();
    void takesQFont_data();
    void takesQFont();
    void takesPixelSizedQFont();
    void setsSizeWithoutPainter_data();
    void setsSizeWithoutPainter();
    void setsSizeOnPainterDevice_data();
    void setsSizeOnPainterDevice();
    void setsStyleAndWeight_data();
    void setsStyleAndWeight();
};

void TestFontSpec::printsFieldsOrDash()
{
    ZelFontSpec spec;
    // A new spec prints an empty family followed by six dashes.
    QCOMPARE(printed(spec), QStringLiteral(",-,-,-,-,-,-"));
    QCOMPARE(printed(arialBold12()), QStringLiteral("Arial,12pt,-,-,-,-,bold"));

    QString out = QStringLiteral("stale");
    // toString writes into its argument and also returns the same text.
    QCOMPARE(arialBold12().toString(out), QStringLiteral("Arial,12pt,-,-,-,-,bold"));
    QCOMPARE(out, QStringLiteral("Arial,12pt,-,-,-,-,bold"));
}

void TestFontSpec::parsesIntoFieldPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("result");
    QTest::addColumn<QString>("printedAfter");

    QTest::newRow("style and weight")
        << "Arial,12pt,-,-,italic,-,bold" << 0u << "Arial,12pt,-,-,italic,-,bold";
    QTest::newRow("every field")
        << "Helvetica,1.5em,2mm,condensed,oblique,small-caps,900"
        << 0u << "Helvetica,1.5em,2mm,condensed,oblique,small-caps,900";
    QTest::newRow("empty family keeps its place")
        << ",12pt,-,-,-,-,-" << 0u << ",12pt,-,-,-,-,-";
    // Missing trailing fields stay unset rather than counting as an error.
    QTest::newRow("family alone") << "Times" << 0u << "Times,-,-,-,-,-,-";
    // Parts after the seventh are ignored, and a size with no unit prints as a bare number.
    QTest::newRow("extra parts ignored")
        << "Arial,10,-,-,-,-,normal,junk,more" << 0u << "Arial,10,-,-,-,-,normal";
    QTest::newRow("inherit") << "Arial,-,-,inherit,-,-,-" << 0u << "Arial,-,-,inherit,-,-,-";
    // The unreadable size returns 1020 and stays unset.
    QTest::newRow("unreadable size reported") << "Arial,big" << 1020u << "Arial,-,-,-,-,-,-";
    // A bad style returns 1032, but parsing carries on, so the later weight is still read.
    QTest::newRow("unreadable style reported, later fields read")
        << "Arial,12pt,-,-,slanted,-,bold" << 1032u << "Arial,12pt,-,-,-,-,bold";
    QTest::newRow("keywords are case-sensitive")
        << "Arial,-,-,-,-,-,Bold" << 1032u << "Arial,-,-,-,-,-,-";
    // An empty size field is an error, unlike '-', and the next field is still read.
    QTest::newRow("empty size field reported") << "Arial,,3pt" << 1020u << "Arial,-,3pt,-,-,-,-";
    // The stretch field "wide" would also fail, but the first error code found is the one
    // returned.
    QTest::newRow("first error wins")
        << "Arial,big,-,wide,-,-,-" << 1020u << "Arial,-,-,-,-,-,-";
}

void TestFontSpec::parsesIntoFieldPlaces()
{
    QFETCH(QString, text);
    QFETCH(uint, result);
    QFETCH(QString, printedAfter);

    ZelFontSpec spec;
    QCOMPARE(spec.Parse(text), result);
    QCOMPARE(printed(spec), printedAfter);
}

void TestFontSpec::parsingPrintedTextGivesSameSpec_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<uint>("units");
    QTest::addColumn<bool>("withSecondLength");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("weight");

    // A size of 0 and a style or weight of -1 mean the field is left unset on the original.
    QTest::newRow("new") << "" << 0.0 << 1u << false << -1 << -1;
    QTest::newRow("empty family with size") << "" << 12.0 << 9u << false << -1 << -1;
    QTest::newRow("empty family, style only") << "" << 0.0 << 1u << false << 1 << -1;
    QTest::newRow("all set") << "DejaVu Sans" << 10.5 << 5u << true << 2 << 12;
    QTest::newRow("percent size") << "Mono" << 80.0 << 2u << false << 0 << 3;
    // Blanks around the family survive the round trip, so family text is not trimmed.
    QTest::newRow("family with blanks") << " Sans " << 1.0 << 10u << false << -1 << 6;
}

void TestFontSpec::parsingPrintedTextGivesSameSpec()
{
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(uint, units);
    QFETCH(bool, withSecondLength);
    QFETCH(int, style);
    QFETCH(int, weight);

    ZelFontSpec original;
    original.m_Family = family;
    if (size != 0)
        original.m_Size.SetValue(size, units);
    if (withSecondLength)
        original.m_SecondLength.SetValue(2.0, ZelCoordinate::UnitMm);
    if (style >= 0)
        QCOMPARE(original.m_Style.SetValue(uint(style)), 0u);
    if (weight >= 0)
        QCOMPARE(original.m_Weight.SetValue(uint(weight)), 0u);

    const QString text = printed(original);
    ZelFontSpec parsed;
    QCOMPARE(parsed.Parse(text), 0u);
    QCOMPARE(printed(parsed), text);
    // The round trip has to give an equal spec, not just the same text.
    QVERIFY(parsed == original);
}

void TestFontSpec::parseLeavesUnreadFieldsAsTheyWere()
{
    ZelFontSpec spec = arialBold12();
    spec.m_Style.SetValue(1u);

    // Dashes and missing fields change nothing; nothing is cleared first.
    QCOMPARE(spec.Parse(QStringLiteral("Verdana,-,-,-,-")), 0u);
    QCOMPARE(printed(spec), QStringLiteral("Verdana,12pt,-,-,italic,-,bold"));

    // A field that cannot be read keeps its value and unit.
    QCOMPARE(spec.Parse(QStringLiteral("Verdana,huge,-,-,-,-,heavy")), 1020u);
    QCOMPARE(spec.m_Size.GetValue(), 12.0);
    QCOMPARE(spec.m_Size.GetUnits(), 9u);
    QCOMPARE(spec.m_Weight.GetValue(), 1u);
    QCOMPARE(printed(spec), QStringLiteral("Verdana,12pt,-,-,italic,-,bold"));
}

void TestFontSpec::copiesComparesAndClears()
{
    const ZelFontSpec original = arialBold12();
    ZelFontSpec copy(original);
    QVERIFY(copy == original);

    ZelFontSpec assigned;
    assigned = original;
    QVERIFY(assigned == original);
    QCOMPARE(printed(assigned), printed(original));

    // Each field takes part in the comparison.
    ZelFontSpec other = original;
    other.m_Family = QStringLiteral("arial");
    QVERIFY(!(other == original));
    other = original;
    other.m_Size.SetValue(12.001, ZelCoordinate::UnitPt);
    QVERIFY(!(other == original));
    other = original;
    // A size difference of 0.00005 counts as equal, while one of 0.001 does not.
    other.m_Size.SetValue(12.00005, ZelCoordinate::UnitPt); // within the tolerance
    QVERIFY(other == original);
    other = original;
    other.m_SecondLength.SetValue(1.0);
    QVERIFY(!(other == original));
    other = original;
    other.m_Variant.SetValue(1u);
    QVERIFY(!(other == original));
    other = original;
    // The comparison includes the set flag, so code 0 set explicitly differs from code 0
    // untouched.
    other.m_Stretch.SetValue(0u); // code 0, but now set
    QVERIFY(!(other == original));

    // Clearing keeps the values but marks them unset.
    ZelFontSpec cleared = original;
    // Clearing empties the family and marks the other fields unset, which is why every one prints
    // as '-'.
    cleared.ClearMembers();
    QCOMPARE(printed(cleared), QStringLiteral(",-,-,-,-,-,-"));
    QCOMPARE(cleared.m_Size.GetValue(), 12.0);
    QCOMPARE(cleared.m_Weight.GetValue(), 1u);
    // Unset fields still compare by value, so a cleared spec differs from a new one.
    QVERIFY(!(cleared == ZelFontSpec())); // the values still differ
}

void TestFontSpec::takesQFont_data()
{
    QTest::addColumn<int>("qtWeight");
    QTest::addColumn<int>("qtStyle");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("style");

    // These are Qt's numeric weights: 25, 50, 63, 75 and 87 map to 100, normal, 500, bold and 900.
    // Oblique fonts are taken as italic.
    QTest::newRow("bold italic") << 75 << int(QFont::StyleItalic) << "bold" << "italic";
    QTest::newRow("oblique becomes italic") << 50 << int(QFont::StyleOblique) << "normal" << "italic";
    QTest::newRow("light") << 25 << int(QFont::StyleNormal) << "100" << "normal";
    QTest::newRow("demibold") << 63 << int(QFont::StyleNormal) << "500" << "normal";
    QTest::newRow("black") << 87 << int(QFont::StyleNormal) << "900" << "normal";
    // Weight 57 has no code, so the earlier code 3 remains and prints as "lighter".
    QTest::newRow("weight without code keeps old") << 57 << int(QFont::StyleNormal) << "lighter" << "normal";
}

void TestFontSpec::takesQFont()
{
    QFETCH(int, qtWeight);
    QFETCH(int, qtStyle);
    QFETCH(QString, weight);
    QFETCH(QString, style);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    font.setWeight(qtWeight);
    font.setStyle(QFont::Style(qtStyle));

    ZelFontSpec spec;
    spec.m_Weight.SetValue(3u); // "lighter", kept when the weight has no code
    spec.m_Stretch.SetValue(5u);
    spec.m_SecondLength.SetValue(2.0);
    // Assigning a font sets family, size in points, style and weight. The second length and the
    // stretch keep the values set above, and the sixth field prints as '-'.
    spec = font;

    QCOMPARE(spec.m_Family, font.family());
    QCOMPARE(printed(spec), QStringLiteral("%1,10.5pt,2,condensed,%2,-,%3")
                                .arg(font.family(), style, weight));
}

void TestFontSpec::takesPixelSizedQFont()
{
    QFont font;
    font.setPixelSize(16);
    ZelFontSpec spec;
    spec = font;
    // A pixel-sized QFont reports a point size of -1, which is stored as -1 points.
    QCOMPARE(spec.m_Size.GetValue(), -1.0);
    QCOMPARE(spec.m_Size.GetUnits(), 9u);

    // Back to a font, the impossible size leaves the font's size alone.
    QFont target;
    target.setPointSize(11);
    // A negative point size is not applied, so the target keeps 11 points.
    spec.get(target, nullptr);
    QCOMPARE(target.pointSize(), 11);
}

void TestFontSpec::setsSizeWithoutPainter_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("pixelSize");

    // Without a device, pt and pc become a point size, with 1pc equal to 12pt. Every other unit
    // becomes a pixel size made from the number truncated and the unit ignored: 2.5in gives 2,
    // 14.9 gives 14 and 9mm gives 9.
    QTest::newRow("points") << "12pt" << 12.0 << -1;
    QTest::newRow("picas") << "1pc" << 12.0 << -1;
    QTest::newRow("fractional points") << "10.5pt" << 10.5 << -1;
    QTest::newRow("pixels") << "16px" << -1.0 << 16;
    QTest::newRow("inches truncated") << "2.5in" << -1.0 << 2;
    QTest::newRow("user units") << "14.9" << -1.0 << 14;
    QTest::newRow("millimetres as pixels") << "9mm" << -1.0 << 9;
}

void TestFontSpec::setsSizeWithoutPainter()
{
    QFETCH(QString, size);
    QFETCH(double, pointSize);
    QFETCH(int, pixelSize);

    ZelFontSpec spec;
    QCOMPARE(spec.m_Size.Parse(size), 0u);
    QFont font;
    font.setPointSize(7);
    spec.get(font, nullptr);
    if (pointSize > 0)
        QCOMPARE(font.pointSizeF(), pointSize);
    else
        QCOMPARE(font.pixelSize(), pixelSize);

    // A painter that paints on nothing has no device to measure: the same.
    QPainter inactive;
    QFont other;
    other.setPointSize(7);
    spec.get(other, &inactive);
    QCOMPARE(other, font);
}

void TestFontSpec::setsSizeOnPainterDevice_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("pixelSize"); // -2: that many line heights

    // At 96 dpi, 1in and 2.54cm give 96 pixels. 10mm gives 10 / 25.4 * 96 = 37.8, truncated to 37.
    // 10% is taken of the 200-pixel image height, giving 20. Both em and ex give twice the
    // painter's font line height. A zero percentage and an oversized pixel value leave the font at
    // 7 points.
    QTest::newRow("inch") << "1in" << -1.0 << 96;
    QTest::newRow("millimetres truncated") << "10mm" << -1.0 << 37;
    QTest::newRow("centimetres") << "2.54cm" << -1.0 << 96;
    QTest::newRow("percent of height") << "10%" << -1.0 << 20;
    QTest::newRow("pixels") << "16px" << -1.0 << 16;
    QTest::newRow("points") << "12pt" << 12.0 << -1;
    QTest::newRow("picas") << "2pc" << 24.0 << -1;
    QTest::newRow("em") << "2em" << -1.0 << -2;
    QTest::newRow("ex") << "2ex" << -1.0 << -2;
    QTest::newRow("zero percent untouched") << "0%" << 7.0 << -1;
    QTest::newRow("too large untouched") << "1e30px" << 7.0 << -1;
}

void TestFontSpec::setsSizeOnPainterDevice()
{
    QFETCH(QString, size);
    QFETCH(double, pointSize);
    QFETCH(int, pixelSize);

    QImage image(100, 200, QImage::Format_ARGB32);
    // 3780 dots per metre is about 96.01 dpi, which the check below expects as 96.
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    QCOMPARE(image.logicalDpiY(), 96);

    ZelFontSpec spec;
    QCOMPARE(spec.m_Size.Parse(size), 0u);
    QFont font;
    font.setPointSize(7);
    spec.get(font, &painter);

    if (pixelSize == -2)
        QCOMPARE(font.pixelSize(), 2 * painter.fontMetrics().height());
    else if (pointSize > 0)
        QCOMPARE(font.pointSizeF(), pointSize);
    else
        QCOMPARE(font.pixelSize(), pixelSize);
}

void TestFontSpec::setsStyleAndWeight_data()
{
    QTest::addColumn<QString>("fields");   // the style and weight fields as printed
    QTest::addColumn<int>("fontStyle");    // the font's style before
    QTest::addColumn<int>("fontWeight");   // the font's weight before
    QTest::addColumn<int>("newStyle");
    QTest::addColumn<int>("newWeight");

    const int normal = QFont::StyleNormal, italic = QFont::StyleItalic, oblique = QFont::StyleOblique;
    // An unset style resets the font to normal, while an unset weight leaves the font's weight
    // unchanged.
    QTest::newRow("unset style is normal, unset weight stays") << "-,-" << italic << 63 << normal << 63;
    QTest::newRow("italic") << "italic,-" << normal << 50 << italic << 50;
    QTest::newRow("oblique keeps the font's style") << "oblique,-" << oblique << 50 << oblique << 50;
    QTest::newRow("inherit keeps the font's style") << "inherit,-" << italic << 50 << italic << 50;
    // Weight keywords map onto Qt weights: normal, 300 and 400 give 50; bold, 700 and 800 give 75;
    // 100 and 200 give 25; 500 and 600 give 63; 900 gives 87.
    QTest::newRow("normal weight") << "normal,normal" << italic << 75 << normal << 50;
    QTest::newRow("300") << "-,300" << normal << 75 << normal << 50;
    QTest::newRow("400") << "-,400" << normal << 75 << normal << 50;
    QTest::newRow("bold") << "-,bold" << normal << 50 << normal << 75;
    QTest::newRow("700") << "-,700" << normal << 50 << normal << 75;
    QTest::newRow("800") << "-,800" << normal << 50 << normal << 75;
    QTest::newRow("100") << "-,100" << normal << 50 << normal << 25;
    QTest::newRow("200") << "-,200" << normal << 50 << normal << 25;
    QTest::newRow("500") << "-,500" << normal << 50 << normal << 63;
    QTest::newRow("600") << "-,600" << normal << 50 << normal << 63;
    QTest::newRow("900") << "-,900" << normal << 50 << normal << 87;
    // bolder and lighter move one step along the scale 25, 50, 63, 75, 87. A weight off that
    // scale, such as 57, stays as it is, and lighter from 25 stays at 25.
    QTest::newRow("bolder from 25") << "-,bolder" << normal << 25 << normal << 50;
    QTest::newRow("bolder from 50") << "-,bolder" << normal << 50 << normal << 63;
    QTest::newRow("bolder from 63") << "-,bolder" << normal << 63 << normal << 75;
    QTest::newRow("bolder from 75") << "-,bolder" << normal << 75 << normal << 87;
    QTest::newRow("bolder from 57") << "-,bolder" << normal << 57 << normal << 57;
    QTest::newRow("lighter from 50") << "-,lighter" << normal << 50 << normal << 25;
    QTest::newRow("lighter from 63") << "-,lighter" << normal << 63 << normal << 50;
    QTest::newRow("lighter from 75") << "-,lighter" << normal << 75 << normal << 63;
    QTest::newRow("lighter from 87") << "-,lighter" << normal << 87 << normal << 75;
    QTest::newRow("lighter from 25") << "-,lighter" << normal << 25 << normal << 25;
    QTest::newRow("inherit weight") << "-,inherit" << normal << 63 << normal << 63;
}

void TestFontSpec::setsStyleAndWeight()
{
    QFETCH(QString, fields);
    QFETCH(int, fontStyle);
    QFETCH(int, fontWeight);
    QFETCH(int, newStyle);
    QFETCH(int, newWeight);

    ZelFontSpec spec;
    const QStringList parts = fields.split(QLatin1Char(','));
    // The two fields are placed into a full spec with family Serif and size 12pt, so that get()
    // also sets the family.
    QCOMPARE(spec.Parse(QStringLiteral("Serif,12pt,-,-,%1,-,%2").arg(parts.at(0), parts.at(1))), 0u);

    QFont font(QStringLiteral("Sans"));
    font.setStyle(QFont::Style(fontStyle));
    font.setWeight(fontWeight);
    spec.get(font, nullptr);

    QCOMPARE(font.family(), QStringLiteral("Serif"));
    QCOMPARE(int(font.style()), newStyle);
    QCOMPARE(font.weight(), newWeight);

    // An empty family leaves the font's family alone.
    ZelFontSpec noFamily;
    QFont kept(QStringLiteral("Sans"));
    // An empty family is not applied, so the font keeps "Sans".
    noFamily.get(kept, nullptr);
    QCOMPARE(kept.family(), QStringLiteral("Sans"));
}

// These tests use QFont and QPainter on a QImage, so they run under a full GUI application.
QTEST_MAIN(TestFontSpec)
#include "tst_fontspec.moc"
