/*
 * Tests of UIDataMapBase, which binds a program variable by pointer and reports a type code, text,
 * backups and a state mask for it. Each test binds local variables, drives the setters, getters,
 * backup and restore and the static list helpers, then checks the variable itself. Three small
 * subclasses each override virtuals to observe the base class from outside: one hands out a
 * widget, one counts change tests, one logs state-mask calls. Tests that set a German default
 * locale, to show that number text and validators ignore it, set the C locale back at their end.
 */
#include "UICheckBoxValue.h"
#include "UIComboBoxValue.h"
#include "UIDataMapBase.h"
#include "UIEditValue.h"
#include "UITextEditValue.h"
#include "UIUserData.h"
#include "UIValueWithUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// A binder with a widget to hand out, as the widget binders have.
class WidgetBinder : public UIDataMapBase
{
public:
    // Has no parent. focusWidget is the override that lookupUserData uses to hand out a widget.
    WidgetBinder(double* value, QWidget* widget) : UIDataMapBase(nullptr, "w", value), m_widget(widget) {}
    QWidget* focusWidget() const override { return m_widget; }

private:
    // Not owned; the test keeps the widget alive.
    QWidget* m_widget;
};

// Counts the change tests it answers, to show where a list walk stops.
class CountingBinder : public UIDataMapBase
{
public:
    // Several binders can share one counter, so its total shows how many of them a list walk asked
    // before stopping.
    CountingBinder(bool answer, int* asked) : UIDataMapBase(nullptr, "c"), m_answer(answer), m_asked(asked) {}
    bool userDataHasChanged() override
    {
        ++*m_asked;
        return m_answer;
    }

private:
    bool m_answer;
    int* m_asked;
};

// Records the state-mask operations that reach it.
class MaskSpyBinder : public UIDataMapBase
{
public:
    // Every override logs its argument and then calls the base, so behaviour is unchanged and the
    // lists show which virtuals the base setters reach, in order.
    explicit MaskSpyBinder(double* value) : UIDataMapBase(nullptr, "m", value) {}
    void setStateMaskBits(unsigned int bits) override
    {
        setBits << bits;
        UIDataMapBase::setStateMaskBits(bits);
    }
    void clearStateMaskBits(unsigned int bits) override
    {
        clearedBits << bits;
        UIDataMapBase::clearStateMaskBits(bits);
    }
    void setOverrideDecimals(bool on) override
    {
        overrideCalls << on;
        UIDataMapBase::setOverrideDecimals(on);
    }
    void setBackupDone(bool on) override
    {
        backupDoneCalls << on;
        UIDataMapBase::setBackupDone(on);
    }
    QList<unsigned int> setBits;
    QList<unsigned int> clearedBits;
    QList<bool> overrideCalls;
    QList<bool> backupDoneCalls;
};

} // namespace

class tst_BinderBase : public QObject
{
    Q_OBJECT

private slots:
    void dataTypeFollowsTheVariable();
    void userValueText_data();
    void userValueText();
    void setDecimalsOverridesThroughTheVirtualSetter();
    void setStringParsesPerType_data();
    void setStringParsesPerType();
    void setStringIntoBool_data();
    void setStringIntoBool();
    void settersOfAnotherTypeDoNothing();
    void coordinateTakesNumberOnlyFromSetDouble();
    void gettersGiveDefaultsForAnotherType();
    void firstBackupWinsAndRestoresRepeatedly();
    void resetBackupDoneTakesANewCopy();
    void doubleChangeTestIsStrict_data();
    void doubleChangeTestIsStrict();
    void changeTestPerType();
    void backupKeepsItsTypeWhenRebound();
    void typeNoneBacksUpNothingButSetsTheBit();
    void stateMaskBits();
    void settersGoThroughTheVirtualOperations();
    void validatorsUseTheCLocale();
    void listChangeTestStopsAtFirstChange();
    void listOperationsWalkEveryBinder();
    void lookupHandsOutTheFirstWidget();
    void lookupWithoutWidgetIsFalse();
    void userDataMatchesItsPointer();
    void bindersWithAParentStayHidden();
};

