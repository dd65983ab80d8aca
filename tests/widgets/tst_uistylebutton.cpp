/*
 * Tests UIStyleButton, which ties one QColor, QFont, ZelColor or ZelFontSpec variable to a
 * StyledButton. The type of the variable sets the button's editor kind. ScriptedDialogs is created
 * before any click; it records each colour or font dialog the button opens and answers it with
 * what answerColor or answerFont queued. Bound holds a variable of every type but binds only the
 * one asked for, so the other variables show what a binding leaves alone. Tests check the kind and
 * shown value, the signals on an accepted or cancelled edit, bit-exact round trips, and backup and
 * restore.
 */
#include "ScriptedDialogs.h"
#include "StyledButton.h"
#include "UIStyleButton.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The style binder on real style buttons: the variable's type decides the
// button's kind, an accepted edit reaches the variable at once, a cancelled
// one leaves it alone, and showing then taking back changes nothing.
class tst_UIStyleButton : public QObject
{
    Q_OBJECT

private slots:
    void fontVariableTurnsAFormsColourButtonIntoAFontEditor();
    void bindingShowsTheVariableAndSetsTheKind_data();
    void bindingShowsTheVariableAndSetsTheKind();
    void acceptedEditReachesTheVariableAtOnce_data();
    void acceptedEditReachesTheVariableAtOnce();
    void acceptingTheShownColourStillReportsAChange();
    void cancelledEditorLeavesTheVariableAlone();
    void showThenTakeBackLeavesTheVariableIdentical_data();
    void showThenTakeBackLeavesTheVariableIdentical();
    void backupAndRestoreBringBackTheColour();
    void binderWithoutButtonDoesNothing();
    void focusWidgetIsTheButton();
};

namespace {

ZelFontSpec specOf(const QString& text)
{
    ZelFontSpec spec;
    // The result of Parse is not checked; a text it cannot read gives whatever the spec holds
    // afterwards.
    spec.Parse(text);
    return spec;
}

// One bound variable of each kind, with a binder on a form-built button.
struct Bound
{
    QColor color = QColor(12, 34, 56);
    QFont font = QFont(QStringLiteral("Serif"), 13, QFont::Bold);
    // Fractional percentages are used so that the colour has channels an 8-bit round trip would
    // change.
    ZelColor svgColor = ZelColor(QStringLiteral("rgb(1%,50%,99.9%)"));
    ZelFontSpec svgFont = specOf(QStringLiteral("Sans,0.3in,-,-,italic,-,300"));
    QWidget form;
    // The form owns the button. The binder is declared after the form, so it is destroyed first,
    // while the button still exists.
    StyledButton* button = new StyledButton(&form);
    std::unique_ptr<UIStyleButton> binder;

    explicit Bound(int type)
    {
        // Any type other than the first three binds the ZelFontSpec. The binder has no parent
        // object.
        switch (type) {
        case UIDataMapBase::TypeColor: binder.reset(new UIStyleButton(nullptr, "b", button, &color)); break;
        case UIDataMapBase::TypeFont: binder.reset(new UIStyleButton(nullptr, "b", button, &font)); break;
        case UIDataMapBase::TypeSvgColor: binder.reset(new UIStyleButton(nullptr, "b", button, &svgColor)); break;
        default: binder.reset(new UIStyleButton(nullptr, "b", button, &svgFont)); break;
        }
    }
};

// Shared by the three data functions, so each type-driven test runs once per bindable type.
void addTypeRows()
{
    QTest::addColumn<int>("type");
    QTest::newRow("QColor") << int(UIDataMapBase::TypeColor);
    QTest::newRow("QFont") << int(UIDataMapBase::TypeFont);
    QTest::newRow("ZelColor") << int(UIDataMapBase::TypeSvgColor);
    QTest::newRow("ZelFontSpec") << int(UIDataMapBase::TypeSvgFont);
}

// Says which dialog a click should open: colour for both colour types, font for both font types.
bool isColourType(int type)
{
    return type == UIDataMapBase::TypeColor || type == UIDataMapBase::TypeSvgColor;
}

} // namespace

void tst_UIStyleButton::fontVariableTurnsAFormsColourButtonIntoAFontEditor()
{
    ScriptedDialogs dialogs;
    QWidget form;
    StyledButton* button = new StyledButton(&form);
    // A StyledButton made on a form starts as a colour editor.
    QCOMPARE(button->buttonType(), StyledButton::ColorEditor);
    QFont font(QStringLiteral("Serif"), 10);
    // Binding a QFont switches the button to a font editor and shows the font.
    UIStyleButton binder(nullptr, "labelFont", button, &font);

    QCOMPARE(button->buttonType(), StyledButton::FontEditor);
    QCOMPARE(button->font(), font);
    // One click opens exactly one font dialog, starting from the variable's font.
    button->click();
    QCOMPARE(dialogs.calls().size(), 1);
    QCOMPARE(dialogs.last().kind, QStringLiteral("font"));
    QCOMPARE(dialogs.last().font, font);
}

