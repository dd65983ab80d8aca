/*
 * Exercises the table binders and the toggle button binder against real Qt widgets under QtTest.
 * Most tests build a Cell, which puts one UITableEditValue into the only cell of a one-by-one
 * QTableWidget, ties it to a QLineEdit and to one of three variables, and then drives it. Some
 * tests call Value_to_GUI and GUI_to_Value directly, and others type into the edit and press
 * Return the way a user would. Each _data function feeds its slot through QFETCH column names, so
 * the column names, types and order must match on both sides. Round trips are checked on raw bits
 * through sameBits, not on a tolerance.
 */
#include "UITableCheckBoxValue.h"
#include "UITableComboBoxValue.h"
#include "UITableEditValue.h"
#include "UIToggleButtonValue.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

// The table binders on real widgets: what a cell shows for a stored value and
// unit, what typed text stores, that a cell shown and left alone writes back
// exactly what it holds, the sort key, ownership by the table, and the toggle
// button binder.
class tst_TableBinders : public QObject
{
    Q_OBJECT

private slots:
    void cellShowsTheStoredValueInTheDisplayUnit_data();
    void cellShowsTheStoredValueInTheDisplayUnit();
    void typedTextIsStoredInTheStorageUnit_data();
    void typedTextIsStoredInTheStorageUnit();
    void showThenWriteBackLeavesEveryValueBitIdentical_data();
    void showThenWriteBackLeavesEveryValueBitIdentical();
    void writeBackAfterAnEditTakesOnlyTheEdit();
    void textCutByTheEditIsNotWrittenBack();
    void cellOutlivingItsEditShowsInTheItemOnly();
    void disabledCellShowsBlankAndTakesNothing();
    void sortKeyPadsTheCellText_data();
    void sortKeyPadsTheCellText();
    void sortKeyFollowsTypedText();
    void unknownQuantityChangesOnlyTheNumbers();
    void displayDecimalsComeFromTheUnitRecord_data();
    void displayDecimalsComeFromTheUnitRecord();
    void backupAndRestoreKeepTheCellValue();
    void tableDeletesTheWholeBinder();
    void binderDeletedFirstLeavesTheTableSound();
    void tableComboAndCheckBinderKeepListsButMoveNothing();
    void bindersStayHiddenWhenTheirParentShows();
    void toggleButtonStoresEachToggle_data();
    void toggleButtonStoresEachToggle();
};

namespace {

// Chooses which of the Cell's three variables the binder is tied to; the data columns carry it as
// a plain int.
enum Kind { KindDouble, KindInt, KindString };

// One cell on a real table and line edit. The table owns the binder.
struct Cell
{
    // Declared first, so it is destroyed last: the line edit goes first, and then the table
    // deletes the binder item it took over in setItem.
    QTableWidget table{1, 1};
    QLineEdit edit;
    double d = 0.0;
    int i = 0;
    QString s;
    // Not owned by Cell: once setItem has run, the table deletes it, so Cell must never delete it.
    UITableEditValue* binder = nullptr;

    // Any kind other than KindDouble or KindInt binds the QString. The binder gets no parent
    // object, so the table is its only owner.
    explicit Cell(int kind)
    {
        switch (kind) {
        case KindDouble: binder = new UITableEditValue(&table, &d, nullptr, &edit); break;
        case KindInt: binder = new UITableEditValue(&table, &i, nullptr, &edit); break;
        default: binder = new UITableEditValue(&table, &s, nullptr, &edit); break;
        }
        // After this call, table.item(0, 0) is the binder itself, so tests read the cell's shown
        // text through the item as well as through the edit.
        table.setItem(0, 0, binder);
    }

    // What a user does: select the text, type over it (or delete it), press Return.
    void type(const QString& text)
    {
        // Selecting everything first makes typed keys replace the whole shown text instead of
        // inserting into it. For empty text, Backspace deletes the selection and leaves the edit
        // empty. Return is what makes the binder take the text.
        edit.selectAll();
        if (text.isEmpty())
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }
};

// memcmp compares the object representation, so -0.0 and 0.0 differ and so does a change in the
// last bit, which a tolerance compare would hide.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

void tst_TableBinders::cellShowsTheStoredValueInTheDisplayUnit_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("displayUnit");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");

