/*
 * Tests StyledButton, a push button whose value is a colour, font, font specification or picture,
 * and whose kind of editor follows the setter last called. Click tests build a ScriptedDialogs
 * object first and give it an answer before each click. They then check the single recorded dialog
 * call (kind, parent, title, options, starting value) and count the button's changed signal with a
 * QSignalSpy made after the setup setters. Drawing tests grab the button as an image and compare
 * pixels or shownText() against the style's push-button contents rectangle. The helpers below
 * measure that rectangle the same way the tests do.
 */
#include "ScriptedDialogs.h"
#include "StyledButton.h"

#include <QGridLayout>
#include <QImage>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

// The style button: what it shows, which editor a click opens with which
// arguments, and what an accepted or cancelled editor leaves behind.
class tst_StyledButton : public QObject
{
    Q_OBJECT

private slots:
    void builtByAFormItStartsAsADarkGreyColourEditor();
    void settersChooseTheKindOfEditor_data();
    void settersChooseTheKindOfEditor();
    void colourClickAsksTheColourDialogWithItsArguments_data();
    void colourClickAsksTheColourDialogWithItsArguments();
    void acceptingTheShownColourStillReportsAChange();
    void cancelledColourDialogChangesNothing();
    void fontClickAsksTheFontDialogWithoutParentOrTitle();
    void cancelledFontDialogChangesNothing();
    void fontSpecClickStartsFromTheSpecAndTakesTheChosenFont();
    void pictureButtonReportsAClickAtOnce();
    void pictureBrushKeepsItsPatternButTurnsDarkGrey();
    void swatchIsPaintedInTheValueColour_data();
    void swatchIsPaintedInTheValueColour();
    void fontButtonShowsTheFamilyName();
    void familyNameIsWholeOrElidedAtItsEnd_data();
    void familyNameIsWholeOrElidedAtItsEnd();
    void familyNameIsWrittenInsideTheButton();
    void layoutGivesAFontButtonRoomForTheWholeName();
    void familyToolTipGoesWithTheFontKind();
    void openPixmapAsksForAnImageFile();
    void brushIsAPropertyAndTheKindsAreKnownToTheMetaObject();
};

namespace {

// Samples the grabbed image at the centre of the contents rectangle. The grab is in device pixels
// but the rectangle is in logical pixels, so the centre is scaled by the ratio: at ratio 2, a
// centre of (40,15) reads pixel (80,30).
QColor swatchCentre(StyledButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QImage image = button.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(int(contents.center().x() * ratio), int(contents.center().y() * ratio)));
}

// The rows of familyNameIsWholeOrElidedAtItsEnd expect this name to fit at 400 pixels and not at
// 90. That test checks the expectation against the real font metrics, so a font that breaks it
// fails loudly instead of passing by chance.
const QString kLongFamily = QStringLiteral("DejaVu Sans Condensed");

// A font button of the given kind showing kLongFamily.
void showLongFamily(StyledButton& button, bool svg)
{
    // A specification gets only its family set, and a QFont gets 12 points; in both cases the
    // button shows the same family string.
    if (svg) {
        ZelFontSpec spec;
        spec.m_Family = kLongFamily;
        button.setSvgFont(spec);
    } else {
        button.setFont(QFont(kLongFamily, 12));
    }
}

// The width available to the text: the button's inside less the swatch's inset.
int textWidth(const StyledButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // A button whose contents are 80 wide leaves 75 for text, and the name tests compare
    // horizontalAdvance against that figure.
    return contents.width() - 5;
}

} // namespace

void tst_StyledButton::builtByAFormItStartsAsADarkGreyColourEditor()
{
    QWidget form;
    // The call uic generates for a promoted button.
    StyledButton* button = new StyledButton(&form);
    // The one-argument constructor must give the defaults checked here: a solid dark grey colour
    // editor with no font, picture file or specification family.
    QCOMPARE(button->parentWidget(), &form);
    QCOMPARE(button->buttonType(), StyledButton::ColorEditor);
    QCOMPARE(button->brush().style(), Qt::SolidPattern);
    QCOMPARE(button->color(), QColor(Qt::darkGray));
    QCOMPARE(button->font(), QFont());
    QVERIFY(button->pixmapFileName().isEmpty());
    QVERIFY(button->pixmap().isNull());
    QVERIFY(button->svgfont().m_Family.isEmpty());
}

