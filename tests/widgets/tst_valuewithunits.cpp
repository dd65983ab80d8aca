/*
 * Drives UIValueWithUnits, which binds a double held by the caller, and an int holding its display
 * unit, to a label, line edit, unit combo box and optional slider or dial, through the Qt Test
 * framework. Each test wires widgets with ConnectUI, connects a variable and unit with one of the
 * Connect calls, and then acts as a user would: typing and pressing Return, leaving the field,
 * choosing a unit, or moving a slider. Each test then checks the stored bits, the shown text and
 * the count of valueChanged, unitsChanged and numberRefused emissions. Several tests share one
 * unit int between two binders, or call the form's GUI_to_Value and Value_to_GUI directly, to
 * check how shown text and stored value stay in step.
 */
#include "UIValueWithUnits.h"

#include <QApplication>
#include <QComboBox>
#include <QDial>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Compares the object representations rather than using ==, so the tests catch any change of
// stored bits, such as 0.0 becoming -0.0, that an equality test would let through.
bool BitIdentical(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The widgets of one bound field, as a form holds them.
struct Field
{
    QLabel label;
    QLineEdit edit;
    QComboBox units;
};

// Return goes through QTest as a real key event, so the edit reacts through its own key handling
// rather than through a direct call on the binder.
void Type(QLineEdit& edit, const QString& text)
{
    edit.setText(text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

void Choose(QComboBox& box, int index)
{
    // setCurrentIndex emits currentIndexChanged but not activated, which QComboBox emits only for
    // user interaction; activated is emitted by hand so the binder sees a user's choice.
    box.setCurrentIndex(index);
    emit box.activated(index);
}

QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// Items without user data give 0 from toInt(), so a box filled without codes would compare as all
// zeros.
QList<int> ItemCodes(const QComboBox& box)
{
    QList<int> codes;
    for (int i = 0; i < box.count(); ++i)
        codes << box.itemData(i).toInt();
    return codes;
}

} // namespace

// Each private slot is a test function run by QTEST_MAIN; a slot ending in _data supplies the rows
// that its partner of the same name fetches with QFETCH.
class tst_ValueWithUnits : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test function, including a failed one.
    void cleanup();
    void diameterInInchesAndMillimetres();
    void unitBoxCarriesUnitCodes_data();
    void unitBoxCarriesUnitCodes();
    void shownText_data();
    void shownText();
    void typedText_data();
    void typedText();
    void typingTheSameValueTwiceEmitsOnce();
    void smallCorrectionInACoarseUnitIsStored_data();
    void smallCorrectionInACoarseUnitIsStored();
    void textThatIsNoNumberIsRefused();
    void leftFieldShowsTheVariableAgain_data();
    void leftFieldShowsTheVariableAgain();
    void popupKeepsTheTextBeingTyped();
    void editDestroyedWhileBeingTypedInIsLeftAlone();
    void numberNoFiniteInTheStorageUnitIsRefused_data();
    void numberNoFiniteInTheStorageUnitIsRefused();
    void sliderAndNotificationStoreNoInfinity();
    void untouchedRoundTripIsBitIdentical_data();
    void untouchedRoundTripIsBitIdentical();
    void unitChangesNeverDrift();
    void variableChangedElsewhereIsWrittenBackFromTheField();
    void pendingEditIsTakenBeforeAUnitChange();
    void showingEmitsNoUserSignal();
    void rangeLockClamps();
    void angleOnADialWraps_data();
    void angleOnADialWraps();
    void refusedQuantityLeavesBinderUnconnected();
    void boundsTakeTheSmallerAsLower();
    void unitNamePrefixAndSuffix();
    void backupRestoresTheDisplayUnit();
    void sharedDisplayUnitFollowsAtNextShow();
    void accelerationInGeesHasNoRecord();
    void sliderOrDialChosenByName();
    void sliderMovesTheValue();
    void sliderWithoutStepMovesNothing();
    void sliderWidensBoundsWithoutLock();
    void commaLocaleAcceptsTheBindersText();
    void coordinateUnitIsTheDisplayUnit();
    void setCurrentDisplayUnitsActsAsAChoice();
    void setValueWidensBoundsAndShows();
    void lookupFindsNoWidget();
};

void tst_ValueWithUnits::cleanup()
{
    // QLocale::setDefault is process-wide, so the German locale set by
    // commaLocaleAcceptsTheBindersText would otherwise carry into every later test.
    QLocale::setDefault(QLocale::c());
}

void tst_ValueWithUnits::diameterInInchesAndMillimetres()
{
    Field f;
    double diameter = 24.0;
    int unit = DIM_INCHES;
    UIValueWithUnits binder(nullptr, "EngingDiameter");
    QVERIFY(binder.ConnectUI(&f.label, &f.edit, &f.units));
    QVERIFY(binder.ConnectDimension(&diameter, 0, 4000, &unit));
    QCOMPARE(binder.GetDataType(), 2);
    // 24 mm is 24 / 25.4 = 0.944881... inches, shown with four decimals.
    QCOMPARE(f.edit.text(), QStringLiteral("0.9449"));
    QCOMPARE(Items(f.units), QStringList({ "In.", "mm", "Ft.", "cm" }));
    QCOMPARE(f.units.currentIndex(), 0);
    QVERIFY(qobject_cast<const QDoubleValidator*>(f.edit.validator()));

    QSignalSpy unitsSpy(&binder, &UIValueWithUnits::unitsChanged);
    QSignalSpy valueSpy(&binder, &UIDataMapBase::valueChanged);
    // Index 1 is "mm" in the box checked above; the text becomes 24.00 while the variable keeps
    // its exact bits, because the display comes from the stored value and not from the inch text
    // 0.9449.
    Choose(f.units, 1);
    QCOMPARE(unit, int(DIM_MILLIMETERS));
    QCOMPARE(f.edit.text(), QStringLiteral("24.00"));
    QVERIFY(BitIdentical(diameter, 24.0));
    QCOMPARE(unitsSpy.count(), 1);
    QCOMPARE(valueSpy.count(), 0);
    // The binder leaves the label's text alone.
    QCOMPARE(f.label.text(), QString());
}

void tst_ValueWithUnits::unitBoxCarriesUnitCodes_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("dimension") << 3 << QList<int>({ 0, 1, 2, 6 });
    QTest::newRow("fine dimension") << 4 << QList<int>({ 0, 1, 2, 6 });
    QTest::newRow("altitude") << 5 << QList<int>({ 2, 4, 3 });
    QTest::newRow("mass") << 6 << QList<int>({ 0, 1, 2, 3 });
    QTest::newRow("velocity") << 7 << QList<int>({ 0, 1, 2, 3, 4 });
    QTest::newRow("temperature") << 8 << QList<int>({ 0, 1, 2 });
    QTest::newRow("pressure") << 9 << QList<int>({ 0, 1, 2, 3, 4 });
    QTest::newRow("acceleration") << 10 << QList<int>({ 0, 2, 4, 6, 3, 5, 7 });
    QTest::newRow("angle") << 11 << QList<int>({ 0, 1 });
    QTest::newRow("force") << 12 << QList<int>({ 0, 1 });
    QTest::newRow("shape") << 14 << QList<int>({ 0, 1, 2, 3, 4, 5, 6 });
    // With no codes, the test passes 0 as both storage and display unit and expects an empty box.
    QTest::newRow("level has no names") << 18 << QList<int>();
}