// The type code follows the pointer's type, from 0 with no variable up to 10 for ZelCoordinate, in
// the order the lines below check.
void tst_BinderBase::dataTypeFollowsTheVariable()
{
    QString s;
    double d = 0;
    int i = 0;
    long l = 0;
    bool b = false;
    QColor c;
    QFont f;
    ZelColor zc;
    ZelFontSpec zf;
    ZelCoordinate zk;
    QCOMPARE(UIDataMapBase(nullptr, "n").GetDataType(), 0);
    QCOMPARE(UIDataMapBase(nullptr, "n", &s).GetDataType(), 1);
    QCOMPARE(UIDataMapBase(nullptr, "n", &d).GetDataType(), 2);
    QCOMPARE(UIDataMapBase(nullptr, "n", &i).GetDataType(), 3);
    QCOMPARE(UIDataMapBase(nullptr, "n", &l).GetDataType(), 4);
    QCOMPARE(UIDataMapBase(nullptr, "n", &b).GetDataType(), 5);
    QCOMPARE(UIDataMapBase(nullptr, "n", &c).GetDataType(), 6);
    QCOMPARE(UIDataMapBase(nullptr, "n", &f).GetDataType(), 7);
    QCOMPARE(UIDataMapBase(nullptr, "n", &zc).GetDataType(), 8);
    QCOMPARE(UIDataMapBase(nullptr, "n", &zf).GetDataType(), 9);
    QCOMPARE(UIDataMapBase(nullptr, "n", &zk).GetDataType(), 10);

    // The name passed in does not become the objectName. A new binder starts with two decimals, an
    // empty mask and no validator.
    UIDataMapBase binder(nullptr, "EngineMfg", &s);
    QVERIFY(binder.objectName().isEmpty());
    QCOMPARE(binder.GetDecimals(), 2);
    QCOMPARE(binder.stateMask(), 0u);
    QVERIFY(!binder.validator());
    // Rebinding changes both the type code and the stored pointer to the new variable.
    binder.MapData(&d);
    QCOMPARE(binder.GetDataType(), 2);
    QCOMPARE(binder.GetValuePointer(), static_cast<void*>(&d));
}

void tst_BinderBase::userValueText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("string") << 1 << "motor";
    // 3.14159 at the default two decimals rounds to "3.14".
    QTest::newRow("double, two decimals") << 2 << "3.14";
    QTest::newRow("int") << 3 << "-42";
    // 8589934592 is 2 to the 33rd, past 32 bits, so the text shows the long was not cut to an int.
    QTest::newRow("long beyond 32 bits") << 4 << "8589934592";
    // A bool comes out as the digit 1, not the word true.
    QTest::newRow("bool") << 5 << "1";
    QTest::newRow("colour keeps the caller's text") << 6 << "untouched";
}

void tst_BinderBase::userValueText()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    QString s = QStringLiteral("motor");
    double d = 3.14159;
    int i = -42;
    long l = 8589934592L;
    bool b = true;
    QColor c(Qt::red);
    std::unique_ptr<UIDataMapBase> binder;
    switch (type) {
    case 1: binder.reset(new UIDataMapBase(nullptr, "t", &s)); break;
    case 2: binder.reset(new UIDataMapBase(nullptr, "t", &d)); break;
    case 3: binder.reset(new UIDataMapBase(nullptr, "t", &i)); break;
    case 4: binder.reset(new UIDataMapBase(nullptr, "t", &l)); break;
    case 5: binder.reset(new UIDataMapBase(nullptr, "t", &b)); break;
    default: binder.reset(new UIDataMapBase(nullptr, "t", &c)); break;
    }
    // out starts as "untouched" so the colour row can show that a type with no text form hands
    // back the caller's string unchanged.
    QString out = QStringLiteral("untouched");
    QCOMPARE(binder->GetUserValue(out), expected);
}

