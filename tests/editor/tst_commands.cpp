// Edit > Sort, File > Split and Edit > Replace manufacturer run by the controller on a real main
// window: the files a split leaves on disk for every answer to the replace question, its closing
// messages, its refusals, and what sorting and renaming do to the open file and the form.

#include "BrennixController.h"
#include "CEngine.h"
#include "CEngineDatabase.h"
#include "CEngineDataPoint.h"
#include "CEngineDatabaseSortDlg.h"
#include "CFileSplitDlg.h"
#include "CReplaceFilesDlg.h"
#include "CReplaceMfgName.h"
#include "MainScreen.h"
#include "EditorHarness.h"
#include "ScriptedDialogs.h"
#include "ZelConfigFile.h"

#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The manufacturer and code of a test motor; makeMotor gives every other property the same value
// for each spec, so two specs with the same pair give motors that differ in nothing. As
// kThreeNames shows, a split file name is an underscore, the manufacturer, an underscore and the
// code.
struct MotorSpec
{
    const char* mfg;
    const char* code;
};

// Builds one motor with fixed sizes, masses, a single delay of 5 and a four-point thrust curve.
// The curve rises from zero to a peak and falls back to zero. The motor is returned by value, so
// the caller gets its own copy to add to a database.
CEngine makeMotor(const MotorSpec& spec)
{
    CEngine motor;
    motor.SetMfg(spec.mfg);
    motor.SetCode(spec.code);
    motor.SetDiameter(18.0, 1);
    motor.SetLength(70.0, 1);
    motor.SetInitMass(24.0, 2);
    motor.SetPropMass(12.0, 2);
    motor.SetDelays(QVector<int>{5});
    // Thrust points at times 0, 0.1, 1.0 and 1.5 with thrusts 0, 10, 5 and 0. The last two
    // arguments are the same for every point.
    motor.AddThrustData(0.0, 0.0, 0.0, 0.0);
    motor.AddThrustData(0.1, 10.0, 0.0, 0.0);
    motor.AddThrustData(1.0, 5.0, 0.0, 0.0);
    motor.AddThrustData(1.5, 0.0, 0.0, 0.0);
    // Called after the last point is added, so it works on the whole curve.
    motor.CalculateThrustData();
    return motor;
}

// Writes a motor file of the given motors and returns its path.
QString writeMotorFile(const QString& path, const QList<MotorSpec>& specs)
{
    // The path goes to the database as UTF-8 bytes. SaveAllEngines writes the motors added below
    // to that path.
    CEngineDatabase database(path.toUtf8().constData());
    for (const MotorSpec& spec : specs) {
        CEngine motor = makeMotor(spec);
        database.AddNewEngine(motor);
    }
    // An empty path when saving fails. The callers pass the result straight to Editor::open inside
    // QVERIFY.
    return database.SaveAllEngines() ? path : QString();
}

// The whole file decoded as UTF-8, or an empty string when it cannot be opened. A missing file
// therefore compares unequal to kOld instead of matching it.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The codes of the motors a file holds, empty when it is no motor file.
QStringList codesIn(const QString& path)
{
    CEngineDatabase database(path.toUtf8().constData());
    QStringList codes;
    // A file that does not read as a motor file gives an empty list, which never equals the
    // one-code lists that the tests expect.
    if (!database.ReadCurrentFile(false))
        return codes;
    // A split file should hold one motor, so callers compare this with a list of one code.
    for (CEngine* motor : database.GetEngineList())
        codes << motor->GetCode();
    return codes;
}

// Each motor of a file as its code and its thrust curve, "E15W: 0.05 20.1, 0.5 17, ...";
// empty when it is no motor file.
QStringList motorsIn(const QList<CEngine*>& motors)
{
    // Thrust comes from the first column of each point, GetThrust(0), and numbers use the default
    // form of QString::arg. Two motors give the same string only when their code and every time
    // and thrust match.
    QStringList result;
    for (const CEngine* motor : motors) {
        QStringList points;
        for (const CEngineDataPoint* point : motor->GetData())
            points << QStringLiteral("%1 %2").arg(point->GetTime()).arg(point->GetThrust(0));
        result << motor->GetCode() + QStringLiteral(": ") + points.join(QStringLiteral(", "));
    }
    return result;
}

// Reads the file at path and describes its motors like the overload above. This lets a motor of
// the open database be compared as a string with the motor read back from a split file.
QStringList motorsIn(const QString& path)
{
    CEngineDatabase database(path.toUtf8().constData());
    // An empty list when the file does not read, so it never equals a one-motor list.
    return database.ReadCurrentFile(false) ? motorsIn(database.GetEngineList()) : QStringList();
}

// Records the class of each question's parent while the question is asked: the progress
// dialog is gone by the time the test looks.
class RecordingDialogs : public ScriptedDialogs
{
public:
    // One entry per message box or form, in the order they are asked. The entry is empty when the
    // question has no parent.
    QStringList parentClasses;

    // Records the parent's class first, then passes every argument unchanged to the scripted
    // answer. Answers behave exactly as they would without the recording.
    QMessageBox::StandardButton messageBox(QMessageBox::Icon icon, QWidget* parent,
        const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) override
    {
        parentClasses << (parent ? QString::fromLatin1(parent->metaObject()->className())
                                 : QString());
        return ScriptedDialogs::messageBox(icon, parent, title, text, buttons, defaultButton);
    }
    int exec(QDialog* dialog) override
    {
        // For a form, the parent is the dialog's own parent widget. A null dialog records an empty
        // class.
        QWidget* parent = dialog ? dialog->parentWidget() : nullptr;
        parentClasses << (parent ? QString::fromLatin1(parent->metaObject()->className())
                                 : QString());
        return ScriptedDialogs::exec(dialog);
    }
};

// The editor as the program starts it, with a seam of its own over the harness's that also
// records the class of each question's parent.
struct Editor
{
    // Declared first, so it exists before the constructor binds controller and window to the
    // objects it holds.
    EditorHarness harness;
    // Every answer in these tests is queued here, and every recorded call is read back from here.
    RecordingDialogs seam;
    BrennixController& controller;
    MainScreen& window;

    // The references point at the harness's controller and main window as they are when the Editor
    // is built.
    Editor()
        : controller(*harness.controller)
        , window(*harness.window)
    {
    }

    // FileRead gets a local copy of the path. Afterwards the queued answers, the recorded calls
    // and the parent record are all cleared, so what opening asked is not counted against the
    // command under test.
    bool open(const QString& path)
    {
        QString file = path;
        const bool opened = controller.FileRead(file);
        seam.clear();
        seam.parentClasses.clear();
        return opened;
    }

    // The codes of the open database's motors in their current order. The sort and rename tests
    // compare these after the command.
    QStringList codes() const
    {
        QStringList result;
        for (CEngine* motor : controller.workingDatabase()->GetEngineList())
            result << motor->GetCode();
        return result;
    }

    // The text in the first column of each row of the motor list. A row without an item gives an
    // empty string, so a mismatch still shows up at its own row.
    QStringList listRows() const
    {
        QStringList rows;
        QTableWidget* table = window.ui.m_EngineTable;
        for (int row = 0; row < table->rowCount(); ++row)
            rows << (table->item(row, 0) ? table->item(row, 0)->text() : QString());
        return rows;
    }

