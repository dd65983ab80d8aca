#include "CEngineDatabase_ParseManager.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlInputSource>
#include <QXmlLocator>
#include <QXmlSimpleReader>

#include <typeinfo>

#include "CEngineDatabase.h"
#include "CEngineDatabase_ParseState.h"
#include "Utf8CheckingDevice.h"
#include "ZelErrorHandler.h"
#include "ZelLog.h"
#include "ZelXml_FlushUnknownElement.h"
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

QString placeText(const QString& sourceName, qint64 line, qint64 column, const QString& message)
{
    // One pass over the pattern: a file name or message holding "%1" stays as it is.
    if (sourceName.isEmpty())
        return tr("Line %1, column %2: %3\n").arg(QString::number(line), QString::number(column), message);
    return tr("%1, line %2, column %3: %4\n")
        .arg(sourceName, QString::number(line), QString::number(column), message);
}

QString placeText(const QString& sourceName, const LocatingErrorHandler& handler)
{
    if (!handler.m_bStopped)
        return QString();
    return placeText(sourceName, handler.m_nLine, handler.m_nColumn, handler.m_Message);
}

// Line ends before the first character of text that is not white space, as the reader counts
// them (LF, CR LF, a CR alone); those of the whole text when it is all white space.
int lineEndsBefore(const QString& text, bool onlyLeadingWhiteSpace)
{
    int lines = 0;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const ushort c = text.at(i).unicode();
        if (c == '\n' || (c == '\r' && (i + 1 == size || text.at(i + 1).unicode() != '\n')))
            ++lines;
        else if (onlyLeadingWhiteSpace && c != ' ' && c != '\t' && c != '\r')
            break;
    }
    return lines;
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

void CEngineDatabase_ParseManager::setDocumentLocator(QXmlLocator* locator)
{
    m_pLocator = locator;
}

bool CEngineDatabase_ParseManager::startElement(const QString& namespaceURI,
                                                const QString& localName, const QString& qName,
                                                const QXmlAttributes& attributes)
{
    if (!deliverPendingText())
        return false;
    // Inside the root the reader has reported everything up to the tag, so the tag begins where
    // the last report ended; before the root it skips white space unreported, so the root is
    // placed by the end of its tag.
    m_nEventLine = m_nDepth == 0 && m_pLocator ? m_pLocator->lineNumber() : m_nLastLine;
    const QString parent = CurrentElementName();
    ZelXml_ParseState_Base* const before = LastState();

    m_bReadingAttributes = true;
    const bool started = ZelXml_ParseManager_Base::startElement(namespaceURI, localName, qName, attributes);
    m_bReadingAttributes = false;
    ++m_nDepth;

    if (started && before && !insideSkippedElement()) {
        ZelXml_ParseState_Base* const after = LastState();
        if (after == before) {
            // A child whose text the state reads itself: its attributes reach nobody.
            for (int i = 0; i < attributes.count(); ++i)
                SkipAttribute(attributes.localName(i), localName);
        } else if (after && typeid(*after) == typeid(ZelXml_FlushUnknownElement)) {
            // The whole subtree goes unread; it counts once.
            m_nSkippedElementDepth = m_nDepth;
            skip(m_nEventLine, [&] { return tr("the element \"%1\" in \"%2\"").arg(localName, parent); });
        }
    }
    eventDone();
    return started;
}

bool CEngineDatabase_ParseManager::endElement(const QString& namespaceURI,
                                              const QString& localName, const QString& qName)
{
    if (!deliverPendingText())
        return false;
    const bool ended = ZelXml_ParseManager_Base::endElement(namespaceURI, localName, qName);
    if (m_nSkippedElementDepth == m_nDepth)
        m_nSkippedElementDepth = 0;
    --m_nDepth;
    eventDone();
    return ended;
}

bool CEngineDatabase_ParseManager::characters(const QString& text)
{
    if (!LastState())
        return false;
    if (m_PendingText.isEmpty())
        m_nPendingTextLine = m_nLastLine;
    m_PendingText += text;
    eventDone();
    return true;
}

bool CEngineDatabase_ParseManager::endDocument()
{
    if (!deliverPendingText())
        return false;
    return ZelXml_ParseManager_Base::endDocument();
}

bool CEngineDatabase_ParseManager::processingInstruction(const QString& target, const QString& data)
{
    // The reader reports the XML declaration as an instruction named "xml", a name that no
    // other instruction may have; the declaration is no content.
    if (!insideSkippedElement() && target.compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0) {
        const int line = m_pLocator ? m_pLocator->lineNumber() - lineEndsBefore(data, false) : m_nLastLine;
        skip(line, [&] { return tr("the processing instruction \"%1\"").arg(target); });
    }
    eventDone();
    return true;
}

bool CEngineDatabase_ParseManager::comment(const QString& text)
{
    if (!insideSkippedElement()) {
        // The reader reports a comment at its end.
        const int line = m_pLocator ? m_pLocator->lineNumber() - lineEndsBefore(text, false) : m_nLastLine;
        skip(line, [&] { return tr("the comment \"%1\"").arg(CEngineDatabase::ShortQuote(text)); });
    }
    eventDone();
    return true;
}

