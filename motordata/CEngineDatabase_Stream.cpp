/*
 * Moves a whole motor database to and from XML text through the stream's device. Reading hands the
 * device to the parse manager, and writing lets the database write itself into this stream. Each
 * call first clears the last error text, returns an error code, and keeps the worded failure for
 * getLastErrors.
 */
#include "CEngineDatabase_Stream.h"
#include "ZelErrorCodes.h"

#include <QByteArray>
#include <QCoreApplication>

#include "CEngineDatabase.h"
#include "CEngineDatabase_ParseManager.h"
#include "ZelErrors.h"

namespace {

// Words the null-pointer code through the foundation's error dictionary, so reading and writing
// report it with the same text.
QString nullPointerText()
{
    ZelErrors errors;
    QString text;
    errors.decode(static_cast<int>(ZelErrorCode::NullPointer), text);
    return text;
}

} // namespace

CEngineDatabase_Stream::CEngineDatabase_Stream() = default;

CEngineDatabase_Stream::CEngineDatabase_Stream(QByteArray* array, QIODevice::OpenMode mode)
    : ZelXmlStream(array, mode)
{
}

CEngineDatabase_Stream::~CEngineDatabase_Stream() = default;

unsigned CEngineDatabase_Stream::ReadStream(CEngineDatabase* database)
{
    m_LastErrors.clear();
    if (!database || !device()) {
        m_LastErrors = nullPointerText();
        return ZelErrorCode::NullPointer;
    }
    QString errors;
    if (!CEngineDatabase_ParseManager::ReadDevice(database, device(), QString(), errors)) {
        m_LastErrors = errors;
        return ZelErrorCode::XmlParseFailed;
    }
    return ZelErrorCode::Success;
}

unsigned CEngineDatabase_Stream::WriteStream(CEngineDatabase* database)
{
    m_LastErrors.clear();
    if (!database) {
        m_LastErrors = nullPointerText();
        return ZelErrorCode::NullPointer;
    }
    // The reader takes text without a declaration as UTF-8, whatever the locale says.
    setCodec("UTF-8");
    unsigned result = database->WriteXMLStream(*this);
    // Flushing before the status check pushes buffered text to the device, so a failed write shows
    // up in status().
    flush();
    // A database write that reported success still fails as FileIO when the text stream hit an
    // error.
    if (result == ZelErrorCode::Success && status() != QTextStream::Ok)
        result = ZelErrorCode::FileIO;
    // Any failure code, whether it comes from the database or from the stream, gets the same
    // generic message.
    if (result != ZelErrorCode::Success)
        m_LastErrors = QCoreApplication::translate("CEngineDatabase_Stream", "stream write failure.");
    return result;
}

QString CEngineDatabase_Stream::getLastErrors() const
{
    return m_LastErrors;
}
