// The File split dialog and the names of the files a split writes: the example name follows every
// field, OK keeps the new settings, every other ending brings the old ones back, and a name built
// from a file's content stays inside the chosen folder.

#include "BrennixController.h"
#include "CFileSplitController.h"
#include "CFileSplitDlg.h"
#include "ScriptedDialogs.h"

#include <QtTest>

namespace {

struct SplitSettings
{
    QString path;
    QString prefix;
    QString delimiter1;
    bool includeMfg;
    QString delimiter2;
    int fileType;
};

// Copies all six fields onto the controller's stored split settings, which the dialog reads when
// it opens and which the tests compare afterwards.
void apply(BrennixController& controller, const SplitSettings& s)
{
    controller.m_SplitPath = s.path;
    controller.m_SplitPrefix = s.prefix;
    controller.m_SplitDelimiter1 = s.delimiter1;
    controller.m_bSplitIncludeMfg = s.includeMfg;
    controller.m_SplitDelimiter2 = s.delimiter2;
    controller.m_nSplitFileType = s.fileType;
}

// The braces follow the field order of SplitSettings; path, prefix and delimiter1 are all
// QStrings, so reordering either side would swap values without a compile error.
SplitSettings settingsOf(const BrennixController& controller)
{
    return {controller.m_SplitPath, controller.m_SplitPrefix, controller.m_SplitDelimiter1,
            controller.m_bSplitIncludeMfg, controller.m_SplitDelimiter2,
            controller.m_nSplitFileType};
}

// Types into a line edit as a user would and leaves the field.
void typeInto(QLineEdit* edit, const QString& text)
{
    // setText alone does not emit editingFinished, so the signal is emitted by hand to run
    // whatever the dialog connected to a finished edit, which the example checks rely on.
    edit->setText(text);
    emit edit->editingFinished();
}

void pickType(QComboBox* box, int index)
{
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
    // emitted here to reach handlers tied to that signal.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The widget that Tab moves to: the next in the focus chain that takes focus by Tab.
QWidget* nextTabStop(QWidget* widget)
{
    // Widgets whose policy lacks the TabFocus bit (NoFocus, ClickFocus) are skipped; if nothing
    // else takes Tab, the walk comes back round and returns the widget itself.
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

Q_DECLARE_METATYPE(SplitSettings)

class tst_FileSplit : public QObject
{
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void exampleFollowsEveryField();
    void endingDecidesTheSettingsAfter_data();
    void endingDecidesTheSettingsAfter();
    void dialogShowsTheStoredSettings();
    void formMatchesTheWindowDescription();
};

// Each row gives the stored settings, the content and the expected name: prefix, delimiter1,
// manufacturer, delimiter2, code, then ".vxe" for type 1 or ".eng" for type 0, so "kit", "-",
// "Tavrel", "+", "C6" gives "kit-Tavrel+C6.vxe".
void tst_FileSplit::fileNames_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("delimiter1");
    QTest::addColumn<bool>("includeMfg");
    QTest::addColumn<QString>("delimiter2");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("defaults") << "" << "_" << true << "_" << 1 << "Estes" << "C6-5"
                              << "_Estes_C6-5.vxe";
    QTest::newRow("rasp") << "" << "_" << true << "_" << 0 << "Estes" << "C6-7"
                          << "_Estes_C6-7.eng";
    QTest::newRow("prefix") << "kit" << "-" << true << "+" << 1 << "Tavrel" << "C6"
                            << "kit-Tavrel+C6.vxe";
    // Unticking the manufacturer drops it together with delimiter2, leaving "kit" + "_" + "C6".
    QTest::newRow("no manufacturer drops the second delimiter")
        << "kit" << "_" << false << "_" << 1 << "Tavrel" << "C6" << "kit_C6.vxe";
    QTest::newRow("no delimiters") << "p" << "" << true << "" << 0 << "Tavrel" << "C6"
                                   << "pTavrelC6.eng";
    QTest::newRow("empty manufacturer still gets its delimiter")
        << "" << "_" << true << "_" << 1 << "" << "C6" << "__C6.vxe";
    QTest::newRow("empty code") << "" << "_" << true << "_" << 1 << "Estes" << ""
                                << "_Estes_.vxe";
    // A slash inside the content becomes "-", so "1/2A3-2T" stays one name.
    QTest::newRow("fraction in the code") << "" << "_" << true << "_" << 1 << "Estes"
                                          << "1/2A3-2T" << "_Estes_1-2A3-2T.vxe";
    // The rows from here feed content that could name another folder: "/" and "\\" become "-",
    // ".." becomes "__", and control or zero characters become "_".
    QTest::newRow("code climbing out") << "" << "" << false << "" << 1 << "Estes" << "../x"
                                       << "__-x.vxe";
    QTest::newRow("manufacturer climbing out") << "" << "" << true << "" << 0 << "../.." << "C6"
                                               << "__-__C6.eng";
    QTest::newRow("manufacturer with a folder") << "" << "_" << true << "_" << 1 << "a/b" << "C6"
                                                << "_a-b_C6.vxe";
    QTest::newRow("backslash") << "" << "_" << true << "_" << 1 << "a\\b" << "C\\6"
                               << "_a-b_C-6.vxe";
    QTest::newRow("control characters") << "" << "_" << true << "_" << 1 << QString("con\n")
                                        << QString("C6\t\r") << "_con__C6__.vxe";
    QTest::newRow("zero character") << "" << "" << true << "" << 1 << QString(QChar(0))
                                    << "C6" << "_C6.vxe";
    // Three dots alone become "__." while the dots in "A.T." are kept, as the next row shows.
    QTest::newRow("dots alone stay one name") << "" << "" << true << "" << 1 << "..." << ""
                                              << "__..vxe";
    QTest::newRow("one dot is kept") << "" << "_" << true << "_" << 1 << "A.T." << "G80"
                                     << "_A.T._G80.vxe";
    QTest::newRow("non-latin letters kept") << "" << "_" << true << "_" << 1 << "Société"
                                            << "Ж5" << "_Société_Ж5.vxe";
}

void tst_FileSplit::fileNames()
{
    QFETCH(QString, prefix);
    QFETCH(QString, delimiter1);
    QFETCH(bool, includeMfg);
    QFETCH(QString, delimiter2);
    QFETCH(int, fileType);
    QFETCH(QString, manufacturer);
    QFETCH(QString, code);
    QFETCH(QString, name);

    BrennixController controller;
    apply(controller, {QString(), prefix, delimiter1, includeMfg, delimiter2, fileType});
    // Prefilled so the comparison shows CreateSplitFileName replaces its output argument rather
    // than appending to it.
    QString built = QStringLiteral("left over");
    controller.CreateSplitFileName(manufacturer, code, built);
    QCOMPARE(built, name);
    // Whatever the content, the name is one file inside the folder.
    QVERIFY(!built.contains(QLatin1Char('/')));
    QVERIFY(!built.contains(QLatin1Char('\\')));
    QVERIFY(built != QLatin1String(".") && built != QLatin1String(".."));
    QCOMPARE(QFileInfo(QDir(QStringLiteral("/out")).filePath(built)).absolutePath(),
             QStringLiteral("/out"));
}

// A fresh controller's example is "\"_Tavrel_C6.vxe\"", a quoted name built from fixed sample
// content; each step then changes one field and the list records the example after it.
void tst_FileSplit::exampleFollowsEveryField()
{
    BrennixController controller;
    ScriptedDialogs seam;
    QStringList examples;
    // The lambda plays the user; the code it returns ends the dialog, and Rejected here means
    // getSplitData is expected to report false.
    seam.answerForm([&](QDialog* dialog) {
        auto& ui = static_cast<CFileSplitDlg*>(dialog)->ui;
        examples << ui.exampleFileName->text();
        pickType(ui.splitFileTypeCombo, 0);
        examples << ui.exampleFileName->text();
        // The first click unticks the manufacturer, giving "_C6.eng"; the second click further
        // down ticks it again before delimiter2 changes.
        ui.includeMmfgCheck->click();
        examples << ui.exampleFileName->text();
        typeInto(ui.prefixEdit, QStringLiteral("kit"));
        examples << ui.exampleFileName->text();
        typeInto(ui.delimiter1, QString());
        examples << ui.exampleFileName->text();
        ui.includeMmfgCheck->click();
        typeInto(ui.delimiter2, QStringLiteral("-"));
        examples << ui.exampleFileName->text();
        pickType(ui.splitFileTypeCombo, 1);
        examples << ui.exampleFileName->text();
        // Rejecting leaves the stored settings untouched, so the changes made here do not reach
        // the controller.
        return int(QDialog::Rejected);
    });
    CFileSplitController splitter;
    QVERIFY(!splitter.getSplitData(nullptr, &controller));
    QCOMPARE(examples, QStringList({"\"_Tavrel_C6.vxe\"", "\"_Tavrel_C6.eng\"", "\"_C6.eng\"",
                                    "\"kit_C6.eng\"", "\"kitC6.eng\"", "\"kitTavrel-C6.eng\"",
                                    "\"kitTavrel-C6.vxe\""}));
}

void tst_FileSplit::endingDecidesTheSettingsAfter_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("kept");

    // Only OK confirms and keeps the typed settings; Cancel, Escape and closing the window all
    // report false and restore the earlier ones.
    QTest::newRow("ok") << "ok" << true << true;
    QTest::newRow("cancel") << "cancel" << false << false;
    QTest::newRow("escape") << "escape" << false << false;
    QTest::newRow("window closed") << "close" << false << false;
}

void tst_FileSplit::endingDecidesTheSettingsAfter()
{
    QFETCH(QString, ending);
    QFETCH(bool, confirmed);
    QFETCH(bool, kept);

    // Every field of typed differs from before, so any single field that leaks through or fails to
    // be restored makes a comparison fail.
    const SplitSettings before = {"/old", "", "_", true, "_", 1};
    const SplitSettings typed = {"/new/out", "kit", "~", false, "+", 0};
    BrennixController controller;
    apply(controller, before);
    ScriptedDialogs seam;
    seam.answerForm([&](QDialog* dialog) {
        // Shown so that Escape and the close request act on a visible window as they would for a
        // user.
        dialog->show();
        auto& ui = static_cast<CFileSplitDlg*>(dialog)->ui;
        typeInto(ui.pathEdit, typed.path);
        pickType(ui.splitFileTypeCombo, typed.fileType);
        typeInto(ui.prefixEdit, typed.prefix);
        typeInto(ui.delimiter1, typed.delimiter1);
        // The click turns includeMfg from before's true to typed's false.
        ui.includeMmfgCheck->click();
        // The last field is left without finishing its editing: OK still takes it.
        ui.delimiter2->setText(typed.delimiter2);
        if (ending == QLatin1String("ok"))
            ui.buttonOk->click();
        else if (ending == QLatin1String("cancel"))
            ui.buttonCancel->click();
        else if (ending == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        // After OK the result is Accepted; each other ending leaves it Rejected, and that code is
        // handed back as the dialog's ending.
        return dialog->result();
    });
    CFileSplitController splitter;
    QCOMPARE(splitter.getSplitData(nullptr, &controller), confirmed);
    const SplitSettings after = settingsOf(controller);
    const SplitSettings& expected = kept ? typed : before;
    QCOMPARE(after.path, expected.path);
    QCOMPARE(after.prefix, expected.prefix);
    QCOMPARE(after.delimiter1, expected.delimiter1);
    QCOMPARE(after.includeMfg, expected.includeMfg);
    QCOMPARE(after.delimiter2, expected.delimiter2);
    QCOMPARE(after.fileType, expected.fileType);
    // getSplitData holds no dialog once it has returned, whichever way the dialog ended.
    QVERIFY(!splitter.dialog());
}

// The form opens with the stored values: type 0 shows as "RASP/WRASP (.eng)", and with the
// manufacturer unticked the example drops "Tavrel" and "+", giving "kit-C6.eng".
void tst_FileSplit::dialogShowsTheStoredSettings()
{
    BrennixController controller;
    apply(controller, {"/data/out", "kit", "-", false, "+", 0});
    ScriptedDialogs seam;
    QWidget parent;
    QStringList shown;
    bool checked = true;
    seam.answerForm([&](QDialog* dialog) {
        auto& ui = static_cast<CFileSplitDlg*>(dialog)->ui;
        shown << ui.fileToSplitEdit->text() << ui.pathEdit->text()
              << ui.splitFileTypeCombo->currentText() << ui.prefixEdit->text()
              << ui.delimiter1->text() << ui.delimiter2->text() << ui.exampleFileName->text();
        checked = ui.includeMmfgCheck->isChecked();
        return int(QDialog::Rejected);
    });
    CFileSplitController splitter;
    QVERIFY(!splitter.getSplitData(&parent, &controller));
    QCOMPARE(shown, QStringList({"", "/data/out", "RASP/WRASP (.eng)", "kit", "-", "+",
                                 "\"kit-C6.eng\""}));
    QVERIFY(!checked);
    // The seam records the parent and title of the last form it answered, which shows that
    // getSplitData passes its parent argument through.
    QCOMPARE(seam.last().parent.data(), &parent);
    QCOMPARE(seam.last().title, QStringLiteral("Brennix - File split"));
}

void tst_FileSplit::formMatchesTheWindowDescription()
{
    // The form is built directly without the controller to check its fixed properties and tab
    // order.
    CFileSplitDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CFileSplitDlg_gui"));
    QCOMPARE(dialog.size(), QSize(381, 308));
    QVERIFY(dialog.isSizeGripEnabled());
    QVERIFY(dialog.ui.fileToSplitEdit->isReadOnly());
    QCOMPARE(dialog.ui.fileToSplitEdit->focusPolicy(), Qt::NoFocus);
    QVERIFY(dialog.ui.exampleFileName->isReadOnly());
    QVERIFY(dialog.ui.exampleFileName->font().bold());
    QCOMPARE(dialog.ui.exampleFileName->font().pointSize(), 10);
    QCOMPARE(dialog.ui.includeMmfgCheck->text(),
             QStringLiteral("Include the engine manufactuer in the name."));
    QVERIFY(dialog.ui.buttonOk->isDefault());

    QWidget* chain[] = {dialog.ui.pathEdit, dialog.ui.splitFileTypeCombo, dialog.ui.prefixEdit,
                        dialog.ui.delimiter1, dialog.ui.includeMmfgCheck, dialog.ui.delimiter2,
                        dialog.ui.exampleFileName, dialog.ui.buttonOk, dialog.ui.buttonCancel};
    // Nine widgets give eight consecutive pairs; fileToSplitEdit is left out of the chain because
    // its NoFocus policy keeps Tab from reaching it.
    for (int i = 0; i + 1 < 9; ++i)
        QCOMPARE(nextTabStop(chain[i]), chain[i + 1]);

    // The screenshot runs only when BRENNIX_SCREENSHOTS names a folder, and the image is saved
    // there as filesplit.png.
    const QString shots = qEnvironmentVariable("BRENNIX_SCREENSHOTS");
    if (!shots.isEmpty()) {
        // As a user meets it: a file to split and the default settings.
        BrennixController controller;
        ScriptedDialogs seam;
        seam.answerForm([&](QDialog* shown) {
            auto& ui = static_cast<CFileSplitDlg*>(shown)->ui;
            ui.fileToSplitEdit->setText(QStringLiteral("/home/user/motors/estes.eng"));
            ui.pathEdit->setText(QStringLiteral("/home/user/motors/split"));
            shown->show();
            // If the window never becomes exposed, the form is rejected without saving an image
            // rather than grabbing a blank one.
            if (!QTest::qWaitForWindowExposed(shown))
                return int(QDialog::Rejected);
            shown->grab().save(shots + QStringLiteral("/filesplit.png"));
            return int(QDialog::Rejected);
        });
        CFileSplitController splitter;
        // The result is ignored, since the form is always rejected here and only the saved image
        // matters.
        splitter.getSplitData(nullptr, &controller);
    }
}

// QTEST_MAIN creates the application object and runs each private slot, and the moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_FileSplit)
#include "tst_filesplit.moc"