void tst_BinderBase::setDecimalsOverridesThroughTheVirtualSetter()
{
    double d = 3.14159;
    UIDataMapBase binder(nullptr, "d", &d);
    QVERIFY(!binder.overrideDecimals());
    // SetDecimals(4) also turns on the override-decimals flag, bit 0x100. 3.14159 then rounds to
    // "3.1416".
    binder.SetDecimals(4);
    QString out;
    QCOMPARE(binder.GetUserValue(out), QStringLiteral("3.1416"));
    QVERIFY(binder.overrideDecimals());
    QCOMPARE(binder.stateMask(), 0x100u);

    // Fixed notation, no exponent and no group separators, in any locale.
    d = 1234567.5;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // With a German default, 1234567.5 still prints with a point and no grouping, padded to the
    // four decimals set above.
    QCOMPARE(binder.GetUserValue(out), QStringLiteral("1234567.5000"));
    // Restores the C locale so later tests parse and print as before.
    QLocale::setDefault(QLocale::c());
}

// Each row gives a text and, for double, int and long in turn, whether SetString accepts it and
// the value stored.
void tst_BinderBase::setStringParsesPerType_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("doubleStored");
    QTest::addColumn<double>("doubleValue");
    QTest::addColumn<bool>("intStored");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<bool>("longStored");
    QTest::addColumn<qlonglong>("longValue");

    // "1e3" is a valid double, 1000, but int and long accept only plain integer text.
    QTest::newRow("1e3") << "1e3" << true << 1000.0 << false << 0 << false << qlonglong(0);
    QTest::newRow("42") << "42" << true << 42.0 << true << 42 << true << qlonglong(42);
    QTest::newRow("-7") << "-7" << true << -7.0 << true << -7 << true << qlonglong(-7);
    QTest::newRow("2.5") << "2.5" << true << 2.5 << false << 0 << false << qlonglong(0);
    QTest::newRow("abc is refused") << "abc" << false << 0.0 << false << 0 << false << qlonglong(0);
    QTest::newRow("empty is refused") << "" << false << 0.0 << false << 0 << false << qlonglong(0);
    // Only the C locale's point is a decimal separator, so "2,5" is refused for every type.
    QTest::newRow("comma decimal is refused") << "2,5" << false << 0.0 << false << 0 << false << qlonglong(0);
    // nan, inf and 1e309, which overflows to infinity, are refused even for a double, so only
    // finite numbers get stored.
    QTest::newRow("nan is refused") << "nan" << false << 0.0 << false << 0 << false << qlonglong(0);
    QTest::newRow("inf is refused") << "inf" << false << 0.0 << false << 0 << false << qlonglong(0);
    QTest::newRow("beyond the largest double is refused") << "1e309" << false << 0.0 << false << 0 << false
                                                          << qlonglong(0);
    // 4294967296 is 2 to the 32nd, beyond any 32-bit int, so int refuses it while long and double
    // store it exactly.
    QTest::newRow("beyond int") << "4294967296" << true << 4294967296.0 << false << 0 << true
                                << qlonglong(4294967296LL);
}

void tst_BinderBase::setStringParsesPerType()
{
    QFETCH(QString, text);
    QFETCH(bool, doubleStored);
    QFETCH(double, doubleValue);
    QFETCH(bool, intStored);
    QFETCH(int, intValue);
    QFETCH(bool, longStored);
    QFETCH(qlonglong, longValue);

    // A refused text leaves the variable as it was, never 0.
    const double oldDouble = 99.5;
    // 99 is not 0, so a refusal that zeroed the variable would fail the comparisons below.
    const int oldInt = 99;
    const long oldLong = 99;
    double d = oldDouble;
    int i = oldInt;
    long l = oldLong;
    UIDataMapBase db(nullptr, "d", &d);
    UIDataMapBase ib(nullptr, "i", &i);
    UIDataMapBase lb(nullptr, "l", &l);
    QCOMPARE(db.SetString(text), doubleStored);
    QCOMPARE(ib.SetString(text), intStored);
    QCOMPARE(lb.SetString(text), longStored);
    QCOMPARE(d, doubleStored ? doubleValue : oldDouble);
    QCOMPARE(i, intStored ? intValue : oldInt);
    QCOMPARE(qlonglong(l), longStored ? longValue : qlonglong(oldLong));
}

