// The process-wide log: line format, rotation and trimming, its own settings
// file, Qt's messages, and the thread rule for messages raised while writing.

#include "ZelLog.h"
#include "ZelConfigFile.h"
#include "ZelXml_ParseManager_Base.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QtTest>

namespace {

// Splits the file on line feeds and drops the empty piece after the final one, so "a\nb\n" gives
// two lines and an empty file gives none, while a last line with no line feed is kept.
QStringList readLines(const QString& path)
{
    QStringList lines = QString::fromLatin1(readBytes(path)).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A finished line of exactly `length` bytes, the line feed included.
QString lineOf(int length, char fill)
{
    // Fills length - 1 characters and adds the line feed, so lineOf(20, 'n') is nineteen 'n' and a
    // line feed, 20 bytes once written as Latin-1.
    return QString(length - 1, QLatin1Char(fill)) + QLatin1Char('\n');
}

// Matches the default date-time format yyyy-MM-dd hh:mm:ss.z, whose z gives milliseconds without
// leading zeros, hence one to three digits.
const char kStamp[] = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{1,3})";

// Raises a Qt message whenever the log asks for the word "Warning", which it
// does while it is writing a line.
class NoisyTranslator : public QTranslator
{
public:
    // Claims to hold translations though none are loaded.
    bool isEmpty() const override { return false; }
    // Returns an empty string in every case, which leaves the caller with the source text, so only
    // the raised warning changes anything.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (armed && qstrcmp(context, "QObject") == 0 && qstrcmp(source, "Warning") == 0)
            qWarning("raised while the log writes");
        return QString();
    }
    // Stays off while the translator is installed and the log set up, so only the write under test
    // raises the nested message.
    bool armed = false;
};

} // namespace

// Each test gets a fresh temporary folder from init, and cleanup shuts down the process-wide
// logger and restores the original message handler, so no logger or handler carries into the next
// test.
class tst_Log : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clampsLimits_data();
    void clampsLimits();
    void namesLevels();
    void logFileIndex_data();
    void logFileIndex();
    void formatsLines();
    void elapsedTimeSpansMidnight();
    void firstLineShowsTimeSinceCreation();
    void placesPreferencesFile();

    void createsFolderAndWritesLatin1();
    void disabledLogWritesNothing();
    void unopenableLogDropsTheLineAndTriesAgain();
    void rotatesOnlyWhenTheFirstLineWouldPassTheLimit_data();
    void rotatesOnlyWhenTheFirstLineWouldPassTheLimit();
    void prunesCopiesAboveTheMaximum();
    void failedCopyKeepsTheLog();
    void trimsOldestLinesDuringARun();
    void otherThreadsWaitInsteadOfDropping();

    void initializeUsesDataFolderAndWritesSettingsLater();
    void initializeTwiceChangesNothing();
    void recordsQtMessages();
    void recordsParseErrorsOnlyWithALog();
    void dropsMessageRaisedWhileWriting();
    void settingsDisableLoggingAfterTheLoadMessage();
    void settingsPrefixTakesEffectAfterTheLoadMessage();
    void brokenSettingsFallBackToDefaults();
    void savesAndLoadsEveryOption();
    void consoleEchoKeepsTheHandler();

private:
    // The trailing slash matters: tests join file names straight onto this folder.
    QString logs() const { return m_dir->path() + QStringLiteral("/logs/"); }
    // Replaced in init, so every test starts with an empty folder, which is removed when it is
    // replaced or the test object goes.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Read once in initTestCase and put back after each test over whatever handler the log
    // installed.
    QtMessageHandler m_testHandler = nullptr;
};

void tst_Log::initTestCase()
{
    // These names, under the data location, make up the folder that
    // initializeUsesDataFolderAndWritesSettingsLater expects the log in.
    QCoreApplication::setOrganizationName(QStringLiteral("TavrelComponents"));
    QCoreApplication::setApplicationName(QStringLiteral("Vexalon_11"));
    // Installing nullptr is the only way to read the current handler; the old one comes back as
    // the return value and is reinstalled at once.
    m_testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(m_testHandler);
}

void tst_Log::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_Log::cleanup()
{
    // Done even for tests that made no process-wide logger; the check shows none survives into the
    // next test.
    ZelLog::shutdown();
    QCOMPARE(ZelLog::logger(), nullptr);
    qInstallMessageHandler(m_testHandler);
}