    // The masks are passed to setStateMask as one uint. Zero means no flag set.
    const uint none = 0;
    const uint whole = UIDataMapBase::WholeNumbersOnly;
    const uint blankZero = UIDataMapBase::BlankIfZero;
    // Both flags are needed for a blank cell: the "disabled without blank" row expects Disabled
    // alone to still show "1.00".
    const uint blankDisabled = UIDataMapBase::BlankIfDisabled | UIDataMapBase::Disabled;
    // A decimals value of -1 keeps the binder's own count, which these rows expect to be two
    // places. Worked: 25.4 stored gives "1.00", so the shown number is the stored one divided by
    // 25.4.
    QTest::newRow("25.4 mm in inches") << 25.4 << 3 << 1 << 0 << none << -1 << "1.00";
    QTest::newRow("25.4 mm in inches, whole numbers") << 25.4 << 3 << 1 << 0 << whole << -1 << "1";
    QTest::newRow("own decimals") << 25.4 << 3 << 1 << 0 << none << 4 << "1.0000";
    // 0.0000004 rounds to "0.00" at two places. With BlankIfZero that rounded value counts as zero
    // and the cell is blank; the next row shows it without the flag.
    QTest::newRow("near zero, blank if zero") << 0.0000004 << 3 << 1 << 0 << blankZero << -1 << "";
    QTest::newRow("near zero") << 0.0000004 << 3 << 1 << 0 << none << -1 << "0.00";
    QTest::newRow("zero converted, blank") << 0.0 << 6 << 2 << 3 << blankZero << -1 << "";
    QTest::newRow("blank if disabled") << 25.4 << 3 << 1 << 0 << blankDisabled << -1 << "";
    QTest::newRow("disabled without blank")
        << 25.4 << 3 << 1 << 0 << uint(UIDataMapBase::Disabled) << -1 << "1.00";
    QTest::newRow("grams in kilograms") << 1250.0 << 6 << 2 << 3 << none << -1 << "1.25";
    QTest::newRow("newtons in pounds force") << 44.482216152605 << 12 << 0 << 1 << none << -1 << "10.00";
    QTest::newRow("Celsius in Fahrenheit") << 100.0 << 8 << 1 << 0 << none << -1 << "212.00";
    QTest::newRow("radians in degrees") << M_PI << 11 << 1 << 0 << none << -1 << "180.00";
    QTest::newRow("negative") << -12.5 << 3 << 1 << 1 << none << -1 << "-12.50";
    QTest::newRow("large, no group separator") << 1234567.891 << 3 << 1 << 1 << none << -1 << "1234567.89";
    QTest::newRow("metres per second squared in gees") << 9.80665 << 10 << 3 << 7 << none << -1 << "1.00";
    QTest::newRow("no quantity") << 3.14159 << 2 << -1 << -1 << none << -1 << "3.14";
    // WholeNumbersOnly is set here, yet the row expects "3.14", not a whole number.
    QTest::newRow("plain number, own text form") << 3.14159 << 24 << 0 << 0 << whole << -1 << "3.14";
}

void tst_TableBinders::cellShowsTheStoredValueInTheDisplayUnit()
{
    QFETCH(double, stored);
    QFETCH(int, quantity);
    QFETCH(int, storageUnit);
    QFETCH(int, displayUnit);
    QFETCH(uint, mask);
    QFETCH(int, decimals);
    QFETCH(QString, shown);

    Cell cell(KindDouble);
    cell.d = stored;
    cell.binder->setToUnits(quantity, storageUnit, displayUnit);
    cell.binder->setStateMask(mask);
    // Only a non-negative decimals column overrides the binder's count.
    if (decimals >= 0)
        cell.binder->SetDecimals(decimals);
    // The edit text and the item text must match, and showing must leave the stored variable
    // unchanged.
    QVERIFY(cell.binder->Value_to_GUI());
    QCOMPARE(cell.edit.text(), shown);
    QCOMPARE(cell.table.item(0, 0)->text(), shown);
    QCOMPARE(cell.d, stored);
}