void tst_ValueWithUnits::unitBoxCarriesUnitCodes()
{
    QFETCH(int, quantity);
    QFETCH(QList<int>, codes);
    Field f;
    double value = 1.0;
    // Starting on the last offered code lets the check below confirm that the box selects the item
    // carrying that code, and not simply item 0.
    int unit = codes.isEmpty() ? 0 : codes.last();
    UIValueWithUnits binder(nullptr, "q");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    // The first offered code doubles as the storage unit, so each row needs only its list of
    // codes.
    QVERIFY(binder.ConnectUserValue(quantity, &value, codes.isEmpty() ? 0 : codes.first(), 0, 100, &unit));
    QCOMPARE(ItemCodes(f.units), codes);
    for (int i = 0; i < f.units.count(); ++i)
        QVERIFY(!f.units.itemText(i).isEmpty());
    if (!codes.isEmpty())
        QCOMPARE(f.units.currentIndex(), codes.size() - 1);

    // Choosing the item at an index selects the code that item carries.
    if (codes.size() > 1) {
        // Index 1 is chosen even when the starting code is first, since the start is the last
        // item; a one-item list such as none here would skip this step.
        Choose(f.units, 1);
        QCOMPARE(unit, codes.at(1));
    }
}

void tst_ValueWithUnits::shownText_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("displayUnit");
    QTest::addColumn<QString>("shown");
    // Each row pairs a quantity, a storage and a display code, as named by the row, with the exact
    // text expected; the decimals differ per unit, e.g. 100 g is 100 / 28.3495 = 3.5274 ounces
    // with four.
    QTest::newRow("24 mm in cm") << 3 << 1 << 24.0 << 6 << "2.400";
    QTest::newRow("24 mm in feet") << 3 << 1 << 24.0 << 2 << "0.07874";
    QTest::newRow("fine 1 mm in inches") << 4 << 1 << 1.0 << 0 << "0.03937";
    QTest::newRow("100 g in ounces") << 6 << 2 << 100.0 << 0 << "3.5274";
    QTest::newRow("100 g in kg") << 6 << 2 << 100.0 << 3 << "0.100000";
    QTest::newRow("10 N in lbf") << 12 << 0 << 10.0 << 1 << "2.248";
    QTest::newRow("1 rad in degrees") << 11 << 1 << 1.0 << 0 << "57.296";
    QTest::newRow("100 C in F") << 8 << 1 << 100.0 << 0 << "212.00";
    QTest::newRow("1000 m altitude in feet") << 5 << 3 << 1000.0 << 2 << "3280.83990";
    QTest::newRow("negative") << 3 << 1 << -25.4 << 0 << "-1.0000";
}

void tst_ValueWithUnits::shownText()
{
    QFETCH(int, quantity);
    QFETCH(int, storageUnit);
    QFETCH(double, stored);
    QFETCH(int, displayUnit);
    QFETCH(QString, shown);
    Field f;
    double value = stored;
    int unit = displayUnit;
    UIValueWithUnits binder(nullptr, "s");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    // Bounds of plus and minus a million keep every row, including the negative one, clear of any
    // clamping.
    QVERIFY(binder.ConnectUserValue(quantity, &value, storageUnit, -1e6, 1e6, &unit));
    QCOMPARE(f.edit.text(), shown);
    QCOMPARE(f.units.itemData(f.units.currentIndex()).toInt(), displayUnit);
}

void tst_ValueWithUnits::typedText_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("displayUnit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::newRow("1 in is 25.4 mm") << 3 << 1 << 0 << "1" << 25.4;
    QTest::newRow("2 cm is 20 mm") << 3 << 1 << 6 << "2" << 20.0;
    QTest::newRow("1 lb is 453.59237 g") << 6 << 2 << 1 << "1" << 453.59237;
    QTest::newRow("1 lbf is 4.448222 N") << 12 << 0 << 1 << "1" << 4.448222;
    QTest::newRow("exponent") << 3 << 1 << 1 << "1e2" << 100.0;
}

void tst_ValueWithUnits::typedText()
{
    QFETCH(int, quantity);
    QFETCH(int, storageUnit);
    QFETCH(int, displayUnit);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    Field f;
    double value = 0.0;
    int unit = displayUnit;
    UIValueWithUnits binder(nullptr, "t");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    // Bounds 0 to 1000 leave room for the exponent row, where 1e2 millimetres stores 100.
    binder.ConnectUserValue(quantity, &value, storageUnit, 0, 1000, &unit);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    Type(f.edit, typed);
    QCOMPARE(value, stored);
    QCOMPARE(spy.count(), 1);

    // The same through the form's write-back.
    double other = 0.0;
    Field g;
    UIValueWithUnits second(nullptr, "t2");
    second.ConnectUI(&g.label, &g.edit, &g.units);
    // The second binder shares the first one's unit int, so both show in the same display unit.
    second.ConnectUserValue(quantity, &other, storageUnit, 0, 1000, &unit);
    // setText without Return sends no key event, so only the form's GUI_to_Value stores the typed
    // number.
    g.edit.setText(typed);
    QVERIFY(second.GUI_to_Value());
    QCOMPARE(other, stored);
}