void tst_UIStyleButton::bindingShowsTheVariableAndSetsTheKind_data()
{
    addTypeRows();
}

void tst_UIStyleButton::bindingShowsTheVariableAndSetsTheKind()
{
    QFETCH(int, type);
    Bound b(type);
    QCOMPARE(b.binder->GetDataType(), type);
    switch (type) {
    case UIDataMapBase::TypeColor:
        QCOMPARE(b.button->buttonType(), StyledButton::ColorEditor);
        QCOMPARE(b.button->color(), b.color);
        break;
    case UIDataMapBase::TypeFont:
        QCOMPARE(b.button->buttonType(), StyledButton::FontEditor);
        QCOMPARE(b.button->font(), b.font);
        break;
    case UIDataMapBase::TypeSvgColor:
        QCOMPARE(b.button->buttonType(), StyledButton::ZelColorEditor);
        QCOMPARE(b.button->svgcolor(), b.svgColor);
        break;
    default:
        QCOMPARE(b.button->buttonType(), StyledButton::ZelFontSpecEditor);
        QVERIFY(b.button->svgfont() == b.svgFont);
        break;
    }

    // A later change of the variable shows at the next Value_to_GUI.
    b.color = Qt::red;
    b.font = QFont(QStringLiteral("Monospace"), 8);
    b.svgColor = ZelColor(QStringLiteral("#00ff00"));
    b.svgFont.m_Family = QStringLiteral("Monospace");
    QVERIFY(b.binder->Value_to_GUI());
    // For every type but QColor, color() is expected to read darkGray.
    QCOMPARE(b.button->color(), type == UIDataMapBase::TypeColor ? QColor(Qt::red) : QColor(Qt::darkGray));
    if (type == UIDataMapBase::TypeFont)
        QCOMPARE(b.button->font(), b.font);
    if (type == UIDataMapBase::TypeSvgColor)
        QCOMPARE(b.button->svgcolor(), b.svgColor);
    if (type == UIDataMapBase::TypeSvgFont)
        QCOMPARE(b.button->svgfont().m_Family, QStringLiteral("Monospace"));
}

void tst_UIStyleButton::acceptedEditReachesTheVariableAtOnce_data()
{
    addTypeRows();
}