void tst_TableBinders::typedTextIsStoredInTheStorageUnit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("displayUnit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shownAfter");

    // The cell starts at 25.4 mm (1.00 in), 17 or "start".
    QTest::newRow("2 inches") << int(KindDouble) << 3 << 1 << 0 << "2" << 50.8 << "2";
    QTest::newRow("exponent") << int(KindDouble) << 3 << 1 << 1 << "1e3" << 1000.0 << "1e3";
    QTest::newRow("212 F") << int(KindDouble) << 8 << 1 << 0 << "212" << 100.0 << "212";
    // Empty text is taken as zero in the display unit and then converted for storage. Worked for
    // the Fahrenheit row: (0 − 32) × 5 / 9 = −160 / 9, about −17.78.
    QTest::newRow("empty is zero") << int(KindDouble) << 3 << 1 << 0 << "" << 0.0 << "";
    QTest::newRow("empty Fahrenheit is 0 F") << int(KindDouble) << 8 << 1 << 0 << "" << -160.0 / 9.0 << "";
    // Refused text leaves the variable at 25.4 and puts the last shown text, "1.00", back into the
    // edit and the cell.
    QTest::newRow("word refused") << int(KindDouble) << 3 << 1 << 0 << "abc" << 25.4 << "1.00";
    QTest::newRow("comma refused") << int(KindDouble) << 3 << 1 << 0 << "1,5" << 25.4 << "1.00";
    QTest::newRow("nan refused") << int(KindDouble) << 3 << 1 << 0 << "nan" << 25.4 << "1.00";
    QTest::newRow("inf refused") << int(KindDouble) << 3 << 1 << 0 << "inf" << 25.4 << "1.00";
    // Numbers that parse but are no number of millimetres once converted from inches.
    QTest::newRow("1e308 inches overflow") << int(KindDouble) << 3 << 1 << 0 << "1e308" << 25.4 << "1.00";
    QTest::newRow("-1e308 inches overflow") << int(KindDouble) << 3 << 1 << 0 << "-1e308" << 25.4 << "1.00";
    // Here 25.4 is stored in unit 0 and shown in unit 1. 25.4 / 44.482216152605 × 10 rounds to
    // 5.71, so a refusal restores "5.71", not "1.00".
    QTest::newRow("1e308 pounds force overflow") << int(KindDouble) << 12 << 0 << 1 << "1e308" << 25.4 << "5.71";
    QTest::newRow("1e309 refused") << int(KindDouble) << 3 << 1 << 0 << "1e309" << 25.4 << "1.00";
    // When storage and display unit are the same, 1e308 stays finite and is kept. The cell then
    // keeps the typed form "1e308" rather than a reformatted number.
    QTest::newRow("1e308 millimetres kept") << int(KindDouble) << 3 << 1 << 1 << "1e308" << 1e308 << "1e308";
    QTest::newRow("plain number") << int(KindDouble) << 24 << 1 << 0 << "2.5" << 2.5 << "2.5";
    QTest::newRow("plain number, word refused") << int(KindDouble) << 24 << 1 << 0 << "x" << 25.4 << "25.40";
    QTest::newRow("int") << int(KindInt) << 2 << -1 << -1 << "-42" << -42.0 << "-42";
    // An int binder refuses a fraction, so 17 stays.
    QTest::newRow("int, fraction refused") << int(KindInt) << 2 << -1 << -1 << "3.5" << 17.0 << "17";
    QTest::newRow("int, empty is zero") << int(KindInt) << 2 << -1 << -1 << "" << 0.0 << "";
    // For text the stored column is unused: the slot compares the string with the typed text
    // itself, commas and ampersand included.
    QTest::newRow("text") << int(KindString) << 2 << -1 << -1 << "1,5 & abc" << 0.0 << "1,5 & abc";
    QTest::newRow("text, empty") << int(KindString) << 2 << -1 << -1 << "" << 0.0 << "";
}

