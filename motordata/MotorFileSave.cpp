/*
 * Opens and ends the save of a motor file through ZelSaveFile. It also builds the translated
 * messages for failed reads and saves, each naming the file and the reason.
 */
#include "MotorFileSave.h"

#include <QCoreApplication>

#include "ZelSaveFile.h"

namespace {

// Translates in the CEngineDatabase context, so these texts share that class's translations.
QString tr(const char* text)
{
    return QCoreApplication::translate("CEngineDatabase", text);
}

} // namespace

bool MotorFileSave::Open(ZelSaveFile& target, const QString& fileName, QString& error)
{
    if (target.open(QIODevice::WriteOnly))
        return true;
    error = WriteError(fileName, target.errorString());
    return false;
}

bool MotorFileSave::Finish(ZelSaveFile& target, bool written, const QString& fileName, QString& error)
{
    // A small file is still in the device's buffer here: only the commit shows whether it fits.
    QString reason;
    if (written && target.Commit(reason))
        return true;
    // Commit's reason comes first, then the save file's own reason, then a generic text when both
    // are empty.
    if (reason.isEmpty())
        reason = target.FailureReason();
    if (reason.isEmpty())
        reason = tr("The data could not be written completely.");
    error = WriteError(fileName, reason);
    target.cancelWriting();
    return false;
}

QString MotorFileSave::ReadError(const QString& fileName, const QString& reason)
{
    return tr("Unable to read engine data file:\n%1\nError: %2").arg(fileName, reason);
}

QString MotorFileSave::WriteError(const QString& fileName, const QString& reason)
{
    return tr("Unable to write engine data file:\n%1\nError: %2").arg(fileName, reason);
}
