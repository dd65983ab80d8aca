/*
 * Qt Test cases for the binders that tie a program variable to a widget: a line edit, a combo box,
 * a check box or a text edit. Each binder is built with its widget and a pointer to the variable.
 * Value_to_GUI shows the variable, GUI_to_Value writes the widget back, and the widget's own
 * signals store user edits and emit valueChanged. The cases check what each call stores and emits,
 * above all that showing and then writing back an untouched field leaves the variable's bits
 * unchanged. The anonymous-namespace helpers compare doubles bit for bit, choose combo items as a
 * user would, and list item texts.
 */
#include "UICheckBoxValue.h"
#include "UIComboBoxValue.h"
#include "UIEditValue.h"
#include "UITextEditValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <cstring>

namespace {

// The bytes of the two doubles are compared, so 0.0 and −0.0 differ, unlike with ==. This proves a
// write-back stored exactly the value that was already there.
bool BitIdentical(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void Choose(QComboBox& box, int index)
{
    box.setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices.
    // Emitting it by hand makes the binder react as it would to a user's pick.
    emit box.activated(index);
}

QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

} // namespace

class tst_SimpleBinders : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // line edit
    void editShowsTheVariable_data();
    void editShowsTheVariable();
    void editUntouchedIsNeverWrittenBack_data();
    void editUntouchedIsNeverWrittenBack();
    void editTypedText_data();
    void editTypedText();
    void editRefusesTextThatIsNoNumber_data();
    void editRefusesTextThatIsNoNumber();
    void editReturnPressedWithSameTextDoesNothing();
    void editValueChangedStoresAcceptableKeystrokes();
    void editValidatorsPerType();
    void editWorksOnACommaLocale();
    void editWithoutWidget();
    void editRefillsAVariableEmptiedByItsOwner();
    void untouchedFieldKeepsARestoredValue();
    void editRecordsUnits();

    // combo box
    void comboIntUnlistedValueLeavesBox();
    void comboBitFlags();
    void comboBitFlagsOverlapping();
    void comboIntWithoutValuesStoresIndex();
    void comboLongStoresIndex();
    void comboDoubleTypedTextIsAppended();
    void comboDoubleRefusesTextThatIsNoNumber();
    void comboStringListedAndUnlisted();
    void comboStringUnlistedInFixedBox();
    void comboStringTypedText();
    void comboStringItemsPutInDirectly();
    void comboShowingEmitsNothing();
    void comboTextIndexAgainstCurrentIndex();
    void comboUntouchedRoundTrip();
    void comboClearEmptiesBoxAndLists();
    void comboWithoutWidget();

    // check box
    void checkBoolShownByToggle();
    void checkUserToggleStores();
    void checkBitMode();
    void checkPlainInt();
    void checkWithoutWidget();

    // text edit
    void textEditKeepsMarkupAsWritten();
    void textEditUntouchedRoundTrip_data();
    void textEditUntouchedRoundTrip();
    void textEditWithoutWidget();
};

void tst_SimpleBinders::cleanup()
{
    // One case sets a German default locale, and resetting to C after each case keeps later cases
    // free of it.
    QLocale::setDefault(QLocale::c());
}

// ---- line edit

void tst_SimpleBinders::editShowsTheVariable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("shown");
    // The type codes are 1 string, 2 double, 3 int and 4 long, matching the switch in each test
    // body.
    QTest::newRow("string") << 1 << "C6-3";
    // By default a double shows two decimals, so 12.3456 appears as 12.35.
    QTest::newRow("double with two decimals") << 2 << "12.35";
    QTest::newRow("int") << 3 << "-12";
    // 8589934592 is 2^33 and needs more than 32 bits, so the long field must show all of it.
    QTest::newRow("long") << 4 << "8589934592";
}

void tst_SimpleBinders::editShowsTheVariable()
{
    QFETCH(int, type);
    QFETCH(QString, shown);
    QString s = QStringLiteral("C6-3");
    double d = 12.3456;
    int i = -12;
    long l = 8589934592L;
    QLineEdit edit;
    std::unique_ptr<UIEditValue> binder;
    switch (type) {
    case 1: binder.reset(new UIEditValue(nullptr, "e", &edit, &s)); break;
    case 2: binder.reset(new UIEditValue(nullptr, "e", &edit, &d)); break;
    case 3: binder.reset(new UIEditValue(nullptr, "e", &edit, &i)); break;
    default: binder.reset(new UIEditValue(nullptr, "e", &edit, &l)); break;
    }
    QVERIFY(binder->Value_to_GUI());
    QCOMPARE(edit.text(), shown);
    QCOMPARE(binder->focusWidget(), &edit);
}

void tst_SimpleBinders::editUntouchedIsNeverWrittenBack_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("decimals");
    // Decimals −1 leaves the default in place, because the body calls SetDecimals only for 0 or
    // more.
    QTest::newRow("12.3456 shown as 12.35") << 12.3456 << -1;
    QTest::newRow("a third") << 1.0 / 3.0 << -1;
    QTest::newRow("tiny") << 1e-9 << -1;
    QTest::newRow("huge") << 1e15 + 0.3 << -1;
    QTest::newRow("no decimals") << 2.5 << 0;
    QTest::newRow("six decimals") << 0.1234567891 << 6;
}