// A bool takes numeric text, nonzero as true and 0 as false. The word "true" is refused in both
// rows, and starting from false and then from true shows the variable keeps its old value either
// way.
void tst_BinderBase::setStringIntoBool_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("after");
    QTest::newRow("2 makes true") << false << "2" << true << true;
    QTest::newRow("0 makes false") << true << "0" << true << false;
    QTest::newRow("the word true is no number") << false << "true" << false << false;
    QTest::newRow("nor is it read as false") << true << "true" << false << true;
}

void tst_BinderBase::setStringIntoBool()
{
    QFETCH(bool, before);
    QFETCH(QString, text);
    QFETCH(bool, stored);
    QFETCH(bool, after);
    bool b = before;
    UIDataMapBase binder(nullptr, "b", &b);
    QCOMPARE(binder.SetString(text), stored);
    QCOMPARE(b, after);
}

// Each setter writes only a variable of its own type: on a long, SetInt, SetDouble and SetBool
// return false and leave 3 in place.
void tst_BinderBase::settersOfAnotherTypeDoNothing()
{
    long l = 3;
    UIDataMapBase binder(nullptr, "l", &l);
    QVERIFY(!binder.SetInt(5));
    QVERIFY(!binder.SetDouble(5));
    QVERIFY(!binder.SetBool(true));
    QCOMPARE(l, 3L);
    QVERIFY(binder.SetLong(5));
    QCOMPARE(l, 5L);

    // With no variable bound, every setter and both transfer directions return false, and there is
    // no focus widget.
    UIDataMapBase none(nullptr, "n");
    QVERIFY(!none.SetString(QStringLiteral("1")));
    QVERIFY(!none.SetDouble(1));
    QVERIFY(!none.Value_to_GUI());
    QVERIFY(!none.GUI_to_Value());
    QVERIFY(!none.focusWidget());

    QColor c(Qt::red);
    UIDataMapBase colour(nullptr, "c", &c);
    // A colour is refused from text even in a colour-name form; only SetColor writes it.
    QVERIFY(!colour.SetString(QStringLiteral("#00ff00")));
    QVERIFY(colour.SetColor(Qt::blue));
    QCOMPARE(c, QColor(Qt::blue));
}

// SetDouble on a coordinate changes only the number and keeps its unit, here points.
// SetSvgCoordinate replaces the unit as well, here with millimetres.
void tst_BinderBase::coordinateTakesNumberOnlyFromSetDouble()
{
    ZelCoordinate k(12.0, ZelCoordinate::UnitPt);
    UIDataMapBase binder(nullptr, "k", &k);
    QVERIFY(binder.SetDouble(3.5));
    QCOMPARE(k.GetValue(), 3.5);
    QCOMPARE(k.GetUnits(), unsigned(ZelCoordinate::UnitPt));
    QCOMPARE(binder.GetDouble(), 3.5);
    QVERIFY(binder.SetSvgCoordinate(ZelCoordinate(2.0, ZelCoordinate::UnitMm)));
    QCOMPARE(k.GetUnits(), unsigned(ZelCoordinate::UnitMm));
}

// Getters of another type do not reinterpret the int; they give default values: 0, false, an
// invalid colour, a default font.
void tst_BinderBase::gettersGiveDefaultsForAnotherType()
{
    int i = 7;
    UIDataMapBase binder(nullptr, "i", &i);
    QCOMPARE(binder.GetInt(), 7);
    QCOMPARE(binder.GetLong(), 0L);
    QCOMPARE(binder.GetDouble(), 0.0);
    QVERIFY(!binder.GetBool());
    QVERIFY(!binder.GetColor().isValid());
    QCOMPARE(binder.GetFont(), QFont());
    QVERIFY(binder.GetSvgColor() == ZelColor());
    QVERIFY(binder.GetSvgCoordinate() == ZelCoordinate());
}

// Once a backup is done, a second backup keeps the first copy (1.0, not 2.0). Restoring does not
// clear the done flag, so restoring twice gives 1.0 both times.
void tst_BinderBase::firstBackupWinsAndRestoresRepeatedly()
{
    double d = 1.0;
    UIDataMapBase binder(nullptr, "d", &d);
    binder.backupUserData();
    QVERIFY(binder.backupDone());
    d = 2.0;
    binder.backupUserData();
    d = 3.0;
    binder.restoreUserData();
    QCOMPARE(d, 1.0);
    d = 4.0;
    binder.restoreUserData();
    QCOMPARE(d, 1.0);
}

