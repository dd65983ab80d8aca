#include "CEngineDatabase_File.h"
#include "ZelErrorCodes.h"

#include <QCoreApplication>

#include "BufferedWriteDevice.h"
#include "CEngineDatabase.h"
#include "CEngineDatabase_ParseManager.h"
#include "ZelErrors.h"
#include "ZelSaveFile.h"

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CEngineDatabase_File", text);
}

QString nullDatabaseText()
{
    ZelErrors errors;
    QString text;
    errors.decode(static_cast<int>(ZelErrorCode::NullPointer), text);
    return text;
}

} // namespace

CEngineDatabase_File::CEngineDatabase_File() = default;

CEngineDatabase_File::CEngineDatabase_File(const QString& fileName)
    : ZelXmlFile(fileName)
{
}

CEngineDatabase_File::~CEngineDatabase_File() = default;

unsigned CEngineDatabase_File::ReadFile(CEngineDatabase* database)
{
    m_LastErrors.clear();
    if (!database) {
        m_LastErrors = nullDatabaseText();
        return ZelErrorCode::NullPointer;
    }

    if (!open(QIODevice::ReadOnly)) {
        m_LastErrors = tr("Unable to read engine data file:\n%1\nError: %2").arg(name(), errorString());
        return ZelErrorCode::FileIO;
    }
    setCodec("UTF-8");
    QString errors;
    const bool parsed = CEngineDatabase_ParseManager::ReadDevice(database, device(), name(), errors);
    close();
    if (!parsed) {
        m_LastErrors = errors;
        return ZelErrorCode::XmlParseFailed;
    }
    return ZelErrorCode::Success;
}

unsigned CEngineDatabase_File::ReadFile(const QString& fileName, CEngineDatabase* database)
{
    setName(fileName);
    return ReadFile(database);
}

unsigned CEngineDatabase_File::WriteFile(CEngineDatabase* database)
{
    m_LastErrors.clear();
    if (!database) {
        m_LastErrors = nullDatabaseText();
        return ZelErrorCode::NullPointer;
    }

    // The text goes to a temporary file beside the target, which replaces the target only when
    // everything was written: a failed save leaves the old file as it was.
    ZelSaveFile target(name());
    if (!target.open(QIODevice::WriteOnly)) {
        m_LastErrors = tr("Unable to write engine data file:\n%1\nError: %2").arg(name(), target.errorString());
        return ZelErrorCode::FileIO;
    }
    // The XML writer pushes out every tag; gather them so the file gets large blocks.
    BufferedWriteDevice buffer(&target);
    ZelXmlFile writer;
    writer.setDevice(&buffer);
    writer.setCodec("UTF-8");

    unsigned result = database->WriteXML(writer);
    writer.flush();
    if (result == ZelErrorCode::Success && (writer.status() != QTextStream::Ok || !buffer.Finish()))
        result = ZelErrorCode::FileIO;
    // A small file is still in the device's buffer here: only the commit shows whether it fits.
    QString reason;
    if (result == ZelErrorCode::Success && !target.Commit(reason))
        result = ZelErrorCode::FileIO;
    if (result != ZelErrorCode::Success) {
        if (reason.isEmpty())
            reason = target.FailureReason();
        if (reason.isEmpty())
            reason = tr("The data could not be written completely.");
        m_LastErrors = tr("Unable to write engine data file:\n%1\nError: %2").arg(name(), reason);
        target.cancelWriting();
    }
    writer.setDevice(nullptr);
    return result;
}

unsigned CEngineDatabase_File::WriteFile(const QString& fileName, CEngineDatabase* database)
{
    setName(fileName);
    return WriteFile(database);
}

QString CEngineDatabase_File::getLastErrors() const
{
    return m_LastErrors;
}
