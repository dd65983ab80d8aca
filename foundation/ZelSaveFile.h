#ifndef ZELSAVEFILE_H
#define ZELSAVEFILE_H

// A QSaveFile that does not lose its failures. Qt 5 keeps small writes in the
// device's buffer and commit() does not count an error of its own final flush,
// so a full disk would replace the old file with a cut one and report success;
// and a write that stops part-way leaves no cause behind. Writers finish with
// Commit, which says whether the target now holds the new text and, if not,
// why.

#include <QSaveFile>
#include <QString>

class ZelSaveFile : public QSaveFile
{
public:
    explicit ZelSaveFile(const QString& name);

    // Writes out what is still buffered and replaces the target with the new
    // text. False when any write failed or the target could not be replaced:
    // the temporary file is dropped, the target stays as it was, and reason
    // names the cause ("No space left on device").
    bool Commit(QString& reason);
    // Why a write failed, for a writer that gives up on its own: empty when
    // no write of this file failed.
    QString FailureReason();

    // The same for a plain file written by hand beside its target: every
    // byte, or false with the file's error naming the cause.
    static bool WriteWhole(QFileDevice& file, const QByteArray& bytes);
    static bool FlushWhole(QFileDevice& file);

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool m_bWriteFailed;
};

#endif // ZELSAVEFILE_H