void tst_Log::clampsLimits_data()
{
    QTest::addColumn<unsigned>("files");
    QTest::addColumn<unsigned>("storedFiles");
    QTest::addColumn<unsigned>("size");
    QTest::addColumn<unsigned>("storedSize");

    // Each row gives the value set and the value expected back: counts above 100 come back as 100,
    // a count of zero as 2, sizes under 2048 as 2048, and other values unchanged.
    QTest::newRow("zero") << 0u << 2u << 0u << 2048u;
    QTest::newRow("small") << 1u << 1u << 100u << 2048u;
    QTest::newRow("ordinary") << 5u << 5u << 5000u << 5000u;
    QTest::newRow("edges") << 100u << 100u << 2048u << 2048u;
    QTest::newRow("large") << 500u << 100u << 4000000000u << 4000000000u;
}

void tst_Log::clampsLimits()
{
    QFETCH(unsigned, files);
    QFETCH(unsigned, storedFiles);
    QFETCH(unsigned, size);
    QFETCH(unsigned, storedSize);
    ZelLog log(logs());
    // Defaults of a new log, checked before any setter runs.
    QCOMPARE(log.maxLogFiles(), 10u);
    QCOMPARE(log.maxLogFileSize(), 1000000u);
    log.setMaxLogFiles(files);
    log.setMaxLogFileSize(size);
    QCOMPARE(log.maxLogFiles(), storedFiles);
    QCOMPARE(log.maxLogFileSize(), storedSize);
}

void tst_Log::namesLevels()
{
    QCOMPARE(ZelLog::severityName(ZelLog::Trace), QStringLiteral("Trace"));
    QCOMPARE(ZelLog::severityName(ZelLog::Notification), QStringLiteral("Notification"));
    QCOMPARE(ZelLog::severityName(ZelLog::Warning), QStringLiteral("Warning"));
    QCOMPARE(ZelLog::severityName(ZelLog::Error), QStringLiteral("Error"));
    QCOMPARE(ZelLog::severityName(ZelLog::Fatal), QStringLiteral("Fatal"));
    // Numbers outside the levels, above or below, have no name.
    QCOMPARE(ZelLog::severityName(7), QString());
    QCOMPARE(ZelLog::severityName(-1), QString());
}

void tst_Log::logFileIndex_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");

    // Only a name ending in a dot and digits gives a number; the log itself, a non-numeric suffix
    // and a name with no dot give -1.
    QTest::newRow("copy") << "brennix.log.3" << 3;
    QTest::newRow("zero") << "brennix.log.0" << 0;
    QTest::newRow("the log") << "brennix.log" << -1;
    QTest::newRow("old") << "brennix.log.old" << -1;
    QTest::newRow("no dot") << "brennix" << -1;
}

void tst_Log::logFileIndex()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(ZelLog::logFileIndex(name), index);
}

void tst_Log::formatsLines()
{
    ZelLog log(logs());
    const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7, 80));
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.z"));
    // The line is stamp, level name and text, separated by single spaces and ended by a line feed.
    QCOMPARE(log.formatLine(ZelLog::Warning, QStringLiteral("disk full"), now, now),
             stamp + QStringLiteral(" Warning disk full\n"));
    // Level 7 has no name, so the two spaces around the empty name remain.
    QCOMPARE(log.formatLine(7, QStringLiteral("odd level"), now, now),
             stamp + QStringLiteral("  odd level\n"));

    log.setLogElapsedTime(true);
    log.setElapsedTimePrefix(QStringLiteral("took:"));
    log.setDateTimeFormat(QStringLiteral("hh:mm"));
    // With elapsed time on, the prefix and the milliseconds since the previous time, here 1500,
    // come between level and text, and the custom format shortens the stamp to 05:06.
    QCOMPARE(log.formatLine(ZelLog::Trace, QStringLiteral("x"), now, now.addMSecs(-1500)),
             QStringLiteral("05:06 Trace took:[1500] x\n"));
}

void tst_Log::elapsedTimeSpansMidnight()
{
    ZelLog log(logs());
    log.setLogElapsedTime(true);
    const QDateTime before(QDate(2026, 12, 14), QTime(23, 59, 59, 900));
    const QDateTime after(QDate(2026, 12, 15), QTime(0, 0, 0, 150));
    // 100 ms to midnight plus 150 ms after it gives 250, so the difference must take in the date;
    // dT: is the default prefix.
    QVERIFY(log.formatLine(ZelLog::Trace, QStringLiteral("late"), after, before)
                .endsWith(QStringLiteral(" Trace dT:[250] late\n")));
}

