#ifndef BUFFEREDWRITEDEVICE_H
#define BUFFEREDWRITEDEVICE_H

// A write-only device that gathers what is written and passes it on to a target device in large
// blocks. The XML writers flush their text stream after every piece so that a failure shows at
// once; on a file that would be one system call per tag, on this device it is a copy into memory.

#include <QByteArray>
#include <QIODevice>

class BufferedWriteDevice : public QIODevice
{
public:
    // The target is not owned and must be open for writing.
    explicit BufferedWriteDevice(QIODevice* target);
    ~BufferedWriteDevice() override;

    BufferedWriteDevice(const BufferedWriteDevice&) = delete;
    BufferedWriteDevice& operator=(const BufferedWriteDevice&) = delete;

    bool isSequential() const override;
    // Passes on what is still gathered; false when the target refused any of the text.
    bool Finish();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool passOn();

    QIODevice* m_pTarget;
    QByteArray m_Buffer;
    bool m_bFailed;
};

#endif // BUFFEREDWRITEDEVICE_H
