// File commands: new, open, drop, append, save, save as, the unsaved-changes question and the
// window title.

#include "BrennixController.h"

#include "CEngine.h"
#include "CEngineDatabase.h"
#include "DialogSeam.h"
#include "MainScreen.h"
#include "ZelConfigFile.h"

#include <QFileInfo>
#include <QTableWidget>

namespace {

const char* const kEngineFileFilter = "Engines (*.eng *.ENG *.vxe *.VXE *.tqm *.TQM)";

QByteArray toDatabaseName(const QString& path)
{
    return path.toUtf8();
}

// The motor database decides by a name's ending which reader and writer serve it; a database
// that holds only the name answers without touching any file.
struct FileKind
{
    explicit FileKind(const QString& path)
        : probe(toDatabaseName(path).constData())
    {
    }
    bool hasReader() const
    {
        return probe.IsRASPType() || probe.IsType(probe.GetTQM_Ext())
            || probe.IsType(probe.GetVEXALON_Ext());
    }
    bool hasWriter() const { return probe.IsRASPType() || probe.IsType(probe.GetVEXALON_Ext()); }

    CEngineDatabase probe;
};

} // namespace

bool BrennixController::isModified() const
{
    if (!m_pEngineDatabase)
        return false;
    if (!m_pReferenceDatabase)
        return m_pEngineDatabase->GetEngineCount() > 0;
    return !m_pEngineDatabase->IsIdentical(*m_pReferenceDatabase);
}

int BrennixController::QuerySaveChanges()
{
    // An edit still only in the form counts too: write it back before comparing.
    if (m_pEngineDatabase && m_bEngineShown)
        GUI_To_Engine();
    if (!isModified())
        return 0;

    const QMessageBox::StandardButton answer = DialogSeam::question(nullptr,
        tr("Save changes? - Brennix"),
        tr("You have made changes to the file %1. Do you want to save your changes?")
            .arg(m_pEngineDatabase->m_DatabaseName),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer != QMessageBox::Yes)
        return answer;
    // A save that failed, or a Save As that was cancelled, must not let the caller throw the
    // changes away: it stops as if the question had been cancelled.
    if (!FileSave() || isModified())
        return QMessageBox::Cancel;
    return QMessageBox::Yes;
}

void BrennixController::SetCaption()
{
    if (!m_pMainWindow)
        return;
    const QString name = m_pEngineDatabase ? m_pEngineDatabase->m_DatabaseName : QString();
    m_pMainWindow->setWindowTitle(
        QStringLiteral("Brennix - %1").arg(name.isEmpty() ? tr("Untitled") : name));
}

void BrennixController::ClearAllEngineData()
{
    if (!m_pEngineDatabase)
        return;
    // SetDatabaseName ignores a null name; an empty one makes the file untitled.
    m_pEngineDatabase->SetDatabaseName("");
    m_pEngineDatabase->ClearMembers(true);
    if (m_pReferenceDatabase) {
        m_pReferenceDatabase->SetDatabaseName("");
        m_pReferenceDatabase->ClearMembers(true);
    }
    m_bReadInPart = false;
    if (m_pCurrentEngine)
        m_pCurrentEngine->ClearMembers(true);
    LoadEngineSelectorList();
    Engine_To_GUI();
    SetUIFeedback();
    SetCaption();
}

void BrennixController::refreshReferenceCopy()
{
    if (!m_pReferenceDatabase)
        m_pReferenceDatabase = new CEngineDatabase();
    // Clone copies version, extensions and last error as well, which IsIdentical compares;
    // assignment would leave them behind and the data would count as changed at once.
    m_pEngineDatabase->Clone(m_pReferenceDatabase);
    m_pReferenceDatabase->m_DatabaseName = m_pEngineDatabase->m_DatabaseName;
}

bool BrennixController::writeWorkingDatabase(QString& failure)
{
    // The unsaved-changes test compares the last error too: the reason a write failed is no
    // change of the data, and must not make an untouched file count as changed.
    const QString previousError = m_pEngineDatabase->GetLastError();
    if (m_pEngineDatabase->SaveAllEngines())
        return true;
    failure = m_pEngineDatabase->GetLastError();
    m_pEngineDatabase->SetLastError(previousError);
    return false;
}