void tst_TableBinders::typedTextIsStoredInTheStorageUnit()
{
    QFETCH(int, kind);
    QFETCH(int, quantity);
    QFETCH(int, storageUnit);
    QFETCH(int, displayUnit);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shownAfter);

    Cell cell(kind);
    // All three variables get a start value, so whichever one is bound begins from a known value.
    cell.d = 25.4;
    cell.i = 17;
    cell.s = QStringLiteral("start");
    cell.binder->setToUnits(quantity, storageUnit, displayUnit);
    // The value is shown before typing, so a refused entry has a previous text to go back to.
    cell.binder->Value_to_GUI();
    cell.type(typed);

    QCOMPARE(cell.edit.text(), shownAfter);
    QCOMPARE(cell.table.item(0, 0)->text(), shownAfter);
    switch (kind) {
    // Doubles are compared within 1e-9 because unit factors are not exact. On failure the message
    // prints 17 significant digits.
    case KindDouble: QVERIFY2(std::fabs(cell.d - stored) < 1e-9, qPrintable(QString::number(cell.d, 'g', 17))); break;
    case KindInt: QCOMPARE(cell.i, int(stored)); break;
    default: QCOMPARE(cell.s, typed); break;
    }
}

void tst_TableBinders::showThenWriteBackLeavesEveryValueBitIdentical_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("displayUnit");
    QTest::addColumn<uint>("mask");

    const uint none = 0;
    // Most rows are values that the two-place display cannot hold. Worked: 12.3456 / 25.4 is about
    // 0.486, shown as "0.49", and writing 0.49 back would store 12.446 instead.
    QTest::newRow("12.3456 mm in inches") << int(KindDouble) << 12.3456 << 3 << 1 << 0 << none;
    QTest::newRow("12.3456 mm in mm") << int(KindDouble) << 12.3456 << 3 << 1 << 1 << none;
    QTest::newRow("a third of a gram in ounces") << int(KindDouble) << 1.0 / 3.0 << 6 << 2 << 0 << none;
    QTest::newRow("0.1 N in lbf") << int(KindDouble) << 0.1 << 12 << 0 << 1 << none;
    QTest::newRow("body temperature in F") << int(KindDouble) << 36.6 << 8 << 1 << 0 << none;
    QTest::newRow("1 degree in radians, shown in degrees") << int(KindDouble) << M_PI / 180 << 11 << 1 << 0 << none;
    QTest::newRow("tiny, blank if zero") << int(KindDouble) << 4e-7 << 3 << 1 << 0 << uint(UIDataMapBase::BlankIfZero);
    QTest::newRow("whole numbers") << int(KindDouble) << 123456.789 << 3 << 1 << 1 << uint(UIDataMapBase::WholeNumbersOnly);
    QTest::newRow("negative zero") << int(KindDouble) << -0.0 << 3 << 1 << 0 << none;
    QTest::newRow("smallest normal") << int(KindDouble) << std::numeric_limits<double>::min() << 3 << 1 << 1 << none;
    QTest::newRow("huge") << int(KindDouble) << 1e300 << 3 << 1 << 0 << none;
    QTest::newRow("plain number") << int(KindDouble) << 2.0 / 3.0 << 24 << 0 << 0 << none;
    QTest::newRow("no quantity") << int(KindDouble) << 2.0 / 3.0 << 2 << -1 << -1 << none;
    QTest::newRow("blank if disabled") << int(KindDouble) << 5.5 << 3 << 1 << 0
                                       << uint(UIDataMapBase::BlankIfDisabled | UIDataMapBase::Disabled);
    // -2147483647 is the lowest int above INT_MIN, so int(stored) is exact.
    QTest::newRow("int") << int(KindInt) << -2147483647.0 << 2 << -1 << -1 << none;
    QTest::newRow("text") << int(KindString) << 0.0 << 2 << -1 << -1 << none;
}

