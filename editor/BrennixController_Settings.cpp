// Settings load and save, the help pages, the about box, what's-this mode and factory reset.

#include "BrennixController.h"

#include "AppUtils.h"
#include "CAboutBrennixDlg.h"
#include "CEngineDataPoint_Preferences.h"
#include "CEngine_Preferences.h"
#include "DialogSeam.h"
#include "MainScreen.h"
#include "ProductVersionInfo.h"
#include "ZelConfigFile.h"
#include "ZelLog.h"
#include "unitslib_names.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QSplitter>
#include <QTextEdit>
#include <QUrl>
#include <QWhatsThis>

#include <memory>

namespace {

// Saves and restores the controller's window geometry, splitter sizes, graph units, RASP warning
// flag, file-open paths and file-split options through a ZelConfigFile, and lets the engine and
// data-point preference objects read and write their own keys in the same file.
// LoadConfigurationData creates the config object that SaveConfigurationData and ResetToDefaults
// need, so it must run first. These section names are shared by load and save, so each key is read
// back from the section it was written to. The rest of the file opens help pages, shows the about
// box, enters what's-this mode and performs a factory reset that deletes the settings file and
// relaunches the program.
const QString kMainFrame = QStringLiteral("MainFrame");
const QString kAdvancedData = QStringLiteral("AdvancedData");
const QString kDisplayFlags = QStringLiteral("DisplayFlags");
const QString kUI = QStringLiteral("UI");
const QString kFileSplit = QStringLiteral("FileSplit");

// A unit stored by its short or long name; a name that matches no unit leaves the unit as it
// was (the default), since the curve boxes and conversions take valid codes only.
void readUnit(ZelConfigFile& settings, const QString& section, const QString& key,
              const QString& defaultName, UnitNameFn nameFn, int count, int& unit)
{
    QString text;
    settings.ReadItem(section, key, defaultName, text);
    const int code = GetUnitValue(nameFn, count, text);
    if (code != -1)
        unit = code;
}

// Stores the name nameFn gives for the unit code, so that readUnit can map it back to a code
// through GetUnitValue.
void writeUnit(ZelConfigFile& settings, const QString& section, const QString& key,
               UnitNameFn nameFn, int unit)
{
    QString name;
    nameFn(name, unit, false);
    settings.WriteItem(section, key, name);
}

} // namespace

// A given name is relative to the data root; a null name selects BrennixSettings.dat there, so a
// data root of "/data/" gives "/data/BrennixSettings.dat".
bool BrennixController::LoadConfigurationData(const char* name)
{
    AppUtils::SetupRootPath(m_RootPath);
    AppUtils::SetupDataRootPath(m_DataRootPath);
    const QString path = name ? m_DataRootPath + QString::fromUtf8(name)
                              : QStringLiteral("%1BrennixSettings.dat").arg(m_DataRootPath);
    // The old object is deleted first so that repeated loads do not leak it. If Load then fails,
    // the new object stays in place and SaveConfigurationData can still write to it.
    delete m_pConfigFile;
    m_pConfigFile = nullptr;
    ZelLog::initialize(QStringLiteral("brennix"));
    m_pConfigFile = new ZelConfigFile(path, QStringLiteral("BrennixSettings"));
    if (!m_pConfigFile->Load())
        return false;

    ZelConfigFile& settings = *m_pConfigFile;
    settings.ReadScreenMetrics("MainFrame", m_MainFramePos, m_MainFrameSize);
    // A panel size of -1 is kept when no size has been stored.
    settings.ReadInt(kMainFrame, QStringLiteral("TopPanelSize"), -1, m_nTopPanelSize);
    settings.ReadInt(kMainFrame, QStringLiteral("BotPanelSize"), -1, m_nBotPanelSize);
    settings.ReadScreenMetrics("ThrustDataDialog", m_ThrustDataDialogPos, m_ThrustDataDialogSize);
    m_pEnginePreferences->LoadPreferences(settings);
    m_pDataPointPreferences->LoadPreferences(settings);
    readUnit(settings, kMainFrame, QStringLiteral("GraphPaperThrustUnits"), tr("N"),
             GetForceName, 2, m_nThrustGraphUnits);
    readUnit(settings, kAdvancedData, QStringLiteral("GraphPaperMassUnits"), tr("g"),
             GetMassName, 4, m_nMassCurveUnits);
    readUnit(settings, kAdvancedData, QStringLiteral("GraphPaperCGUnits"), tr("mm"), GetDimName,
             7, m_nCGCurveUnits);
    settings.ReadBool(kDisplayFlags, QStringLiteral("WarnRASPFormat"), true, m_bWarnRASP);

    // The manufacturer list path is the default folder for opening, saving-as and splitting files
    // until a path has been stored.
    const QString listPath = manufacturerListPath();
    settings.ReadItem(kUI, QStringLiteral("LastFileOpenPath"), listPath, m_LastFileOpenPath);
    settings.ReadItem(kUI, QStringLiteral("LastFileSaveAsPath"), listPath, m_LastFileSaveAsPath);
    settings.ReadItem(kFileSplit, QStringLiteral("Path"), listPath, m_SplitPath);
    settings.ReadItem(kFileSplit, QStringLiteral("Prefix"), QString(), m_SplitPrefix);
    settings.ReadItem(kFileSplit, QStringLiteral("Delimiter1"), QStringLiteral("_"),
                      m_SplitDelimiter1);
    settings.ReadBool(kFileSplit, QStringLiteral("IncludeMfg"), true, m_bSplitIncludeMfg);
    settings.ReadItem(kFileSplit, QStringLiteral("Delimiter2"), QStringLiteral("_"),
                      m_SplitDelimiter2);
    // The split file type defaults to 1 when the key is missing.
    settings.ReadInt(kFileSplit, QStringLiteral("FileType"), 1, m_nSplitFileType);
    return true;
}

