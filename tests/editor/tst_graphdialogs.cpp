// The graph-limits and graph-properties dialogs as the controller runs them: what they show,
// what OK and Cancel take over, and where the values end up.

#include "EditorHarness.h"

#include "CEngine.h"
#include "CEngineDatabase.h"
#include "GraphPaper.h"
#include "GraphPaperStyle.h"
#include "GraphPropertiesDialog.h"
#include "NewGraphLimitsDialog.h"
#include "StyledButton.h"
#include "unitslib.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Path of the motor database every test starts from; openFixture and
// takenStepOutlivesALaterRefusal read its bytes and hand them to editor.motorFile, so the tests
// open a file written for them rather than this one.
const QString kFixture = QStringLiteral(BRENNIX_TEST_DATA "/form_motors.vxe");

// Copies the fixture into a file named dialogs.vxe, reads it through the controller and, for a
// nonzero row, selects that engine. Row 0 relies on whichever engine FileRead leaves working.
// QVERIFY in a void helper only returns from the helper, so the calling test goes on after a
// failed selection.
void openFixture(EditorHarness& editor, int row = 0)
{
    QString path = editor.motorFile(QStringLiteral("dialogs.vxe"), EditorHarness::readFile(kFixture));
    editor.controller->FileRead(path);
    if (row != 0)
        QVERIFY(editor.controller->SelectEngineByDatabaseIndex(row));
}

// Fills the limits dialog and presses OK or Cancel; unit < 0 leaves the unit box alone.
void answerLimits(ScriptedDialogs& dialogs, const QString& time, const QString& thrust,
                  bool ok, int unit = -1, QStringList* seen = nullptr)
{
    // The answer is queued on the harness and runs when the controller next runs a form. Capturing
    // by copy keeps the texts and flags alive after this helper returns, but seen is a pointer, so
    // the caller's list must outlive that form.
    dialogs.answerForm([=](QDialog* dialog) {
        auto* limits = qobject_cast<NewGraphLimitsDialog*>(dialog);
        // Any other dialog class is rejected rather than driven, so a form reaching the wrong
        // answer ends as Rejected instead of dereferencing a null pointer.
        if (!limits)
            return int(QDialog::Rejected);
        Ui::NewGraphLimitsDialog_gui& ui = limits->ui;
        // Records what the dialog offered before any edit, in a fixed order the tests index: 0
        // burn time, 1 peak thrust, 2 unit text, 3 object name.
        if (seen)
            *seen << ui.newBurnTimeEdit->text() << ui.newPeakThrustEdit->text()
                  << ui.newPeakThrustUnits->currentText() << limits->objectName();
        // setCurrentIndex alone never emits activated, which Qt sends only for user choices, so
        // the signal is emitted by hand to run whatever the dialog ties to a chosen unit.
        if (unit >= 0) {
            ui.newPeakThrustUnits->setCurrentIndex(unit);
            emit ui.newPeakThrustUnits->activated(unit);
        }
        // The texts are set after the unit change, so whatever the unit handler does to the fields
        // cannot replace the numbers typed here.
        ui.newBurnTimeEdit->setText(time);
        ui.newPeakThrustEdit->setText(thrust);
        (ok ? ui.okButton : ui.cancelButtom)->click();
        // The button's click handler sets the dialog's result; that Accepted or Rejected value is
        // what this answer returns for the form.
        return limits->result();
    });
}

using PropertiesAnswer = std::function<void(GraphPropertiesDialog*)>;

// Lets the test work the properties dialog, then presses OK or Cancel.
void answerProperties(ScriptedDialogs& dialogs, PropertiesAnswer work, bool ok)
{
    // Same routing as answerLimits; work is copied into the answer, so any references it captures
    // must stay valid until the form runs.
    dialogs.answerForm([=](QDialog* dialog) {
        auto* properties = qobject_cast<GraphPropertiesDialog*>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        // The test's edits happen first, so OK or Cancel acts on the widgets as the callback left
        // them.
        work(properties);
        (ok ? properties->ui.OKButton : properties->ui.cancelButton)->click();
        return properties->result();
    });
}

} // namespace

// Each private slot is one QtTest case, and a slot ending in _data supplies the rows for the slot
// of the same name. Every case builds its own EditorHarness, so no dialog answers, settings or
// open files carry from one case to the next.
class TestGraphDialogs : public QObject
{
    Q_OBJECT

private slots:
    void limitsWidenTheThrustGraph_data();
    void limitsWidenTheThrustGraph();
    void limitsAreNoChangeOfTheFile();
    void limitsInPoundsForceAreStoredInNewtons();
    void cancelledLimitsChangeNothing();
    void limitsTypedAndLeftAreDroppedUnlessOK_data();
    void limitsTypedAndLeftAreDroppedUnlessOK();
    void limitsOfZeroAreTaken();
    void limitNotTakenIsRefusedInSight_data();
    void limitNotTakenIsRefusedInSight();
    void escapeRejectsBothDialogs();
    void propertiesDialogShowsTheMotorsAxes();
    void zeroStepsShowAsTypedAndLetTheGraphsChoose();
    void automaticStepIsStoredAsMinusOne();
    void axisValueNotTakenIsRefusedInSight_data();
    void axisValueNotTakenIsRefusedInSight();
    void takenStepOutlivesALaterRefusal_data();
    void takenStepOutlivesALaterRefusal();
    void axisSettingsCountAsAChangeOfTheFile();
    void unitsChosenInTheDialogRedrawTheGraphs();
    void colourChangePreviewsAndIsSaved();
    void cancelAfterAColourChangeKeepsTheStyle();
    void fontButtonEditsTheLabelFont();
};