void tst_Log::firstLineShowsTimeSinceCreation()
{
    QElapsedTimer timer;
    timer.start();
    ZelLog log(logs());
    log.setFilePrefix(QStringLiteral("brennix"));
    log.setEnable(true);
    log.setLogElapsedTime(true);
    // The first line's elapsed value is measured from the log's creation, so this wait sets its
    // lower bound.
    QTest::qWait(30);
    log.trace(QStringLiteral("first"));
    // Read between the two lines, so the first line's value cannot exceed it apart from clock
    // rounding.
    const qint64 upper = timer.elapsed();
    log.trace(QStringLiteral("second"));

    const QStringList lines = readLines(logs() + QStringLiteral("brennix.log"));
    QCOMPARE(lines.size(), 2);
    const QRegularExpression pattern(QStringLiteral("^%1 Trace dT:\\[(\\d+)\\] first$").arg(kStamp));
    const QRegularExpressionMatch match = pattern.match(lines.at(0));
    QVERIFY2(match.hasMatch(), qPrintable(lines.at(0)));
    const qint64 elapsed = match.captured(1).toLongLong();
    // The log reads the wall clock, the timer a monotonic one: allow for
    // their rounding apart.
    QVERIFY2(elapsed >= 28 && elapsed <= upper + 2, qPrintable(lines.at(0)));
}

void tst_Log::placesPreferencesFile()
{
    ZelLog log(QStringLiteral("/var/x/logs"));
    log.setPreferencesFileName(QString());
    // An empty name gives logsettings.cfg in the output folder, with the separator the path lacks
    // added.
    QCOMPARE(log.preferencesFilePath(), QStringLiteral("/var/x/logs/logsettings.cfg"));
    log.setPreferencesFileName(QStringLiteral("mine.cfg"));
    // A relative name goes in the output folder; an absolute one is kept as it is.
    QCOMPARE(log.preferencesFilePath(), QStringLiteral("/var/x/logs/mine.cfg"));
    log.setPreferencesFileName(QStringLiteral("/etc/other.cfg"));
    QCOMPARE(log.preferencesFilePath(), QStringLiteral("/etc/other.cfg"));
    log.setOutputPath(QStringLiteral("/var/y/"));
    log.setPreferencesFileName(QString());
    // The default follows an output path changed after construction.
    QCOMPARE(log.preferencesFilePath(), QStringLiteral("/var/y/logsettings.cfg"));
    // Nothing exists under these folders, so checking, loading and processing the settings all
    // report failure.
    QVERIFY(!log.havePreferencesFile());
    QVERIFY(!log.loadPreferences());
    QVERIFY(!log.processPreferences(2));
}

void tst_Log::createsFolderAndWritesLatin1()
{
    const QString folder = m_dir->path() + QStringLiteral("/a/b/logs/");
    // None of a/b/logs exists yet; the first line has to make the whole chain.
    ZelLog log(folder);
    log.setFilePrefix(QStringLiteral("brennix"));
    log.setEnable(true);
    // With nothing opened yet close reports false; after a line is written it reports true.
    QVERIFY(!log.close());
    log.error(QString::fromUtf8("Zoë paid 5€"));
    QCOMPARE(log.currentFilePath(), folder + QStringLiteral("brennix.log"));
    const QByteArray text = readBytes(folder + QStringLiteral("brennix.log"));
    // The expected bytes are Latin-1: ë as its single byte and the euro sign, which Latin-1 lacks,
    // as '?'.
    QVERIFY2(text.endsWith(" Error Zo\xeb paid 5?\n"), text.constData());
    QVERIFY(log.close());
}

void tst_Log::disabledLogWritesNothing()
{
    ZelLog log(logs());
    log.setFilePrefix(QStringLiteral("brennix"));
    // A new log is off until setEnable(true).
    QVERIFY(!log.enabled());
    log.warning(QStringLiteral("nobody hears this"));
    log.write(QStringLiteral("nor this\n"));
    // Not even the folder is made while the log is off, whether through a level call or write.
    QVERIFY(!QFileInfo::exists(logs()));
}