void tst_BinderBase::resetBackupDoneTakesANewCopy()
{
    QString s = QStringLiteral("first");
    UIDataMapBase binder(nullptr, "s", &s);
    binder.backupUserData();
    s = QStringLiteral("second");
    // With the flag cleared, the binder acts as if it had no backup: the change test is false and
    // restore leaves "second". The next backup then takes a new copy.
    binder.setBackupDone(false);
    QVERIFY(!binder.userDataHasChanged());
    binder.restoreUserData();
    QCOMPARE(s, QStringLiteral("second"));
    binder.backupUserData();
    s = QStringLiteral("third");
    binder.restoreUserData();
    QCOMPARE(s, QStringLiteral("second"));
}

// The change test ignores differences of half a millionth and counts a millionth or more, in
// either direction.
void tst_BinderBase::doubleChangeTestIsStrict_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("changed");
    QTest::newRow("same") << 1.0 << false;
    QTest::newRow("half a millionth") << 1.0000005 << false;
    QTest::newRow("a hundred thousandth") << 1.00001 << true;
    // The extra 1e-12 is needed because, in doubles, 1.0 + 1e-6 minus 1.0 comes out slightly below
    // 1e-6.
    QTest::newRow("exactly a millionth is a change") << 1.0 + 1e-6 + 1e-12 << true;
    QTest::newRow("below") << 0.99999 << true;
}

void tst_BinderBase::doubleChangeTestIsStrict()
{
    QFETCH(double, value);
    QFETCH(bool, changed);
    double d = 1.0;
    UIDataMapBase binder(nullptr, "d", &d);
    d = value;
    // Before any backup the change test is false, whatever the value.
    QVERIFY(!binder.userDataHasChanged()); // no backup yet
    d = 1.0;
    binder.backupUserData();
    d = value;
    QCOMPARE(binder.userDataHasChanged(), changed);
}

// Covers every bound type: a list backup, a change to each variable, each binder reporting the
// change, then a list restore that brings back every original.
void tst_BinderBase::changeTestPerType()
{
    QString s = QStringLiteral("a");
    int i = 1;
    long l = 1;
    bool b = false;
    QColor c(Qt::red);
    QFont f(QStringLiteral("Sans"), 10);
    ZelColor zc;
    zc.Set(255, 0, 0);
    ZelFontSpec zf;
    ZelCoordinate zk(2.0, ZelCoordinate::UnitMm);
    QList<UIDataMapBase*> list;
    list << new UIDataMapBase(nullptr, "s", &s) << new UIDataMapBase(nullptr, "i", &i)
         << new UIDataMapBase(nullptr, "l", &l) << new UIDataMapBase(nullptr, "b", &b)
         << new UIDataMapBase(nullptr, "c", &c) << new UIDataMapBase(nullptr, "f", &f)
         << new UIDataMapBase(nullptr, "zc", &zc) << new UIDataMapBase(nullptr, "zf", &zf)
         << new UIDataMapBase(nullptr, "zk", &zk);
    QVERIFY(UIDataMapBase::backupUserData(list));
    QVERIFY(!UIDataMapBase::userDataHasChanged(list));

    s = QStringLiteral("b");
    i = 2;
    l = 2;
    b = true;
    c = Qt::blue;
    f.setPointSize(12);
    zc.Set(0, 0, 255);
    zf.m_Family = QStringLiteral("Serif");
    zk = ZelCoordinate(2.0, ZelCoordinate::UnitIn);
    for (UIDataMapBase* binder : list)
        QVERIFY2(binder->userDataHasChanged(), qPrintable(QString::number(binder->GetDataType())));

    QVERIFY(UIDataMapBase::restoreUserData(list));
    QCOMPARE(s, QStringLiteral("a"));
    QCOMPARE(i, 1);
    QCOMPARE(l, 1L);
    QCOMPARE(b, false);
    QCOMPARE(c, QColor(Qt::red));
    QCOMPARE(f.pointSize(), 10);
    // The restored ZelColor is the red set before the backup, not an unset colour.
    QVERIFY(zc.isNone() == false);
    QVERIFY(zf.m_Family.isEmpty());
    QCOMPARE(zk.GetUnits(), unsigned(ZelCoordinate::UnitMm));
    QVERIFY(!UIDataMapBase::userDataHasChanged(list));
    // These binders have no parent, so the test deletes them itself.
    qDeleteAll(list);
}

