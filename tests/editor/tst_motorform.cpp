// The motor list and the motor form: binders and their widgets, selecting motors without
// changing them, the delays field, the derived values after a mass edit, the type box, the
// manufacturer box, the list's cells, adding and deleting motors and the form's enabled state.

#include "EditorHarness.h"

#include "CEngine.h"
#include "CEngineDataPoint.h"
#include "CEngineDatabase.h"
#include "CEngine_Preferences.h"
#include "GraphPaper.h"
#include "NewGraphLimitsDialog.h"
#include "UIDataMapBase.h"
#include "UIValueWithUnits.h"
#include "unitslib.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

const QString kFixture = QStringLiteral(BRENNIX_TEST_DATA "/form_motors.vxe");

// The binders are parentless widgets named after their field.
UIDataMapBase* binderNamed(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name) {
            if (auto* binder = qobject_cast<UIDataMapBase*>(widget))
                return binder;
        }
    }
    return nullptr;
}

// A copy of the fixture in the harness's folder, opened by the controller.
QString openCopy(EditorHarness& editor, const QString& source, const QString& name)
{
    const QString path = editor.motorFile(name, EditorHarness::readFile(source));
    QString open = path;
    editor.controller->FileRead(open);
    return path;
}

// A motor of the working database, read without moving its cursor.
const CEngine& storedMotor(EditorHarness& editor, int row)
{
    return *editor.controller->workingDatabase()->GetEngineList().at(row);
}

void selectRow(EditorHarness& editor, int row)
{
    QTableWidget* table = editor.ui().m_EngineTable;
    table->setCurrentCell(row, 0);
    table->selectRow(row);
}

// Types text into a line edit as a user does: the edit is changed and then left.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

// Types text into a line edit with the keyboard, over what it held; Return ends the entry when
// asked, otherwise the edit is left as it is, still being edited.
void typeKeys(QLineEdit* edit, const QString& text, bool pressReturn)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
    if (pressReturn)
        QTest::keyClick(edit, Qt::Key_Return);
}

// A small RASP motor of 10.8 g propellant and 23.1 g initial mass whose curve gives a total
// impulse of 1.4 + 3.0 + 6.6 + 0.5 = 11.5 N-s.
const QByteArray kSmallRaspMotor = "C6 18 70 3-5 0.0108 0.0231 E\n0.2 14\n0.5 6\n1.7 5\n1.9 0\n";
const double kSmallMotorImpulse = 11.5;

double specificImpulse(double impulse, double propellantGrams)
{
    return impulse / (propellantGrams / 1000.0) / 9.80665;
}

// The first motor of a motor file, as the motor library reads it.
CEngine readFirstMotor(const QString& path)
{
    CEngineDatabase database(path.toUtf8().constData());
    CEngine motor;
    if (database.ReadCurrentFile(false) && !database.GetEngineList().isEmpty())
        motor = *database.GetEngineList().first();
    return motor;
}

// The value the field of the form edits, as the motor holds it: its delays as text, or the
// number bit for bit.
QString heldValue(const CEngine& motor, const QString& field)
{
    if (field == QLatin1String("ejectionEdit")) {
        QStringList delays;
        for (int delay : motor.GetDelays())
            delays << QString::number(delay);
        return delays.join(QLatin1Char(','));
    }
    static const QMap<QString, const char*> elements{
        { QStringLiteral("diameterEdit"), "dia" }, { QStringLiteral("lengthEdit"), "len" },
        { QStringLiteral("initWtEdit"), "initWt" }, { QStringLiteral("propWtEdit"), "propWt" },
        { QStringLiteral("engThroatDiaEdit"), "throatDia" },
        { QStringLiteral("engExitDiaEdit"), "exitDia" },
    };
    CEngine copy = motor;
    const auto* value = static_cast<const double*>(
        copy.GetElementPointer(copy.GetElementIndex(elements.value(field))));
    return value ? QString::number(*value, 'g', 17) : QString();
}

// Types over what a field holds with the keyboard, the window active and the field focused.
void typeOver(EditorHarness& editor, QLineEdit* edit, const QString& text)
{
    editor.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
}

// Ends an entry: "tab" and "return" with the keyboard; "save" (File > Save), "other motor"
// (another motor is selected and then this one again) and "curve edit" (a point of the curve is
// moved) write the form back while the field is still being edited.
void endEntry(EditorHarness& editor, QLineEdit* edit, const QString& ending)
{
    if (ending == QLatin1String("tab")) {
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
    } else if (ending == QLatin1String("return")) {
        QTest::keyClick(edit, Qt::Key_Return);
    } else if (ending == QLatin1String("save")) {
        QVERIFY(editor.controller->FileSave());
    } else if (ending == QLatin1String("other motor")) {
        selectRow(editor, 1);
        selectRow(editor, 0);
    } else if (ending == QLatin1String("curve edit")) {
        QVERIFY(editor.controller->ModifyThrustData(2, 0.5, 7.0));
    }
}

// Answers the graph-limits dialog with the given burn time and peak thrust, or cancels it.
void answerLimits(ScriptedDialogs& dialogs, const QString& time, const QString& thrust, bool ok)
{
    dialogs.answerForm([time, thrust, ok](QDialog* dialog) {
        auto* limits = qobject_cast<NewGraphLimitsDialog*>(dialog);
        if (!limits)
            return int(QDialog::Rejected);
        // Each field is left as a user leaves it, so that its binder has taken it before the
        // dialog ends.
        typeInto(limits->ui.newBurnTimeEdit, time);
        typeInto(limits->ui.newPeakThrustEdit, thrust);
        if (!ok) {
            limits->ui.cancelButtom->click();
            return int(QDialog::Rejected);
        }
        limits->ui.okButton->click();
        return limits->result();
    });
}

} // namespace

class TestMotorForm : public QObject
{
    Q_OBJECT

private slots:
    void bindersSitOnTheirWidgets_data();
    void bindersSitOnTheirWidgets();
    void numberBindersShareTheirUnitPreference_data();
    void numberBindersShareTheirUnitPreference();
    void unitBoxesCarryUnitCodes();
    void selectingEveryMotorChangesNothing_data();
    void selectingEveryMotorChangesNothing();
    void selectingWritesEditsBackFirst();
    void delaysAreStoredAndShown_data();
    void delaysAreStoredAndShown();
    void badDelaysAreRefused_data();
    void badDelaysAreRefused();
    void delaysOfAThousandOrMoreInAFileReadAsBefore();
    void takenDelaysOutliveALaterRefusal_data();
    void takenDelaysOutliveALaterRefusal();
    void refusedTextLeavesFieldAndMotorAsTheyWere_data();
    void refusedTextLeavesFieldAndMotorAsTheyWere();
    void refusalIsToldOnceThoughTheBoxTakesTheFocus_data();
    void refusalIsToldOnceThoughTheBoxTakesTheFocus();
    void massEditDerivesValuesAgain_data();
    void massEditDerivesValuesAgain();
    void lengthEditMovesTheAutomaticCGCurve_data();
    void lengthEditMovesTheAutomaticCGCurve();
    void unchangedMassesKeepStoredValues();
    void smallMassCorrectionInACoarseUnitIsKept_data();
    void smallMassCorrectionInACoarseUnitIsKept();
    void listCellsAreNotEditedInPlace_data();
    void listCellsAreNotEditedInPlace();
    void typeReachesTheMotorOnlyWhenChosen();
    void fieldsShowInTheChosenUnits();
    void codeIsShownInTheListWhileTyped();
    void manufacturerBoxListsNamesAndOtherNames();
    void manufacturerBoxFallsBackToBuiltInNames();
    void manufacturerBoxWithoutListFileCreatesNone();
    void addedMotorKeepsItsTwoPoints();
    void newMotorNeedsABurnTimeAboveZero_data();
    void newMotorNeedsABurnTimeAboveZero();
    void motorAddedToAnOpenFileLeavesTheOthersAlone();
    void cancelledAddLeavesTheFormUsable();
    void deletingAsksAndMovesOn();
    void deletingTheLastMotorEmptiesAndDisablesTheForm();
    void enabledStateFollowsTheShownMotor();
};