void tst_ValueWithUnits::typingTheSameValueTwiceEmitsOnce()
{
    Field f;
    double diameter = 24.0;
    int unit = DIM_INCHES;
    UIValueWithUnits binder(nullptr, "d");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectDimension(&diameter, 0, 4000, &unit);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    // 1 inch is stored as 25.4 mm.
    Type(f.edit, QStringLiteral("1"));
    QCOMPARE(diameter, 25.4);
    QCOMPARE(spy.count(), 1);
    Type(f.edit, QStringLiteral("1"));
    QCOMPARE(spy.count(), 1);
    // Another text for the same number changes nothing either.
    Type(f.edit, QStringLiteral("1.0000000"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(diameter, 25.4);
}

void tst_ValueWithUnits::smallCorrectionInACoarseUnitIsStored_data()
{
    QTest::addColumn<int>("displayUnit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("changed");
    // 10.8 g: a correction far below a millionth of the display unit is still a tenth of a
    // milligram, which a saved file keeps.
    QTest::newRow("kg: 0.4 mg more") << int(MASS_KILOGRAMS) << "0.010800" << "0.0108004" << 10.8004 << true;
    QTest::newRow("kg: 1 mg less") << int(MASS_KILOGRAMS) << "0.010800" << "0.010799" << 10.799 << true;
    // 10.8 g / 453.59237 = 0.0238099... lb, shown as 0.023810; the typed 0.0238102 lb is converted
    // back with the same factor.
    QTest::newRow("lb: 0.1 mg more") << int(MASS_POUNDS) << "0.023810" << "0.0238102" << 0.0238102 * 453.59237 << true;
    // 0.0108 and 0.010800 parse to the same double, so the binder is expected to store nothing and
    // keep 10.8 bit for bit.
    QTest::newRow("kg: the same number, shorter") << int(MASS_KILOGRAMS) << "0.010800" << "0.0108" << 10.8 << false;
    QTest::newRow("kg: the shown text again") << int(MASS_KILOGRAMS) << "0.010800" << "0.010800" << 10.8 << false;
}

void tst_ValueWithUnits::smallCorrectionInACoarseUnitIsStored()
{
    QFETCH(int, displayUnit);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(bool, changed);
    Field f;
    double mass = 10.8;
    int unit = displayUnit;
    UIValueWithUnits binder(nullptr, "EnginePropWt");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectMass(&mass, 0, 9000, &unit);
    QCOMPARE(f.edit.text(), shown);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);

    Type(f.edit, typed);
    QCOMPARE(spy.count(), changed ? 1 : 0);
    if (changed)
        QVERIFY(qAbs(mass - stored) < 1e-9);
    else
        QVERIFY(BitIdentical(mass, 10.8));
    // The field shows what the variable holds, and the write-back stores nothing else.
    const double factor = displayUnit == MASS_KILOGRAMS ? 1000.0 : 453.59237;
    // Parsing the shown text and converting it by hand must land within 1e-9 g of the variable, so
    // the field never shows a value other than the stored one.
    QVERIFY(qAbs(f.edit.text().toDouble() * factor - mass) < 1e-9);
    const double held = mass;
    // Writing back the text the binder just showed is expected to leave the stored bits exactly as
    // they were.
    QVERIFY(binder.GUI_to_Value());
    QVERIFY(BitIdentical(mass, held));
}

void tst_ValueWithUnits::textThatIsNoNumberIsRefused()
{
    Field f;
    double diameter = 24.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "d");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectDimension(&diameter, 0, 4000, &unit);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);

    // An empty text, a lone minus and "nan" are refused like letters; each one is tried by leaving
    // the field and by the form's write-back.
    for (const QString& junk : { QStringLiteral("abc"), QString(), QStringLiteral("-"), QStringLiteral("nan") }) {
        f.edit.setText(junk);
        // Leaving the field is expected to put the stored value back in place of the junk, with no
        // signal.
        binder.editLostFocus();
        QCOMPARE(f.edit.text(), QStringLiteral("24.00"));
        f.edit.setText(junk);
        // A refused write-back returns false and also restores the shown text.
        QVERIFY(!binder.GUI_to_Value());
        QCOMPARE(f.edit.text(), QStringLiteral("24.00"));
        QVERIFY(BitIdentical(diameter, 24.0));
    }
    QCOMPARE(spy.count(), 0);
}

void tst_ValueWithUnits::leftFieldShowsTheVariableAgain_data()
{
    QTest::addColumn<int>("displayUnit");
    QTest::addColumn<QString>("typed");
    // The four values select how the field is left, in the branch chain of the test body.
    QTest::addColumn<QString>("ending"); // "tab", "return", "click" (focus elsewhere), "write-back"
    QTest::addColumn<bool>("told");

    // Written as numbers, but no double holds them: the user is told.
    QTest::newRow("1e400, Tab") << int(DIM_MILLIMETERS) << "1e400" << "tab" << true;
    QTest::newRow("-1e400, Return") << int(DIM_MILLIMETERS) << "-1e400" << "return" << true;
    QTest::newRow("1.8e308, focus elsewhere") << int(DIM_MILLIMETERS) << "1.8e308" << "click" << true;
    QTest::newRow("1e-400, Tab") << int(DIM_MILLIMETERS) << "1e-400" << "tab" << true;
    QTest::newRow("1e400, written back") << int(DIM_MILLIMETERS) << "1e400" << "write-back" << true;
    // A double, but none in millimetres.
    QTest::newRow("1e308 inches, Tab") << int(DIM_INCHES) << "1e308" << "tab" << true;
    QTest::newRow("1e308 inches, written back") << int(DIM_INCHES) << "1e308" << "write-back" << true;
    // Unfinished: the field shows the value again without a word.
    QTest::newRow("emptied, Tab") << int(DIM_MILLIMETERS) << "" << "tab" << false;
    QTest::newRow("minus, Return") << int(DIM_MILLIMETERS) << "-" << "return" << false;
    QTest::newRow("1e, Tab") << int(DIM_MILLIMETERS) << "1e" << "tab" << false;
    QTest::newRow("1e-, written back") << int(DIM_MILLIMETERS) << "1e-" << "write-back" << false;
    QTest::newRow("point, focus elsewhere") << int(DIM_INCHES) << "." << "click" << false;
    QTest::newRow("plus, Return") << int(DIM_INCHES) << "+" << "return" << false;
}

// Must pass: whichever way a field is left, it never goes on showing a text the variable does
// not hold; the field shows the variable before a refused number is announced, so a message box
// opening on the announcement finds nothing left to refuse.
void tst_ValueWithUnits::leftFieldShowsTheVariableAgain()
{
    QFETCH(int, displayUnit);
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(bool, told);

    // A shown, active window is needed so that Tab and a focus change really move the keyboard
    // focus out of the edit; the second line edit gives Tab somewhere to go.
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Diameter:"));
    auto* edit = new QLineEdit;
    auto* units = new QComboBox;
    auto* next = new QLineEdit;
    for (QWidget* widget : { static_cast<QWidget*>(label), static_cast<QWidget*>(edit),
                             static_cast<QWidget*>(units), static_cast<QWidget*>(next) })
        layout->addWidget(widget);
    double diameter = 24.0;
    int unit = displayUnit;
    UIValueWithUnits binder(nullptr, "EngingDiameter");
    binder.ConnectUI(label, edit, units);
    binder.ConnectDimension(&diameter, 0, 4000, &unit);
    const QString held = edit->text();
    QStringList refused;
    QStringList shownWhenRefused;
    // Capturing the edit's text at the moment numberRefused arrives checks that the field was
    // reset before the signal, which is what a message box opened from it would need.
    connect(&binder, &UIValueWithUnits::numberRefused, &window, [&](const QString& text) {
        refused << text;
        shownWhenRefused << edit->text();
    });
    QSignalSpy changed(&binder, &UIDataMapBase::valueChanged);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QVERIFY(edit->hasFocus());

    edit->selectAll();
    // selectAll and Backspace clear the field by keystrokes; keyClicks then types each character
    // through the validator, and the comparison below shows that none was dropped.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    if (ending == QLatin1String("tab"))
        QTest::keyClick(edit, Qt::Key_Tab);
    else if (ending == QLatin1String("return"))
        QTest::keyClick(edit, Qt::Key_Return);
    else if (ending == QLatin1String("click"))
        next->setFocus(Qt::MouseFocusReason);
    else
        QVERIFY(!binder.GUI_to_Value());

    QCOMPARE(edit->text(), held);
    QVERIFY(BitIdentical(diameter, 24.0));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(refused, told ? QStringList{ typed } : QStringList());
    QCOMPARE(shownWhenRefused, told ? QStringList{ held } : QStringList());
    // Left again, and written back, it has nothing more to refuse.
    next->setFocus(Qt::TabFocusReason);
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(refused.size(), told ? 1 : 0);

    // An ordinary number is still taken as typed, without a word.
    edit->setFocus();
    edit->selectAll();
    // A single "2" keeps its own text after Tab instead of being reformatted to the display
    // decimals.
    QTest::keyClicks(edit, QStringLiteral("2"));
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), QStringLiteral("2"));
    // ConvertUnits turns 2 in the display unit into millimetres, so the same check serves the inch
    // and the millimetre rows.
    QVERIFY(qAbs(diameter - binder.ConvertUnits(2.0, displayUnit, DIM_MILLIMETERS, -1)) < 1e-9);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(refused.size(), told ? 1 : 0);
}

