// Settings load and save, help pages, the about box, what's-this mode and factory reset.

#include "EditorHarness.h"

#include "CEngineDataPoint_Preferences.h"
#include "CEngine_Preferences.h"
#include "GraphPaperStyle.h"
#include "ProductVersionInfo.h"
#include "unitslib_names.h"

#include <QDesktopServices>
#include <QSplitter>
#include <QTextEdit>
#include <QWhatsThis>
#include <QtTest>

namespace {

// Receives the URLs the help commands hand to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Registers this object as the desktop handler for "file" URLs, so QDesktopServices::openUrl
    // on a local path calls openUrl here instead of opening the page; the destructor unregisters
    // it so later tests get the default handler back.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Every URL handed over, in the order the help commands sent them, so a test can check both
    // which page opened and how many.
    QList<QUrl> urls;

public slots:
    // Named by string in the constructor, so it must stay a slot with exactly this name and a QUrl
    // parameter.
    void openUrl(const QUrl& url) { urls.append(url); }
};

// Help pages placed under the editor's root folder for one test, removed afterwards.
class HelpFolders
{
public:
    explicit HelpFolders(const QString& root) : m_Root(root) {}
    // Removes both help folders whole, whatever add put in them, so each data row of the help test
    // starts with neither folder installed.
    ~HelpFolders()
    {
        QDir(m_Root + QStringLiteral("Doc")).removeRecursively();
        QDir(m_Root + QStringLiteral("doc-TELLIX")).removeRecursively();
    }
    // Writes an empty page at root + folder + "/html-vexalon/" + page + ".htm", e.g. add("Doc",
    // "index") gives "<root>Doc/html-vexalon/index.htm"; no separator is inserted, so the root
    // must end in a slash.
    void add(const QString& folder, const QString& page)
    {
        EditorHarness::writeFile(m_Root + folder + QStringLiteral("/html-vexalon/") + page
                                     + QStringLiteral(".htm"),
                                 "<html></html>\n");
    }

private:
    QString m_Root;
};

