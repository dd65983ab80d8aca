#include "CEngineDatabase_ParseManager.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include "CEngineDatabase.h"
#include "CEngineDatabase_ParseState.h"
#include "ZelErrorHandler.h"
#include "ZelLog.h"
#include "ZelXml_ParseState_Base.h"

namespace {

// The foundation's error handler, remembering where the reader gave up so that the caller's
// message can point there.
class LocatingErrorHandler : public ZelErrorHandler
{
public:
    LocatingErrorHandler()
        : ZelErrorHandler(ZelLog::m_gLog)
    {
    }

    bool fatalError(const QXmlParseException& exception) override
    {
        if (!m_bStopped) {
            m_bStopped = true;
            m_Message = exception.message();
            m_nLine = exception.lineNumber();
            m_nColumn = exception.columnNumber();
        }
        return ZelErrorHandler::fatalError(exception);
    }

    bool m_bStopped = false;
    QString m_Message;
    int m_nLine = 0;
    int m_nColumn = 0;
};

QString tr(const char* text)
{
    return QCoreApplication::translate("CEngineDatabase_ParseManager", text);
}

QString placeText(const QString& sourceName, const LocatingErrorHandler& handler)
{
    if (!handler.m_bStopped)
        return QString();
    if (sourceName.isEmpty()) {
        return tr("Line %1, column %2: %3\n")
            .arg(handler.m_nLine)
            .arg(handler.m_nColumn)
            .arg(handler.m_Message);
    }
    return tr("%1, line %2, column %3: %4\n")
        .arg(sourceName)
        .arg(handler.m_nLine)
        .arg(handler.m_nColumn)
        .arg(handler.m_Message);
}

} // namespace

CEngineDatabase_ParseManager::CEngineDatabase_ParseManager(CEngineDatabase* database)
    : m_pDatabase(database)
{
}

CEngineDatabase_ParseManager::~CEngineDatabase_ParseManager() = default;

ZelXml_ParseState_Base* CEngineDatabase_ParseManager::GetFirstState(const QString& name)
{
    if (!m_pDatabase || name != QLatin1String(CEngineDatabase::m_CEngineDatabase_ElementName))
        return nullptr;
    return new CEngineDatabase_ParseState(name, m_pDatabase, this);
}

bool CEngineDatabase_ParseManager::startElement(const QString& namespaceURI,
                                                const QString& localName, const QString& qName,
                                                const QXmlAttributes& attributes)
{
    if (!deliverPendingText())
        return false;
    return ZelXml_ParseManager_Base::startElement(namespaceURI, localName, qName, attributes);
}

bool CEngineDatabase_ParseManager::endElement(const QString& namespaceURI,
                                              const QString& localName, const QString& qName)
{
    if (!deliverPendingText())
        return false;
    return ZelXml_ParseManager_Base::endElement(namespaceURI, localName, qName);
}

bool CEngineDatabase_ParseManager::characters(const QString& text)
{
    if (!LastState())
        return false;
    m_PendingText += text;
    return true;
}

bool CEngineDatabase_ParseManager::endDocument()
{
    if (!deliverPendingText())
        return false;
    return ZelXml_ParseManager_Base::endDocument();
}

bool CEngineDatabase_ParseManager::deliverPendingText()
{
    if (m_PendingText.isEmpty())
        return true;
    ZelXml_ParseState_Base* state = LastState();
    const QString text = m_PendingText;
    m_PendingText.clear();
    // The text belongs to the innermost open element, which is still the current one: the tag
    // that ends the text has not been taken yet.
    return state ? state->ProcessContent(CurrentElementName(), text) : false;
}

bool CEngineDatabase_ParseManager::Parse(QXmlInputSource& source, const QString& sourceName,
                                         QString& errorText)
{
    QXmlSimpleReader reader;
    LocatingErrorHandler handler;
    reader.setContentHandler(this);
    reader.setErrorHandler(&handler);
    m_PendingText.clear();

    const bool parsed = reader.parse(&source, false);
    errorText.clear();
    if (!parsed) {
        FormatErrors(errorText);
        errorText += placeText(sourceName, handler);
    }
    return parsed;
}

bool CEngineDatabase_ParseManager::ReadDevice(CEngineDatabase* database, QIODevice* device,
                                              const QString& sourceName, QString& errorText)
{
    if (!device) {
        errorText = tr("No XML input to read.");
        return false;
    }
    QXmlInputSource source(device);
    CEngineDatabase_ParseManager manager(database);
    return manager.Parse(source, sourceName, errorText);
}