// Must pass: the edit's own context menu (a popup) takes the focus while the user is still
// typing; the text stays for the user to finish.
void tst_ValueWithUnits::popupKeepsTheTextBeingTyped()
{
    Field f;
    double diameter = 24.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "d");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectDimension(&diameter, 0, 4000, &unit);
    QSignalSpy refused(&binder, &UIValueWithUnits::numberRefused);
    f.edit.setText(QStringLiteral("1e"));
    // A focus-out event built by hand with PopupFocusReason stands for a context menu opening; the
    // unfinished "1e" must survive it.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&f.edit, &popup);
    QCOMPARE(f.edit.text(), QStringLiteral("1e"));
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    // A focus-out for Tab does end the edit: "1e" is unfinished, so the field goes back to 24.00
    // without numberRefused.
    QApplication::sendEvent(&f.edit, &tab);
    QCOMPARE(f.edit.text(), QStringLiteral("24.00"));
    QCOMPARE(refused.count(), 0);
    QVERIFY(BitIdentical(diameter, 24.0));
}

// Must pass: an edit that is destroyed while it has the focus loses it on the way, when it is a
// line edit no longer; the binder, which outlives it, neither reads it nor stores anything.
void tst_ValueWithUnits::editDestroyedWhileBeingTypedInIsLeftAlone()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    QLabel label;
    auto* edit = new QLineEdit;
    layout->addWidget(edit);
    layout->addWidget(new QLineEdit);
    double diameter = 24.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "d");
    // No unit box is given; the binder must work with a label and an edit alone.
    binder.ConnectUI(&label, edit, nullptr);
    binder.ConnectDimension(&diameter, 0, 4000, &unit);
    QSignalSpy refused(&binder, &UIValueWithUnits::numberRefused);
    QSignalSpy changed(&binder, &UIDataMapBase::valueChanged);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    // 1e400 would be refused had the field been left normally.
    QTest::keyClicks(edit, QStringLiteral("1e400"));
    // Deleting the focused edit moves the focus during QWidget's destructor, after the QLineEdit
    // part is gone.
    delete edit;
    QVERIFY(BitIdentical(diameter, 24.0));
    QCOMPARE(refused.count(), 0);
    QCOMPARE(changed.count(), 0);
    // With the edit gone, write-back still succeeds and leaves the variable at 24.0.
    QVERIFY(binder.GUI_to_Value());
}

void tst_ValueWithUnits::numberNoFiniteInTheStorageUnitIsRefused_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("displayUnit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("rangeLock");
    // A stored value of -1 marks a row whose typed text must be refused; all accepted rows store a
    // value of zero or more.
    QTest::addColumn<double>("stored"); // -1: refused

    // Each number parses, but converting it into the storage unit overflows.
    QTest::newRow("1e308 inches") << 3 << 1 << 0 << "1e308" << false << -1.0;
    QTest::newRow("-1e308 inches") << 3 << 1 << 0 << "-1e308" << false << -1.0;
    QTest::newRow("1e308 fine inches") << 4 << 1 << 0 << "1e308" << false << -1.0;
    QTest::newRow("1e308 ounces") << 6 << 2 << 0 << "1e308" << false << -1.0;
    QTest::newRow("1e308 pounds force") << 12 << 0 << 1 << "1e308" << false << -1.0;
    QTest::newRow("1e308 miles of altitude") << 5 << 3 << 4 << "1e308" << false << -1.0;
    // Texts that are no finite number to begin with.
    QTest::newRow("1e309 millimetres") << 3 << 1 << 1 << "1e309" << false << -1.0;
    QTest::newRow("inf") << 3 << 1 << 1 << "inf" << false << -1.0;
    QTest::newRow("-inf") << 3 << 1 << 1 << "-inf" << false << -1.0;
    // A huge number that stays finite is a number like any other.
    QTest::newRow("1e308 millimetres") << 3 << 1 << 1 << "1e308" << false << 1e308;
    // 1e300 kg is stored as 1e300 x 1000 = 1e303 g, which a double still holds.
    QTest::newRow("1e300 kilograms") << 6 << 2 << 3 << "1e300" << false << 1e303;
    // The range lock holds a typed number within the bounds before it is converted.
    QTest::newRow("1e308 inches under the range lock") << 3 << 1 << 0 << "1e308" << true << 4000.0;
}

// Must pass: a typed number whose stored value would be infinite is refused as text that is
// no number is: on leaving the field, on Return and on the form's write-back.
void tst_ValueWithUnits::numberNoFiniteInTheStorageUnitIsRefused()
{
    QFETCH(int, quantity);
    QFETCH(int, storageUnit);
    QFETCH(int, displayUnit);
    QFETCH(QString, typed);
    QFETCH(bool, rangeLock);
    QFETCH(double, stored);

    Field f;
    double value = 24.0;
    int unit = displayUnit;
    UIValueWithUnits binder(nullptr, "n");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    // Bounds 0 to 4000 in the storage unit are the ones the range-lock row clamps to.
    QVERIFY(binder.ConnectUserValue(quantity, &value, storageUnit, 0, 4000, &unit));
    binder.SetLockSliderRange(rangeLock);
    const QString good = f.edit.text();
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);

    if (stored >= 0.0) {
        f.edit.setText(typed);
        binder.editLostFocus();
        // The tolerance scales with the expected value, since 1e308 and 1e303 can only match to
        // relative precision.
        QVERIFY2(qAbs(value - stored) <= 1e-8 * stored, qPrintable(QString::number(value, 'g', 17)));
        QCOMPARE(spy.count(), 1);
        return;
    }
    // A refused number is tried three ways in turn: leaving the field, Return, and the form's
    // write-back; each must restore the same good text.
    f.edit.setText(typed);
    binder.editLostFocus();
    QCOMPARE(f.edit.text(), good);
    f.edit.setText(typed);
    binder.editReturnPressed();
    QCOMPARE(f.edit.text(), good);
    f.edit.setText(typed);
    QVERIFY(!binder.GUI_to_Value());
    QCOMPARE(f.edit.text(), good);
    QVERIFY(BitIdentical(value, 24.0));
    QCOMPARE(spy.count(), 0);
    // The field still takes a good number afterwards.
    f.edit.setText(QStringLiteral("2"));
    QVERIFY(binder.GUI_to_Value());
    QVERIFY(qAbs(value - binder.ConvertUnits(2.0, displayUnit, storageUnit, -1)) < 1e-9);
}

