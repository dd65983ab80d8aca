#ifndef ZELXML_PARSEMANAGER_BASE_H
#define ZELXML_PARSEMANAGER_BASE_H

// SAX content handler that reads a document through a stack of element
// states (ZelXml_ParseState_Base). A document type derives a manager whose
// GetFirstState supplies the root element's state; each state names the
// states of its children. Only local element and attribute names are used.

#include <QStringList>
#include <QVector>
#include <QXmlDefaultHandler>

class ZelXml_ParseState_Base;

class ZelXml_ParseManager_Base : public QXmlDefaultHandler
{
public:
    ZelXml_ParseManager_Base();
    ~ZelXml_ParseManager_Base() override;

    ZelXml_ParseManager_Base(const ZelXml_ParseManager_Base&) = delete;
    ZelXml_ParseManager_Base& operator=(const ZelXml_ParseManager_Base&) = delete;

    bool startDocument() override;
    bool endDocument() override;
    bool startPrefixMapping(const QString& prefix, const QString& uri) override;
    bool endPrefixMapping(const QString& prefix) override;
    bool startElement(const QString& namespaceURI, const QString& localName,
                      const QString& qName, const QXmlAttributes& attributes) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& text) override;
    bool ignorableWhitespace(const QString& text) override;

    // The state of the root element, or null when the root is not this
    // manager's document type. The manager takes ownership.
    virtual ZelXml_ParseState_Base* GetFirstState(const QString& rootName);
    // The state of a child of the innermost state's element, or null.
    virtual ZelXml_ParseState_Base* GetNextState(const QString& name);

    void PushElement(const QString& name);
    void PopElement();
    // The manager owns every pushed state.
    void PushState(ZelXml_ParseState_Base* state);
    // Hands the top state back to the caller, who then owns it; null when empty.
    ZelXml_ParseState_Base* PopState();
    ZelXml_ParseState_Base* LastState() const;

    void AppendError(const QString& text);
    void AppendError(const QString& text, int code);
    void AppendError(const QString& elementName, const QString& content, int code);
    void FormatErrors(QString& out) const;

    const QString& CurrentElementName() const { return m_CurrentElementName; }
    const QStringList& Errors() const { return m_ErrorList; }

private:
    QStringList m_ElementStack;
    QVector<ZelXml_ParseState_Base*> m_StateStack;
    QString m_CurrentElementName;
    QStringList m_ErrorList;
};

#endif // ZELXML_PARSEMANAGER_BASE_H