void TestMotorForm::bindersSitOnTheirWidgets_data()
{
    QTest::addColumn<QString>("binder");
    QTest::addColumn<QString>("binderClass");
    QTest::addColumn<QString>("widget");

    const char* const rows[][3] = {
        { "EngineMfg", "UIComboBoxValue", "engMfgCombo" },
        { "EngineType", "UIComboBoxValue", "engTypeCombo" },
        { "EngineCode", "UIEditValue", "engCodeEdit" },
        { "EngineDelays", "UIEditValue", "ejectionEdit" },
        { "EngingDiameter", "UIValueWithUnits", "" },
        { "EngineLength", "UIValueWithUnits", "" },
        { "EngineInitWt", "UIValueWithUnits", "" },
        { "EnginePropWt", "UIValueWithUnits", "" },
        { "ThroatD", "UIValueWithUnits", "" },
        { "ExitD", "UIValueWithUnits", "" },
        { "EngineComments", "UITextEditValue", "commentsEdit" },
        { "EngineAvgThrust", "UIValueWithUnits", "" },
        { "EnginePeakThrust", "UIValueWithUnits", "" },
        { "EngineTotalImulse", "UIValueWithUnits", "" },
        { "EngineBurnTime", "UIEditValue", "burnTimeEdit" },
        { "EngineMassFraction", "UIEditValue", "massFractionEdit" },
        { "EngineISP", "UIEditValue", "ispEdit" },
        { "advAutoCalcMassCurve", "UICheckBoxValue", "autoCalcMassCurve" },
        { "massUnits", "UIComboBoxValue", "massUnits" },
        { "advAutoCalcCGCurve", "UICheckBoxValue", "autoCalcCGCurve" },
        { "cgUnits", "UIComboBoxValue", "cgUnits" },
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << row[1] << row[2];
}

void TestMotorForm::bindersSitOnTheirWidgets()
{
    QFETCH(QString, binder);
    QFETCH(QString, binderClass);
    QFETCH(QString, widget);

    EditorHarness editor;
    UIDataMapBase* found = binderNamed(binder);
    QVERIFY2(found, qPrintable(binder));
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), binderClass);
    if (!widget.isEmpty()) {
        QVERIFY(found->focusWidget());
        QCOMPARE(found->focusWidget()->objectName(), widget);
        QCOMPARE(found->focusWidget()->window(), static_cast<QWidget*>(editor.window.get()));
    }
}

void TestMotorForm::numberBindersShareTheirUnitPreference_data()
{
    QTest::addColumn<QString>("binder");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("units");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("preference");

    // Preference columns index the members below.
    QTest::newRow("EngingDiameter") << "EngingDiameter" << "diameterEdit" << "diameterUnits" << 4000.0 << 0;
    QTest::newRow("EngineLength") << "EngineLength" << "lengthEdit" << "lengthUnits" << 8000.0 << 1;
    QTest::newRow("EngineInitWt") << "EngineInitWt" << "initWtEdit" << "initWtUnits" << 4000.0 << 2;
    QTest::newRow("EnginePropWt") << "EnginePropWt" << "propWtEdit" << "propWtUnits" << 9000.0 << 3;
    QTest::newRow("ThroatD") << "ThroatD" << "engThroatDiaEdit" << "engThroatDiaUnits" << 8000.0 << 4;
    QTest::newRow("ExitD") << "ExitD" << "engExitDiaEdit" << "engExitDiaUnits" << 8000.0 << 5;
    QTest::newRow("EngineAvgThrust") << "EngineAvgThrust" << "avgThrustEdit" << "avgThrustUnits" << 4000.0 << 6;
    QTest::newRow("EnginePeakThrust") << "EnginePeakThrust" << "peakThrustEdit" << "peakThrustUnits" << 4000.0 << 7;
    QTest::newRow("EngineTotalImulse") << "EngineTotalImulse" << "totImpulseEdit" << "totalImpulseUnits" << 4000.0 << 8;
}

void TestMotorForm::numberBindersShareTheirUnitPreference()
{
    QFETCH(QString, binder);
    QFETCH(QString, edit);
    QFETCH(QString, units);
    QFETCH(double, maximum);
    QFETCH(int, preference);

    int CEngine_Preferences::* const preferences[] = {
        &CEngine_Preferences::m_nDiameterUnits, &CEngine_Preferences::m_nLengthUnits,
        &CEngine_Preferences::m_nInitMassUnits, &CEngine_Preferences::m_nPropMassUnits,
        &CEngine_Preferences::m_nThroatDiaUnits, &CEngine_Preferences::m_nExitDiaUnits,
        &CEngine_Preferences::m_nAvgThrustUnits, &CEngine_Preferences::m_nPeakThrustUnits,
        &CEngine_Preferences::m_nTotalImpulseUnits,
    };

    EditorHarness editor;
    auto* found = qobject_cast<UIValueWithUnits*>(binderNamed(binder));
    QVERIFY2(found, qPrintable(binder));
    // The binder's edit is the named one: a number typed there is the binder's shown value.
    auto* field = editor.window->findChild<QLineEdit*>(edit);
    QVERIFY(field);
    typeInto(field, QStringLiteral("1.5"));
    QCOMPARE(found->ShownValue(), 1.5);
    QCOMPARE(found->StorageMinimum(), 0.0);
    QCOMPARE(found->StorageMaximum(), maximum);

    // Choosing another unit in the field's own box changes the named preference and nothing
    // else: the binder edits the preference itself.
    CEngine_Preferences& prefs = *editor.controller->enginePreferences();
    const int count = int(sizeof(preferences) / sizeof(preferences[0]));
    QVector<int> before;
    for (int member = 0; member < count; ++member)
        before.append(prefs.*preferences[member]);
    auto* box = editor.window->findChild<QComboBox*>(units);
    QVERIFY(box);
    const int index = box->currentIndex() == 1 ? 2 : 1;
    box->setCurrentIndex(index);
    emit box->activated(index);
    QVERIFY(prefs.*preferences[preference] != before.at(preference));
    QCOMPARE(prefs.*preferences[preference], found->DisplayUnits());
    for (int other = 0; other < count; ++other) {
        if (other != preference)
            QCOMPARE(prefs.*preferences[other], before.at(other));
    }
}

void TestMotorForm::unitBoxesCarryUnitCodes()
{
    EditorHarness editor;
    Ui::MainScreen_gui& ui = editor.ui();

    QCOMPARE(ui.cgUnits->count(), 4);
    QCOMPARE(ui.cgUnits->itemData(3).toInt(), 6); // centimetres
    QCOMPARE(ui.cgUnits->itemText(3), QStringLiteral("Centimeters"));
    QCOMPARE(ui.massUnits->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(ui.massUnits->itemData(i).toInt(), i);
    QCOMPARE(ui.engTypeCombo->count(), 4);
    QCOMPARE(ui.engTypeCombo->itemText(3), QStringLiteral("Hybrid"));

    // The total impulse reads in impulse units, the thrusts in force units.
    QCOMPARE(ui.totalImpulseUnits->itemText(0), QStringLiteral("N-S"));
    QCOMPARE(ui.avgThrustUnits->itemText(0), QStringLiteral("N"));

    // Choosing centimetres for the CG curve stores the unit code 6.
    openCopy(editor, kFixture, QStringLiteral("units.vxe"));
    ui.cgUnits->setCurrentIndex(3);
    emit ui.cgUnits->activated(3);
    QCOMPARE(editor.controller->cgCurveUnits(), 6);
    QCOMPARE(ui.m_cgCurveGraph->GetLabelY(), QStringLiteral("Centimeters"));
}

void TestMotorForm::selectingEveryMotorChangesNothing_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::newRow("XML, every type") << kFixture << QStringLiteral("motors.vxe");
    QTest::newRow("RASP") << QStringLiteral(BRENNIX_TEST_DATA "/form_motors.eng")
                          << QStringLiteral("motors.eng");
    // Stored derived values and automatic curves that this program would compute otherwise,
    // as another tool may write them: looking at them must not rewrite them.
    QTest::newRow("XML from another tool")
        << QStringLiteral(BRENNIX_TEST_DATA "/foreign_motors.vxe") << QStringLiteral("foreign.vxe");
}

void TestMotorForm::selectingEveryMotorChangesNothing()
{
    QFETCH(QString, source);
    QFETCH(QString, name);

    // What the motor library itself writes for the file, untouched by any form.
    QTemporaryDir scratch;
    const QString direct = scratch.filePath(name);
    {
        CEngineDatabase database(source.toUtf8().constData());
        QVERIFY(database.ReadCurrentFile(false));
        database.SetDatabaseName(direct.toUtf8().constData());
        QVERIFY(database.SaveAllEngines());
    }

    EditorHarness editor;
    const QString path = openCopy(editor, source, name);
    const int rows = editor.motorRows();
    QVERIFY(rows >= 5);
    for (int round = 0; round < 2; ++round) {
        for (int row = 0; row < rows; ++row) {
            selectRow(editor, row);
            QCOMPARE(editor.ui().m_EngineTable->currentRow(), row);
        }
    }
    QVERIFY(editor.controller->SelectEngineByDatabaseIndex(0));
    QVERIFY(editor.controller->SelectEngineByDatabaseIndex(rows - 1));
    QVERIFY(editor.controller->SelectEngineByDatabaseIndex(rows - 1));
    selectRow(editor, 0);

    QVERIFY(!editor.controller->isModified());
    QCOMPARE(editor.controller->QuerySaveChanges(), 0);
    QCOMPARE(editor.dialogs.count(QStringLiteral("question")), 0);
    QVERIFY(editor.controller->FileSave());
    QCOMPARE(EditorHarness::readFile(path), EditorHarness::readFile(direct));
}