// Must pass: a cell shown and confirmed without an edit (Return, the list
// write-back, or both) leaves the variable exactly as it was.
void tst_TableBinders::showThenWriteBackLeavesEveryValueBitIdentical()
{
    QFETCH(int, kind);
    QFETCH(double, stored);
    QFETCH(int, quantity);
    QFETCH(int, storageUnit);
    QFETCH(int, displayUnit);
    QFETCH(uint, mask);

    Cell cell(kind);
    cell.d = stored;
    // Only the bound variable matters; the other two get values that are simply never checked.
    cell.i = int(stored);
    cell.s = QStringLiteral(" text with  blanks ");
    cell.binder->setToUnits(quantity, storageUnit, displayUnit);
    cell.binder->setStateMask(mask);
    // The list is passed to the static Value_to_GUI and GUI_to_Value, which work on a whole set of
    // binders.
    QList<UIDataMapBase*> form{cell.binder};

    // Three write-back paths run in a row: Return in the edit, the list GUI_to_Value, and the
    // binder's own GUI_to_Value. Each must leave the variable's bits as they were.
    QVERIFY(UIDataMapBase::Value_to_GUI(form));
    QTest::keyClick(&cell.edit, Qt::Key_Return);
    QVERIFY(UIDataMapBase::GUI_to_Value(form));
    QVERIFY(cell.binder->GUI_to_Value());

    QVERIFY2(sameBits(cell.d, stored), qPrintable(QString::number(cell.d, 'g', 17)));
    QCOMPARE(cell.i, int(stored));
    QCOMPARE(cell.s, QStringLiteral(" text with  blanks "));
}

void tst_TableBinders::writeBackAfterAnEditTakesOnlyTheEdit()
{
    Cell cell(KindDouble);
    cell.d = 12.3456;
    cell.binder->setToUnits(3, 1, 0);
    cell.binder->Value_to_GUI();
    // Typing "1" with the inch display stores 1 × 25.4.
    cell.type(QStringLiteral("1"));
    QCOMPARE(cell.d, 25.4);
    // The program changes the variable; an untouched cell does not undo that.
    cell.d = 30.0;
    // With no edit since the last typing, write-back must not put 25.4 back over the program's
    // 30.0.
    cell.binder->GUI_to_Value();
    QCOMPARE(cell.d, 30.0);
    // Shown again and left alone, the new value survives as well.
    cell.binder->Value_to_GUI();
    // 30 / 25.4 is about 1.181, which shows as "1.18" at two places.
    QCOMPARE(cell.edit.text(), QStringLiteral("1.18"));
    QTest::keyClick(&cell.edit, Qt::Key_Return);
    QCOMPARE(cell.d, 30.0);
}

void tst_TableBinders::textCutByTheEditIsNotWrittenBack()
{
    Cell cell(KindString);
    cell.s = QStringLiteral("abcdefgh");
    // A maximum length of 4 makes the shown text "abcd". Write-back must keep the full eight
    // letters, because nobody edited them.
    cell.edit.setMaxLength(4);
    cell.binder->Value_to_GUI();
    QCOMPARE(cell.edit.text(), QStringLiteral("abcd"));
    QTest::keyClick(&cell.edit, Qt::Key_Return);
    cell.binder->GUI_to_Value();
    QCOMPARE(cell.s, QStringLiteral("abcdefgh"));
}

void tst_TableBinders::cellOutlivingItsEditShowsInTheItemOnly()
{
    int value = 3;
    QTableWidget table(1, 1);
    auto* edit = new QLineEdit;
    auto* binder = new UITableEditValue(&table, &value, nullptr, edit);
    table.setItem(0, 0, binder);
    // The edit is deleted while the binder still lives in the table.
    delete edit;
    // Showing must still succeed and write the number into the table item, and write-back must
    // return true without changing the value.
    QVERIFY(binder->Value_to_GUI());
    QCOMPARE(table.item(0, 0)->text(), QStringLiteral("3"));
    QVERIFY(binder->GUI_to_Value());
    QCOMPARE(value, 3);
}

void tst_TableBinders::disabledCellShowsBlankAndTakesNothing()
{
    Cell cell(KindDouble);
    cell.d = 25.4;
    cell.binder->setToUnits(3, 1, 0);
    // Both setters are used here, which is the setter form of the two mask flags.
    cell.binder->setDisplayBlankIfDisabled(true);
    cell.binder->setDisabled(true);
    QVERIFY(cell.binder->disabled());
    cell.binder->Value_to_GUI();
    QVERIFY(cell.edit.text().isEmpty());
    // While disabled, typed text is not stored, whether the cell shows blank or shows the number.
    cell.type(QStringLiteral("9"));
    QCOMPARE(cell.d, 25.4);
    // Disabled alone also takes nothing.
    cell.binder->setDisplayBlankIfDisabled(false);
    cell.binder->Value_to_GUI();
    QCOMPARE(cell.edit.text(), QStringLiteral("1.00"));
    cell.type(QStringLiteral("9"));
    QCOMPARE(cell.d, 25.4);
}

