/*
 * Qt Test cases for GraphPaperStyle, which holds seven colours and a grid label font. The tests
 * cover its defaults from a QPalette, copying and equality over all eight members, and saving to
 * and loading from a ZelConfigFile section. distinctStyle gives every member a different value, so
 * a dropped or swapped member shows up in the comparisons and round trips.
 */
#include "GraphPaperStyle.h"
#include "ZelConfigFile.h"

#include <QTemporaryDir>
#include <QtTest>

// The graph style: palette defaults, comparison and its settings section.
class tst_GraphPaperStyle : public QObject
{
    Q_OBJECT

private slots:
    void defaultsComeFromThePalette();
    void defaultConstructorUsesTheApplicationPalette();
    void copyAndCompare_data();
    void copyAndCompare();
    void missingSectionLeavesTheStyleUnchanged();
    void saveAndLoadReproduceEveryColourAndTheFont_data();
    void saveAndLoadReproduceEveryColourAndTheFont();
    void itemsUseTheirOwnNames();

private:
    static GraphPaperStyle distinctStyle();
};

GraphPaperStyle tst_GraphPaperStyle::distinctStyle()
{
    GraphPaperStyle style;
    style.rgbBackground = QColor(1, 2, 3);
    style.rgbGrid = QColor(10, 20, 30);
    style.rgbGridLabel = QColor(40, 50, 60);
    style.rgbLine = QColor(70, 80, 90);
    style.rgbPoint = QColor(100, 110, 120);
    style.rgbSelectedLine = QColor(130, 140, 150);
    style.rgbSelectedPoint = QColor(160, 170, 180);
    style.fontGridLabel = QFont(QStringLiteral("Serif"), 17);
    style.fontGridLabel.setItalic(true);
    return style;
}

// The palette mapping is: Window sets the background, Shadow the grid, Text the grid label, and
// HighlightedText all four line and point colours. The font starts as a default QFont.
void tst_GraphPaperStyle::defaultsComeFromThePalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::yellow);
    palette.setColor(QPalette::Shadow, Qt::darkGray);
    palette.setColor(QPalette::Text, Qt::blue);
    palette.setColor(QPalette::HighlightedText, Qt::magenta);
    GraphPaperStyle style(palette);
    QCOMPARE(style.rgbBackground, QColor(Qt::yellow));
    QCOMPARE(style.rgbGrid, QColor(Qt::darkGray));
    QCOMPARE(style.rgbGridLabel, QColor(Qt::blue));
    QCOMPARE(style.rgbLine, QColor(Qt::magenta));
    QCOMPARE(style.rgbPoint, QColor(Qt::magenta));
    QCOMPARE(style.rgbSelectedLine, QColor(Qt::magenta));
    QCOMPARE(style.rgbSelectedPoint, QColor(Qt::magenta));
    QCOMPARE(style.fontGridLabel, QFont());

    // Defaults replaces the colours only.
    style.fontGridLabel.setPointSize(31);
    style.Defaults(QPalette(Qt::red));
    QCOMPARE(style.fontGridLabel.pointSize(), 31);
    QCOMPARE(style.rgbBackground, QPalette(Qt::red).color(QPalette::Window));
}

void tst_GraphPaperStyle::defaultConstructorUsesTheApplicationPalette()
{
    const QPalette palette;
    GraphPaperStyle style;
    // The default constructor must match construction from a default QPalette.
    QCOMPARE(style, GraphPaperStyle(palette));
    QCOMPARE(style.rgbPoint, palette.color(QPalette::HighlightedText));
}

void tst_GraphPaperStyle::copyAndCompare_data()
{
    QTest::addColumn<int>("changed");
    // Row -1 changes nothing, rows 0 to 6 change the colours in the order of the array below, and
    // row 7 changes the font.
    QTest::newRow("nothing") << -1;
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("member %1").arg(i))) << i;
}

void tst_GraphPaperStyle::copyAndCompare()
{
    QFETCH(int, changed);
    const GraphPaperStyle original = distinctStyle();
    GraphPaperStyle copy(original);
    QCOMPARE(copy, original);
    QColor* colours[] = {&copy.rgbBackground, &copy.rgbGrid, &copy.rgbGridLabel, &copy.rgbLine,
                         &copy.rgbPoint, &copy.rgbSelectedLine, &copy.rgbSelectedPoint};
    if (changed == 7)
        copy.fontGridLabel.setBold(true);
    else if (changed >= 0)
        *colours[changed] = QColor(255, 255, 254);
    // Both == and != are checked, so each operator is tested on its own.
    QCOMPARE(copy == original, changed < 0);
    QCOMPARE(copy != original, changed >= 0);
    GraphPaperStyle assigned;
    assigned = copy;
    QCOMPARE(assigned, copy);
}

