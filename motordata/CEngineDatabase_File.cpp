/*
 * Loads and saves a CEngineDatabase through the XML file this object names. ReadFile opens the
 * file read-only as UTF-8, lets CEngineDatabase_ParseManager::ReadDevice parse it into the
 * database, and closes it. WriteFile writes through a ZelSaveFile, with a buffering device and a
 * separate ZelXmlFile writer in between. Each call first clears m_LastErrors and fills it on
 * failure, so getLastErrors reflects only the latest call. The overloads that take a name keep
 * that name for later calls.
 */
#include "CEngineDatabase_File.h"
#include "ZelErrorCodes.h"

#include <QTextStream>

#include "BufferedWriteDevice.h"
#include "CEngineDatabase.h"
#include "CEngineDatabase_ParseManager.h"
#include "MotorFileSave.h"
#include "ZelErrors.h"
#include "ZelSaveFile.h"

namespace {

// The text comes from decoding the NullPointer code, so it matches the error dictionary's wording.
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
        m_LastErrors = MotorFileSave::ReadError(name(), errorString());
        return ZelErrorCode::FileIO;
    }
    setCodec("UTF-8");
    QString errors;
    // Parse messages land in a local string and reach m_LastErrors only when the parse fails,
    // after the file is closed.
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

    ZelSaveFile target(name());
    if (!MotorFileSave::Open(target, name(), m_LastErrors))
        return ZelErrorCode::FileIO;
    // The XML writer pushes out every tag; gather them so the file gets large blocks.
    BufferedWriteDevice buffer(&target);
    ZelXmlFile writer;
    writer.setDevice(&buffer);
    writer.setCodec("UTF-8");

    unsigned result = database->WriteXML(writer);
    writer.flush();
    // The write counts only if WriteXML succeeded and the stream has no error after flushing.
    // Because of the short-circuit, Finish on the buffer runs only when both hold.
    const bool written = result == ZelErrorCode::Success && writer.status() == QTextStream::Ok && buffer.Finish();
    // The writer is detached before the target is finished, so it no longer refers to the buffer.
    writer.setDevice(nullptr);
    // A failed Finish turns only a success into FileIO. An error code already returned by WriteXML
    // is kept.
    if (!MotorFileSave::Finish(target, written, name(), m_LastErrors) && result == ZelErrorCode::Success)
        result = ZelErrorCode::FileIO;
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
