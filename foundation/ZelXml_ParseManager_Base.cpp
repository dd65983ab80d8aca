/*
 * Drives the SAX callbacks through two stacks: the names of all open elements, and parse states
 * only for elements that got their own state. startElement takes the root state from GetFirstState
 * or a child state from the innermost state, then feeds it the element's attributes. endElement
 * deletes a state when its own element closes. Text goes to the innermost state under the
 * innermost element name, and errors collect as strings for FormatErrors.
 */
#include "ZelXml_ParseManager_Base.h"
#include "ZelErrorCodes.h"

#include "ZelLog.h"
#include "ZelXml_ParseState_Base.h"

#include <QDebug>

ZelXml_ParseManager_Base::ZelXml_ParseManager_Base() = default;

ZelXml_ParseManager_Base::~ZelXml_ParseManager_Base()
{
    // States of elements left open by a stopped parse.
    qDeleteAll(m_StateStack);
}

bool ZelXml_ParseManager_Base::startDocument()
{
    return true;
}

bool ZelXml_ParseManager_Base::endDocument()
{
    return true;
}

bool ZelXml_ParseManager_Base::startPrefixMapping(const QString&, const QString&)
{
    return true;
}

bool ZelXml_ParseManager_Base::endPrefixMapping(const QString&)
{
    return true;
}

bool ZelXml_ParseManager_Base::ignorableWhitespace(const QString&)
{
    return true;
}

bool ZelXml_ParseManager_Base::startElement(const QString&, const QString& localName,
                                            const QString&, const QXmlAttributes& attributes)
{
    // The name is pushed before any check, so a child taken by CanHandleElement still becomes the
    // current element name that characters passes to the parent's state.
    PushElement(localName);

    ZelXml_ParseState_Base* state = nullptr;
    if (m_StateStack.isEmpty()) {
        state = GetFirstState(localName);
        if (!state) {
            AppendError(QStringLiteral("No initial parse state for element \"%1\".").arg(localName),
                        ZelErrorCode::UnknownElement);
            // A false result makes the Qt reader stop the parse.
            return false;
        }
    } else {
        ZelXml_ParseState_Base* top = m_StateStack.last();
        if (!top)
            return true;
        // The parent keeps the child's text and no state is pushed; endElement later leaves the
        // parent on the stack because its name differs from the child's.
        if (top->CanHandleElement(localName))
            return true;
        state = GetNextState(localName);
        if (!state) {
            AppendError(QStringLiteral("Unknown element \"%1\". Parse state element \"%2\".")
                            .arg(localName, top->ElementName()),
                        ZelErrorCode::UnknownElement);
            return false;
        }
    }
    PushState(state);

    // Attributes reach the state only once it is on the stack, and the ProcessContent results for
    // them are ignored. With a prefix x bound to the XLink namespace, x:href arrives as localName
    // href and is passed on as xlink:href.
    for (int i = 0; i < attributes.count(); ++i) {
        QString name = attributes.localName(i);
        // States know the link attribute by its customary prefixed name,
        // whatever prefix the document bound to the XLink namespace.
        if (name == QLatin1String("href"))
            name = QStringLiteral("xlink:href");
        state->ProcessContent(name, attributes.value(i));
    }
    return true;
}

bool ZelXml_ParseManager_Base::endElement(const QString&, const QString& localName, const QString&)
{
    ZelXml_ParseState_Base* top = LastState();
    // Only a state whose own element is closing is popped; an element without its own state just
    // drops its name.
    if (top && top->IsElement(localName)) {
        top->EndElement(localName);
        delete PopState();
    }
    PopElement();
    return true;
}

bool ZelXml_ParseManager_Base::characters(const QString& text)
{
    ZelXml_ParseState_Base* top = LastState();
    // Text with no state open ends the parse.
    if (!top)
        return false;
    return top->ProcessContent(m_CurrentElementName, text);
}

ZelXml_ParseState_Base* ZelXml_ParseManager_Base::GetFirstState(const QString&)
{
    return nullptr;
}

ZelXml_ParseState_Base* ZelXml_ParseManager_Base::GetNextState(const QString& name)
{
    ZelXml_ParseState_Base* top = LastState();
    return top ? top->GetNextState(name) : nullptr;
}

void ZelXml_ParseManager_Base::PushElement(const QString& name)
{
    m_ElementStack.append(name);
    m_CurrentElementName = name;
}

void ZelXml_ParseManager_Base::PopElement()
{
    if (!m_ElementStack.isEmpty())
        m_ElementStack.removeLast();
    // Falls back to the parent's name, or to empty once the root has closed.
    m_CurrentElementName = m_ElementStack.isEmpty() ? QString() : m_ElementStack.last();
}

void ZelXml_ParseManager_Base::PushState(ZelXml_ParseState_Base* state)
{
    m_StateStack.append(state);
}

ZelXml_ParseState_Base* ZelXml_ParseManager_Base::PopState()
{
    if (m_StateStack.isEmpty())
        return nullptr;
    return m_StateStack.takeLast();
}

ZelXml_ParseState_Base* ZelXml_ParseManager_Base::LastState() const
{
    return m_StateStack.isEmpty() ? nullptr : m_StateStack.last();
}

void ZelXml_ParseManager_Base::AppendError(const QString& text)
{
    m_ErrorList.append(text);
    // Without the log nobody records Qt's messages, so they would only
    // clutter the console.
    if (ZelLog::m_gLog)
        qWarning() << text;
}

void ZelXml_ParseManager_Base::AppendError(const QString& text, int code)
{
    // For example, code 5 with the text "bad" is stored as "Error: 5 bad".
    AppendError(QStringLiteral("Error: %1 %2").arg(code).arg(text));
}

void ZelXml_ParseManager_Base::AppendError(const QString& elementName, const QString& content, int code)
{
    AppendError(QStringLiteral("Error: %1 on Element: %2\nContent: %3")
                    .arg(code)
                    .arg(elementName, content));
}

void ZelXml_ParseManager_Base::FormatErrors(QString& out) const
{
    // Replaces out rather than appending to it; each stored error gets its own line.
    out = QStringLiteral("Failed to parse the XML content:\n");
    for (const QString& error : m_ErrorList)
        out += QStringLiteral("%1\n").arg(error);
}
