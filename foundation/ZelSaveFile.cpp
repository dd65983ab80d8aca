#include "ZelSaveFile.h"

#include <QCoreApplication>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

ZelSaveFile::ZelSaveFile(const QString& name)
    : QSaveFile(name)
    , m_bWriteFailed(false)
{
}

// A write that stops part-way (the disk filled up during it) reports neither
// an error nor its cause; going on with the rest fails at once, with the cause.
qint64 ZelSaveFile::writeData(const char* data, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const qint64 written = QSaveFile::writeData(data + done, length - done);
        if (written <= 0) {
            m_bWriteFailed = true;
            return -1;
        }
        done += written;
    }
    return done;
}

bool ZelSaveFile::WriteWhole(QFileDevice& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A flush that stops part-way keeps the rest in the buffer: it is tried again
// until it is all out or nothing more goes, and then the error has its cause.
bool ZelSaveFile::FlushWhole(QFileDevice& file)
{
    for (;;) {
        const qint64 pending = file.bytesToWrite();
        const bool flushed = file.flush();
        const qint64 left = file.bytesToWrite();
        if (flushed && left == 0)
            return true;
        if (left >= pending)
            return false;
    }
}

QString ZelSaveFile::FailureReason()
{
    // What is still buffered goes out first: the last failed write may have
    // left it there without a cause.
    const bool flushed = isOpen() && FlushWhole(*this);
    if (error() != NoError)
        return errorString();
    if (m_bWriteFailed || !flushed)
        return translated("The data could not be written completely.");
    return QString();
}

bool ZelSaveFile::Commit(QString& reason)
{
    reason.clear();
    if (!isOpen()) {
        reason = translated("The file is not open for writing.");
        return false;
    }
    if (m_bWriteFailed || error() != NoError || !FlushWhole(*this)) {
        reason = FailureReason();
        cancelWriting();
        return false;
    }
    if (commit())
        return true;
    reason = errorString();
    return false;
}