void TestMotorForm::selectingWritesEditsBackFirst()
{
    EditorHarness editor;
    openCopy(editor, kFixture, QStringLiteral("edits.vxe"));
    Ui::MainScreen_gui& ui = editor.ui();
    // Millimetres, so that the typed text is the stored value.
    editor.controller->enginePreferences()->m_nDiameterUnits = 1;
    selectRow(editor, 1);
    typeInto(ui.diameterEdit, QStringLiteral("38"));
    ui.commentsEdit->setPlainText(QStringLiteral("reworked"));
    QVERIFY(!editor.controller->isModified()); // still only in the form and the working motor

    selectRow(editor, 2);
    QVERIFY(editor.controller->isModified());
    const CEngine& stored = storedMotor(editor, 1);
    QCOMPARE(stored.GetDiameter(1), 38.0);
    QCOMPARE(stored.GetComments(), QStringLiteral("reworked"));
    QCOMPARE(editor.controller->workingEngine()->GetCode(), QStringLiteral("G80"));
}

void TestMotorForm::delaysAreStoredAndShown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVector<int>>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("numbers") << "3,5,7" << QVector<int>{ 3, 5, 7 } << "3,5,7";
    QTest::newRow("plugged letter") << "3,5,P" << QVector<int>{ 3, 5, 1000 } << "3,5,P";
    QTest::newRow("lower-case p") << "4,p" << QVector<int>{ 4, 1000 } << "4,P";
    QTest::newRow("word plugged") << "Plugged" << QVector<int>{ 1000 } << "P";
    QTest::newRow("word none") << "none" << QVector<int>{ 1000 } << "P";
    QTest::newRow("letter n") << "N" << QVector<int>{ 1000 } << "P";
    QTest::newRow("blanks after commas") << "3, 5, P" << QVector<int>{ 3, 5, 1000 } << "3,5,P";
    QTest::newRow("blanks around") << " 3, 5 " << QVector<int>{ 3, 5 } << "3,5";
    QTest::newRow("letter p alone") << "P" << QVector<int>{ 1000 } << "P";
    QTest::newRow("no delay first") << "0,3,P" << QVector<int>{ 0, 3, 1000 } << "0,3,P";
    QTest::newRow("word None") << "None" << QVector<int>{ 1000 } << "P";
    QTest::newRow("emptied") << "" << QVector<int>{} << "";
    QTest::newRow("longest delay") << "999,P" << QVector<int>{ 999, 1000 } << "999,P";
}

void TestMotorForm::delaysAreStoredAndShown()
{
    QFETCH(QString, typed);
    QFETCH(QVector<int>, stored);
    QFETCH(QString, shown);

    EditorHarness editor;
    openCopy(editor, kFixture, QStringLiteral("delays.vxe"));
    typeInto(editor.ui().ejectionEdit, typed);
    selectRow(editor, 1);

    const CEngine& motor = storedMotor(editor, 0);
    QCOMPARE(motor.GetDelays(), stored);
    selectRow(editor, 0);
    QCOMPARE(editor.ui().ejectionEdit->text(), shown);
}

void TestMotorForm::badDelaysAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");

    QTest::newRow("one negative delay") << "-3" << true;
    QTest::newRow("negative among others") << "3,-2" << true;
    QTest::newRow("negative after a blank") << "3, -5" << true;
    QTest::newRow("negative plugged") << "-P" << true;
    // RASP separates delays with "-"; typed here they would be one delay of 0.
    QTest::newRow("RASP-style pair") << "3-5" << true;
    QTest::newRow("RASP-style list") << "3-5-7" << true;
    QTest::newRow("plugged then RASP-style") << "P-3" << true;
    QTest::newRow("blank between") << "3 5" << true;
    QTest::newRow("fraction") << "3.5" << true;
    QTest::newRow("word") << "abc" << true;
    QTest::newRow("empty part") << "3,,5" << true;
    QTest::newRow("trailing comma") << "3,5," << true;
    QTest::newRow("beyond any number") << "99999999999" << true;
    QTest::newRow("beyond an int by one") << "2147483648" << true;
    // The model stores a plugged motor as the delay 1000: a typed delay of 1000 s or more would
    // be saved and shown as "P".
    QTest::newRow("a thousand") << "1000" << true;
    QTest::newRow("a thousand and one") << "1001" << true;
    QTest::newRow("65535") << "65535" << true;
    QTest::newRow("99999") << "99999" << true;
    QTest::newRow("a thousand after a delay") << "3,1000" << true;
    QTest::newRow("ten thousand") << "10000,21000" << true;
    QTest::newRow("largest int") << "2147483647" << true;
    // A plugged word glued to a delay is no list of delays (it read as 31000).
    QTest::newRow("digit and letter") << "3P" << true;
    QTest::newRow("two words") << "PN" << true;
    // Lists of delays: the field takes them as it always has.
    QTest::newRow("minus zero") << "-0" << false;
    QTest::newRow("plain delays") << "4,6" << false;
    QTest::newRow("plugged") << "Plugged" << false;
}

// Must pass: text that is no list of delays never reaches the motor; the field shows its last
// good delays again, whether it was left or written back while still being edited, and each
// refusal is told once, naming the forms the field takes.
void TestMotorForm::badDelaysAreRefused()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);

    EditorHarness editor;
    openCopy(editor, kFixture, QStringLiteral("negative.vxe"));
    const QVector<int> original{ 0, 3, 5, 7 };
    QCOMPARE(storedMotor(editor, 0).GetDelays(), original);
    QLineEdit* field = editor.ui().ejectionEdit;
    const QString shown = field->text();

    // Typed and left.
    typeInto(field, typed);
    QCOMPARE(field->text(), refused ? shown : typed);
    selectRow(editor, 1);
    if (!refused) {
        QVERIFY(storedMotor(editor, 0).GetDelays() != original);
        QCOMPARE(editor.dialogs.calls().size(), 0);
        return;
    }
    QCOMPARE(storedMotor(editor, 0).GetDelays(), original);
    QVERIFY(!editor.controller->isModified());
    QCOMPARE(editor.dialogs.calls().size(), 1);
    const DialogCall told = editor.dialogs.last();
    QCOMPARE(told.kind, QStringLiteral("information"));
    QCOMPARE(told.title, QStringLiteral("Invalid data - Brennix"));
    QCOMPARE(told.parent.data(), static_cast<QWidget*>(editor.window.get()));
    QVERIFY(told.text.contains(QStringLiteral("\"%1\"").arg(typed)));
    QVERIFY(told.text.contains(QStringLiteral("3,5,7")));
    QVERIFY(told.text.contains(QStringLiteral("whole seconds from 0 to 999")));
    QVERIFY(told.text.contains(QStringLiteral("P for a plugged motor")));

    // Typed with the keyboard and ended with Return.
    selectRow(editor, 0);
    typeKeys(field, typed, true);
    QCOMPARE(field->text(), shown);
    QCOMPARE(editor.controller->workingEngine()->GetDelays(), original);
    QCOMPARE(editor.dialogs.calls().size(), 2);

    // Typed and written back by a change of motor before the field was left.
    field->setText(typed);
    selectRow(editor, 1);
    QCOMPARE(storedMotor(editor, 0).GetDelays(), original);
    QVERIFY(!editor.controller->isModified());
    selectRow(editor, 0);
    QCOMPARE(field->text(), shown);
    QCOMPARE(editor.dialogs.calls().size(), 3);

    // A good text typed after a refused one is taken, without a word.
    typeInto(field, typed);
    QCOMPARE(editor.dialogs.calls().size(), 4);
    typeInto(field, QStringLiteral("4,6"));
    selectRow(editor, 1);
    QCOMPARE(storedMotor(editor, 0).GetDelays(), (QVector<int>{ 4, 6 }));
    QCOMPARE(editor.dialogs.calls().size(), 4);
    for (const DialogCall& call : editor.dialogs.calls())
        QCOMPARE(call.title, QStringLiteral("Invalid data - Brennix"));
}

// Must pass: delays of 1000 s or more that a file holds read as before: 1000 shows as "P",
// a larger delay as its number, and looking at them changes nothing.
void TestMotorForm::delaysOfAThousandOrMoreInAFileReadAsBefore()
{
    QByteArray xml = EditorHarness::readFile(kFixture);
    QVERIFY(xml.contains("delays=\"0,3,5,7\""));
    xml.replace("delays=\"0,3,5,7\"", "delays=\"3,1000,10000\"");
    EditorHarness editor;
    const QString path = editor.motorFile(QStringLiteral("large.vxe"), xml);
    QString open = path;
    editor.controller->FileRead(open);
    QCOMPARE(editor.dialogs.calls().size(), 0);
    QCOMPARE(editor.ui().ejectionEdit->text(), QStringLiteral("3,P,10000"));
    selectRow(editor, 1);
    selectRow(editor, 0);
    QCOMPARE(storedMotor(editor, 0).GetDelays(), (QVector<int>{ 3, 1000, 10000 }));
    QVERIFY(!editor.controller->isModified());
    QCOMPARE(editor.dialogs.calls().size(), 0);
}