    // The split dialog answered with OK on the settings as they are.
    void confirmSplit(const QString& folder, int fileType)
    {
        // The folder and file type go into the controller's split settings before the dialog is
        // shown, so clicking OK accepts exactly these.
        controller.m_SplitPath = folder;
        controller.m_nSplitFileType = fileType;
        // Queued as a form answer. The parent checks in splitLeavesFilesOnDisk expect the split
        // dialog to be the first dialog FileSplit shows.
        seam.answerForm([](QDialog* dialog) {
            static_cast<CFileSplitDlg*>(dialog)->ui.buttonOk->click();
            // The result that the click leaves on the dialog is what exec returns to the
            // controller.
            return dialog->result();
        });
    }
};

// Three motors of one manufacturer with distinct codes, so no two split file names clash.
const QList<MotorSpec> kThreeMotors = {{"Estes", "C6-5"}, {"Estes", "C6-7"}, {"Estes", "D12-3"}};
// The names expected for those motors, without ending. section('_', 2) of "_Estes_C6-5" gives back
// "C6-5", the motor's code.
const QStringList kThreeNames = {"_Estes_C6-5", "_Estes_C6-7", "_Estes_D12-3"};
// Content that a split never writes, so a file still holding it was left alone.
const QString kOld = QStringLiteral("old content");

// Files that are in the split's folder before it runs, each holding kOld.
bool writeExistingFiles(const QTemporaryDir& folder, const QStringList& names, const QString& ending)
{
    // Each name gets the ending the split will use, so the split meets exactly these files.
    // Returns false at the first file that cannot be created or written.
    for (const QString& name : names) {
        QFile file(folder.filePath(name + ending));
        if (!file.open(QIODevice::WriteOnly) || file.write(kOld.toUtf8()) < 0)
            return false;
    }
    return true;
}

} // namespace

// Each test builds its own Editor and temporary folders, then runs one command through the
// controller with scripted answers.
class tst_Commands : public QObject
{
    Q_OBJECT

private slots:
    void splitLeavesFilesOnDisk_data();
    void splitLeavesFilesOnDisk();
    void splitGivesEveryMotorAFileOfItsOwn_data();
    void splitGivesEveryMotorAFileOfItsOwn();
    void splitNeedsTwoMotors_data();
    void splitNeedsTwoMotors();
    void splitDialogCancelledWritesNothing();
    void splitWriteFailureAsksWhetherToGoOn_data();
    void splitWriteFailureAsksWhetherToGoOn();
    void splitToCurrentFolderWhenNoFolderIsKnown();
    void defaultSplitFolderIsTheManufacturerListsFolder_data();
    void defaultSplitFolderIsTheManufacturerListsFolder();
    void splitWithHostileNamesStaysInTheFolder();
    void splitToRaspWarnsOnce();
    void splitToRaspRefusesAMotorThatWouldNotReadBack();
    void splitStaysResponsiveAndCanBeAborted();
    void splitLeavesTheOpenFileAlone();
    void splitWritesEditsStillInTheForm();

    void sortOrdersTheFileAndShowsTheFirstMotor();
    void sortKeepsEditsStillInTheForm();
    void sortByTwoKeys_data();
    void sortByTwoKeys();
    void sortCancelledChangesNothing();
    void sortWithoutFileDoesNothing();

    void replaceManufacturerRenamesEveryMotor();
    void replaceManufacturerCancelledChangesNothing();
    void replaceManufacturerNeedsTwoMotors();
};

// Each row gives the files present before the split, and the answers in the order the replace
// questions come. It also says where each of the three motor files ends up. The final file count
// checks that nothing beyond written and kept appears.
void tst_Commands::splitLeavesFilesOnDisk_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QStringList>("existing"); // names (without ending) created beforehand
    QTest::addColumn<QStringList>("answers");  // how each replace question is ended
    QTest::addColumn<QStringList>("written");  // names that hold their motor afterwards
    QTest::addColumn<QStringList>("kept");     // names that still hold the old content
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("message");

    // With an empty folder no question is asked, so answers is empty, and both endings give the
    // same report.
    QTest::newRow("empty folder, XML")
        << 1 << QStringList() << QStringList() << kThreeNames << QStringList() << QStringList()
        << "File split complete.\n3 files written.";
    QTest::newRow("empty folder, RASP")
        << 0 << QStringList() << QStringList() << kThreeNames << QStringList() << QStringList()
        << "File split complete.\n3 files written.";
    QTest::newRow("yes")
        << 1 << QStringList{"_Estes_C6-5"} << QStringList{"yesButton"} << kThreeNames
        << QStringList() << QStringList() << "File split complete.\n3 files written.";
    // Two files clash but one answer is queued: yes to all also covers the later clash, which gets
    // no question.
    QTest::newRow("yes to all asks once")
        << 1 << QStringList{"_Estes_C6-5", "_Estes_D12-3"} << QStringList{"yesAllButton"}
        << kThreeNames << QStringList() << QStringList()
        << "File split complete.\n3 files written.";
    // No keeps the old file, and the report adds a line with the number of files not replaced.
    QTest::newRow("no")
        << 1 << QStringList{"_Estes_C6-7"} << QStringList{"noButton"}
        << QStringList{"_Estes_C6-5", "_Estes_D12-3"} << QStringList{"_Estes_C6-7"}
        << QStringList() << "File split complete.\n2 files written.\n1 existing files were not replaced.";
    // One question per clash, answered in order: the first existing file is kept and the second is
    // replaced.
    QTest::newRow("no, then yes")
        << 0 << QStringList{"_Estes_C6-5", "_Estes_C6-7"} << QStringList{"noButton", "yesButton"}
        << QStringList{"_Estes_C6-7", "_Estes_D12-3"} << QStringList{"_Estes_C6-5"}
        << QStringList() << "File split complete.\n2 files written.\n1 existing files were not replaced.";
    // No to all also skips the second clash, so only C6-7, which has no clash, is written.
    QTest::newRow("no to all skips without asking")
        << 1 << QStringList{"_Estes_C6-5", "_Estes_D12-3"} << QStringList{"noAllButton"}
        << QStringList{"_Estes_C6-7"} << QStringList{"_Estes_C6-5", "_Estes_D12-3"}
        << QStringList() << "File split complete.\n1 files written.\n2 existing files were not replaced.";
    // Cancel at the second motor ends the split. The first file is written, the clashing file
    // keeps kOld and the third is never created. The report gives files saved out of all motors.
    QTest::newRow("cancel")
        << 1 << QStringList{"_Estes_C6-7"} << QStringList{"cancelButton"}
        << QStringList{"_Estes_C6-5"} << QStringList{"_Estes_C6-7"} << QStringList{"_Estes_D12-3"}
        << "File split stopped at your request.\n1 files out of 3 files saved.";
    // Escape at the very first motor counts as cancel, so nothing is written: 0 out of 3.
    QTest::newRow("escape is cancel")
        << 0 << QStringList{"_Estes_C6-5"} << QStringList{"escape"}
        << QStringList() << QStringList{"_Estes_C6-5"}
        << QStringList{"_Estes_C6-7", "_Estes_D12-3"}
        << "File split stopped at your request.\n0 files out of 3 files saved.";
    // Closing the question counts as cancel. The clash is at the last motor, so two files are
    // already saved.
    QTest::newRow("window closed is cancel")
        << 1 << QStringList{"_Estes_D12-3"} << QStringList{"close"}
        << QStringList{"_Estes_C6-5", "_Estes_C6-7"} << QStringList{"_Estes_D12-3"}
        << QStringList() << "File split stopped at your request.\n2 files out of 3 files saved.";
}