void tst_StyledButton::settersChooseTheKindOfEditor_data()
{
    // The setter is an index into the switch of the test, and the kind is stored as an int so the
    // rows can hold any enum value.
    QTest::addColumn<int>("setter");
    QTest::addColumn<int>("type");
    QTest::newRow("setColor") << 0 << int(StyledButton::ColorEditor);
    QTest::newRow("setFont") << 1 << int(StyledButton::FontEditor);
    QTest::newRow("setSvgColor") << 2 << int(StyledButton::ZelColorEditor);
    QTest::newRow("setSvgFont") << 3 << int(StyledButton::ZelFontSpecEditor);
}

void tst_StyledButton::settersChooseTheKindOfEditor()
{
    QFETCH(int, setter);
    QFETCH(int, type);
    // Starting as a picture editor means each setter has to move the kind away from PixmapEditor,
    // or the check after the switch fails.
    StyledButton button(nullptr, StyledButton::PixmapEditor);
    ZelFontSpec spec;
    spec.m_Family = QStringLiteral("Serif");
    switch (setter) {
    case 0: button.setColor(Qt::blue); QCOMPARE(button.color(), QColor(Qt::blue)); break;
    case 1: button.setFont(QFont(QStringLiteral("Serif"), 17)); QCOMPARE(button.font().pointSize(), 17); break;
    case 2: button.setSvgColor(ZelColor(QStringLiteral("#102030"))); QCOMPARE(button.svgcolor(), ZelColor(QStringLiteral("#102030"))); break;
    case 3: button.setSvgFont(spec); QCOMPARE(button.svgfont().m_Family, QStringLiteral("Serif")); break;
    }
    QCOMPARE(int(button.buttonType()), type);
    // The kind follows the last setter called.
    button.setButtonType(StyledButton::PixmapEditor);
    // setButtonType overrides whatever kind the setter chose, without needing a new value.
    QCOMPARE(button.buttonType(), StyledButton::PixmapEditor);
}

void tst_StyledButton::colourClickAsksTheColourDialogWithItsArguments_data()
{
    QTest::addColumn<bool>("svg");
    QTest::newRow("QColor") << false;
    QTest::newRow("ZelColor") << true;
}

void tst_StyledButton::colourClickAsksTheColourDialogWithItsArguments()
{
    QFETCH(bool, svg);
    ScriptedDialogs dialogs;
    StyledButton button;
    if (svg)
        button.setSvgColor(ZelColor(QStringLiteral("rgb(10,20,30)")));
    else
        button.setColor(QColor(10, 20, 30));
    // The spy comes after the setter, so any signal from setting the start value is not counted.
    QSignalSpy changed(&button, &StyledButton::changed);

    // The answer must be in place before click(), because the dialog runs inside click() and the
    // checks follow straight after it.
    dialogs.answerColor(QColor(200, 100, 50));
    button.click();

    QCOMPARE(dialogs.calls().size(), 1);
    const DialogCall call = dialogs.last();
    QCOMPARE(call.kind, QStringLiteral("color"));
    QCOMPARE(call.parent.data(), &button);
    QCOMPARE(call.title, QStringLiteral("Color"));
    QCOMPARE(call.options, int(QColorDialog::DontUseNativeDialog));
    // Both rows start from 10,20,30, so a ZelColor given as an rgb() string reaches the dialog as
    // the same QColor.
    QCOMPARE(call.color, QColor(10, 20, 30));
    QCOMPARE(changed.count(), 1);
    if (svg) {
        // Get writes integer channels, which are then compared as a QColor.
        int r = 0, g = 0, b = 0;
        button.svgcolor().Get(r, g, b);
        QCOMPARE(QColor(r, g, b), QColor(200, 100, 50));
        // Taking the chosen colour keeps the button a ZelColor editor rather than turning it into
        // a QColor one.
        QCOMPARE(button.buttonType(), StyledButton::ZelColorEditor);
    } else {
        QCOMPARE(button.color(), QColor(200, 100, 50));
    }
}