void TestMotorForm::takenDelaysOutliveALaterRefusal_data()
{
    QTest::addColumn<QString>("savedFirst"); // delays typed and saved first; empty: none
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("ending");

    const char* const refusedTexts[] = { "1000", "3P", "abc" };
    for (const char* refused : refusedTexts) {
        for (const char* ending : { "tab", "return", "save", "other motor" }) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(refused),
                                                                   QLatin1String(ending))))
                << QString() << QString::fromLatin1(refused) << QString::fromLatin1(ending);
        }
    }
    QTest::newRow("after a save, abc, Tab") << "7" << "abc" << "tab";
    QTest::newRow("after a save, 1000, Return") << "7" << "1000" << "return";
    QTest::newRow("after a save, 3P, saved") << "7" << "3P" << "save";
}

// Must pass: delays the field took and showed stay taken when a later text is refused, before
// the form was written back or after a save: the field shows them again, and they are what the
// motor and the file get. The code and the diameter typed before keep their edits too.
void TestMotorForm::takenDelaysOutliveALaterRefusal()
{
    QFETCH(QString, savedFirst);
    QFETCH(QString, refused);
    QFETCH(QString, ending);

    EditorHarness editor;
    const QString path = editor.motorFile(QStringLiteral("delays.eng"),
        "C6 18 70 4-6 0.0108 0.0231 E\n0.2 14\n0.5 6\n1.7 5\n1.9 0\n"
        "D12 24 70 5 0.021 0.043 E\n0.3 20\n1.6 0\n");
    QString open = path;
    QVERIFY(editor.controller->FileRead(open));
    QLineEdit* delays = editor.ui().ejectionEdit;
    QCOMPARE(delays->text(), QStringLiteral("4,6"));
    // The file as the program writes it; the edits below change only the first motor's line.
    QVERIFY(editor.controller->FileSave());
    const QByteArray before = EditorHarness::readFile(path);
    const QByteArray header = "\nC6 18 70 4-6 ";
    const int at = before.indexOf(header);
    QVERIFY2(at >= 0 && before.indexOf(header, at + 1) < 0, before.constData());
    QByteArray expected = before;
    expected.replace(at, header.size(), "\nC7 25 70 9 ");

    typeOver(editor, editor.ui().engCodeEdit, QStringLiteral("C7"));
    QTest::keyClick(editor.ui().engCodeEdit, Qt::Key_Tab);
    typeOver(editor, editor.ui().diameterEdit, QStringLiteral("25"));
    QTest::keyClick(editor.ui().diameterEdit, Qt::Key_Tab);
    if (!savedFirst.isEmpty()) {
        typeOver(editor, delays, savedFirst);
        QTest::keyClick(delays, Qt::Key_Tab);
        QVERIFY(editor.controller->FileSave());
        QVERIFY(EditorHarness::readFile(path).contains("\nC7 25 70 " + savedFirst.toLatin1() + " "));
    }
    typeOver(editor, delays, QStringLiteral("9"));
    QTest::keyClick(delays, Qt::Key_Tab);
    QCOMPARE(delays->text(), QStringLiteral("9"));
    QCOMPARE(editor.dialogs.calls().size(), 0);

    typeOver(editor, delays, refused);
    endEntry(editor, delays, ending);
    QCOMPARE(delays->text(), QStringLiteral("9"));
    QCOMPARE(editor.ui().engCodeEdit->text(), QStringLiteral("C7"));
    QCOMPARE(editor.ui().diameterEdit->text().toDouble(), 25.0);
    QCOMPARE(editor.dialogs.calls().size(), 1);
    QCOMPARE(editor.dialogs.last().kind, QStringLiteral("information"));
    QVERIFY2(editor.dialogs.last().text.contains(QStringLiteral("\"%1\"").arg(refused)),
             qPrintable(editor.dialogs.last().text));
    editor.dialogs.clear();

    // A save during the refusal wrote the taken delays; otherwise they are an unsaved change
    // that Exit asks about.
    if (ending != QLatin1String("save")) {
        editor.dialogs.answerButton(QMessageBox::Cancel);
        editor.ui().fileExitAction->trigger();
        QVERIFY(editor.exitCodes.isEmpty());
        QCOMPARE(editor.dialogs.calls().size(), 1);
        QCOMPARE(editor.dialogs.last().title, QStringLiteral("Save changes? - Brennix"));
        QCOMPARE(delays->text(), QStringLiteral("9"));
        QVERIFY(editor.controller->FileSave());
        editor.dialogs.clear();
    }
    QCOMPARE(editor.controller->workingEngine()->GetDelays(), QVector<int>{ 9 });
    QCOMPARE(storedMotor(editor, 0).GetDelays(), QVector<int>{ 9 });
    QCOMPARE(EditorHarness::readFile(path), expected);
    editor.ui().fileExitAction->trigger();
    QCOMPARE(editor.dialogs.calls().size(), 0);
    QCOMPARE(editor.exitCodes, QList<int>{ 0 });
}

void TestMotorForm::refusedTextLeavesFieldAndMotorAsTheyWere_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("told"); // in the message; empty: restored without a word

    // Written as numbers, but beyond what the program holds: told.
    QTest::newRow("initial mass 1e400, Tab") << "initWtEdit" << "1e400" << "tab" << "Initial mass";
    QTest::newRow("diameter 1e400, Tab") << "diameterEdit" << "1e400" << "tab" << "Diameter";
    QTest::newRow("length -1e400, Return") << "lengthEdit" << "-1e400" << "return" << "Length";
    QTest::newRow("propellant 1e-400, Tab") << "propWtEdit" << "1e-400" << "tab"
                                            << "Propellant mass";
    QTest::newRow("throat 1.8e308, Tab") << "engThroatDiaEdit" << "1.8e308" << "tab"
                                         << "Throat diameter";
    QTest::newRow("exit 1e400, saved") << "engExitDiaEdit" << "1e400" << "save" << "Exit diameter";
    QTest::newRow("initial mass 1e400, other motor") << "initWtEdit" << "1e400" << "other motor"
                                                     << "Initial mass";
    QTest::newRow("diameter 1e400, curve edit") << "diameterEdit" << "1e400" << "curve edit"
                                                << "Diameter";
    // Plainly unfinished: the field shows the motor's value again without a word.
    QTest::newRow("initial mass emptied, Tab") << "initWtEdit" << "" << "tab" << "";
    QTest::newRow("diameter minus, Tab") << "diameterEdit" << "-" << "tab" << "";
    QTest::newRow("length 1e, Return") << "lengthEdit" << "1e" << "return" << "";
    QTest::newRow("propellant 1e, saved") << "propWtEdit" << "1e" << "save" << "";
    QTest::newRow("exit emptied, other motor") << "engExitDiaEdit" << "" << "other motor" << "";
    QTest::newRow("throat point, curve edit") << "engThroatDiaEdit" << "." << "curve edit" << "";
    // Delays of 1000 s or more, which the motor would keep as plugged.
    const QString range = QStringLiteral("from 0 to 999");
    QTest::newRow("delay 1000, Tab") << "ejectionEdit" << "1000" << "tab" << range;
    QTest::newRow("delay 1001, Tab") << "ejectionEdit" << "1001" << "tab" << range;
    QTest::newRow("delay 65535, Return") << "ejectionEdit" << "65535" << "return" << range;
    QTest::newRow("delay 99999, saved") << "ejectionEdit" << "99999" << "save" << range;
    QTest::newRow("delays 3,1000, Tab") << "ejectionEdit" << "3,1000" << "tab" << range;
    QTest::newRow("delays 3,1000, other motor") << "ejectionEdit" << "3,1000" << "other motor"
                                                << range;
    QTest::newRow("delays 4,P,1000, curve edit") << "ejectionEdit" << "4,P,1000" << "curve edit"
                                                 << range;
    QTest::newRow("delay beyond an int, Tab") << "ejectionEdit" << "99999999999" << "tab" << range;
}