void TestGraphDialogs::limitsWidenTheThrustGraph_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("thrust");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");

    // C6 burns 1.86 s and peaks at 14.1 N; the ranges are ten fixed divisions.
    QTest::newRow("wider and higher") << "4" << "30" << 10 * GetOptimalGraphStep(4, 10)
                                      << 10 * GetOptimalGraphStep(30, 10);
    // Limits below the curve's own range do not shrink the graph: the expected sizes come from the
    // curve's burn time and peak, not from the typed 1 and 5.
    QTest::newRow("smaller than the curve") << "1" << "5" << 10 * GetOptimalGraphStep(1.86, 10)
                                            << 10 * GetOptimalGraphStep(14.1, 10);
}

// Drives the limits dialog through the window's button and checks the dialog's title, class,
// parent and starting values, then the stored limits and the sizes of the thrust and mass graphs.
void TestGraphDialogs::limitsWidenTheThrustGraph()
{
    QFETCH(QString, time);
    QFETCH(QString, thrust);
    QFETCH(double, width);
    QFETCH(double, height);

    EditorHarness editor;
    openFixture(editor);
    QStringList seen;
    answerLimits(editor.dialogs, time, thrust, true, -1, &seen);
    // Clicking the button, rather than calling setGraphLimits, also checks that the button is
    // wired to the limits dialog.
    editor.ui().SetNewGraphLimitsButton->click();

    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Brennix - Set Graph Limits"));
    QCOMPARE(editor.dialogs.last().dialogClass, QStringLiteral("NewGraphLimitsDialog"));
    QVERIFY(editor.dialogs.last().parent == editor.window.get());
    // The dialog starts from the range of the last redraw.
    QCOMPARE(seen.at(0), QStringLiteral("1.86"));
    // Compared as a number, so only the value is checked, not how the field formats it.
    QCOMPARE(seen.at(1).toDouble(), 14.1);
    QCOMPARE(seen.at(2), QStringLiteral("N"));
    QCOMPARE(seen.at(3), QStringLiteral("GraphLimits"));

    CEngine* motor = editor.controller->workingEngine();
    // The stored limits are the typed values even in the row below the curve, where the burn time
    // stays 1 while the graph is sized from 1.86.
    QCOMPARE(motor->GetTempBurnTime(), time.toDouble());
    QCOMPARE(motor->GetTempPeakThrust(0), thrust.toDouble());
    GraphPaper* graph = editor.ui().m_GraphPaperControl;
    QCOMPARE(graph->VSizeX(), width);
    QCOMPARE(graph->VSizeY(), height);
    // The mass curve graph is expected to share the thrust graph's time width.
    QCOMPARE(editor.ui().m_massCurveGraph->VSizeX(), width);
}

// Sets limits, moves to another motor and back, and checks the limits stay on the motor without
// ever counting as a change that needs saving.
void TestGraphDialogs::limitsAreNoChangeOfTheFile()
{
    EditorHarness editor;
    openFixture(editor);
    answerLimits(editor.dialogs, QStringLiteral("5"), QStringLiteral("50"), true);
    editor.controller->setGraphLimits();
    // Selecting another engine would commit any pending edit of the working one; isModified
    // staying false shows the limits did not count as one.
    editor.controller->SelectEngineByDatabaseIndex(1);
    QVERIFY(!editor.controller->isModified());

    // The limits stay with the motor for the rest of the session.
    editor.controller->SelectEngineByDatabaseIndex(0);
    QCOMPARE(editor.controller->workingEngine()->GetTempBurnTime(), 5.0);
    // QuerySaveChanges returning 0 with no question box recorded means nothing prompted the user
    // to save.
    QCOMPARE(editor.controller->QuerySaveChanges(), 0);
    QCOMPARE(editor.dialogs.count(QStringLiteral("question")), 0);
}

// Picks the second unit in the limits dialog and checks the thrust limit is stored converted to
// unit 0, and that the next dialog opens in that same unit.
void TestGraphDialogs::limitsInPoundsForceAreStoredInNewtons()
{
    EditorHarness editor;
    openFixture(editor);
    // Unit index 1 is chosen, so 10 is expected as ConvertForce(10, 1, 0, -1); the comparison
    // allows 1e-9 because the conversion is floating-point arithmetic.
    answerLimits(editor.dialogs, QStringLiteral("3"), QStringLiteral("10"), true, 1);
    editor.controller->setGraphLimits();
    QVERIFY(qAbs(editor.controller->workingEngine()->GetTempPeakThrust(0)
                 - ConvertForce(10, 1, 0, -1)) < 1e-9);

    // The dialog keeps the unit for the rest of the run.
    QStringList seen;
    // This second dialog is cancelled; it is opened only to read the unit it starts with, at index
    // 2.
    answerLimits(editor.dialogs, QStringLiteral("3"), QStringLiteral("10"), false, -1, &seen);
    editor.controller->setGraphLimits();
    QCOMPARE(seen.at(2), QStringLiteral("Lbf."));
}

// Cancel must leave both the stored burn-time limit and the graph width as they were after
// opening.
void TestGraphDialogs::cancelledLimitsChangeNothing()
{
    EditorHarness editor;
    openFixture(editor);
    const double width = editor.ui().m_GraphPaperControl->VSizeX();
    answerLimits(editor.dialogs, QStringLiteral("9"), QStringLiteral("90"), false);
    editor.controller->setGraphLimits();
    // A freshly opened motor has a burn-time limit of 0, which is what Cancel must leave.
    QCOMPARE(editor.controller->workingEngine()->GetTempBurnTime(), 0.0);
    QCOMPARE(editor.ui().m_GraphPaperControl->VSizeX(), width);
}

void TestGraphDialogs::limitsTypedAndLeftAreDroppedUnlessOK_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window closed") << "close";
}

