#ifndef ZELXMLSTREAM_H
#define ZELXMLSTREAM_H

// Indented XML writer on a target given at construction: a string, a byte
// array, a device or a C file stream. It is a plain QTextStream as well, and an
// XML input source that readers may build on.
//
// Results are error codes (ZelErrors): 0 success, 1005 for an empty element
// name, 1006 when the text could not be written (see Write).

#include <QIODevice>
#include <QString>
#include <QTextStream>
#include <QXmlInputSource>
#include <cstdio>

class QByteArray;

class ZelXmlStream : public QTextStream, public QXmlInputSource
{
public:
    ZelXmlStream();
    explicit ZelXmlStream(QIODevice* device);
    ZelXmlStream(QString* string, QIODevice::OpenMode mode = QIODevice::ReadWrite);
    ZelXmlStream(QByteArray* array, QIODevice::OpenMode mode = QIODevice::ReadWrite);
    ZelXmlStream(FILE* fileHandle, QIODevice::OpenMode mode = QIODevice::ReadWrite);
    ~ZelXmlStream() override;

    ZelXmlStream(const ZelXmlStream&) = delete;
    ZelXmlStream& operator=(const ZelXmlStream&) = delete;

    virtual unsigned WriteElementValue(const QString& value);
    virtual unsigned WriteElementOpen(const QString& name, int step);
    virtual unsigned WriteElementClose(const QString& name, int step);
    virtual unsigned WriteElementCloseAndEnd(const QString& name, int step);
    virtual unsigned WriteElementStart(const QString& name, int step);
    virtual unsigned WriteElementEnd(const QString& name, int step);
    virtual unsigned WriteElement(const QString& name, const QString& value);
    virtual unsigned WriteAttribute(const QString& name, const QString& value);
    virtual unsigned WriteCurrentIndent();
    // Writes text into the stream; returns its length, or -1 when the stream
    // has failed (its status is then no longer Ok).
    virtual int Write(const QString& text);

private:
    int m_nIndentLevel;
    QString m_IndentUnit;
    QString m_PendingAttributes;
};

#endif // ZELXMLSTREAM_H
