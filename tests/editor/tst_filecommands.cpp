// File commands through the running editor: new, open, drop, append, save, save as, the
// unsaved-changes question, the RASP warning and the window title.

#include "EditorHarness.h"

#include "CEngine.h"
#include "CEngineDatabase.h"
#include "GraphPropertiesDialog.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTextEdit>
#include <QUrl>
#include <QtTest>

namespace {

const QByteArray kPartialRasp = "A8 18 70 3 0.003 0.016 E\n0.1 5\n0.5 0\n"
                                "B4 abc 70 3 0.006 0.02 E\n0.2 8\n0.8 0\n"
                                "C6 18 70 3 0.0108 0.0231 E\n0.1 10\n0.8 0\n";

// One motor in the XML format, with a version attribute on the root element. Reading it must not
// count as a change, and when opened it fills the motor list with one row.
const QByteArray kVersionedXml =
    "<engine-database version=\"2.1\">\n<engine-list>\n"
    "<engine code=\"C6\" mfg=\"Estes\"><data><eng-data t=\"0.1\" f=\"10.\"/>"
    "<eng-data t=\"0.8\" f=\"0.\"/></data></engine>\n"
    "</engine-list>\n</engine-database>\n";

// One motor in the fixed-column format: numbered field lines (1 code, 3 manufacturer, 7 to 12
// sizes and masses, 20 a time/thrust point), closed by a line of '='. The editor reads such a file
// but has no writer for it, so File > Save of it goes to Save As.
const QByteArray kTqm = "1  Engine code    E15\n"
                        "3  Manufacturer   Tavrel\n"
                        "7  Diameter (in)  0.945\n"
                        "8  Length (in)    4.5\n"
                        "9  Mass units     g\n"
                        "11  Prop. mass (g) 42.1\n"
                        "12  Total mass (g) 88.0\n"
                        "20  Time/Thrust    0.05 25.1\n"
                        "20  Time/Thrust    0.5 19.0\n"
                        "20  Time/Thrust    2.8 0\n"
                        "==========\n";

// The fixed-column motor above, then one whose second point has decimal commas.
const QByteArray kPartialTqm = kTqm
    + "1  Engine code    F20\n"
      "7  Diameter (in)  1.1\n"
      "20  Time/Thrust    0.1 20\n"
      "20  Time/Thrust    0,5 25,5\n"
      "20  Time/Thrust    1.0 0\n";

// A motor whose code holds a blank: its RASP header would not read back as one field.
const QByteArray kSpacedCodeXml =
    "<engine-database><engine-list><engine code=\"C6 5\" mfg=\"Estes\"><data>"
    "<eng-data t=\"0.1\" f=\"10.\"/><eng-data t=\"0.8\" f=\"0.\"/></data></engine>"
    "</engine-list></engine-database>";
// The refusal for the motor of kSpacedCodeXml; %1 is filled with the file the save was aimed at.
// It names "Engine 3" because that motor is appended after the two motors of two.eng.
const QString kSpacedCodeRefusal = QStringLiteral(
    "Unable to write engine data file:\n%1\nError: The RASP format cannot hold these engines so "
    "that they read back as they are:\nEngine 3 (C6 5): the code holds a blank, a tab or a line "
    "break\nThe file was not saved and is unchanged. Use File > Save As and choose Vexalon (*.vxe) "
    "to keep them.");

// Counts the motors in the file at path with the program's own reader. It returns -1 when the read
// fails or leaves an error text, so a failed read never compares equal to any count, 0 included.
int motorsIn(const QString& path)
{
    CEngineDatabase database(path.toUtf8().constData());
    // A read that returns true but sets an error text also counts as a failure here, the same as
    // in raspMotorsIn.
    if (!database.ReadCurrentFile(false) || !database.GetLastError().isEmpty())
        return -1;
    return database.GetEngineCount();
}

// Opens a file and appends another, so that the working data counts as changed.
QString openChanged(EditorHarness& h)
{
    // Two RASP sample motors are read first. An empty return means even that read failed, and
    // callers then compare against an empty path.
    QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
    if (!h.controller->FileRead(path))
        return QString();
    QString other = h.motorFile(QStringLiteral("one.eng"), EditorHarness::raspMotors(1, "Q"));
    // One more motor, with manufacturer "Q", is appended, so callers expect 3 rows and a modified
    // state. The append's result is not checked here; the rows the tests count show whether it
    // came in.
    h.controller->FileAppend(other);
    return path;
}

// A drag that enters the window and drops there; Qt delivers a drop only to the widget that
// accepted the drag's entry.
void drop(MainScreen* window, const QList<QUrl>& urls)
{
    // The mime data lives on this frame; both events are sent synchronously, so it outlives them.
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    // QVERIFY in a void helper returns from the helper only; the calling test goes on with the
    // failure already recorded.
    QVERIFY(enter.isAccepted());
    // The drop is sent to the same window that accepted the entry, at the same point and with the
    // same action.
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
    QVERIFY(event.isAccepted());
}

// The motors of the RASP file at path, read as the program reads them; empty when it fails.
QList<CEngine> raspMotorsIn(const QString& path)
{
    // Each engine is appended by value, so the returned list does not depend on the local database
    // once it is destroyed.
    QList<CEngine> motors;
    // The same read as motorsIn, but the motors themselves are kept so tests can check fields such
    // as the manufacturer after a round trip through the file.
    CEngineDatabase database(path.toUtf8().constData());
    if (!database.ReadCurrentFile(false) || !database.GetLastError().isEmpty())
        return motors;
    for (const CEngine* motor : database.GetEngineList())
        motors.append(*motor);
    return motors;
}

// Clicks a row of the motor list as the user does.
void clickMotorRow(EditorHarness& h, int row)
{
    // The table is clicked at the screen position of the item, so the selection goes through the
    // same mouse path a user takes, not through setCurrentCell.
    QTableWidget* table = h.ui().m_EngineTable;
    QTableWidgetItem* item = table->item(row, 0);
    QVERIFY(item);
    // Scrolling first keeps visualItemRect inside the viewport for rows below the visible area;
    // otherwise the click would land outside any item.
    table->scrollToItem(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(item).center());
    // Confirms that the click actually moved the current row, so a missed click fails here and not
    // in a later check.
    QCOMPARE(table->currentRow(), row);
}

// The end of the warning about what a RASP file cannot carry, the same for some and for all motors.
const QString kRaspWarningEnd = QStringLiteral(
    "The following features cannot be saved in this format:<br><ul><li>Custom mass burn "
    "curves.</li><li>Custom CG curves.</li><li>More than 64 time,thrust data pairs.</li>"
    "<li>Nozzle throat diameter or nozzle exit diameter specified.</li><li>Engine type "
    "other than \"Unspecified\"</li><li>Manufacturer names containing \"_\" (each \"_\" "
    "reads back as a blank).</li><li>Graph display properties.</li></ul><br><br>If you wish "
    "to retain this data you need to save this engine data file in the Vexalon (.vxe) "
    "format.</p>");

} // namespace

