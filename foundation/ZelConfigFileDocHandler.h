#ifndef ZELCONFIGFILEDOCHANDLER_H
#define ZELCONFIGFILEDOCHANDLER_H

// SAX content handler that feeds one ZelConfigFile while it loads: elements
// at depth 2 are sections, elements at depth 3 items whose text is the value.

#include <QXmlDefaultHandler>

class ZelConfigFile;

class ZelConfigFileDocHandler : public QXmlDefaultHandler
{
public:
    explicit ZelConfigFileDocHandler(ZelConfigFile* file);
    ~ZelConfigFileDocHandler() override;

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

    // The name of the element last started.
    virtual QString currentElementName() const;

private:
    enum EventState { None = 0, StartTag = 1, Text = 2, EndTag = 3 };

    ZelConfigFile* m_pFile;
    QString m_StartedName;
    QString m_LastText;
    QString m_EndedName;
    int m_nEventState;
    int m_nDepth;
};

#endif // ZELCONFIGFILEDOCHANDLER_H