void tst_Log::unopenableLogDropsTheLineAndTriesAgain()
{
    // A file where the log folder should be: neither folder nor log can be made.
    const QString blocker = m_dir->path() + QStringLiteral("/logs");
    QVERIFY(writeBytes(blocker, "in the way"));
    ZelLog log(logs());
    log.setFilePrefix(QStringLiteral("brennix"));
    log.setEnable(true);
    log.warning(QStringLiteral("lost"));
    // The failure is kept in errorString, nothing is open to close, and the blocking file is left
    // as it was.
    QVERIFY(!log.errorString().isEmpty());
    QVERIFY(!log.close());
    QCOMPARE(readBytes(blocker), QByteArray("in the way"));

    // Once the way is clear the next line creates the folder and the file.
    QVERIFY(QFile::remove(blocker));
    log.warning(QStringLiteral("kept"));
    const QStringList lines = readLines(logs() + QStringLiteral("brennix.log"));
    // Only the second line is there: the dropped one is not held back and written later.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).endsWith(QStringLiteral(" Warning kept")), qPrintable(lines.at(0)));
}

void tst_Log::rotatesOnlyWhenTheFirstLineWouldPassTheLimit_data()
{
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<bool>("rotates");

    // The file is 10 bytes short of the limit.
    QTest::newRow("line of 20 passes the limit") << 20 << true;
    // Against the 2048 limit, 2038 + 10 = 2048 does not pass it and stays in the file, while 2038
    // + 20 = 2058 passes it.
    QTest::newRow("line of 10 fits exactly") << 10 << false;
}

void tst_Log::rotatesOnlyWhenTheFirstLineWouldPassTheLimit()
{
    QFETCH(int, lineLength);
    QFETCH(bool, rotates);
    QVERIFY(QDir().mkpath(logs()));
    const QByteArray old = QByteArray(2037, 'o') + '\n';
    QVERIFY(writeBytes(logs() + "brennix.log", old));
    QVERIFY(writeBytes(logs() + "brennix.log.1", "copy one\n"));
    QVERIFY(writeBytes(logs() + "brennix.log.2", "copy two\n"));

    ZelLog log(logs());
    log.setFilePrefix(QStringLiteral("brennix"));
    log.setEnable(true);
    // Set after construction but before the first write, which is when the file is measured.
    log.setMaxLogFileSize(2048);
    const QString line = lineOf(lineLength, 'n');
    log.write(line);

    if (rotates) {
        // Rotating shifts each copy up by one and moves the old log to copy 1, so the new line
        // starts a fresh file.
        QCOMPARE(readBytes(logs() + "brennix.log"), line.toLatin1());
        QCOMPARE(readBytes(logs() + "brennix.log.1"), old);
        QCOMPARE(readBytes(logs() + "brennix.log.2"), QByteArray("copy one\n"));
        QCOMPARE(readBytes(logs() + "brennix.log.3"), QByteArray("copy two\n"));
    } else {
        QCOMPARE(readBytes(logs() + "brennix.log"), old + line.toLatin1());
        QCOMPARE(readBytes(logs() + "brennix.log.1"), QByteArray("copy one\n"));
        QVERIFY(!QFile::exists(logs() + "brennix.log.3"));
    }

    // Once open, the file is not rotated again during the run.
    log.write(lineOf(2000, 'm'));
    // Without rotation the 2048-byte file now takes a 2000-byte line and still no copy 3 appears;
    // with rotation copy 3 is the one made at the first write.
    QVERIFY(QFile::exists(logs() + "brennix.log.3") == rotates);
}

