// The commands that work on the whole open motor file: Edit > Sort, File > Split and
// Edit > Replace manufacturer.

#include "BrennixController.h"

#include "CEngine.h"
#include "CEngineDatabase.h"
#include "CEngineDatabaseSortController.h"
#include "CFileSplitController.h"
#include "CReplaceFilesController.h"
#include "CReplaceMfgNameController.h"
#include "DialogSeam.h"
#include "MainScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSet>

namespace {

// A manufacturer or code taken from the file goes into a file name: it must not lead out of
// the chosen folder or carry characters that no file name should hold.
QString splitNamePart(const QString& text)
{
    QString part = text;
    for (QChar& c : part) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            c = QLatin1Char('-');
        else if (c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    while (part.contains(QLatin1String("..")))
        part.replace(QLatin1String(".."), QLatin1String("__"));
    return part;
}

enum class SplitEnd { Complete, ByUser, ByErrors, Early };

QString splitReport(SplitEnd end, int written, int total, int skipped, int failed)
{
    switch (end) {
    case SplitEnd::ByUser:
        return BrennixController::tr("File split stopped at your request.\n%1 files out of %2 "
                                     "files saved.").arg(written).arg(total);
    case SplitEnd::ByErrors:
        return BrennixController::tr("File split stopped due to errors.\n%1 files out of %2 "
                                     "files saved.").arg(written).arg(total);
    case SplitEnd::Early:
        return BrennixController::tr("File split stopped before completion.\n%1 files out of "
                                     "%2 files saved.").arg(written).arg(total);
    case SplitEnd::Complete:
        break;
    }
    QString text = BrennixController::tr("File split complete.\n%1 files written.").arg(written);
    if (skipped > 0)
        text += BrennixController::tr("\n%1 existing files were not replaced.").arg(skipped);
    if (failed > 0)
        text += BrennixController::tr("\n%1 files could not be written.").arg(failed);
    return text;
}

QString splitFilePath(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? QStringLiteral("./%1").arg(name)
                            : QStringLiteral("%1/%2").arg(folder, name);
}

// The path as the file system tells files apart, so that two spellings of one file count as one.
QString splitFileKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A split never gives two motors one file: catalogues hold motors of one manufacturer and code
// with different curves, and the later one would replace the file of the earlier one. A name
// given to an earlier motor of this split, whatever became of its file, is not given again;
// the later motor gets "_2", "_3" and so on before the extension. A file that was in the
// folder before the split is not avoided: it gets the replace question like any other.
QString distinctSplitFileName(const QString& folder, const QString& name,
                              const QString& extension, QSet<QString>& given)
{
    const QString stem = !extension.isEmpty() && name.endsWith(extension)
        ? name.chopped(extension.size()) : name;
    const QString suffix = name.mid(stem.size());
    QString candidate = name;
    for (int n = 2; given.contains(splitFileKey(splitFilePath(folder, candidate))); ++n)
        candidate = QStringLiteral("%1_%2%3").arg(stem, QString::number(n), suffix);
    given.insert(splitFileKey(splitFilePath(folder, candidate)));
    return candidate;
}

// Writes one motor into a file of its own, RASP or XML by the path's ending.
bool writeSplitFile(const QString& path, const CEngine& motor, QString& error)
{
    CEngineDatabase target(path.toUtf8().constData());
    CEngine copy(motor);
    target.AddNewEngine(copy);
    if (target.SaveAllEngines())
        return true;
    error = target.GetLastError();
    return false;
}

} // namespace

bool BrennixController::SortDatabase()
{
    if (!m_pEngineDatabase)
        return false;
    {
        CEngineDatabaseSortController sorter;
        if (!sorter.sortDatabase(m_pMainWindow, m_pEngineDatabase))
            return false;
    }
    // The form may hold edits of the shown motor; they go back into it while the cursor still
    // names it, or the sort would drop them.
    if (m_bEngineShown)
        GUI_To_Engine();
    const bool sorted = m_pEngineDatabase->SortEngines(m_pEngineDatabase->m_nPrimarySortKey,
                                                       m_pEngineDatabase->m_nSecondarySortKey,
                                                       m_pEngineDatabase->m_bSortAscending);
    LoadEngineSelectorList();
    if (m_pEngineDatabase->GetEngineCount() > 0) {
        SelectEngineByDatabaseIndex(0);
        HandleThrustDataChange(true);
    }
    Engine_To_GUI();
    SetUIFeedback();
    return sorted;
}

bool BrennixController::FileSplit()
{
    const int count = m_pEngineDatabase ? m_pEngineDatabase->GetEngineCount() : 0;
    if (count < 2) {
        const QString text = count == 0
            ? tr("You cannot split an empty engine data file.")
            : tr("Splitting an engine data file that contains\nonly one engine is not allowed.");
        DialogSeam::information(m_pMainWindow, tr("Brennix - File split"), text,
                                QMessageBox::Ok);
        return false;
    }
    CFileSplitController splitter;
    if (!splitter.getSplitData(m_pMainWindow, this))
        return false;
    return HandleFileSplit();
}

void BrennixController::CreateSplitFileName(const QString& manufacturer, const QString& code,
                                            QString& name)
{
    name.clear();
    if (!m_SplitPrefix.isEmpty())
        name += m_SplitPrefix;
    if (!m_SplitDelimiter1.isEmpty())
        name += m_SplitDelimiter1;
    if (m_bSplitIncludeMfg) {
        name += splitNamePart(manufacturer);
        if (!m_SplitDelimiter2.isEmpty())
            name += m_SplitDelimiter2;
    }
    const QString codePart = splitNamePart(code);
    if (!codePart.isEmpty())
        name += codePart;
    name += splitFileExtension();
}

QString BrennixController::splitFileExtension() const
{
    if (m_pEngineDatabase)
        return m_nSplitFileType == 0 ? m_pEngineDatabase->GetRASP_Ext()
                                     : m_pEngineDatabase->GetVEXALON_Ext();
    return m_nSplitFileType == 0 ? QStringLiteral(".eng") : QStringLiteral(".vxe");
}

bool BrennixController::HandleFileSplit()
{
    if (!m_pEngineDatabase)
        return true;
    // The shown motor is written as the form shows it, as a save writes it, not as it was
    // before the edits still only in the form.
    if (m_bEngineShown)
        GUI_To_Engine();
    const int total = m_pEngineDatabase->GetEngineCount();

    // RASP cannot carry every motor's data: say so once, as a save does.
    if (m_nSplitFileType == 0)
        saveToRASPAllowed();

    QProgressDialog progress(tr("Writing files..."), tr("Abort write"), 0, total, m_pMainWindow);
    // The split lets events through; the window must not start another command meanwhile.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);

    // The folder settings may still hold their default, the manufacturer list's path: a file,
    // which stands for the folder that holds it.
    QString folder = usableFolder(m_SplitPath);
    if (folder.isEmpty())
        folder = usableFolder(m_LastFileSaveAsPath);
    if (folder.isEmpty())
        folder = usableFolder(m_LastFileOpenPath);

    const QString extension = splitFileExtension();
    QSet<QString> givenNames;
    bool replaceAll = false;
    bool skipAll = false;
    int written = 0;
    int skipped = 0;
    int failed = 0;
    int handled = 0;
    SplitEnd end = SplitEnd::Complete;

    for (int i = 0; i < total; ++i) {
        progress.setValue(i);
        QCoreApplication::processEvents();
        // The motors are read in place: moving the database's cursor would make the next
        // write-back of the form land on another motor.
        const QList<CEngine*>& motors = m_pEngineDatabase->GetEngineList();
        if (i >= motors.size()) {
            end = SplitEnd::Early;
            break;
        }
        const CEngine& motor = *motors.at(i);

        QString name;
        CreateSplitFileName(motor.GetMfg(), motor.GetCode(), name);
        name = distinctSplitFileName(folder, name, extension, givenNames);
        const QString path = splitFilePath(folder, name);
        progress.setLabelText(QStringLiteral("%1: %2").arg(tr("Writing"), name));
        if (progress.wasCanceled()) {
            end = SplitEnd::ByUser;
            break;
        }

        if (!replaceAll && QFileInfo::exists(path)) {
            if (skipAll) {
                ++skipped;
                ++handled;
                continue;
            }
            CReplaceFilesController question;
            const int answer = question.queryReplaceFile(&progress, name);
            if (answer == CReplaceFilesController::AnswerCancel) {
                end = SplitEnd::ByUser;
                break;
            }
            if (answer == CReplaceFilesController::AnswerYesToAll)
                replaceAll = true;
            if (answer == CReplaceFilesController::AnswerNoToAll)
                skipAll = true;
            if (answer == CReplaceFilesController::AnswerNo
                || answer == CReplaceFilesController::AnswerNoToAll) {
                ++skipped;
                ++handled;
                continue;
            }
        }

        QString error;
        if (writeSplitFile(path, motor, error)) {
            ++written;
        } else {
            ++failed;
            const QMessageBox::StandardButton goOn = DialogSeam::question(&progress,
                tr("Brennix error"), tr("%1\nDo you wish to continue ?").arg(error),
                QMessageBox::Yes | QMessageBox::No);
            if (goOn != QMessageBox::Yes) {
                end = SplitEnd::ByErrors;
                break;
            }
        }
        ++handled;
    }
    if (end == SplitEnd::Complete && handled < total)
        end = SplitEnd::Early;
    progress.setValue(total);

    DialogSeam::information(m_pMainWindow, tr("Brennix file split"),
                            splitReport(end, written, total, skipped, failed), QMessageBox::Ok);
    return true;
}

void BrennixController::ReplaceManufacturerName()
{
    if (!m_pEngineDatabase || m_pEngineDatabase->GetEngineCount() < 2)
        return;
    QString name;
    {
        CReplaceMfgNameController chooser;
        if (!chooser.selectNewMfgName(this, name))
            return;
    }
    // An empty choice (an empty manufacturer list) would rename nothing in the file yet blank
    // the shown motor's manufacturer.
    if (name.isEmpty())
        return;

    if (m_bEngineShown)
        GUI_To_Engine();
    m_pEngineDatabase->setMfgNamesTo(name);
    if (m_pCurrentEngine)
        m_pCurrentEngine->SetMfg(name);
    Engine_To_GUI();

    DialogSeam::information(m_pMainWindow, tr("Brennix"),
                            tr("Changed %1 manufacturer names\nto \"%2\"")
                                .arg(QString::number(m_pEngineDatabase->GetEngineCount()), name),
                            QMessageBox::Ok);
}