// Showing and writing back an untouched field, by the form's write-back and
// by the edit's own signals, leaves the stored bits alone and emits nothing.
void tst_SimpleBinders::editUntouchedIsNeverWrittenBack()
{
    QFETCH(double, stored);
    QFETCH(int, decimals);
    double d = stored;
    QLineEdit edit;
    UIEditValue binder(nullptr, "EngineBurnTime", &edit, &d);
    if (decimals >= 0)
        binder.SetDecimals(decimals);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    binder.Value_to_GUI();
    QVERIFY(binder.GUI_to_Value());
    // The field gets Return and then loses focus, as when a user passes through without typing.
    // Neither may store the rounded text in place of the stored value.
    QTest::keyClick(&edit, Qt::Key_Return);
    binder.editLostFocus();
    QVERIFY(BitIdentical(d, stored));
    QCOMPARE(spy.count(), 0);

    QString s = QStringLiteral("C6-3");
    QLineEdit codeEdit;
    UIEditValue code(nullptr, "EngineCode", &codeEdit, &s);
    QSignalSpy codeSpy(&code, &UIDataMapBase::valueChanged);
    code.Value_to_GUI();
    // For a text field, editingFinished on unchanged text must also store nothing and emit
    // nothing.
    emit codeEdit.editingFinished();
    QVERIFY(code.GUI_to_Value());
    QCOMPARE(codeSpy.count(), 0);
    QCOMPARE(s, QStringLiteral("C6-3"));
}

void tst_SimpleBinders::editTypedText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("string") << 1 << "D12-5" << "D12-5";
    QTest::newRow("empty string") << 1 << "" << "";
    QTest::newRow("double") << 2 << "2.5" << "2.5";
    // The stored column is compared after conversion to the bound type, so "1e3" must give the
    // double 1000.
    QTest::newRow("double exponent") << 2 << "1e3" << "1000";
    QTest::newRow("int") << 3 << "42" << "42";
    QTest::newRow("negative int") << 3 << "-7" << "-7";
    QTest::newRow("long") << 4 << "123456" << "123456";
}

void tst_SimpleBinders::editTypedText()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QString s = QStringLiteral("old");
    double d = 9.0;
    int i = 9;
    long l = 9;
    QLineEdit edit;
    std::unique_ptr<UIEditValue> binder;
    switch (type) {
    case 1: binder.reset(new UIEditValue(nullptr, "e", &edit, &s)); break;
    case 2: binder.reset(new UIEditValue(nullptr, "e", &edit, &d)); break;
    case 3: binder.reset(new UIEditValue(nullptr, "e", &edit, &i)); break;
    default: binder.reset(new UIEditValue(nullptr, "e", &edit, &l)); break;
    }
    binder->Value_to_GUI();
    QSignalSpy spy(binder.get(), &UIDataMapBase::valueChanged);
    edit.setText(typed);
    // The Return key commits the text: the variable takes it and valueChanged fires once.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    switch (type) {
    case 1: QCOMPARE(s, stored); break;
    case 2: QCOMPARE(d, stored.toDouble()); break;
    case 3: QCOMPARE(i, stored.toInt()); break;
    default: QCOMPARE(l, stored.toLong()); break;
    }
    // Leaving the field afterwards stores nothing more.
    emit edit.editingFinished();
    QCOMPARE(spy.count(), 1);
}

void tst_SimpleBinders::editRefusesTextThatIsNoNumber_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::newRow("double, letters") << 2 << "abc";
    QTest::newRow("double, empty") << 2 << "";
    // "2,5" uses a comma, and nan, inf and ±1e309 are not finite doubles. Each must be refused
    // like letters.
    QTest::newRow("double, comma") << 2 << "2,5";
    QTest::newRow("double, nan") << 2 << "nan";
    QTest::newRow("double, inf") << 2 << "inf";
    QTest::newRow("double, beyond the largest double") << 2 << "1e309";
    QTest::newRow("double, below the lowest double") << 2 << "-1e309";
    QTest::newRow("int, fraction") << 3 << "2.5";
    QTest::newRow("int, empty") << 3 << "";
    QTest::newRow("long, letters") << 4 << "x1";
}

void tst_SimpleBinders::editRefusesTextThatIsNoNumber()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    double d = 12.3456;
    int i = 7;
    long l = 7;
    QLineEdit edit;
    std::unique_ptr<UIEditValue> binder;
    switch (type) {
    case 2: binder.reset(new UIEditValue(nullptr, "e", &edit, &d)); break;
    case 3: binder.reset(new UIEditValue(nullptr, "e", &edit, &i)); break;
    default: binder.reset(new UIEditValue(nullptr, "e", &edit, &l)); break;
    }
    binder->Value_to_GUI();
    const QString good = edit.text();
    QSignalSpy spy(binder.get(), &UIDataMapBase::valueChanged);

    edit.setText(typed);
    // Lost focus with bad text puts back the last good text.
    binder->editLostFocus();
    QCOMPARE(edit.text(), good);
    // The same text is tried again through the form's write-back, which returns false and also
    // restores the good text.
    edit.setText(typed);
    QVERIFY(!binder->GUI_to_Value());
    QCOMPARE(edit.text(), good);
    QCOMPARE(spy.count(), 0);
    QVERIFY(BitIdentical(d, 12.3456));
    QCOMPARE(i, 7);
    QCOMPARE(l, 7L);
}