// Must pass: a text a field does not take, however the field is left or the form written back,
// leaves the field showing the motor's value and the motor as it was; a number or delay the user
// may think taken is told once, an unfinished text goes back without a word. Nothing counts as
// changed: Exit asks nothing and File > Save writes the same bytes.
void TestMotorForm::refusedTextLeavesFieldAndMotorAsTheyWere()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(QString, told);

    EditorHarness editor;
    const QString path = openCopy(editor, kFixture, QStringLiteral("refused.vxe"));
    // The file as the program writes it, to compare a later save with.
    QVERIFY(editor.controller->FileSave());
    const QByteArray before = EditorHarness::readFile(path);
    auto* edit = editor.window->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    const QString shown = edit->text();
    const QString held = heldValue(storedMotor(editor, 0), field);

    typeOver(editor, edit, typed);
    endEntry(editor, edit, ending);

    QCOMPARE(edit->text(), shown);
    QCOMPARE(heldValue(*editor.controller->workingEngine(), field), held);
    QCOMPARE(heldValue(storedMotor(editor, 0), field), held);
    if (told.isEmpty()) {
        QCOMPARE(editor.dialogs.calls().size(), 0);
    } else {
        QCOMPARE(editor.dialogs.calls().size(), 1);
        const DialogCall call = editor.dialogs.last();
        QCOMPARE(call.kind, QStringLiteral("information"));
        QCOMPARE(call.title, QStringLiteral("Invalid data - Brennix"));
        QCOMPARE(call.parent.data(), static_cast<QWidget*>(editor.window.get()));
        QVERIFY2(call.text.contains(QStringLiteral("\"%1\"").arg(typed)), qPrintable(call.text));
        QVERIFY2(call.text.contains(told), qPrintable(call.text));
        // A number field's message names the value it shows again.
        if (field != QLatin1String("ejectionEdit"))
            QVERIFY2(call.text.contains(shown), qPrintable(call.text));
    }
    if (ending == QLatin1String("curve edit"))
        return; // the curve did change
    editor.dialogs.clear();
    QVERIFY(!editor.controller->isModified());
    QCOMPARE(editor.controller->QuerySaveChanges(), 0);
    QVERIFY(editor.controller->FileSave());
    QCOMPARE(editor.dialogs.calls().size(), 0);
    QCOMPARE(EditorHarness::readFile(path), before);
}

void TestMotorForm::refusalIsToldOnceThoughTheBoxTakesTheFocus_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("inches");

    QTest::newRow("initial mass, Tab") << "initWtEdit" << "1e400" << "tab" << false;
    QTest::newRow("initial mass, Return") << "initWtEdit" << "1e400" << "return" << false;
    QTest::newRow("initial mass, saved") << "initWtEdit" << "1e400" << "save" << false;
    // A double, but none in millimetres: the field's validator takes it, the binder does not.
    QTest::newRow("diameter in inches, Tab") << "diameterEdit" << "1e308" << "tab" << true;
    QTest::newRow("diameter in inches, Return") << "diameterEdit" << "1e308" << "return" << true;
    QTest::newRow("delays, Tab") << "ejectionEdit" << "1000" << "tab" << false;
    QTest::newRow("delays, Return") << "ejectionEdit" << "1000" << "return" << false;
    QTest::newRow("delays, saved") << "ejectionEdit" << "1000" << "save" << false;
}

// Must pass: a box that opens on a refusal takes the focus from the field, which is thereby
// left once more; that finds the field showing the motor's value and tells nothing again.
void TestMotorForm::refusalIsToldOnceThoughTheBoxTakesTheFocus()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(bool, inches);

    EditorHarness editor;
    if (inches)
        editor.controller->enginePreferences()->m_nDiameterUnits = DIM_INCHES;
    openCopy(editor, kFixture, QStringLiteral("focus.vxe"));
    editor.dialogs.setBoxesTakeFocus(true);
    auto* edit = editor.window->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    const QString shown = edit->text();

    typeOver(editor, edit, typed);
    endEntry(editor, edit, ending);
    QCOMPARE(edit->text(), shown);
    // The focus goes back and forth once more: still nothing to tell.
    editor.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(editor.dialogs.count(QStringLiteral("information")), 1);
    QCOMPARE(editor.dialogs.calls().size(), 1);
    QVERIFY(!editor.controller->isModified());
}

void TestMotorForm::massEditDerivesValuesAgain_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending"); // "return", "left", or "save": saved still being typed
    QTest::addColumn<double>("propellant");
    QTest::addColumn<double>("initial");

    QTest::newRow("propellant, Return") << "propWtEdit" << "12" << "return" << 12.0 << 23.1;
    QTest::newRow("propellant, left") << "propWtEdit" << "12" << "left" << 12.0 << 23.1;
    QTest::newRow("propellant, saved") << "propWtEdit" << "12" << "save" << 12.0 << 23.1;
    QTest::newRow("initial, Return") << "initWtEdit" << "25" << "return" << 10.8 << 25.0;
    QTest::newRow("initial, saved") << "initWtEdit" << "25" << "save" << 10.8 << 25.0;
}

// Must pass: a changed propellant or initial mass gives the motor the mass fraction, specific
// impulse and automatic mass curve of its new masses: in the form once the field is left (or at
// the latest when the form is written back), in its graphs, and in every file it is saved to.
void TestMotorForm::massEditDerivesValuesAgain()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(double, propellant);
    QFETCH(double, initial);

    EditorHarness editor;
    CEngine_Preferences* units = editor.controller->enginePreferences();
    units->m_nPropMassUnits = 2; // grams
    units->m_nInitMassUnits = 2;
    QString path = editor.motorFile(QStringLiteral("c6.eng"), kSmallRaspMotor);
    editor.controller->FileRead(path);
    Ui::MainScreen_gui& ui = editor.ui();
    const CEngine* motor = editor.controller->workingEngine();
    QCOMPARE(motor->GetTotalImpulse(0), kSmallMotorImpulse);
    QCOMPARE(ui.massFractionEdit->text(), QStringLiteral("46.75"));
    QCOMPARE(ui.ispEdit->text(), QString::number(specificImpulse(kSmallMotorImpulse, 10.8), 'f', 2));

    auto* edit = editor.window->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    const QString vxe = editor.files + QStringLiteral("c6.vxe");
    if (ending == QLatin1String("left"))
        typeInto(edit, typed);
    else
        typeKeys(edit, typed, ending == QLatin1String("return"));
    if (ending == QLatin1String("save")) {
        editor.dialogs.answerFile(vxe, QStringLiteral("Vexalon (*.vxe)"));
        QVERIFY(editor.controller->FileSaveAs());
    }

    const double fraction = propellant / initial * 100.0;
    const double isp = specificImpulse(kSmallMotorImpulse, propellant);
    QCOMPARE(ui.massFractionEdit->text(), QString::number(fraction, 'f', 2));
    QCOMPARE(ui.ispEdit->text(), QString::number(isp, 'f', 2));
    QVERIFY(qAbs(motor->GetMassFraction() - fraction) < 1e-9);
    QVERIFY(qAbs(motor->GetSpecificImpulse() - isp) < 1e-9);
    // The automatic mass curve starts at the new propellant mass, on the motor and its graph.
    QCOMPARE(motor->GetData().first()->GetMass(2), propellant);
    QCOMPARE(ui.m_massCurveGraph->GetPoint(0)->y, propellant);

    if (ending != QLatin1String("save")) {
        editor.dialogs.answerFile(vxe, QStringLiteral("Vexalon (*.vxe)"));
        QVERIFY(editor.controller->FileSaveAs());
    }
    const QString eng = editor.files + QStringLiteral("c6-saved.eng");
    editor.dialogs.answerFile(eng, QStringLiteral("RASP (*.eng)"));
    QVERIFY(editor.controller->FileSaveAs());
    // The XML file keeps the values it was given; the RASP file is derived again on reading:
    // both hold what a motor of these masses has.
    for (const QString& saved : { vxe, eng }) {
        const CEngine read = readFirstMotor(saved);
        QVERIFY2(qAbs(read.GetPropMass(2) - propellant) < 1e-4, qPrintable(saved));
        QVERIFY2(qAbs(read.GetMassFraction() - fraction) < 1e-3, qPrintable(saved));
        QVERIFY2(qAbs(read.GetSpecificImpulse() - isp) < 1e-3, qPrintable(saved));
        QVERIFY2(qAbs(read.GetData().first()->GetMass(2) - propellant) < 1e-4, qPrintable(saved));
    }
    QCOMPARE(ui.massFractionEdit->text(), QString::number(fraction, 'f', 2));
}

void TestMotorForm::smallMassCorrectionInACoarseUnitIsKept_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("propellant");
    QTest::newRow("0.4 mg more") << "0.0108004" << 10.8004;
    QTest::newRow("the shown text again") << "0.010800" << 10.8;
    QTest::newRow("the same number, shorter") << "0.0108" << 10.8;
}