// The slider and a caller's change notification convert the shown value too: when that is no
// finite number of the storage unit, the variable keeps its value and nothing is announced.
void tst_ValueWithUnits::sliderAndNotificationStoreNoInfinity()
{
    // An altitude of 1e308 m is more feet than a double holds.
    QLineEdit edit;
    QSlider slider;
    slider.setObjectName(QStringLiteral("altitudeSlider"));
    // 1e308 m is about 3.28e308 feet, above the largest double of about 1.8e308.
    double altitude = 1e308;
    int unit = DIM_FEET;
    UIValueWithUnits binder(nullptr, "a");
    // Only an edit and a slider are given; the slider's name ends in "Slider", which the binder
    // checks to bind it, as sliderOrDialChosenByName shows.
    binder.ConnectUI(nullptr, &edit, nullptr, &slider);
    QVERIFY(binder.ConnectAltitude(&altitude, -1e308, 1e308, &unit));
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);

    // A change notification converts the shown value back, finds it infinite, and must neither
    // store nor emit.
    binder.SendChangeNotification();
    QVERIFY(BitIdentical(altitude, 1e308));
    QCOMPARE(spy.count(), 0);

    // Its display bounds are infinite, and so is every value a slider position stands for.
    QVERIFY(std::isinf(binder.DisplayMinimum()));
    // Moving to whichever of 100 and 200 differs from the current position makes the slider emit
    // valueChanged in every case.
    slider.setValue(slider.value() == 100 ? 200 : 100);
    QVERIFY(BitIdentical(altitude, 1e308));
    QCOMPARE(spy.count(), 0);
}

void tst_ValueWithUnits::untouchedRoundTripIsBitIdentical_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<double>("stored");

    // The values include 1/3 and 0.1, which no double holds exactly, a tiny 1e-9, a value just
    // under the 4000 bound, and zero.
    const double values[] = { 24.0, 0.1, 1.0 / 3.0, 12.3456789, 1e-9, 3999.99999, 0.0 };
    const struct { int quantity; int storage; const char* name; } quantities[] = {
        { 3, 1, "dimension" }, { 4, 1, "fine dimension" }, { 5, 3, "altitude" }, { 6, 2, "mass" },
        { 7, 2, "velocity" }, { 8, 1, "temperature" }, { 9, 3, "pressure" }, { 10, 3, "acceleration" },
        { 11, 1, "angle" }, { 12, 0, "force" }, { 14, 0, "shape parameter" },
    };
    for (const auto& q : quantities) {
        for (double v : values)
            QTest::addRow("%s %.12g", q.name, v) << q.quantity << q.storage << v;
    }
}

// Showing a value in every unit and writing the untouched field back, by the
// form's write-back and by the edit's own signals, never alters the stored
// bits; neither do unit changes without an edit.
void tst_ValueWithUnits::untouchedRoundTripIsBitIdentical()
{
    QFETCH(int, quantity);
    QFETCH(int, storageUnit);
    QFETCH(double, stored);
    UIUnitQuantity units;
    // Lookup fills units.offered with the display codes the quantity's box lists, so every offered
    // unit is tried in turn.
    QVERIFY(UIUnitQuantity::Lookup(quantity, units));

    for (int displayUnit : qAsConst(units.offered)) {
        Field f;
        QSlider slider;
        slider.setObjectName(QStringLiteral("valueSlider"));
        double value = stored;
        int unit = displayUnit;
        UIValueWithUnits binder(nullptr, "r");
        binder.ConnectUI(&f.label, &f.edit, &f.units, &slider);
        QVERIFY(binder.ConnectUserValue(quantity, &value, storageUnit, 0, 4000, &unit));
        QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);

        QVERIFY(binder.GUI_to_Value());
        QVERIFY2(BitIdentical(value, stored), qPrintable(QString::number(displayUnit)));
        // Return on the untouched text, then a loss of focus, must each leave the bits alone even
        // where the shown text rounds the value.
        QTest::keyClick(&f.edit, Qt::Key_Return);
        binder.editLostFocus();
        QVERIFY(BitIdentical(value, stored));
        QVERIFY(binder.Value_to_GUI());
        QVERIFY(binder.GUI_to_Value());
        QVERIFY(BitIdentical(value, stored));

        // Passing through every unit and writing back after each choice checks that unit changes
        // never re-store a rounded display value.
        for (int i = 0; i < f.units.count(); ++i) {
            Choose(f.units, i);
            QVERIFY(binder.GUI_to_Value());
            QVERIFY(BitIdentical(value, stored));
        }
        // findData returns the item index carrying the original display code, so the field ends
        // where it began before the last departure.
        Choose(f.units, f.units.findData(displayUnit));
        binder.editLostFocus();
        QVERIFY(binder.GUI_to_Value());
        QVERIFY(BitIdentical(value, stored));
        QCOMPARE(spy.count(), 0);
    }
}

void tst_ValueWithUnits::unitChangesNeverDrift()
{
    Field f;
    double diameter = 24.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "d");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectDimension(&diameter, 0, 4000, &unit);
    // Twenty round trips through inches and another unit must give the same texts every time,
    // which holds only if each display is computed from the stored millimetres rather than from
    // the previous text.
    for (int round = 0; round < 20; ++round) {
        Choose(f.units, 0);
        QCOMPARE(f.edit.text(), QStringLiteral("0.9449"));
        Choose(f.units, 2);
        Choose(f.units, 1);
        QCOMPARE(f.edit.text(), QStringLiteral("24.00"));
    }
    QVERIFY(binder.GUI_to_Value());
    QVERIFY(BitIdentical(diameter, 24.0));
}

// An untouched field stays silent only while the variable still holds what
// the binder showed; a variable changed elsewhere without being shown again
// gets the field's value at write-back, as the form always gave it.
void tst_ValueWithUnits::variableChangedElsewhereIsWrittenBackFromTheField()
{
    Field f;
    double diameter = 24.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "d");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectDimension(&diameter, 0, 4000, &unit);
    // The variable is changed without Value_to_GUI, so the field still shows 24.00 and write-back
    // stores that text.
    diameter = 0.0;
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(diameter, 24.0);

    // After a restore the field's old entry is not written over it.
    binder.backupUserData();
    Type(f.edit, QStringLiteral("30"));
    QCOMPARE(diameter, 30.0);
    binder.restoreUserData();
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(diameter, 24.0);
}

void tst_ValueWithUnits::pendingEditIsTakenBeforeAUnitChange()
{
    Field f;
    double diameter = 24.0;
    int unit = DIM_INCHES;
    UIValueWithUnits binder(nullptr, "d");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectDimension(&diameter, 0, 4000, &unit);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    // The text is typed but not confirmed; choosing millimetres must first take 2 inches, 2 x 25.4
    // = 50.8 mm, and only then show it in the new unit.
    f.edit.setText(QStringLiteral("2"));
    Choose(f.units, 1);
    QCOMPARE(diameter, 50.8);
    QCOMPARE(f.edit.text(), QStringLiteral("50.80"));
    QCOMPARE(spy.count(), 1);
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(diameter, 50.8);
}

void tst_ValueWithUnits::showingEmitsNoUserSignal()
{
    Field f;
    QSlider slider;
    slider.setObjectName(QStringLiteral("massSlider"));
    double mass = 150.0;
    int unit = MASS_GRAMS;
    UIValueWithUnits binder(nullptr, "m");
    binder.ConnectUI(&f.label, &f.edit, &f.units, &slider);
    QSignalSpy activated(&f.units, QOverload<int>::of(&QComboBox::activated));
    QSignalSpy valueSpy(&binder, &UIDataMapBase::valueChanged);
    QSignalSpy unitsSpy(&binder, &UIValueWithUnits::unitsChanged);
    // Connecting after the spies are made checks that the first show emits nothing either.
    binder.ConnectMass(&mass, 0, 100, &unit);
    // Unit and mass are changed behind the binder's back; 9000 g lies beyond the 0 to 100 bounds,
    // but with no range lock it is shown as 9.000000 kg.
    unit = MASS_KILOGRAMS;
    mass = 9000.0;
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(f.units.currentIndex(), 3);
    QCOMPARE(f.edit.text(), QStringLiteral("9.000000"));
    // The box moves to the kilograms item through setCurrentIndex only, so activated stays silent
    // and no unit change is reported.
    QCOMPARE(activated.count(), 0);
    QCOMPARE(valueSpy.count(), 0);
    QCOMPARE(unitsSpy.count(), 0);
    QCOMPARE(mass, 9000.0);
}