void tst_SimpleBinders::editReturnPressedWithSameTextDoesNothing()
{
    int divisions = 10;
    QLineEdit edit;
    UIEditValue binder(nullptr, "timeDivisions", &edit, &divisions);
    binder.Value_to_GUI();
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    // ignoreMessage swallows the debug line that editReturnPressed prints, and fails the test if
    // that line is not printed.
    QTest::ignoreMessage(QtDebugMsg, "UIEditValue: editReturnPressed QT_NO_VALIDATOR NOT defined.");
    // The text still matches the variable, so nothing is stored and valueChanged stays silent.
    binder.editReturnPressed();
    QCOMPARE(spy.count(), 0);

    edit.setText(QStringLiteral("12"));
    QTest::ignoreMessage(QtDebugMsg, "UIEditValue: editReturnPressed QT_NO_VALIDATOR NOT defined.");
    binder.editReturnPressed();
    QCOMPARE(divisions, 12);
    QCOMPARE(spy.count(), 1);
}

void tst_SimpleBinders::editValueChangedStoresAcceptableKeystrokes()
{
    double step = 1.5;
    QLineEdit edit;
    UIEditValue binder(nullptr, "timeStep", &edit, &step);
    // The test wires textChanged itself, so each change of text reaches editValueChanged.
    connect(&edit, &QLineEdit::textChanged, &binder, &UIEditValue::editValueChanged);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    // Showing is no keystroke.
    binder.Value_to_GUI();
    QCOMPARE(spy.count(), 0);
    QVERIFY(BitIdentical(step, 1.5));

    edit.clear(); // empty is intermediate: nothing stored
    QVERIFY(BitIdentical(step, 1.5));
    edit.setCursorPosition(0);
    // Each keystroke whose text the validator accepts is stored, so after the last one the value
    // is 2.25. The cursor stays at the end, showing that storing does not rewrite the edit's text.
    QTest::keyClicks(&edit, QStringLiteral("2.25"));
    QCOMPARE(step, 2.25);
    QCOMPARE(edit.cursorPosition(), 4);
    QVERIFY(spy.count() >= 1);
}

void tst_SimpleBinders::editValidatorsPerType()
{
    QString s;
    double d = 0;
    int i = 0;
    long l = 0;
    QLineEdit se, de, ie, le;
    UIEditValue sb(nullptr, "s", &se, &s);
    UIEditValue db(nullptr, "d", &de, &d);
    UIEditValue ib(nullptr, "i", &ie, &i);
    UIEditValue lb(nullptr, "l", &le, &l);
    // String fields get no validator, double fields a QDoubleValidator, and int and long fields
    // both a QIntValidator.
    QVERIFY(!se.validator());
    QVERIFY(qobject_cast<const QDoubleValidator*>(de.validator()));
    QVERIFY(qobject_cast<const QIntValidator*>(ie.validator()));
    QVERIFY(qobject_cast<const QIntValidator*>(le.validator()));
}