void tst_Log::prunesCopiesAboveTheMaximum()
{
    QVERIFY(QDir().mkpath(logs()));
    // 3000 bytes already pass the 2048 limit set below, so the first write rotates.
    QVERIFY(writeBytes(logs() + "brennix.log", QByteArray(3000, 'x')));
    for (int i = 0; i <= 5; ++i)
        QVERIFY(writeBytes(logs() + QStringLiteral("brennix.log.%1").arg(i), QByteArray::number(i)));
    // A non-numeric suffix and another prefix, which the pruning must leave alone.
    QVERIFY(writeBytes(logs() + "brennix.log.old", "old"));
    // A copy numbered far above the maximum.
    QVERIFY(writeBytes(logs() + "brennix.log.999999999", "stray"));
    QVERIFY(writeBytes(logs() + "other.log.1", "other"));

    ZelLog log(logs());
    log.setFilePrefix(QStringLiteral("brennix"));
    log.setEnable(true);
    log.setMaxLogFileSize(2048);
    log.setMaxLogFiles(3);
    log.write(QStringLiteral("new\n"));

    QStringList files = QDir(logs()).entryList(QDir::Files);
    files.sort();
    // Copies 1 and 2 move to 2 and 3 and the old log becomes copy 1; nothing numbered above 3
    // remains, the stray included, while copy 0, the .old file and the other prefix are untouched.
    QCOMPARE(files, QStringList() << "brennix.log" << "brennix.log.0" << "brennix.log.1" << "brennix.log.2"
                                  << "brennix.log.3" << "brennix.log.old" << "other.log.1");
    QCOMPARE(readBytes(logs() + "brennix.log"), QByteArray("new\n"));
    QCOMPARE(readBytes(logs() + "brennix.log.1"), QByteArray(3000, 'x'));
    QCOMPARE(readBytes(logs() + "brennix.log.2"), QByteArray("1"));
    QCOMPARE(readBytes(logs() + "brennix.log.3"), QByteArray("2"));
    QCOMPARE(readBytes(logs() + "brennix.log.0"), QByteArray("0"));
    QCOMPARE(readBytes(logs() + "brennix.log.old"), QByteArray("old"));
}

void tst_Log::failedCopyKeepsTheLog()
{
    QVERIFY(QDir().mkpath(logs() + "brennix.log.1"));  // a folder blocks copy number 1
    // 2101 bytes, already over the 2048 limit set below, so the first write attempts a rotation.
    const QByteArray old = QByteArray(2100, 'x') + '\n';
    QVERIFY(writeBytes(logs() + "brennix.log", old));

    ZelLog log(logs());
    log.setFilePrefix(QStringLiteral("brennix"));
    log.setEnable(true);
    log.setMaxLogFileSize(2048);
    log.write(QStringLiteral("after\n"));
    // Copy 1 cannot be made, so the old log stays in place and the line is appended to it instead
    // of being lost.
    QCOMPARE(readBytes(logs() + "brennix.log"), old + "after\n");
}

void tst_Log::trimsOldestLinesDuringARun()
{
    ZelLog log(logs());
    log.setFilePrefix(QStringLiteral("brennix"));
    log.setEnable(true);
    log.setMaxLogFileSize(2048);
    QStringList written;
    for (int i = 0; i < 300; ++i) {
        // Each line is "line", a three-digit number, a space, zero to six 'z' and a line feed, 10
        // to 16 bytes, so 300 of them come to well over 2048.
        const QString line = QStringLiteral("line %1 %2\n").arg(i, 3, 10, QLatin1Char('0')).arg(QString(i % 7, 'z'));
        written << line;
        log.write(line);
        // Checked after every write: the file never passes the limit during the run.
        QVERIFY(QFileInfo(logs() + "brennix.log").size() <= 2048);
    }
    // The file was new and small at the first write, so no rotation happens; trimming alone keeps
    // it in bounds.
    QVERIFY(!QFile::exists(logs() + "brennix.log.1"));
    // What is left is the newest lines, whole and in order, with no room
    // for the line before them.
    const QString text = QString::fromLatin1(readBytes(logs() + "brennix.log"));
    // The count of line feeds in the file says how many of the last written lines should be there.
    const QString tail = written.mid(written.size() - text.count('\n')).join(QString());
    QCOMPARE(text, tail);
    const QString before = written.at(written.size() - text.count('\n') - 1);
    QVERIFY(text.size() + before.size() > 2048);

    // A line longer than the limit empties the file and is written all the same.
    log.write(lineOf(3000, 'L'));
    QCOMPARE(readBytes(logs() + "brennix.log"), lineOf(3000, 'L').toLatin1());
}

