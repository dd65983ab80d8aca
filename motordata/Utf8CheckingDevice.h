#ifndef UTF8CHECKINGDEVICE_H
#define UTF8CHECKINGDEVICE_H

// Hands the bytes of another device on to the XML reader and ends the text at the first byte that
// is not UTF-8. The reader would decode such a byte (a Latin-1 letter in a file that declares no
// encoding) as U+FFFD without a word, and every save would then write the replacement: the letter
// would be lost for good. Text that the reader decodes otherwise passes unchecked: a byte-order
// mark or the first bytes of UTF-16 or UTF-32, or an XML declaration naming another encoding
// that the reader knows.
//
// The source is read forward only, in blocks, so sequential devices serve as well as files.

#include <QByteArray>
#include <QIODevice>
#include <QString>

class Utf8CheckingDevice : public QIODevice
{
public:
    // The source is read, not owned. One that is not open is opened for reading (and left
    // open, as the XML input source leaves it).
    explicit Utf8CheckingDevice(QIODevice* source);
    ~Utf8CheckingDevice() override;

    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    bool waitForReadyRead(int msecs) override;

    // True when the reader has been given every byte before a byte that is not UTF-8 and was
    // told the text ends there: a failure of its parse is then this device's doing.
    bool StoppedAtBadByte() const { return m_bReaderStopped; }
    // Checks what the reader left unread (after a parse that succeeded nothing should be left);
    // false when it holds a byte that is not UTF-8.
    bool CheckRest();
    // Where the byte that is not UTF-8 is (from 1; the column counts characters), and what is
    // wrong, worded for the user. Meaningful once StoppedAtBadByte or CheckRest said so.
    qint64 BadLine() const { return m_nBadLine; }
    qint64 BadColumn() const { return m_nBadColumn; }
    QString BadByteText() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // Reads the next block of the source into the ready bytes, checked; false when no byte is
    // left to hand on (the end of the source or a bad byte).
    bool fill();
    // Appends the next block of the source to bytes; notes the end of the source when none came.
    void appendBlock(QByteArray& bytes);
    // Reads the first bytes until it is clear how the reader decodes the text.
    QByteArray readHead();
    // Hands on the checked bytes of block (a block of the source behind the bytes kept back from
    // the one before) and keeps back an incomplete character at its end.
    void takeBlock(const QByteArray& block);
    // Marks the byte at the current position as not UTF-8.
    void stopAt(char byte, bool atEnd);
    // Moves the line and column over bytes that are handed on.
    void advance(const char* bytes, int count);

    QIODevice* m_pSource;
    bool m_bDecided = false;
    bool m_bChecking = false;
    bool m_bSourceDone = false;
    QByteArray m_Ready;
    int m_nReadyPos = 0;
    // The first bytes of a character that the next block completes.
    QByteArray m_KeptBack;

    // Line and column of the next byte to hand on.
    qint64 m_nLine = 1;
    qint64 m_nColumn = 1;
    // The last byte handed on was a CR: an LF right after it ends no further line.
    bool m_bAfterCR = false;

    bool m_bBad = false;
    bool m_bBadAtEnd = false;
    bool m_bReaderStopped = false;
    unsigned char m_BadByte = 0;
    qint64 m_nBadLine = 0;
    qint64 m_nBadColumn = 0;
};

#endif // UTF8CHECKINGDEVICE_H