void tst_StyledButton::acceptingTheShownColourStillReportsAChange()
{
    ScriptedDialogs dialogs;
    StyledButton button;
    button.setColor(Qt::green);
    QSignalSpy changed(&button, &StyledButton::changed);
    dialogs.answerColor(QColor(Qt::green));
    button.click();
    // No equality check stands between the dialog and the signal: choosing the colour already
    // shown still emits changed once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(button.color(), QColor(Qt::green));
}

void tst_StyledButton::cancelledColourDialogChangesNothing()
{
    ScriptedDialogs dialogs;
    StyledButton button;
    button.setColor(Qt::green);
    ZelColor svg(QStringLiteral("#ff0000"));
    StyledButton svgButton;
    svgButton.setSvgColor(svg);
    QSignalSpy changed(&button, &StyledButton::changed);
    QSignalSpy svgChanged(&svgButton, &StyledButton::changed);

    // An invalid QColor is the cancelled answer, and one is given for each of the two clicks.
    dialogs.answerColor(QColor());
    dialogs.answerColor(QColor());
    button.click();
    svgButton.click();

    QCOMPARE(dialogs.count(QStringLiteral("color")), 2);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(svgChanged.count(), 0);
    QCOMPARE(button.color(), QColor(Qt::green));
    // The ZelColor must compare equal to the one set, so a cancel leaves even its stored form
    // untouched.
    QCOMPARE(svgButton.svgcolor(), svg);
}

void tst_StyledButton::fontClickAsksTheFontDialogWithoutParentOrTitle()
{
    ScriptedDialogs dialogs;
    QWidget form;
    // The button has a parent here, so the later check that the font dialog got none is
    // meaningful.
    StyledButton* button = new StyledButton(&form);
    const QFont start(QStringLiteral("Sans Serif"), 11);
    button->setFont(start);
    QSignalSpy changed(button, &StyledButton::changed);

    const QFont chosen(QStringLiteral("Serif"), 23, QFont::Bold, true);
    dialogs.answerFont(chosen);
    button->click();

    QCOMPARE(dialogs.calls().size(), 1);
    const DialogCall call = dialogs.last();
    QCOMPARE(call.kind, QStringLiteral("font"));
    QVERIFY(!call.hadParent);
    QVERIFY(call.title.isEmpty());
    QCOMPARE(call.options, 0);
    QCOMPARE(call.font, start);
    QCOMPARE(changed.count(), 1);
    // StyledButton::font() returns the edited value, and the cast below reaches QWidget::font(),
    // which must stay the inherited one.
    QCOMPARE(button->font(), chosen);
    // The button's own text keeps the form's font.
    QCOMPARE(static_cast<QWidget*>(button)->font(), form.font());
}

void tst_StyledButton::cancelledFontDialogChangesNothing()
{
    ScriptedDialogs dialogs;
    StyledButton button;
    const QFont start(QStringLiteral("Sans Serif"), 11);
    button.setFont(start);
    ZelFontSpec spec;
    spec.m_Family = QStringLiteral("Serif");
    StyledButton specButton;
    specButton.setSvgFont(spec);
    QSignalSpy changed(&button, &StyledButton::changed);
    QSignalSpy specChanged(&specButton, &StyledButton::changed);

    // The false flag makes the dialog report a rejection even though a font is given, so only the
    // flag decides that nothing changes.
    dialogs.answerFont(QFont(QStringLiteral("Monospace"), 30), false);
    dialogs.answerFont(QFont(QStringLiteral("Monospace"), 30), false);
    button.click();
    specButton.click();

    QCOMPARE(dialogs.count(QStringLiteral("font")), 2);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(specChanged.count(), 0);
    QCOMPARE(button.font(), start);
    QVERIFY(specButton.svgfont() == spec);
}