bool BrennixController::SaveConfigurationData()
{
    // Without an object from LoadConfigurationData there is nowhere to write, so nothing is saved.
    if (!m_pConfigFile)
        return false;
    if (m_pMainWindow) {
        // The live splitter sizes replace the loaded ones before writing, with the first pane as
        // top and the last as bottom. An empty list keeps the previous values.
        const QList<int> sizes = m_pMainWindow->ui.horzSplitter->sizes();
        if (!sizes.isEmpty()) {
            m_nTopPanelSize = sizes.first();
            m_nBotPanelSize = sizes.last();
        }
    }

    ZelConfigFile& settings = *m_pConfigFile;
    settings.WriteScreenMetrics("MainFrame", m_MainFramePos, m_MainFrameSize);
    settings.WriteScreenMetrics("ThrustDataDialog", m_ThrustDataDialogPos, m_ThrustDataDialogSize);
    settings.WriteItem(kMainFrame, QStringLiteral("TopPanelSize"), m_nTopPanelSize);
    settings.WriteItem(kMainFrame, QStringLiteral("BotPanelSize"), m_nBotPanelSize);
    m_pEnginePreferences->SavePreferences(settings);
    m_pDataPointPreferences->SavePreferences(settings);
    writeUnit(settings, kMainFrame, QStringLiteral("GraphPaperThrustUnits"), GetForceName,
              m_nThrustGraphUnits);
    writeUnit(settings, kAdvancedData, QStringLiteral("GraphPaperMassUnits"), GetMassName,
              m_nMassCurveUnits);
    writeUnit(settings, kAdvancedData, QStringLiteral("GraphPaperCGUnits"), GetDimName,
              m_nCGCurveUnits);
    settings.WriteBool(kDisplayFlags, QStringLiteral("WarnRASPFormat"), m_bWarnRASP);
    settings.WriteItem(kFileSplit, QStringLiteral("Path"), m_SplitPath);
    settings.WriteItem(kFileSplit, QStringLiteral("Prefix"), m_SplitPrefix);
    settings.WriteItem(kFileSplit, QStringLiteral("Delimiter1"), m_SplitDelimiter1);
    settings.WriteBool(kFileSplit, QStringLiteral("IncludeMfg"), m_bSplitIncludeMfg);
    settings.WriteItem(kFileSplit, QStringLiteral("Delimiter2"), m_SplitDelimiter2);
    settings.WriteItem(kFileSplit, QStringLiteral("FileType"), m_nSplitFileType);
    // The result depends only on the final write to disk; none of the individual item writes is
    // checked.
    return settings.Save();
}

void BrennixController::helpContents()
{
    showHelpPage(QStringLiteral("Introduction"));
}

void BrennixController::helpIndex()
{
    showHelpPage(QStringLiteral("index"));
}

void BrennixController::showHelpPage(const QString& page)
{
    // The page is looked for under "Doc/html-vexalon" first. For page "index" this gives
    // "<root>Doc/html-vexalon/index.htm". The "doc-TELLIX" path is used untested when the first is
    // missing.
    QString path = QStringLiteral("%1Doc/html-vexalon/%2.htm").arg(m_RootPath, page);
    if (!QFile::exists(path))
        path = QStringLiteral("%1doc-TELLIX/html-vexalon/%2.htm").arg(m_RootPath, page);
    // A failed open is only logged, and the log says whether the file exists, so the user sees
    // nothing.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        qDebug("Failed to open URL: %s\n%s", path.toLatin1().constData(),
               QFile::exists(path) ? "The file exists" : "The file doesn't exist");
    }
}

void BrennixController::helpAbout()
{
    // The unique_ptr deletes the dialog once helpAbout returns, after the modal exec has finished.
    const auto about = std::make_unique<CAboutBrennixDlg>(m_pMainWindow, "aboutme", true,
                                                          Qt::WindowFlags());
    const ProductVersionInfo version;
    about->ui.aboutInfo->setHtml(version.aboutText());
    DialogSeam::current().exec(about.get());
}

void BrennixController::whatsThisProcessing()
{
    QWhatsThis::enterWhatsThisMode();
}

void BrennixController::ResetToDefaults()
{
    // No is the default button, so pressing Enter does not start a reset.
    const QMessageBox::StandardButton answer = DialogSeam::question(nullptr, tr("Factory Reset"),
        tr("Are you sure you want to reset to factory mode?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // With no config object or an empty file name there is no settings file to delete, so the
    // reset stops before anything happens.
    if (!m_pConfigFile || m_pConfigFile->fileName().isEmpty())
        return;
    // The restart ends this program: unsaved motor data would be lost without a word.
    if (QuerySaveChanges() == QMessageBox::Cancel)
        return;

    // The settings file is removed before the event loop ends, so the relaunched program finds no
    // saved values.
    QFile::remove(m_pConfigFile->fileName());
    // The event loop ends with code 0, then the program is relaunched from arguments.first() with
    // the full argument list. If the argument list is empty, no new process is started.
    s_EndEventLoop(0);
    const QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        s_StartDetached(arguments.first(), arguments);
}