void tst_BinderBase::backupKeepsItsTypeWhenRebound()
{
    // A backup of a string must not be written into a double the binder was
    // rebound to, nor compared with it.
    QString s = QStringLiteral("text");
    double d = 5.0;
    UIDataMapBase binder(nullptr, "s", &s);
    binder.backupUserData();
    binder.MapData(&d);
    // The done flag and the string copy survive rebinding; that copy is what restores into `other`
    // below.
    QVERIFY(binder.backupDone());
    binder.restoreUserData();
    QCOMPARE(d, 5.0);
    QVERIFY(!binder.userDataHasChanged());

    // Rebound to a variable of the same type, the copy still restores.
    QString other = QStringLiteral("other");
    binder.MapData(&other);
    binder.restoreUserData();
    QCOMPARE(other, QStringLiteral("text"));
}

// Even with nothing to copy, backup sets the done flag; restore and the change test then do
// nothing.
void tst_BinderBase::typeNoneBacksUpNothingButSetsTheBit()
{
    UIDataMapBase binder(nullptr, "n");
    binder.backupUserData();
    QVERIFY(binder.backupDone());
    binder.restoreUserData();
    QVERIFY(!binder.userDataHasChanged());
}

void tst_BinderBase::stateMaskBits()
{
    UIDataMapBase binder(nullptr, "m");
    binder.setDisplayBlankIfZero(true);
    binder.setDisplayBlankIfDisabled(true);
    binder.setDisabled(true);
    binder.setWholeNumbersOnly(true);
    binder.setOverrideDecimals(true);
    // The asserts fix the bit layout. 0x117 is 0x100 (override decimals), 0x10 (whole numbers
    // only), 0x04 (disabled) and the two blank flags at 0x01 and 0x02. Clearing disabled gives
    // 0x113, and clearing 0x03 leaves 0x110.
    QCOMPARE(binder.stateMask(), 0x117u);
    QVERIFY(binder.displayBlankIfZero() && binder.displayBlankIfDisabled() && binder.disabled()
            && binder.wholeNumbersOnly() && binder.overrideDecimals() && !binder.backupDone());
    binder.setDisabled(false);
    QCOMPARE(binder.stateMask(), 0x113u);
    binder.clearStateMaskBits(0x03);
    QCOMPARE(binder.stateMask(), 0x110u);
    // 0x08 is the backup-done bit.
    binder.setStateMaskBits(0x08);
    QVERIFY(binder.backupDone());
    // setStateMask replaces the whole mask rather than adding bits to it.
    binder.setStateMask(0x20);
    QCOMPARE(binder.stateMask(), 0x20u);
    // The binder is never shown; its own disabled flag is not the widget's.
    QVERIFY(binder.isEnabled());
}

// A subclass that overrides these virtuals sees every change. SetDecimals goes through
// setOverrideDecimals and sets bit 0x100. Clearing whole numbers goes through clearStateMaskBits
// with 0x10. Only the first backup calls setBackupDone, which sets bit 0x08 last.
void tst_BinderBase::settersGoThroughTheVirtualOperations()
{
    double d = 1.0;
    MaskSpyBinder binder(&d);
    binder.SetDecimals(3);
    QCOMPARE(binder.overrideCalls, QList<bool>({ true }));
    QCOMPARE(binder.setBits, QList<unsigned int>({ 0x100u }));
    binder.setWholeNumbersOnly(false);
    QCOMPARE(binder.clearedBits, QList<unsigned int>({ 0x10u }));
    binder.backupUserData();
    binder.backupUserData();
    QCOMPARE(binder.backupDoneCalls, QList<bool>({ true }));
    QCOMPARE(binder.setBits.last(), 0x08u);
}