// Each slot builds its own EditorHarness, so no file, dialog script or setting carries from one
// test to the next. h.dialogs is given the answers for file dialogs and message boxes ahead of
// time and records every call, which the tests then inspect by kind, title, text, filter and
// parent. h.files ends with a separator, which is why its folder is written as h.files.chopped(1).
class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void openShowsTheFileWithItsFullPathAndAsksNothing()
    {
        EditorHarness h;
        const QString path = h.motorFile(QStringLiteral("three.eng"), EditorHarness::raspMotors(3));
        // The path is queued as the answer of the next file dialog, which FileOpen then shows.
        h.dialogs.answerFile(path);
        QVERIFY(h.controller->FileOpen());
        const DialogCall call = h.dialogs.calls().first();
        QCOMPARE(call.kind, QStringLiteral("open"));
        QCOMPARE(call.title, QStringLiteral("Choose an engine file to open"));
        // With no folder remembered yet, the open dialog starts in the DATA folder under the data
        // root.
        QCOMPARE(call.text, h.dataRoot + QStringLiteral("DATA"));
        QCOMPARE(call.filter, QStringLiteral("Engines (*.eng *.ENG *.vxe *.VXE *.tqm *.TQM)"));
        QVERIFY(!call.hadParent);
        // A single recorded call means the open asked no unsaved-changes question; nothing had
        // changed before it.
        QCOMPARE(h.dialogs.calls().size(), 1);

        // The title carries the full path, not only the file name.
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(path));
        QCOMPARE(h.motorRows(), 3);
        // After a read, the first motor is selected.
        QCOMPARE(h.ui().m_EngineTable->currentRow(), 0);
        QVERIFY(!h.controller->isModified());
        // The folder of the chosen file is remembered without its trailing separator, and the same
        // value is written to the config file under UI/LastFileOpenPath.
        QCOMPARE(h.controller->lastFileOpenPath(), h.files.chopped(1));
        QString stored;
        QVERIFY(h.controller->configFile()->ReadItem(QStringLiteral("UI"),
            QStringLiteral("LastFileOpenPath"), QString(), stored));
        QCOMPARE(stored, h.files.chopped(1));

        // The next dialog starts in that folder.
        h.dialogs.answerFile(QString());
        QVERIFY(!h.controller->FileOpen());
        QCOMPARE(h.dialogs.last().text, h.files.chopped(1));
    }

    void openAfterAChangeAsksAndCancelKeepsTheFileButRemembersTheFolder()
    {
        EditorHarness h;
        const QString path = openChanged(h);
        // The second file lies in another folder, so the test can tell which folder ends up
        // remembered.
        const QString elsewhere = h.dataRoot + QStringLiteral("other/five.eng");
        EditorHarness::writeFile(elsewhere, EditorHarness::raspMotors(5));
        h.dialogs.answerFile(elsewhere);
        // The file dialog is answered before the question. The folder is remembered at the file
        // choice, so it stays remembered even though the question is then cancelled.
        h.dialogs.answerButton(QMessageBox::Cancel);
        QVERIFY(!h.controller->FileOpen());
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 1);
        // Cancel keeps the open file by name, its three rows and its modified state.
        QCOMPARE(h.controller->workingDatabase()->m_DatabaseName, path);
        QCOMPARE(h.motorRows(), 3);
        QVERIFY(h.controller->isModified());
        QCOMPARE(h.controller->lastFileOpenPath(), h.dataRoot + QStringLiteral("other"));
    }

    void openAnsweredNoDropsTheChanges()
    {
        EditorHarness h;
        const QString path = openChanged(h);
        h.dialogs.answerFile(path);
        // No drops the unsaved append. The same file is then read again from disk, giving its two
        // rows, and the file itself is left byte for byte as written.
        h.dialogs.answerButton(QMessageBox::No);
        QVERIFY(h.controller->FileOpen());
        QCOMPARE(h.motorRows(), 2);
        QVERIFY(!h.controller->isModified());
        QCOMPARE(EditorHarness::readFile(path), EditorHarness::raspMotors(2));
    }

    void anEditStillInTheFormCountsAsAChange()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        QVERIFY(!h.controller->isModified());
        // The text is typed into the code field only, without moving to another motor; isModified
        // must still see it.
        h.ui().engCodeEdit->setText(QStringLiteral("Z9"));
        // No answer is queued here. The question is shown once and FileNew returns false, leaving
        // both rows in place.
        QVERIFY(!h.controller->FileNew());
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 1);
        QCOMPARE(h.motorRows(), 2);
        // Cancelled: the edit is still there and still counts.
        QVERIFY(h.controller->isModified());
    }

    // A file that cannot be read is reported and leaves the open file open, as it was.
    void fileThatFailsToReadKeepsTheOpenFile()
    {
        EditorHarness h;
        const QString path = openChanged(h);
        // An XML file cut off after its opening tags does not read.
        QString bad = h.motorFile(QStringLiteral("bad.vxe"), "<engine-database><engine-list>");
        // No is queued in case the unsaved changes are asked about; the last dialog must still be
        // the information box about the read.
        h.dialogs.answerButton(QMessageBox::No);
        QVERIFY(!h.controller->FileRead(bad));
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("information"));
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Brennix"));
        QVERIFY(!h.dialogs.last().hadParent);
        // The failed read keeps the working database of the file opened before, its name, its
        // title, its three rows and its changed state.
        QVERIFY(h.controller->workingDatabase());
        QCOMPARE(h.controller->workingDatabase()->m_DatabaseName, path);
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(path));
        QCOMPARE(h.motorRows(), 3);
        QVERIFY(h.controller->isModified());

        // Without a file open before, a failed read leaves no working file: Save and Save As do
        // nothing then.
        EditorHarness fresh;
        // In a fresh harness nothing was open before the failed read, so no working or reference
        // database exists afterwards.
        QString badToo = fresh.motorFile(QStringLiteral("bad.vxe"), "<engine-database><engine-list>");
        QVERIFY(!fresh.controller->FileRead(badToo));
        QCOMPARE(fresh.dialogs.last().kind, QStringLiteral("information"));
        QVERIFY(!fresh.controller->workingDatabase());
        QVERIFY(!fresh.controller->referenceDatabase());
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Brennix - Untitled"));
        QCOMPARE(fresh.motorRows(), 0);
        // The dialog count before the three calls. Equal counts afterwards show that Save, Save As
        // and New showed nothing with no working file: Save and Save As return false, and New
        // returns true.
        const int calls = fresh.dialogs.calls().size();
        QVERIFY(!fresh.controller->FileSave());
        QVERIFY(!fresh.controller->FileSaveAs());
        QVERIFY(fresh.controller->FileNew());
        QCOMPARE(fresh.dialogs.calls().size(), calls);
    }

    // A file from which no motor can be read is not opened as an empty one: Open and Append
    // say so, naming it, and the open file stays as it was.
    void fileWithoutMotorsIsNotOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // 4096 bytes from a generator seeded with 7, so every run gets the same "binary" content.
        QByteArray binary(4096, 0);
        QRandomGenerator random(7);
        for (char& c : binary)
            c = static_cast<char>(random.bounded(256));
        // 4096 zero bytes under a RASP name. Together with the binary row, both readers must
        // report that no engine came in rather than opening an empty list.
        QTest::newRow("zero bytes, RASP") << "zeros.eng" << QByteArray(4096, 0);
        QTest::newRow("binary, fixed-column") << "binary.tqm" << binary;
    }

    void fileWithoutMotorsIsNotOpened()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        // The unreadable file is written after two.eng has been read, so the two motors give the
        // state that must survive.
        QString bad = h.motorFile(name, bytes);

        h.dialogs.answerFile(bad);
        QVERIFY(!h.controller->FileOpen());
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("information"));
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Brennix"));
        // The message starts with the file's path and the reason; the full text is printed if the
        // check fails.
        QVERIFY2(h.dialogs.last().text.startsWith(
                     QStringLiteral("Unable to read engine data file:\n%1\nError: No engine could be read from it").arg(bad)),
                 qPrintable(h.dialogs.last().text));
        QCOMPARE(h.controller->workingDatabase()->m_DatabaseName, path);
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(path));
        QCOMPARE(h.motorRows(), 2);
        QVERIFY(!h.controller->isModified());

        // The dialog log is cleared so the checks that follow see only what Append showed.
        h.dialogs.clear();
        h.dialogs.answerFile(bad);
        // Append shows its own file dialog here, answered with the same unreadable file.
        QVERIFY(!h.controller->FileAppend());
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("information"));
        QVERIFY(h.dialogs.last().text.contains(bad));
        QCOMPARE(h.motorRows(), 2);
        QVERIFY(!h.controller->isModified());
        // Neither Open nor Append writes to the file they refuse.
        QCOMPARE(EditorHarness::readFile(bad), bytes);

        // An empty file still opens, as an empty list.
        QString empty = h.motorFile(QStringLiteral("empty.eng"), ";nothing yet\n");
        QVERIFY(h.controller->FileRead(empty));
        QCOMPARE(h.motorRows(), 0);
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(empty));
    }

    // A file of comment lines alone opens as an empty list with a warning that the comments are
    // not kept, and File > Save asks for a name instead of writing an empty file over it. A file
    // of blank lines opens without a word.
    void aFileOfCommentsOnlyIsNotSavedOverUnasked()
    {
        EditorHarness h;
        // Two comment lines ended by lone CRs, so the count of comment lines also checks that CR
        // alone ends a line.
        const QByteArray bytes = ";Tavrel motors\r;curves to follow\r";
        QString path = h.motorFile(QStringLiteral("notes.eng"), bytes);
        QVERIFY(h.controller->FileRead(path));
        QCOMPARE(h.motorRows(), 0);
        QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 1);
        const QString warning = h.dialogs.last().text;
        QVERIFY2(warning.contains(QStringLiteral("The file %1 holds content that was not read").arg(path)), qPrintable(warning));
        // The warning counts the comment lines and names the line of the first.
        QVERIFY2(warning.contains(QStringLiteral("2 comment lines, the first on line 1, and no engine")), qPrintable(warning));

        h.dialogs.clear();
        // An empty answer cancels the save dialog. File > Save returns false, asked for a name,
        // and did not write an empty motor list over the comments.
        h.dialogs.answerFile(QString(), QStringLiteral("RASP (*.eng)"));
        QVERIFY(!h.controller->FileSave());
        QCOMPARE(h.dialogs.count(QStringLiteral("save")), 1);
        QCOMPARE(EditorHarness::readFile(path), bytes);

        h.dialogs.clear();
        // CR LF and a line holding one blank: blank lines open with no dialog at all.
        QString blank = h.motorFile(QStringLiteral("blank.eng"), "\r\n \r\n");
        QVERIFY(h.controller->FileRead(blank));
        QCOMPARE(h.dialogs.calls().size(), 0);
    }

    void readThatStoppedAtABadEntryIsWarnedAbout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        QTest::newRow("RASP field no number") << "partial.eng" << kPartialRasp << "Line 4";
        QTest::newRow("fixed-column point no number") << "partial.tqm" << kPartialTqm << "Line 15";
    }

    void readThatStoppedAtABadEntryIsWarnedAbout()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        EditorHarness h;
        QString path = h.motorFile(name, bytes);
        QVERIFY(h.controller->FileRead(path));
        // Only the motor before the bad entry is in the list: A8 for the RASP row, E15 for the
        // fixed-column row.
        QCOMPARE(h.motorRows(), 1);
        QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 1);
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Brennix"));
        QVERIFY(h.dialogs.last().text.contains(path));
        QVERIFY2(h.dialogs.last().text.contains(line), qPrintable(h.dialogs.last().text));
        // A read that stops early is not a change.
        QVERIFY(!h.controller->isModified());

        // The same in Append: the motors before the fault come in, with the warning.
        h.dialogs.clear();
        // The path is passed directly, so no file dialog is shown. The one motor before the fault
        // is added to the one already open, giving 2 rows and one more warning.
        QVERIFY(h.controller->FileAppend(path));
        QCOMPARE(h.motorRows(), 2);
        QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 1);
    }

    // A fixed-column file whose records are not all read as they stand opens as before, with a
    // warning that names the first such record by its line.
    void fixedColumnRecordsNotReadAsTheyStandAreWarnedAbout_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("statement");
        // Builds one fixed-column record with the given code and diameter. The diameter line
        // carries the number "07" and no unit, and every record has 8 lines.
        const auto motor = [](const QByteArray& code, const QByteArray& diameter) {
            return " 1  Engine code    " + code + "\n 3  Manufacturer   Tavrel\n07  Diameter       " + diameter
                + "\n 8  Length (in)    4\n11  Prop. mass (g) 30\n12  Total mass (g) 60\n"
                  "20  Time/Thrust    0.1 40\n20  Time/Thrust    1.0 0\n";
        };
        QTest::newRow("a diameter that is no number")
            << motor("F52", "abc") + "----------\n" + motor("C6", "0.71") << 2
            << "Line 3: the diameter \"abc\" of F52 is not a number and reads as 0.";
        QTest::newRow("two motors with a blank line between") << motor("F52", "1.1") + "\n" + motor("C6", "0.71") << 1
            << "Line 10: the engine code \"C6\" stands inside F52, with no separator line in front of it; "
               "both are read as one engine.";
    }

    void fixedColumnRecordsNotReadAsTheyStandAreWarnedAbout()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rows);
        QFETCH(QString, statement);
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("m.tqm"), bytes);
        QVERIFY(h.controller->FileRead(path));
        // The number of motors the reader made of the records, with the one warning that names the
        // first record not read as it stands.
        QCOMPARE(h.motorRows(), rows);
        QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 1);
        const QString warning = h.dialogs.last().text;
        QVERIFY2(warning.contains(QStringLiteral("The file %1 holds content that was not read").arg(path)), qPrintable(warning));
        QVERIFY2(warning.contains(statement), qPrintable(warning));
        QVERIFY(!h.controller->isModified());
    }

    void readOrSaveLeavesTheDataUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Each file in these rows must open without counting as a change, partial reads included.
        QTest::newRow("RASP") << "m.eng" << EditorHarness::raspMotors(2);
        QTest::newRow("XML with a version") << "m.vxe" << kVersionedXml;
        QTest::newRow("fixed-column") << "m.tqm" << kTqm;
        QTest::newRow("RASP stopped at a bad entry") << "m.eng" << kPartialRasp;
        QTest::newRow("fixed-column stopped at a bad point") << "m.tqm" << kPartialTqm;
    }

    void readOrSaveLeavesTheDataUnchanged()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        EditorHarness h;
        QString path = h.motorFile(name, bytes);
        QVERIFY(h.controller->FileRead(path));
        QVERIFY(!h.controller->isModified());
        // New right after the read must go through without the unsaved-changes question.
        QVERIFY(h.controller->FileNew());
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 0);
    }

    void newOnAChangedFileAnsweredNo()
    {
        EditorHarness h;
        openChanged(h);
        // No discards the changes from openChanged.
        h.dialogs.answerButton(QMessageBox::No);
        QVERIFY(h.controller->FileNew());
        QCOMPARE(h.motorRows(), 0);
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - Untitled"));
        // Unlike at start (see newAtStartChangesNothing), New after a file leaves a working
        // database, untitled and empty.
        QVERIFY(h.controller->workingDatabase()->IsUntitled());
        QVERIFY(!h.controller->isModified());
        // A second New asks nothing.
        QVERIFY(h.controller->FileNew());
        // The second New finds nothing changed, so the count of questions stays at the one from
        // the first New.
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 1);
    }

    void newAtStartChangesNothing()
    {
        EditorHarness h;
        QVERIFY(h.controller->FileNew());
        // With nothing open, New creates no working database and shows nothing.
        QVERIFY(!h.controller->workingDatabase());
        QCOMPARE(h.dialogs.calls().size(), 0);
    }

    void yesWhoseSaveDoesNotHappenStopsTheCommand()
    {
        EditorHarness h;
        // A fixed-column file has no writer: its Save goes to Save As, cancelled here.
        QString path = h.motorFile(QStringLiteral("m.tqm"), kTqm);
        QVERIFY(h.controller->FileRead(path));
        QString other = h.motorFile(QStringLiteral("one.eng"), EditorHarness::raspMotors(1));
        QVERIFY(h.controller->FileAppend(other));
        // Yes at the question leads to a save. The fixed-column file goes to Save As, whose dialog
        // has no answer queued and so is cancelled.
        h.dialogs.answerButton(QMessageBox::Yes);
        // The cancelled Save As stops New: both rows and the modified state stay, and the .tqm
        // file is untouched.
        QVERIFY(!h.controller->FileNew());
        QCOMPARE(h.dialogs.count(QStringLiteral("save")), 1);
        QCOMPARE(h.motorRows(), 2);
        QVERIFY(h.controller->isModified());
        QCOMPARE(EditorHarness::readFile(path), kTqm);
    }

    void yesSavesAndTheCommandGoesOn()
    {
        EditorHarness h;
        const QString path = openChanged(h);
        h.dialogs.answerButton(QMessageBox::Yes);
        QVERIFY(h.controller->FileNew());
        // Yes saved all three motors to the open file before New emptied the list.
        QCOMPARE(motorsIn(path), 3);
        QCOMPARE(h.motorRows(), 0);
    }

    void dropOpensTheFirstLocalFileAfterTheDrop()
    {
        EditorHarness h;
        const QString first = h.motorFile(QStringLiteral("first.eng"), EditorHarness::raspMotors(2));
        const QString second = h.motorFile(QStringLiteral("second.eng"), EditorHarness::raspMotors(3));
        // The first URL is not a local file and is passed over. Of the two local files, only the
        // first is opened.
        drop(h.window.get(), {QUrl(QStringLiteral("https://example.org/x.eng")),
                              QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
        // Nothing is opened while the drop event is handled; the read happens afterwards, once
        // events are processed, which QTRY_VERIFY waits for.
        QVERIFY(!h.controller->workingDatabase());
        QTRY_VERIFY(h.controller->workingDatabase());
        QCOMPARE(h.controller->workingDatabase()->m_DatabaseName, first);
        QCOMPARE(h.motorRows(), 2);
        // A dropped file does not change the folder that the open dialog remembers.
        QVERIFY(h.controller->lastFileOpenPath().isEmpty());
    }

    void dropOnAChangedFileAsksOnlyAfterTheDrop()
    {
        EditorHarness h;
        openChanged(h);
        const QString other = h.motorFile(QStringLiteral("other.eng"), EditorHarness::raspMotors(4));
        // No is queued for the question the drop leads to.
        h.dialogs.answerButton(QMessageBox::No);
        drop(h.window.get(), {QUrl::fromLocalFile(other)});
        // No question is asked during the drop itself; it comes when the deferred open runs, and
        // with No the four motors of other.eng replace the changed list.
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 0);
        QTRY_COMPARE(h.motorRows(), 4);
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 1);
    }

    void aNameNoReaderTakesIsRefusedAndTheOpenFileKept_data()
    {
        QTest::addColumn<QString>("name");
        // The open dialog's filter names only lower- and upper-case endings, so ".txt" and the
        // mixed-case ".Eng" are both names no reader takes.
        QTest::newRow("text file") << "notes.txt";
        QTest::newRow("mixed-case ending") << "motors.Eng";
    }

    void aNameNoReaderTakesIsRefusedAndTheOpenFileKept()
    {
        QFETCH(QString, name);
        EditorHarness h;
        const QString path = openChanged(h);
        const QString refused = h.motorFile(name, EditorHarness::raspMotors(1));
        drop(h.window.get(), {QUrl::fromLocalFile(refused)});
        // The refusal comes after the drop as an information box naming the file. No
        // unsaved-changes question is asked, and the open file with its three rows and modified
        // state stays.
        QTRY_COMPARE(h.dialogs.count(QStringLiteral("information")), 1);
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Brennix"));
        QVERIFY(h.dialogs.last().text.contains(refused));
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 0);
        QCOMPARE(h.controller->workingDatabase()->m_DatabaseName, path);
        QCOMPARE(h.motorRows(), 3);
        QVERIFY(h.controller->isModified());
    }

    void appendWithoutAFileDoesNothingButRemembersTheFolder()
    {
        EditorHarness h;
        const QString path = h.motorFile(QStringLiteral("three.eng"), EditorHarness::raspMotors(3));
        // The file answer is given to the append dialog, the one dialog this call shows.
        h.dialogs.answerFile(path);
        QVERIFY(!h.controller->FileAppend());
        QCOMPARE(h.dialogs.calls().size(), 1);
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Choose an engine file to append"));
        // With no working file, Append opens nothing, yet the chosen folder is remembered as for
        // Open.
        QVERIFY(!h.controller->workingDatabase());
        QCOMPARE(h.controller->lastFileOpenPath(), h.files.chopped(1));
    }

    void appendAddsRowsKeepsSelectionAndCountsAsChanged()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        // Row 1 is selected before the append; the append must keep it.
        h.ui().m_EngineTable->setCurrentCell(1, 0);
        const QString three = h.motorFile(QStringLiteral("three.eng"), EditorHarness::raspMotors(3, "Q"));
        h.dialogs.answerFile(three);
        QVERIFY(h.controller->FileAppend());
        QCOMPARE(h.motorRows(), 5);
        QCOMPARE(h.controller->workingDatabase()->GetEngineCount(), 5);
        QCOMPARE(h.ui().m_EngineTable->currentRow(), 1);
        // Rows 3 and 4 are the three appended motors; the last is the third of raspMotors(3, "Q"),
        // with code "C3" and manufacturer "Q".
        QCOMPARE(h.ui().m_EngineTable->item(4, 0)->text(), QStringLiteral("C3"));
        QCOMPARE(h.controller->workingDatabase()->GetEngineList().at(4)->GetMfg(), QStringLiteral("Q"));
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(path));
        QVERIFY(h.controller->isModified());
        // The reference database still counts the two motors read from two.eng; the append changed
        // only the working database.
        QCOMPARE(h.controller->referenceDatabase()->GetEngineCount(), 2);
    }

    void appendOfAFileThatFailsChangesNothing()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        // A path in the files folder that was never written.
        QString missing = h.files + QStringLiteral("missing.eng");
        QVERIFY(!h.controller->FileAppend(missing));
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("information"));
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Brennix"));
        QCOMPARE(h.motorRows(), 2);
        QVERIFY(!h.controller->isModified());
    }

    void saveWritesTheFileAndCountsAsSaved()
    {
        EditorHarness h;
        const QString path = openChanged(h);
        // A RASP file opened by name saves under that name with no dialog, writing all three
        // motors.
        QVERIFY(h.controller->FileSave());
        QCOMPARE(motorsIn(path), 3);
        QVERIFY(!h.controller->isModified());
        QCOMPARE(h.dialogs.calls().size(), 0);
    }

    // A file whose name is as long as a folder allows (255 bytes here; QSaveFile's temporary
    // name for it would not fit) saves under its own name, by File > Save and by Save As.
    void fileWithALongNameSaves()
    {
        EditorHarness h;
        const QString name = QString(246, QLatin1Char('m')) + QStringLiteral(".eng");
        QString path = h.motorFile(name, EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        // Typing into the code field is enough of a change for the save to write the file.
        h.ui().engCodeEdit->setText(QStringLiteral("Z9"));
        QVERIFY(h.controller->FileSave());
        QCOMPARE(h.dialogs.calls().size(), 0);
        QVERIFY(!h.controller->isModified());
        QCOMPARE(motorsIn(path), 2);
        // The saved file starts with a ';' comment line and then the first motor's header, now
        // with the typed code Z9.
        QVERIFY(EditorHarness::readFile(path).startsWith(";\r\nZ9 18 70 3-5 "));

        // Save As onto the file's own name: the replace question is answered Yes. The motors hold
        // nothing RASP drops, so no RASP warning appears.
        h.dialogs.answerFile(path, QStringLiteral("RASP (*.eng)"));
        h.dialogs.answerButton(QMessageBox::Yes);
        QVERIFY(h.controller->FileSaveAs());
        QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 0);
        QCOMPARE(motorsIn(path), 2);
        // Nothing but the file is left beside it.
        QCOMPARE(QDir(h.files).entryList(QDir::Files | QDir::Hidden), QStringList{ name });
    }

    void saveThatFailsShowsTheReasonAndStaysChanged()
    {
        EditorHarness h;
        const QString folder = h.files + QStringLiteral("gone/");
        // The file sits in a subfolder that is removed after the read, so the save has nowhere to
        // write.
        QString path = h.motorFile(QStringLiteral("gone/two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        QString other = h.motorFile(QStringLiteral("one.eng"), EditorHarness::raspMotors(1));
        // The append gives a real change, so the test can check that a failed save keeps it.
        QVERIFY(h.controller->FileAppend(other));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(!h.controller->FileSave());
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("critical"));
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Brennix"));
        // The error box is parented to the main window, and its text names the file.
        QCOMPARE(h.dialogs.last().parent.data(), h.window.get());
        QVERIFY(h.dialogs.last().text.contains(path));
        QVERIFY(h.controller->isModified());
    }

    void saveOfAFixedColumnFileGoesToSaveAs()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("m.tqm"), kTqm);
        QVERIFY(h.controller->FileRead(path));
        // The typed name has no ending; with the XML filter chosen the file becomes converted.vxe.
        h.dialogs.answerFile(h.files + QStringLiteral("converted"), QStringLiteral("Vexalon (*.vxe)"));
        QVERIFY(h.controller->FileSave());
        QCOMPARE(motorsIn(h.files + QStringLiteral("converted.vxe")), 1);
        // The fixed-column original is never written; the window now carries the new name and
        // nothing counts as changed.
        QCOMPARE(EditorHarness::readFile(path), kTqm);
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1converted.vxe").arg(h.files));
        QVERIFY(!h.controller->isModified());
    }

    void saveAsNamesTheFileByTheChosenFilter_data()
    {
        // Columns: the filter chosen in the dialog, the name typed, a file made before the save,
        // the scripted reply to the replace question, the name expected on disk, and whether the
        // save went through.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("saved");

        const QString rasp = QStringLiteral("RASP (*.eng)");
        const QString xml = QStringLiteral("Vexalon (*.vxe)");
        // NoButton in the answer column means no replace question is expected.
        const int none = QMessageBox::NoButton;
        QTest::newRow("RASP, no ending") << rasp << "out" << "" << none << "out.eng" << true;
        // The filter's ending replaces a different one: "out.txt" with the XML filter becomes
        // "out.vxe".
        QTest::newRow("XML, other ending replaced") << xml << "out.txt" << "" << none << "out.vxe" << true;
        QTest::newRow("RASP replaces .vxe") << rasp << "out.vxe" << "" << none << "out.eng" << true;
        // A dot in a folder name is not an ending: "v1.2/out" becomes "v1.2/out.eng", and
        // "v1.2/out.a" becomes "v1.2/out.vxe".
        QTest::newRow("dotted folder, no ending") << rasp << "v1.2/out" << "" << none << "v1.2/out.eng" << true;
        QTest::newRow("dotted folder, XML") << xml << "v1.2/out.a" << "" << none << "v1.2/out.vxe" << true;
        // With no filter, the typed name is kept as it is.
        QTest::newRow("no filter keeps the name") << "" << "out.vxe" << "" << none << "out.vxe" << true;
        QTest::newRow("existing, Yes") << rasp << "old.eng" << "old.eng" << int(QMessageBox::Yes) << "old.eng" << true;
        QTest::newRow("existing, No") << rasp << "old.eng" << "old.eng" << int(QMessageBox::No) << "" << false;
        QTest::newRow("existing, Cancel") << xml << "old.vxe" << "old.vxe" << int(QMessageBox::Cancel) << "" << false;
        // "old" becomes "old.eng", which exists, so the question is asked about the name with its
        // ending; No stops the save.
        QTest::newRow("existing once the ending is added") << rasp << "old" << "old.eng" << int(QMessageBox::No) << "" << false;
        QTest::newRow("existing once the ending is added, Yes") << xml << "old" << "old.vxe" << int(QMessageBox::Yes) << "old.vxe" << true;
        // Here only "old" exists, without an ending. The save writes "old.eng" with no question
        // and leaves "old" as it was.
        QTest::newRow("typed name exists, the ending makes a new one") << rasp << "old" << "old" << none << "old.eng" << true;
        // An upper-case ".ENG" counts as an ending and is replaced as well.
        QTest::newRow("XML replaces an upper-case ending") << xml << "out.ENG" << "" << none << "out.vxe" << true;
    }

    void saveAsNamesTheFileByTheChosenFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(int, answer);
        QFETCH(QString, written);
        QFETCH(bool, saved);

        EditorHarness h;
        const QString path = openChanged(h);
        // The dotted folder is made up front, so those rows test naming and not a missing folder.
        QDir().mkpath(h.files + QStringLiteral("v1.2"));
        const QByteArray old = "old content\n";
        // A file of known bytes, so the test can show whether it was replaced or kept.
        if (!existing.isEmpty())
            EditorHarness::writeFile(h.files + existing, old);

        h.dialogs.answerFile(h.files + typed, filter);
        // The reply to the replace question is queued only in rows that expect the question.
        if (answer != QMessageBox::NoButton)
            h.dialogs.answerButton(QMessageBox::StandardButton(answer));
        QCOMPARE(h.controller->FileSaveAs(), saved);

        const DialogCall call = h.dialogs.calls().first();
        QCOMPARE(call.kind, QStringLiteral("save"));
        QCOMPARE(call.title, QStringLiteral("Save the engine file"));
        QCOMPARE(call.filter, QStringLiteral("RASP (*.eng);;Vexalon (*.vxe)"));
        QCOMPARE(call.parent.data(), h.window.get());
        // The file dialog is told not to confirm an overwrite itself. The program asks instead,
        // once the ending is in place, which is why a typed "old" is asked about as "old.eng".
        QVERIFY(call.options & QFileDialog::DontConfirmOverwrite);
        // Asked only about the name with its ending in place.
        const bool asked = answer != QMessageBox::NoButton;
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(h.dialogs.last().buttons,
                     int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
            QCOMPARE(h.dialogs.last().title, QStringLiteral("Brennix Save As"));
            QCOMPARE(h.dialogs.last().text,
                     QStringLiteral("The file: %1.\nAlready exisits, do you want to replace it ?")
                         .arg(h.files + existing));
            QCOMPARE(h.dialogs.last().parent.data(), h.window.get());
        }

        if (saved) {
            const QString target = h.files + written;
            QCOMPARE(motorsIn(target), 3);
            QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(target));
            QVERIFY(!h.controller->isModified());
            // The folder of the written file is remembered as an absolute path and stored under
            // UI/LastFileSaveAsPath.
            QCOMPARE(h.controller->lastFileSaveAsPath(), QFileInfo(target).absolutePath());
            QString stored;
            QVERIFY(h.controller->configFile()->ReadItem(QStringLiteral("UI"),
                QStringLiteral("LastFileSaveAsPath"), QString(), stored));
            QCOMPARE(stored, QFileInfo(target).absolutePath());
            // When adding or replacing the ending made a different name, the file that was there
            // before keeps its bytes.
            if (!existing.isEmpty() && existing != written)
                QCOMPARE(EditorHarness::readFile(h.files + existing), old);
        } else {
            // In every row that does not save, the existing file keeps its old bytes and the
            // window keeps the open file's name and its changes.
            QCOMPARE(EditorHarness::readFile(h.files + existing), old);
            QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(path));
            QVERIFY(h.controller->isModified());
        }
    }

    void saveAsStartsInTheOpenFilesFolderOrTheLastOneSavedInto()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("sub/two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        // No answer is queued, so this Save As is cancelled; its dialog started in the open file's
        // own folder, sub.
        QVERIFY(!h.controller->FileSaveAs());
        QCOMPARE(h.dialogs.last().text, h.files + QStringLiteral("sub"));

        h.dialogs.answerFile(h.files + QStringLiteral("kept"), QStringLiteral("RASP (*.eng)"));
        // A save as kept.eng in the files folder records that folder as the last one saved into.
        QVERIFY(h.controller->FileSaveAs());
        // After the save nothing counts as changed, so New asks no question.
        QVERIFY(h.controller->FileNew());
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 0);
        QVERIFY(!h.controller->FileSaveAs());
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("save"));
        // With nothing open by name, the next Save As starts in the folder last saved into.
        QCOMPARE(h.dialogs.last().text, h.files.chopped(1));
    }

    void saveAsThatFailsKeepsTheOldName()
    {
        EditorHarness h;
        const QString path = openChanged(h);
        // Three folders that do not exist; the ".eng" ending is added to x.
        h.dialogs.answerFile(h.files + QStringLiteral("no/such/folder/x"), QStringLiteral("RASP (*.eng)"));
        QVERIFY(!h.controller->FileSaveAs());
        // A failed Save As shows a warning box, while a failed File > Save shows a critical one.
        // The open file keeps its name and title.
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("warning"));
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Brennix"));
        QCOMPARE(h.controller->workingDatabase()->m_DatabaseName, path);
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(path));
    }

    // A file whose read stopped at a bad entry holds motors after it that were never read:
    // File > Save asks for a name, and the file is replaced only when it is picked by name and
    // the replace question is answered Yes.
    void saveOfAFileReadInPartAsksForAName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("replace");
        QTest::addColumn<bool>("saved");

        const int none = QMessageBox::NoButton;
        // An empty typed name cancels the save dialog.
        QTest::newRow("cancelled") << "" << none << false;
        // "copy" becomes copy.eng, a new file, so no question is asked.
        QTest::newRow("another name") << "copy" << none << true;
        // "partial" becomes partial.eng, the file read in part itself, so the replace question
        // decides.
        QTest::newRow("its own name, No") << "partial" << int(QMessageBox::No) << false;
        QTest::newRow("its own name, Cancel") << "partial" << int(QMessageBox::Cancel) << false;
        QTest::newRow("its own name, Yes") << "partial" << int(QMessageBox::Yes) << true;
    }

    void saveOfAFileReadInPartAsksForAName()
    {
        QFETCH(QString, typed);
        QFETCH(int, replace);
        QFETCH(bool, saved);
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("partial.eng"), kPartialRasp);
        QVERIFY(h.controller->FileRead(path));
        QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 1);
        h.dialogs.clear();

        // The name the save should produce once ".eng" is added; for "partial" it equals path.
        const QString target = typed.isEmpty() ? QString() : h.files + typed + ".eng";
        h.dialogs.answerFile(typed.isEmpty() ? QString() : h.files + typed,
                             QStringLiteral("RASP (*.eng)"));
        if (replace != QMessageBox::NoButton)
            h.dialogs.answerButton(QMessageBox::StandardButton(replace));
        // File > Save never writes straight over a file read in part; each row shows exactly one
        // save dialog.
        QCOMPARE(h.controller->FileSave(), saved);
        QCOMPARE(h.dialogs.count(QStringLiteral("save")), 1);
        QCOMPARE(h.dialogs.calls().first().title, QStringLiteral("Save the engine file"));
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), replace != QMessageBox::NoButton ? 1 : 0);
        // Every scripted answer was used, so the flow asked exactly what the row expected.
        QCOMPARE(h.dialogs.pending(), 0);
        // Neither the partial read nor a cancelled or successful save leaves anything counted as
        // changed.
        QVERIFY(!h.controller->isModified());
        // Unless the file was replaced by name, the file read in part keeps its bytes, including
        // the motors after the bad entry.
        if (target != path)
            QCOMPARE(EditorHarness::readFile(path), kPartialRasp);

        h.dialogs.clear();
        if (saved) {
            // The file written holds what was read: File > Save now writes it without asking.
            QCOMPARE(motorsIn(target), 1);
            QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(target));
            QVERIFY(h.controller->FileSave());
            QCOMPARE(h.dialogs.calls().size(), 0);
            QCOMPARE(motorsIn(target), 1);
        } else {
            QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(path));
            // After a refusal or cancel, the window still names the file read in part, and File >
            // Save still asks for a name.
            QVERIFY(!h.controller->FileSave());
            QCOMPARE(h.dialogs.count(QStringLiteral("save")), 1);
            QCOMPARE(EditorHarness::readFile(path), kPartialRasp);
        }
    }

    // Only the open file's own read makes File > Save ask for a name: another file opened over
    // it, or a file read in part that is appended, leave File > Save writing.
    void readInPartHoldsOnlyForTheFileReadInPart()
    {
        EditorHarness h;
        QString partial = h.motorFile(QStringLiteral("partial.eng"), kPartialRasp);
        QString whole = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(partial));
        // Reading a whole file over the partial one clears the need to ask: Save writes two.eng
        // with no dialog.
        QVERIFY(h.controller->FileRead(whole));
        h.dialogs.clear();
        QVERIFY(h.controller->FileSave());
        QCOMPARE(h.dialogs.calls().size(), 0);

        // Appending the file read in part warns, as its own read does, but does not make File >
        // Save ask.
        QVERIFY(h.controller->FileAppend(partial));
        QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 1);
        h.dialogs.clear();
        QVERIFY(h.controller->FileSave());
        QCOMPARE(h.dialogs.calls().size(), 0);
        // 2 + 1 motors are saved into two.eng, and partial.eng is never written.
        QCOMPARE(motorsIn(whole), 3);
        QCOMPARE(EditorHarness::readFile(partial), kPartialRasp);
    }

    // Files from older Macintosh tools end their lines with a lone CR: they open with their
    // motors and comments and without a word, as LF and CR LF files do, and File > Save writes
    // them whole (with CR LF).
    void fileWithLoneCarriageReturnsOpensWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("motors");
        QTest::newRow("RASP") << "mac.eng"
                              << QByteArray(";Estes C6\rC6 18 70 3-5 0.0108 0.0231 Estes\r0.2 14\r"
                                            "1.9 0\r;\r;Estes D12\rD12 24 70 5 0.021 0.042 Estes\r"
                                            "0.3 25\r1.6 0\r")
                              << 2;
        // The same fixed-column motor with every LF replaced by a lone CR.
        QByteArray tqm = kTqm;
        tqm.replace('\n', '\r');
        QTest::newRow("fixed-column") << "mac.tqm" << tqm << 1;
    }

    void fileWithLoneCarriageReturnsOpensWhole()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, motors);
        EditorHarness h;
        QString path = h.motorFile(name, bytes);
        QVERIFY(h.controller->FileRead(path));
        // No warning and no question: lone CRs end lines as LF does.
        QCOMPARE(h.dialogs.calls().size(), 0);
        QCOMPARE(h.motorRows(), motors);
        // A fixed-column file has no writer, so the save half applies only to the RASP row.
        if (name.endsWith(QLatin1String(".tqm")))
            return; // saved only under another name, as any fixed-column file

        // The first comment line, without its ';', fills the comments field of the first motor.
        QCOMPARE(h.ui().commentsEdit->toPlainText(), QStringLiteral("Estes C6"));
        QVERIFY(h.controller->FileSave());
        QCOMPARE(h.dialogs.calls().size(), 0);
        const QByteArray saved = EditorHarness::readFile(path);
        // The save ends every line with CR LF, and the header line gets a blank before its line
        // end.
        QVERIFY2(saved.startsWith(";Estes C6\r\nC6 18 70 3-5 0.0108 0.0231 Estes \r\n"), saved.constData());
        QCOMPARE(motorsIn(path), motors);
    }

    // Comment lines after a file's last motor stay with that motor: a save and a reopen, in
    // either format, still hold them.
    void commentsAfterTheLastMotorSurviveASave()
    {
        EditorHarness h;
        // Three comment lines after the last motor's zero pair; the last two start with blanks
        // after ';'.
        QString path = h.motorFile(QStringLiteral("notes.eng"),
                                   ";Estes C6\nC6 18 70 3-5 0.0108 0.0231 Estes\n0.2 14\n1.9 0\n;\n"
                                   "; trailing note\n;  checked 2026\n");
        QVERIFY(h.controller->FileRead(path));
        QCOMPARE(h.dialogs.calls().size(), 0);
        QVERIFY(h.controller->FileSave());
        const QByteArray saved = EditorHarness::readFile(path);
        // The saved lines keep the notes, with the blanks after ';' dropped.
        QVERIFY2(saved.contains(";trailing note\r\n;checked 2026\r\n"), saved.constData());

        const QString vxe = h.files + QStringLiteral("notes.vxe");
        h.dialogs.answerFile(vxe, QStringLiteral("Vexalon (*.vxe)"));
        QVERIFY(h.controller->FileSaveAs());
        // The RASP file and its XML copy both read back without a warning, with the three comment
        // lines in the first motor's comments field.
        for (QString file : { path, vxe }) {
            QVERIFY(h.controller->FileRead(file));
            QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 0);
            QCOMPARE(h.ui().commentsEdit->toPlainText(),
                     QStringLiteral("Estes C6\ntrailing note\nchecked 2026\n"));
        }
        // Saved again, the RASP file keeps its bytes.
        QVERIFY(h.controller->FileRead(path));
        QVERIFY(h.controller->FileSave());
        QCOMPARE(EditorHarness::readFile(path), saved);
    }

    // A .vxe file that holds content its read skips opens with a warning that names the first
    // such thing, and File > Save asks for a name instead of writing over the file.
    void xmlFileWithSkippedContentWarnsAndSaveAsksForAName()
    {
        EditorHarness h;
        // The first thrust point uses upper-case T and F, which the reader skips. The motor still
        // has its second point, so it opens as one row.
        const QByteArray bytes = "<engine-database>\n<engine-list>\n<engine code=\"C6\">\n<data>\n"
                                 "<eng-data T=\"0.1\" F=\"10.\"/>\n<eng-data t=\"0.8\" f=\"0.\"/>\n"
                                 "</data>\n</engine>\n</engine-list>\n</engine-database>\n";
        QString path = h.motorFile(QStringLiteral("hand.vxe"), bytes);
        QVERIFY(h.controller->FileRead(path));
        QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 1);
        const QString warning = h.dialogs.last().text;
        QVERIFY2(warning.contains(QStringLiteral("The file %1 holds content that was not read; a save does "
                                                 "not keep it.\n\nLine 5: the attribute \"T\" of \"eng-data\" "
                                                 "(and 1 more).").arg(path)),
                 qPrintable(warning));
        QCOMPARE(h.motorRows(), 1);

        h.dialogs.clear();
        // No file answer is queued: File > Save shows the save dialog, is cancelled, and the file
        // keeps its bytes.
        QVERIFY(!h.controller->FileSave());
        QCOMPARE(h.dialogs.count(QStringLiteral("save")), 1);
        QCOMPARE(EditorHarness::readFile(path), bytes);
    }

    // A RASP file whose lines hold more than the reader takes: text after the zero pair that ends
    // a curve is warned about at opening with its line, and File > Save asks for a name instead of
    // writing over the file; a ";" note there, or a curve written one value per line, opens
    // without a word and File > Save writes it whole.
    void raspContentAfterACurveOrOnShortLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("comments");
        QTest::addColumn<QByteArray>("saved");
        // The same RASP header in each row, then a different way of writing the curve after it.
        const QByteArray header = "C6 18 70 3-5 0.0108 0.0231 Estes\n";
        QTest::newRow("a point after the zero pair")
            << header + "0.2 14\n1.9 0 2.1 0\n" << "Line 3: the text \"2.1 0\" after the end of the thrust curve of C6."
            << QString() << QByteArray();
        // A ';' note after the zero pair is kept as a comment; the save writes it as the comment
        // line before the header.
        QTest::newRow("a note after the zero pair")
            << header + "0.2 14\n1.9 0 ;burnout\n" << QString() << "burnout"
            << QByteArray(";burnout\r\nC6 18 70 3-5 0.0108 0.0231 Estes \r\n0.2 14\r\n1.9 0\r\n;\r\n");
        // One value per line, ended by a \x1a byte, reads as three pairs and is saved two to a
        // line.
        QTest::newRow("one value per line")
            << header + "0.2\n14\n0.5\n6\n1.9\n0\n\x1a" << QString() << QString()
            << QByteArray(";\r\nC6 18 70 3-5 0.0108 0.0231 Estes \r\n0.2 14\r\n0.5 6\r\n1.9 0\r\n;\r\n");
    }

    void raspContentAfterACurveOrOnShortLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        QFETCH(QString, comments);
        QFETCH(QByteArray, saved);
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("after.eng"), bytes);
        QVERIFY(h.controller->FileRead(path));
        QCOMPARE(h.motorRows(), 1);
        if (!warning.isEmpty()) {
            QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 1);
            const QString text = h.dialogs.last().text;
            QVERIFY2(text.contains(QStringLiteral("The file %1 holds content that was not read; a save does not "
                                                  "keep it.\n\n%2").arg(path, warning)),
                     qPrintable(text));
            h.dialogs.clear();
            // With a warning, File > Save asks for a name; the empty answer cancels it, and the
            // file keeps its bytes.
            h.dialogs.answerFile(QString(), QStringLiteral("RASP (*.eng)"));
            QVERIFY(!h.controller->FileSave());
            QCOMPARE(h.dialogs.count(QStringLiteral("save")), 1);
            QCOMPARE(h.dialogs.pending(), 0);
            QCOMPARE(EditorHarness::readFile(path), bytes);
            return;
        }
        // Without a warning, nothing is shown at all, either at the read or at the save.
        QCOMPARE(h.dialogs.calls().size(), 0);
        QCOMPARE(h.ui().commentsEdit->toPlainText(), comments);
        QVERIFY(h.controller->FileSave());
        QCOMPARE(h.dialogs.calls().size(), 0);
        QCOMPARE(EditorHarness::readFile(path), saved);
        // Reopened, the file is the same, and saves to the same bytes.
        QVERIFY(h.controller->FileRead(path));
        QCOMPARE(h.dialogs.calls().size(), 0);
        QCOMPARE(h.ui().commentsEdit->toPlainText(), comments);
        QVERIFY(h.controller->FileSave());
        QCOMPARE(EditorHarness::readFile(path), saved);
    }

    // A .vxe file with bytes that are not UTF-8 is refused with its place, and the file that was
    // open stays as it was.
    void xmlFileThatIsNotUtf8IsRefused()
    {
        EditorHarness h;
        // A readable XML file is opened first, so the test can check that the refused read leaves
        // it open.
        QString open = h.motorFile(QStringLiteral("open.vxe"), kVersionedXml);
        QVERIFY(h.controller->FileRead(open));
        // The manufacturer holds a single 0xFC byte, which is not valid UTF-8.
        QString latin1 = h.motorFile(QStringLiteral("latin1.vxe"),
                                     "<engine-database>\n<engine-list>\n<engine mfg=\"M\xfcller\"/>\n"
                                     "</engine-list>\n</engine-database>\n");
        h.dialogs.clear();
        QVERIFY(!h.controller->FileRead(latin1));
        // The refusal is the only dialog, and it gives the file, line and column of that byte.
        QCOMPARE(h.dialogs.calls().size(), 1);
        QVERIFY2(h.dialogs.last().text.contains(QStringLiteral("%1, line 3, column 15: the byte 0xFC is not UTF-8")
                                                    .arg(latin1)),
                 qPrintable(h.dialogs.last().text));
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(open));
        QCOMPARE(h.controller->workingDatabase()->m_DatabaseName, open);
        QCOMPARE(h.motorRows(), 1);
    }

    // Yes to the unsaved-changes question saves a changed file read in part through Save As;
    // a Save As that is cancelled stops the command and loses nothing.
    void yesOnAChangedFileReadInPartAsksForAName()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("partial.eng"), kPartialRasp);
        QVERIFY(h.controller->FileRead(path));
        QString other = h.motorFile(QStringLiteral("one.eng"), EditorHarness::raspMotors(1, "Q"));
        // The append turns the partial read into a real change. The appended motor is kept in the
        // save below, next to A8.
        QVERIFY(h.controller->FileAppend(other));
        h.dialogs.clear();

        h.dialogs.answerButton(QMessageBox::Yes);
        // Yes with no file answer queued sends the save through Save As, whose dialog is
        // cancelled, so New stops and nothing is lost.
        QVERIFY(!h.controller->FileNew());
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 1);
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("save"));
        QCOMPARE(h.motorRows(), 2);
        QVERIFY(h.controller->isModified());
        QCOMPARE(EditorHarness::readFile(path), kPartialRasp);

        h.dialogs.clear();
        h.dialogs.answerButton(QMessageBox::Yes);
        // This time Save As is answered with kept, so the two motors go to kept.eng, partial.eng
        // is untouched, and New empties the list.
        h.dialogs.answerFile(h.files + QStringLiteral("kept"), QStringLiteral("RASP (*.eng)"));
        QVERIFY(h.controller->FileNew());
        QCOMPARE(motorsIn(h.files + QStringLiteral("kept.eng")), 2);
        QCOMPARE(EditorHarness::readFile(path), kPartialRasp);
        QCOMPARE(h.motorRows(), 0);
    }

    // A save that fails is no edit: an untouched file stays untouched, and File > Save keeps
    // writing under the file's own name.
    void saveThatFailsLeavesAnUntouchedFileUnchanged()
    {
        EditorHarness h;
        const QString folder = h.files + QStringLiteral("gone/");
        QString path = h.motorFile(QStringLiteral("gone/two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        QVERIFY(QDir(folder).removeRecursively());
        // With the folder gone, the save fails and shows a critical box naming the file.
        QVERIFY(!h.controller->FileSave());
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("critical"));
        QVERIFY(h.dialogs.last().text.contains(path));
        QVERIFY(!h.controller->isModified());
        // The failure does not make the untouched data a change: QuerySaveChanges returns 0 and
        // asks no question.
        QCOMPARE(h.controller->QuerySaveChanges(), 0);
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 0);

        QVERIFY(QDir().mkpath(folder));
        h.dialogs.clear();
        // Once the folder is back, File > Save writes under the file's own name with no dialog.
        QVERIFY(h.controller->FileSave());
        QCOMPARE(h.dialogs.calls().size(), 0);
        QCOMPARE(motorsIn(path), 2);
    }

    // A Save As that cannot write leaves the file as it was: unchanged, under its own name, and
    // for a file read in part still saved only through Save As.
    void saveAsThatFailsLeavesAnUntouchedFileUnchanged_data()
    {
        QTest::addColumn<bool>("readInPart");
        QTest::addColumn<QString>("target");
        // Three ways for Save As to fail: a missing folder, a file standing where a folder is
        // expected, and a folder without write permission.
        QTest::newRow("missing folder") << false << "no/such/folder/x";
        QTest::newRow("folder is a file") << false << "plain.txt/x";
        QTest::newRow("read-only folder") << false << "locked/x";
        QTest::newRow("missing folder, file read in part") << true << "no/such/folder/x";
        QTest::newRow("folder is a file, file read in part") << true << "plain.txt/x";
    }

    void saveAsThatFailsLeavesAnUntouchedFileUnchanged()
    {
        QFETCH(bool, readInPart);
        QFETCH(QString, target);
        const QByteArray bytes = readInPart ? kPartialRasp : EditorHarness::raspMotors(2);
        EditorHarness h;
        // plain.txt is an ordinary file, so "plain.txt/x" cannot be created.
        EditorHarness::writeFile(h.files + QStringLiteral("plain.txt"), "not a folder\n");
        QString path = h.motorFile(QStringLiteral("m.eng"), bytes);
        QVERIFY(h.controller->FileRead(path));

        const QString locked = h.files + QStringLiteral("locked");
        QVERIFY(QDir().mkpath(locked));
        // The folder's permissions are kept so they can be restored before any check can return
        // early.
        const QFile::Permissions writable = QFile::permissions(locked);
        if (target.startsWith(QLatin1String("locked/"))) {
            // The owner may read and enter the folder but not write into it.
            QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // For a user whom permissions do not stop, the row cannot fail as intended, so it is
            // skipped after the permissions are restored.
            if (QFileInfo(locked).isWritable()) {
                QFile::setPermissions(locked, writable);
                QSKIP("this user may write into a read-only folder (root)");
            }
        }
        h.dialogs.clear();
        h.dialogs.answerFile(h.files + target, QStringLiteral("RASP (*.eng)"));
        const bool written = h.controller->FileSaveAs();
        // Restored before the first QVERIFY, so that a failing check does not leave a folder that
        // cannot be cleaned up.
        QFile::setPermissions(locked, writable);
        QVERIFY(!written);
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("warning"));
        // The warning names the full target with its added ".eng", and no such file exists
        // afterwards.
        QVERIFY(h.dialogs.last().text.contains(h.files + target + ".eng"));
        QVERIFY(!QFileInfo::exists(h.files + target + ".eng"));
        QCOMPARE(h.controller->workingDatabase()->m_DatabaseName, path);
        // The open file keeps its name and stays unchanged.
        QVERIFY(!h.controller->isModified());

        h.dialogs.clear();
        if (readInPart) {
            // A file read in part still goes to Save As after the failed attempt.
            QVERIFY(!h.controller->FileSave());
            QCOMPARE(h.dialogs.count(QStringLiteral("save")), 1);
            h.dialogs.clear();
        }
        // New asks nothing, and the file on disk keeps its bytes.
        QVERIFY(h.controller->FileNew());
        QCOMPARE(h.dialogs.calls().size(), 0);
        QCOMPARE(EditorHarness::readFile(path), bytes);
    }

    // A RASP save of a motor that would not read back writes nothing: File > Save, Save As and
    // the save of the unsaved-changes question each show why, and the data stays changed.
    void raspSaveOfAMotorThatWouldNotReadBackIsRefused()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        QString spaced = h.motorFile(QStringLiteral("spaced.vxe"), kSpacedCodeXml);
        // The appended motor's code holds a blank; it becomes the third motor.
        QVERIFY(h.controller->FileAppend(spaced));
        QCOMPARE(h.motorRows(), 3);
        // The bytes before any save, so each refusal can be shown to write nothing.
        const QByteArray before = EditorHarness::readFile(path);

        QVERIFY(!h.controller->FileSave());
        // The motor holds nothing that RASP drops by design: the refusal comes alone, without
        // the warning about mass curves, nozzles and types.
        QCOMPARE(h.dialogs.calls().size(), 1);
        const DialogCall refusal = h.dialogs.last();
        QCOMPARE(refusal.kind, QStringLiteral("critical"));
        QCOMPARE(refusal.title, QStringLiteral("Brennix"));
        QCOMPARE(refusal.parent.data(), h.window.get());
        // The refusal's text names the open file.
        QCOMPARE(refusal.text, kSpacedCodeRefusal.arg(path));
        QCOMPARE(EditorHarness::readFile(path), before);
        QVERIFY(h.controller->isModified());
        QCOMPARE(h.windowTitle(), QStringLiteral("Brennix - %1").arg(path));

        // Save As RASP: nothing is written and the file keeps its name.
        h.dialogs.clear();
        h.dialogs.answerFile(h.files + QStringLiteral("copy"), QStringLiteral("RASP (*.eng)"));
        // In Save As the same refusal comes as a warning box, naming copy.eng, and the file is not
        // created.
        QVERIFY(!h.controller->FileSaveAs());
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("warning"));
        QCOMPARE(h.dialogs.last().text, kSpacedCodeRefusal.arg(h.files + QStringLiteral("copy.eng")));
        QVERIFY(!QFileInfo::exists(h.files + QStringLiteral("copy.eng")));
        QCOMPARE(h.controller->workingDatabase()->m_DatabaseName, path);
        QVERIFY(h.controller->isModified());

        // Yes to the unsaved-changes question with a refused save stops the command.
        h.dialogs.clear();
        h.dialogs.answerButton(QMessageBox::Yes);
        // Yes at the question leads to the refused save, and New stops with all three rows and the
        // change kept.
        QVERIFY(!h.controller->FileNew());
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 1);
        QCOMPARE(h.dialogs.last().kind, QStringLiteral("critical"));
        QCOMPARE(h.motorRows(), 3);
        QCOMPARE(EditorHarness::readFile(path), before);
        QVERIFY(h.controller->isModified());

        // The Vexalon format keeps it.
        h.dialogs.clear();
        h.dialogs.answerFile(h.files + QStringLiteral("kept"), QStringLiteral("Vexalon (*.vxe)"));
        // Saved as XML, all three motors are written and nothing counts as changed.
        QVERIFY(h.controller->FileSaveAs());
        QVERIFY(!h.controller->isModified());
        QCOMPARE(motorsIn(h.files + QStringLiteral("kept.vxe")), 3);
    }

    void raspSaveWarnsAboutDataItCannotCarry_data()
    {
        QTest::addColumn<QByteArray>("engines");
        QTest::addColumn<QString>("start");
        const QByteArray plain = "<engine code=\"D7\"><data><eng-data t=\"0.1\" f=\"10.\"/>"
                                 "<eng-data t=\"0.8\" f=\"0.\"/></data></engine>";
        // A motor whose Type attribute sets an engine type, one of the things RASP cannot hold.
        const QByteArray typed = "<engine code=\"C6\" Type=\"single-use\"><data>"
                                 "<eng-data t=\"0.1\" f=\"10.\"/><eng-data t=\"0.8\" f=\"0.\"/>"
                                 "</data></engine>";
        // One typed motor and one plain one: the warning starts "1 out of 2".
        QTest::newRow("one of two") << typed + plain
                                    << "<p>1 out of 2 engines in this file contain data that is not supported by the RASP/wRASP file format.";
        // Every motor typed: the warning starts "All of the engines".
        QTest::newRow("all") << typed + typed
                             << "<p>All of the engines in this file contain data that is not supported by the RASP/wRASP file format.";
        // Two plain motors: no warning.
        QTest::newRow("none") << plain + plain << "";
    }

    void raspSaveWarnsAboutDataItCannotCarry()
    {
        QFETCH(QByteArray, engines);
        QFETCH(QString, start);
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("m.vxe"),
            "<engine-database><engine-list>" + engines + "</engine-list></engine-database>");
        QVERIFY(h.controller->FileRead(path));
        // The XML file is saved as m.eng through Save As; both motors are written in every row.
        h.dialogs.answerFile(h.files + QStringLiteral("m"), QStringLiteral("RASP (*.eng)"));
        QVERIFY(h.controller->FileSaveAs());
        QCOMPARE(motorsIn(h.files + QStringLiteral("m.eng")), 2);
        if (start.isEmpty()) {
            QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 0);
            return;
        }
        QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 1);
        const DialogCall call = h.dialogs.last();
        QCOMPARE(call.title, QStringLiteral("Brennix"));
        QCOMPARE(call.parent.data(), h.window.get());
        QVERIFY2(call.text.startsWith(start), qPrintable(call.text));
        // Whatever the opening, the warning ends with the same list of features RASP cannot keep.
        QVERIFY2(call.text.endsWith(kRaspWarningEnd), qPrintable(call.text));

        // File > Save of the RASP file warns again, and still writes.
        h.dialogs.clear();
        // File > Save of the RASP file written just now warns again, and still writes.
        QVERIFY(h.controller->FileSave());
        QCOMPARE(h.dialogs.count(QStringLiteral("warning")), 1);
    }

    // A manufacturer typed with "_" is saved, and the warning says that the "_" comes back as a
    // blank, which it does.
    void raspSaveWarnsAboutAManufacturerWithUnderscore()
    {
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("m.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        QLineEdit* edit = h.ui().engMfgCombo->lineEdit();
        QVERIFY(edit);
        // The existing manufacturer is selected, so the typed keys replace it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Acme_Rockets"));
        QCOMPARE(h.ui().engMfgCombo->currentText(), QStringLiteral("Acme_Rockets"));

        // Ok answers the RASP warning; this save shows no other dialog.
        h.dialogs.answerButton(QMessageBox::Ok);
        QVERIFY(h.controller->FileSave());
        QCOMPARE(h.dialogs.calls().size(), 1);
        const DialogCall call = h.dialogs.last();
        QCOMPARE(call.kind, QStringLiteral("warning"));
        QCOMPARE(call.title, QStringLiteral("Brennix"));
        QCOMPARE(call.parent.data(), h.window.get());
        QVERIFY2(call.text.startsWith(QStringLiteral("<p>1 out of 2 engines in this file contain data")),
                 qPrintable(call.text));
        QVERIFY2(call.text.endsWith(kRaspWarningEnd), qPrintable(call.text));
        // No dialog came up without a queued answer.
        QCOMPARE(h.dialogs.unscripted(), 0);

        // The save went on: the motor holds the name as typed, the file gives it with a blank.
        QVERIFY(!h.controller->isModified());
        // The working motor keeps the typed "_".
        QCOMPARE(h.controller->workingDatabase()->GetEngineList().at(0)->GetMfg(),
                 QStringLiteral("Acme_Rockets"));
        const QList<CEngine> motors = raspMotorsIn(path);
        QCOMPARE(motors.size(), 2);
        // The file gives the "_" back as a blank, while the second motor keeps its manufacturer
        // "E".
        QCOMPARE(motors.at(0).GetMfg(), QStringLiteral("Acme Rockets"));
        QCOMPARE(motors.at(1).GetMfg(), QStringLiteral("E"));
    }

    // Graph display properties set on a motor of a RASP file count as a change; the save, by
    // File > Save or by Yes at Exit, warns that the file does not keep them, and still writes.
    void raspSaveWarnsAboutGraphDisplayProperties_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("File > Save") << false;
        QTest::newRow("Exit answered Yes") << true;
    }

    void raspSaveWarnsAboutGraphDisplayProperties()
    {
        QFETCH(bool, byExit);
        EditorHarness h;
        QString path = h.motorFile(QStringLiteral("m.eng"), EditorHarness::raspMotors(2));
        QVERIFY(h.controller->FileRead(path));
        clickMotorRow(h, 1);
        // The properties dialog is handled by this callback: it sets 4 time divisions, clicks OK
        // and returns the dialog's result. Any other dialog is rejected.
        h.dialogs.answerForm([](QDialog* dialog) {
            auto* properties = qobject_cast<GraphPropertiesDialog*>(dialog);
            if (!properties)
                return int(QDialog::Rejected);
            properties->ui.timeDivisionsEdit->setText(QStringLiteral("4"));
            properties->ui.OKButton->click();
            return properties->result();
        });
        // The button opens the properties dialog for the selected motor, row 1.
        h.ui().SetGraphDisplayProperties->click();
        QCOMPARE(h.controller->workingEngine()->GetTimeDivisions(), 4);
        // The new setting counts as a change, although RASP cannot keep it.
        QVERIFY(h.controller->isModified());

        h.dialogs.clear();
        if (byExit) {
            // Exit asks the question first: Yes saves, and Ok answers the RASP warning that
            // follows.
            h.dialogs.answerButton(QMessageBox::Yes);
            h.dialogs.answerButton(QMessageBox::Ok);
            h.ui().fileExitAction->trigger();
            // Exit ends with code 0 after the two dialogs.
            QCOMPARE(h.exitCodes, QList<int>{0});
            QCOMPARE(h.dialogs.calls().size(), 2);
            QCOMPARE(h.dialogs.calls().first().kind, QStringLiteral("question"));
        } else {
            // File > Save shows only the RASP warning, answered Ok, and leaves nothing changed.
            h.dialogs.answerButton(QMessageBox::Ok);
            h.ui().fileSaveAction->trigger();
            QCOMPARE(h.dialogs.calls().size(), 1);
            QVERIFY(!h.controller->isModified());
        }
        const DialogCall call = h.dialogs.last();
        QCOMPARE(call.kind, QStringLiteral("warning"));
        QCOMPARE(call.title, QStringLiteral("Brennix"));
        QVERIFY2(call.text.startsWith(QStringLiteral("<p>1 out of 2 engines in this file contain data")),
                 qPrintable(call.text));
        QVERIFY2(call.text.endsWith(kRaspWarningEnd), qPrintable(call.text));
        QCOMPARE(h.dialogs.unscripted(), 0);

        // Written, without the settings, as the warning said.
        const QList<CEngine> motors = raspMotorsIn(path);
        QCOMPARE(motors.size(), 2);
        // Read back, the second motor, C2, has 10 time divisions, not the 4 that were set.
        QCOMPARE(motors.at(1).GetCode(), QStringLiteral("C2"));
        QCOMPARE(motors.at(1).GetTimeDivisions(), 10);
    }

    // A RASP file whose motors hold nothing RASP loses, "_" in the file's manufacturers
    // included (read as blanks), opens, has every motor clicked, and saves as it did: no box,
    // the bytes the motor library writes for it.
    void raspFileClickedThroughSavesWithoutAWord_data()
    {
        QTest::addColumn<QString>("source");
        // Sample RASP files from the test data folder; the test itself asks each of them for at
        // least four motors.
        QTest::newRow("form motors") << QStringLiteral(BRENNIX_TEST_DATA "/form_motors.eng");
        QTest::newRow("twin motors") << QStringLiteral(BRENNIX_TEST_DATA "/twin_motors.eng");
    }

    void raspFileClickedThroughSavesWithoutAWord()
    {
        QFETCH(QString, source);
        QTemporaryDir scratch;
        // The bytes the motor library writes for the file, with no editor in between, are the
        // expected result.
        const QString direct = scratch.filePath(QStringLiteral("direct.eng"));
        {
            // The database is confined to this block, so it is gone before the editor reads its
            // own copy.
            CEngineDatabase database(source.toUtf8().constData());
            QVERIFY(database.ReadCurrentFile(false));
            database.SetDatabaseName(direct.toUtf8().constData());
            QVERIFY(database.SaveAllEngines());
        }

        EditorHarness h;
        // The editor works on a copy in its files folder; the sample itself is never written.
        QString path = h.motorFile(QStringLiteral("m.eng"), EditorHarness::readFile(source));
        QVERIFY(h.controller->FileRead(path));
        const int rows = h.motorRows();
        QVERIFY(rows >= 4);
        // Clicking every row fills the form with each motor in turn. None of this may count as a
        // change, the "_" read as blanks included.
        for (int row = 0; row < rows; ++row)
            clickMotorRow(h, row);
        // Back to the first row before the check.
        clickMotorRow(h, 0);
        QVERIFY(!h.controller->isModified());

        // The menu action is triggered as a user would, so the save takes the path the window
        // uses.
        h.ui().fileSaveAction->trigger();
        QCOMPARE(h.dialogs.calls().size(), 0);
        // The editor's save equals the library's direct write byte for byte, with no dialog.
        QCOMPARE(EditorHarness::readFile(path), EditorHarness::readFile(direct));
        // Saved again, the same bytes.
        h.ui().fileSaveAction->trigger();
        QCOMPARE(h.dialogs.calls().size(), 0);
        QCOMPARE(EditorHarness::readFile(path), EditorHarness::readFile(direct));
    }
};

// The moc output included below is needed because the Q_OBJECT class is declared in this source
// file.
BRENNIX_EDITOR_TEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