void tst_SimpleBinders::editWorksOnACommaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    double isp = 12.5;
    QLineEdit edit;
    UIEditValue binder(nullptr, "EngineISP", &edit, &isp);
    binder.Value_to_GUI();
    // A German default would write 12,50, yet the field shows 12.50 and accepts 3.25, so its text
    // uses a point whatever the default locale.
    QCOMPARE(edit.text(), QStringLiteral("12.50"));
    QVERIFY(edit.hasAcceptableInput());
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    edit.setText(QStringLiteral("3.25"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(isp, 3.25);
    QCOMPARE(spy.count(), 1);
}

void tst_SimpleBinders::editWithoutWidget()
{
    QString s = QStringLiteral("x");
    UIEditValue binder(nullptr, "e", nullptr, &s);
    // Without a widget both directions return false, and the slots leave the variable alone.
    QVERIFY(!binder.Value_to_GUI());
    QVERIFY(!binder.GUI_to_Value());
    binder.editLostFocus();
    binder.editValueChanged(QStringLiteral("y"));
    QCOMPARE(s, QStringLiteral("x"));
    QVERIFY(!binder.focusWidget());
}

// The form's delays text: shown empty, the field then filled by the owner,
// and the text emptied again after every write-back. Each write-back must
// deliver the field's text, not only the first.
void tst_SimpleBinders::editRefillsAVariableEmptiedByItsOwner()
{
    QString delays;
    QLineEdit edit;
    UIEditValue binder(nullptr, "EngineDelays", &edit, &delays);
    binder.Value_to_GUI();
    edit.setText(QStringLiteral("3-5-P"));
    for (int writeBack = 0; writeBack < 3; ++writeBack) {
        QVERIFY(binder.GUI_to_Value());
        QCOMPARE(delays, QStringLiteral("3-5-P"));
        delays.clear();
    }

    // The same for a number and a combo box whose variable moved elsewhere:
    // the field is written back as the form's write-back always did.
    int divisions = 4;
    QLineEdit divisionsEdit;
    UIEditValue count(nullptr, "d", &divisionsEdit, &divisions);
    count.Value_to_GUI();
    divisions = 0;
    QVERIFY(count.GUI_to_Value());
    QCOMPARE(divisions, 4);

    int type = 2;
    QComboBox box;
    UIComboBoxValue typeBinder(nullptr, "t", &box, &type);
    typeBinder.insertItem(QStringLiteral("one"), 1);
    typeBinder.insertItem(QStringLiteral("two"), 2);
    typeBinder.Value_to_GUI();
    // 7 is not a listed value, but the box still shows "two", so the write-back stores 2.
    type = 7;
    QVERIFY(typeBinder.GUI_to_Value());
    QCOMPARE(type, 2);
}

// Cancel restores the backup; a field the user left since then must not
// write the cancelled entry back over it.
void tst_SimpleBinders::untouchedFieldKeepsARestoredValue()
{
    QString prefix = QStringLiteral("motor_");
    QLineEdit edit;
    UIEditValue binder(nullptr, "prefix", &edit, &prefix);
    // The backup is taken before the field is shown, so it holds motor_.
    binder.backupUserData();
    binder.Value_to_GUI();
    edit.setText(QStringLiteral("typed_"));
    emit edit.editingFinished();
    QCOMPARE(prefix, QStringLiteral("typed_"));
    binder.restoreUserData();
    QCOMPARE(prefix, QStringLiteral("motor_"));
    // The field still shows typed_, but it was left untouched since the restore, so the write-back
    // must keep motor_.
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(prefix, QStringLiteral("motor_"));

    bool include = false;
    QCheckBox box;
    UICheckBoxValue check(nullptr, "incMfg", &box, &include);
    check.backupUserData();
    check.Value_to_GUI();
    box.click();
    QVERIFY(include);
    check.restoreUserData();
    // The check box still shows checked, but the write-back keeps the restored false.
    QVERIFY(check.GUI_to_Value());
    QVERIFY(!include);
}

void tst_SimpleBinders::editRecordsUnits()
{
    double d = 25.4;
    QLineEdit edit;
    UIEditValue binder(nullptr, "e", &edit, &d);
    // setToUnits records the quantity, the storage unit and the display unit, and the three
    // getters return them.
    binder.setToUnits(3, DIM_MILLIMETERS, DIM_INCHES);
    QCOMPARE(binder.UnitQuantity(), 3);
    QCOMPARE(binder.UnitStorage(), int(DIM_MILLIMETERS));
    QCOMPARE(binder.UnitDisplay(), int(DIM_INCHES));
    // The edit's own text does not convert.
    binder.Value_to_GUI();
    QCOMPARE(edit.text(), QStringLiteral("25.40"));
    // Any numbers are taken as given and replace the earlier ones.
    binder.setToUnits(99, 1, 2);
    QCOMPARE(binder.UnitQuantity(), 99);
}

// ---- combo box

void tst_SimpleBinders::comboIntUnlistedValueLeavesBox()
{
    int value = 5;
    QComboBox box;
    UIComboBoxValue binder(nullptr, "EngineType", &box, &value);
    for (int v : { 1, 2, 3, 4 })
        binder.insertItem(QString::number(v), v);
    box.setCurrentIndex(2);
    // 5 matches no item's value, so Value_to_GUI returns false and leaves index 2. The write-back
    // then keeps 5 rather than storing item 3's value.
    QVERIFY(!binder.Value_to_GUI());
    QCOMPARE(box.currentIndex(), 2);
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(value, 5);
    value = 4;
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(box.currentIndex(), 3);
}

void tst_SimpleBinders::comboBitFlags()
{
    int flags = 6;
    QComboBox box;
    UIComboBoxValue binder(nullptr, "f", &box, &flags, true);
    QVERIFY(binder.bitFlags());
    binder.insertItem(QStringLiteral("one"), 1);
    binder.insertItem(QStringLiteral("two"), 2);
    binder.insertItem(QStringLiteral("four"), 4);
    QVERIFY(binder.Value_to_GUI());
    // 6 holds bits 2 and 4. The box shows index 1, the first item whose value's bits are all set.
    QCOMPARE(box.currentIndex(), 1);
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    Choose(box, 2);
    // Choosing "four" clears the listed bits 1, 2 and 4 and then sets 4, so 6 becomes 4.
    QCOMPARE(flags, 4);
    QCOMPARE(spy.count(), 1);

    // Bits that no item names are kept.
    flags = 0x10 | 2;
    binder.Value_to_GUI();
    Choose(box, 2);
    // 0x12 becomes 0x14: the unnamed bit 0x10 survives, 2 is cleared and 4 is set.
    QCOMPARE(flags, 0x14);

    flags = 8;
    // 8 holds no listed bit, so nothing can be shown until the item with value 0 is added; 0 fits
    // any flags.
    QVERIFY(!binder.Value_to_GUI());
    binder.insertItem(QStringLiteral("none"), 0);
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(box.currentIndex(), 3);
    Choose(box, 3);
    // Choosing the 0 item clears the listed bits, none of which are set here, and keeps the
    // unnamed 8.
    QCOMPARE(flags, 8);
}

void tst_SimpleBinders::comboBitFlagsOverlapping()
{
    // The chosen item's flags are all set even where another item shares one.
    int flags = 0;
    QComboBox box;
    UIComboBoxValue binder(nullptr, "f", &box, &flags, true);
    binder.insertItem(QStringLiteral("a"), 1);
    binder.insertItem(QStringLiteral("a and b"), 3);
    Choose(box, 1);
    QCOMPARE(flags, 3);
    Choose(box, 0);
    // Going from "a and b" (3) to "a" (1) clears bit 2, which shows that the listed bits are
    // cleared before the chosen item's bits are set.
    QCOMPARE(flags, 1);
}

void tst_SimpleBinders::comboIntWithoutValuesStoresIndex()
{
    int unit = 7;
    QComboBox box;
    box.addItems({ "Newtons", "Pounds force", "Other" });
    UIComboBoxValue binder(nullptr, "thrustUnits", &box, &unit);
    // The items were added straight to the box with no values, so 7 cannot be shown and
    // Value_to_GUI returns false.
    QVERIFY(!binder.Value_to_GUI());
    QVERIFY(binder.GUI_to_Value());
    // The box is unchanged since it was shown, so the write-back keeps 7.
    QCOMPARE(unit, 7);
    Choose(box, 2);
    QCOMPARE(unit, 2);
    box.setCurrentIndex(1);
    // After the index moves, the write-back stores the new index 1 even though no activated signal
    // was sent.
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(unit, 1);
}

void tst_SimpleBinders::comboLongStoresIndex()
{
    long value = 99;
    QComboBox box;
    box.addItems({ "a", "b", "c" });
    UIComboBoxValue binder(nullptr, "l", &box, &value);
    Choose(box, 2);
    QCOMPARE(value, 2L);
}

void tst_SimpleBinders::comboDoubleTypedTextIsAppended()
{
    double value = 1.0;
    QComboBox box;
    box.setEditable(true);
    UIComboBoxValue binder(nullptr, "d", &box, &value);
    // An editable box bound to a double gets a QDoubleValidator.
    QVERIFY(qobject_cast<const QDoubleValidator*>(box.validator()));
    binder.insertItem(QStringLiteral("one"), 1.0);
    binder.insertItem(QStringLiteral("two"), 2.0);
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(box.currentIndex(), 0);
    box.setEditText(QStringLiteral("2.5"));
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(value, 2.5);
    // Typed text that matches no item is stored and appended as a new item at the end.
    QCOMPARE(Items(box), QStringList({ "one", "two", "2.5" }));

    // The appended item has no listed value: its text is parsed again.
    value = 0.0;
    Choose(box, 2);
    QCOMPARE(value, 2.5);
    Choose(box, 1);
    QCOMPARE(value, 2.0);

    value = 3.0;
    // 3.0 matches neither a listed value nor the appended item's text, so it cannot be shown.
    QVERIFY(!binder.Value_to_GUI());
}

void tst_SimpleBinders::comboDoubleRefusesTextThatIsNoNumber()
{
    double value = 2.0;
    QComboBox box;
    box.setEditable(true);
    UIComboBoxValue binder(nullptr, "d", &box, &value);
    binder.insertItem(QStringLiteral("one"), 1.0);
    binder.insertItem(QStringLiteral("two"), 2.0);
    binder.Value_to_GUI();
    box.setEditText(QStringLiteral("abc"));
    // "abc" is refused: the value is kept, the edit text goes back to "two", and nothing is
    // appended.
    binder.GUI_to_Value();
    QCOMPARE(value, 2.0);
    QCOMPARE(box.currentText(), QStringLiteral("two"));
    QCOMPARE(box.count(), 2);
}

void tst_SimpleBinders::comboStringListedAndUnlisted()
{
    QString mfg = QStringLiteral("Estes");
    QComboBox box;
    box.setEditable(true);
    UIComboBoxValue binder(nullptr, "EngineMfg", &box, &mfg);
    // A box bound to a string gets no validator, unlike one bound to a double.
    QVERIFY(!box.validator());
    binder.insertItem(QStringLiteral("AeroTech"), QStringLiteral("AeroTech"));
    // Item text and value differ here: the value AT shows as the indented item text.
    binder.insertItem(QStringLiteral("   [AT] AeroTech"), QStringLiteral("AT"));
    binder.insertItem(QStringLiteral("Estes"), QStringLiteral("Estes"));
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(box.currentIndex(), 2);

    // An unlisted name is shown as typed text; no item is renamed, and the
    // name survives the write-back.
    mfg = QStringLiteral("Home Made");
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(box.currentText(), QStringLiteral("Home Made"));
    QCOMPARE(Items(box), QStringList({ "AeroTech", "   [AT] AeroTech", "Estes" }));
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(mfg, QStringLiteral("Home Made"));

    // The next motor's listed name replaces the typed text.
    mfg = QStringLiteral("AT");
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("   [AT] AeroTech"));
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(mfg, QStringLiteral("AT"));

    // An empty name shows empty, not the previous motor's.
    mfg.clear();
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(box.currentText(), QString());
    QVERIFY(binder.GUI_to_Value());
    QVERIFY(mfg.isEmpty());

    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    Choose(box, 0);
    QCOMPARE(mfg, QStringLiteral("AeroTech"));
    QCOMPARE(spy.count(), 1);
}