void tst_Log::otherThreadsWaitInsteadOfDropping()
{
    ZelLog log(logs());
    log.setFilePrefix(QStringLiteral("brennix"));
    log.setEnable(true);
    log.setLogElapsedTime(true);
    // 900 lines in all, each of which must arrive whole.
    const int threads = 6;
    const int perThread = 150;
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(QThread::create([&log, t] {
            for (int i = 0; i < perThread; ++i)
                log.trace(QStringLiteral("thread %1 line %2").arg(t).arg(i));
        }));
        workers.back()->start();
    }
    for (auto& worker : workers)
        QVERIFY(worker->wait(60000));

    const QStringList lines = readLines(logs() + "brennix.log");
    // Every line from every thread is present, none dropped because another thread was writing.
    QCOMPARE(lines.size(), threads * perThread);
    // The pattern allows a negative elapsed value between lines from different threads, and by
    // anchoring both ends rejects any line broken or joined with another.
    const QRegularExpression pattern(QStringLiteral("^%1 Trace dT:\\[-?\\d+\\] thread \\d line \\d+$").arg(kStamp));
    for (const QString& line : lines)
        QVERIFY2(pattern.match(line).hasMatch(), qPrintable(line));
}

void tst_Log::initializeUsesDataFolderAndWritesSettingsLater()
{
    const QString dataFolder = qEnvironmentVariable("XDG_DATA_HOME");
    // The log's data folder is derived from XDG_DATA_HOME, which must be set for this test.
    QVERIFY2(!dataFolder.isEmpty(), "run through run-test.sh");
    const QString expected = dataFolder + QStringLiteral("/TavrelComponents/Vexalon_11/logs/");
    // Removed first so the log starts without its folder, as the checks below rely on.
    QDir(expected).removeRecursively();

    // This form of initialize, with only a prefix, picks the data folder, turns the log on and
    // uses the default settings file.
    ZelLog* log = ZelLog::initialize(QStringLiteral("brennix"));
    QCOMPARE(ZelLog::logger(), log);
    QCOMPARE(log->path(), expected);
    QVERIFY(log->enabled());
    QCOMPARE(log->filePrefix(), QStringLiteral("brennix"));
    QCOMPARE(log->preferencesFilePath(), expected + QStringLiteral("logsettings.cfg"));
    // No folder yet: the settings could not be written.
    QVERIFY(!QFileInfo::exists(expected));

    log->warning(QStringLiteral("first"));
    QVERIFY(QFileInfo::exists(expected + QStringLiteral("brennix.log")));
    // Making the folder for the first line does not also write the settings.
    QVERIFY(!QFileInfo::exists(expected + QStringLiteral("logsettings.cfg")));

    ZelLog::shutdown();
    ZelLog::initialize(QStringLiteral("brennix"));
    // The second initialize finds the folder and writes the settings there.
    QVERIFY(QFileInfo::exists(expected + QStringLiteral("logsettings.cfg")));
    QDir(expected).removeRecursively();
}

void tst_Log::initializeTwiceChangesNothing()
{
    ZelLog* log = ZelLog::initialize(logs(), QStringLiteral("brennix"), QString(), false);
    // A second call with different folder, prefix, settings name and enable flag returns the same
    // logger and changes none of its values.
    QCOMPARE(ZelLog::initialize(m_dir->path(), QStringLiteral("other"), QStringLiteral("x.cfg"), true), log);
    QCOMPARE(log->path(), logs());
    QCOMPARE(log->filePrefix(), QStringLiteral("brennix"));
    QVERIFY(!log->enabled());
}

void tst_Log::recordsQtMessages()
{
    ZelLog::initialize(logs(), QStringLiteral("brennix"), QString(), true);
    // qDebug and qInfo are recorded as Trace, qWarning as Warning and qCritical as Error.
    qDebug("debug text");
    qInfo("info text");
    qWarning("warning text");
    qCritical("critical text");
    ZelLog::shutdown();
    // After shutdown Qt messages no longer reach the file; the count of four below shows it.
    qWarning("after shutdown");

    const QStringList lines = readLines(logs() + "brennix.log");
    QCOMPARE(lines.size(), 4);
    const QStringList expected = {"Trace debug text", "Trace info text", "Warning warning text",
                                  "Error critical text"};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(QRegularExpression(QStringLiteral("^%1 %2$").arg(kStamp, expected.at(i))).match(lines.at(i)).hasMatch(),
                 qPrintable(lines.at(i)));
}