void tst_ValueWithUnits::rangeLockClamps()
{
    Field f;
    double length = 100.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "l");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectDimension(&length, 0, 4000, &unit);
    binder.SetLockSliderRange(true);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    // Under the lock, 5000 clamps to the 4000 mm maximum, and the field is rewritten with the
    // clamped value in the display decimals.
    Type(f.edit, QStringLiteral("5000"));
    QCOMPARE(f.edit.text(), QStringLiteral("4000.00"));
    QCOMPARE(length, 4000.0);
    QCOMPARE(spy.count(), 1);
    // The clamped text is the binder's own: writing it back changes nothing.
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(length, 4000.0);
    // -5 clamps to the lower bound 0.
    Type(f.edit, QStringLiteral("-5"));
    QCOMPARE(length, 0.0);

    // Showing a value beyond the bounds clamps the display only.
    length = 4500.0;
    binder.Value_to_GUI();
    QCOMPARE(f.edit.text(), QStringLiteral("4000.00"));
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(length, 4500.0);

    binder.SetLockSliderRange(false);
    Type(f.edit, QStringLiteral("5000"));
    QCOMPARE(length, 5000.0);
    double v = 9000.0;
    // With the lock off, constrainDisplayValue reports that it changed nothing.
    QVERIFY(!binder.constrainDisplayValue(v));
}

void tst_ValueWithUnits::angleOnADialWraps_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    // With a dial the span 360 is added or subtracted until the angle falls inside: 190 - 360 =
    // -170, -190 + 360 = 170, 730 - 2 x 360 = 10.
    QTest::newRow("symmetric, 190") << -180.0 << 180.0 << "190" << "-170.000" << -170.0;
    QTest::newRow("symmetric, -190") << -180.0 << 180.0 << "-190" << "170.000" << 170.0;
    QTest::newRow("0 to 360, 370") << 0.0 << 360.0 << "370" << "10.000" << 10.0;
    QTest::newRow("0 to 360, -10") << 0.0 << 360.0 << "-10" << "350.000" << 350.0;
    QTest::newRow("0 to 360, 730") << 0.0 << 360.0 << "730" << "10.000" << 10.0;
    // An angle already inside is not wrapped, so the typed text "45" stays as typed.
    QTest::newRow("inside stays") << 0.0 << 360.0 << "45" << "45" << 45.0;
}

void tst_ValueWithUnits::angleOnADialWraps()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    Field f;
    QDial dial;
    dial.setObjectName(QStringLiteral("headingDial"));
    double angle = 0.0;
    int unit = ANGLE_DEGREES;
    UIValueWithUnits binder(nullptr, "a");
    binder.ConnectUI(&f.label, &f.edit, &f.units, &dial);
    // Quantity 11 is the one the unit-box rows name "angle"; degrees serve as both storage and
    // display unit, so the bounds apply unchanged.
    QVERIFY(binder.ConnectUserValue(11, &angle, ANGLE_DEGREES, lo, hi, &unit));
    binder.SetLockSliderRange(true);
    Type(f.edit, typed);
    QCOMPARE(f.edit.text(), shown);
    QCOMPARE(angle, stored);

    // Without a dial the same angle clamps.
    Field g;
    double clamped = 0.0;
    UIValueWithUnits plain(nullptr, "p");
    plain.ConnectUI(&g.label, &g.edit, &g.units);
    plain.ConnectUserValue(11, &clamped, ANGLE_DEGREES, lo, hi, &unit);
    plain.SetLockSliderRange(true);
    // Without a dial, hi + 10 is clamped to hi instead of wrapping round.
    double v = hi + 10;
    QVERIFY(plain.constrainDisplayValue(v));
    QCOMPARE(v, hi);
}

void tst_ValueWithUnits::refusedQuantityLeavesBinderUnconnected()
{
    Field f;
    double value = 5.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "x");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    // SetType refuses 15 yet GetType reports it back; the data type stays 0 and the box stays
    // empty until a valid connection.
    QVERIFY(!binder.SetType(15));
    QCOMPARE(binder.GetType(), 15);
    // Every code in this list is refused by ConnectUserValue, including the negative one.
    for (int bad : { 0, 2, 15, 16, 17, 19, 23, 25, -1 })
        QVERIFY(!binder.ConnectUserValue(bad, &value, 1, 0, 10, &unit));
    QCOMPARE(binder.GetDataType(), 0);
    QCOMPARE(f.units.count(), 0);
    // A refused type leaves nothing behind, so a later dimension connection fills the box with its
    // four units and shows 5.00.
    QVERIFY(binder.ConnectDimension(&value, 0, 10, &unit));
    QCOMPARE(f.edit.text(), QStringLiteral("5.00"));
    QCOMPARE(f.units.count(), 4);
}

void tst_ValueWithUnits::boundsTakeTheSmallerAsLower()
{
    double value = 5.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "b");
    // Bounds given as 10 then 2 are stored as 2 and 10.
    QVERIFY(binder.ConnectUserValue(3, &value, 1, 10, 2, &unit));
    QCOMPARE(binder.StorageMinimum(), 2.0);
    QCOMPARE(binder.StorageMaximum(), 10.0);
    unit = DIM_INCHES;
    // 25.4 mm is the larger of the two bounds, so in inches the display maximum is 25.4 x
    // 0.039370079, about 1.0.
    QVERIFY(binder.ConnectUserValue(3, &value, 1, 25.4, 0, &unit));
    QCOMPARE(binder.DisplayMaximum(), 25.4 * 0.039370079);
}

void tst_ValueWithUnits::unitNamePrefixAndSuffix()
{
    Field f;
    double impulse = 10.0;
    int unit = FORCE_NEWTONS;
    UIValueWithUnits binder(nullptr, "EngineTotalImulse");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    // The suffix is set before ConnectForce so that the box items are built with it.
    binder.SetUnitNameSuffix(QStringLiteral("-S"));
    binder.ConnectForce(&impulse, 0, 4000, &unit);
    QCOMPARE(Items(f.units), QStringList({ "N-S", "Lbf.-S" }));

    QString name;
    binder.SetUnitNamePrefix(QStringLiteral("per "));
    // With true, GetUnitName gives the long name of the unit, here "Pounds force", between prefix
    // and suffix.
    QCOMPARE(binder.GetUnitName(name, FORCE_POUNDS, true), QStringLiteral("per Pounds force-S"));
    UIValueWithUnits prefixOnly(nullptr, "p");
    prefixOnly.SetUnitNamePrefix(QStringLiteral("~"));
    prefixOnly.SetType(6);
    QCOMPARE(prefixOnly.GetUnitName(name, MASS_GRAMS, false), QStringLiteral("~g"));
    UIValueWithUnits level(nullptr, "l");
    level.SetType(18);
    // The quantity with type 18 has no unit names, so even the name for code 0 is empty.
    QCOMPARE(level.GetUnitName(name, 0, false), QString());
}

