#ifndef ZELSAVEFILE_H
#define ZELSAVEFILE_H

// A QSaveFile that does not lose its failures. Qt 5 keeps small writes in the
// device's buffer and commit() does not count an error of its own final flush,
// so a full disk would replace the old file with a cut one and report success;
// and a write that stops part-way leaves no cause behind. Writers finish with
// Commit, which says whether the target now holds the new text and, if not,
// why.
//
// QSaveFile names its temporary file after the target with ".XXXXXX"
// appended, which does not fit in the folder when the target's own name
// leaves less than those 7 bytes of the longest name allowed; the save then
// fails with "Unknown error". Such a target gets a stand-in beside it
// instead: a new file of a shorter name, which QSaveFile replaces as it would
// the target, and which Commit then renames over the target (a plain
// commit() stops at the stand-in, which goes with this object).

#include <QSaveFile>
#include <QString>

class ZelSaveFile : public QSaveFile
{
public:
    explicit ZelSaveFile(const QString& name);
    // Removes the stand-in of a save that was not committed.
    ~ZelSaveFile() override;

    // Opens the temporary file beside the target (or beside its stand-in).
    bool open(OpenMode mode) override;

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
    bool OpenWithStandIn(OpenMode mode, const QString& target);
    bool MoveStandInOverTarget(QString& reason);
    void DropStandIn();

    bool m_bWriteFailed;
    // While a stand-in takes the text (it is then fileName()): the file it
    // replaces at the commit, and the name this file was given.
    QString m_Target;
    QString m_Name;
};

#endif // ZELSAVEFILE_H
