#include "ZelSaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The bytes QSaveFile appends to the target's name for its temporary file: ".XXXXXX".
const int kTemporarySuffixBytes = 7;

QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The file a save replaces: a symbolic link is followed to the file it names, as QSaveFile
// follows it.
QString finalTarget(const QString& name)
{
    QFileInfo info(name);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : name;
}

// Whether the target's name fits in its folder while QSaveFile's temporary name for it would
// not. Names count in the bytes the file system keeps, not in letters.
bool needsStandIn(const QString& target)
{
    const QFileInfo info(target);
    const long nameMax = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    const long bytes = QFile::encodeName(info.fileName()).size();
    return nameMax > 0 && bytes <= nameMax && bytes + kTemporarySuffixBytes > nameMax;
}

// A name beside target: the start of the target's name and a random suffix, short enough
// that QSaveFile's temporary name for it is no longer than the target's own.
QString standInName(const QString& target)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix = QStringLiteral(".");
    for (int i = 1; i < kTemporarySuffixBytes; ++i)
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    const QFileInfo info(target);
    QString stem = info.fileName();
    const int room = QFile::encodeName(stem).size() - 2 * kTemporarySuffixBytes;
    // Whole letters go, never half of a surrogate pair.
    while (!stem.isEmpty() && (QFile::encodeName(stem).size() > room || stem.at(stem.size() - 1).isHighSurrogate()))
        stem.chop(1);
    return QDir(info.path()).filePath(stem + suffix);
}

} // namespace

ZelSaveFile::ZelSaveFile(const QString& name)
    : QSaveFile(name)
    , m_bWriteFailed(false)
{
}

ZelSaveFile::~ZelSaveFile()
{
    DropStandIn();
}

bool ZelSaveFile::open(OpenMode mode)
{
    if (!isOpen()) {
        const QString target = finalTarget(fileName());
        if (needsStandIn(target))
            return OpenWithStandIn(mode, target);
    }
    return QSaveFile::open(mode);
}

// The stand-in is made new, so it never takes another file's place, and gets the permissions
// of the target (or those of any new file), which QSaveFile then gives the new text.
bool ZelSaveFile::OpenWithStandIn(OpenMode mode, const QString& target)
{
    // QSaveFile checks these of the stand-in now, so they are checked of the target here.
    const QFileInfo existing(target);
    if (existing.isDir()) {
        setErrorString(QSaveFile::tr("Filename refers to a directory"));
        return false;
    }
    if (existing.exists() && !existing.isWritable()) {
        setErrorString(QSaveFile::tr("Existing file %1 is not writable").arg(fileName()));
        return false;
    }

    QFile standIn;
    for (int attempt = 0; attempt < 16 && !standIn.isOpen(); ++attempt) {
        standIn.setFileName(standInName(target));
        if (!standIn.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !standIn.exists()) {
            setErrorString(standIn.errorString());
            return false;
        }
    }
    if (!standIn.isOpen()) {
        setErrorString(systemError(EEXIST));
        return false;
    }
    standIn.close();
    if (existing.exists())
        standIn.setPermissions(existing.permissions());

    m_Name = fileName();
    m_Target = target;
    setFileName(standIn.fileName());
    if (QSaveFile::open(mode))
        return true;
    DropStandIn();
    return false;
}

// The stand-in holds the whole new text: one rename puts it in the target's place.
bool ZelSaveFile::MoveStandInOverTarget(QString& reason)
{
    if (m_Target.isEmpty())
        return true;
    if (std::rename(QFile::encodeName(fileName()).constData(), QFile::encodeName(m_Target).constData()) != 0) {
        reason = systemError(errno);
        DropStandIn();
        return false;
    }
    m_Target.clear();
    setFileName(m_Name);
    return true;
}

// The file takes back its own name once QSaveFile has closed it.
void ZelSaveFile::DropStandIn()
{
    if (m_Target.isEmpty())
        return;
    QFile::remove(fileName());
    m_Target.clear();
    if (!isOpen())
        setFileName(m_Name);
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
        DropStandIn();
        return false;
    }
    if (!commit()) {
        reason = errorString();
        DropStandIn();
        return false;
    }
    return MoveStandInOverTarget(reason);
}
