#ifndef TESTFILES_H
#define TESTFILES_H

// File helpers shared by the library tests: whole files read and written as bytes, and a limit
// on the size of files this process may write, which stands in for a full disk.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/resource.h>

// The bytes of the file at path; empty when it cannot be read.
inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text readBytesOrMissing gives for a file that cannot be read.
inline QByteArray missingFileBytes()
{
    return QByteArrayLiteral("<missing>");
}

// The bytes of the file at path, or missingFileBytes() when it cannot be read, so that a
// comparison tells a missing file from an empty one.
inline QByteArray readBytesOrMissing(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : missingFileBytes();
}

// Replaces the file at path by bytes; whether every byte was written.
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Limits the size of files this process may write while it lives, standing in for a full
// disk even for root: a write past the limit fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    void (*m_previousHandler)(int) = nullptr;
};

#endif // TESTFILES_H
