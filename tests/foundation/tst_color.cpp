/*
 * Exercises ZelColor, which reads colour text in several syntaxes (SVG and extra keywords, #hex,
 * rgb() with numbers or percentages, and comma or bar lists) into three channels held as fractions
 * of one. Parse returns 0 on success; on 1022 it leaves the channels unchanged. Besides the
 * channels, a colour carries a remembered keyword, a url reference, none and currentColor flags,
 * an always-present flag and a value-set flag, and the tests show which of these each setter keeps
 * or clears. FormatAs writes the colour in numbered formats 1 to 6, and equality and HSV
 * conversion are checked against worked values.
 */
#include "ZelColor.h"

#include <QColor>
#include <QtTest>

namespace {

// Channels as the integer Get overload returns them, 0 to 255.
struct Rgb
{
    int r, g, b;
};

Rgb rgbOf(const ZelColor& color)
{
    // Zero-initialised, so a channel that Get leaves untouched reads 0.
    Rgb rgb{};
    color.Get(rgb.r, rgb.g, rgb.b);
    return rgb;
}

QString format(const ZelColor& color, unsigned int fmt)
{
    // Pre-filled and the bool result dropped, so a FormatAs that refuses shows "<untouched>"
    // instead of an empty string.
    QString out = QStringLiteral("<untouched>");
    color.FormatAs(fmt, out);
    return out;
}

} // namespace

class tst_Color : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseGivesExactFractions();
    void everySvgKeywordHasItsSvgValue();
    void urlKeepsChannels();
    void noneAndCurrentColor();
    void failedParseClearsOnlyPaintFlags();
    void clampedChannelsGiveValidQColor();

    void formatAs_data();
    void formatAs();
    void keywordFormatWithoutKeywordFails();
    void fractionFormatReadsBack();

    void settersClampAndClearKeyword();
    void setToNoneIfWhite();
    void getRoundsHalfUp();
    void identityIgnoresMissingKeyword();
    void copyKeepsEveryField();

    void getHSV_data();
    void getHSV();
    void setHSV_data();
    void setHSV();
};

// Every row starts from 10,20,30, so a refused row (1022) must show those channels unchanged.
void tst_Color::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("result");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");

    // The colour starts as 10,20,30; a refused text leaves it so.
    QTest::newRow("keyword") << "burlywood" << 0u << 222 << 184 << 135;
    QTest::newRow("own keyword lightbrown") << "lightbrown" << 0u << 201 << 153 << 87;
    QTest::newRow("own keyword kavlightblue") << "kavlightblue" << 0u << 202 << 240 << 255;
    QTest::newRow("keyword is case-sensitive") << "Red" << 1022u << 10 << 20 << 30;
    QTest::newRow("empty text") << "" << 1022u << 10 << 20 << 30;
    // Each short-hex digit is doubled: F80 becomes FF 88 00, that is 255,136,0.
    QTest::newRow("short hex") << "#F80" << 0u << 255 << 136 << 0;
    QTest::newRow("long hex") << "#ff8000" << 0u << 255 << 128 << 0;
    QTest::newRow("non-hex digit") << "#zz8000" << 1022u << 10 << 20 << 30;
    QTest::newRow("non-hex digit short") << "#f8g" << 1022u << 10 << 20 << 30;
    QTest::newRow("sign in hex") << "#+f8000" << 1022u << 10 << 20 << 30;
    QTest::newRow("hex wrong length") << "#ff80" << 1022u << 10 << 20 << 30;
    QTest::newRow("hash not first") << "a#b" << 1022u << 10 << 20 << 30;
    // Percentages and numbers may mix; 50% is 0.5, and 0.5 × 255 = 127.5 reads back as 128.
    QTest::newRow("percentages") << "rgb(100%,50%,0%)" << 0u << 255 << 128 << 0;
    QTest::newRow("functional numbers") << "rgb(255,128,0)" << 0u << 255 << 128 << 0;
    QTest::newRow("functional mixed") << "rgb(255, 50%,0)" << 0u << 255 << 128 << 0;
    QTest::newRow("functional above range is clamped") << "rgb(300,0,0)" << 0u << 255 << 0 << 0;
    QTest::newRow("functional below range is clamped") << "rgb(-20,0,150%)" << 0u << 0 << 0 << 255;
    QTest::newRow("functional two parts") << "rgb(1,2)" << 1022u << 10 << 20 << 30;
    QTest::newRow("functional four parts") << "rgb(1,2,3,4)" << 1022u << 10 << 20 << 30;
    QTest::newRow("functional not a number") << "rgb(a,0,0)" << 1022u << 10 << 20 << 30;
    QTest::newRow("functional unclosed") << "rgb(1,2,3" << 1022u << 10 << 20 << 30;
    QTest::newRow("comma list") << "255,128,0" << 0u << 255 << 128 << 0;
    QTest::newRow("bar list") << "255|128|0" << 0u << 255 << 128 << 0;
    // A list of all ones is taken as fractions and gives white, while 2,2,2 is taken as bytes and
    // stays 2,2,2.
    QTest::newRow("ones are fractions") << "1,1,1" << 0u << 255 << 255 << 255;
    QTest::newRow("twos are bytes") << "2,2,2" << 0u << 2 << 2 << 2;
    QTest::newRow("junk part counts as 0") << "255,x,0" << 0u << 255 << 0 << 0;
    // Empty parts are dropped before counting, so four raw parts become three and the list is
    // accepted; an unreadable part counts as 0 instead of refusing.
    QTest::newRow("empty part dropped") << "255,,0,0" << 0u << 255 << 0 << 0;
    QTest::newRow("list above range is clamped") << "600|0|0" << 0u << 255 << 0 << 0;
    QTest::newRow("list below range is clamped") << "-5,0,0" << 0u << 0 << 0 << 0;
    QTest::newRow("list two parts") << "1|2" << 1022u << 10 << 20 << 30;
}