// Must pass: a propellant mass shown in kilograms takes a correction far below a millionth of a
// kilogram, which the saved file keeps; retyping what the field shows changes nothing.
void TestMotorForm::smallMassCorrectionInACoarseUnitIsKept()
{
    QFETCH(QString, typed);
    QFETCH(double, propellant);

    EditorHarness editor;
    editor.controller->enginePreferences()->m_nPropMassUnits = MASS_KILOGRAMS;
    QString path = editor.motorFile(QStringLiteral("c6.eng"), kSmallRaspMotor);
    editor.controller->FileRead(path);
    Ui::MainScreen_gui& ui = editor.ui();
    QCOMPARE(ui.propWtEdit->text(), QStringLiteral("0.010800"));
    // The file as the program writes it, to compare a later save with.
    editor.controller->FileSave();
    const QByteArray before = EditorHarness::readFile(path);

    editor.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    ui.propWtEdit->setFocus();
    typeKeys(ui.propWtEdit, typed, false);
    QTest::keyClick(ui.propWtEdit, Qt::Key_Tab);
    QVERIFY(!ui.propWtEdit->hasFocus());
    const CEngine* motor = editor.controller->workingEngine();
    QVERIFY(qAbs(motor->GetPropMass(MASS_GRAMS) - propellant) < 1e-9);
    // The field never shows a mass the motor does not hold.
    QVERIFY(qAbs(ui.propWtEdit->text().toDouble() * 1000.0 - motor->GetPropMass(MASS_GRAMS)) < 1e-9);

    const bool changed = propellant != 10.8;
    editor.dialogs.answerButton(QMessageBox::No);
    QCOMPARE(editor.controller->QuerySaveChanges(), changed ? int(QMessageBox::No) : 0);
    QCOMPARE(editor.dialogs.count(QStringLiteral("question")), changed ? 1 : 0);
    editor.dialogs.clear();
    editor.controller->FileSave();
    if (changed)
        QVERIFY(qAbs(readFirstMotor(path).GetPropMass(MASS_GRAMS) - propellant) < 1e-9);
    else
        QCOMPARE(EditorHarness::readFile(path), before);
}

void TestMotorForm::lengthEditMovesTheAutomaticCGCurve_data()
{
    QTest::addColumn<bool>("pressReturn"); // false: saved while the length is still being typed
    QTest::newRow("Return") << true;
    QTest::newRow("saved") << false;
}

// Must pass: the automatic CG curve sits at half the motor's length, also when the length is
// saved before its field is left.
void TestMotorForm::lengthEditMovesTheAutomaticCGCurve()
{
    QFETCH(bool, pressReturn);

    EditorHarness editor;
    editor.controller->enginePreferences()->m_nLengthUnits = 1; // millimetres
    QString path = editor.motorFile(QStringLiteral("c6.eng"), kSmallRaspMotor);
    editor.controller->FileRead(path);
    Ui::MainScreen_gui& ui = editor.ui();
    const CEngine* motor = editor.controller->workingEngine();
    QVERIFY(motor->GetAutoCalcCG());
    QCOMPARE(motor->GetData().first()->GetCG(DIM_MILLIMETERS), 35.0);

    typeKeys(ui.lengthEdit, QStringLiteral("100"), pressReturn);
    const QString vxe = editor.files + QStringLiteral("c6.vxe");
    editor.dialogs.answerFile(vxe, QStringLiteral("Vexalon (*.vxe)"));
    QVERIFY(editor.controller->FileSaveAs());

    for (const CEngineDataPoint* point : motor->GetData())
        QCOMPARE(point->GetCG(DIM_MILLIMETERS), 50.0);
    QCOMPARE(ui.m_cgCurveGraph->GetPoint(0)->y, 50.0);
    const CEngine read = readFirstMotor(vxe);
    QCOMPARE(read.GetLength(DIM_MILLIMETERS), 100.0);
    for (const CEngineDataPoint* point : read.GetData())
        QCOMPARE(point->GetCG(DIM_MILLIMETERS), 50.0);
}

// Must pass: values a file stored, though this program would derive others, stay as they are
// while the masses stay, whatever else is edited; a mass edit derives them again.
void TestMotorForm::unchangedMassesKeepStoredValues()
{
    EditorHarness editor;
    CEngine_Preferences* units = editor.controller->enginePreferences();
    units->m_nDiameterUnits = 1; // millimetres
    units->m_nPropMassUnits = 2; // grams
    openCopy(editor, QStringLiteral(BRENNIX_TEST_DATA "/foreign_motors.vxe"),
             QStringLiteral("foreign.vxe"));
    Ui::MainScreen_gui& ui = editor.ui();
    // The C6 stores a specific impulse of 95 s and a mass curve point of 11 g; its curve and
    // masses would give 94.46 s and 10.96 g.
    QCOMPARE(ui.ispEdit->text(), QStringLiteral("95.00"));

    typeKeys(ui.diameterEdit, QStringLiteral("20"), true);
    typeKeys(ui.engCodeEdit, QStringLiteral("C6-3"), true);
    typeKeys(ui.propWtEdit, QStringLiteral("12.48"), true); // the mass it has
    QCOMPARE(ui.ispEdit->text(), QStringLiteral("95.00"));
    selectRow(editor, 1);
    selectRow(editor, 0);
    const CEngine& kept = storedMotor(editor, 0);
    QCOMPARE(kept.GetDiameter(1), 20.0);
    QCOMPARE(kept.GetCode(), QStringLiteral("C6-3"));
    QCOMPARE(kept.GetSpecificImpulse(), 95.0);
    QCOMPARE(kept.GetTotalImpulse(0), 11.6);
    QCOMPARE(kept.GetMassFraction(), 51.7842);
    QCOMPARE(kept.GetData().at(1)->GetMass(2), 11.0);
    QCOMPARE(ui.ispEdit->text(), QStringLiteral("95.00"));

    typeKeys(ui.propWtEdit, QStringLiteral("13"), true);
    const CEngine* motor = editor.controller->workingEngine();
    const double impulse = motor->GetTotalImpulse(0);
    QVERIFY(qAbs(impulse - 11.561) < 1e-9);
    QCOMPARE(ui.ispEdit->text(), QString::number(specificImpulse(impulse, 13.0), 'f', 2));
    QVERIFY(motor->GetData().at(1)->GetMass(2) != 11.0);
    selectRow(editor, 1);
    QVERIFY(qAbs(storedMotor(editor, 0).GetSpecificImpulse() - specificImpulse(impulse, 13.0))
            < 1e-9);
}

void TestMotorForm::listCellsAreNotEditedInPlace_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("double click") << "double click";
    QTest::newRow("F2") << "F2";
    QTest::newRow("typing") << "typing";
}

// Must pass: the list only selects; a motor's code is edited in the form. Neither a double
// click, nor F2, nor typing opens an editor in a list cell, and the code stays.
void TestMotorForm::listCellsAreNotEditedInPlace()
{
    QFETCH(QString, trigger);

    EditorHarness editor;
    openCopy(editor, kFixture, QStringLiteral("list.vxe"));
    QTableWidget* table = editor.ui().m_EngineTable;
    QTableWidgetItem* item = table->item(0, 0);
    QVERIFY(item);
    QCOMPARE(table->currentRow(), 0);

    if (trigger == QLatin1String("double click")) {
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                           table->visualItemRect(item).center());
    } else if (trigger == QLatin1String("F2")) {
        QTest::keyClick(table, Qt::Key_F2);
    }
    QTest::keyClicks(table, QStringLiteral("ZZ"));
    // An open cell editor is the index widget of its cell, a child of the viewport.
    QVERIFY(!table->indexWidget(table->currentIndex()));
    QVERIFY(table->viewport()->findChildren<QLineEdit*>().isEmpty());
    QTest::keyClick(table, Qt::Key_Return);

    QCOMPARE(item->text(), QStringLiteral("C6"));
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(editor.ui().engCodeEdit->text(), QStringLiteral("C6"));
    selectRow(editor, 1);
    QCOMPARE(storedMotor(editor, 0).GetCode(), QStringLiteral("C6"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("C6"));
    QVERIFY(!editor.controller->isModified());
}

void TestMotorForm::typeReachesTheMotorOnlyWhenChosen()
{
    EditorHarness editor;
    openCopy(editor, kFixture, QStringLiteral("type.vxe"));
    QComboBox* box = editor.ui().engTypeCombo;

    // Row 0 is single use, row 3 unspecified: each is shown in the box.
    QCOMPARE(box->currentText(), QStringLiteral("Single use"));
    selectRow(editor, 3);
    QCOMPARE(box->currentText(), QStringLiteral("Unspecified"));
    selectRow(editor, 2);
    QCOMPARE(box->currentText(), QStringLiteral("Hybrid"));
    QVERIFY(!editor.controller->isModified());

    box->setCurrentIndex(2);
    emit box->activated(2);
    selectRow(editor, 0);
    QVERIFY(editor.controller->isModified());
    const CEngine& motor = storedMotor(editor, 2);
    QCOMPARE(motor.GetType(), 3u);
}