void tst_Commands::splitLeavesFilesOnDisk()
{
    QFETCH(int, fileType);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, written);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, absent);
    QFETCH(QString, message);

    // source holds the opened file and out receives the split. The file count of out then covers
    // only the pre-existing files and what the split wrote.
    QTemporaryDir source, out;
    QVERIFY(source.isValid() && out.isValid());
    // Type 0 writes .eng files, checked below not to start with '<'. Type 1 writes .vxe files that
    // hold an <engine element.
    const QString ending = fileType == 0 ? QStringLiteral(".eng") : QStringLiteral(".vxe");
    QVERIFY(writeExistingFiles(out, existing, ending));

    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("three.vxe")), kThreeMotors)));
    editor.confirmSplit(out.path(), fileType);
    QStringList asked;
    QStringList askedParents;
    for (const QString& answer : answers) {
        // One form answer is queued per expected question. answer is captured by value because the
        // lambda runs after the loop has moved on. asked is captured by reference to collect the
        // name each question shows.
        editor.seam.answerForm([&, answer](QDialog* dialog) {
            asked << static_cast<CReplaceFilesDlg*>(dialog)->ui.nameEdit->text();
            // Shown before it is answered, so the screenshots below, the key click and close all
            // act on a visible dialog.
            dialog->show();
            // Pictures to look at, when asked for: the question over the split's progress.
            const QString shots = qEnvironmentVariable("BRENNIX_SCREENSHOTS");
            if (!shots.isEmpty() && dialog->parentWidget()) {
                dialog->parentWidget()->grab().save(shots + QStringLiteral("/splitprogress.png"));
                dialog->grab().save(shots + QStringLiteral("/splitquestion.png"));
            }
            // Apart from escape and close, an answer must be the object name of one of the replace
            // dialog's push buttons.
            if (answer == QLatin1String("escape"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (answer == QLatin1String("close"))
                dialog->close();
            else
                dialog->findChild<QPushButton*>(answer)->click();
            return dialog->result();
        });
    }
    // The last answer is OK, for the closing report.
    editor.seam.answerButton(QMessageBox::Ok);

    // Every row expects true, cancel included, because the split dialog itself was accepted.
    QVERIFY(editor.controller.FileSplit());

    // Every queued answer was used and no question came without one, so the number of questions
    // matches answers exactly.
    QCOMPARE(editor.seam.pending(), 0);
    QCOMPARE(editor.seam.unscripted(), 0);
    QCOMPARE(asked.size(), answers.size());
    // Each question names a file that existed before the split, never a file the split itself has
    // just written.
    for (const QString& name : asked)
        QVERIFY2(existing.contains(QFileInfo(name).completeBaseName()), qPrintable(name));
    // The split dialog, one question per answer under the progress dialog, the report.
    QCOMPARE(editor.seam.parentClasses.size(), answers.size() + 2);
    QCOMPARE(editor.seam.parentClasses.first(), QStringLiteral("MainScreen"));
    for (int i = 0; i < answers.size(); ++i)
        QCOMPARE(editor.seam.parentClasses.at(i + 1), QStringLiteral("QProgressDialog"));
    QCOMPARE(editor.seam.parentClasses.last(), QStringLiteral("MainScreen"));

    const DialogCall report = editor.seam.last();
    QCOMPARE(report.kind, QStringLiteral("information"));
    QCOMPARE(report.title, QStringLiteral("Brennix file split"));
    QCOMPARE(report.text, message);

    // Each written file holds only its own motor. Its code is the part of the name after the
    // second underscore.
    for (const QString& name : written) {
        const QString path = out.filePath(name + ending);
        QCOMPARE(codesIn(path), QStringList{name.section(QLatin1Char('_'), 2)});
        if (fileType == 0)
            QVERIFY(!readAll(path).startsWith(QLatin1Char('<')));
        else
            QVERIFY(readAll(path).contains(QLatin1String("<engine")));
    }
    for (const QString& name : kept)
        QCOMPARE(readAll(out.filePath(name + ending)), kOld);
    for (const QString& name : absent)
        QVERIFY(!QFileInfo::exists(out.filePath(name + ending)));
    // Absent names are excluded by the count, so no file other than the written and kept ones may
    // be in the folder.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(),
             written.size() + kept.size());
}

// Rows for the twin_motors fixture. files holds, per motor in database order, the name its file
// should get, or an empty entry when that motor gets none. asked lists the names the questions
// show.
void tst_Commands::splitGivesEveryMotorAFileOfItsOwn_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QStringList>("existing"); // names (without ending) created beforehand
    QTest::addColumn<QStringList>("answers");  // how each replace question is ended
    QTest::addColumn<QStringList>("asked");    // the names the questions show, without ending
    QTest::addColumn<QStringList>("files");    // the name each motor's file has; empty: none
    QTest::addColumn<QStringList>("kept");     // names that still hold the old content
    QTest::addColumn<QString>("message");

    // The fixture: AeroTech E15W, Estes C6, AeroTech E15W with another curve, AeroTech E15W_2.
    const QStringList allFour = {"_AeroTech_E15W", "_Estes_C6", "_AeroTech_E15W_2",
                                 "_AeroTech_E15W_2_2"};
    // Worked names: the second AeroTech E15W finds its plain name taken by the first, so it gets
    // _AeroTech_E15W_2. The motor coded E15W_2 would then get that same name, so it becomes
    // _AeroTech_E15W_2_2.
    QTest::newRow("empty folder, XML")
        << 1 << QStringList() << QStringList() << QStringList() << allFour << QStringList()
        << "File split complete.\n4 files written.";
    QTest::newRow("empty folder, RASP")
        << 0 << QStringList() << QStringList() << QStringList() << allFour << QStringList()
        << "File split complete.\n4 files written.";
    // Only the first motor's name clashes. The later twins get suffixed names that are free, so
    // exactly one question is asked.
    QTest::newRow("the first name was there before: asked once")
        << 1 << QStringList{"_AeroTech_E15W"} << QStringList{"yesButton"}
        << QStringList{"_AeroTech_E15W"} << allFour << QStringList()
        << "File split complete.\n4 files written.";
    // No at the third motor leaves it without a file. The fourth still gets _AeroTech_E15W_2_2,
    // although no _2 file was written by the split.
    QTest::newRow("a second name that was there before is asked about")
        << 1 << QStringList{"_AeroTech_E15W_2"} << QStringList{"noButton"}
        << QStringList{"_AeroTech_E15W_2"}
        << QStringList{"_AeroTech_E15W", "_Estes_C6", "", "_AeroTech_E15W_2_2"}
        << QStringList{"_AeroTech_E15W_2"}
        << "File split complete.\n3 files written.\n1 existing files were not replaced.";
    // Yes to all at the first clash also covers the clash at the fourth motor without a second
    // question. The _2 file did not exist before, so it is written without asking.
    QTest::newRow("yes to all replaces only what was there before")
        << 0 << QStringList{"_AeroTech_E15W", "_AeroTech_E15W_2_2"} << QStringList{"yesAllButton"}
        << QStringList{"_AeroTech_E15W"} << allFour << QStringList()
        << "File split complete.\n4 files written.";
    // No to all at the first clash also keeps the existing _2 file, so neither the first nor the
    // third motor is written.
    QTest::newRow("no to all keeps what was there before")
        << 1 << QStringList{"_AeroTech_E15W", "_AeroTech_E15W_2"} << QStringList{"noAllButton"}
        << QStringList{"_AeroTech_E15W"}
        << QStringList{"", "_Estes_C6", "", "_AeroTech_E15W_2_2"}
        << QStringList{"_AeroTech_E15W", "_AeroTech_E15W_2"}
        << "File split complete.\n2 files written.\n2 existing files were not replaced.";
    // Cancel at the third motor: the two motors before it are written, and neither it nor the
    // fourth gets a file.
    QTest::newRow("cancel at the second name")
        << 1 << QStringList{"_AeroTech_E15W_2"} << QStringList{"cancelButton"}
        << QStringList{"_AeroTech_E15W_2"}
        << QStringList{"_AeroTech_E15W", "_Estes_C6", "", ""} << QStringList{"_AeroTech_E15W_2"}
        << "File split stopped at your request.\n2 files out of 4 files saved.";
}