void tst_Color::parse()
{
    QFETCH(QString, text);
    QFETCH(uint, result);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);

    ZelColor color;
    color.Set(10, 20, 30);
    QCOMPARE(color.Parse(text), result);
    const Rgb rgb = rgbOf(color);
    QCOMPARE(rgb.r, r);
    QCOMPARE(rgb.g, g);
    QCOMPARE(rgb.b, b);
    // Holds on refused rows too, so a refused Parse does not clear the value-set state that Set
    // gave.
    QVERIFY(color.HasValueSet());
}

// Channels are stored as doubles, not bytes: 128 becomes exactly 128/255, 50% exactly 0.5, and a
// list value of 0.25 is kept as is.
void tst_Color::parseGivesExactFractions()
{
    double r = -1, g = -1, b = -1;
    ZelColor(QStringLiteral("rgb(255,128,0)")).Get(r, g, b);
    QCOMPARE(r, 1.0);
    QCOMPARE(g, 128 / 255.0);
    QCOMPARE(b, 0.0);

    ZelColor(QStringLiteral("rgb(100%,50%,0%)")).Get(r, g, b);
    QCOMPARE(g, 0.5);

    ZelColor(QStringLiteral("0.25|1|0")).Get(r, g, b);
    QCOMPARE(r, 0.25);
    QCOMPARE(g, 1.0);
}

// Qt's colour names minus "transparent" are the 147 SVG keywords. Each must parse, match QColor's
// channels and format back under format 4 as the same name. Because the parsed name is kept,
// aliases with equal channels each return their own.
void tst_Color::everySvgKeywordHasItsSvgValue()
{
    QStringList names = QColor::colorNames();
    names.removeAll(QStringLiteral("transparent"));
    QCOMPARE(names.size(), 147);
    for (const QString& name : qAsConst(names)) {
        ZelColor color;
        QVERIFY2(color.Parse(name) == 0, qPrintable(name));
        QColor mine;
        color.Get(mine);
        QVERIFY2(mine == QColor(name), qPrintable(name));
        QCOMPARE(format(color, 4), name);
    }
}