void tst_StyledButton::fontSpecClickStartsFromTheSpecAndTakesTheChosenFont()
{
    ScriptedDialogs dialogs;
    StyledButton button;
    ZelFontSpec spec;
    // Parse returning 0 is what this test takes as success; the checks below use only the family,
    // size, italic style and bold weight from this string.
    QVERIFY(spec.Parse(QStringLiteral("Serif,14pt,-,-,italic,-,bold")) == 0);
    button.setSvgFont(spec);
    QSignalSpy changed(&button, &StyledButton::changed);

    dialogs.answerFont(QFont(QStringLiteral("Monospace"), 9, QFont::Normal, false));
    button.click();

    const DialogCall call = dialogs.last();
    QCOMPARE(call.kind, QStringLiteral("font"));
    QVERIFY(!call.hadParent);
    QVERIFY(call.title.isEmpty());
    QCOMPARE(call.options, 0);
    // The dialog is seeded by converting the specification into a QFont, field by field as checked
    // here.
    QCOMPARE(call.font.family(), QStringLiteral("Serif"));
    QCOMPARE(call.font.pointSizeF(), 14.0);
    QCOMPARE(call.font.style(), QFont::StyleItalic);
    QCOMPARE(call.font.weight(), int(QFont::Bold));

    QCOMPARE(changed.count(), 1);
    QCOMPARE(button.buttonType(), StyledButton::ZelFontSpecEditor);
    QFont back;
    // get fills a QFont back from the stored specification, so the chosen 9-point normal font must
    // survive the round trip.
    button.svgfont().get(back, nullptr);
    QCOMPARE(button.svgfont().m_Family, QStringLiteral("Monospace"));
    QCOMPARE(back.pointSizeF(), 9.0);
    QCOMPARE(back.style(), QFont::StyleNormal);
    QCOMPARE(back.weight(), int(QFont::Normal));
}

void tst_StyledButton::pictureButtonReportsAClickAtOnce()
{
    ScriptedDialogs dialogs;
    // A picture editor opens no dialog on a click; it only emits changed, and picking a file is
    // left to openPixmap.
    StyledButton button(nullptr, StyledButton::PixmapEditor);
    QSignalSpy changed(&button, &StyledButton::changed);
    button.click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(dialogs.calls().isEmpty());
}

void tst_StyledButton::pictureBrushKeepsItsPatternButTurnsDarkGrey()
{
    StyledButton picture(nullptr, StyledButton::PixmapEditor);
    // A picture editor takes the pattern of the brush but not its colour, which stays dark grey,
    // while a colour editor adopts red.
    picture.setBrush(QBrush(Qt::red, Qt::Dense4Pattern));
    QCOMPARE(picture.brush().style(), Qt::Dense4Pattern);
    QCOMPARE(picture.color(), QColor(Qt::darkGray));

    StyledButton colour;
    colour.setBrush(QBrush(Qt::red, Qt::Dense4Pattern));
    QCOMPARE(colour.color(), QColor(Qt::red));
}

void tst_StyledButton::swatchIsPaintedInTheValueColour_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("QColor") << false << QColor(20, 40, 220);
    // Each channel times 255, rounded: 0.5 gives 128.
    QTest::newRow("ZelColor 1,0.5,0") << true << QColor(255, 128, 0);
}

void tst_StyledButton::swatchIsPaintedInTheValueColour()
{
    QFETCH(bool, svg);
    QFETCH(QColor, expected);
    StyledButton button;
    // The button is given a size so that the contents rectangle, and so its centre, is well
    // defined before grabbing.
    button.resize(80, 30);
    if (svg) {
        ZelColor colour;
        colour.Set(1.0, 0.5, 0.0);
        button.setSvgColor(colour);
    } else {
        button.setColor(expected);
    }
    QCOMPARE(swatchCentre(button), expected);
    // Setting a ZelColor also updates color(), which returns the converted QColor.
    if (svg)
        QCOMPARE(button.color(), expected);
}

