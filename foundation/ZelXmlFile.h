#ifndef ZELXMLFILE_H
#define ZELXMLFILE_H

// Indented XML writer on a file of its own, with the same writer operations as
// ZelXmlStream. It is a plain QTextStream on that file as well; setDevice points
// the writer at another device (a save's temporary file, a buffer).
//
// Results are error codes (ZelErrors): 0 success, 1005 for an empty element
// name, 1006 when the text could not be written (see Write).

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTextStream>
#include <QXmlInputSource>

class ZelXmlFile : public QTextStream, public QXmlInputSource
{
public:
    ZelXmlFile();
    // Names the file; it is not opened.
    explicit ZelXmlFile(const QString& fileName);
    ~ZelXmlFile() override;

    ZelXmlFile(const ZelXmlFile&) = delete;
    ZelXmlFile& operator=(const ZelXmlFile&) = delete;

    // Opens the file; on success the stream works on it afresh.
    bool open(QIODevice::OpenMode mode);
    // Writes out what the stream still holds, then closes the file. A failed
    // write leaves the stream's status at WriteFailed.
    void close();
    bool isOpen() const;
    QString name() const;
    void setName(const QString& fileName);
    QString errorString() const;

    virtual unsigned WriteElementValue(const QString& value);
    virtual unsigned WriteElementOpen(const QString& name, int step);
    virtual unsigned WriteElementClose(const QString& name, int step);
    virtual unsigned WriteElementCloseAndEnd(const QString& name, int step);
    virtual unsigned WriteElementStart(const QString& name, int step);
    virtual unsigned WriteElementEnd(const QString& name, int step);
    virtual unsigned WriteElement(const QString& name, const QString& value);
    virtual unsigned WriteAttribute(const QString& name, const QString& value);
    virtual unsigned WriteCurrentIndent();
    // Writes text into the stream; returns 0, or -1 when the stream has
    // failed (its status is then no longer Ok).
    virtual int Write(const QString& text);

private:
    int m_nIndentLevel;
    QString m_IndentUnit;
    QString m_PendingAttributes;
    // The named file, the stream's device unless setDevice chose another.
    QFile m_File;
};

#endif // ZELXMLFILE_H
