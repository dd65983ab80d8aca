#include "CEngineDatabase_Stream.h"

#include <QByteArray>
#include <QCoreApplication>

#include "CEngineDatabase.h"
#include "CEngineDatabase_ParseManager.h"
#include "ZelErrors.h"

namespace {

const unsigned kSuccess = 0;
const unsigned kWriteFailed = 1006;
const unsigned kParseFailed = 1015;
const unsigned kNullPointer = 1047;

QString nullPointerText()
{
    ZelErrors errors;
    QString text;
    errors.decode(static_cast<int>(kNullPointer), text);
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
        return kNullPointer;
    }
    QString errors;
    if (!CEngineDatabase_ParseManager::ReadDevice(database, device(), QString(), errors)) {
        m_LastErrors = errors;
        return kParseFailed;
    }
    return kSuccess;
}

unsigned CEngineDatabase_Stream::WriteStream(CEngineDatabase* database)
{
    m_LastErrors.clear();
    if (!database) {
        m_LastErrors = nullPointerText();
        return kNullPointer;
    }
    // The reader takes text without a declaration as UTF-8, whatever the locale says.
    setCodec("UTF-8");
    unsigned result = database->WriteXMLStream(*this);
    flush();
    if (result == kSuccess && status() != QTextStream::Ok)
        result = kWriteFailed;
    if (result != kSuccess)
        m_LastErrors = QCoreApplication::translate("CEngineDatabase_Stream", "stream write failure.");
    return result;
}

QString CEngineDatabase_Stream::getLastErrors() const
{
    return m_LastErrors;
}