bool BrennixController::warnPartialRead(const CEngineDatabase& database, bool opening)
{
    const QString error = database.GetLastError();
    const QString skipped = database.GetSkippedContent();
    if (error.isEmpty() && skipped.isEmpty())
        return false;
    QStringList parts;
    if (!error.isEmpty()) {
        parts << tr("The file %1 was not read completely; the engines after the fault are "
                    "missing.\n\n%2")
                     .arg(database.m_DatabaseName, error);
    }
    if (!skipped.isEmpty()) {
        parts << tr("The file %1 holds content that was not read; a save does not keep it.\n\n%2")
                     .arg(database.m_DatabaseName, skipped);
    }
    // What was not read is only in the file: File > Save must not write over it unasked.
    if (opening)
        parts << tr("File > Save asks for a name, so that the file stays as it is.");
    DialogSeam::warning(nullptr, tr("Brennix"), parts.join(QStringLiteral("\n\n")),
                        QMessageBox::Ok);
    return true;
}

bool BrennixController::OpenDatabase(QString& path)
{
    // The file is read into a database of its own first: one that cannot be read leaves the
    // open file, its list and its form as they were.
    const QByteArray name = toDatabaseName(path);
    CEngineDatabase incoming(name.constData());
    if (!incoming.ReadCurrentFile(false)) {
        DialogSeam::information(nullptr, tr("Brennix"), incoming.GetLastError(), QMessageBox::Ok);
        return false;
    }

    if (m_pEngineDatabase)
        ClearAllEngineData();
    else
        m_pEngineDatabase = new CEngineDatabase();
    // The working database stays the same object (its sort keys stay); it takes the motors read.
    m_pEngineDatabase->SetDatabaseName(name.constData());
    m_pEngineDatabase->SetVersion(incoming.GetVersion());
    m_pEngineDatabase->SetEngineList(incoming.GetEngineList());
    incoming.GetEngineList().clear();
    m_pEngineDatabase->SetLastError(incoming.GetLastError());
    m_pEngineDatabase->SetSkippedContent(incoming.GetSkippedContent());
    refreshReferenceCopy();
    SetCaption();
    m_bReadInPart = warnPartialRead(*m_pEngineDatabase, true);
    return true;
}

bool BrennixController::openChosenFile(const QString& chosen)
{
    QString path = chosen;
    // Clearing the open file first would lose it for a name that no reader takes.
    if (!FileKind(path).hasReader()) {
        DialogSeam::information(nullptr, tr("Brennix"),
                                tr("The file %1 cannot be opened: engine files end in .eng, "
                                   ".vxe or .tqm.")
                                    .arg(path),
                                QMessageBox::Ok);
        return false;
    }
    if (QuerySaveChanges() == QMessageBox::Cancel)
        return false;
    if (!OpenDatabase(path))
        return false;
    LoadEngineSelectorList();
    if (m_pEngineDatabase->GetEngineCount() > 0)
        SelectEngineByDatabaseIndex(0);
    SetUIFeedback();
    return true;
}

void BrennixController::rememberOpenFolder(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return;
    m_LastFileOpenPath = path.left(slash);
    if (m_pConfigFile)
        m_pConfigFile->WriteItem(QStringLiteral("UI"), QStringLiteral("LastFileOpenPath"),
                                 m_LastFileOpenPath);
}

QString BrennixController::usableFolder(const QString& setting) const
{
    // The folder settings default to the manufacturer list's path, a file: a dialog starts in
    // the folder that holds it.
    const QFileInfo info(setting);
    if (setting.isEmpty() || info.isDir())
        return setting;
    if (info.isFile() || setting == manufacturerListPath())
        return info.path();
    return setting;
}

QString BrennixController::manufacturerListPath() const
{
    return m_DataRootPath + QStringLiteral("DATA/EngineVendors.dat");
}

bool BrennixController::FileNew()
{
    if (QuerySaveChanges() == QMessageBox::Cancel)
        return false;
    if (m_pEngineDatabase)
        ClearAllEngineData();
    return true;
}

