// The save file: a write that fails, whether it shows at once, part-way or
// only when the buffer is written out at the commit, fails the save with its
// cause and leaves the previous file as it was. A name as long as the folder
// allows saves like any other.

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
#include <unistd.h>

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString fileTooLarge()
{
    return systemError(EFBIG);
}

// A file name of exactly bytes bytes (UTF-8) that ends in ending: the letter repeated, then
// ASCII "x" to make up what the letter's bytes do not divide.
QString nameOfBytes(int bytes, const QString& letter = QStringLiteral("n"), const QString& ending = QString())
{
    QString name;
    const int letterBytes = letter.toUtf8().size();
    const int endingBytes = ending.toUtf8().size();
    while (name.toUtf8().size() + letterBytes + endingBytes <= bytes)
        name += letter;
    while (name.toUtf8().size() + endingBytes < bytes)
        name += QLatin1Char('x');
    return name + ending;
}

// The longest name one folder entry may have here: the file system allows 255 bytes.
const int kNameMax = 255;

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
    void longNameSavesWhole_data();
    void longNameSavesWhole();
    void unsavableNameNamesTheCause_data();
    void unsavableNameNamesTheCause();
    void linkToLongNameSavesIntoItsFile();
    void folderInTargetsPlaceFailsTheCommit();
    void plainFileWritesNameTheCause_data();
    void plainFileWritesNameTheCause();

private:
    void requireUsualNameLimit();
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QStringList folder() const { return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SaveFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// The names of the long-name tests are measured against this limit.
void tst_SaveFile::requireUsualNameLimit()
{
    if (::pathconf(QFile::encodeName(m_dir->path()).constData(), _PC_NAME_MAX) != kNameMax)
        QSKIP("The test folder's file system does not allow names of 255 bytes.");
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
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("limit");

    const QString name = QStringLiteral("keep.dat");
    // Fails only when the commit writes the buffer out: a plain QSaveFile
    // reports success here and leaves the target cut.
    QTest::newRow("small, cut part-way at the commit") << name << 100 << 1 << 64;
    QTest::newRow("small, no room at all") << name << 100 << 1 << 0;
    // Fails while writing: once at the first byte, once part-way through.
    QTest::newRow("large write, no room at all") << name << 100000 << 1 << 0;
    QTest::newRow("large write, cut part-way") << name << 100000 << 1 << 4096;
    // Fails when a full buffer is written out between two small writes.
    QTest::newRow("many small writes, cut part-way") << name << 100 << 1000 << 20000;
    // A name too long for the usual temporary name: the shorter one is
    // dropped as well.
    const QString longName = nameOfBytes(250);
    QTest::newRow("long name, cut part-way at the commit") << longName << 100 << 1 << 64;
    QTest::newRow("long name, large write cut part-way") << longName << 100000 << 1 << 4096;
}

void tst_SaveFile::failedSaveNamesCauseAndKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(int, pieceSize);
    QFETCH(int, pieces);
    QFETCH(int, limit);
    if (name.size() > 100)
        requireUsualNameLimit();
    const QString target = path(name);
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
    QCOMPARE(folder(), QStringList() << name);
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

// The usual temporary name is the target's with ".XXXXXX" appended, which
// does not fit beside a name of more than 248 bytes; such a save gets a
// shorter temporary name and otherwise saves as any other: the whole text,
// the permissions of the file it replaces (or those a new file gets), and
// nothing else left in the folder. Bytes count, not letters.
void tst_SaveFile::longNameSavesWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");

    const QChar eAcute(0x00e9);
    const QString rocket = QStringLiteral("\U0001F680");
    QTest::newRow("ordinary name, replaced") << QStringLiteral("plain.eng") << true;
    QTest::newRow("248 bytes, the longest with room for the usual name") << nameOfBytes(kNameMax - 7) << true;
    QTest::newRow("249 bytes, replaced") << nameOfBytes(kNameMax - 6) << true;
    QTest::newRow("250 bytes, replaced") << nameOfBytes(250, "n", ".eng") << true;
    QTest::newRow("250 bytes, new") << nameOfBytes(250, "n", ".eng") << false;
    QTest::newRow("255 bytes, replaced") << nameOfBytes(kNameMax) << true;
    QTest::newRow("255 bytes, new") << nameOfBytes(kNameMax) << false;
    // 129 letters, 254 bytes.
    QTest::newRow("two-byte letters, replaced") << QString(125, eAcute) + ".eng" << true;
    QTest::newRow("two-byte letters, new") << QString(125, eAcute) + ".eng" << false;
    // Letters of four bytes, two UTF-16 units each.
    QTest::newRow("four-byte letters, replaced") << nameOfBytes(252, rocket, ".eng") << true;
}

