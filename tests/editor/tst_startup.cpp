// Start-up, the window events the controller watches, the exit paths and the desktop's open
// request, with the editor started as the program starts it.

#include "EditorHarness.h"

#include "CEngineDatabase.h"
#include "ProductVersionInfo.h"

#include <QComboBox>
#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableWidget>
#include <QtTest>

// Qt Test cases for the editor's start-up and exit. Each slot builds its own EditorHarness. It is
// started at once, or with StartLater so that files can be placed in its settings path before
// start() runs.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // A settings file as a previous run would have left it.
    static void writeGeometry(const QString& path, const QSize& size, int top, int bottom)
    {
        // Writes the MainFrame position (20, 30) and size, plus the two splitter panel sizes.
        // Callers pass -1 for a panel size that is to count as unset.
        ZelConfigFile settings(path, QStringLiteral("BrennixSettings"));
        QPoint pos(20, 30);
        QSize stored = size;
        settings.WriteScreenMetrics("MainFrame", pos, stored);
        settings.WriteItem(QStringLiteral("MainFrame"), QStringLiteral("TopPanelSize"), top);
        settings.WriteItem(QStringLiteral("MainFrame"), QStringLiteral("BotPanelSize"), bottom);
        // QVERIFY inside a void helper only records the failure and returns from the helper; the
        // calling test carries on.
        QVERIFY(settings.Save());
    }

