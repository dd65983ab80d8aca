/*
 * Relays the XML reader's SAX events to the owning ZelConfigFile. It counts element depth so that
 * the root is 1, sections 2 and items 3, and remembers whether text follows a start tag. Only text
 * that comes before the next tag after a start tag is passed on; text after an end tag is dropped.
 */
#include "ZelConfigFileDocHandler.h"

#include "ZelConfigFile.h"

ZelConfigFileDocHandler::ZelConfigFileDocHandler(ZelConfigFile* file)
    : m_pFile(file)
    , m_nEventState(None)
    , m_nDepth(0)
{
}

ZelConfigFileDocHandler::~ZelConfigFileDocHandler() = default;

// The document and prefix callbacks and ignorable whitespace do nothing but return true, so the
// reader keeps going.
bool ZelConfigFileDocHandler::startDocument()
{
    return true;
}

bool ZelConfigFileDocHandler::endDocument()
{
    return true;
}

bool ZelConfigFileDocHandler::startPrefixMapping(const QString&, const QString&)
{
    return true;
}

bool ZelConfigFileDocHandler::endPrefixMapping(const QString&)
{
    return true;
}

bool ZelConfigFileDocHandler::ignorableWhitespace(const QString&)
{
    return true;
}

bool ZelConfigFileDocHandler::startElement(const QString&, const QString& localName,
                                           const QString&, const QXmlAttributes&)
{
    m_StartedName = localName;
    m_nEventState = StartTag;
    // The depth is raised before the file is told, so the root element arrives with depth 1.
    ++m_nDepth;
    m_pFile->elementStarted(localName, m_nDepth);
    return true;
}

bool ZelConfigFileDocHandler::characters(const QString& text)
{
    // The reader may hand one value over in pieces (a value saved as two
    // CDATA sections, for one); every piece up to the next tag belongs to it.
    if (m_nEventState == StartTag) {
        m_nEventState = Text;
        m_LastText = text;
        // The text is passed even if the element later turns out to hold children, for example the
        // line break after a section tag; the file decides what to keep.
        m_pFile->elementText(text, true);
    } else if (m_nEventState == Text) {
        m_LastText = text;
        m_pFile->elementText(text, false);
    }
    return true;
}

bool ZelConfigFileDocHandler::endElement(const QString&, const QString& localName, const QString&)
{
    m_EndedName = localName;
    m_nEventState = EndTag;
    // The depth is lowered before elementEnded runs, so the file sees the depth of the parent.
    --m_nDepth;
    m_pFile->elementEnded();
    return true;
}

// After an end tag this still gives the last started element, not the one that just closed.
QString ZelConfigFileDocHandler::currentElementName() const
{
    return m_StartedName;
}