bool BrennixController::FileOpen()
{
    const QString start = m_LastFileOpenPath.isEmpty() ? m_DataRootPath + QStringLiteral("DATA")
                                                       : usableFolder(m_LastFileOpenPath);
    const QString path = DialogSeam::current().getOpenFileName(nullptr,
        tr("Choose an engine file to open"), start, QString::fromLatin1(kEngineFileFilter));
    if (path.isEmpty())
        return false;
    const bool opened = openChosenFile(path);
    rememberOpenFolder(path);
    return opened;
}

bool BrennixController::FileRead(QString& path)
{
    return openChosenFile(path);
}

void BrennixController::fileDropOpen(QString& path)
{
    // Opening may ask questions: do it once the drop (or the desktop's request) has returned,
    // not inside the drag and drop.
    const QString dropped = path;
    QMetaObject::invokeMethod(this, [this, dropped]() { openDroppedFile(dropped); },
                              Qt::QueuedConnection);
}

void BrennixController::openDroppedFile(const QString& path)
{
    openChosenFile(path);
}

bool BrennixController::FileAppend()
{
    const QString start = m_LastFileOpenPath.isEmpty() ? m_DataRootPath + QStringLiteral("DATA")
                                                       : usableFolder(m_LastFileOpenPath);
    QString path = DialogSeam::current().getOpenFileName(nullptr,
        tr("Choose an engine file to append"), start, QString::fromLatin1(kEngineFileFilter));
    if (path.isEmpty())
        return false;
    const bool appended = FileAppend(path);
    rememberOpenFolder(path);
    return appended;
}

bool BrennixController::FileAppend(QString& path)
{
    if (!m_pEngineDatabase)
        return false;
    CEngineDatabase other(toDatabaseName(path).constData());
    if (!other.ReadCurrentFile(false)) {
        DialogSeam::information(nullptr, tr("Brennix"), other.GetLastError(), QMessageBox::Ok);
        return false;
    }
    warnPartialRead(other, false);
    const QList<CEngine*>& motors = other.GetEngineList();
    if (motors.isEmpty())
        return false;

    QTableWidget* table = m_pMainWindow ? m_pMainWindow->ui.m_EngineTable : nullptr;
    int row = table ? table->rowCount() : 0;
    if (table)
        table->setRowCount(row + motors.size());
    QList<CEngine*>& own = m_pEngineDatabase->GetEngineList();
    for (const CEngine* motor : motors) {
        CEngine* copy = new CEngine(*motor);
        own.append(copy);
        if (table)
            UpdateEngineSelectorColumns(row, copy);
        ++row;
    }
    return true;
}

namespace {

// Besides what RASP has no field for, a motor loses what the user set that the file cannot give
// back: a "_" in the manufacturer's name reads back as a blank, and the graphs' axis settings are
// not written at all.
bool losesDataInRASP(const CEngine& motor)
{
    return motor.ExceedsRASPLimitations() || motor.RASPChangesManufacturer()
        || motor.HoldsGraphSettings();
}

} // namespace

bool BrennixController::saveToRASPAllowed()
{
    const QList<CEngine*>& motors = m_pEngineDatabase->GetEngineList();
    int exceeding = 0;
    for (const CEngine* motor : motors)
        exceeding += losesDataInRASP(*motor) ? 1 : 0;
    if (exceeding == 0)
        return true;

    QString text;
    if (exceeding < motors.size()) {
        text = tr("<p>%1 out of %2 engines in this file contain data that is not supported by the "
                  "RASP/wRASP file format. The following features cannot be saved in this "
                  "format:<br><ul><li>Custom mass burn curves.</li><li>Custom CG curves.</li>"
                  "<li>More than 64 time,thrust data pairs.</li><li>Nozzle throat diameter or "
                  "nozzle exit diameter specified.</li><li>Engine type other than "
                  "\"Unspecified\"</li><li>Manufacturer names containing \"_\" (each \"_\" "
                  "reads back as a blank).</li><li>Graph display properties.</li></ul><br><br>If "
                  "you wish to retain this data you need to save this engine data file in the "
                  "Vexalon (.vxe) format.</p>")
                   .arg(exceeding)
                   .arg(motors.size());
    } else {
        text = tr("<p>All of the engines in this file contain data that is not supported by the "
                  "RASP/wRASP file format. The following features cannot be saved in this "
                  "format:<br><ul><li>Custom mass burn curves.</li><li>Custom CG curves.</li>"
                  "<li>More than 64 time,thrust data pairs.</li><li>Nozzle throat diameter or "
                  "nozzle exit diameter specified.</li><li>Engine type other than "
                  "\"Unspecified\"</li><li>Manufacturer names containing \"_\" (each \"_\" "
                  "reads back as a blank).</li><li>Graph display properties.</li></ul><br><br>If "
                  "you wish to retain this data you need to save this engine data file in the "
                  "Vexalon (.vxe) format.</p>");
    }
    DialogSeam::warning(m_pMainWindow, QStringLiteral("Brennix"), text, QMessageBox::Ok);
    return false;
}

