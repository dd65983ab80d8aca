// The replace-files question of a file split and the replace-manufacturer question: their answers,
// and what each ending of the dialog gives back.

#include "BrennixController.h"
#include "EditorHarness.h"
#include "CReplaceFilesController.h"
#include "CReplaceFilesDlg.h"
#include "CReplaceMfgName.h"
#include "CReplaceMfgNameController.h"
#include "ScriptedDialogs.h"

#include <QtTest>

namespace {

// Looks up the button by object name among all of the dialog's descendants. It returns null when
// no button matches, and endDialog then only prints a warning.
QAbstractButton* buttonNamed(QDialog* dialog, const QString& name)
{
    return dialog->findChild<QAbstractButton*>(name);
}

// Presses the named button, or ends the dialog with "escape" or "close".
int endDialog(QDialog* dialog, const QString& ending)
{
    // The dialog is shown before any ending is applied. The result is read whatever the ending
    // was, so an unknown button name returns the result the dialog already held and leaves it
    // open.
    dialog->show();
    if (ending == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else if (ending == QLatin1String("close"))
        dialog->close();
    else if (QAbstractButton* button = buttonNamed(dialog, ending))
        button->click();
    else
        qWarning("no button %s", qPrintable(ending));
    // This result code is what each scripted form below hands back as the outcome of running the
    // dialog.
    return dialog->result();
}

} // namespace

// Each test registers a callback on a ScriptedDialogs seam in place of the modal run. The callback
// inspects or drives the form and then ends it through endDialog, while the test checks what the
// controller returns and what the seam recorded.
class tst_ReplaceDialogs : public QObject
{
    Q_OBJECT

private slots:
    void replaceFilesAnswers_data();
    void replaceFilesAnswers();
    void replaceFilesShowsTheNameUnderItsParent();
    void replaceFilesFormMatchesTheWindowDescription();

    void manufacturerEndings_data();
    void manufacturerEndings();
    void manufacturerBoxOffersOnlyTheControllersNames_data();
    void manufacturerBoxOffersOnlyTheControllersNames();
    void manufacturerFormMatchesTheWindowDescription();
};

// Each row pairs an ending with the value queryReplaceFile must return. The last three rows show
// that Escape and closing the window give the same answer as the Cancel button.
void tst_ReplaceDialogs::replaceFilesAnswers_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("answer");

    QTest::newRow("yes") << "yesButton" << 0x4000;
    QTest::newRow("yes to all") << "yesAllButton" << 0x8000;
    QTest::newRow("no") << "noButton" << 0x10000;
    QTest::newRow("no to all") << "noAllButton" << 0x20000;
    QTest::newRow("cancel") << "cancelButton" << 0x40000;
    QTest::newRow("escape") << "escape" << 0x40000;
    QTest::newRow("window closed") << "close" << 0x40000;
}

void tst_ReplaceDialogs::replaceFilesAnswers()
{
    QFETCH(QString, ending);
    QFETCH(int, answer);

    // The form answer is registered before the controller asks its question. The callback captures
    // ending by reference, which holds because both live only for this test.
    ScriptedDialogs seam;
    seam.answerForm([&](QDialog* dialog) { return endDialog(dialog, ending); });
    CReplaceFilesController controller;
    // A null parent is accepted here; the parent case is covered in the next test.
    QCOMPARE(controller.queryReplaceFile(nullptr, QStringLiteral("_Estes_C6-5.vxe")), answer);
    // Exactly one dialog run per question. Afterwards the controller's dialog() is null, so no
    // dialog outlives the question.
    QCOMPARE(seam.count(QStringLiteral("exec")), 1);
    QVERIFY(!controller.dialog());
}

void tst_ReplaceDialogs::replaceFilesShowsTheNameUnderItsParent()
{
    QWidget parent;
    QString shown;
    bool readOnly = false;
    ScriptedDialogs seam;
    // The name field is read inside the callback, before the dialog ends, because the dialog no
    // longer exists once the question returns.
    seam.answerForm([&](QDialog* dialog) {
        auto& ui = static_cast<CReplaceFilesDlg*>(dialog)->ui;
        shown = ui.nameEdit->text();
        readOnly = ui.nameEdit->isReadOnly();
        return endDialog(dialog, QStringLiteral("noButton"));
    });
    CReplaceFilesController controller;
    QCOMPARE(controller.queryReplaceFile(&parent, QStringLiteral("a b.eng")), 0x10000);
    QCOMPARE(shown, QStringLiteral("a b.eng"));
    QVERIFY(readOnly);
    // seam.last() records the parent, title and class of the most recent dialog, which is the
    // replace-files form here.
    QCOMPARE(seam.last().parent.data(), &parent);
    QCOMPARE(seam.last().title, QStringLiteral("Replace files"));
    QCOMPARE(seam.last().dialogClass, QStringLiteral("CReplaceFilesDlg"));
    // The dialog is gone with the question; the parent keeps no child of it.
    QVERIFY(parent.findChildren<QDialog*>().isEmpty());
}