// A double gets a QDoubleValidator, and int and long both get a QIntValidator, installed on the
// edit. A string gets none, and its edit is left without one.
void tst_BinderBase::validatorsUseTheCLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    double d = 12.5;
    int i = 3;
    long l = 4;
    QString s;
    QLineEdit doubleEdit;
    QLineEdit intEdit;
    QLineEdit longEdit;
    QLineEdit stringEdit;
    UIDataMapBase db(nullptr, "d", &d);
    UIDataMapBase ib(nullptr, "i", &i);
    UIDataMapBase lb(nullptr, "l", &l);
    UIDataMapBase sb(nullptr, "s", &s);
    db.addValidator(&doubleEdit);
    ib.addValidator(&intEdit);
    lb.addValidator(&longEdit);
    sb.addValidator(&stringEdit);
    QVERIFY(qobject_cast<QDoubleValidator*>(db.validator()));
    QVERIFY(qobject_cast<QIntValidator*>(ib.validator()));
    QVERIFY(qobject_cast<QIntValidator*>(lb.validator()));
    QVERIFY(!sb.validator());
    QVERIFY(!stringEdit.validator());
    QCOMPARE(doubleEdit.validator(), db.validator());

    // The binder's own text must be acceptable on a comma locale.
    QString text;
    db.GetUserValue(text);
    int pos = 0;
    // The binder prints 12.5 as "12.50", which must pass its own validator even while the default
    // locale uses a comma.
    QCOMPARE(db.validator()->validate(text, pos), QValidator::Acceptable);
    QString comma = QStringLiteral("12,50");
    // The comma decimal and the comma-grouped "1,000" are not acceptable, so the validators follow
    // the C locale, not the German default.
    QVERIFY(db.validator()->validate(comma, pos) != QValidator::Acceptable);
    QString grouped = QStringLiteral("1,000");
    QVERIFY(ib.validator()->validate(grouped, pos) != QValidator::Acceptable);
    QLocale::setDefault(QLocale::c());

    // A second validator replaces the first on the widget.
    db.addValidator(&doubleEdit);
    QCOMPARE(doubleEdit.validator(), db.validator());
    // A null edit is ignored, and the binder keeps its validator.
    db.addValidator(static_cast<QLineEdit*>(nullptr));
    QVERIFY(db.validator());
}

void tst_BinderBase::listChangeTestStopsAtFirstChange()
{
    QList<UIDataMapBase*> empty;
    // An empty list has no changes.
    QVERIFY(!UIDataMapBase::userDataHasChanged(empty));

    int asked = 0;
    CountingBinder unchanged(false, &asked);
    CountingBinder changed(true, &asked);
    CountingBinder later(true, &asked);
    QList<UIDataMapBase*> list { &unchanged, &changed, &later };
    QVERIFY(UIDataMapBase::userDataHasChanged(list));
    // The walk asks the unchanged binder, then the changed one, and stops there; `later` is never
    // asked, so the count is 2.
    QCOMPARE(asked, 2);
}

void tst_BinderBase::listOperationsWalkEveryBinder()
{
    QList<UIDataMapBase*> empty;
    // On an empty list all four list operations report success.
    QVERIFY(UIDataMapBase::GUI_to_Value(empty));
    QVERIFY(UIDataMapBase::Value_to_GUI(empty));
    QVERIFY(UIDataMapBase::backupUserData(empty));
    QVERIFY(UIDataMapBase::restoreUserData(empty));

    double a = 1;
    double b = 2;
    UIDataMapBase first(nullptr, "a", &a);
    UIDataMapBase second(nullptr, "b", &b);
    QList<UIDataMapBase*> list { &first, &second };
    // Backup and restore reach every binder in the list, not only the first.
    UIDataMapBase::backupUserData(list);
    a = 10;
    b = 20;
    UIDataMapBase::restoreUserData(list);
    QCOMPARE(a, 1.0);
    QCOMPARE(b, 2.0);
}