void TestMotorForm::fieldsShowInTheChosenUnits()
{
    EditorHarness editor;
    CEngine_Preferences* units = editor.controller->enginePreferences();
    units->m_nDiameterUnits = 0; // inches
    units->m_nPropMassUnits = 3; // kilograms
    units->m_nTotalImpulseUnits = 1; // pound-force seconds
    openCopy(editor, kFixture, QStringLiteral("shown.vxe"));
    Ui::MainScreen_gui& ui = editor.ui();

    // C6: 18 mm, 12.48 g, 11.561 N-s.
    QCOMPARE(ui.diameterEdit->text().toDouble(), 0.7087);
    QCOMPARE(ui.diameterUnits->currentText(), QStringLiteral("In."));
    QCOMPARE(ui.propWtEdit->text().toDouble(), 0.01248);
    QCOMPARE(ui.totImpulseEdit->text().toDouble(), 2.599);
    QCOMPARE(ui.totalImpulseUnits->currentText(), QStringLiteral("Lbf.-S"));
    QCOMPARE(ui.burnTimeEdit->text(), QStringLiteral("1.86"));
    QCOMPARE(ui.engCodeEdit->text(), QStringLiteral("C6"));
    QCOMPARE(ui.engMfgCombo->currentText(), QStringLiteral("Estes"));

    // Non-ASCII text is shown as it was stored.
    selectRow(editor, 4);
    QCOMPARE(ui.engCodeEdit->text(), QString::fromUtf8("B6-µ"));
    QCOMPARE(ui.engMfgCombo->currentText(), QString::fromUtf8("Société Fusée"));
    QCOMPARE(ui.commentsEdit->toPlainText(), QString::fromUtf8("Schub gemessen — Prüfstand Nº 2"));
    QCOMPARE(ui.ejectionEdit->text(), QStringLiteral("4,P"));
    QVERIFY(!ui.autoCalcMassCurve->isChecked());
    QVERIFY(!editor.controller->isModified());
}

void TestMotorForm::codeIsShownInTheListWhileTyped()
{
    EditorHarness editor;
    openCopy(editor, kFixture, QStringLiteral("code.vxe"));
    QTableWidget* table = editor.ui().m_EngineTable;
    QLineEdit* code = editor.ui().engCodeEdit;
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("C6"));

    code->setText(QStringLiteral("C6-3"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("C6-3"));
    code->setText(QString());
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("C6-3"));
    // The code reaches the motor with the next write-back; an empty code is listed as "<New>".
    selectRow(editor, 1);
    editor.controller->LoadEngineSelectorList();
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("<New>"));
}

void TestMotorForm::manufacturerBoxListsNamesAndOtherNames()
{
    EditorHarness editor;
    QComboBox* box = editor.ui().engMfgCombo;
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items.first(), QStringLiteral("AeroTech"));
    QVERIFY(items.contains(QStringLiteral("   [AT] AeroTech")));
    QVERIFY(items.contains(QStringLiteral("   [Tavrel Components] Tavrel")));
    QCOMPARE(items.size(), 4 + 9);

    // Choosing an other name stores that name.
    openCopy(editor, kFixture, QStringLiteral("mfg.vxe"));
    const int index = items.indexOf(QStringLiteral("   [QU] Quest"));
    box->setCurrentIndex(index);
    emit box->activated(index);
    selectRow(editor, 1);
    const CEngine& motor = storedMotor(editor, 0);
    QCOMPARE(motor.GetMfg(), QStringLiteral("QU"));
}

void TestMotorForm::manufacturerBoxFallsBackToBuiltInNames()
{
    // No manufacturer list and no folder for it: the list cannot be opened.
    EditorHarness editor(EditorHarness::StartNow, QByteArray());
    QComboBox* box = editor.ui().engMfgCombo;
    QCOMPARE(box->count(), 17);
    QCOMPARE(box->itemText(0), QStringLiteral("AeroTech"));
    QCOMPARE(box->itemText(2), QStringLiteral("Tavrel"));
    QCOMPARE(box->itemText(16), QStringLiteral("West Coast"));
    const QStringList builtIn = {
        "AeroTech", "Animal Motor Works", "Tavrel", "Centuri", "Cesaroni", "Ellis Mountain",
        "Estes", "Flight Systems", "HyperTek", "Kosdon", "Kosdon by AeroTech", "Public Missiles",
        "Propulsion Polymers", "Quest", "RATT Works", "Rocket Vision", "West Coast",
    };
    for (int i = 0; i < builtIn.size(); ++i)
        QCOMPARE(box->itemText(i), builtIn.at(i));
    // The record database has told the user why.
    QCOMPARE(editor.dialogs.count(QStringLiteral("information")), 1);
    QCOMPARE(editor.dialogs.calls().first().title, QStringLiteral("Vexalon"));

    // A motor's own manufacturer is still shown and kept.
    openCopy(editor, kFixture, QStringLiteral("builtin.vxe"));
    selectRow(editor, 4);
    QCOMPARE(box->currentText(), QString::fromUtf8("Société Fusée"));
    selectRow(editor, 0);
    selectRow(editor, 4);
    QVERIFY(!editor.controller->isModified());
}

void TestMotorForm::manufacturerBoxWithoutListFileCreatesNone()
{
    // The list's folder exists but the list does not. Reading the list never writes it, so no
    // empty list appears beside the user's files: the box offers the built-in names.
    EditorHarness editor(EditorHarness::StartLater, QByteArray());
    QVERIFY(QDir().mkpath(editor.dataRoot + QStringLiteral("DATA")));
    editor.start();
    QVERIFY(!QFileInfo::exists(editor.vendorListPath()));
    QCOMPARE(editor.ui().engMfgCombo->count(), 17);
    QCOMPARE(editor.dialogs.count(QStringLiteral("information")), 1);

    // A motor's own manufacturer is still shown, and looking at it changes nothing.
    openCopy(editor, kFixture, QStringLiteral("nolist.vxe"));
    QCOMPARE(editor.ui().engMfgCombo->currentText(), QStringLiteral("Estes"));
    QVERIFY(!editor.controller->isModified());
}

void TestMotorForm::addedMotorKeepsItsTwoPoints()
{
    EditorHarness editor;
    answerLimits(editor.dialogs, QStringLiteral("2.5"), QStringLiteral("40"), true);
    QVERIFY(editor.controller->HandleAddNewEngine());
    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Brennix - New Engine Time and Thrust"));

    QVERIFY(editor.controller->workingDatabase());
    QCOMPARE(editor.motorRows(), 1);
    QCOMPARE(editor.ui().m_EngineTable->item(0, 0)->text(), QStringLiteral("<New>"));
    CEngine* motor = editor.controller->workingEngine();
    QCOMPARE(motor->GetData().size(), 2);
    QCOMPARE(motor->GetData().at(1)->GetTime(), 2.5);
    QCOMPARE(motor->GetTempPeakThrust(0), 40.0);
    QVERIFY(editor.ui().engCodeEdit->isEnabled());
    QCOMPARE(editor.ui().m_GraphPaperControl->GetPointCount(), 2);
    // Ten fixed divisions of the step chosen for 40 N.
    QCOMPARE(editor.ui().m_GraphPaperControl->VSizeY(), 10 * GetOptimalGraphStep(40.0, 10));

    // The points reach the database with the next write-back.
    typeInto(editor.ui().engCodeEdit, QStringLiteral("H99"));
    editor.controller->GUI_To_Engine();
    const CEngine& stored = storedMotor(editor, 0);
    QCOMPARE(stored.GetData().size(), 2);
    QCOMPARE(stored.GetCode(), QStringLiteral("H99"));
}

void TestMotorForm::newMotorNeedsABurnTimeAboveZero_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("corrected"); // false: cancelled after the refusal

    QTest::newRow("zero") << "0" << true;
    QTest::newRow("zero with decimals") << "0.000" << true;
    QTest::newRow("negative") << "-1.5" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("no number") << "soon" << true;
    QTest::newRow("nan") << "nan" << true;
    QTest::newRow("zero, then cancelled") << "0" << false;
}

// Must pass: the new-motor dialog refuses a burn time that is not above zero with a message and
// stays open; only a corrected burn time makes a motor, whose curve then ends at that time.
void TestMotorForm::newMotorNeedsABurnTimeAboveZero()
{
    QFETCH(QString, time);
    QFETCH(bool, corrected);

    EditorHarness editor;
    openCopy(editor, kFixture, QStringLiteral("newmotor.vxe"));
    const int rows = editor.motorRows();
    QStringList steps;
    editor.dialogs.answerForm([&](QDialog* dialog) {
        auto* limits = qobject_cast<NewGraphLimitsDialog*>(dialog);
        if (!limits)
            return int(QDialog::Rejected);
        QSignalSpy accepted(limits, &QDialog::accepted);
        limits->ui.newBurnTimeEdit->setText(time);
        limits->ui.newPeakThrustEdit->setText(QStringLiteral("40"));
        limits->ui.okButton->click();
        const DialogCall said = editor.dialogs.last();
        if (said.kind == QStringLiteral("warning") && said.parent.data() == limits)
            steps << QStringLiteral("warned over the dialog");
        if (accepted.count() == 0 && limits->result() != QDialog::Accepted)
            steps << QStringLiteral("kept open");
        if (!corrected) {
            limits->ui.cancelButtom->click();
            return limits->result();
        }
        limits->ui.newBurnTimeEdit->setText(QStringLiteral("2.5"));
        limits->ui.okButton->click();
        if (accepted.count() == 1)
            steps << QStringLiteral("accepted");
        return limits->result();
    });
    editor.dialogs.answerButton(QMessageBox::Ok);
    QVERIFY(editor.controller->HandleAddNewEngine());

    QCOMPARE(editor.dialogs.count(QStringLiteral("warning")), 1);
    const DialogCall warning = editor.dialogs.calls().at(1);
    QCOMPARE(warning.kind, QStringLiteral("warning"));
    QCOMPARE(warning.title, QStringLiteral("Brennix"));
    QCOMPARE(warning.text, QStringLiteral("The burn time of a new engine must be greater than zero."));
    QCOMPARE(editor.dialogs.pending(), 0);

    QStringList expected{ QStringLiteral("warned over the dialog"), QStringLiteral("kept open") };
    if (!corrected) {
        QCOMPARE(steps, expected);
        QCOMPARE(editor.motorRows(), rows);
        return;
    }
    QCOMPARE(steps, expected << QStringLiteral("accepted"));
    QCOMPARE(editor.motorRows(), rows + 1);
    const CEngine* motor = editor.controller->workingEngine();
    QCOMPARE(motor->GetData().size(), 2);
    QCOMPARE(motor->GetData().at(0)->GetTime(), 0.0);
    QCOMPARE(motor->GetData().at(1)->GetTime(), 2.5);
    QCOMPARE(motor->GetTempBurnTime(), 2.5);
}