// A handle on the settings file with the root element "BrennixSettings", the name checked against
// the controller's own file; it neither loads nor saves until Load or Save is called.
ZelConfigFile settingsFile(const QString& path)
{
    return ZelConfigFile(path, QStringLiteral("BrennixSettings"));
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // With no settings file, each setting has its built-in value: unit indices 0, 2 and 1, both
    // panel sizes -1, empty split path and prefix, "_" delimiters, file type 1.
    void firstStartHasEveryDefault()
    {
        EditorHarness h;
        BrennixController& c = *h.controller;
        QCOMPARE(c.thrustGraphUnits(), 0);
        QCOMPARE(c.massCurveUnits(), 2);
        QCOMPARE(c.cgCurveUnits(), 1);
        QVERIFY(c.warnRASP());
        QCOMPARE(c.topPanelSize(), -1);
        QCOMPARE(c.bottomPanelSize(), -1);
        QVERIFY(c.m_SplitPath.isEmpty());
        QVERIFY(c.m_SplitPrefix.isEmpty());
        QCOMPARE(c.m_SplitDelimiter1, QStringLiteral("_"));
        QVERIFY(c.m_bSplitIncludeMfg);
        QCOMPARE(c.m_SplitDelimiter2, QStringLiteral("_"));
        QCOMPARE(c.m_nSplitFileType, 1);
        QVERIFY(c.lastFileOpenPath().isEmpty());
        // The controller's file is the harness's settings path, with the same root name the helper
        // above uses, so files the tests write are the ones the program reads.
        QCOMPARE(c.configFile()->fileName(), h.settingsPath());
        QCOMPARE(c.configFile()->rootName(), QStringLiteral("BrennixSettings"));
    }

    void settingsSurviveASaveAndAReload()
    {
        EditorHarness h;
        // The window must be exposed so the splitter has real pane sizes before they are changed
        // and saved.
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        BrennixController& c = *h.controller;
        c.m_SplitPath = h.files;
        c.m_SplitPrefix = QStringLiteral("pre");
        c.m_SplitDelimiter1 = QStringLiteral("-");
        c.m_bSplitIncludeMfg = false;
        c.m_SplitDelimiter2 = QStringLiteral("+");
        c.m_nSplitFileType = 0;
        c.enginePreferences()->m_nDiameterUnits = 0;
        c.dataPointPreferences()->m_nThrustUnits = 1;
        // A height the 600-pixel offscreen screen holds, so the restart restores it unchanged.
        h.window->resize(h.window->width(), 560);
        QTRY_COMPARE(h.window->height(), 560);
        const QList<int> shown = h.ui().horzSplitter->sizes();
        // Moves 20 pixels from the last pane to the first, so the saved sizes differ from the
        // layout's own and a restart that ignored them would fail.
        h.ui().horzSplitter->setSizes({shown.first() + 20, shown.last() - 20});
        // Read back rather than using the requested values, since the splitter may adjust the
        // sizes it is given.
        const QList<int> sizes = h.ui().horzSplitter->sizes();
        QVERIFY(c.SaveConfigurationData());

        // A byte copy of the first save, kept because the restart and second save overwrite the
        // settings file.
        EditorHarness::writeFile(h.settingsPath() + QStringLiteral(".copy"),
                                 EditorHarness::readFile(h.settingsPath()));
        // Starts a new controller that reads the file just saved.
        h.restart();
        BrennixController& r = *h.controller;
        QCOMPARE(r.m_SplitPath, h.files);
        QCOMPARE(r.m_SplitPrefix, QStringLiteral("pre"));
        QCOMPARE(r.m_SplitDelimiter1, QStringLiteral("-"));
        QVERIFY(!r.m_bSplitIncludeMfg);
        QCOMPARE(r.m_SplitDelimiter2, QStringLiteral("+"));
        QCOMPARE(r.m_nSplitFileType, 0);
        QCOMPARE(r.enginePreferences()->m_nDiameterUnits, 0);
        QCOMPARE(r.dataPointPreferences()->m_nThrustUnits, 1);
        QCOMPARE(r.topPanelSize(), sizes.first());
        QCOMPARE(r.bottomPanelSize(), sizes.last());
        // The graph units were never changed, so they come back with their defaults.
        QCOMPARE(r.thrustGraphUnits(), 0);
        QCOMPARE(r.massCurveUnits(), 2);
        QCOMPARE(r.cgCurveUnits(), 1);

        // Saving again what was loaded gives the same file.
        QVERIFY(r.SaveConfigurationData());
        ZelConfigFile before = settingsFile(h.settingsPath() + QStringLiteral(".copy"));
        ZelConfigFile after = settingsFile(h.settingsPath());
        QVERIFY(before.Load());
        QVERIFY(after.Load());
        // CEngine and CEngineDataPoint are where the two preference objects changed above are
        // saved.
        for (const QString& section : {QStringLiteral("FileSplit"), QStringLiteral("MainFrame"),
                                       QStringLiteral("AdvancedData"), QStringLiteral("CEngine"),
                                       QStringLiteral("CEngineDataPoint"),
                                       QStringLiteral("DisplayFlags")}) {
            const QStringList keys = before.keyList(section);
            // A section with no keys would pass the comparison below without checking anything, so
            // each must have at least one.
            QVERIFY2(!keys.isEmpty(), qPrintable(section));
            // The same keys in the same order, so nothing was added, dropped or renamed by the
            // second save.
            QCOMPARE(after.keyList(section), keys);
            for (const QString& key : keys) {
                QString a;
                QString b;
                before.ReadItem(section, key, QString(), a);
                after.ReadItem(section, key, QString(), b);
                // On a mismatch the message shows the section, key and the value before and after,
                // e.g. "FileSplit/Prefix: pre -> ".
                QVERIFY2(b == a, qPrintable(section + "/" + key + ": " + a + " -> " + b));
            }
        }
    }

    // Every item by its own section and key, as another run of the program would have left it:
    // a misspelt key would pass a save-and-reload round trip, not this.
    void everyItemHasItsSectionAndKey()
    {
        // Started later so the settings file can be written before the controller first reads it.
        EditorHarness h(EditorHarness::StartLater);
        QString pounds;
        // Short names from the unit library for force 1, mass 3 and dimension 0; the file holds
        // names, and the checks below expect those same indices back.
        GetForceName(pounds, 1, false);
        QString kilograms;
        GetMassName(kilograms, 3, false);
        QString inches;
        GetDimName(inches, 0, false);
        const QString openFolder = h.files + QStringLiteral("open");
        const QString saveFolder = h.files + QStringLiteral("saved");
        const QString splitFolder = h.files + QStringLiteral("split");
        // Rows of section, key and value, each value differing from its default, so an item read
        // under the wrong section or key keeps the default and fails.
        const QList<QStringList> items = {
            {"ApplicationScreens", "ThrustDataDialog", "40,50,360,240"},
            {"MainFrame", "TopPanelSize", "111"},
            {"MainFrame", "BotPanelSize", "222"},
            {"MainFrame", "GraphPaperThrustUnits", pounds},
            {"AdvancedData", "GraphPaperMassUnits", kilograms},
            {"AdvancedData", "GraphPaperCGUnits", inches},
            {"DisplayFlags", "WarnRASPFormat", "no"},
            {"UI", "LastFileOpenPath", openFolder},
            {"UI", "LastFileSaveAsPath", saveFolder},
            {"FileSplit", "Path", splitFolder},
            {"FileSplit", "Prefix", "pre"},
            {"FileSplit", "Delimiter1", "-"},
            {"FileSplit", "IncludeMfg", "no"},
            {"FileSplit", "Delimiter2", "+"},
            {"FileSplit", "FileType", "0"},
        };
        {
            // Scoped so the file object is gone before start; only what Save wrote is on disk for
            // the controller.
            ZelConfigFile settings = settingsFile(h.settingsPath());
            for (const QStringList& item : items)
                settings.WriteItem(item.at(0), item.at(1), item.at(2));
            QVERIFY(settings.Save());
        }
        h.start();
        BrennixController& c = *h.controller;
        QPoint pos;
        QSize size;
        // "40,50,360,240" gives the position (40, 50) and the size 360 by 240.
        QVERIFY(c.GetThrustDataDialogMetrics(pos, size));
        QCOMPARE(pos, QPoint(40, 50));
        QCOMPARE(size, QSize(360, 240));
        QCOMPARE(c.topPanelSize(), 111);
        QCOMPARE(c.bottomPanelSize(), 222);
        QCOMPARE(c.thrustGraphUnits(), 1);
        QCOMPARE(c.massCurveUnits(), 3);
        QCOMPARE(c.cgCurveUnits(), 0);
        // "no" in WarnRASPFormat reads as false.
        QVERIFY(!c.warnRASP());
        QCOMPARE(c.lastFileOpenPath(), openFolder);
        QCOMPARE(c.lastFileSaveAsPath(), saveFolder);
        QCOMPARE(c.m_SplitPath, splitFolder);
        QCOMPARE(c.m_SplitPrefix, QStringLiteral("pre"));
        QCOMPARE(c.m_SplitDelimiter1, QStringLiteral("-"));
        QVERIFY(!c.m_bSplitIncludeMfg);
        QCOMPARE(c.m_SplitDelimiter2, QStringLiteral("+"));
        QCOMPARE(c.m_nSplitFileType, 0);

        // The save writes the same items back under the same names (the panel sizes are the
        // splitter's by then), and only these in the program's own sections.
        QVERIFY(c.SaveConfigurationData());
        ZelConfigFile saved = settingsFile(h.settingsPath());
        QVERIFY(saved.Load());
        for (const QStringList& item : items) {
            QString text;
            // ReadItem fails when the item is missing, so each key must be present even where its
            // value is not compared.
            QVERIFY2(saved.ReadItem(item.at(0), item.at(1), QString(), text),
                     qPrintable(item.at(0) + "/" + item.at(1)));
            if (item.at(1).endsWith(QLatin1String("PanelSize")))
                continue;
            QCOMPARE(text, item.at(2));
        }
        // Each list holds a section name and then its expected keys in sorted order;
        // ApplicationScreens gains a MainFrame key from the save beside the dialog's own.
        const QList<QStringList> sections = {
            {"ApplicationScreens", "MainFrame", "ThrustDataDialog"},
            {"MainFrame", "BotPanelSize", "GraphPaperThrustUnits", "TopPanelSize"},
            {"AdvancedData", "GraphPaperCGUnits", "GraphPaperMassUnits"},
            {"DisplayFlags", "WarnRASPFormat"},
            {"UI", "LastFileOpenPath", "LastFileSaveAsPath"},
            {"FileSplit", "Delimiter1", "Delimiter2", "FileType", "IncludeMfg", "Path", "Prefix"},
        };
        for (const QStringList& section : sections) {
            QStringList keys = saved.keyList(section.first());
            // Sorted so the order the save wrote them in does not matter, while any extra or
            // missing key still fails.
            keys.sort();
            QCOMPARE(keys, section.mid(1));
        }
    }

    // Units stored by long name are read, and the next save writes them by short name.
    void unitsAreWrittenByShortName()
    {
        EditorHarness h(EditorHarness::StartLater);
        QString pounds;
        QString kilograms;
        QString inches;
        GetForceName(pounds, 1, false);
        GetMassName(kilograms, 3, false);
        GetDimName(inches, 0, false);
        {
            // Stored by their long names, as another program might have.
            QString name;
            ZelConfigFile settings = settingsFile(h.settingsPath());
            // The value written is what GetForceName returns for the reused buffer, here the long
            // name of force unit 1.
            settings.WriteItem(QStringLiteral("MainFrame"), QStringLiteral("GraphPaperThrustUnits"),
                               GetForceName(name, 1, true));
            settings.WriteItem(QStringLiteral("AdvancedData"), QStringLiteral("GraphPaperMassUnits"),
                               GetMassName(name, 3, true));
            settings.WriteItem(QStringLiteral("AdvancedData"), QStringLiteral("GraphPaperCGUnits"),
                               GetDimName(name, 0, true));
            QVERIFY(settings.Save());
        }
        h.start();
        QCOMPARE(h.controller->thrustGraphUnits(), 1);
        QCOMPARE(h.controller->massCurveUnits(), 3);
        QCOMPARE(h.controller->cgCurveUnits(), 0);
        QVERIFY(h.controller->SaveConfigurationData());
        ZelConfigFile settings = settingsFile(h.settingsPath());
        QVERIFY(settings.Load());
        QString text;
        settings.ReadItem(QStringLiteral("MainFrame"), QStringLiteral("GraphPaperThrustUnits"),
                          QString(), text);
        // Long names in, short names out: each value now equals the short name got before the file
        // was written.
        QCOMPARE(text, pounds);
        settings.ReadItem(QStringLiteral("AdvancedData"), QStringLiteral("GraphPaperMassUnits"),
                          QString(), text);
        QCOMPARE(text, kilograms);
        settings.ReadItem(QStringLiteral("AdvancedData"), QStringLiteral("GraphPaperCGUnits"),
                          QString(), text);
        QCOMPARE(text, inches);
    }

    void thrustGraphUnitIsReadByShortOrLongName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("unit");
        QString name;
        QTest::newRow("short pounds force") << GetForceName(name, 1, false) << 1;
        QTest::newRow("long pounds force") << GetForceName(name, 1, true) << 1;
        QTest::newRow("long newtons") << GetForceName(name, 0, true) << 0;
        // A name no unit has leaves the thrust unit at newtons, index 0.
        QTest::newRow("no such unit keeps newtons") << "furlongs" << 0;
        // An empty item gives the default as well, 0.
        QTest::newRow("empty item takes the default") << "" << 0;
    }

    void thrustGraphUnitIsReadByShortOrLongName()
    {
        QFETCH(QString, stored);
        QFETCH(int, unit);
        EditorHarness h(EditorHarness::StartLater);
        {
            ZelConfigFile settings = settingsFile(h.settingsPath());
            settings.WriteItem(QStringLiteral("MainFrame"), QStringLiteral("GraphPaperThrustUnits"),
                               stored);
            QVERIFY(settings.Save());
        }
        h.start();
        QCOMPARE(h.controller->thrustGraphUnits(), unit);
    }

    void folderSettingsDefaultToTheManufacturerListsFolder()
    {
        EditorHarness h(EditorHarness::StartLater);
        {
            // A settings file with "UI" items of its own but no "FileSplit" section.
            ZelConfigFile settings = settingsFile(h.settingsPath());
            // Only a DisplayFlags item is written, with "0"; warnRASP is false afterwards, so "0"
            // reads as false like "no".
            settings.WriteItem(QStringLiteral("DisplayFlags"), QStringLiteral("WarnRASPFormat"),
                               QStringLiteral("0"));
            QVERIFY(settings.Save());
        }
        h.start();
        // With no FileSplit path and no last-open path in the file, both take the manufacturer
        // list's path.
        QCOMPARE(h.controller->m_SplitPath, h.vendorListPath());
        QCOMPARE(h.controller->lastFileOpenPath(), h.vendorListPath());
        QVERIFY(!h.controller->warnRASP());

        // A dialog starts in the folder that holds the list, which exists.
        h.dialogs.answerFile(QString());
        QVERIFY(!h.controller->FileOpen());
        // The list path names a file, so the folder that holds it, dataRoot + "DATA", is where the
        // dialog starts.
        QCOMPARE(h.dialogs.last().text, h.dataRoot + QStringLiteral("DATA"));
        QCOMPARE(h.controller->usableFolder(h.controller->m_SplitPath),
                 h.dataRoot + QStringLiteral("DATA"));
        // A folder that exists is returned unchanged.
        QCOMPARE(h.controller->usableFolder(h.files), h.files);
    }

    void folderItemsAreWrittenWhenAFolderChangesNotBySave()
    {
        EditorHarness h;
        // Before any folder has been chosen the save writes no UI section.
        QVERIFY(h.controller->SaveConfigurationData());
        {
            ZelConfigFile settings = settingsFile(h.settingsPath());
            QVERIFY(settings.Load());
            QVERIFY(!settings.HasSection(QStringLiteral("UI")));
        }
        const QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        h.dialogs.answerFile(path);
        // Opening a file changes the last-open folder in memory only; the file on disk still lacks
        // the UI section until the save below.
        QVERIFY(h.controller->FileOpen());
        // Not in the file until the next save.
        {
            ZelConfigFile settings = settingsFile(h.settingsPath());
            QVERIFY(settings.Load());
            QVERIFY(!settings.HasSection(QStringLiteral("UI")));
        }
        QVERIFY(h.controller->SaveConfigurationData());
        h.restart();
        // The folder of the opened file, which is h.files without its trailing slash.
        QCOMPARE(h.controller->lastFileOpenPath(), h.files.chopped(1));
    }

    void unreadableSettingsFileKeepsTheDefaults()
    {
        EditorHarness h(EditorHarness::StartLater);
        // A root element and section left unclosed, so the file does not load and the defaults
        // stand.
        EditorHarness::writeFile(h.settingsPath(), "<BrennixSettings><MainFrame>");
        h.start();
        QCOMPARE(h.controller->thrustGraphUnits(), 0);
        QVERIFY(h.controller->m_SplitPath.isEmpty());
        QVERIFY(h.controller->SaveConfigurationData());
        ZelConfigFile settings = settingsFile(h.settingsPath());
        QVERIFY(settings.Load());
        // The save writes a whole file over the unreadable one, FileSplit included.
        QVERIFY(settings.HasSection(QStringLiteral("FileSplit")));
    }

    void graphStyleIsReadFromItsSection()
    {
        EditorHarness h(EditorHarness::StartLater);
        {
            ZelConfigFile settings = settingsFile(h.settingsPath());
            QColor red(200, 10, 20);
            // A colour written in the GraphPaperStyle section is read into the thrust graph
            // style's rgbLine.
            settings.WriteColor(QStringLiteral("GraphPaperStyle"), QStringLiteral("rgbLine"), red);
            QVERIFY(settings.Save());
        }
        h.start();
        QCOMPARE(h.controller->thrustGraphStyle()->rgbLine, QColor(200, 10, 20));
    }

    void helpOpensThePageFromTheFirstFolderThatHasIt_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("opened");
        // Each row gives the comma-separated folders to install and the folder the pages are
        // expected from.
        QTest::newRow("both folders") << "Doc,doc-TELLIX" << "Doc";
        QTest::newRow("only the second") << "doc-TELLIX" << "doc-TELLIX";
        // With neither folder holding the pages, the URLs still name doc-TELLIX, the second
        // folder.
        QTest::newRow("neither") << "" << "doc-TELLIX";
    }

    void helpOpensThePageFromTheFirstFolderThatHasIt()
    {
        QFETCH(QString, installed);
        QFETCH(QString, opened);
        EditorHarness h;
        const QString root = h.controller->rootPath();
        // The root is the folder above the application's folder, with a trailing slash, which
        // HelpFolders::add relies on.
        QCOMPARE(root, QFileInfo(QCoreApplication::applicationDirPath()).absolutePath() + '/');
        HelpFolders folders(root);
        // SkipEmptyParts so the empty row installs no folder at all.
        for (const QString& folder : installed.split(',', Qt::SkipEmptyParts)) {
            folders.add(folder, QStringLiteral("Introduction"));
            folders.add(folder, QStringLiteral("index"));
        }
        // Created after the pages are written and alive until the end, so both triggers below
        // reach openUrl.
        UrlCatcher catcher;
        h.ui().helpContentsAction->trigger();
        h.ui().helpIndexAction->trigger();
        // Exactly one URL per action: Contents opens Introduction.htm, Index opens index.htm.
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.at(0), QUrl::fromLocalFile(
            root + opened + QStringLiteral("/html-vexalon/Introduction.htm")));
        QCOMPARE(catcher.urls.at(1), QUrl::fromLocalFile(
            root + opened + QStringLiteral("/html-vexalon/index.htm")));
        // No message box, even in the row where neither page exists.
        QCOMPARE(h.dialogs.calls().size(), 0);
    }

    void programsHelpPagesAreInstalledBesideItsFolder()
    {
        // The build puts the pages where the program, one folder below the root, looks.
        const QString root = QFileInfo(QCoreApplication::applicationDirPath()).absolutePath();
        // The folder above root, two levels above the test program's folder; both pages must be
        // there.
        const QString buildRoot = QFileInfo(root).absolutePath();
        for (const char* page : {"Introduction", "index"}) {
            QVERIFY2(QFile::exists(QStringLiteral("%1/Doc/html-vexalon/%2.htm").arg(buildRoot,
                                                                         QLatin1String(page))),
                     page);
        }
    }

    void aboutBoxShowsTheVersion()
    {
        EditorHarness h;
        QString text;
        // The callback runs in place of the dialog's exec, copies the about text and accepts.
        h.dialogs.answerForm([&text](QDialog* dialog) {
            text = dialog->findChild<QTextEdit*>(QStringLiteral("aboutInfo"))->toPlainText();
            return int(QDialog::Accepted);
        });
        h.ui().helpAboutAction->trigger();
        // The about box was run once, by exec.
        QCOMPARE(h.dialogs.count(QStringLiteral("exec")), 1);
        const DialogCall call = h.dialogs.last();
        QCOMPARE(call.dialogClass, QStringLiteral("CAboutBrennixDlg"));
        // The main window is its parent.
        QCOMPARE(call.parent.data(), h.window.get());
        const ProductVersionInfo version;
        QVERIFY2(text.contains(version.m_ProductName), qPrintable(text));
        QVERIFY(text.contains(version.m_Version));
        QVERIFY(text.contains(version.m_BuildText));
        // Run and gone.
        QCOMPARE(h.window->findChildren<QDialog*>().size(), 0);
    }

    void whatsThisEntersItsMode()
    {
        EditorHarness h;
        h.ui().whatsThisAction->trigger();
        // The action puts the application into what's-this mode; leaving it at once keeps the mode
        // from reaching later tests.
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QWhatsThis::leaveWhatsThisMode();
    }

    void factoryResetAnsweredNoChangesNothing()
    {
        EditorHarness h;
        QVERIFY(h.controller->SaveConfigurationData());
        // Answers the reset question No.
        h.dialogs.answerButton(QMessageBox::No);
        h.ui().factoryReset->trigger();
        const DialogCall call = h.dialogs.last();
        QCOMPARE(call.kind, QStringLiteral("question"));
        QCOMPARE(call.title, QStringLiteral("Factory Reset"));
        QCOMPARE(call.text, QStringLiteral("Are you sure you want to reset to factory mode?"));
        // Yes and No buttons, with No as default, so Enter alone never resets.
        QCOMPARE(call.buttons, int(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(call.defaultButton, int(QMessageBox::No));
        // The question is shown without a parent.
        QVERIFY(!call.hadParent);
        QVERIFY(QFile::exists(h.settingsPath()));
        // Neither list got an entry, so no exit and no restart were asked for.
        QVERIFY(h.exitCodes.isEmpty());
        QVERIFY(h.restarts.isEmpty());
    }

    void factoryResetRemovesTheSettingsAndRestarts()
    {
        EditorHarness h;
        QVERIFY(h.controller->SaveConfigurationData());
        h.dialogs.answerButton(QMessageBox::Yes);
        h.ui().factoryReset->trigger();
        QVERIFY(!QFile::exists(h.settingsPath()));
        QCOMPARE(h.exitCodes, QList<int>{0});
        const QStringList arguments = QCoreApplication::arguments();
        // The restart gets the program path followed by the whole argument list, which itself
        // starts with the program path, so the path appears twice.
        QCOMPARE(h.restarts, QList<QStringList>{QStringList{arguments.first()} + arguments});
        // Ended without saving the settings.
        QVERIFY(!QFile::exists(h.settingsPath()));
    }

    void factoryResetAsksAboutUnsavedChangesFirst()
    {
        EditorHarness h;
        QVERIFY(h.controller->SaveConfigurationData());
        QString path = h.motorFile(QStringLiteral("two.eng"), EditorHarness::raspMotors(2));
        // Reading one file and appending another leaves the document modified, so the reset must
        // ask about saving first.
        QVERIFY(h.controller->FileRead(path));
        QString other = h.motorFile(QStringLiteral("one.eng"), EditorHarness::raspMotors(1));
        QVERIFY(h.controller->FileAppend(other));

        // Answers are used in order: Yes to the reset question, then Cancel to the save question.
        h.dialogs.answerButton(QMessageBox::Yes);
        h.dialogs.answerButton(QMessageBox::Cancel);
        h.ui().factoryReset->trigger();
        // Two questions, the reset and then the save prompt.
        QCOMPARE(h.dialogs.count(QStringLiteral("question")), 2);
        QCOMPARE(h.dialogs.last().title, QStringLiteral("Save changes? - Brennix"));
        QVERIFY(QFile::exists(h.settingsPath()));
        QVERIFY(h.exitCodes.isEmpty());
        QVERIFY(h.restarts.isEmpty());
        // Cancel at the save prompt stops the reset: the settings file stays, there is no exit or
        // restart, and the changes remain unsaved.
        QVERIFY(h.controller->isModified());
    }

    void factoryResetWithoutASettingsFileStillRestarts()
    {
        EditorHarness h;
        // No save has run yet, so there is no settings file to remove.
        QVERIFY(!QFile::exists(h.settingsPath()));
        h.dialogs.answerButton(QMessageBox::Yes);
        h.ui().factoryReset->trigger();
        QCOMPARE(h.exitCodes, QList<int>{0});
        // With nothing to remove the reset still exits with 0 and asks for one restart.
        QCOMPARE(h.restarts.size(), 1);
    }
};

BRENNIX_EDITOR_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