void tst_StyledButton::fontButtonShowsTheFamilyName()
{
    StyledButton named;
    named.resize(120, 30);
    named.setFont(QFont(QStringLiteral("Serif"), 12));
    StyledButton plain;
    plain.resize(120, 30);
    plain.setButtonType(StyledButton::FontEditor);
    plain.setFont(QFont(QStringLiteral("Serif"), 12));
    // Both buttons go through the same Serif font, so after this line the only difference left is
    // the empty family.
    plain.setFont(QFont(QString(), 12));
    // A family name leaves ink where the nameless button has none.
    QVERIFY(named.grab().toImage() != plain.grab().toImage());
}

void tst_StyledButton::familyNameIsWholeOrElidedAtItsEnd_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("whole");
    QTest::newRow("font, wide") << false << 400 << true;
    QTest::newRow("font, narrow") << false << 90 << false;
    QTest::newRow("font specification, wide") << true << 400 << true;
    QTest::newRow("font specification, narrow") << true << 90 << false;
}

void tst_StyledButton::familyNameIsWholeOrElidedAtItsEnd()
{
    QFETCH(bool, svg);
    QFETCH(int, width);
    QFETCH(bool, whole);

    StyledButton button;
    button.resize(width, 30);
    showLongFamily(button, svg);
    const QString shown = button.shownText();
    // This ties each row's expectation to the measured width, so the row shows which branch really
    // ran.
    QCOMPARE(button.fontMetrics().horizontalAdvance(kLongFamily) <= textWidth(button), whole);
    if (whole) {
        QCOMPARE(shown, kLongFamily);
    } else {
        // The beginning of the name, then an ellipsis, all within the button.
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        // chopped(1) drops the ellipsis; what is left must be a non-empty start of the name.
        QVERIFY2(shown.size() > 1 && kLongFamily.startsWith(shown.chopped(1)), qPrintable(shown));
        QVERIFY(button.fontMetrics().horizontalAdvance(shown) <= textWidth(button));
    }
    // The whole name is always at hand.
    QCOMPARE(button.toolTip(), kLongFamily);

    // A resize elides again.
    button.resize(whole ? 90 : 400, 30);
    // The size is swapped, so a whole name must now be elided and an elided one must now show
    // whole.
    QCOMPARE(button.shownText() == kLongFamily, !whole);
}

// In a grid column with colour buttons, as in the graph-properties form, the font
// button's size hint widens the column so that the name shows whole.
void tst_StyledButton::layoutGivesAFontButtonRoomForTheWholeName()
{
    QWidget form;
    QGridLayout* grid = new QGridLayout(&form);
    StyledButton* colour = new StyledButton(&form);
    StyledButton* font = new StyledButton(&form);
    // Fixed vertical policy keeps the rows at their hinted height, so only width is negotiated.
    for (StyledButton* button : {colour, font})
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(colour, 0, 0);
    grid->addWidget(font, 1, 0);
    colour->setColor(Qt::red);
    const int colourHint = colour->sizeHint().width();
    // The colour hint alone is too narrow for the name, so any widening must come from the font
    // button's own hint.
    QVERIFY(colour->sizeHint().width() < colour->fontMetrics().horizontalAdvance(kLongFamily));
    showLongFamily(*font, false);
    QVERIFY(font->sizeHint().width() > colourHint);
    // adjustSize sizes the form from the grid's hints, and the window has to be exposed before the
    // shown text reflects the final width.
    form.adjustSize();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(font->shownText(), kLongFamily);

    // A colour editor asks for no more than a plain button.
    font->setColor(Qt::blue);
    // Switching back to a colour editor drops the extra width, so the hint matches a plain colour
    // button again.
    QCOMPARE(font->sizeHint().width(), colourHint);
}