void tst_Log::recordsParseErrorsOnlyWithALog()
{
    ZelXml_ParseManager_Base manager;
    // Raised before any logger exists: kept by the manager, absent from the log.
    manager.AppendError(QStringLiteral("before the log"), 1016);

    ZelLog::initialize(logs(), QStringLiteral("brennix"), QString(), true);
    manager.AppendError(QStringLiteral("Unknown element \"x\"."), 1016);
    ZelLog::shutdown();

    QCOMPARE(manager.Errors().size(), 2);
    const QStringList lines = readLines(logs() + "brennix.log");
    QCOMPARE(lines.size(), 1);
    // The error is written as a Warning, its code number before the text, the whole wrapped in
    // quotes with the inner quotes escaped.
    QVERIFY2(lines.at(0).endsWith(QStringLiteral(" Warning \"Error: 1016 Unknown element \\\"x\\\".\"")),
             qPrintable(lines.at(0)));
}

void tst_Log::dropsMessageRaisedWhileWriting()
{
    NoisyTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    ZelLog* log = ZelLog::initialize(logs(), QStringLiteral("brennix"), QString(), true);
    translator.armed = true;
    // Written directly, not through Qt's handler (which shields itself from
    // nested messages): the nested message reaches the log while it holds
    // its lock, and waiting for the lock here would hang the test.
    log->warning(QStringLiteral("outer message"));
    translator.armed = false;
    QCoreApplication::removeTranslator(&translator);
    ZelLog::shutdown();

    const QStringList lines = readLines(logs() + "brennix.log");
    // Only the outer message is written; the nested warning is dropped, not queued for later.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).endsWith(QStringLiteral(" Warning outer message")), qPrintable(lines.at(0)));
}