bool CEngineDatabase_ParseManager::endDTD()
{
    eventDone();
    return true;
}

bool CEngineDatabase_ParseManager::deliverPendingText()
{
    if (m_PendingText.isEmpty())
        return true;
    ZelXml_ParseState_Base* state = LastState();
    const QString text = m_PendingText;
    m_PendingText.clear();
    if (!state)
        return false;
    // The text belongs to the innermost open element, which is still the current one: the tag
    // that ends the text has not been taken yet.
    m_pDeliveredText = &text;
    const bool taken = state->ProcessContent(CurrentElementName(), text);
    m_pDeliveredText = nullptr;
    return taken;
}

int CEngineDatabase_ParseManager::eventLine() const
{
    // Text is placed at its first word; counted only when something in it is skipped.
    if (m_pDeliveredText)
        return m_nPendingTextLine + lineEndsBefore(*m_pDeliveredText, true);
    return m_nEventLine;
}

void CEngineDatabase_ParseManager::eventDone()
{
    if (m_pLocator)
        m_nLastLine = m_pLocator->lineNumber();
}

bool CEngineDatabase_ParseManager::insideSkippedElement() const
{
    return m_nSkippedElementDepth != 0;
}

CEngineDatabase_ParseManager* CEngineDatabase_ParseManager::Of(ZelXml_ParseManager_Base* manager)
{
    return dynamic_cast<CEngineDatabase_ParseManager*>(manager);
}

template <class Describe>
void CEngineDatabase_ParseManager::skip(int line, Describe describe)
{
    ++m_nSkipped;
    // Text is told when its element goes on, after what followed it: keep the earliest line.
    if (m_nSkipped == 1 || line < m_nFirstSkippedLine) {
        m_nFirstSkippedLine = line;
        m_FirstSkipped = describe();
    }
}

void CEngineDatabase_ParseManager::SkipAttribute(const QString& name, const QString& element)
{
    skip(eventLine(), [&] { return tr("the attribute \"%1\" of \"%2\"").arg(name, element); });
}

void CEngineDatabase_ParseManager::SkipElement(const QString& name, const QString& parent)
{
    skip(eventLine(), [&] { return tr("the element \"%1\" in \"%2\"").arg(name, parent); });
}

void CEngineDatabase_ParseManager::SkipValue(const QString& name, const QString& value,
                                             const QString& element)
{
    skip(eventLine(), [&] {
        return tr("the value \"%1\" of \"%2\" in \"%3\"")
            .arg(CEngineDatabase::ShortQuote(value), name, element);
    });
}

void CEngineDatabase_ParseManager::SkipText(const QString& element, const QString& text)
{
    skip(eventLine(), [&] {
        return tr("the text \"%1\" in \"%2\"").arg(CEngineDatabase::ShortQuote(text), element);
    });
}

QString CEngineDatabase_ParseManager::SkippedContent() const
{
    if (m_nSkipped == 0)
        return QString();
    const QString line = QString::number(m_nFirstSkippedLine);
    if (m_nSkipped == 1)
        return tr("Line %1: %2.").arg(line, m_FirstSkipped);
    return tr("Line %1: %2 (and %3 more).").arg(line, m_FirstSkipped, QString::number(m_nSkipped - 1));
}

bool CEngineDatabase_ParseManager::Parse(QXmlInputSource& source, const QString& sourceName,
                                         QString& errorText)
{
    QXmlSimpleReader reader;
    LocatingErrorHandler handler;
    reader.setContentHandler(this);
    reader.setLexicalHandler(this);
    reader.setErrorHandler(&handler);
    m_PendingText.clear();
    m_nLastLine = 1;
    m_nDepth = 0;
    m_nSkippedElementDepth = 0;
    m_nSkipped = 0;
    m_FirstSkipped.clear();

    const bool parsed = reader.parse(&source, false);
    // The locator belongs to the reader.
    m_pLocator = nullptr;
    errorText.clear();
    if (!parsed) {
        FormatErrors(errorText);
        errorText += placeText(sourceName, handler);
    }
    return parsed;
}

bool CEngineDatabase_ParseManager::ReadDevice(CEngineDatabase* database, QIODevice* device,
                                              const QString& sourceName, QString& errorText,
                                              QString* skipped)
{
    if (!device) {
        errorText = tr("No XML input to read.");
        return false;
    }
    // The reader reads through the check, which ends the text at a byte that is not UTF-8.
    Utf8CheckingDevice checked(device);
    checked.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QXmlInputSource source(&checked);
    CEngineDatabase_ParseManager manager(database);
    bool parsed = manager.Parse(source, sourceName, errorText);
    const bool badByte = checked.StoppedAtBadByte() || (parsed && !checked.CheckRest());
    if (badByte) {
        // The reader's own complaint is about the end it was shown, not about the file.
        manager.FormatErrors(errorText);
        errorText += placeText(sourceName, checked.BadLine(), checked.BadColumn(), checked.BadByteText());
        parsed = false;
    }
    if (parsed && skipped)
        *skipped = manager.SkippedContent();
    return parsed;
}