// Builds the form directly, with no controller, and checks it against fixed values. These are its
// object name, its size, the label texts exactly as spelled, a bold 9-point name field, and the
// five button captions in their order.
void tst_ReplaceDialogs::replaceFilesFormMatchesTheWindowDescription()
{
    CReplaceFilesDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CReplaceFilesDlg_gui"));
    QCOMPARE(dialog.size(), QSize(458, 133));
    QCOMPARE(dialog.ui.label1->text(), QStringLiteral("The following file already exisits:"));
    QCOMPARE(dialog.ui.questionText->text(),
             QStringLiteral("Do you want to replace this file with a new one ?"));
    QCOMPARE(dialog.ui.nameEdit->font().pointSize(), 9);
    QVERIFY(dialog.ui.nameEdit->font().bold());
    const QStringList texts = {dialog.ui.yesButton->text(), dialog.ui.yesAllButton->text(),
                               dialog.ui.noButton->text(), dialog.ui.noAllButton->text(),
                               dialog.ui.cancelButton->text()};
    QCOMPARE(texts, QStringList({"Yes", "Yes to all", "No", "No to all", "Cancel"}));
    dialog.ui.nameEdit->setText(QStringLiteral("_Estes_C6-5.vxe"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A screenshot is taken only when BRENNIX_SCREENSHOTS is set and not empty, and the save into
    // that directory must then succeed.
    const QString shots = qEnvironmentVariable("BRENNIX_SCREENSHOTS");
    if (!shots.isEmpty())
        QVERIFY(dialog.grab().save(shots + QStringLiteral("/replacefiles.png")));
    // The form's own Cancel rejects even without a controller.
    dialog.ui.cancelButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

// The columns are the combo item to pick, the ending, what selectNewMfgName must return, and the
// name it leaves behind. Picking "   [TV] Tavrel" yields "TV", and with no pick the first entry,
// AeroTech, is taken. Every cancelling ending leaves the preset "untouched".
void tst_ReplaceDialogs::manufacturerEndings_data()
{
    QTest::addColumn<QString>("item"); // empty: the box as it opens
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("nameAfter");

    QTest::newRow("ok") << "Estes" << "buttonOk" << true << "Estes";
    QTest::newRow("ok, other name") << "   [TV] Tavrel" << "buttonOk" << true << "TV";
    QTest::newRow("ok, as it opens") << "" << "buttonOk" << true << "AeroTech";
    QTest::newRow("cancel") << "Quest" << "buttonCancel" << false << "untouched";
    QTest::newRow("escape") << "Quest" << "escape" << false << "untouched";
    QTest::newRow("window closed") << "Quest" << "close" << false << "untouched";
}

void tst_ReplaceDialogs::manufacturerEndings()
{
    QFETCH(QString, item);
    QFETCH(QString, ending);
    QFETCH(bool, confirmed);
    QFETCH(QString, nameAfter);

    EditorHarness editor;
    // Clears whatever the harness recorded while starting, so the single recorded call checked
    // below belongs to this question.
    editor.dialogs.clear();
    QWidget* parent = nullptr;
    editor.dialogs.answerForm([&](QDialog* dialog) {
        parent = dialog->parentWidget();
        auto& ui = static_cast<CReplaceMfgName*>(dialog)->ui;
        if (!item.isEmpty()) {
            const int index = ui.NewMfgNameCombo->findText(item);
            // A row whose item is missing from the box rejects the form, so an ok row would then
            // fail its checks.
            if (index < 0)
                return int(QDialog::Rejected);
            ui.NewMfgNameCombo->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, because Qt sends that signal only for user
            // choices. Emitting it here makes the pick look like one a user made.
            emit ui.NewMfgNameCombo->activated(index);
        }
        return endDialog(dialog, ending);
    });
    CReplaceMfgNameController chooser;
    QString name = QStringLiteral("untouched");
    // The name argument is written only when the dialog is confirmed; otherwise it keeps
    // "untouched".
    QCOMPARE(chooser.selectNewMfgName(editor.controller.get(), name), confirmed);
    QCOMPARE(name, nameAfter);
    QCOMPARE(editor.dialogs.calls().size(), 1);
    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Brennix - Change names"));
    QCOMPARE(parent, editor.window.get());
    QVERIFY(!chooser.dialog());
    QVERIFY(editor.window->findChildren<CReplaceMfgName*>().isEmpty());
}

// With a manufacturer list, each name is followed by its indented, bracketed codes. Without one,
// the box holds the built-in names instead. In both cases the box must offer exactly these items,
// in this order.
void tst_ReplaceDialogs::manufacturerBoxOffersOnlyTheControllersNames_data()
{
    QTest::addColumn<bool>("withList");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("the manufacturer list")
        << true
        << QStringList{"AeroTech", "   [AT] AeroTech", "   [A] AeroTech", "Estes", "   [E] Estes",
                       "   [ES] Estes", "Quest", "   [Q] Quest", "   [QU] Quest", "Tavrel",
                       "   [P] Tavrel", "   [TV] Tavrel", "   [Tavrel Components] Tavrel"};
    QTest::newRow("no list: the built-in names")
        << false
        << QStringList{"AeroTech", "Animal Motor Works", "Tavrel", "Centuri", "Cesaroni",
                       "Ellis Mountain", "Estes", "Flight Systems", "HyperTek", "Kosdon",
                       "Kosdon by AeroTech", "Public Missiles", "Propulsion Polymers", "Quest",
                       "RATT Works", "Rocket Vision", "West Coast"};
}

void tst_ReplaceDialogs::manufacturerBoxOffersOnlyTheControllersNames()
{
    QFETCH(bool, withList);
    QFETCH(QStringList, offered);

    // An empty byte array starts the editor with no manufacturer list.
    EditorHarness editor(EditorHarness::StartNow,
                         withList ? EditorHarness::smallManufacturerList() : QByteArray());
    editor.dialogs.clear();
    // Without the list the record database says so first.
    if (!withList)
        editor.dialogs.answerButton(QMessageBox::Ok);
    QStringList shown;
    bool editable = true;
    editor.dialogs.answerForm([&](QDialog* dialog) {
        QComboBox* box = static_cast<CReplaceMfgName*>(dialog)->ui.NewMfgNameCombo;
        editable = box->isEditable();
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        return endDialog(dialog, QStringLiteral("buttonOk"));
    });
    CReplaceMfgNameController chooser;
    QString name;
    QVERIFY(chooser.selectNewMfgName(editor.controller.get(), name));
    // The box must not be editable, so only offered names can be chosen. Confirming without a pick
    // returns the first offered item.
    QVERIFY(!editable);
    QCOMPARE(shown, offered);
    QCOMPARE(name, offered.first());
}

// Built without a controller, like the replace-files form. The three items are added only so the
// screenshot shows a filled box.
void tst_ReplaceDialogs::manufacturerFormMatchesTheWindowDescription()
{
    CReplaceMfgName dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CReplaceMfgName_gui"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Brennix - Change names"));
    QCOMPARE(dialog.size(), QSize(511, 124));
    QVERIFY(dialog.isSizeGripEnabled());
    QCOMPARE(dialog.ui.NewMfgNameCombo->toolTip(), QStringLiteral("Select a new manufacturer name"));
    QVERIFY(dialog.ui.buttonOk->isDefault());
    for (const char* name : {"AeroTech", "Estes", "Tavrel"})
        dialog.ui.NewMfgNameCombo->addItem(QString::fromLatin1(name));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString shots = qEnvironmentVariable("BRENNIX_SCREENSHOTS");
    if (!shots.isEmpty())
        QVERIFY(dialog.grab().save(shots + QStringLiteral("/replacemfg.png")));
}

// Entry point macro from the harness. The moc include that follows is required because the
// Q_OBJECT test class is declared in this .cpp file.
BRENNIX_EDITOR_TEST_MAIN(tst_ReplaceDialogs)
#include "tst_replacedialogs.moc"