// Must pass: values typed into the limits dialog and left field by field (each binder takes its
// field when it is left) are not taken when the dialog ends otherwise than by OK: the graph and
// the next dialog keep the limits and the unit from before, and a later OK applies those.
void TestGraphDialogs::limitsTypedAndLeftAreDroppedUnlessOK()
{
    QFETCH(QString, ending);

    EditorHarness editor;
    openFixture(editor);
    // A first OK with 3 and 40 gives a known baseline that differs from the curve's own range, so
    // a dropped edit shows as a change.
    answerLimits(editor.dialogs, QStringLiteral("3"), QStringLiteral("40"), true);
    editor.controller->setGraphLimits();
    GraphPaper* graph = editor.ui().m_GraphPaperControl;
    const double width = graph->VSizeX();
    const double height = graph->VSizeY();

    QStringList offered;
    // The second answer switches to unit 1, types 9 into both fields and leaves each, then ends
    // the dialog in the row's way without OK.
    editor.dialogs.answerForm([ending, &offered](QDialog* dialog) {
        Ui::NewGraphLimitsDialog_gui& ui = qobject_cast<NewGraphLimitsDialog*>(dialog)->ui;
        offered << ui.newBurnTimeEdit->text() << ui.newPeakThrustEdit->text()
                << ui.newPeakThrustUnits->currentText();
        ui.newPeakThrustUnits->setCurrentIndex(1);
        emit ui.newPeakThrustUnits->activated(1);
        for (QLineEdit* edit : { ui.newBurnTimeEdit, ui.newPeakThrustEdit }) {
            edit->setText(QStringLiteral("9"));
            // editingFinished is emitted by hand because setText does not emit it, and this is the
            // signal that makes a field take its value.
            emit edit->editingFinished();
        }
        if (ending == QLatin1String("cancel"))
            ui.cancelButtom->click();
        else if (ending == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        return dialog->result();
    });
    editor.controller->setGraphLimits();
    // Exactly two forms ran: ending the second one did not reopen the dialog or show anything else
    // through exec.
    QCOMPARE(editor.dialogs.count(QStringLiteral("exec")), 2);
    QCOMPARE(editor.controller->workingEngine()->GetTempBurnTime(), 3.0);
    QCOMPARE(editor.controller->workingEngine()->GetTempPeakThrust(0), 40.0);
    QCOMPARE(graph->VSizeX(), width);
    QCOMPARE(graph->VSizeY(), height);

    // The next dialog offers what it offered before, in newtons, and OK without a change takes
    // that, not the values typed before the dialog was cancelled.
    QStringList seen;
    editor.dialogs.answerForm([&seen](QDialog* dialog) {
        Ui::NewGraphLimitsDialog_gui& ui = qobject_cast<NewGraphLimitsDialog*>(dialog)->ui;
        seen << ui.newBurnTimeEdit->text() << ui.newPeakThrustEdit->text()
             << ui.newPeakThrustUnits->currentText();
        ui.okButton->click();
        return dialog->result();
    });
    editor.controller->setGraphLimits();
    // The third dialog must offer exactly the baseline texts and unit, so nothing typed in the
    // abandoned dialog survived in the dialog either.
    QCOMPARE(seen, offered);
    QCOMPARE(seen.at(2), QStringLiteral("N"));
    QCOMPARE(editor.controller->workingEngine()->GetTempBurnTime(), offered.at(0).toDouble());
    // The thrust is compared within 1e-9, since it went through a text round trip.
    QVERIFY(qAbs(editor.controller->workingEngine()->GetTempPeakThrust(0) - offered.at(1).toDouble()) < 1e-9);
}

// The graph limits only widen the thrust graph: a burn time and a peak of 0 give it back the
// curve's own range, and are taken without a word.
void TestGraphDialogs::limitNotTakenIsRefusedInSight_data()
{
    // Columns: which field gets the text, the text typed, whether Tab leaves the field before OK,
    // whether an information box is expected, and whether the first OK leaves the dialog open.
    QTest::addColumn<bool>("timeField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveWithTab");
    QTest::addColumn<bool>("told");
    QTest::addColumn<bool>("staysOpen");

    // The time field keeps what it does not take until OK; the thrust field gives its limit
    // back as soon as it is left, so OK then takes what it shows.
    QTest::newRow("time too large, OK") << true << "1e400" << false << true << true;
    QTest::newRow("time too large, Tab, OK") << true << "1e400" << true << true << true;
    QTest::newRow("time unfinished, OK") << true << "1e" << false << true << true;
    QTest::newRow("thrust too large, OK") << false << "1e400" << false << true << true;
    // Here Tab already put the thrust limit back and the box was shown, so the first OK finds a
    // valid field and closes the dialog.
    QTest::newRow("thrust too large, Tab, OK") << false << "1e400" << true << true << false;
    // A plainly unfinished number goes back without a word, as in the motor form.
    QTest::newRow("thrust unfinished, Tab, OK") << false << "1e" << true << false << false;
}

// Must pass: a text a limits field does not take never closes the dialog on a limit other than
// the one shown. The field shows its limit again, the user is told (over the dialog) what was not
// taken, and the limits stay as they were; a second OK then takes what the fields show.
void TestGraphDialogs::limitNotTakenIsRefusedInSight()
{
    // Types a text into one limits field, optionally tabs out, presses OK, and checks that the
    // field shows its old limit again, that the stored limits are the baseline, and whether and
    // where the user was told.
    QFETCH(bool, timeField);
    QFETCH(QString, typed);
    QFETCH(bool, leaveWithTab);
    QFETCH(bool, told);
    QFETCH(bool, staysOpen);

    EditorHarness editor;
    openFixture(editor);
    answerLimits(editor.dialogs, QStringLiteral("3"), QStringLiteral("40"), true);
    editor.controller->setGraphLimits();
    // Clearing the log drops the calls of the baseline step, so the recorded calls start with this
    // form and its box is expected at index 1.
    editor.dialogs.clear();

    QStringList offered;
    QStringList shown;
    bool closedByFirstOK = true;
    QPointer<QWidget> dialogSeen;
    editor.dialogs.answerForm([&](QDialog* dialog) {
        Ui::NewGraphLimitsDialog_gui& ui = qobject_cast<NewGraphLimitsDialog*>(dialog)->ui;
        dialogSeen = dialog;
        QLineEdit* edit = timeField ? ui.newBurnTimeEdit : ui.newPeakThrustEdit;
        const QString before = edit->text();
        offered << ui.newBurnTimeEdit->text() << ui.newPeakThrustEdit->text();
        // The dialog is shown and made active so focus changes and the Tab key behave as for a
        // real window; key clicks into an inactive widget would not move focus.
        dialog->show();
        QApplication::setActiveWindow(dialog);
        edit->setFocus();
        // Selecting all first makes the typed text replace the offered limit rather than extend
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        if (leaveWithTab)
            QTest::keyClick(edit, Qt::Key_Tab);
        ui.okButton->click();
        // Read right after the first OK, before any second press can change the result.
        closedByFirstOK = dialog->result() == QDialog::Accepted;
        // The text before the edit and the text after the first OK; the test expects them to be
        // equal, so the field put its limit back.
        shown << before << edit->text();
        if (!closedByFirstOK)
            ui.okButton->click();
        return dialog->result();
    });
    editor.controller->setGraphLimits();

    QCOMPARE(closedByFirstOK, !staysOpen);
    QCOMPARE(shown.at(1), shown.at(0));
    // The stored limits must equal the texts offered at the start, here the baseline 3 and 40.
    QCOMPARE(editor.controller->workingEngine()->GetTempBurnTime(), offered.at(0).toDouble());
    QVERIFY(qAbs(editor.controller->workingEngine()->GetTempPeakThrust(0) - offered.at(1).toDouble()) < 1e-9);
    QCOMPARE(editor.dialogs.count(QStringLiteral("information")), told ? 1 : 0);
    if (told) {
        const DialogCall& call = editor.dialogs.calls().at(1);
        QCOMPARE(call.kind, QStringLiteral("information"));
        QCOMPARE(call.title, QStringLiteral("Invalid data - Brennix"));
        // The message must quote the refused text and, below, name the field.
        QVERIFY2(call.text.contains(QStringLiteral("\"%1\" was not taken").arg(typed)),
                 qPrintable(call.text));
        QVERIFY2(call.text.contains(timeField ? QStringLiteral("burn time") : QStringLiteral("peak thrust")),
                 qPrintable(call.text));
        // hadParent checks that the box was shown over a window rather than on its own.
        QVERIFY(call.hadParent);
    }
}

// After limits of 9 and 90 have widened the graph, limits of 0 and 0 are taken silently and give
// the graph back its original width.
void TestGraphDialogs::limitsOfZeroAreTaken()
{
    EditorHarness editor;
    openFixture(editor);
    GraphPaper* graph = editor.ui().m_GraphPaperControl;
    const double width = graph->VSizeX();
    answerLimits(editor.dialogs, QStringLiteral("9"), QStringLiteral("90"), true);
    editor.controller->setGraphLimits();
    QVERIFY(graph->VSizeX() > width);

    answerLimits(editor.dialogs, QStringLiteral("0"), QStringLiteral("0"), true);
    editor.controller->setGraphLimits();
    // Only the two forms were recorded, so the zeros raised no information box.
    QCOMPARE(editor.dialogs.calls().size(), 2);
    QCOMPARE(editor.dialogs.count(QStringLiteral("exec")), 2);
    QCOMPARE(editor.controller->workingEngine()->GetTempBurnTime(), 0.0);
    QCOMPARE(editor.controller->workingEngine()->GetTempPeakThrust(0), 0.0);
    QCOMPARE(graph->VSizeX(), width);
}

// Presses Escape in each dialog, after a step edit in the properties dialog, and checks nothing is
// taken.
void TestGraphDialogs::escapeRejectsBothDialogs()
{
    EditorHarness editor;
    openFixture(editor);
    // The same Escape answer serves any dialog class, since it only presses the key and returns
    // the result.
    auto escape = [](QDialog* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return dialog->result();
    };
    editor.dialogs.answerForm(escape);
    editor.controller->setGraphLimits();
    QCOMPARE(editor.controller->workingEngine()->GetTempBurnTime(), 0.0);

    editor.dialogs.answerForm([](QDialog* dialog) {
        auto* properties = qobject_cast<GraphPropertiesDialog*>(dialog);
        properties->ui.timeAutoStepCheck->setChecked(false);
        properties->ui.timeStepEdit->setText(QStringLiteral("0.5"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        return dialog->result();
    });
    editor.controller->setGraphDisplayProperties();
    // The time step stays -1, which the first motor had; the unticked box and the typed 0.5 were
    // dropped with Escape.
    QCOMPARE(editor.controller->workingEngine()->GetTimeStepSize(), -1.0);
    // No dialog ran without a queued answer.
    QCOMPARE(editor.dialogs.unscripted(), 0);
}

// Opens the properties dialog for the fifth motor and reads its time and thrust step settings,
// units, object name, sample graph and button kinds, then cancels.
void TestGraphDialogs::propertiesDialogShowsTheMotorsAxes()
{
    EditorHarness editor;
    openFixture(editor, 4); // time: step 0.1, ten fixed divisions; the others automatic
    QStringList seen;
    answerProperties(editor.dialogs, [&seen](GraphPropertiesDialog* dialog) {
        Ui::GraphPropertiesDialog_gui& ui = dialog->ui;
        seen << QString::number(ui.timeAutoStepCheck->isChecked())
             << QString::number(ui.timeStepEdit->text().toDouble())
             << ui.timeDivisionsEdit->text() << QString::number(ui.timeFixedDivisions->isChecked())
             << QString::number(ui.thrustAutoStepCheck->isChecked())
             << ui.thrustUnits->currentText() << ui.massUnits->currentText()
             << ui.cgUnits->currentText() << QString::number(ui.cgUnits->count())
             << dialog->objectName()
             << QString::number(ui._sampleGraph->GetPointCount() > 0)
             << QString::number(ui._fontGridLabelButton->buttonType())
             << QString::number(ui._rgbLineButton->buttonType());
    }, false);
    // The window's button is used, so this also checks its wiring to the properties dialog.
    editor.ui().SetGraphDisplayProperties->click();

    // Expected: time not automatic, step 0.1, ten fixed divisions; thrust automatic; the listed
    // unit names; four CG units; a sample graph that has points; a font button and a colour
    // button.
    QCOMPARE(seen, QStringList({ "0", "0.1", "10", "1", "1", "Newtons", "Grams", "Millimeters",
                                 "4", "GraphProperties", "1",
                                 QString::number(StyledButton::FontEditor),
                                 QString::number(StyledButton::ColorEditor) }));
    QCOMPARE(editor.dialogs.last().dialogClass, QStringLiteral("GraphPropertiesDialog"));
}

// Gives the F40 motor time and thrust steps of 0 and checks the dialog shows them unticked as 0,
// OK keeps them, and the graphs still size themselves from the curve.
void TestGraphDialogs::zeroStepsShowAsTypedAndLetTheGraphsChoose()
{
    EditorHarness editor;
    openFixture(editor, 1); // F40: 2.05 s, 58 N
    CEngine* motor = editor.controller->workingEngine();
    // The steps are set on the motor directly, and HandleThrustDataChange redraws so the graphs
    // are sized from the new settings before the dialog opens.
    motor->SetTimeStepSize(0.0);
    motor->SetThrustStepSize(0.0);
    editor.controller->HandleThrustDataChange(true);

    QStringList seen;
    answerProperties(editor.dialogs, [&seen](GraphPropertiesDialog* dialog) {
        Ui::GraphPropertiesDialog_gui& ui = dialog->ui;
        seen << QString::number(ui.timeAutoStepCheck->isChecked())
             << QString::number(ui.timeStepEdit->text().toDouble())
             << QString::number(ui.thrustAutoStepCheck->isChecked())
             << QString::number(ui.thrustStepEdit->text().toDouble());
    }, true);
    editor.controller->setGraphDisplayProperties();

    // Not ticked, a step of 0; OK keeps the 0, and the graphs still choose their steps.
    QCOMPARE(seen, QStringList({ "0", "0", "0", "0" }));
    QCOMPARE(motor->GetTimeStepSize(), 0.0);
    QCOMPARE(motor->GetThrustStepSize(), 0.0);
    GraphPaper* graph = editor.ui().m_GraphPaperControl;
    // With a step of 0 the sizes are expected to be ten optimal steps over the curve's 2.05 s and
    // 58 N.
    QCOMPARE(graph->VSizeX(), 10 * GetOptimalGraphStep(2.05, 10));
    QCOMPARE(graph->VSizeY(), 10 * GetOptimalGraphStep(58.0, 10));
}

// Toggles both automatic boxes on the fifth motor and checks an automatic axis stores -1 while the
// other takes the typed step and divisions.
void TestGraphDialogs::automaticStepIsStoredAsMinusOne()
{
    EditorHarness editor;
    openFixture(editor, 4);
    answerProperties(editor.dialogs, [](GraphPropertiesDialog* dialog) {
        // Each click flips its box: time goes from unticked (step 0.1) to automatic, thrust from
        // automatic to unticked, so its step and divisions fields are used.
        dialog->ui.timeAutoStepCheck->click();
        dialog->ui.thrustAutoStepCheck->click();
        dialog->ui.thrustStepEdit->setText(QStringLiteral("5"));
        dialog->ui.thrustDivisionsEdit->setText(QStringLiteral("4"));
    }, true);
    editor.controller->setGraphDisplayProperties();

    CEngine* motor = editor.controller->workingEngine();
    QCOMPARE(motor->GetTimeStepSize(), -1.0);
    QCOMPARE(motor->GetThrustStepSize(), 5.0);
    QCOMPARE(motor->GetThrustDivisions(), 4);
    // Four fixed divisions of 5 N.
    QCOMPARE(editor.ui().m_GraphPaperControl->VSizeY(), 20.0);
}

// Each row types one text into one step or divisions field, does something or nothing before OK,
// and says whether the text is refused and what the motor holds afterwards.
void TestGraphDialogs::axisValueNotTakenIsRefusedInSight_data()
{
    QTest::addColumn<QString>("field"); // the edit's object name
    QTest::addColumn<QString>("typed");
    // "tab" leaves the field first; "colour" changes a colour on another page first, so the
    // refusal has to bring the field's page back.
    QTest::addColumn<QString>("before"); // what happens before OK: "", "tab" or "colour"
    QTest::addColumn<bool>("refused");
    QTest::addColumn<double>("stored"); // the motor's value after OK

    // The fixture's fifth motor: time step 0.1 s with ten divisions, the other axes automatic
    // (step -1) with ten divisions.
    QTest::newRow("time step 1e400") << "timeStepEdit" << "1e400" << "" << true << 0.1;
    QTest::newRow("time step 1e400, Tab") << "timeStepEdit" << "1e400" << "tab" << true << 0.1;
    QTest::newRow("time step 1e400, colour changed")
        << "timeStepEdit" << "1e400" << "colour" << true << 0.1;
    QTest::newRow("thrust step -1e400, Tab") << "thrustStepEdit" << "-1e400" << "tab" << true
                                             << -1.0;
    // 1e-400 is below the smallest double and is refused like an overflowing value.
    QTest::newRow("mass step 1e-400") << "massStepEdit" << "1e-400" << "" << true << -1.0;
    QTest::newRow("CG step unfinished") << "cgStepEdit" << "1e" << "tab" << true << -1.0;
    QTest::newRow("time divisions beyond an int") << "timeDivisionsEdit" << "3000000000" << "tab"
                                                  << true << 10.0;
    // The field is cleared by Backspace and nothing is typed, so OK meets an empty divisions
    // field.
    QTest::newRow("thrust divisions emptied") << "thrustDivisionsEdit" << "" << "" << true
                                              << 10.0;
    QTest::newRow("CG divisions beyond an int, colour changed")
        << "cgDivisionsEdit" << "5000000000" << "colour" << true << 10.0;
    // Ordinary values are taken as before.
    QTest::newRow("time step 0.25") << "timeStepEdit" << "0.25" << "tab" << false << 0.25;
    // Exponent notation is accepted: 1e3 is stored as 1000.
    QTest::newRow("thrust step 1e3") << "thrustStepEdit" << "1e3" << "" << false << 1000.0;
    QTest::newRow("mass step 2.5e-1, colour changed")
        << "massStepEdit" << "2.5e-1" << "colour" << false << 0.25;
    QTest::newRow("CG divisions 4") << "cgDivisionsEdit" << "4" << "tab" << false << 4.0;
}

// Must pass: a step or divisions text the dialog does not take never closes it on a value other
// than the one shown: the field shows its value again, a box over the dialog names the field and
// the text, and the dialog stays open with the field's page in front; a second OK then takes
// what the fields show. Ordinary values close the dialog and reach the motor without a word.
void TestGraphDialogs::axisValueNotTakenIsRefusedInSight()
{
    // Types the row's text into one axis field, optionally tabs away or changes a colour first,
    // presses OK, and checks the stored value, and for refused rows the restored text, the page in
    // front and the box's wording and parent.
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, before);
    QFETCH(bool, refused);
    QFETCH(double, stored);

    EditorHarness editor;
    openFixture(editor, 4);
    // The axis is the object name up to its suffix: "thrustStepEdit" gives "thrust" and
    // "cgDivisionsEdit" gives "cg", which then picks the automatic box and the expected group
    // title.
    const bool step = field.endsWith(QLatin1String("StepEdit"));
    const QString axis = field.left(field.indexOf(QLatin1String(step ? "StepEdit" : "DivisionsEdit")));
    // Group titles the refusal message must contain for each axis.
    const QMap<QString, QString> groups{ { "time", "Time axis (X)" },
                                         { "thrust", "Thrust axis (Y)" },
                                         { "mass", "Propellant mass (Y)" },
                                         { "cg", "Center of mass - CG (Y)" } };

    QStringList shown;
    bool closedByFirstOK = true;
    bool pageInFront = false;
    bool toldOverTheDialog = false;
    editor.dialogs.answerForm([&](QDialog* dialog) {
        auto* properties = qobject_cast<GraphPropertiesDialog*>(dialog);
        Ui::GraphPropertiesDialog_gui& ui = properties->ui;
        // The edit and its automatic box are found by object name, so the data rows can name any
        // field directly.
        auto* edit = dialog->findChild<QLineEdit*>(field);
        auto* automatic = dialog->findChild<QCheckBox*>(axis + QStringLiteral("AutoStepCheck"));
        shown << edit->text();
        dialog->show();
        QApplication::setActiveWindow(dialog);
        // Step rows untick an automatic axis first, so OK acts on the typed text rather than on
        // the automatic setting.
        if (step && automatic->isChecked())
            automatic->click();
        edit->setFocus();
        edit->selectAll();
        // Backspace clears the selected text, so the empty row really leaves the field empty
        // before typing.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        if (before == QLatin1String("tab"))
            QTest::keyClick(edit, Qt::Key_Tab);
        // The colour row moves to the page tab1 and changes the line colour through a queued
        // colour answer, so the axis page is no longer in front when OK is pressed.
        if (before == QLatin1String("colour")) {
            ui.graphSettings->setCurrentWidget(ui.tab1);
            editor.dialogs.answerColor(QColor(200, 0, 200));
            ui._rgbLineButton->click();
        }
        ui.OKButton->click();
        closedByFirstOK = dialog->result() == QDialog::Accepted;
        shown << edit->text();
        // Every field in these rows is expected on the page ui.tab, which a refusal must bring to
        // the front.
        pageInFront = ui.graphSettings->currentWidget() == ui.tab;
        // Read right after the first OK, so the last recorded call is the information box, if one
        // came, and its parent must be this dialog.
        toldOverTheDialog = editor.dialogs.last().parent.data() == dialog;
        if (!closedByFirstOK)
            ui.OKButton->click();
        return dialog->result();
    });
    editor.controller->setGraphDisplayProperties();

    // One form only: a refusal keeps the same dialog open and never reopens it.
    QCOMPARE(editor.dialogs.count(QStringLiteral("exec")), 1);
    QCOMPARE(closedByFirstOK, !refused);
    const CEngine& motor = *editor.controller->workingEngine();
    // The motor's eight axis values keyed by field name; divisions are widened to double so one
    // stored column serves steps and divisions alike.
    const QMap<QString, double> values{
        { "timeStepEdit", motor.GetTimeStepSize() },
        { "thrustStepEdit", motor.GetThrustStepSize() },
        { "massStepEdit", motor.GetMassStepSize() },
        { "cgStepEdit", motor.GetCGStepSize() },
        { "timeDivisionsEdit", double(motor.GetTimeDivisions()) },
        { "thrustDivisionsEdit", double(motor.GetThrustDivisions()) },
        { "massDivisionsEdit", double(motor.GetMassDivisions()) },
        { "cgDivisionsEdit", double(motor.GetCGDivisions()) },
    };
    QCOMPARE(values.value(field), stored);
    // Rows that are taken close on the first OK and must not raise any box.
    if (!refused) {
        QCOMPARE(editor.dialogs.count(QStringLiteral("information")), 0);
        return;
    }
    QCOMPARE(shown.at(1), shown.at(0));
    QVERIFY(pageInFront);
    QVERIFY(toldOverTheDialog);
    QCOMPARE(editor.dialogs.count(QStringLiteral("information")), 1);
    // The box is looked up by kind, because the colour rows also log a colour dialog call.
    DialogCall told;
    for (const DialogCall& call : editor.dialogs.calls()) {
        if (call.kind == QLatin1String("information"))
            told = call;
    }
    QCOMPARE(told.title, QStringLiteral("Invalid data - Brennix"));
    QVERIFY2(told.text.contains(QStringLiteral("\"%1\" was not taken").arg(typed)),
             qPrintable(told.text));
    QVERIFY2(told.text.contains(groups.value(axis)), qPrintable(told.text));
    QVERIFY2(told.text.contains(step ? QStringLiteral("Graph step size")
                                     : QStringLiteral("Maximum number of graph divisions")),
             qPrintable(told.text));
    // The message must also quote the value the field kept, read before the edit.
    QVERIFY2(told.text.contains(shown.at(0)), qPrintable(told.text));
}

void TestGraphDialogs::takenStepOutlivesALaterRefusal_data()
{
    // Columns: how the dialog is left after the refused text, and the time step the motor must
    // hold afterwards and after a save and reopen.
    QTest::addColumn<QString>("ending"); // how the dialog is closed after the refusal
    QTest::addColumn<double>("stored");  // the motor's time step afterwards

    // The fixture's fifth motor has a time step of 0.1 s.
    QTest::newRow("OK") << "ok" << 0.25;
    QTest::newRow("Cancel") << "cancel" << 0.1;
    QTest::newRow("Escape") << "escape" << 0.1;
    QTest::newRow("window closed") << "close" << 0.1;
}

// Must pass: a step the field took (typed, then Tab) is what a later refused text puts back; OK
// then stores it and a save writes it, while every other way out of the dialog keeps the motor's.
void TestGraphDialogs::takenStepOutlivesALaterRefusal()
{
    // On the fifth motor, takes 0.25 into the time step, then has 1e400 refused, and checks that
    // 0.25 is what the field puts back and what only OK stores and a save keeps.
    QFETCH(QString, ending);
    QFETCH(double, stored);

    EditorHarness editor;
    // FileRead and the selection are verified here, since this test saves to and reopens the same
    // path.
    QString path = editor.motorFile(QStringLiteral("dialogs.vxe"), EditorHarness::readFile(kFixture));
    QVERIFY(editor.controller->FileRead(path));
    QVERIFY(editor.controller->SelectEngineByDatabaseIndex(4));

    QString shownAfterRefusal;
    editor.dialogs.answerForm([&](QDialog* dialog) {
        Ui::GraphPropertiesDialog_gui& ui = qobject_cast<GraphPropertiesDialog*>(dialog)->ui;
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QLineEdit* edit = ui.timeStepEdit;
        // Each text is typed over a cleared field and left with Tab: 0.25 is taken, and 1e400 is
        // then refused at the first OK.
        for (const char* typed : { "0.25", "1e400" }) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, QLatin1String(typed));
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        ui.OKButton->click();
        shownAfterRefusal = edit->text();
        // A first OK that accepts skips the row's ending, and the check of the shown text below
        // then fails.
        if (dialog->result() == QDialog::Accepted)
            return dialog->result();
        if (ending == QLatin1String("ok"))
            ui.OKButton->click();
        else if (ending == QLatin1String("cancel"))
            ui.cancelButton->click();
        else if (ending == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        return dialog->result();
    });
    editor.controller->setGraphDisplayProperties();

    QCOMPARE(shownAfterRefusal, QStringLiteral("0.25"));
    QCOMPARE(editor.dialogs.count(QStringLiteral("information")), 1);
    for (const DialogCall& call : editor.dialogs.calls()) {
        if (call.kind == QLatin1String("information"))
            QVERIFY2(call.text.endsWith(QStringLiteral("\"1e400\" was not taken. It stays 0.25.")),
                     qPrintable(call.text));
    }
    QCOMPARE(editor.controller->workingEngine()->GetTimeStepSize(), stored);
    // Only OK marks the document as changed; every other ending leaves it as read.
    QCOMPARE(editor.controller->isModified(), ending == QLatin1String("ok"));

    // What OK took is what the file gets and gives back.
    QVERIFY(editor.controller->FileSave());
    // A fresh harness reads the saved file, so the value comes from disk rather than from the
    // first editor's memory.
    EditorHarness reopened;
    QVERIFY(reopened.controller->FileRead(path));
    QVERIFY(reopened.controller->SelectEngineByDatabaseIndex(4));
    QCOMPARE(reopened.controller->workingEngine()->GetTimeStepSize(), stored);
    // Reopening the saved file raises no dialog at all.
    QCOMPARE(reopened.dialogs.calls().size(), 0);
}

// Checks that axis settings changed with OK mark the document modified and make exit ask about
// saving, while OK with no change does not.
void TestGraphDialogs::axisSettingsCountAsAChangeOfTheFile()
{
    EditorHarness editor;
    openFixture(editor);
    answerProperties(editor.dialogs, [](GraphPropertiesDialog* dialog) {
        // The click flips the mass axis's fixed-divisions box; the first motor had it ticked, so
        // OK stores false.
        dialog->ui.massFixedDivisions->click();
    }, true);
    editor.controller->setGraphDisplayProperties();
    QVERIFY(!editor.controller->workingEngine()->GetMassFixedDivisions());
    QVERIFY(editor.controller->isModified());

    // Exit asks about them.
    editor.dialogs.answerButton(QMessageBox::Cancel);
    // Answering the save question with Cancel makes safeExit return false.
    QVERIFY(!editor.controller->safeExit());
    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Save changes? - Brennix"));

    // OK without a change changes nothing.
    EditorHarness other;
    openFixture(other);
    answerProperties(other.dialogs, [](GraphPropertiesDialog*) {}, true);
    other.controller->setGraphDisplayProperties();
    QVERIFY(!other.controller->isModified());
}

// Picks units in the properties dialog and checks the controller's unit codes, the graph labels
// and the main window's unit boxes, without any change to the document.
void TestGraphDialogs::unitsChosenInTheDialogRedrawTheGraphs()
{
    EditorHarness editor;
    openFixture(editor);
    answerProperties(editor.dialogs, [](GraphPropertiesDialog* dialog) {
        Ui::GraphPropertiesDialog_gui& ui = dialog->ui;
        // Combo indexes do not always equal unit codes: CG index 3 is expected as code 6
        // (centimeters), while thrust index 1 and mass index 0 map to 1 and 0.
        ui.thrustUnits->setCurrentIndex(1);
        ui.massUnits->setCurrentIndex(0);
        ui.cgUnits->setCurrentIndex(3);
    }, true);
    editor.controller->setGraphDisplayProperties();

    QCOMPARE(editor.controller->thrustGraphUnits(), 1);
    QCOMPARE(editor.controller->massCurveUnits(), 0);
    QCOMPARE(editor.controller->cgCurveUnits(), 6);
    QCOMPARE(editor.ui().m_GraphPaperControl->GetLabelY(), QStringLiteral("Pounds force"));
    QCOMPARE(editor.ui().m_cgCurveGraph->GetLabelY(), QStringLiteral("Centimeters"));
    QCOMPARE(editor.ui().cgUnits->currentText(), QStringLiteral("Centimeters"));
    QCOMPARE(editor.ui().massUnits->currentText(), QStringLiteral("Ounces"));
    // Units are the user's settings, not the file's.
    QVERIFY(!editor.controller->isModified());
}

// Changes the line colour inside the properties dialog, checks the sample graph previews it before
// OK, then that OK spreads it to the controller's style, both graphs and the configuration file.
void TestGraphDialogs::colourChangePreviewsAndIsSaved()
{
    EditorHarness editor;
    openFixture(editor);
    const QColor magenta(200, 0, 200);
    QColor previewed;
    editor.dialogs.answerForm([&](QDialog* dialog) {
        auto* properties = qobject_cast<GraphPropertiesDialog*>(dialog);
        // The colour answer is queued before the click, so the colour dialog opened by the button
        // receives magenta.
        editor.dialogs.answerColor(magenta);
        properties->ui._rgbLineButton->click();
        // Read before OK, so this checks that the preview happens inside the dialog.
        previewed = properties->ui._sampleGraph->m_Style.rgbLine;
        properties->ui.OKButton->click();
        return dialog->result();
    });
    editor.controller->setGraphDisplayProperties();

    QCOMPARE(previewed, magenta);
    QCOMPARE(editor.controller->thrustGraphStyle()->rgbLine, magenta);
    QCOMPARE(editor.ui().m_GraphPaperControl->m_Style.rgbLine, magenta);
    QCOMPARE(editor.ui().m_cgCurveGraph->m_Style.rgbLine, magenta);
    QColor stored;
    // The colour is read back from the GraphPaperStyle group of the configuration, and since it
    // lives there rather than in the motor file, isModified stays false.
    QVERIFY(editor.controller->configFile()->ReadColor(QStringLiteral("GraphPaperStyle"),
                                                      QStringLiteral("rgbLine"), stored));
    QCOMPARE(stored, magenta);
    QVERIFY(!editor.controller->isModified());
}

// Changes the background colour, then cancels, and checks that the controller's style and the
// thrust graph's style both equal a copy taken before.
void TestGraphDialogs::cancelAfterAColourChangeKeepsTheStyle()
{
    EditorHarness editor;
    openFixture(editor);
    // A copy, not a pointer, so a change to the live style cannot alter the expected value.
    const GraphPaperStyle before = *editor.controller->thrustGraphStyle();
    answerProperties(editor.dialogs, [&editor](GraphPropertiesDialog* dialog) {
        editor.dialogs.answerColor(QColor(1, 2, 3));
        dialog->ui._rgbBackgroundButton->click();
    }, false);
    editor.controller->setGraphDisplayProperties();
    QVERIFY(*editor.controller->thrustGraphStyle() == before);
    QVERIFY(editor.ui().m_GraphPaperControl->m_Style == before);
}

// Chooses a 15-point font through the grid-label font button and checks OK applies it to the
// controller's style and to the mass graph.
void TestGraphDialogs::fontButtonEditsTheLabelFont()
{
    EditorHarness editor;
    openFixture(editor);
    // Only the point size is compared, since a requested family may be replaced by whatever font
    // the system has installed.
    QFont chosen(QStringLiteral("Serif"), 15);
    answerProperties(editor.dialogs, [&editor, chosen](GraphPropertiesDialog* dialog) {
        editor.dialogs.answerFont(chosen);
        dialog->ui._fontGridLabelButton->click();
    }, true);
    editor.controller->setGraphDisplayProperties();
    QCOMPARE(editor.controller->thrustGraphStyle()->fontGridLabel.pointSize(), 15);
    QCOMPARE(editor.ui().m_massCurveGraph->m_Style.fontGridLabel.pointSize(), 15);
}

// The test class is declared in this source file with Q_OBJECT, so its generated moc file is
// included right after the main macro.
BRENNIX_EDITOR_TEST_MAIN(TestGraphDialogs)
#include "tst_graphdialogs.moc"