void tst_TableBinders::sortKeyPadsTheCellText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("key");
    // An int key is its text left-padded with zeros to ten characters.
    QTest::newRow("int 42") << int(KindInt) << 42.0 << "0000000042";
    // "-2147483647" has eleven characters. The key keeps the last ten, so the minus sign is
    // dropped.
    QTest::newRow("int of eleven digits keeps the last ten") << int(KindInt) << -2147483647.0 << "2147483647";
    // With one decimal, 3.5 shows as "3.5", and 17 zeros pad it to twenty characters.
    QTest::newRow("double 3.5") << int(KindDouble) << 3.5 << QString(17, QLatin1Char('0')) + "3.5";
    // A text key is the text as it stands, blanks at both ends kept.
    QTest::newRow("text") << int(KindString) << 0.0 << " b a ";
}

void tst_TableBinders::sortKeyPadsTheCellText()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(QString, key);
    Cell cell(kind);
    cell.i = int(value);
    cell.d = value;
    cell.s = QStringLiteral(" b a ");
    // The decimal count is set for every kind, but only the double's text depends on it.
    cell.binder->SetDecimals(1);
    cell.binder->Value_to_GUI();
    QCOMPARE(cell.binder->key(), key);
}

void tst_TableBinders::sortKeyFollowsTypedText()
{
    Cell cell(KindInt);
    cell.i = 5;
    cell.binder->Value_to_GUI();
    QCOMPARE(cell.binder->key(), QStringLiteral("0000000005"));
    // An accepted entry updates the key as well as the variable.
    cell.type(QStringLiteral("123"));
    QCOMPARE(cell.i, 123);
    QCOMPARE(cell.binder->key(), QStringLiteral("0000000123"));
    // A refused text leaves the key of the last good value.
    cell.type(QStringLiteral("x"));
    QCOMPARE(cell.binder->key(), QStringLiteral("0000000123"));
}

void tst_TableBinders::unknownQuantityChangesOnlyTheNumbers()
{
    Cell cell(KindDouble);
    // A new binder reports quantity 2, and with it ConvertUnits returns the value unchanged.
    QCOMPARE(cell.binder->quantity(), 2);
    QCOMPARE(cell.binder->ConvertUnits(1.0, 0, 1, -1), 1.0);
    cell.binder->setToUnits(3, 1, 0);
    // With the setting of the "25.4 mm in inches" rows, one unit 0 becomes 25.4 units of 1.
    QCOMPARE(cell.binder->ConvertUnits(1.0, 0, 1, -1), 25.4);
    cell.binder->setToUnits(15, 1, 6);
    // The binder reports 15 and 6 back exactly as they were given.
    QCOMPARE(cell.binder->quantity(), 15);
    QCOMPARE(cell.binder->displayUnit(), 6);
    // Still the length conversion and the length records.
    QCOMPARE(cell.binder->ConvertUnits(10.0, 1, 6, -1), 1.0);
    QCOMPARE(cell.binder->DisplayDecimals(), 3);
    cell.binder->setToUnits(24, 1, 0);
    // Quantity 24 converts nothing, like quantity 2.
    QCOMPARE(cell.binder->ConvertUnits(1.0, 0, 1, -1), 1.0);
}

void tst_TableBinders::displayDecimalsComeFromTheUnitRecord_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("displayUnit");
    QTest::addColumn<int>("decimals");
    // These rows expect three decimals whenever no unit record applies: no quantity, a quantity
    // without records, a unit past the end, or a negative unit.
    QTest::newRow("inches") << 3 << 0 << 4;
    QTest::newRow("millimetres") << 3 << 1 << 2;
    QTest::newRow("fine millimetres") << 4 << 1 << 5;
    QTest::newRow("no quantity") << 2 << 0 << 3;
    QTest::newRow("SVG units have no records") << 13 << 1 << 3;
    QTest::newRow("unit beyond the records") << 10 << 7 << 3;
    QTest::newRow("negative unit") << 3 << -1 << 3;
}