void tst_Log::settingsDisableLoggingAfterTheLoadMessage()
{
    QVERIFY(QDir().mkpath(logs()));
    // Settings turning logging off, with the same prefix as initialize uses.
    QVERIFY(writeBytes(logs() + "logsettings.cfg",
                      "<LogSettings>\n<config>\n<loggingEnabled>no</loggingEnabled>\n"
                      "<filePrefix>brennix</filePrefix>\n</config>\n</LogSettings>\n"));
    ZelLog* log = ZelLog::initialize(logs(), QStringLiteral("brennix"), QString(), true);
    // initialize asked for logging on, but the loaded settings win.
    QVERIFY(!log->enabled());
    // Raised after the settings took effect, so it does not reach the file.
    qWarning("not written");

    const QStringList lines = readLines(logs() + "brennix.log");
    // The one line is the load message, written before the settings turned the log off; the path
    // is escaped because characters such as its dots would otherwise act as pattern syntax.
    QCOMPARE(lines.size(), 1);
    const QString expected = QStringLiteral("^%1 Trace Loading configuration from %2$")
                                 .arg(kStamp, QRegularExpression::escape(logs() + "logsettings.cfg"));
    QVERIFY2(QRegularExpression(expected).match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
}

void tst_Log::settingsPrefixTakesEffectAfterTheLoadMessage()
{
    QVERIFY(QDir().mkpath(logs()));
    // An item the log does not know, a file count, and no prefix.
    QVERIFY(writeBytes(logs() + "logsettings.cfg",
                      "<LogSettings>\n<config>\n<colour>blue</colour>\n<maxLogFiles>4</maxLogFiles>\n"
                      "</config>\n</LogSettings>\n"));
    ZelLog* log = ZelLog::initialize(logs(), QStringLiteral("brennix"), QString(), true);
    // With no filePrefix in the file the prefix falls back to logdata in place of the brennix
    // given to initialize, and the unknown item is passed over.
    QCOMPARE(log->filePrefix(), QStringLiteral("logdata"));
    QCOMPARE(log->maxLogFiles(), 4u);
    qWarning("after loading");

    // The load message went to the file under the old prefix; lines after it go to the new one.
    const QStringList first = readLines(logs() + "brennix.log");
    QCOMPARE(first.size(), 1);
    QVERIFY(first.at(0).contains(QStringLiteral(" Trace Loading configuration from ")));
    const QStringList later = readLines(logs() + "logdata.log");
    QCOMPARE(later.size(), 1);
    QVERIFY(later.at(0).endsWith(QStringLiteral(" Warning after loading")));
    QCOMPARE(log->currentFilePath(), logs() + "logdata.log");
}

void tst_Log::brokenSettingsFallBackToDefaults()
{
    QVERIFY(QDir().mkpath(logs()));
    // Items before the fault are read, the rest take their defaults; a
    // number that is not a whole number keeps the current value.
    QVERIFY(writeBytes(logs() + "logsettings.cfg",
                      "<LogSettings>\n<config>\n<maxLogFiles>many</maxLogFiles>\n"
                      "<maxLogFileSize>5000</maxLogFileSize>\n<logElapsedTime>yes</logElapsedTime>\n"
                      "<broken <filePrefix>custom</filePrefix>\n</config>\n</LogSettings>\n"));
    ZelLog log(logs());
    log.setMaxLogFiles(7);
    log.setPreferencesFileName(QString());
    // The parser reports the fault as a critical message; declaring it expected keeps it out of
    // the output, and the test fails if it never comes.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"ZelErrorHandler::fatalError: "));
    // Loading reports failure, yet the values read before the fault stay applied.
    QVERIFY(!log.loadPreferences());
    // "many" is not a whole number, so the 7 set above remains.
    QCOMPARE(log.maxLogFiles(), 7u);
    QCOMPARE(log.maxLogFileSize(), 5000u);
    QVERIFY(log.logElapsedTime());
    // Reads true although a new log starts off, as disabledLogWritesNothing shows.
    QVERIFY(log.enabled());
    QCOMPARE(log.filePrefix(), QStringLiteral("logdata"));
    QCOMPARE(log.dateTimeFormat(), QStringLiteral("yyyy-MM-dd hh:mm:ss.z"));
    QCOMPARE(log.elapsedTimePrefix(), QStringLiteral("dT:"));
    QVERIFY(!log.logPipeToConsole());
}

void tst_Log::savesAndLoadsEveryOption()
{
    QVERIFY(QDir().mkpath(logs()));
    {
        ZelLog log(logs());
        log.setPreferencesFileName(QString());
        log.setMaxLogFiles(5);
        log.setMaxLogFileSize(4096);
        log.setEnable(true);
        log.setLogElapsedTime(true);
        log.setDateTimeFormat(QStringLiteral("hh:mm:ss"));
        log.setElapsedTimePrefix(QStringLiteral("<dt>"));
        log.setFilePrefix(QStringLiteral("brennix"));
        QVERIFY(log.savePreferences());
    }
    ZelConfigFile saved(logs() + "logsettings.cfg", QStringLiteral("LogSettings"));
    QVERIFY(saved.Load());
    QStringList keys = saved.keyList(QStringLiteral("config"));
    keys.sort();
    // Eight keys, one per option, including the console option never set here.
    QCOMPARE(keys, QStringList() << "dateTimeFormat" << "elapsedTimePrefix" << "filePrefix"
                                 << "logElapsedTime" << "logPipeToConsole" << "loggingEnabled"
                                 << "maxLogFileSize" << "maxLogFiles");
    QString text;
    saved.ReadItem("config", "loggingEnabled", QString(), text);
    // Booleans are stored as yes, numbers as decimal text.
    QCOMPARE(text, QStringLiteral("yes"));
    saved.ReadItem("config", "maxLogFileSize", QString(), text);
    QCOMPARE(text, QStringLiteral("4096"));

    ZelLog log(logs());
    log.setPreferencesFileName(QString());
    // A second log with the default settings name finds the file and takes every value from it.
    QVERIFY(log.havePreferencesFile());
    QVERIFY(log.loadPreferences());
    QCOMPARE(log.maxLogFiles(), 5u);
    QCOMPARE(log.maxLogFileSize(), 4096u);
    QVERIFY(log.enabled());
    QVERIFY(log.logElapsedTime());
    QCOMPARE(log.dateTimeFormat(), QStringLiteral("hh:mm:ss"));
    QCOMPARE(log.elapsedTimePrefix(), QStringLiteral("<dt>"));
    QCOMPARE(log.filePrefix(), QStringLiteral("brennix"));
    QVERIFY(!log.logPipeToConsole());
}

void tst_Log::consoleEchoKeepsTheHandler()
{
    ZelLog* log = ZelLog::initialize(logs(), QStringLiteral("brennix"), QString(), true);
    log->setLogPipeToConsole(true);
    log->trace(QStringLiteral("echoed"));
    // Installing nullptr returns the current handler, which must still be the log's after echo was
    // turned on; it is put straight back.
    QtMessageHandler current = qInstallMessageHandler(nullptr);
    QVERIFY(current == &ZelLog_MessageHandler);
    qInstallMessageHandler(current);
    // The echoed line is also written to the file.
    QCOMPARE(readLines(logs() + "brennix.log").size(), 1);
}

QTEST_GUILESS_MAIN(tst_Log)
#include "tst_log.moc"