// Catalogues hold motors of one manufacturer and code with different curves: a split gives each
// a file of its own instead of asking to replace the file it has just written.
void tst_Commands::splitGivesEveryMotorAFileOfItsOwn()
{
    QFETCH(int, fileType);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, files);
    QFETCH(QStringList, kept);
    QFETCH(QString, message);

    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString ending = fileType == 0 ? QStringLiteral(".eng") : QStringLiteral(".vxe");
    QVERIFY(writeExistingFiles(out, existing, ending));

    Editor editor;
    // A fixture read from the test data folder, unlike the other tests, which write their own
    // motor files.
    QVERIFY(editor.open(QStringLiteral(BRENNIX_TEST_DATA "/twin_motors.eng")));
    // The curves of the open motors are taken before the split, to compare with each written file.
    const QStringList motors = motorsIn(editor.controller.workingDatabase()->GetEngineList());
    QCOMPARE(motors.size(), files.size());
    // The first and third motors share manufacturer and code but not their curve. Comparing curves
    // shows which of the two a file holds.
    QVERIFY(motors.at(0) != motors.at(2));
    editor.confirmSplit(out.path(), fileType);
    QStringList shown;
    for (const QString& answer : answers) {
        editor.seam.answerForm([&, answer](QDialog* dialog) {
            shown << QFileInfo(static_cast<CReplaceFilesDlg*>(dialog)->ui.nameEdit->text())
                         .completeBaseName();
            dialog->show();
            // In this data every answer is a button name. No row uses escape or close.
            static_cast<CReplaceFilesDlg*>(dialog)->findChild<QPushButton*>(answer)->click();
            return dialog->result();
        });
    }
    editor.seam.answerButton(QMessageBox::Ok);

    QVERIFY(editor.controller.FileSplit());
    QCOMPARE(editor.seam.pending(), 0);
    QCOMPARE(editor.seam.unscripted(), 0);
    QCOMPARE(shown, asked);
    QCOMPARE(editor.seam.last().title, QStringLiteral("Brennix file split"));
    QCOMPARE(editor.seam.last().text, message);

    int written = 0;
    for (int i = 0; i < files.size(); ++i) {
        if (files.at(i).isEmpty())
            continue;
        ++written;
        const QString path = out.filePath(files.at(i) + ending);
        // The file at each position reads back as exactly the motor at that position, curve
        // included.
        QCOMPARE(motorsIn(path), QStringList{motors.at(i)});
        // XML files start with '<'; RASP files do not.
        QCOMPARE(readAll(path).startsWith(QLatin1Char('<')), fileType == 1);
    }
    for (const QString& name : kept)
        QCOMPARE(readAll(out.filePath(name + ending)), kOld);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), written + kept.size());
}

// -1 opens no file at all. 0 and 1 open a file written with that many motors from kThreeMotors.
void tst_Commands::splitNeedsTwoMotors_data()
{
    QTest::addColumn<int>("motors"); // -1: no file open
    QTest::addColumn<QString>("message");

    QTest::newRow("no file") << -1 << "You cannot split an empty engine data file.";
    QTest::newRow("no motor") << 0 << "You cannot split an empty engine data file.";
    QTest::newRow("one motor")
        << 1 << "Splitting an engine data file that contains\nonly one engine is not allowed.";
}

void tst_Commands::splitNeedsTwoMotors()
{
    QFETCH(int, motors);
    QFETCH(QString, message);

    QTemporaryDir source;
    Editor editor;
    if (motors >= 0) {
        const QString path = source.filePath(QStringLiteral("few.vxe"));
        // mid(0, motors) takes the first motors entries. With 0, an empty file is written and
        // opened.
        QVERIFY(editor.open(writeMotorFile(path, kThreeMotors.mid(0, motors))));
    }
    // Refused before any dialog: the one recorded call is an information box with only an OK
    // button, parented to the main window.
    QVERIFY(!editor.controller.FileSplit());
    QCOMPARE(editor.seam.calls().size(), 1);
    const DialogCall box = editor.seam.last();
    QCOMPARE(box.kind, QStringLiteral("information"));
    QCOMPARE(box.title, QStringLiteral("Brennix - File split"));
    QCOMPARE(box.text, message);
    QCOMPARE(box.buttons, int(QMessageBox::Ok));
    QCOMPARE(box.parent.data(), &editor.window);
}

// Cancelling the split dialog makes FileSplit return false. Only that dialog is recorded, and out
// stays empty although m_SplitPath points at it.
void tst_Commands::splitDialogCancelledWritesNothing()
{
    QTemporaryDir source, out;
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("three.vxe")), kThreeMotors)));
    editor.controller.m_SplitPath = out.path();
    editor.seam.answerForm([](QDialog* dialog) {
        static_cast<CFileSplitDlg*>(dialog)->ui.buttonCancel->click();
        return dialog->result();
    });
    QVERIFY(!editor.controller.FileSplit());
    QCOMPARE(editor.seam.calls().size(), 1);
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