private slots:
    void namesTheApplicationForTheDataRoot()
    {
        EditorHarness h;
        // The organization and application names are checked first, and then that the data root
        // the controller reports is the harness's own.
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("TavrelComponents"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vexalon_11"));
        QCOMPARE(h.controller->dataRootPath(), h.dataRoot);
        QCOMPARE(ProductVersionInfo().m_Version, QStringLiteral("11.0.1f7"));
    }

    void startWithoutFileShowsUntitledAndNoWorkingFile()
    {
        EditorHarness h;
        // With no file given, the title shows "Untitled" and no working database exists, yet a
        // working engine is already there for the form.
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - Untitled"));
        QVERIFY(!h.controller->workingDatabase());
        QVERIFY(h.controller->workingEngine());
        QVERIFY(h.window->isVisible());
        QCOMPARE(h.dialogs.calls().size(), 0);
        // The log made its folder under the data root; nothing else was created there.
        QVERIFY(!QFile::exists(h.settingsPath()));
    }

    // The offscreen screen is 800 pixels wide, less than the window's minimum width, so the
    // stored height and position show whether the geometry was applied.
    void storedGeometryIsAppliedOnlyWhenUsable_data()
    {
        // stored chooses whether a size and position are written; top and bottom are -1 for unset,
        // else replaced below; panels says whether the splitter must end with the stored sizes.
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<bool>("panels");
        QTest::newRow("size and panels") << true << 0 << 0 << true;
        QTest::newRow("top panel unset") << true << -1 << 0 << false;
        QTest::newRow("bottom panel unset") << true << 0 << -1 << false;
        // With nothing stored, the else branch below still writes both panel keys as 0, so the
        // panel sizes alone must not be applied.
        QTest::newRow("no stored geometry") << false << 0 << 0 << false;
    }

    void storedGeometryIsAppliedOnlyWhenUsable()
    {
        QFETCH(bool, stored);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(bool, panels);
        const QSize size(640, 560);

        // The window as Qt lays it out with the same stored geometry and no panel sizes, or
        // with nothing stored at all.
        QList<int> referenceSizes;
        QSize referenceSize;
        {
            // The reference run sits in its own scope, so its harness is gone before the tested
            // harness starts with its own settings file.
            EditorHarness reference(EditorHarness::StartLater);
            if (stored)
                writeGeometry(reference.settingsPath(), size, -1, -1);
            reference.start();
            QVERIFY(QTest::qWaitForWindowExposed(reference.window.get()));
            referenceSizes = reference.ui().horzSplitter->sizes();
            referenceSize = reference.window->size();
        }
        // Stored panel sizes that differ from Qt's and that the panels' minimum sizes allow.
        const QList<int> wanted = {referenceSizes.first() + 30, referenceSizes.last() - 30};
        // Any value other than -1 becomes the wanted size. For example, reference sizes {300, 200}
        // give wanted {330, 170}, and the "top panel unset" row writes -1 and 170.
        if (top != -1)
            top = wanted.first();
        if (bottom != -1)
            bottom = wanted.last();

        EditorHarness h(EditorHarness::StartLater);
        if (stored) {
            writeGeometry(h.settingsPath(), size, top, bottom);
        } else {
            ZelConfigFile settings(h.settingsPath(), QStringLiteral("BrennixSettings"));
            settings.WriteItem(QStringLiteral("MainFrame"), QStringLiteral("TopPanelSize"), top);
            settings.WriteItem(QStringLiteral("MainFrame"), QStringLiteral("BotPanelSize"), bottom);
            QVERIFY(settings.Save());
        }
        h.start();
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        if (stored) {
            // Only the height and the y position are checked against the file; the width is held
            // up by the window's minimum.
            QCOMPARE(h.window->height(), size.height());
            QCOMPARE(h.window->pos().y(), 30);
        }
        // The whole size must equal the reference run's, so stored panel sizes never change the
        // window's size.
        QCOMPARE(h.window->size(), referenceSize);
        // Panels follow the file only when a geometry is stored and both sizes are set; otherwise
        // Qt's own split stays.
        QCOMPARE(h.ui().horzSplitter->sizes(), panels ? wanted : referenceSizes);
    }

    void commandLineFileOpensOnlyWithAnExactEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        // Only an all-lower or all-upper ending opens the file, so ".Eng" in the next row is
        // refused.
        QTest::newRow(".eng") << "motors.eng" << true;
        QTest::newRow(".ENG") << "MOTORS.ENG" << true;
        QTest::newRow(".Eng") << "motors.Eng" << false;
        QTest::newRow(".txt") << "motors.txt" << false;
        QTest::newRow("no ending") << "motors" << false;
    }

    void commandLineFileOpensOnlyWithAnExactEnding()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        EditorHarness h(EditorHarness::StartLater);
        // raspMotors(2) holds two motors, which motorRows() confirms after a successful open.
        const QString path = h.motorFile(name, EditorHarness::raspMotors(2));
        // The list is argv as the program receives it: the program name first, then the file.
        h.start({QStringLiteral("brennix"), path});
        QCOMPARE(h.controller->workingDatabase() != nullptr, opens);
        QCOMPARE(h.windowTitle(), opens ? QStringLiteral("Brennix - %1").arg(path)
                                        : QStringLiteral("Brennix - Untitled"));
        // An ignored argument is ignored silently.
        QCOMPARE(h.dialogs.calls().size(), 0);
        if (opens) {
            QCOMPARE(h.motorRows(), 2);
            QVERIFY(!h.controller->isModified());
        }
    }

    void onlyTheFirstArgumentIsExamined()
    {
        EditorHarness h(EditorHarness::StartLater);
        const QString path = h.motorFile(QStringLiteral("b.eng"), EditorHarness::raspMotors(1));
        // "--verbose" sits in the first argument, so the .eng path after it is never examined and
        // nothing is reported.
        h.start({QStringLiteral("brennix"), QStringLiteral("--verbose"), path});
        QVERIFY(!h.controller->workingDatabase());
        QCOMPARE(h.dialogs.calls().size(), 0);
    }

    void commandLineFileThatFailsLeavesNoWorkingFile()
    {
        EditorHarness h(EditorHarness::StartLater);
        // The ending is right but the file does not exist, so the open is attempted and fails with
        // one information box.
        h.start({QStringLiteral("brennix"), h.files + QStringLiteral("missing.eng")});
        QVERIFY(!h.controller->workingDatabase());
        QCOMPARE(h.dialogs.count(QStringLiteral("information")), 1);
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Brennix"));
        QVERIFY(h.dialogs.last().text.contains(QStringLiteral("missing.eng")));
        // The failure box has no parent window, since it comes during start-up.
        QVERIFY(!h.dialogs.last().hadParent);
    }

    void secondInitializeChangesNothing()
    {
        EditorHarness h;
        // A second call still returns true.
        QVERIFY(h.controller->InitializeUI());
        // Connected once: one About command shows one box.
        h.dialogs.answerForm(QDialog::Accepted);
        h.ui().helpAboutAction->trigger();
        // One exec per trigger shows the action was connected once; a second connection would
        // count two.
        QCOMPARE(h.dialogs.count(QStringLiteral("exec")), 1);
    }

    void eventFilterRecordsTheWindowGeometry()
    {
        EditorHarness h;
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        // Moves and resizes pass through the window system, so QTRY_COMPARE waits until the new
        // height has arrived.
        h.window->move(35, 45);
        h.window->resize(h.window->width() + 10, 520);
        QTRY_COMPARE(h.window->height(), 520);
        QPoint pos;
        QSize size;
        // GetMainFrameMetrics fills pos and size by reference with the geometry the controller's
        // event filter recorded.
        QVERIFY(h.controller->GetMainFrameMetrics(pos, size));
        QCOMPARE(size, h.window->size());
        // The frame's position, which move() takes at the next start.
        QCOMPARE(pos, h.window->pos());
    }

    void geometrySurvivesARestart()
    {
        EditorHarness h;
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        h.window->move(0, 40);
        h.window->resize(h.window->width(), 530);
        QTRY_COMPARE(h.window->height(), 530);
        // An exit without changes asks nothing, writes the settings and reports exit code 0 to the
        // harness.
        h.ui().fileExitAction->trigger();
        QCOMPARE(h.exitCodes, QList<int>{0});
        // restart() starts again over the settings file that exit wrote, so height 530 and
        // position (0, 40) come back.
        h.restart();
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        QCOMPARE(h.window->height(), 530);
        QCOMPARE(h.window->pos(), QPoint(0, 40));
    }

    void closingWithChangesAsksAndCancelKeepsTheWindow()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        QString other = h.motorFile(QStringLiteral("one.eng"), EditorHarness::raspMotors(1));
        // Reading two motors and appending one gives three motors and sets the modified flag.
        QVERIFY(h.controller->FileAppend(other));
        QVERIFY(h.controller->isModified());

        // The scripted answer goes to the next question box. Cancel makes the close be refused, so
        // close() returns false.
        h.dialogs.answerButton(QMessageBox::Cancel);
        QVERIFY(!h.window->close());
        QVERIFY(h.window->isVisible());
        QVERIFY(h.exitCodes.isEmpty());
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("question"));
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Save changes? - Brennix"));
        QCOMPARE(h.dialogs.last().text,
                 QStringLiteral("You have made changes to the file %1. Do you want to save your "
                                "changes?")
                     .arg(path));
        QCOMPARE(h.dialogs.last().buttons,
                 int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
        QVERIFY(!h.dialogs.last().hadParent);
        // Settings are written only by an exit that goes ahead.
        QVERIFY(!QFile::exists(h.settingsPath()));

        // No: the program ends with the settings saved and the changes lost.
        h.dialogs.answerButton(QMessageBox::No);
        QVERIFY(h.window->close());
        QCOMPARE(h.exitCodes, QList<int>{0});
        QVERIFY(QFile::exists(h.settingsPath()));
        // The file on disk still holds its two motors, because No drops the appended one unsaved.
        QCOMPARE(EditorHarness::readFile(path), EditorHarness::raspMotors(2));
    }

    void exitWithoutChangesAsksNothing()
    {
        EditorHarness h;
        h.ui().fileExitAction->trigger();
        QCOMPARE(h.dialogs.calls().size(), 0);
        QCOMPARE(h.exitCodes, QList<int>{0});
        QVERIFY(QFile::exists(h.settingsPath()));
    }

    void exitCancelledKeepsRunningAndSavesNothing()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        QString other = h.motorFile(QStringLiteral("one.eng"), EditorHarness::raspMotors(1));
        QVERIFY(h.controller->FileAppend(other));
        h.dialogs.answerButton(QMessageBox::Cancel);
        // safeExit() returns false on Cancel; it neither exits nor writes settings.
        QVERIFY(!h.controller->safeExit());
        QVERIFY(h.exitCodes.isEmpty());
        QVERIFY(!QFile::exists(h.settingsPath()));
    }

    void desktopOpenRequestOpensLikeADrop()
    {
        EditorHarness h;
        const QString path = h.motorFile(QStringLiteral("three.eng"), EditorHarness::raspMotors(3));
        QFileOpenEvent event(path);
        // The request goes to the application object, where the desktop delivers it, and sendEvent
        // reports it accepted.
        QVERIFY(QCoreApplication::sendEvent(QCoreApplication::instance(), &event));
        // Opened once the request has returned.
        QVERIFY(!h.controller->workingDatabase());
        // QTRY_VERIFY runs the event loop until the deferred open has taken place.
        QTRY_VERIFY(h.controller->workingDatabase());
        QCOMPARE(h.motorRows(), 3);
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(path));
        // No folder is remembered for a file that came without a file dialog.
        QVERIFY(h.controller->lastFileOpenPath().isEmpty());
    }

    void desktopOpenRequestWithChangesAsksAndCancelKeepsTheFile()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        QString other = h.motorFile(QStringLiteral("one.eng"), EditorHarness::raspMotors(1));
        QVERIFY(h.controller->FileAppend(other));

        h.dialogs.answerButton(QMessageBox::Cancel);
        QFileOpenEvent event(other);
        // Cancel on the save question keeps the first file: its name, its three motors and its
        // modified flag stay.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
        QTRY_COMPARE(h.dialogs.count(QStringLiteral("question")), 1);
        // processEvents lets anything queued after the answer run before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(h.controller->workingDatabase()->m_DatabaseName, path);
        QCOMPARE(h.motorRows(), 3);
        QVERIFY(h.controller->isModified());
    }

    void missingManufacturerListIsReportedOnceAndNotCreated()
    {
        EditorHarness h(EditorHarness::StartNow, QByteArray());
        // A single information box names the list's path, and the file is still absent afterwards.
        QCOMPARE(h.dialogs.count(QStringLiteral("information")), 1);
        const DialogCall call = h.dialogs.last();
        QCOMPARE(call.title, QStringLiteral("Vexalon"));
        QVERIFY(call.text.contains(h.vendorListPath()));
        QVERIFY(!QFile::exists(h.vendorListPath()));
        // The box offers the seventeen built-in names.
        QCOMPARE(h.ui().engMfgCombo->count(), 17);
        QCOMPARE(h.ui().engMfgCombo->itemText(0), QStringLiteral("AeroTech"));
        QCOMPARE(h.ui().engMfgCombo->itemText(16), QStringLiteral("West Coast"));
    }

    void manufacturerListFillsTheBoxWithoutAMessage()
    {
        EditorHarness h;
        QCOMPARE(h.dialogs.calls().size(), 0);
        QVERIFY(h.ui().engMfgCombo->findText(QStringLiteral("Estes")) >= 0);
        QVERIFY(h.ui().engMfgCombo->findText(QStringLiteral("   [QU] Quest")) >= 0);
    }

    void shippedManufacturerListReadsWithSeventeenNames()
    {
        // The list shipped with the editor, reached relative to the test data folder.
        QFile shipped(QStringLiteral(BRENNIX_TEST_DATA "/../../../editor/data/EngineVendors.dat"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        EditorHarness h(EditorHarness::StartNow, shipped.readAll());
        QCOMPARE(h.dialogs.calls().size(), 0);
        CEngineVendorDatabase& list = h.controller->vendorDatabase();
        QVERIFY(list.Open(true));
        // The list holds 18 records; the loop reads records 1 to 17 against the built-in names in
        // order.
        QCOMPARE(int(list.GetRecordCount()), 18);
        const QStringList builtIn = {"AeroTech", "Animal Motor Works", "Tavrel", "Centuri",
            "Cesaroni", "Ellis Mountain", "Estes", "Flight Systems", "HyperTek", "Kosdon",
            "Kosdon by AeroTech", "Public Missiles", "Propulsion Polymers", "Quest",
            "RATT Works", "Rocket Vision", "West Coast"};
        for (int n = 1; n <= 17; ++n) {
            QString name;
            QStringList others;
            QVERIFY(list.GetVendorInfo(n, name, others));
            QCOMPARE(name, builtIn.at(n - 1));
            // Each name must carry at least one further non-empty entry. QVERIFY2 prints the name
            // on failure.
            QVERIFY2(!others.isEmpty() && !others.first().isEmpty(), qPrintable(name));
        }
        // The RASP maker codes match their manufacturers.
        QVERIFY(list.namesMatch(QStringLiteral("A"), QStringLiteral("AeroTech"), false));
        QVERIFY(list.namesMatch(QStringLiteral("QU"), QStringLiteral("Quest"), false));
        QVERIFY(list.namesMatch(QStringLiteral("EM"), QStringLiteral("ellis mountain"), false));
        QVERIFY(!list.namesMatch(QStringLiteral("E"), QStringLiteral("Quest"), false));
    }

    void windowObjectsGoBeforeTheWindowAndTheApplication()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        // Opening the time-ordered data view builds the thrust-data dialog, so it exists when
        // stop() tears everything down.
        h.ui().viewTime_ordered_dataAction->trigger();
        // The entry point's order: window objects, window, application, controller. Under the
        // sanitizers a binder or dialog that outlived its widgets would be caught here.
        h.stop();
        // stop() leaves the window pointer empty.
        QVERIFY(!h.window);
    }
};

// The macro supplies main() for this class. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp.
BRENNIX_EDITOR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