void tst_ValueWithUnits::backupRestoresTheDisplayUnit()
{
    Field f;
    double thrust = 10.0;
    int unit = FORCE_NEWTONS;
    UIValueWithUnits binder(nullptr, "t");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectForce(&thrust, 0, 4000, &unit);
    binder.backupUserData();
    // Index 1 of the force box is pounds, as the item list in unitNamePrefixAndSuffix shows.
    Choose(f.units, 1);
    QCOMPARE(unit, int(FORCE_POUNDS));
    Type(f.edit, QStringLiteral("5"));
    QVERIFY(binder.userDataHasChanged());
    binder.backupUserData(); // the first backup stays, with its unit
    // Restoring puts back both the variable and the display unit of the first backup.
    binder.restoreUserData();
    QCOMPARE(unit, int(FORCE_NEWTONS));
    QCOMPARE(thrust, 10.0);
    // The box and text follow the restored unit only at the next show; 10 N is then shown with
    // three decimals.
    binder.Value_to_GUI();
    QCOMPARE(f.units.currentIndex(), 0);
    QCOMPARE(f.edit.text(), QStringLiteral("10.000"));
}

void tst_ValueWithUnits::sharedDisplayUnitFollowsAtNextShow()
{
    Field a;
    Field b;
    double first = 25.4;
    double second = 50.8;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits one(nullptr, "1");
    UIValueWithUnits two(nullptr, "2");
    one.ConnectUI(&a.label, &a.edit, &a.units);
    two.ConnectUI(&b.label, &b.edit, &b.units);
    // Both binders hold the same unit int, so a choice in one changes the unit the other reads.
    one.ConnectDimension(&first, 0, 100, &unit);
    two.ConnectDimension(&second, 0, 100, &unit);
    two.SetLockSliderRange(true);
    Choose(a.units, 0);
    // The second field keeps showing millimetres until it is shown again.
    QCOMPARE(b.edit.text(), QStringLiteral("50.80"));
    two.Value_to_GUI();
    // 50.8 mm is 2 inches.
    QCOMPARE(b.edit.text(), QStringLiteral("2.0000"));
    QCOMPARE(b.units.currentIndex(), 0);
    // The display bounds follow the unit: 100 mm is 3.937 inches.
    Type(b.edit, QStringLiteral("10"));
    QCOMPARE(b.edit.text(), QStringLiteral("3.9370"));
    QVERIFY(qAbs(second - 100.0) < 1e-6);
}

void tst_ValueWithUnits::accelerationInGeesHasNoRecord()
{
    Field f;
    QSlider slider;
    slider.setObjectName(QStringLiteral("accelSlider"));
    double acceleration = 9.80665;
    int unit = ACCELERATION_GEES;
    UIValueWithUnits binder(nullptr, "g");
    binder.ConnectUI(&f.label, &f.edit, &f.units, &slider);
    // 9.80665 m/s/s is one gee, so the field shows 1.0000 with the four decimals checked below.
    QVERIFY(binder.ConnectAcceleration(&acceleration, 0, 100, &unit));
    QCOMPARE(binder.DisplayDecimals(), 4);
    QCOMPARE(f.edit.text(), QStringLiteral("1.0000"));
    QCOMPARE(f.units.currentText(), QStringLiteral("gee"));
    Type(f.edit, QStringLiteral("2"));
    QVERIFY(qAbs(acceleration - 2 * 9.80665) < 1e-9);
    // The acceleration box lists a DIM_METERS code, labelled "m/s/s"; 2 gees, 19.6133 m/s/s, show
    // as 19.61.
    Choose(f.units, f.units.findData(int(DIM_METERS)));
    QCOMPARE(f.edit.text(), QStringLiteral("19.61"));
    QCOMPARE(f.units.currentText(), QStringLiteral("m/s/s"));
}

void tst_ValueWithUnits::sliderOrDialChosenByName()
{
    double value = 10.0;
    int unit = DIM_MILLIMETERS;
    QSlider slider;
    // Names ending in "slider" or "dial" in any case are taken; "diameterSLIDER" shows that the
    // match ignores case.
    slider.setObjectName(QStringLiteral("diameterSLIDER"));
    slider.setFocusPolicy(Qt::NoFocus);
    UIValueWithUnits withSlider(nullptr, "s");
    withSlider.ConnectUI(nullptr, nullptr, nullptr, &slider);
    withSlider.ConnectDimension(&value, 0, 100, &unit);
    // The binder gives the slider StrongFocus, overriding the NoFocus set above.
    QCOMPARE(slider.focusPolicy(), Qt::StrongFocus);
    // 10 mm at steps of 0.5 mm sits at position 10 / 0.5 = 20.
    QCOMPARE(slider.maximum(), 200);  // 100 mm in steps of 0.5
    QCOMPARE(slider.pageStep(), 5);
    QCOMPARE(slider.value(), 20);

    QDial dial;
    dial.setObjectName(QStringLiteral("AngleDial"));
    UIValueWithUnits withDial(nullptr, "d");
    withDial.ConnectUI(nullptr, nullptr, nullptr, &dial);
    withDial.ConnectDimension(&value, 0, 100, &unit);
    QCOMPARE(dial.value(), 20);

    QSlider unnamed;
    unnamed.setObjectName(QStringLiteral("knob"));
    UIValueWithUnits ignored(nullptr, "i");
    ignored.ConnectUI(nullptr, nullptr, nullptr, &unnamed);
    ignored.ConnectDimension(&value, 0, 100, &unit);
    // A slider named "knob" is not bound, so it keeps QSlider's defaults of value 0 and maximum
    // 99.
    QCOMPARE(unnamed.value(), 0);
    QCOMPARE(unnamed.maximum(), 99);
}

void tst_ValueWithUnits::sliderMovesTheValue()
{
    Field f;
    QSlider slider;
    slider.setObjectName(QStringLiteral("lengthSlider"));
    double length = 10.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "l");
    binder.ConnectUI(&f.label, &f.edit, &f.units, &slider);
    binder.ConnectDimension(&length, 0, 100, &unit);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    // Position 30 at 0.5 mm per step is 15 mm, stored and shown with two decimals and announced
    // once.
    slider.setValue(30);
    QCOMPARE(length, 15.0);
    QCOMPARE(f.edit.text(), QStringLiteral("15.00"));
    QCOMPARE(spy.count(), 1);
    // The slider's text is the binder's own: nothing to write back.
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(length, 15.0);
    // A unit change moves the slider without storing through it.
    Choose(f.units, 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(length, 15.0);
    QCOMPARE(slider.maximum(), int(100 * 0.039370079 / 0.125 + 0.5));
}