// The failing motor is the second of three. The answer to the error question decides whether the
// third is written.
void tst_Commands::splitWriteFailureAsksWhetherToGoOn_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("message");

    // No stops the split: the first file stays saved, and the report says the split stopped due to
    // errors.
    QTest::newRow("no stops")
        << QList<int>{QMessageBox::No}
        << "File split stopped due to errors.\n1 files out of 3 files saved.";
    // Yes goes on to the third motor, and the report counts one file that could not be written.
    QTest::newRow("yes goes on")
        << QList<int>{QMessageBox::Yes}
        << "File split complete.\n2 files written.\n1 files could not be written.";
}

void tst_Commands::splitWriteFailureAsksWhetherToGoOn()
{
    QFETCH(QList<int>, answers);
    QFETCH(QString, message);

    QTemporaryDir source, out;
    // A folder where the second motor's file should go: it can be neither replaced nor written.
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("_Estes_C6-7.vxe")));
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("three.vxe")), kThreeMotors)));
    // Type 1 gives the .vxe ending, so the folder made above has the second motor's file name.
    editor.confirmSplit(out.path(), 1);
    // The folder's name clashes with an existing entry, so a replace question comes first and is
    // answered yes. Writing then fails on the folder.
    editor.seam.answerForm([](QDialog* dialog) {
        static_cast<CReplaceFilesDlg*>(dialog)->ui.yesButton->click();
        return dialog->result();
    });
    // Each answer goes to an error question. The OK queued after them answers the report.
    for (const int answer : answers)
        editor.seam.answerButton(QMessageBox::StandardButton(answer));
    editor.seam.answerButton(QMessageBox::Ok);

    QVERIFY(editor.controller.FileSplit());
    QCOMPARE(editor.seam.pending(), 0);
    // Call 2 follows the split dialog at 0 and the replace question at 1.
    const DialogCall error = editor.seam.calls().at(2);
    QCOMPARE(error.kind, QStringLiteral("question"));
    QCOMPARE(error.title, QStringLiteral("Brennix error"));
    QVERIFY(error.text.endsWith(QLatin1String("\nDo you wish to continue ?")));
    QVERIFY2(error.text.contains(QLatin1String("_Estes_C6-7.vxe")), qPrintable(error.text));
    QCOMPARE(error.buttons, int(QMessageBox::Yes | QMessageBox::No));
    // The error question has the same parent as the replace questions: the progress dialog.
    QCOMPARE(editor.seam.parentClasses.at(2), QStringLiteral("QProgressDialog"));
    QCOMPARE(editor.seam.last().text, message);
    // The failed write left the folder in place.
    QVERIFY(QFileInfo(out.filePath(QStringLiteral("_Estes_C6-7.vxe"))).isDir());
    // Whatever the answer, the motor before the failure is written.
    QCOMPARE(codesIn(out.filePath(QStringLiteral("_Estes_C6-5.vxe"))), QStringList{"C6-5"});
}

void tst_Commands::splitToCurrentFolderWhenNoFolderIsKnown()
{
    QTemporaryDir source, out;
    const QString before = QDir::currentPath();
    // The current folder is switched to out. The old one is kept in before so it can be restored.
    QVERIFY(QDir::setCurrent(out.path()));
    Editor editor;
    const bool opened = editor.open(writeMotorFile(source.filePath(QStringLiteral("three.vxe")),
                                                   kThreeMotors));
    editor.confirmSplit(QString(), 1);
    editor.seam.answerButton(QMessageBox::Ok);
    // The split runs only if opening worked, and both results are stored. The current folder is
    // then restored before any QVERIFY can end the test early.
    const bool split = opened && editor.controller.FileSplit();
    QDir::setCurrent(before);
    QVERIFY(opened);
    QVERIFY(split);
    // Neither remembered folder is set, which is the case this test is about.
    QVERIFY(editor.controller.lastFileOpenPath().isEmpty());
    QVERIFY(editor.controller.lastFileSaveAsPath().isEmpty());
    // Exactly the three XML files appear in the current folder, and nothing else.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files),
             QStringList({"_Estes_C6-5.vxe", "_Estes_C6-7.vxe", "_Estes_D12-3.vxe"}));
}

// ending is how the split dialog is left. The flag says whether m_SplitPath keeps its default or
// is emptied before the split.
void tst_Commands::defaultSplitFolderIsTheManufacturerListsFolder_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("splitPathSetting"); // false: emptied, the open folder's default is used

    QTest::newRow("split folder, ok") << "ok" << true;
    QTest::newRow("split folder, cancel") << "cancel" << true;
    QTest::newRow("last open folder, ok") << "ok" << false;
}

void tst_Commands::defaultSplitFolderIsTheManufacturerListsFolder()
{
    QFETCH(QString, ending);
    QFETCH(bool, splitPathSetting);

    // A settings file without folder items: every folder setting holds its default, the
    // manufacturer list's path, which is a file.
    QTemporaryDir source;
    Editor editor;
    {
        // The block ends, destroying the settings object, before the harness restarts. The one
        // item written is a display flag, so the file holds no folder item.
        ZelConfigFile settings(editor.harness.settingsPath(), QStringLiteral("BrennixSettings"));
        QVERIFY(settings.WriteItem(QStringLiteral("DisplayFlags"), QStringLiteral("WarnRASPFormat"),
                                   QStringLiteral("1")));
        QVERIFY(settings.Save());
    }
    // After the restart, the controller is read anew from the harness instead of through
    // editor.controller.
    editor.harness.restart();
    BrennixController& controller = *editor.harness.controller;
    const QString listPath = controller.manufacturerListPath();
    // Both folder settings default to the manufacturer list's path, and that path is a file, not a
    // folder.
    QCOMPARE(controller.m_SplitPath, listPath);
    QCOMPARE(controller.lastFileOpenPath(), listPath);
    QVERIFY(QFileInfo(listPath).isFile());
    // The folder that holds the list. The split dialog is expected to show this folder, not the
    // file path.
    const QString folder = QFileInfo(listPath).path();
    if (!splitPathSetting)
        controller.m_SplitPath.clear();

    QString motors = writeMotorFile(source.filePath(QStringLiteral("three.vxe")), kThreeMotors);
    QVERIFY(controller.FileRead(motors));
    // This test's answers and calls go through this local object.
    ScriptedDialogs seam;
    QString shownPath;
    seam.answerForm([&](QDialog* dialog) {
        auto& ui = static_cast<CFileSplitDlg*>(dialog)->ui;
        shownPath = ui.pathEdit->text();
        (ending == QLatin1String("ok") ? ui.buttonOk : ui.buttonCancel)->click();
        return dialog->result();
    });
    seam.answerButton(QMessageBox::Ok);

    QCOMPARE(controller.FileSplit(), ending == QLatin1String("ok"));
    // With the setting, the dialog shows the list's folder. Emptied, it shows an empty path, yet
    // the files still land in the list's folder, where the last open path points.
    QCOMPARE(shownPath, splitPathSetting ? folder : QString());
    if (ending == QLatin1String("ok")) {
        QCOMPARE(seam.last().text, QStringLiteral("File split complete.\n3 files written."));
        for (const QString& name : kThreeNames)
            QCOMPARE(codesIn(folder + QLatin1Char('/') + name + QStringLiteral(".vxe")),
                     QStringList{name.section(QLatin1Char('_'), 2)});
        // OK keeps the folder the dialog offered.
        QCOMPARE(controller.m_SplitPath, splitPathSetting ? folder : QString());
    } else {
        // Any other ending keeps the setting as it was.
        QCOMPARE(controller.m_SplitPath, listPath);
        // Cancel leaves the list's folder holding only the list file.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"EngineVendors.dat"});
    }
    QVERIFY(QFileInfo(listPath).isFile());
}