void TestMotorForm::motorAddedToAnOpenFileLeavesTheOthersAlone()
{
    EditorHarness editor;
    openCopy(editor, kFixture, QStringLiteral("added.vxe"));
    selectRow(editor, 1);
    typeInto(editor.ui().engCodeEdit, QStringLiteral("F41"));
    answerLimits(editor.dialogs, QStringLiteral("3"), QStringLiteral("20"), true);
    QVERIFY(editor.controller->HandleAddNewEngine());

    // The new motor is the last row, shown and selected; the edit of the motor shown before
    // reached its own row.
    QCOMPARE(editor.motorRows(), 6);
    QCOMPARE(editor.ui().m_EngineTable->currentRow(), 5);
    QCOMPARE(editor.controller->workingDatabase()->GetCurrentEngineIndex(), 5);
    QCOMPARE(editor.ui().engCodeEdit->text(), QString());
    QCOMPARE(storedMotor(editor, 1).GetCode(), QStringLiteral("F41"));

    // Moving away writes the new motor back into its own row with its two points.
    typeInto(editor.ui().engCodeEdit, QStringLiteral("K1"));
    selectRow(editor, 0);
    const CEngine& added = storedMotor(editor, 5);
    QCOMPARE(added.GetCode(), QStringLiteral("K1"));
    QCOMPARE(added.GetData().size(), 2);
    QCOMPARE(added.GetData().last()->GetTime(), 3.0);
    QCOMPARE(storedMotor(editor, 1).GetCode(), QStringLiteral("F41"));
    QCOMPARE(storedMotor(editor, 4).GetCode(), QString::fromUtf8("B6-µ"));
    QCOMPARE(editor.ui().m_EngineTable->item(5, 0)->text(), QStringLiteral("K1"));
}

void TestMotorForm::cancelledAddLeavesTheFormUsable()
{
    EditorHarness editor;
    openCopy(editor, kFixture, QStringLiteral("cancel.vxe"));
    selectRow(editor, 1);
    answerLimits(editor.dialogs, QStringLiteral("1"), QStringLiteral("1"), false);
    editor.controller->HandleAddNewEngine();
    QCOMPARE(editor.motorRows(), 5);

    // Edits still reach the shown motor, and it can still be deleted.
    typeInto(editor.ui().engCodeEdit, QStringLiteral("F42"));
    selectRow(editor, 0);
    const CEngine& stored = storedMotor(editor, 1);
    QCOMPARE(stored.GetCode(), QStringLiteral("F42"));

    selectRow(editor, 1);
    answerLimits(editor.dialogs, QString(), QString(), false);
    editor.controller->HandleAddNewEngine();
    editor.dialogs.answerButton(QMessageBox::Yes);
    editor.controller->HandleDeleteEngine();
    QCOMPARE(editor.motorRows(), 4);

    // Cancelling the first motor of a program without a file leaves an empty untitled file.
    EditorHarness fresh;
    answerLimits(fresh.dialogs, QString(), QString(), false);
    fresh.controller->HandleAddNewEngine();
    QVERIFY(fresh.controller->workingDatabase());
    QCOMPARE(fresh.controller->workingDatabase()->GetEngineCount(), 0);
    QCOMPARE(fresh.motorRows(), 0);
}

void TestMotorForm::deletingAsksAndMovesOn()
{
    EditorHarness editor;
    openCopy(editor, kFixture, QStringLiteral("delete.vxe"));
    selectRow(editor, 1);

    editor.dialogs.answerButton(QMessageBox::No);
    editor.controller->HandleDeleteEngine();
    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Delete engine? - Brennix"));
    QCOMPARE(editor.dialogs.last().text, QStringLiteral("Really delete the selected engine?"));
    QVERIFY(!editor.dialogs.last().hadParent);
    QCOMPARE(editor.motorRows(), 5);

    editor.dialogs.answerButton(QMessageBox::Yes);
    editor.controller->HandleDeleteEngine();
    QCOMPARE(editor.motorRows(), 4);
    QCOMPARE(editor.ui().m_EngineTable->item(1, 0)->text(), QStringLiteral("G80"));
    QCOMPARE(editor.ui().m_EngineTable->currentRow(), 1);
    QCOMPARE(editor.ui().engCodeEdit->text(), QStringLiteral("G80"));
    QVERIFY(editor.controller->isModified());

    // Deleting the last row shows the row before it.
    selectRow(editor, 3);
    editor.dialogs.answerButton(QMessageBox::Yes);
    editor.controller->HandleDeleteEngine();
    QCOMPARE(editor.ui().engCodeEdit->text(), QStringLiteral("A8"));
    QCOMPARE(editor.ui().m_EngineTable->currentRow(), 2);
}

void TestMotorForm::deletingTheLastMotorEmptiesAndDisablesTheForm()
{
    EditorHarness editor;
    const QByteArray one = "C6 18 70 3-5 0.0108 0.0231 E\n0.1 10\n0.5 4\n0.8 0\n";
    QString path = editor.motorFile(QStringLiteral("one.eng"), one);
    editor.controller->FileRead(path);
    QCOMPARE(editor.motorRows(), 1);

    editor.dialogs.answerButton(QMessageBox::Yes);
    editor.controller->HandleDeleteEngine();
    QCOMPARE(editor.motorRows(), 0);
    QCOMPARE(editor.ui().engCodeEdit->text(), QString());
    QCOMPARE(editor.ui().ejectionEdit->text(), QString());
    QVERIFY(!editor.ui().engCodeEdit->isEnabled());
    QVERIFY(!editor.ui().m_DeleteEngineButton->isEnabled());
    QVERIFY(editor.ui().m_AddEngineButton->isEnabled());
    QCOMPARE(editor.ui().m_GraphPaperControl->GetPointCount(), 0);

    // Nothing is shown: deleting asks nothing and does nothing.
    editor.dialogs.clear();
    editor.controller->HandleDeleteEngine();
    QCOMPARE(editor.dialogs.calls().size(), 0);
}

void TestMotorForm::enabledStateFollowsTheShownMotor()
{
    EditorHarness editor;
    Ui::MainScreen_gui& ui = editor.ui();
    QWidget* const form[] = {
        ui.m_DeleteEngineButton, ui.engMfgCombo, ui.engCodeEdit, ui.diameterEdit, ui.lengthEdit,
        ui.ejectionEdit, ui.propWtEdit, ui.initWtEdit, ui.commentsEdit,
        ui.SetNewGraphLimitsButton, ui.autoCalcCGCurve, ui.autoCalcMassCurve, ui.m_cgCurveGraph,
        ui.m_massCurveGraph, ui.m_GraphPaperControl,
    };
    // Widgets the form's state leaves alone.
    QWidget* const untouched[] = { ui.engTypeCombo, ui.diameterUnits, ui.engThroatDiaEdit,
                                   ui.avgThrustEdit, ui.SetGraphDisplayProperties };
    for (QWidget* widget : form)
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
    for (QWidget* widget : untouched)
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
    QVERIFY(ui.m_AddEngineButton->isEnabled());

    openCopy(editor, kFixture, QStringLiteral("enabled.vxe"));
    for (QWidget* widget : form)
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));

    // A rebuilt list shows no motor until one is selected again.
    editor.controller->LoadEngineSelectorList();
    editor.controller->SetUIFeedback();
    QVERIFY(!ui.engCodeEdit->isEnabled());
    QVERIFY(editor.controller->SelectEngineByDatabaseIndex(2));
    QVERIFY(ui.engCodeEdit->isEnabled());
    QVERIFY(!editor.controller->SelectEngineByDatabaseIndex(5));
}

BRENNIX_EDITOR_TEST_MAIN(TestMotorForm)
#include "tst_motorform.moc"