void tst_TableBinders::displayDecimalsComeFromTheUnitRecord()
{
    QFETCH(int, quantity);
    QFETCH(int, displayUnit);
    QFETCH(int, decimals);
    Cell cell(KindDouble);
    // The storage unit is held at 1; only the quantity and the display unit are varied here.
    cell.binder->setToUnits(quantity, 1, displayUnit);
    QCOMPARE(cell.binder->DisplayDecimals(), decimals);
}

void tst_TableBinders::backupAndRestoreKeepTheCellValue()
{
    Cell cell(KindDouble);
    cell.d = 12.3456;
    cell.binder->setToUnits(3, 1, 0);
    // The backup is taken before anything is shown, so restore brings back the value as the
    // program set it.
    cell.binder->backupUserData();
    cell.binder->Value_to_GUI();
    cell.type(QStringLiteral("3"));
    QVERIFY(cell.binder->userDataHasChanged());
    // Restore gives back the exact bits of 12.3456 and clears the changed state.
    cell.binder->restoreUserData();
    QVERIFY(sameBits(cell.d, 12.3456));
    QVERIFY(!cell.binder->userDataHasChanged());

    Cell text(KindString);
    text.s = QStringLiteral("before");
    text.binder->backupUserData();
    text.binder->Value_to_GUI();
    text.type(QStringLiteral("after"));
    QCOMPARE(text.s, QStringLiteral("after"));
    text.binder->restoreUserData();
    QCOMPARE(text.s, QStringLiteral("before"));
}