void tst_BinderBase::lookupHandsOutTheFirstWidget()
{
    double d = 0;
    double other = 0;
    QLineEdit firstEdit;
    QLineEdit secondEdit;
    WidgetBinder first(&d, &firstEdit);
    WidgetBinder second(&d, &secondEdit);
    QList<UIDataMapBase*> list { &first, &second };
    QWidget* widget = nullptr;
    // Both binders hold d; the first binder in list order wins.
    QVERIFY(UIDataMapBase::lookupUserData(list, &d, &widget));
    QCOMPARE(widget, &firstEdit);

    QWidget* untouched = &secondEdit;
    // For a variable that no binder holds, the result is false and the out pointer keeps its old
    // value.
    QVERIFY(!UIDataMapBase::lookupUserData(list, &other, &untouched));
    QCOMPARE(untouched, &secondEdit);
}

void tst_BinderBase::lookupWithoutWidgetIsFalse()
{
    double d = 0;
    UIDataMapBase bare(nullptr, "bare", &d);
    QList<UIDataMapBase*> list { &bare };
    QLineEdit edit;
    QWidget* widget = &edit;
    // A binder of the variable whose focusWidget is null is passed over: the result is false and
    // the widget pointer is untouched.
    QVERIFY(!UIDataMapBase::lookupUserData(list, &d, &widget));
    QCOMPARE(widget, &edit);

    // A later binder of the variable that has a widget is handed out.
    QLineEdit later;
    WidgetBinder withWidget(&d, &later);
    list << &withWidget;
    // The walk goes on past the bare binder to the binder appended after it.
    QVERIFY(UIDataMapBase::lookupUserData(list, &d, &widget));
    QCOMPARE(widget, &later);
}

void tst_BinderBase::userDataMatchesItsPointer()
{
    double d = 0;
    double e = 0;
    ZelColor c;
    UIUserData data(&d);
    // Matching compares addresses, not values: d and e are both 0 but only &d matches. A default
    // UIUserData matches nullptr.
    QVERIFY(data.matches(&d));
    QVERIFY(!data.matches(&e));
    QVERIFY(UIUserData(&c).matches(&c));
    QVERIFY(UIUserData().matches(nullptr));
}

// A binder is a widget only for its signals: given the dialog as its parent,
// it must not show up over the dialog's top-left corner and take its clicks.
void tst_BinderBase::bindersWithAParentStayHidden()
{
    QWidget dialog;
    dialog.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("under"), &dialog);
    button->setGeometry(0, 0, 120, 40);
    auto* edit = new QLineEdit(&dialog);
    edit->move(0, 50);
    auto* box = new QComboBox(&dialog);
    box->move(0, 80);
    auto* check = new QCheckBox(&dialog);
    check->move(0, 110);
    auto* text = new QTextEdit(&dialog);
    text->setGeometry(150, 0, 100, 100);
    auto* label = new QLabel(&dialog);
    label->move(150, 150);
    double d = 1.0;
    QString s;
    int i = 0;
    bool b = false;
    double length = 24.0;
    int unit = 1;
    auto* units = new QComboBox(&dialog);
    units->move(200, 150);
    auto* withUnits = new UIValueWithUnits(&dialog, "u");
    withUnits->ConnectUI(label, edit, units);
    QVERIFY(withUnits->ConnectDimension(&length, 0, 4000, &unit));
    // One binder of each kind, all with the dialog as parent, including the units binder wired to
    // the label, edit and units box above.
    const QList<UIDataMapBase*> binders{ new UIDataMapBase(&dialog, "bare", &d),
                                         new UIEditValue(&dialog, "e", edit, &d),
                                         new UIComboBoxValue(&dialog, "c", box, &i),
                                         new UICheckBoxValue(&dialog, "k", check, &b),
                                         new UITextEditValue(&dialog, "t", text, &s),
                                         withUnits };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Showing the dialog does not show any binder; the message names the class of one that is
    // visible.
    for (UIDataMapBase* binder : binders)
        QVERIFY2(!binder->isVisible(), binder->metaObject()->className());
    // The button at the top-left gets the hit, so no binder widget lies over that corner.
    QCOMPARE(dialog.childAt(QPoint(5, 5)), button);
}

// QTEST_MAIN creates the application object that the widgets need and runs every slot above.
QTEST_MAIN(tst_BinderBase)
#include "tst_binderbase.moc"