// A url reference is accepted and the channels set before it survive into format 1. The reference
// text is part of equality, so "#grad" and "#other" differ, and parsing one on a fresh colour
// marks a value as set.
void tst_Color::urlKeepsChannels()
{
    ZelColor color;
    color.Set(255, 0, 0);
    QCOMPARE(color.Parse(QStringLiteral("url(#grad)")), 0u);
    QCOMPARE(format(color, 1), QStringLiteral("rgb(255,0,0)"));

    ZelColor same;
    same.Set(255, 0, 0);
    same.Parse(QStringLiteral("url(#grad)"));
    QVERIFY(color == same);
    ZelColor other;
    other.Set(255, 0, 0);
    other.Parse(QStringLiteral("url(#other)"));
    QVERIFY(color != other);

    ZelColor fresh(QStringLiteral("url(#grad)"));
    QVERIFY(fresh.HasValueSet());
}

// A none colour formats as "none" in every format, even 99, which otherwise gives an empty string.
// Parsing a real colour clears none.
void tst_Color::noneAndCurrentColor()
{
    ZelColor color(QStringLiteral("none"));
    QVERIFY(color.isNone());
    QVERIFY(color.HasValueSet());
    for (unsigned int fmt : {1u, 2u, 3u, 4u, 5u, 6u, 99u})
        QCOMPARE(format(color, fmt), QStringLiteral("none"));

    QCOMPARE(color.Parse(QStringLiteral("red")), 0u);
    QVERIFY(!color.isNone());

    // SetToCurrentColor does not count as a set value, but parsing "currentColor" does. SetToNone
    // and currentColor exclude each other.
    ZelColor current;
    current.SetToCurrentColor();
    QVERIFY(current.isCurrentColor());
    QVERIFY(!current.HasValueSet());
    QCOMPARE(current.Parse(QStringLiteral("currentColor")), 0u);
    QVERIFY(current.HasValueSet());
    current.SetToNone();
    QVERIFY(current.isNone());
    QVERIFY(!current.isCurrentColor());
}

// A refused Parse keeps the channels but drops the none flag, and a fresh colour that fails to
// parse stays without a value.
void tst_Color::failedParseClearsOnlyPaintFlags()
{
    ZelColor color(QStringLiteral("none"));
    QCOMPARE(color.Parse(QStringLiteral("#zz8000")), 1022u);
    QVERIFY(!color.isNone());

    ZelColor empty;
    QCOMPARE(empty.Parse(QStringLiteral("nonsense")), 1022u);
    QVERIFY(!empty.HasValueSet());
}

// rgb() clamps 300 to 255 and -40 to 0. SetHSV with a value of 2.0 stores channels above one, and
// Get(QColor) clamps them to white.
void tst_Color::clampedChannelsGiveValidQColor()
{
    ZelColor color(QStringLiteral("rgb(300,-40,128)"));
    QColor qt;
    color.Get(qt);
    QVERIFY(qt.isValid());
    QCOMPARE(qt, QColor(255, 0, 128));

    // Channels that SetHSV puts out of range still give a valid colour.
    ZelColor bright;
    bright.SetHSV(0, 0, 2.0);
    bright.Get(qt);
    QVERIFY(qt.isValid());
    QCOMPARE(qt, QColor(255, 255, 255));
}

// Format 1 gives integer rgb(), 2 percentages with three decimals, 3 upper-case #RRGGBB, 4 the
// keyword, and 5 bar-separated fractions; 128/255 prints as 0.501961. Format 6 gives the keyword
// if there is one, otherwise rgb(). An unknown format still returns true but writes an empty
// string.
void tst_Color::formatAs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1 rgb") << "rgb(255,128,0)" << 1u << "rgb(255,128,0)";
    QTest::newRow("2 percent of white") << "white" << 2u << "rgb(100.000%,100.000%,100.000%)";
    QTest::newRow("2 percent width") << "rgb(50%,0%,5%)" << 2u << "rgb(50.000%, 0.000%, 5.000%)";
    QTest::newRow("3 hex upper case") << "#f80" << 3u << "#FF8800";
    QTest::newRow("4 keyword") << "burlywood" << 4u << "burlywood";
    QTest::newRow("5 fractions") << "rgb(255,128,0)" << 5u << "1|0.501961|0";
    QTest::newRow("6 keyword") << "burlywood" << 6u << "burlywood";
    QTest::newRow("6 without keyword") << "#f80" << 6u << "rgb(255,136,0)";
    QTest::newRow("unknown format") << "red" << 9u << "";
}