// Manufacturers and codes hold dots, a slash and a line break. Every file must still land inside
// out, and nothing may appear beside out in root.
void tst_Commands::splitWithHostileNamesStaysInTheFolder()
{
    QTemporaryDir source, root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("out")));
    const QString out = root.filePath(QStringLiteral("out"));
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("hostile.vxe")),
                                       {{"..", "x"}, {"a/b", "C6"}, {"con\n", "../x"}})));
    editor.confirmSplit(out, 1);
    editor.seam.answerButton(QMessageBox::Ok);
    QVERIFY(editor.controller.FileSplit());
    QCOMPARE(editor.seam.last().text, QStringLiteral("File split complete.\n3 files written."));
    const QStringList files = QDir(out).entryList(QDir::Files);
    QCOMPARE(files.size(), 3);
    QVERIFY(files.contains(QStringLiteral("____x.vxe")));
    QVERIFY(files.contains(QStringLiteral("_a-b_C6.vxe")));
    for (const QString& name : files) {
        for (const QChar c : name)
            QVERIFY2(c.category() != QChar::Other_Control, qPrintable(name));
        // No name may hold a control character such as the line break. "con" may appear only right
        // after the leading underscore.
        QVERIFY2(name.startsWith(QLatin1String("_con")) || !name.contains(QLatin1String("con")),
                 qPrintable(name));
    }
    // root holds only out, so no file got out through the dots or the slash.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"out"});
}

// Every motor carries a throat diameter. The RASP split warns once for the whole file, not once
// per motor, and the XML split does not warn at all.
void tst_Commands::splitToRaspWarnsOnce()
{
    QTemporaryDir source, out;
    Editor editor;
    const QString path = source.filePath(QStringLiteral("three.vxe"));
    {
        CEngineDatabase database(path.toUtf8().constData());
        for (const MotorSpec& spec : kThreeMotors) {
            CEngine motor = makeMotor(spec);
            motor.SetThroatDia(3.0, 1); // RASP has no place for it
            database.AddNewEngine(motor);
        }
        QVERIFY(database.SaveAllEngines());
    }
    QVERIFY(editor.open(path));
    editor.confirmSplit(out.path(), 0);
    // Two OK answers: the first for the RASP warning, the second for the report.
    editor.seam.answerButton(QMessageBox::Ok);
    editor.seam.answerButton(QMessageBox::Ok);
    QVERIFY(editor.controller.FileSplit());
    QCOMPARE(editor.seam.count(QStringLiteral("warning")), 1);
    // The warning is the call right after the split dialog.
    QVERIFY(editor.seam.calls().at(1).text.startsWith(
        QLatin1String("<p>All of the engines in this file contain data that is not supported by "
                      "the RASP/wRASP file format.")));
    QCOMPARE(editor.seam.last().text, QStringLiteral("File split complete.\n3 files written."));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 3);

    // The same file split to XML keeps everything and warns about nothing.
    QTemporaryDir xmlOut;
    // Cleared so that the warning count below covers only the XML split.
    editor.seam.clear();
    editor.confirmSplit(xmlOut.path(), 1);
    editor.seam.answerButton(QMessageBox::Ok);
    QVERIFY(editor.controller.FileSplit());
    QCOMPARE(editor.seam.count(QStringLiteral("warning")), 0);
}

// A motor that RASP cannot give back gets no file and is reported through the split's error
// question; the other motors' files are written.
void tst_Commands::splitToRaspRefusesAMotorThatWouldNotReadBack()
{
    QTemporaryDir source, out;
    Editor editor;
    // The middle code holds a blank. The expected error says RASP cannot read such a code back.
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("three.vxe")),
                                       {{"Estes", "C6-5"}, {"Estes", "C6 7"}, {"Estes", "D12-3"}})));
    editor.confirmSplit(out.path(), 0);
    // No warning about what RASP drops: the motors hold nothing of that kind.
    editor.seam.answerButton(QMessageBox::Yes); // go on after the refused motor
    editor.seam.answerButton(QMessageBox::Ok);
    QVERIFY(editor.controller.FileSplit());
    QCOMPARE(editor.seam.pending(), 0);
    QCOMPARE(editor.seam.count(QStringLiteral("warning")), 0);
    // The refused motor's file name keeps the blank.
    const QString refused = out.filePath(QStringLiteral("_Estes_C6 7.eng"));
    // Call 1: no replace question and no RASP warning come between the split dialog and the error.
    const DialogCall error = editor.seam.calls().at(1);
    QCOMPARE(error.kind, QStringLiteral("question"));
    QCOMPARE(error.title, QStringLiteral("Brennix error"));
    QCOMPARE(error.text, QStringLiteral("Unable to write engine data file:\n%1\nError: The RASP format cannot hold "
                                        "these engines so that they read back as they are:\nEngine 1 (C6 7): the "
                                        "code holds a blank, a tab or a line break\nThe file was not saved and is "
                                        "unchanged. Use File > Save As and choose Vexalon (*.vxe) to keep them."
                                        "\nDo you wish to continue ?")
                             .arg(refused));
    QCOMPARE(editor.seam.last().text,
             QStringLiteral("File split complete.\n2 files written.\n1 files could not be written."));
    // Nothing is left on disk for the refused motor, and only the other two files exist.
    QVERIFY(!QFileInfo::exists(refused));
    QCOMPARE(codesIn(out.filePath(QStringLiteral("_Estes_C6-5.eng"))), QStringList{"C6-5"});
    QCOMPARE(codesIn(out.filePath(QStringLiteral("_Estes_D12-3.eng"))), QStringList{"D12-3"});
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 2);
}

// The split must let events through and must show a modal progress dialog that can be cancelled
// before any file is written.
void tst_Commands::splitStaysResponsiveAndCanBeAborted()
{
    QTemporaryDir source, out;
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("three.vxe")), kThreeMotors)));
    editor.confirmSplit(out.path(), 1);
    editor.seam.answerButton(QMessageBox::Ok);
    bool progressWasModal = false;
    // Runs only if the split lets events through; it presses the progress dialog's abort button.
    QTimer::singleShot(0, [&]() {
        QProgressDialog* progress = editor.window.findChild<QProgressDialog*>();
        if (!progress)
            return;
        progressWasModal = progress->windowModality() != Qt::NonModal;
        progress->cancel();
    });
    QVERIFY(editor.controller.FileSplit());
    // True only if the timer ran while the dialog existed, which shows the split processed events.
    QVERIFY(progressWasModal);
    QCOMPARE(editor.seam.last().text,
             QStringLiteral("File split stopped at your request.\n0 files out of 3 files saved."));
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
    // After the split, the progress dialog is no longer a child of the window.
    QVERIFY(!editor.window.findChild<QProgressDialog*>());
}

