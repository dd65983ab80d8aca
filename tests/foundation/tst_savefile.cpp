// The save file: a write that fails, whether it shows at once, part-way or
// only when the buffer is written out at the commit, fails the save with its
// cause and leaves the previous file as it was.

#include "ZelSaveFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

QString fileTooLarge()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

} // namespace

class tst_SaveFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void savesWhole_data();
    void savesWhole();
    void failedSaveNamesCauseAndKeepsOldFile_data();
    void failedSaveNamesCauseAndKeepsOldFile();
    void failureReasonIsEmptyWithoutFailure();
    void plainFileWritesNameTheCause_data();
    void plainFileWritesNameTheCause();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SaveFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Sizes: kept in the buffer until the commit, larger than the buffer in one
// write, and many small writes that fill the buffer more than once.
void tst_SaveFile::savesWhole_data()
{
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<int>("pieces");

    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("small") << 100 << 1;
    QTest::newRow("one large write") << 100000 << 1;
    QTest::newRow("many small writes") << 100 << 1000;
}

void tst_SaveFile::savesWhole()
{
    QFETCH(int, pieceSize);
    QFETCH(int, pieces);
    const QString target = path("whole.dat");
    QVERIFY(writeBytes(target, "old\n"));

    ZelSaveFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray expected;
    for (int i = 0; i < pieces; ++i) {
        const QByteArray piece(pieceSize, char('a' + i % 26));
        QCOMPARE(file.write(piece), qint64(pieceSize));
        expected += piece;
    }
    QString reason = QStringLiteral("stale");
    QVERIFY2(file.Commit(reason), qPrintable(reason));
    QVERIFY(reason.isEmpty());
    QCOMPARE(readBytes(target), expected);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList() << "whole.dat");
}

void tst_SaveFile::failedSaveNamesCauseAndKeepsOldFile_data()
{
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("limit");

    // Fails only when the commit writes the buffer out: a plain QSaveFile
    // reports success here and leaves the target cut.
    QTest::newRow("small, cut part-way at the commit") << 100 << 1 << 64;
    QTest::newRow("small, no room at all") << 100 << 1 << 0;
    // Fails while writing: once at the first byte, once part-way through.
    QTest::newRow("large write, no room at all") << 100000 << 1 << 0;
    QTest::newRow("large write, cut part-way") << 100000 << 1 << 4096;
    // Fails when a full buffer is written out between two small writes.
    QTest::newRow("many small writes, cut part-way") << 100 << 1000 << 20000;
}

void tst_SaveFile::failedSaveNamesCauseAndKeepsOldFile()
{
    QFETCH(int, pieceSize);
    QFETCH(int, pieces);
    QFETCH(int, limit);
    const QString target = path("keep.dat");
    const QByteArray previous = "previous text\n";
    QVERIFY(writeBytes(target, previous));

    bool committed = true;
    QString reason;
    {
        ZelSaveFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
        for (int i = 0; i < pieces; ++i)
            file.write(QByteArray(pieceSize, 'x'));
        committed = file.Commit(reason);
    }
    QVERIFY(!committed);
    QCOMPARE(reason, fileTooLarge());
    QCOMPARE(readBytes(target), previous);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList() << "keep.dat");
}

void tst_SaveFile::failureReasonIsEmptyWithoutFailure()
{
    ZelSaveFile file(path("fine.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("some text\n");
    QCOMPARE(file.FailureReason(), QString());
    file.cancelWriting();
    QString reason;
    QVERIFY(!file.Commit(reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists(path("fine.dat")));
}

// A temporary file written by hand (and renamed over its target afterwards)
// gets the same care from the two helpers.
void tst_SaveFile::plainFileWritesNameTheCause_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");

    QTest::newRow("small, cut part-way at the flush") << 100 << 64;
    QTest::newRow("large, cut part-way") << 100000 << 4096;
}

void tst_SaveFile::plainFileWritesNameTheCause()
{
    QFETCH(int, size);
    QFETCH(int, limit);
    QFile file(path("plain.TMP"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    bool written = true;
    {
        FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
        written = ZelSaveFile::WriteWhole(file, QByteArray(size, 'x')) && ZelSaveFile::FlushWhole(file);
    }
    QVERIFY(!written);
    QCOMPARE(file.errorString(), fileTooLarge());

    QFile roomy(path("roomy.TMP"));
    QVERIFY(roomy.open(QIODevice::WriteOnly));
    QVERIFY(ZelSaveFile::WriteWhole(roomy, QByteArray(size, 'y')));
    QVERIFY(ZelSaveFile::FlushWhole(roomy));
    QCOMPARE(roomy.size(), qint64(size));
}

QTEST_GUILESS_MAIN(tst_SaveFile)
#include "tst_savefile.moc"
