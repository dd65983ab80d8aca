/*
 * Writes timestamped log lines to one file through a process-wide instance, which also receives
 * Qt's own messages through an installed handler. Each line is formatted under a mutex, appended
 * to the file and, if chosen, echoed to the console. Before a write, a file that is already open
 * and would grow past the limit is trimmed in place. A file that is too large when it is first
 * opened is rotated into numbered copies. Options are kept in a config file that initialize loads,
 * or creates when it is missing. logger() returns null until initialize runs, and after shutdown
 * the handler drops messages.
 */
#include "ZelLog.h"

#include "ZelConfigFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>

// Set by initialize and cleared by shutdown or by the destructor of the instance it points to; the
// message handler reads it without taking the mutex.
ZelLog* ZelLog::m_gLog = nullptr;

namespace {

const unsigned kDefaultMaxLogFiles = 10;
// Defaults used until preferences replace them: ten copies of about one million bytes each.
const unsigned kDefaultMaxLogFileSize = 1000000;
// setMaxLogFileSize raises anything smaller to this floor, so a stored 0 becomes 2048.
const unsigned kMinLogFileSize = 2048;
const unsigned kMaxMaxLogFiles = 100;
const char kDefaultDateTimeFormat[] = "yyyy-MM-dd hh:mm:ss.z";
const char kDefaultElapsedTimePrefix[] = "dT:";
const char kPreferencesSection[] = "config";

QString withSlash(const QString& folder)
{
    // Example: "/tmp/logs" gives "/tmp/logs/", while "/tmp/logs/" is returned unchanged; an empty
    // folder gives "/".
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

ZelLog::ZelLog(const QString& outputPath)
    : m_OutputPath(outputPath)
    , m_nMaxLogFiles(kDefaultMaxLogFiles)
    , m_nMaxLogFileSize(kDefaultMaxLogFileSize)
    , m_FileExtension(QStringLiteral("log"))
    , m_bLoggingEnabled(false)
    , m_DateTimeFormat(QLatin1String(kDefaultDateTimeFormat))
    , m_LastLineTime(QDateTime::currentDateTime())
    , m_bLogElapsedTime(false)
    , m_ElapsedTimePrefix(QLatin1String(kDefaultElapsedTimePrefix))
    , m_bLogPipeToConsole(false)
    , m_bBusy(false)
    , m_WriterThread(nullptr)
{
}

ZelLog::~ZelLog()
{
    if (m_LogFile.isOpen()) {
        m_LogFile.flush();
        m_LogFile.close();
    }
    if (m_gLog == this)
        m_gLog = nullptr;
}

ZelLog* ZelLog::initialize(const QString& outputPath, const QString& filePrefix,
                           const QString& settingsFileName, bool enable)
{
    // A second call returns the existing instance and ignores all of its arguments.
    if (m_gLog)
        return m_gLog;

    m_gLog = new ZelLog(outputPath);
    if (outputPath.isEmpty())
        m_gLog->m_OutputPath = QStandardPaths::writableLocation(QStandardPaths::DataLocation)
                               + QStringLiteral("/logs/");
    qInstallMessageHandler(ZelLog_MessageHandler);
    m_gLog->setEnable(enable);
    m_gLog->setFilePrefix(filePrefix);
    // Called after the output path is final, because setPreferencesFileName puts a bare file name
    // into that folder.
    m_gLog->setPreferencesFileName(settingsFileName);
    // A missing settings file is written from the current options; this
    // fails quietly until the first line has created the log folder.
    if (m_gLog->havePreferencesFile())
        m_gLog->processPreferences(Load);
    else
        m_gLog->processPreferences(Save);
    return m_gLog;
}

ZelLog* ZelLog::initialize(const QString& filePrefix)
{
    // Uses the data-location default folder and the default settings file name, with logging
    // enabled.
    return initialize(QString(), filePrefix, QString(), true);
}

ZelLog* ZelLog::logger()
{
    return m_gLog;
}

void ZelLog::shutdown()
{
    // The pointer is cleared before the delete, so messages raised during destruction are dropped
    // by the handler.
    ZelLog* log = m_gLog;
    m_gLog = nullptr;
    delete log;
}

QString ZelLog::severityName(int level)
{
    // An unknown level gives an empty name, and the line still keeps both of the spaces around it.
    switch (level) {
    case Trace:
        return QCoreApplication::translate("QObject", "Trace");
    case Notification:
        return QCoreApplication::translate("QObject", "Notification");
    case Warning:
        return QCoreApplication::translate("QObject", "Warning");
    case Error:
        return QCoreApplication::translate("QObject", "Error");
    case Fatal:
        return QCoreApplication::translate("QObject", "Fatal");
    default:
        return QString();
    }
}

int ZelLog::logFileIndex(const QString& fileName)
{
    // Takes the number after the last dot: "app.log.3" gives 3, "app.log" gives -1 because "log"
    // is no number, and a name without a dot gives -1.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return -1;
    bool ok = false;
    const int index = fileName.mid(dot + 1).toInt(&ok, 10);
    return ok ? index : -1;
}

void ZelLog::trace(const QString& text)
{
    write(Trace, text);
}

void ZelLog::warning(const QString& text)
{
    write(Warning, text);
}

void ZelLog::error(const QString& text)
{
    write(Error, text);
}

void ZelLog::fatal(const QString& text)
{
    write(Fatal, text);
}

bool ZelLog::isWritingOnThisThread() const
{
    // Lets a call that re-enters on the writing thread, which already holds the mutex, be
    // recognised without trying to lock it.
    return m_bBusy && m_WriterThread == QThread::currentThreadId();
}

QString ZelLog::formatLine(int level, const QString& text, const QDateTime& now,
                           const QDateTime& previous) const
{
    // Layout: the timestamp, a space, the severity and a space, then the prefix and the interval
    // in brackets if chosen, then the text and a newline; with the default prefix an interval of
    // 250 ms reads dT:[250].
    QString line = now.toString(m_DateTimeFormat) + QLatin1Char(' ') + severityName(level)
                   + QLatin1Char(' ');
    // The full date and time, so that a line written after midnight does
    // not show a negative interval.
    if (m_bLogElapsedTime)
        line += m_ElapsedTimePrefix + QStringLiteral("[%1] ").arg(previous.msecsTo(now));
    line += text;
    line += QLatin1Char('\n');
    return line;
}

void ZelLog::write(int level, const QString& text)
{
    // A message raised by our own file work while this thread writes: the
    // mutex is not recursive, so it cannot be written.
    if (isWritingOnThisThread())
        return;

    QMutexLocker locker(&m_Mutex);
    m_WriterThread = QThread::currentThreadId();
    m_bBusy = true;
    const QDateTime now = QDateTime::currentDateTime();
    // The interval runs from the previous line, and m_LastLineTime moves on only after the write,
    // so the first line's interval counts from construction.
    writeToFile(formatLine(level, text, now, m_LastLineTime));
    m_LastLineTime = now;
    m_bBusy = false;
}

void ZelLog::write(const QString& line)
{
    // Takes a line that is already formatted: it adds no timestamp and does not move
    // m_LastLineTime.
    if (!m_bLoggingEnabled || isWritingOnThisThread())
        return;

    QMutexLocker locker(&m_Mutex);
    m_WriterThread = QThread::currentThreadId();
    m_bBusy = true;
    writeToFile(line);
    m_bBusy = false;
}

void ZelLog::writeToFile(const QString& line)
{
    // Checked here as well, so the levelled write, which does not test the flag, still writes
    // nothing while logging is off.
    if (!m_bLoggingEnabled)
        return;

    if (QFile* file = locateLogFile(line)) {
        // toLatin1 replaces characters outside Latin-1 with '?'; the flush after each line keeps
        // the file on disk current line by line.
        file->write(line.toLatin1());
        file->flush();
    }
    if (m_bLogPipeToConsole) {
        // Our own handler would send the echo straight back into the file.
        qInstallMessageHandler(nullptr);
        qDebug() << line;
        qInstallMessageHandler(ZelLog_MessageHandler);
    }
}

QString ZelLog::logFileName() const
{
    // Example: the prefix "app" with the extension "log" gives "app.log"; an empty extension gives
    // just "app".
    if (m_FileExtension.isEmpty())
        return m_FilePrefix;
    return m_FilePrefix + QLatin1Char('.') + m_FileExtension;
}

QString ZelLog::logFolder() const
{
    // Drops one trailing slash, but keeps a lone "/" so the root folder does not become an empty
    // path.
    if (m_OutputPath.length() > 1 && m_OutputPath.endsWith(QLatin1Char('/')))
        return m_OutputPath.left(m_OutputPath.length() - 1);
    return m_OutputPath;
}

QString ZelLog::logFilePath() const
{
    return withSlash(m_OutputPath) + logFileName();
}

QFile* ZelLog::locateLogFile(const QString& line)
{
    // The coming line's character count is added to the file size to decide whether the line would
    // push the file past the limit.
    const qint64 lineLength = line.length();
    if (m_LogFile.isOpen()) {
        const qint64 size = m_LogFile.size();
        // An open file that would overflow is trimmed in place. An empty file is never trimmed, so
        // a single line longer than the limit is still written.
        if (size > 0 && size + lineLength > m_nMaxLogFileSize)
            trimLogFile(line);
    } else {
        const QString path = logFilePath();
        QFileInfo info(path);
        // Creating the folder first lets the open below create the file.
        if (!info.isFile()) {
            QDir().mkpath(logFolder());
            info.refresh();
        }
        if (info.isFile()) {
            const qint64 size = info.size();
            // A file that is already too large when first opened is rotated into numbered copies
            // instead of trimmed; when the copy succeeds, the run starts in a new file.
            if (size > 0 && size + lineLength > m_nMaxLogFileSize)
                deleteOldFiles();
        }
        open(path);
    }
    // Null when the open failed; m_ErrorString then holds the reason, and writeToFile skips the
    // file but still echoes to the console.
    return m_LogFile.isOpen() ? &m_LogFile : nullptr;
}

bool ZelLog::open(const QString& fileName)
{
    if (m_LogFile.isOpen()) {
        m_LogFile.flush();
        m_LogFile.close();
    }
    m_LogFile.setFileName(fileName);
    // ReadWrite rather than append, because trimLogFile has to read the contents back and rewrite
    // them.
    if (!m_LogFile.open(QIODevice::ReadWrite | QIODevice::Text)) {
        m_ErrorString = m_LogFile.errorString();
        return false;
    }
    // Lines of this run follow those already in the file.
    m_LogFile.seek(m_LogFile.size());
    m_CurrentFilePath = fileName;
    return true;
}

void ZelLog::trimLogFile(const QString& line)
{
    // Drops the oldest whole lines until the coming line fits; the file is
    // rewritten in place and left positioned at its end.
    m_LogFile.flush();
    // Text mode is switched off so that readAll returns the stored bytes and the seeks and writes
    // below work on raw offsets.
    m_LogFile.setTextModeEnabled(false);
    m_LogFile.seek(0);
    const QByteArray content = m_LogFile.readAll();
    // Example: with a limit of 2048, a 2000-byte file and a coming line of 100 characters, the
    // excess is 52. The newline search starts at offset 51, and everything up to and including
    // that newline is dropped.
    const qint64 excess = content.size() + qint64(line.length()) - qint64(m_nMaxLogFileSize);
    if (excess > 0) {
        const int newline = content.indexOf('\n', int(excess - 1));
        // With no newline after that point nothing can be kept, and the file is emptied.
        const QByteArray kept = newline < 0 ? QByteArray() : content.mid(newline + 1);
        m_LogFile.resize(0);
        m_LogFile.seek(0);
        m_LogFile.write(kept);
        m_LogFile.flush();
    }
    // Also reached when nothing was cut, so the next write always appends.
    m_LogFile.seek(m_LogFile.size());
    m_LogFile.setTextModeEnabled(true);
}

void ZelLog::deleteOldFiles()
{
    const QString folder = logFolder();
    const QString name = logFileName();
    // Copies are named after the log file plus a dot and a number, for example app.log.1 or
    // app.log.2.
    const QString copyStem = name + QLatin1Char('.');
    const QString folderPrefix = withSlash(m_OutputPath);
    const QString logPath = logFilePath();

    // Lists the folder again on each call. The map is keyed by number, so it iterates in ascending
    // order, and names whose suffix is no number are ignored.
    auto numberedCopies = [&]() {
        QMap<int, QString> copies;
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString& file : files) {
            if (!file.startsWith(copyStem))
                continue;
            bool ok = false;
            const int number = file.mid(copyStem.length()).toInt(&ok, 10);
            if (ok && number >= 0)
                copies.insert(number, file);
        }
        return copies;
    };

    // Move every copy up by one, the highest first so that no rename meets
    // an existing name.
    const QMap<int, QString> copies = numberedCopies();
    for (auto it = copies.cend(); it != copies.cbegin();) {
        --it;
        // A copy numbered 0 is never renamed.
        if (it.key() < 1)
            break;
        // Example with copies 1 and 2: app.log.2 becomes app.log.3 first, then app.log.1 becomes
        // app.log.2, which leaves app.log.1 free.
        QFile::rename(folderPrefix + it.value(),
                      folderPrefix + copyStem + QString::number(it.key() + 1));
    }

    // Only copies that exist are removed, so a stray huge number cannot
    // turn pruning into a long loop.
    const QMap<int, QString> moved = numberedCopies();
    for (auto it = moved.cbegin(); it != moved.cend(); ++it) {
        // With the default limit of 10, any copy numbered 11 or higher after the shift is removed.
        if (it.key() > int(m_nMaxLogFiles))
            QFile::remove(folderPrefix + it.value());
    }

    // The current log goes only once its copy exists; a failed copy leaves
    // it in place and the run appends to it.
    if (QFile::copy(logPath, QStringLiteral("%1.1").arg(logPath)))
        QFile::remove(logPath);
}

void ZelLog::setMaxLogFiles(unsigned count)
{
    // Zero becomes 2, not the default; counts above 100 are capped at 100.
    if (count == 0)
        m_nMaxLogFiles = 2;
    else if (count > kMaxMaxLogFiles)
        m_nMaxLogFiles = kMaxMaxLogFiles;
    else
        m_nMaxLogFiles = count;
}

void ZelLog::setMaxLogFileSize(unsigned bytes)
{
    m_nMaxLogFileSize = qMax(bytes, kMinLogFileSize);
}

void ZelLog::setPreferencesFileName(const QString& name)
{
    // A name that contains a slash is used as a full path. A bare name goes into the output
    // folder, so "x.cfg" with the output path "/var/logs" gives "/var/logs/x.cfg".
    const QString fileName = name.isEmpty() ? QStringLiteral("logsettings.cfg") : name;
    if (fileName.contains(QLatin1Char('/')))
        m_PreferencesFilePath = fileName;
    else
        m_PreferencesFilePath = withSlash(m_OutputPath) + fileName;
}

bool ZelLog::havePreferencesFile() const
{
    return QFileInfo::exists(m_PreferencesFilePath);
}

bool ZelLog::loadPreferences()
{
    return processPreferences(Load);
}

bool ZelLog::savePreferences()
{
    return processPreferences(Save);
}

bool ZelLog::processPreferences(int operation)
{
    const QString section = QLatin1String(kPreferencesSection);
    // On Save, the current members are written whatever the file held before.
    ZelConfigFile config(m_PreferencesFilePath, QStringLiteral("LogSettings"));

    if (operation == Save) {
        config.WriteItem(section, QStringLiteral("maxLogFiles"), m_nMaxLogFiles);
        config.WriteItem(section, QStringLiteral("maxLogFileSize"), m_nMaxLogFileSize);
        config.WriteBool(section, QStringLiteral("loggingEnabled"), m_bLoggingEnabled);
        config.WriteBool(section, QStringLiteral("logElapsedTime"), m_bLogElapsedTime);
        config.WriteItem(section, QStringLiteral("dateTimeFormat"), m_DateTimeFormat);
        config.WriteItem(section, QStringLiteral("elapsedTimePrefix"), m_ElapsedTimePrefix);
        config.WriteItem(section, QStringLiteral("filePrefix"), m_FilePrefix);
        config.WriteBool(section, QStringLiteral("logPipeToConsole"), m_bLogPipeToConsole);
        return config.Save();
    }
    if (operation != Load)
        return false;
    // Load fails without changing any option when the file does not exist.
    if (!havePreferencesFile())
        return false;

    // Items the parse did not reach read as missing and take their defaults.
    const bool loaded = config.Load();

    unsigned number = 0;
    // The setters clamp what was read, so a stored count of 0 gives 2 and a tiny size gives 2048.
    if (config.ReadUint(section, QStringLiteral("maxLogFiles"), kDefaultMaxLogFiles, number))
        setMaxLogFiles(number);
    if (config.ReadUint(section, QStringLiteral("maxLogFileSize"), kDefaultMaxLogFileSize, number))
        setMaxLogFileSize(number);

    bool flag = false;
    // The result of ReadBool is not checked; each member takes whatever flag holds afterwards.
    config.ReadBool(section, QStringLiteral("loggingEnabled"), true, flag);
    m_bLoggingEnabled = flag;
    config.ReadBool(section, QStringLiteral("logElapsedTime"), false, flag);
    m_bLogElapsedTime = flag;

    QString text;
    config.ReadItem(section, QStringLiteral("dateTimeFormat"),
                    QLatin1String(kDefaultDateTimeFormat), text);
    m_DateTimeFormat = text;
    config.ReadItem(section, QStringLiteral("elapsedTimePrefix"),
                    QLatin1String(kDefaultElapsedTimePrefix), text);
    m_ElapsedTimePrefix = text;
    // The prefix defaults to "logdata" here; the constructor leaves it empty until initialize sets
    // one.
    config.ReadItem(section, QStringLiteral("filePrefix"), QStringLiteral("logdata"), text);
    m_FilePrefix = text;

    config.ReadBool(section, QStringLiteral("logPipeToConsole"), false, flag);
    m_bLogPipeToConsole = flag;

    // The load message has already opened the log under the old name; the
    // prefix just read names the file from the next line on.
    QMutexLocker locker(&m_Mutex);
    // Closing is enough, because locateLogFile reopens the file under the new path with the next
    // line.
    if (m_LogFile.isOpen() && m_CurrentFilePath != logFilePath()) {
        m_LogFile.flush();
        m_LogFile.close();
    }
    // Returns whether the parse succeeded, while the options were applied in either case.
    return loaded;
}

// Returns false when no file was open. A later line reopens the file, because locateLogFile opens
// it on demand.
bool ZelLog::close()
{
    QMutexLocker locker(&m_Mutex);
    if (!m_LogFile.isOpen())
        return false;
    m_LogFile.flush();
    m_LogFile.close();
    return true;
}

void ZelLog_MessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt messages that arrive before initialize or after shutdown are dropped.
    ZelLog* log = ZelLog::m_gLog;
    if (!log)
        return;

    // Trace also covers any message type not listed below.
    int level = ZelLog::Trace;
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        level = ZelLog::Trace;
        break;
    case QtWarningMsg:
        level = ZelLog::Warning;
        break;
    case QtCriticalMsg:
        level = ZelLog::Error;
        break;
    case QtFatalMsg:
        level = ZelLog::Fatal;
        break;
    }
    // A fatal message is only logged here; once the handler returns, Qt aborts the program.
    log->write(level, message);
}