void tst_GraphPaperStyle::missingSectionLeavesTheStyleUnchanged()
{
    QTemporaryDir dir;
    ZelConfigFile config(dir.filePath(QStringLiteral("s.dat")), QStringLiteral("Test"));
    // The item is written to a section named Other, so loading from the default section finds
    // nothing to read.
    config.WriteItem(QStringLiteral("Other"), QStringLiteral("rgbGrid"), QStringLiteral("1,2,3"));
    GraphPaperStyle style(QPalette(Qt::green));
    const GraphPaperStyle before(style);
    style.LoadPreferences(config);
    QCOMPARE(style, before);
    // A partial section changes only the items it holds.
    config.WriteItem(QStringLiteral("GraphPaperStyle"), QStringLiteral("rgbGrid"), QStringLiteral("1,2,3"));
    style.LoadPreferences(config);
    QCOMPARE(style.rgbGrid, QColor(1, 2, 3));
    QCOMPARE(style.rgbBackground, before.rgbBackground);
}

void tst_GraphPaperStyle::saveAndLoadReproduceEveryColourAndTheFont_data()
{
    QTest::addColumn<QString>("section");
    // An empty name selects the overloads that take no section argument.
    QTest::newRow("default section") << QString();
    QTest::newRow("named section") << QStringLiteral("MassGraph");
}

void tst_GraphPaperStyle::saveAndLoadReproduceEveryColourAndTheFont()
{
    QFETCH(QString, section);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.dat"));
    GraphPaperStyle style = distinctStyle();
    // Alpha is not stored, so the loaded line colour comes back at 255, and the expected style is
    // reset to match at the compare.
    style.rgbLine.setAlpha(100); // the alpha is not stored
    {
        ZelConfigFile config(file, QStringLiteral("Test"));
        if (section.isEmpty())
            style.SavePreferences(config);
        else
            style.SavePreferences(config, section);
        QVERIFY(config.Save());
    }
    ZelConfigFile config(file, QStringLiteral("Test"));
    QVERIFY(config.Load());
    // The loaded style starts from a gray palette, so any item that is not read back differs from
    // the expected style.
    GraphPaperStyle loaded(QPalette(Qt::gray));
    if (section.isEmpty())
        loaded.LoadPreferences(config);
    else
        loaded.LoadPreferences(config, section);
    style.rgbLine.setAlpha(255);
    QCOMPARE(loaded, style);
}

void tst_GraphPaperStyle::itemsUseTheirOwnNames()
{
    QTemporaryDir dir;
    ZelConfigFile config(dir.filePath(QStringLiteral("s.dat")), QStringLiteral("Test"));
    GraphPaperStyle style = distinctStyle();
    style.SavePreferences(config);
    const QStringList expected{QStringLiteral("rgbBackground"),    QStringLiteral("rgbGrid"),
                               QStringLiteral("rgbGridLabel"),     QStringLiteral("rgbLine"),
                               QStringLiteral("rgbPoint"),         QStringLiteral("rgbSelectedLine"),
                               QStringLiteral("rgbSelectedPoint"), QStringLiteral("GridLabelFont")};
    QStringList keys = config.keyList(QStringLiteral("GraphPaperStyle"));
    QStringList sortedExpected = expected;
    // Both lists are sorted, so only the set of names is checked, not their order. The font is
    // stored under GridLabelFont, not under its member name.
    keys.sort();
    sortedExpected.sort();
    QCOMPARE(keys, sortedExpected);
    QString text;
    QVERIFY(config.ReadItem(QStringLiteral("GraphPaperStyle"), QStringLiteral("rgbSelectedPoint"), QString(), text));
    // A colour is written as decimal r,g,b with no alpha.
    QCOMPARE(text, QStringLiteral("160,170,180"));
}

QTEST_MAIN(tst_GraphPaperStyle)
#include "tst_graphpaperstyle.moc"