void tst_SaveFile::longNameSavesWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    requireUsualNameLimit();
    const QString target = path(name);
    QFileDevice::Permissions expected;
    if (existing) {
        QVERIFY(writeBytes(target, "old\n"));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        expected = QFile::permissions(target);
    }

    const QByteArray text = QByteArray("motor data\n").repeated(1000);
    {
        ZelSaveFile file(target);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        QCOMPARE(file.write(text), qint64(text.size()));
        QString reason;
        QVERIFY2(file.Commit(reason), qPrintable(reason));
        QCOMPARE(file.fileName(), target);
    }
    QCOMPARE(readBytes(target), text);
    QCOMPARE(folder(), QStringList() << name);

    // A new file gets the permissions a new file of an ordinary name gets.
    if (!existing) {
        QTemporaryDir other;
        const QString ordinary = other.filePath(QStringLiteral("ordinary.dat"));
        ZelSaveFile file(ordinary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString reason;
        QVERIFY2(file.Commit(reason), qPrintable(reason));
        expected = QFile::permissions(ordinary);
    }
    QCOMPARE(QFile::permissions(target), expected);
}

// Where a save cannot work, it fails, when opening or at the commit, with
// the cause, and the folder keeps what it held.
void tst_SaveFile::unsavableNameNamesTheCause_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readOnly");
    QTest::addColumn<QString>("reason");

    const QString longName = nameOfBytes(250);
    QTest::newRow("name 1 byte too long") << nameOfBytes(kNameMax + 1) << QString() << systemError(ENAMETOOLONG);
    QTest::newRow("two-byte letters, 256 bytes")
        << QString(126, QChar(0x00e9)) + ".eng" << QString() << systemError(ENAMETOOLONG);
    QTest::newRow("ordinary name, missing folder") << QStringLiteral("missing/plain.eng") << QString() << systemError(ENOENT);
    QTest::newRow("long name, missing folder") << "missing/" + longName << QString() << systemError(ENOENT);
    QTest::newRow("long name, read-only folder") << longName << QStringLiteral("folder") << systemError(EACCES);
    // A read-only file is not replaced, though its folder would allow it;
    // %1 is the file.
    QTest::newRow("long name, read-only file")
        << longName << QStringLiteral("file") << QSaveFile::tr("Existing file %1 is not writable");
}

void tst_SaveFile::unsavableNameNamesTheCause()
{
    QFETCH(QString, name);
    QFETCH(QString, readOnly);
    QFETCH(QString, reason);
    requireUsualNameLimit();
    if (!readOnly.isEmpty() && ::geteuid() == 0)
        QSKIP("Read-only files and folders do not stop the superuser.");
    const QString target = path(name);
    QVERIFY(writeBytes(path("other.eng"), "other\n"));
    if (readOnly == QLatin1String("file")) {
        QVERIFY(writeBytes(target, "old\n"));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
    }
    if (readOnly == QLatin1String("folder"))
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QStringList before = folder();

    QString failure;
    {
        ZelSaveFile file(target);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("text\n");
            QVERIFY(!file.Commit(failure));
        } else {
            failure = file.errorString();
        }
    }
    if (readOnly == QLatin1String("folder"))
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(failure, reason.contains(QLatin1String("%1")) ? reason.arg(target) : reason);
    QCOMPARE(folder(), before);
    QCOMPARE(readBytes(path("other.eng")), QByteArray("other\n"));
    if (readOnly == QLatin1String("file"))
        QCOMPARE(readBytes(target), QByteArray("old\n"));
}

// A symbolic link is followed, as for any name: the file it names gets the
// text and the link stays a link.
void tst_SaveFile::linkToLongNameSavesIntoItsFile()
{
    requireUsualNameLimit();
    const QString name = nameOfBytes(250);
    QVERIFY(writeBytes(path(name), "old\n"));
    QVERIFY(QFile::link(name, path("link.eng")));
    ZelSaveFile file(path("link.eng"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("new\n"), qint64(4));
    QString reason;
    QVERIFY2(file.Commit(reason), qPrintable(reason));
    QCOMPARE(readBytes(path(name)), QByteArray("new\n"));
    QVERIFY(QFileInfo(path("link.eng")).isSymLink());
    QCOMPARE(folder(), QStringList() << "link.eng" << name);
}

// When the target's place is taken while the text is written (here by a
// folder), the last step fails with its cause and the shorter temporary file
// does not stay behind.
void tst_SaveFile::folderInTargetsPlaceFailsTheCommit()
{
    requireUsualNameLimit();
    const QString name = nameOfBytes(250);
    ZelSaveFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("text\n"), qint64(5));
    QVERIFY(QDir(m_dir->path()).mkdir(name));
    QVERIFY(writeBytes(path(name + "/inside"), "inside\n"));
    QString reason;
    QVERIFY(!file.Commit(reason));
    QCOMPARE(reason, systemError(EISDIR));
    QCOMPARE(folder(), QStringList() << name);
    QCOMPARE(readBytes(path(name + "/inside")), QByteArray("inside\n"));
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