void tst_Color::formatAs()
{
    QFETCH(QString, text);
    QFETCH(uint, format);
    QFETCH(QString, expected);

    const ZelColor color(text);
    QString out = QStringLiteral("old");
    QVERIFY(color.FormatAs(format, out));
    QCOMPARE(out, expected);
    QString viaToString;
    QCOMPARE(color.toString(format, viaToString), expected);
}

// Format 4 without a keyword returns false and leaves the output text as it was.
void tst_Color::keywordFormatWithoutKeywordFails()
{
    ZelColor color;
    color.Set(1, 2, 3);
    QString out = QStringLiteral("kept");
    QVERIFY(!color.FormatAs(4, out));
    QCOMPARE(out, QStringLiteral("kept"));

    // A keyword is forgotten once the channels are set another way.
    ZelColor named(QStringLiteral("red"));
    named.Parse(QStringLiteral("#ff0000"));
    QVERIFY(!named.FormatAs(4, out));
    QString plain;
    QCOMPARE(named.toString(plain), QStringLiteral("rgb(255,0,0)"));
    named.FormatAs(plain);
    QCOMPARE(plain, QStringLiteral("rgb(255,0,0)"));
}

// Fractions written by format 5 parse back to an equal colour, including 1/255 from "#000001" and
// a keyword colour.
void tst_Color::fractionFormatReadsBack()
{
    for (const char* text : {"rgb(255,128,0)", "rgb(1,2,3)", "burlywood", "#000001"}) {
        const ZelColor source(QString::fromLatin1(text));
        QString written;
        source.FormatAs(5, written);
        ZelColor back;
        QCOMPARE(back.Parse(written), 0u);
        QVERIFY2(back == source, qPrintable(written));
        QCOMPARE(format(back, 3), format(source, 3));
    }
}

// Integer setters clamp to 0..255 and double setters to 0..1, with NaN becoming 0. They keep the
// currentColor flag, forget the "red" keyword and clear none.
void tst_Color::settersClampAndClearKeyword()
{
    ZelColor color(QStringLiteral("red"));
    color.SetToCurrentColor();
    color.Set(300, -5, 128);
    double r, g, b;
    color.Get(r, g, b);
    QCOMPARE(r, 1.0);
    QCOMPARE(g, 0.0);
    QCOMPARE(b, 128 / 255.0);
    QVERIFY(color.isCurrentColor()); // kept by the setters
    QString out;
    QVERIFY(!color.FormatAs(4, out));

    color.Set(1.5, std::nan(""), -0.5);
    color.Get(r, g, b);
    QCOMPARE(r, 1.0);
    QCOMPARE(g, 0.0);
    QCOMPARE(b, 0.0);

    ZelColor none(QStringLiteral("none"));
    none.Set(0.1, 0.2, 0.3);
    QVERIFY(!none.isNone());
}

// Only exact white becomes none; 254,255,255 stays a colour.
void tst_Color::setToNoneIfWhite()
{
    ZelColor white(QStringLiteral("white"));
    white.SetToNoneIfWhite();
    QVERIFY(white.isNone());

    ZelColor almost(QStringLiteral("254,255,255"));
    almost.SetToNoneIfWhite();
    QVERIFY(!almost.isNone());
}

// Integers come from the fraction times 255, rounded half up: 0.5 gives 127.5, so 128; 0.499 gives
// 127.245, so 127; and 1/255 gives 1.
void tst_Color::getRoundsHalfUp()
{
    ZelColor color;
    color.Set(0.5, 0.499, 1.0 / 255.0);
    const Rgb rgb = rgbOf(color);
    QCOMPARE(rgb.r, 128);
    QCOMPARE(rgb.g, 127);
    QCOMPARE(rgb.b, 1);
}

// Equal channels are equal when only one side has a keyword. Two different keywords, the
// always-present flag, or none against black each make colours unequal.
void tst_Color::identityIgnoresMissingKeyword()
{
    ZelColor named(QStringLiteral("red"));
    ZelColor set;
    set.Set(255, 0, 0);
    QVERIFY(named == set);
    QVERIFY(set == named);

    // Equal channels under two different keywords are different colours.
    QVERIFY(ZelColor(QStringLiteral("aqua")) != ZelColor(QStringLiteral("cyan")));
    QVERIFY(ZelColor(QStringLiteral("gray")) != ZelColor(QStringLiteral("grey")));

    ZelColor present(QStringLiteral("red"));
    present.SetAlwaysPresent(true);
    QVERIFY(present != named);
    QVERIFY(ZelColor(QStringLiteral("none")) != ZelColor(QStringLiteral("black")));
}