void tst_TableBinders::tableDeletesTheWholeBinder()
{
    double value = 1.0;
    QLineEdit edit;
    QWidget dialog;
    auto* table = new QTableWidget(2, 2, &dialog);
    // The binder has the dialog as its parent object and is also the table's item. QPointer clears
    // itself when the binder is destroyed, whoever deletes it.
    QPointer<UITableEditValue> binder = new UITableEditValue(table, &value, &dialog, &edit);
    table->setItem(1, 1, binder);
    QCOMPARE(table->item(1, 1), static_cast<QTableWidgetItem*>(binder.data()));
    // Deleting the table deletes its items, and with them the binder. Qt removes a deleted object
    // from its parent's children, so the dialog does not delete it a second time.
    delete table;
    QVERIFY(binder.isNull());
    // The edit no longer reaches a binder.
    edit.setText(QStringLiteral("7"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(value, 1.0);
}

void tst_TableBinders::binderDeletedFirstLeavesTheTableSound()
{
    double value = 1.0;
    QLineEdit edit;
    QTableWidget table(1, 1);
    {
        QWidget parent;
        // The binder is a child of parent, which ends at the closing brace and deletes it.
        auto* binder = new UITableEditValue(&table, &value, &parent, &edit);
        table.setItem(0, 0, binder);
        binder->Value_to_GUI();
    }
    // The parent took the binder with it; the table dropped the item.
    QVERIFY(!table.item(0, 0));
    // Changing the row count after the item is gone exercises the table once more.
    table.setRowCount(0);
}

void tst_TableBinders::tableComboAndCheckBinderKeepListsButMoveNothing()
{
    QTableWidget table(1, 2);
    int choice = 2;
    auto* combo = new UITableComboBoxValue(&table, &choice);
    // The combo binder gets the table as its parent widget.
    QCOMPARE(combo->parentWidget(), static_cast<QWidget*>(&table));
    QCOMPARE(combo->rtti(), 1003);
    QCOMPARE(UITableComboBoxValue::RTTI, 1003);
    QCOMPARE(combo->GetDataType(), int(UIDataMapBase::TypeInt));
    // Each entry carries an int, a double or nothing, and the values go into separate lists.
    // Worked: after these three entries there is one int (1) and one double (0.5) for three texts.
    combo->insertItem(QStringLiteral("one"), 1);
    combo->insertItem(QStringLiteral("half"), 0.5);
    combo->insertItem(QStringLiteral("label"));
    QCOMPARE(combo->itemTexts(), QStringList({"one", "half", "label"}));
    QCOMPARE(combo->intValues(), QVector<int>{1});
    QCOMPARE(combo->doubleValues(), QVector<double>{0.5});
    // Value_to_GUI and GUI_to_Value both return false, and cellChanged leaves choice at 2.
    QVERIFY(!combo->Value_to_GUI());
    QVERIFY(!combo->GUI_to_Value());
    combo->cellChanged(0, 0);
    QCOMPARE(choice, 2);
    // clearComboBox empties the texts and both value lists.
    combo->clearComboBox();
    QVERIFY(combo->itemTexts().isEmpty() && combo->intValues().isEmpty() && combo->doubleValues().isEmpty());

    bool flag = true;
    // The check binder reports success both ways yet leaves flag as it was.
    auto* check = new UITableCheckBoxValue(&table, QStringLiteral("unused"), &flag);
    QCOMPARE(check->parentWidget(), static_cast<QWidget*>(&table));
    QCOMPARE(check->rtti(), 1002);
    QCOMPARE(check->GetDataType(), int(UIDataMapBase::TypeBool));
    QVERIFY(check->Value_to_GUI());
    QVERIFY(check->GUI_to_Value());
    QCOMPARE(flag, true);
}

// A binder is a widget only for its signals; shown with its parent it would
// lie over the parent's top-left corner and take its mouse clicks.
void tst_TableBinders::bindersStayHiddenWhenTheirParentShows()
{
    QWidget dialog;
    auto* table = new QTableWidget(1, 1, &dialog);
    QPushButton* push = new QPushButton(&dialog);
    double d = 0;
    int i = 0;
    bool b = false;
    QLineEdit* edit = new QLineEdit(&dialog);
    auto* cell = new UITableEditValue(table, &d, &dialog, edit);
    table->setItem(0, 0, cell);
    // The list holds one binder of each kind, and the toggle binder's parent is the dialog itself.
    const QList<QWidget*> binders{cell, new UITableComboBoxValue(table, &i),
                                  new UITableCheckBoxValue(table, QString(), &b),
                                  new UIToggleButtonValue(&dialog, "t", push, &b)};
    dialog.show();
    // The test waits until the window is exposed, so visibility reflects a real show and not a
    // pending one.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(table->isVisible());
    for (QWidget* binder : binders)
        QVERIFY(!binder->isVisible());
}

void tst_TableBinders::toggleButtonStoresEachToggle_data()
{
    QTest::addColumn<bool>("tool");
    QTest::newRow("push button") << false;
    QTest::newRow("tool button") << true;
}

void tst_TableBinders::toggleButtonStoresEachToggle()
{
    QFETCH(bool, tool);
    bool value = false;
    QPushButton push;
    // Both buttons exist, but only the one picked by the tool column is bound and clicked.
    QToolButton toolButton;
    QAbstractButton* button = tool ? static_cast<QAbstractButton*>(&toolButton) : &push;
    // The button must be checkable before the first click, or a click would not toggle it.
    button->setCheckable(true);
    // The binder has no parent object, so the unique_ptr owns it. Declared after the buttons, it
    // is destroyed before them.
    std::unique_ptr<UIToggleButtonValue> binder(
        tool ? new UIToggleButtonValue(nullptr, "t", &toolButton, &value)
             : new UIToggleButtonValue(nullptr, "t", &push, &value));
    QSignalSpy changed(binder.get(), &UIDataMapBase::valueChanged);

    // One click checks the button, stores true and emits valueChanged once.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QCOMPARE(value, true);
    QCOMPARE(changed.count(), 1);

    // Showing never moves the button.
    value = false;
    // Value_to_GUI returns true but leaves the button checked although value is false.
    // GUI_to_Value also returns true and leaves value false.
    QVERIFY(binder->Value_to_GUI());
    QVERIFY(button->isChecked());
    QVERIFY(binder->GUI_to_Value());
    QCOMPARE(value, false);

    // A toggle to the state the variable already holds stores it and reports nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(value, false);
    QCOMPARE(changed.count(), 1);
    // This click turns the button on while value is false, so it stores true and counts as the
    // second change.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(value, true);
    QCOMPARE(changed.count(), 2);
}

// QTEST_MAIN creates the application object that the widgets need before any test slot runs.
QTEST_MAIN(tst_TableBinders)
#include "tst_tablebinders.moc"
