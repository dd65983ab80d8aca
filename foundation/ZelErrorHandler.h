#ifndef ZELERRORHANDLER_H
#define ZELERRORHANDLER_H

// SAX error handler that words the reader's parse exceptions (message, ids,
// line and column) and sends them to Qt's message channels, where the log
// records them. Warnings and errors let the parse go on; fatal errors end it.

#include <QString>
#include <QXmlErrorHandler>

class ZelLog;

class ZelErrorHandler : public QXmlErrorHandler
{
public:
    explicit ZelErrorHandler(ZelLog* log);
    ~ZelErrorHandler() override;

    bool warning(const QXmlParseException& exception) override;
    bool error(const QXmlParseException& exception) override;
    bool fatalError(const QXmlParseException& exception) override;
    QString errorString() const override;

    // Builds the detail and error texts from the exception; returns the detail.
    QString format(const QXmlParseException& exception);

private:
    ZelLog* m_pLog;
    QString m_ErrorString;
    QString m_Detail;
};

#endif // ZELERRORHANDLER_H