void tst_Commands::splitLeavesTheOpenFileAlone()
{
    QTemporaryDir source, out;
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("three.vxe")), kThreeMotors)));
    QVERIFY(editor.controller.SelectEngineByDatabaseIndex(0));
    editor.confirmSplit(out.path(), 1);
    editor.seam.answerButton(QMessageBox::Ok);
    QVERIFY(editor.controller.FileSplit());
    // The current motor stays at index 0, as selected before, although the split went through all
    // three motors.
    QCOMPARE(editor.controller.workingDatabase()->GetCurrentEngineIndex(), 0);
    // The form of the first motor goes back into the first motor, not the last one written.
    QVERIFY(editor.controller.SelectEngineByDatabaseIndex(1));
    // The codes are unchanged after switching to the second motor.
    QCOMPARE(editor.codes(), QStringList({"C6-5", "C6-7", "D12-3"}));
    QCOMPARE(editor.controller.workingEngine()->GetCode(), QStringLiteral("C6-7"));
}

void tst_Commands::splitWritesEditsStillInTheForm()
{
    QTemporaryDir source, out;
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("three.vxe")), kThreeMotors)));
    QVERIFY(editor.controller.SelectEngineByDatabaseIndex(1));
    // Typed into the form of the shown motor "C6-7", not yet written back.
    editor.window.ui.engCodeEdit->setText(QStringLiteral("C6-9"));
    // Emitted by hand because setText does not send editingFinished. The form takes the edit
    // through that signal.
    emit editor.window.ui.engCodeEdit->editingFinished();
    editor.confirmSplit(out.path(), 1);
    editor.seam.answerButton(QMessageBox::Ok);
    QVERIFY(editor.controller.FileSplit());
    // The second file is named after the edited code, C6-9, not C6-7.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files),
             QStringList({"_Estes_C6-5.vxe", "_Estes_C6-9.vxe", "_Estes_D12-3.vxe"}));
    QCOMPARE(codesIn(out.filePath(QStringLiteral("_Estes_C6-9.vxe"))), QStringList{"C6-9"});
    // The edit stays the shown motor's, and the open file counts as changed by it.
    QCOMPARE(editor.codes(), QStringList({"C6-5", "C6-9", "D12-3"}));
    QCOMPARE(editor.window.ui.engCodeEdit->text(), QStringLiteral("C6-9"));
    // The split itself saves nothing of the open file, so the edit leaves the file marked as
    // changed.
    QVERIFY(editor.controller.isModified());
}

// order gives manufacturer and code of each motor after the sort. "None" as secondary key leaves
// ties in their file order.
void tst_Commands::sortByTwoKeys_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("order"); // manufacturer and code of each motor afterwards

    QTest::newRow("manufacturer, ties keep the file's order")
        << "Manufacturer" << "None" << true
        << QStringList{"Apogee A1", "Estes C6", "Estes D12", "Quest B4", "Quest A8"};
    // The secondary key orders the two Quest motors by code: A8 before B4.
    QTest::newRow("manufacturer then code")
        << "Manufacturer" << "Engine code" << true
        << QStringList{"Apogee A1", "Estes C6", "Estes D12", "Quest A8", "Quest B4"};
    // Descending turns both keys around: manufacturers from Quest to Apogee, and codes within each
    // manufacturer.
    QTest::newRow("manufacturer then code, descending")
        << "Manufacturer" << "Engine code" << false
        << QStringList{"Quest B4", "Quest A8", "Estes D12", "Estes C6", "Apogee A1"};
    // The expected order puts the classes D, C, B and A in that order, whatever the manufacturer.
    QTest::newRow("code by impulse class, descending")
        << "Engine code" << "None" << false
        << QStringList{"Estes D12", "Estes C6", "Quest B4", "Quest A8", "Apogee A1"};
}

void tst_Commands::sortByTwoKeys()
{
    QFETCH(QString, primary);
    QFETCH(QString, secondary);
    QFETCH(bool, ascending);
    QFETCH(QStringList, order);

    QTemporaryDir source;
    Editor editor;
    // File order: Estes C6, Quest B4, Estes D12, Quest A8, Apogee A1. In the first row Quest B4
    // stays before Quest A8 because ties keep this order.
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("mixed.vxe")),
                                       {{"Estes", "C6"}, {"Quest", "B4"}, {"Estes", "D12"},
                                        {"Quest", "A8"}, {"Apogee", "A1"}})));
    editor.seam.answerForm([&](QDialog* dialog) {
        auto& ui = static_cast<CEngineDatabaseSortDlg*>(dialog)->ui;
        // Each combo is set by its visible text. activated is emitted by hand because
        // setCurrentIndex alone does not emit it.
        for (auto pick : {std::make_pair(ui.primarySortKeyCombo, primary),
                          std::make_pair(ui.secondarySortKeyCombo, secondary)}) {
            const int index = pick.first->findText(pick.second);
            pick.first->setCurrentIndex(index);
            emit pick.first->activated(index);
        }
        // Clicked only when it differs from the wanted state, so the box changes as it would for a
        // user.
        if (ui.ascendingOrderCheck->isChecked() != ascending)
            ui.ascendingOrderCheck->click();
        ui.okButton->click();
        return dialog->result();
    });
    QVERIFY(editor.controller.SortDatabase());
    QStringList after;
    for (CEngine* motor : editor.controller.workingDatabase()->GetEngineList())
        after << motor->GetMfg() + QLatin1Char(' ') + motor->GetCode();
    QCOMPARE(after, order);
    // The chosen direction is stored on the database.
    QCOMPARE(editor.controller.workingDatabase()->m_bSortAscending, ascending);
    // The form shows the first motor of the new order.
    QCOMPARE(editor.window.ui.engCodeEdit->text(), order.first().section(QLatin1Char(' '), 1));
}

void tst_Commands::sortOrdersTheFileAndShowsTheFirstMotor()
{
    QTemporaryDir source;
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("mixed.vxe")),
                                       {{"Estes", "D12"}, {"Tavrel", "C6"}, {"Quest", "1/2A3"},
                                        {"Apogee", "A8"}})));
    // The motor selected here, Quest 1/2A3, is also the one that sorts first.
    QVERIFY(editor.controller.SelectEngineByDatabaseIndex(2));
    editor.seam.answerForm([](QDialog* dialog) {
        auto& ui = static_cast<CEngineDatabaseSortDlg*>(dialog)->ui;
        const int code = ui.primarySortKeyCombo->findText(QStringLiteral("Engine code"));
        ui.primarySortKeyCombo->setCurrentIndex(code);
        emit ui.primarySortKeyCombo->activated(code);
        ui.okButton->click();
        return dialog->result();
    });
    QVERIFY(editor.controller.SortDatabase());
    // The expected order is 1/2A3, A8, C6, D12, both in the database and in the list rows.
    QCOMPARE(editor.codes(), QStringList({"1/2A3", "A8", "C6", "D12"}));
    QCOMPARE(editor.listRows(), QStringList({"1/2A3", "A8", "C6", "D12"}));
    QCOMPARE(editor.window.ui.m_EngineTable->currentRow(), 0);
    QCOMPARE(editor.window.ui.engCodeEdit->text(), QStringLiteral("1/2A3"));
    // Choosing "Engine code" is expected to store 1 as the primary key.
    QCOMPARE(editor.controller.workingDatabase()->m_nPrimarySortKey, 1);
    QVERIFY(editor.controller.isModified());
}