// Copy construction and assignment both keep the keyword, the currentColor flag and the
// always-present flag.
void tst_Color::copyKeepsEveryField()
{
    ZelColor source(QStringLiteral("burlywood"));
    source.SetToCurrentColor();
    source.SetAlwaysPresent(true);

    ZelColor copy(source);
    QVERIFY(copy == source);
    QVERIFY(copy.isCurrentColor());
    QCOMPARE(format(copy, 4), QStringLiteral("burlywood"));

    ZelColor assigned;
    assigned = source;
    QVERIFY(assigned == source);
    QVERIFY(assigned.IsAlwaysPresent());
}

// Hue is in degrees, or -1 when all channels match; saturation and value are fractions. For
// 0.5,0.25,0: v = 0.5, s = (0.5 − 0) / 0.5 = 1, and h = 60 × 0.25 / 0.5 = 30.
void tst_Color::getHSV_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("v");
    QTest::newRow("red") << "red" << 0.0 << 1.0 << 1.0;
    QTest::newRow("lime") << "lime" << 120.0 << 1.0 << 1.0;
    QTest::newRow("blue") << "blue" << 240.0 << 1.0 << 1.0;
    QTest::newRow("magenta") << "magenta" << 300.0 << 1.0 << 1.0;
    QTest::newRow("black has no hue") << "black" << -1.0 << 0.0 << 0.0;
    QTest::newRow("grey has no hue") << "0.5|0.5|0.5" << -1.0 << 0.0 << 0.5;
    QTest::newRow("white has no hue") << "white" << -1.0 << 0.0 << 1.0;
    QTest::newRow("dark orange") << "0.5|0.25|0" << 30.0 << 1.0 << 0.5;
}

void tst_Color::getHSV()
{
    QFETCH(QString, text);
    QFETCH(double, h);
    QFETCH(double, s);
    QFETCH(double, v);

    double gotH = 99, gotS = 99, gotV = 99;
    ZelColor(text).GetHSV(gotH, gotS, gotV);
    QCOMPARE(gotH, h);
    QCOMPARE(gotS, s);
    QCOMPARE(gotV, v);
}

// Hues from 360 up, negative hues and huge hues do not wrap: 360 gives magenta, not the red of 0,
// and -30 gives #FF0080. For dark orange, v 0.5 → 127.5 → 0x80 and 0.25 → 63.75 → 0x40.
void tst_Color::setHSV_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("expected");
    QTest::newRow("red") << 0.0 << 1.0 << 1.0 << "#FF0000";
    QTest::newRow("yellow") << 60.0 << 1.0 << 1.0 << "#FFFF00";
    QTest::newRow("cyan") << 180.0 << 1.0 << 1.0 << "#00FFFF";
    QTest::newRow("magenta") << 300.0 << 1.0 << 1.0 << "#FF00FF";
    QTest::newRow("360 takes the last row") << 360.0 << 1.0 << 1.0 << "#FF00FF";
    QTest::newRow("negative hue takes the last row") << -30.0 << 1.0 << 1.0 << "#FF0080";
    QTest::newRow("huge hue") << 1e300 << 1.0 << 1.0 << "#FF00FF";
    QTest::newRow("no saturation is grey") << 123.0 << 0.0 << 0.5 << "#808080";
    QTest::newRow("dark orange") << 30.0 << 1.0 << 0.5 << "#804000";
}

void tst_Color::setHSV()
{
    QFETCH(double, h);
    QFETCH(double, s);
    QFETCH(double, v);
    QFETCH(QString, expected);

    ZelColor color;
    color.SetHSV(h, s, v);
    // On a fresh colour SetHSV changes channels without marking a value as set.
    QVERIFY(!color.HasValueSet()); // only the channels change
    QCOMPARE(format(color, 3), expected);
}

QTEST_GUILESS_MAIN(tst_Color)
#include "tst_color.moc"