bool BrennixController::FileSave()
{
    if (!m_pEngineDatabase)
        return false;
    // An untitled file, a file of a format that has no writer (".tqm") and a file read only in
    // part (its motors after the fault would be lost) need a name chosen in Save As.
    if (m_pEngineDatabase->IsUntitled() || !FileKind(m_pEngineDatabase->m_DatabaseName).hasWriter()
        || m_bReadInPart)
        return FileSaveAs();
    if (m_bEngineShown)
        GUI_To_Engine();
    if (m_pEngineDatabase->IsRASPType())
        saveToRASPAllowed();
    QString failure;
    if (writeWorkingDatabase(failure)) {
        refreshReferenceCopy();
        SetUIFeedback();
        return true;
    }
    DialogSeam::critical(m_pMainWindow, tr("Brennix"), failure, QMessageBox::Ok);
    return false;
}

bool BrennixController::FileSaveAs()
{
    if (!m_pEngineDatabase)
        return false;
    // The dialog starts in the open file's folder, or for an untitled file in the folder last
    // saved into.
    const QString& current = m_pEngineDatabase->m_DatabaseName;
    const QString start = current.contains(QLatin1Char('/')) ? QFileInfo(current).path()
                                                             : usableFolder(m_LastFileSaveAsPath);
    QString selectedFilter;
    // The overwrite question is asked below, once the ending is in place: Qt's own would check
    // the name as typed.
    QString name = DialogSeam::current().getSaveFileName(m_pMainWindow,
        tr("Save the engine file"), start,
        tr("RASP (*.eng);;Vexalon (*.vxe)"), &selectedFilter, QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return false;

    QString extension;
    if (selectedFilter.contains(QLatin1String(".eng")))
        extension = m_pEngineDatabase->GetRASP_Ext();
    else if (selectedFilter.contains(QLatin1String(".vxe")))
        extension = m_pEngineDatabase->GetVEXALON_Ext();
    if (!extension.isEmpty()) {
        const int nameStart = name.lastIndexOf(QLatin1Char('/')) + 1;
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot < nameStart)
            name += extension;
        else
            name = name.left(dot) + extension;
    }

    if (m_bEngineShown)
        GUI_To_Engine();
    if (name.contains(QLatin1String(".eng")))
        saveToRASPAllowed();

    if (QFileInfo::exists(name)) {
        const QMessageBox::StandardButton answer = DialogSeam::question(m_pMainWindow,
            tr("Brennix Save As"),
            tr("The file: %1.\nAlready exisits, do you want to replace it ?").arg(name),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return false;
    }

    const QString previousName = m_pEngineDatabase->m_DatabaseName;
    m_pEngineDatabase->SetDatabaseName(toDatabaseName(name).constData());
    QString failure;
    if (!writeWorkingDatabase(failure)) {
        DialogSeam::warning(m_pMainWindow, tr("Brennix"), failure, QMessageBox::Ok);
        m_pEngineDatabase->m_DatabaseName = previousName;
        return false;
    }

    // The file now on disk holds what is in memory, also for a file that was read in part.
    m_bReadInPart = false;
    refreshReferenceCopy();
    SetUIFeedback();
    SetCaption();
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        m_LastFileSaveAsPath = name.left(slash);
        if (m_pConfigFile)
            m_pConfigFile->WriteItem(QStringLiteral("UI"), QStringLiteral("LastFileSaveAsPath"),
                                     m_LastFileSaveAsPath);
    }
    return true;
}