void tst_SimpleBinders::comboStringUnlistedInFixedBox()
{
    QString name = QStringLiteral("Nobody");
    QComboBox box;
    UIComboBoxValue binder(nullptr, "mfg", &box, &name);
    binder.insertItem(QStringLiteral("AeroTech"), QStringLiteral("AeroTech"));
    binder.insertItem(QStringLiteral("Estes"), QStringLiteral("Estes"));
    // A non-editable box cannot show an unlisted name, so the call returns false and no item is
    // added.
    QVERIFY(!binder.Value_to_GUI());
    QCOMPARE(Items(box), QStringList({ "AeroTech", "Estes" }));
    // The untouched box writes back nothing, so the unlisted name survives.
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(name, QStringLiteral("Nobody"));

    name.clear();
    // An empty name counts as shown, still without adding an item.
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(Items(box), QStringList({ "AeroTech", "Estes" }));
    Choose(box, 1);
    QCOMPARE(name, QStringLiteral("Estes"));
}

void tst_SimpleBinders::comboStringTypedText()
{
    QString mfg = QStringLiteral("Estes");
    QComboBox box;
    box.setEditable(true);
    UIComboBoxValue binder(nullptr, "EngineMfg", &box, &mfg);
    binder.insertItem(QStringLiteral("Estes"), QStringLiteral("Estes"));
    binder.Value_to_GUI();
    box.setEditText(QStringLiteral("Quest"));
    // Text typed over a listed item is stored by the write-back.
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(mfg, QStringLiteral("Quest"));

    // Typed and confirmed with Return: the box adds the item and reports it.
    QSignalSpy spy(&binder, &UIDataMapBase::valueChanged);
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("Kosdon"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(mfg, QStringLiteral("Kosdon"));
    // Return in an editable box inserts the typed item, and the binder stores it and emits
    // valueChanged once.
    QCOMPARE(spy.count(), 1);
}

void tst_SimpleBinders::comboStringItemsPutInDirectly()
{
    // The built-in names are added to the box without values.
    QString mfg = QStringLiteral("Centuri");
    QComboBox box;
    box.setEditable(true);
    box.addItems({ "AeroTech", "Centuri", "Estes" });
    UIComboBoxValue binder(nullptr, "EngineMfg", &box, &mfg);
    // The values are matched against the item texts, so Centuri selects index 1.
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(box.currentIndex(), 1);
    mfg = QStringLiteral("X");
    QVERIFY(binder.Value_to_GUI());
    QCOMPARE(box.itemText(0), QStringLiteral("AeroTech"));
    // An unlisted name shows as edit text, and item 0 keeps its text.
    QCOMPARE(box.currentText(), QStringLiteral("X"));
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(mfg, QStringLiteral("X"));
    Choose(box, 2);
    QCOMPARE(mfg, QStringLiteral("Estes"));
}

void tst_SimpleBinders::comboShowingEmitsNothing()
{
    int key = 3;
    QComboBox box;
    UIComboBoxValue binder(nullptr, "prikey", &box, &key);
    binder.insertItem(QStringLiteral("None"), -1);
    binder.insertItem(QStringLiteral("Manufacturer"), 0);
    binder.insertItem(QStringLiteral("Diameter"), 3);
    QSignalSpy activated(&box, QOverload<int>::of(&QComboBox::activated));
    QSignalSpy changed(&binder, &UIDataMapBase::valueChanged);
    QVERIFY(binder.Value_to_GUI());
    // Key 3 is the value of the third item, so index 2 is shown without any activated signal or
    // valueChanged.
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(activated.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(key, 3);
}

// Strings and doubles go by the first item with the current text, ints by
// the current index.
void tst_SimpleBinders::comboTextIndexAgainstCurrentIndex()
{
    int i = 0;
    double d = 0;
    QString s;
    QComboBox intBox, doubleBox, stringBox;
    UIComboBoxValue ib(nullptr, "i", &intBox, &i);
    UIComboBoxValue db(nullptr, "d", &doubleBox, &d);
    UIComboBoxValue sb(nullptr, "s", &stringBox, &s);
    ib.insertItem(QStringLiteral("same"), 1);
    ib.insertItem(QStringLiteral("same"), 2);
    db.insertItem(QStringLiteral("same"), 1.0);
    db.insertItem(QStringLiteral("same"), 2.0);
    sb.insertItem(QStringLiteral("same"), QStringLiteral("first"));
    sb.insertItem(QStringLiteral("same"), QStringLiteral("second"));
    Choose(intBox, 1);
    Choose(doubleBox, 1);
    Choose(stringBox, 1);
    // Index 1 is chosen in each box. The int box stores the second value, 2, while the double and
    // string boxes find the first "same" item and store its value.
    QCOMPARE(i, 2);
    QCOMPARE(d, 1.0);
    QCOMPARE(s, QStringLiteral("first"));
}

// Two motors shown one after the other, each written back untouched: no
// field takes the other's value or the first item's.
void tst_SimpleBinders::comboUntouchedRoundTrip()
{
    QComboBox mfgBox;
    mfgBox.setEditable(true);
    QComboBox typeBox;
    QComboBox stepBox;
    QString mfg;
    int type = 0;
    double step = 0;
    QList<UIDataMapBase*> list;
    auto* mfgBinder = new UIComboBoxValue(nullptr, "EngineMfg", &mfgBox, &mfg);
    auto* typeBinder = new UIComboBoxValue(nullptr, "EngineType", &typeBox, &type);
    auto* stepBinder = new UIComboBoxValue(nullptr, "step", &stepBox, &step);
    list << mfgBinder << typeBinder << stepBinder;
    for (const char* name : { "AeroTech", "Estes", "Quest" })
        mfgBinder->insertItem(QString::fromLatin1(name), QString::fromLatin1(name));
    for (int v : { 1, 2, 3, 4 })
        typeBinder->insertItem(QString::number(v), v);
    stepBinder->insertItem(QStringLiteral("0.1"), 0.1);
    stepBinder->insertItem(QStringLiteral("1/3"), 1.0 / 3.0);

    struct Motor { QString mfg; int type; double step; };
    // The motors include an unlisted name, an empty name, and type and step values that no item
    // holds. Two rounds make each motor follow every other, the first following the last.
    const Motor motors[] = { { "Estes", 2, 1.0 / 3.0 }, { "Home Made", 9, 0.7 }, { "", 1, 0.1 },
                             { "Quest", 0, 0.1 } };
    for (int round = 0; round < 2; ++round) {
        for (const Motor& motor : motors) {
            mfg = motor.mfg;
            type = motor.type;
            step = motor.step;
            // The static overloads run over the whole list, showing every binder and then writing
            // every binder back.
            UIDataMapBase::Value_to_GUI(list);
            UIDataMapBase::GUI_to_Value(list);
            QCOMPARE(mfg, motor.mfg);
            QCOMPARE(type, motor.type);
            QVERIFY(BitIdentical(step, motor.step));
        }
    }
    // The binders were created with new and no parent, so they are freed here.
    qDeleteAll(list);
}

void tst_SimpleBinders::comboClearEmptiesBoxAndLists()
{
    int value = 2;
    QComboBox box;
    UIComboBoxValue binder(nullptr, "c", &box, &value);
    binder.insertItem(QStringLiteral("a"), 1);
    binder.insertItem(QStringLiteral("b"), 2);
    binder.clear();
    // clear empties the box along with the binder's values, so Value_to_GUI then fails.
    QCOMPARE(box.count(), 0);
    QVERIFY(!binder.Value_to_GUI());
    box.addItems({ "x", "y" });
    Choose(box, 1);
    // Items added after clear have no values, so choosing index 1 stores the index itself.
    QCOMPARE(value, 1); // no values any more: the index
}

void tst_SimpleBinders::comboWithoutWidget()
{
    int value = 2;
    UIComboBoxValue binder(nullptr, "c", nullptr, &value);
    binder.insertItem(QStringLiteral("a"), 1);
    binder.clear();
    QVERIFY(!binder.Value_to_GUI());
    QVERIFY(!binder.GUI_to_Value());
    // Without a widget, insertItem, clear and selectionChanged all leave the variable at 2.
    binder.selectionChanged(0);
    QCOMPARE(value, 2);
    QVERIFY(!binder.focusWidget());
}

// ---- check box

void tst_SimpleBinders::checkBoolShownByToggle()
{
    bool on = true;
    QCheckBox box;
    UICheckBoxValue binder(nullptr, "srtorder", &box, &on);
    QSignalSpy toggled(&box, &QCheckBox::toggled);
    QSignalSpy changed(&binder, &UIDataMapBase::valueChanged);
    QVERIFY(binder.Value_to_GUI());
    QVERIFY(box.isChecked());
    // The box starts unchecked, so showing true toggles it once, yet valueChanged stays silent
    // because showing is not a user change.
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(changed.count(), 0);
    QVERIFY(on);
    QVERIFY(binder.Value_to_GUI());
    // Showing the same state again toggles nothing.
    QCOMPARE(toggled.count(), 1);
    QVERIFY(binder.GUI_to_Value());
    QVERIFY(on);
    QCOMPARE(binder.focusWidget(), &box);
}

void tst_SimpleBinders::checkUserToggleStores()
{
    bool on = false;
    QCheckBox box;
    UICheckBoxValue binder(nullptr, "advAutoCalcMassCurve", &box, &on);
    binder.Value_to_GUI();
    QSignalSpy changed(&binder, &UIDataMapBase::valueChanged);
    box.click();
    // A user click stores the new state and emits valueChanged each time.
    QVERIFY(on);
    QCOMPARE(changed.count(), 1);
    box.click();
    QVERIFY(!on);
    QCOMPARE(changed.count(), 2);
}

void tst_SimpleBinders::checkBitMode()
{
    int flags = 0x5;
    QCheckBox box;
    // With mask 0x4 the box shows only that bit, so 0x5 shows as checked.
    UICheckBoxValue binder(nullptr, "b", &box, &flags, 0x4);
    QVERIFY(binder.bitMode());
    binder.Value_to_GUI();
    QVERIFY(box.isChecked());
    QSignalSpy changed(&binder, &UIDataMapBase::valueChanged);
    box.click();
    // Unchecking clears only 0x4, so 0x5 becomes 0x1; checking again gives 0x5.
    QCOMPARE(flags, 0x1);
    box.click();
    QCOMPARE(flags, 0x5);
    QCOMPARE(changed.count(), 2);

    flags = 0x1;
    binder.Value_to_GUI();
    QVERIFY(!box.isChecked());
    QCOMPARE(changed.count(), 2);
    // A change made in code also stores, setting bit 0x4 again.
    box.setChecked(true);
    QCOMPARE(flags, 0x5);
    // Changed behind the binder's back: the form's write-back gives it the
    // box's state again.
    flags = 0x1;
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(flags, 0x5);
    flags = 0x1;
    box.setChecked(false); // the variable already agrees: nothing stored
    QCOMPARE(flags, 0x1);
    QCOMPARE(changed.count(), 3);
}

void tst_SimpleBinders::checkPlainInt()
{
    // Any int other than 0 shows as on, and an untouched box keeps it.
    int value = 2;
    QCheckBox box;
    UICheckBoxValue binder(nullptr, "p", &box, &value);
    QVERIFY(!binder.bitMode());
    binder.Value_to_GUI();
    QVERIFY(box.isChecked());
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(value, 2);
    box.click();
    // Unchecking stores 0, and checking then stores 1, not the earlier 2.
    QCOMPARE(value, 0);
    box.click();
    QCOMPARE(value, 1);
    value = 0;
    binder.Value_to_GUI();
    QVERIFY(!box.isChecked());
    QCOMPARE(value, 0);
}

void tst_SimpleBinders::checkWithoutWidget()
{
    bool on = true;
    UICheckBoxValue binder(nullptr, "n", nullptr, &on);
    // Unlike the edit and text-edit binders, a check box binder without a widget reports success
    // both ways and leaves the variable as it was.
    QVERIFY(binder.Value_to_GUI());
    QVERIFY(binder.GUI_to_Value());
    QVERIFY(on);
    QVERIFY(!binder.focusWidget());
}

// ---- text edit

void tst_SimpleBinders::textEditKeepsMarkupAsWritten()
{
    QString comments = QStringLiteral("<b>x</b> & <i>y</i>");
    QTextEdit edit;
    UITextEditValue binder(nullptr, "EngineComments", &edit, &comments);
    QVERIFY(binder.Value_to_GUI());
    // The markup is shown as plain text, not rendered, so the edit's plain text equals the stored
    // string.
    QCOMPARE(edit.toPlainText(), comments);
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(comments, QStringLiteral("<b>x</b> & <i>y</i>"));
    edit.setPlainText(QStringLiteral("<p>new</p>"));
    QVERIFY(binder.GUI_to_Value());
    // Text set as plain text is written back exactly, tags included.
    QCOMPARE(comments, QStringLiteral("<p>new</p>"));
    QCOMPARE(binder.focusWidget(), &edit);
}

void tst_SimpleBinders::textEditUntouchedRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("two lines") << "first\nsecond";
    // Windows line ends and trailing blanks must come back exactly, so the text goes through the
    // edit unchanged.
    QTest::newRow("windows line ends") << "first\r\nsecond\r\n";
    QTest::newRow("trailing blanks and tabs") << "a  \t\n\n  b";
    QTest::newRow("markup") << "<html><body>hi</body></html>";
    QTest::newRow("unicode") << QString::fromUtf8("Schub \xe2\x80\x94 N\xc2\xb7s");
}

void tst_SimpleBinders::textEditUntouchedRoundTrip()
{
    QFETCH(QString, text);
    QString comments = text;
    QTextEdit edit;
    UITextEditValue binder(nullptr, "EngineComments", &edit, &comments);
    binder.Value_to_GUI();
    QVERIFY(binder.GUI_to_Value());
    QCOMPARE(comments, text);
}

void tst_SimpleBinders::textEditWithoutWidget()
{
    QString s = QStringLiteral("x");
    UITextEditValue binder(nullptr, "t", nullptr, &s);
    QVERIFY(!binder.Value_to_GUI());
    QVERIFY(!binder.GUI_to_Value());
    QCOMPARE(s, QStringLiteral("x"));
}

// QTEST_MAIN supplies main(), which creates the application object that the widgets need and runs
// each private slot together with cleanup.
QTEST_MAIN(tst_SimpleBinders)
#include "tst_simplebinders.moc"