// The edit of C6 to A1 is written back before sorting. A1 sorts first, and the form still shows
// it.
void tst_Commands::sortKeepsEditsStillInTheForm()
{
    QTemporaryDir source;
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("mixed.vxe")),
                                       {{"Estes", "D12"}, {"Tavrel", "C6"}, {"Quest", "B4"}})));
    QVERIFY(editor.controller.SelectEngineByDatabaseIndex(1));
    // Typed into the form of the shown motor "C6", not yet written back.
    editor.window.ui.engCodeEdit->setText(QStringLiteral("A1"));
    emit editor.window.ui.engCodeEdit->editingFinished();
    editor.seam.answerForm([](QDialog* dialog) {
        auto& ui = static_cast<CEngineDatabaseSortDlg*>(dialog)->ui;
        const int code = ui.primarySortKeyCombo->findText(QStringLiteral("Engine code"));
        ui.primarySortKeyCombo->setCurrentIndex(code);
        emit ui.primarySortKeyCombo->activated(code);
        ui.okButton->click();
        return dialog->result();
    });
    QVERIFY(editor.controller.SortDatabase());
    QCOMPARE(editor.codes(), QStringList({"A1", "B4", "D12"}));
    QCOMPARE(editor.window.ui.engCodeEdit->text(), QStringLiteral("A1"));
}

void tst_Commands::sortCancelledChangesNothing()
{
    QTemporaryDir source;
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("mixed.vxe")),
                                       {{"Estes", "D12"}, {"Tavrel", "C6"}})));
    editor.seam.answerForm([](QDialog* dialog) {
        auto& ui = static_cast<CEngineDatabaseSortDlg*>(dialog)->ui;
        const int code = ui.primarySortKeyCombo->findText(QStringLiteral("Engine code"));
        ui.primarySortKeyCombo->setCurrentIndex(code);
        emit ui.primarySortKeyCombo->activated(code);
        ui.cancelButton->click();
        return dialog->result();
    });
    QVERIFY(!editor.controller.SortDatabase());
    QCOMPARE(editor.codes(), QStringList({"D12", "C6"}));
    // After a cancelled sort the database still holds -1, and the file is not marked as changed.
    QCOMPARE(editor.controller.workingDatabase()->m_nPrimarySortKey, -1);
    QVERIFY(!editor.controller.isModified());
}

// Without an open file, SortDatabase returns false and asks nothing.
void tst_Commands::sortWithoutFileDoesNothing()
{
    Editor editor;
    QVERIFY(!editor.controller.SortDatabase());
    QVERIFY(editor.seam.calls().isEmpty());
}

// Every manufacturer becomes Quest. The unsaved edit of C6 to C6-3 survives the rename, and the
// list rows keep the file's order.
void tst_Commands::replaceManufacturerRenamesEveryMotor()
{
    QTemporaryDir source;
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("mixed.vxe")),
                                       {{"Estes", "D12"}, {"Tavrel", "C6"}, {"AeroTech", "B4"}})));
    QVERIFY(editor.controller.SelectEngineByDatabaseIndex(1));
    editor.window.ui.engCodeEdit->setText(QStringLiteral("C6-3"));
    emit editor.window.ui.engCodeEdit->editingFinished();
    // Captured to check that the dialog is parented to the main window.
    QWidget* parentSeen = nullptr;
    editor.seam.answerForm([&](QDialog* dialog) {
        parentSeen = dialog->parentWidget();
        QComboBox* box = static_cast<CReplaceMfgName*>(dialog)->ui.NewMfgNameCombo;
        const int index = box->findText(QStringLiteral("Quest"));
        box->setCurrentIndex(index);
        emit box->activated(index);
        static_cast<CReplaceMfgName*>(dialog)->ui.buttonOk->click();
        return dialog->result();
    });
    // OK answers the closing count.
    editor.seam.answerButton(QMessageBox::Ok);
    // The outcome is read from the database, the form and the recorded calls.
    editor.controller.ReplaceManufacturerName();

    QCOMPARE(parentSeen, &editor.window);
    QStringList makers;
    for (CEngine* motor : editor.controller.workingDatabase()->GetEngineList())
        makers << motor->GetMfg();
    QCOMPARE(makers, QStringList({"Quest", "Quest", "Quest"}));
    // The motor shown in the form is renamed too, not only the motors in the list.
    QCOMPARE(editor.controller.workingEngine()->GetMfg(), QStringLiteral("Quest"));
    QCOMPARE(editor.codes(), QStringList({"D12", "C6-3", "B4"}));
    QCOMPARE(editor.listRows(), QStringList({"D12", "C6-3", "B4"}));
    QVERIFY(editor.controller.isModified());
    const DialogCall box = editor.seam.last();
    QCOMPARE(box.kind, QStringLiteral("information"));
    QCOMPARE(box.title, QStringLiteral("Brennix"));
    // The count covers all three motors.
    QCOMPARE(box.text, QStringLiteral("Changed 3 manufacturer names\nto \"Quest\""));
    QCOMPARE(box.parent.data(), &editor.window);
}

// Cancelling records only the dialog's exec, leaves the file unchanged and keeps the first
// manufacturer.
void tst_Commands::replaceManufacturerCancelledChangesNothing()
{
    QTemporaryDir source;
    Editor editor;
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("mixed.vxe")),
                                       {{"Estes", "D12"}, {"Tavrel", "C6"}})));
    editor.seam.answerForm([](QDialog* dialog) {
        static_cast<CReplaceMfgName*>(dialog)->ui.buttonCancel->click();
        return dialog->result();
    });
    editor.controller.ReplaceManufacturerName();
    QCOMPARE(editor.seam.calls().size(), 1);
    QCOMPARE(editor.seam.last().kind, QStringLiteral("exec"));
    QVERIFY(!editor.controller.isModified());
    QCOMPARE(editor.controller.workingDatabase()->GetEngineList().first()->GetMfg(),
             QStringLiteral("Estes"));
}

// With no file, and again with a file of one motor, the command asks nothing and renames nothing.
void tst_Commands::replaceManufacturerNeedsTwoMotors()
{
    QTemporaryDir source;
    Editor editor;
    editor.controller.ReplaceManufacturerName();
    QVERIFY(editor.seam.calls().isEmpty());
    QVERIFY(editor.open(writeMotorFile(source.filePath(QStringLiteral("one.vxe")),
                                       {{"Estes", "D12"}})));
    editor.controller.ReplaceManufacturerName();
    QVERIFY(editor.seam.calls().isEmpty());
    QCOMPARE(editor.controller.workingDatabase()->GetEngineList().first()->GetMfg(),
             QStringLiteral("Estes"));
}

BRENNIX_EDITOR_TEST_MAIN(tst_Commands)
#include "tst_commands.moc"