void tst_StyledButton::familyNameIsWrittenInsideTheButton()
{
    // The ink of the name, found against the same button without one, stays inside the button's
    // frame: a name written across the whole button is cut at both ends.
    StyledButton named;
    named.resize(90, 30);
    showLongFamily(named, false);
    StyledButton plain;
    plain.resize(90, 30);
    plain.setFont(QFont(QString(), 12));
    const QImage a = named.grab().toImage();
    const QImage b = plain.grab().toImage();
    QCOMPARE(a.size(), b.size());
    const qreal ratio = a.devicePixelRatio();

    QRect ink;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Differing pixels are the ink of the name; dividing by the ratio maps them back to
            // logical coordinates for comparison with the contents rectangle.
            if (a.pixel(x, y) != b.pixel(x, y))
                ink |= QRect(int(x / ratio), int(y / ratio), 1, 1);
        }
    }
    // An empty ink rectangle would make the contains check pass trivially, so some ink must be
    // found first.
    QVERIFY(!ink.isEmpty());
    QStyleOptionButton option;
    option.initFrom(&named);
    const QRect contents = named.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &named);
    QVERIFY2(contents.contains(ink), qPrintable(QStringLiteral("ink %1..%2 in %3..%4")
                                                    .arg(ink.left()).arg(ink.right())
                                                    .arg(contents.left()).arg(contents.right())));
}

void tst_StyledButton::familyToolTipGoesWithTheFontKind()
{
    StyledButton button;
    button.setToolTip(QStringLiteral("Pick a colour."));
    button.setColor(Qt::red);
    QCOMPARE(button.toolTip(), QStringLiteral("Pick a colour."));
    // Colour editors show no text, and a tooltip set by the caller is left alone.
    QVERIFY(button.shownText().isEmpty());

    button.setFont(QFont(QStringLiteral("Serif"), 12));
    // Becoming a font editor replaces the tooltip with the family name.
    QCOMPARE(button.toolTip(), QStringLiteral("Serif"));
    button.setColor(Qt::red);
    // Leaving the font kind clears the family tooltip, and the earlier caller tooltip is not
    // brought back.
    QVERIFY(button.toolTip().isEmpty());
    QVERIFY(button.shownText().isEmpty());

    // A tooltip given after the family's is the caller's and stays.
    button.setButtonType(StyledButton::FontEditor);
    // Returning to the font kind restores the family tooltip from the font still held.
    QCOMPARE(button.toolTip(), QStringLiteral("Serif"));
    button.setToolTip(QStringLiteral("The label font."));
    button.setButtonType(StyledButton::PixmapEditor);
    QCOMPARE(button.toolTip(), QStringLiteral("The label font."));
}

void tst_StyledButton::openPixmapAsksForAnImageFile()
{
    ScriptedDialogs dialogs;
    StyledButton button(nullptr, StyledButton::PixmapEditor);
    dialogs.answerFile(QStringLiteral("/tmp/grain.png"));
    // openPixmap returns true when a file name comes back and stores that name.
    QVERIFY(button.openPixmap());
    const DialogCall call = dialogs.last();
    QCOMPARE(call.kind, QStringLiteral("open"));
    QCOMPARE(call.parent.data(), &button);
    QCOMPARE(call.title, QStringLiteral("Open Image"));
    QVERIFY(call.text.isEmpty());
    QCOMPARE(call.filter, QStringLiteral("All Files (*.*)"));
    QCOMPARE(button.pixmapFileName(), QStringLiteral("/tmp/grain.png"));

    // An empty file name is a cancel: openPixmap returns false and the previous file name is kept.
    dialogs.answerFile(QString());
    QVERIFY(!button.openPixmap());
    QCOMPARE(button.pixmapFileName(), QStringLiteral("/tmp/grain.png"));
}

void tst_StyledButton::brushIsAPropertyAndTheKindsAreKnownToTheMetaObject()
{
    StyledButton button;
    // setProperty returns true only for a declared property; a dynamic property would make it
    // return false.
    QVERIFY(button.setProperty("brush", QBrush(Qt::yellow)));
    QCOMPARE(button.color(), QColor(Qt::yellow));
    QCOMPARE(button.property("brush").value<QBrush>().color(), QColor(Qt::yellow));
    const QMetaEnum kinds = QMetaEnum::fromType<StyledButton::ButtonType>();
    // These pin the numeric values of the enum, so reordering its keys fails here.
    QCOMPARE(kinds.keyToValue("ZelFontSpecEditor"), 4);
    QCOMPARE(kinds.keyToValue("PixmapEditor"), 1);
}

// QTEST_MAIN creates the application object that the widgets, style and grabbing in these tests
// need.
QTEST_MAIN(tst_StyledButton)
#include "tst_styledbutton.moc"