void tst_ValueWithUnits::sliderWithoutStepMovesNothing()
{
    QSlider slider;
    slider.setObjectName(QStringLiteral("shapeSlider"));
    QLineEdit edit;
    double parameter = 0.5;
    int shape = SHAPE_CONICAL; // its record has no slider step
    UIValueWithUnits binder(nullptr, "s");
    binder.ConnectUI(nullptr, &edit, nullptr, &slider);
    QVERIFY(binder.ConnectShapeParam(&parameter, &shape));
    // The conical record has no slider step; the slider still gets a maximum of 100, but moving it
    // stores nothing.
    QCOMPARE(slider.maximum(), 100);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    slider.setValue(40);
    QCOMPARE(parameter, 0.5);
    QCOMPARE(spy.count(), 0);

    // The power series record has a slider span of its own: 0.1 to 1.0.
    shape = SHAPE_POWER_SERIES;
    binder.Value_to_GUI();
    // The span 0.1 to 1.0 at 0.01 per step gives 90 positions; 0.5 sits at (0.5 - 0.1) / 0.01 =
    // 40, and position 50 gives 0.1 + 0.5 = 0.6.
    QCOMPARE(slider.maximum(), 90);
    QCOMPARE(slider.value(), 40);
    slider.setValue(50);
    QVERIFY(qAbs(parameter - 0.6) < 1e-12);
}

void tst_ValueWithUnits::sliderWidensBoundsWithoutLock()
{
    QSlider slider;
    slider.setObjectName(QStringLiteral("slider"));
    double value = 10.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "w");
    binder.ConnectUI(nullptr, nullptr, nullptr, &slider);
    binder.ConnectDimension(&value, 0, 100, &unit);
    // Without the lock, showing 150 mm widens the storage maximum to 150, and the slider to 150 /
    // 0.5 = 300 positions.
    value = 150.0;
    binder.Value_to_GUI();
    QCOMPARE(binder.StorageMaximum(), 150.0);
    QCOMPARE(slider.maximum(), 300);
    QCOMPARE(slider.value(), 300);
    // A bound typed far out does not overflow the slider.
    value = 1e300;
    binder.Value_to_GUI();
    QVERIFY(slider.maximum() > 0);
    QCOMPARE(value, 1e300);
}

void tst_ValueWithUnits::commaLocaleAcceptsTheBindersText()
{
    // German uses a comma as its decimal point; cleanup resets the default locale after this test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Field f;
    double diameter = 24.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "d");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectDimension(&diameter, 0, 4000, &unit);
    // The binder writes its text with a point, and the edit's validator must still accept it under
    // the German default locale.
    QCOMPARE(f.edit.text(), QStringLiteral("24.00"));
    QVERIFY(f.edit.hasAcceptableInput());
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    // "2.5" must be read with the point as a decimal point, not as group separator, giving 2.5 mm.
    Type(f.edit, QStringLiteral("2.5"));
    QCOMPARE(diameter, 2.5);
    QCOMPARE(spy.count(), 1);
}

void tst_ValueWithUnits::coordinateUnitIsTheDisplayUnit()
{
    Field f;
    // The coordinate holds its value together with its own unit, starting at 12 in points.
    ZelCoordinate width(12.0, ZelCoordinate::UnitPt);
    UIValueWithUnits binder(nullptr, "c");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    // The two numbers after the coordinate are passed as given and not checked here; the box gets
    // eleven items, whose indices equal the coordinate's unit enumerators.
    QVERIFY(binder.ConnectSvgCoordinate(&width, 5, 6));
    QCOMPARE(binder.GetDataType(), 10);
    QCOMPARE(binder.StorageMaximum(), 1000000.0);
    QCOMPARE(f.units.count(), 11);
    QCOMPARE(f.units.currentIndex(), int(ZelCoordinate::UnitPt));
    QCOMPARE(f.edit.text(), QStringLiteral("12.0000"));
    // No validator is installed on the edit for a coordinate.
    QVERIFY(!f.edit.validator());
    // Choosing millimetres changes only the coordinate's unit; its number stays 12, with no
    // conversion.
    Choose(f.units, ZelCoordinate::UnitMm);
    QCOMPARE(width.GetUnits(), unsigned(ZelCoordinate::UnitMm));
    QCOMPARE(width.GetValue(), 12.0);
    Type(f.edit, QStringLiteral("3.5"));
    QCOMPARE(width.GetValue(), 3.5);
    QCOMPARE(width.GetUnits(), unsigned(ZelCoordinate::UnitMm));
}

void tst_ValueWithUnits::setCurrentDisplayUnitsActsAsAChoice()
{
    Field f;
    double mass = 1000.0;
    int unit = MASS_GRAMS;
    UIValueWithUnits binder(nullptr, "m");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectMass(&mass, 0, 4000, &unit);
    QSignalSpy spy(&binder, &UIValueWithUnits::unitsChanged);
    // Setting the display unit from code acts like a user's choice: the unit int, the box and the
    // text all change and unitsChanged is emitted once; 1000 g shows as 1.000000 kg.
    binder.SetCurrentDisplayUnits(MASS_KILOGRAMS);
    QCOMPARE(unit, int(MASS_KILOGRAMS));
    QCOMPARE(f.units.currentIndex(), 3);
    QCOMPARE(f.edit.text(), QStringLiteral("1.000000"));
    QCOMPARE(spy.count(), 1);
    // A code the box does not offer is ignored and leaves kilograms in place.
    binder.SetCurrentDisplayUnits(99);
    QCOMPARE(unit, int(MASS_KILOGRAMS));

    // Without a box, the binder's own display unit is used.
    double level = 0.5;
    UIValueWithUnits own(nullptr, "o");
    // With no unit int and no box, the default display unit set here is the one reported.
    own.SetDefaultDisplayUnits(1);
    QVERIFY(own.ConnectLevel(&level));
    QCOMPARE(own.DisplayUnits(), 1);
}

void tst_ValueWithUnits::setValueWidensBoundsAndShows()
{
    Field f;
    double value = 1.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "v");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectDimension(&value, 0, 10, &unit);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    // SetValue below the lower bound 0 widens that bound to -20, stores and shows the value, but
    // emits nothing until SendChangeNotification.
    QVERIFY(binder.SetValue(-20));
    QCOMPARE(value, -20.0);
    QCOMPARE(binder.StorageMinimum(), -20.0);
    QCOMPARE(f.edit.text(), QStringLiteral("-20.00"));
    QCOMPARE(spy.count(), 0);
    binder.SendChangeNotification();
    QCOMPARE(value, -20.0);
    QCOMPARE(spy.count(), 1);
    // Text put in through setTextValue is shown but not stored by the next write-back, which keeps
    // -20.
    binder.setTextValue(QStringLiteral("7"));
    QCOMPARE(f.edit.text(), QStringLiteral("7"));
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(value, -20.0);
}

void tst_ValueWithUnits::lookupFindsNoWidget()
{
    Field f;
    double value = 1.0;
    int unit = DIM_MILLIMETERS;
    UIValueWithUnits binder(nullptr, "v");
    binder.ConnectUI(&f.label, &f.edit, &f.units);
    binder.ConnectDimension(&value, 0, 10, &unit);
    QList<UIDataMapBase*> list { &binder };
    QWidget* widget = nullptr;
    // Even with the binder's own variable address, lookupUserData reports no match and leaves the
    // widget pointer null.
    QVERIFY(!UIDataMapBase::lookupUserData(list, &value, &widget));
    QVERIFY(!widget);
}

// The widget tests need a QApplication, which QTEST_MAIN creates when the test links QtWidgets.
QTEST_MAIN(tst_ValueWithUnits)
#include "tst_valuewithunits.moc"