void tst_UIStyleButton::acceptedEditReachesTheVariableAtOnce()
{
    QFETCH(int, type);
    ScriptedDialogs dialogs;
    Bound b(type);
    // The button's changed and the binder's valueChanged must each fire once, and the variable
    // must be written at the click, with no GUI_to_Value call.
    QSignalSpy valueChanged(b.binder.get(), &UIDataMapBase::valueChanged);
    QSignalSpy changed(b.button, &StyledButton::changed);

    const QColor chosenColour(250, 5, 128);
    const QFont chosenFont(QStringLiteral("Monospace"), 21, QFont::Light, true);
    if (isColourType(type))
        dialogs.answerColor(chosenColour);
    else
        dialogs.answerFont(chosenFont);
    b.button->click();

    QCOMPARE(dialogs.last().kind, isColourType(type) ? QStringLiteral("color") : QStringLiteral("font"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(valueChanged.count(), 1);
    switch (type) {
    case UIDataMapBase::TypeColor:
        QCOMPARE(b.color, chosenColour);
        break;
    case UIDataMapBase::TypeFont:
        QCOMPARE(b.font, chosenFont);
        break;
    case UIDataMapBase::TypeSvgColor: {
        QColor back;
        // The ZelColor is read back as a QColor to compare it with the chosen colour.
        b.svgColor.Get(back);
        QCOMPARE(back, chosenColour);
        break;
    }
    default: {
        QCOMPARE(b.svgFont.m_Family, QStringLiteral("Monospace"));
        QFont back;
        // Size, style and weight come back through a QFont, because the spec is compared field by
        // field, not as a whole.
        b.svgFont.get(back, nullptr);
        QCOMPARE(back.pointSizeF(), 21.0);
        QCOMPARE(back.style(), QFont::StyleItalic);
        QCOMPARE(back.weight(), int(QFont::Light));
        break;
    }
    }
}

void tst_UIStyleButton::acceptingTheShownColourStillReportsAChange()
{
    ScriptedDialogs dialogs;
    Bound b(UIDataMapBase::TypeColor);
    QSignalSpy valueChanged(b.binder.get(), &UIDataMapBase::valueChanged);
    // The queued answer is the colour already held, yet valueChanged must still fire once.
    dialogs.answerColor(b.color);
    b.button->click();
    QCOMPARE(valueChanged.count(), 1);
    QCOMPARE(b.color, QColor(12, 34, 56));
}

void tst_UIStyleButton::cancelledEditorLeavesTheVariableAlone()
{
    ScriptedDialogs dialogs;
    Bound colour(UIDataMapBase::TypeSvgColor);
    Bound font(UIDataMapBase::TypeFont);
    const ZelColor colourBefore = colour.svgColor;
    const QFont fontBefore = font.font;
    QSignalSpy colourSpy(colour.binder.get(), &UIDataMapBase::valueChanged);
    QSignalSpy fontSpy(font.binder.get(), &UIDataMapBase::valueChanged);

    // An invalid QColor answers the colour dialog, and the false argument makes the font dialog a
    // cancel.
    dialogs.answerColor(QColor());
    dialogs.answerFont(QFont(QStringLiteral("Monospace"), 40), false);
    colour.button->click();
    font.button->click();

    // Both dialogs opened; neither binder emitted valueChanged, and neither variable changed.
    QCOMPARE(dialogs.calls().size(), 2);
    QCOMPARE(colourSpy.count(), 0);
    QCOMPARE(fontSpy.count(), 0);
    QCOMPARE(colour.svgColor, colourBefore);
    QCOMPARE(font.font, fontBefore);
}

void tst_UIStyleButton::showThenTakeBackLeavesTheVariableIdentical_data()
{
    addTypeRows();
}

// Must hold for every type: a form shown and confirmed without a change
// writes back exactly what it was given.
void tst_UIStyleButton::showThenTakeBackLeavesTheVariableIdentical()
{
    QFETCH(int, type);
    Bound b(type);
    // Values that a lossy path (8-bit channels, rounded sizes) would alter.
    b.color = QColor::fromRgbF(0.123456789, 0.5, 0.987654321, 0.25);
    b.font.setPointSizeF(10.37);
    b.svgColor.Set(0.1234567, 0.5, 0.9876543);
    const QColor colourBefore = b.color;
    const QFont fontBefore = b.font;
    const ZelColor svgColourBefore = b.svgColor;
    const ZelFontSpec svgFontBefore = b.svgFont;

    QVERIFY(b.binder->Value_to_GUI());
    QVERIFY(b.binder->GUI_to_Value());

    QCOMPARE(b.color, colourBefore);
    // Channel, alpha, size and units are also compared one by one, so a failure names the part
    // that drifted.
    QCOMPARE(b.color.redF(), colourBefore.redF());
    QCOMPARE(b.color.alphaF(), colourBefore.alphaF());
    QCOMPARE(b.font, fontBefore);
    QCOMPARE(b.font.pointSizeF(), fontBefore.pointSizeF());
    double r0, g0, b0, r1, g1, b1;
    svgColourBefore.Get(r0, g0, b0);
    b.svgColor.Get(r1, g1, b1);
    // The ZelColor is compared on its raw double channels through Get.
    QVERIFY(r0 == r1 && g0 == g1 && b0 == b1);
    QVERIFY(b.svgFont == svgFontBefore);
    QCOMPARE(b.svgFont.m_Size.GetValue(), svgFontBefore.m_Size.GetValue());
    QCOMPARE(b.svgFont.m_Size.GetUnits(), svgFontBefore.m_Size.GetUnits());
}

void tst_UIStyleButton::backupAndRestoreBringBackTheColour()
{
    ScriptedDialogs dialogs;
    Bound b(UIDataMapBase::TypeSvgColor);
    const ZelColor before = b.svgColor;
    // The backup is taken before the accepted blue edit reaches the variable.
    b.binder->backupUserData();
    dialogs.answerColor(QColor(Qt::blue));
    b.button->click();
    QVERIFY(b.svgColor != before);
    QVERIFY(b.binder->userDataHasChanged());
    b.binder->restoreUserData();
    QCOMPARE(b.svgColor, before);
    QVERIFY(!b.binder->userDataHasChanged());
}

void tst_UIStyleButton::binderWithoutButtonDoesNothing()
{
    QColor colour(Qt::red);
    // With no button at all, both directions return false, no focus widget is reported, and the
    // colour is left red.
    UIStyleButton binder(nullptr, "none", nullptr, &colour);
    QVERIFY(!binder.Value_to_GUI());
    QVERIFY(!binder.GUI_to_Value());
    QVERIFY(!binder.focusWidget());
    QCOMPARE(colour, QColor(Qt::red));
}

void tst_UIStyleButton::focusWidgetIsTheButton()
{
    Bound b(UIDataMapBase::TypeColor);
    QCOMPARE(b.binder->focusWidget(), static_cast<QWidget*>(b.button));
    QList<UIDataMapBase*> list{b.binder.get()};
    QWidget* found = nullptr;
    // lookupUserData finds the binder by the address of its variable and reports the button as the
    // widget to focus.
    QVERIFY(UIDataMapBase::lookupUserData(list, &b.color, &found));
    QCOMPARE(found, static_cast<QWidget*>(b.button));
}

QTEST_MAIN(tst_UIStyleButton)
#include "tst_uistylebutton.moc"
