#ifndef ZELLOG_H
#define ZELLOG_H

// The process-wide log: time-stamped lines in a text file in a "logs" folder,
// rotated into numbered copies (name.log.1 is the newest) and trimmed to a
// size limit, with its options in a small settings file beside the logs. It
// installs itself as Qt's message handler, so every qDebug/qWarning/qCritical/
// qFatal of the program and of Qt lands in the file.

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class ZelLog : public QObject
{
public:
    enum EventSeverity { Trace = 0, Notification = 1, Warning = 2, Error = 3, Fatal = 4 };
    enum PreferencesOperation { Load = 0, Save = 1 };

    // The one log; null before initialize and after shutdown.
    static ZelLog* m_gLog;

    // Creates the log once and returns it; later calls return it unchanged.
    // An empty output path means the per-user data folder plus "/logs/", an
    // empty settings file name "logsettings.cfg" in the log folder.
    static ZelLog* initialize(const QString& outputPath, const QString& filePrefix,
                              const QString& settingsFileName, bool enable);
    static ZelLog* initialize(const QString& filePrefix);
    static ZelLog* logger();
    // Deletes the log; the message handler stays installed and drops messages.
    static void shutdown();

    explicit ZelLog(const QString& outputPath = QString());
    ~ZelLog() override;

    static QString severityName(int level);
    // Index of a numbered copy: the number after the file name's last ".",
    // or -1 when there is none.
    static int logFileIndex(const QString& fileName);

    void trace(const QString& text);
    void warning(const QString& text);
    void error(const QString& text);
    void fatal(const QString& text);

    // Formats one line at the current time and writes it.
    void write(int level, const QString& text);
    // Writes a finished line to the file.
    void write(const QString& line);
    // The line write(level, text) produces at time now when the previous
    // line was written at time previous.
    QString formatLine(int level, const QString& text, const QDateTime& now,
                       const QDateTime& previous) const;

    void setOutputPath(const QString& path) { m_OutputPath = path; }
    const QString& path() const { return m_OutputPath; }
    void setEnable(bool enable) { m_bLoggingEnabled = enable; }
    bool enabled() const { return m_bLoggingEnabled; }
    void setLogElapsedTime(bool on) { m_bLogElapsedTime = on; }
    bool logElapsedTime() const { return m_bLogElapsedTime; }
    void setLogPipeToConsole(bool on) { m_bLogPipeToConsole = on; }
    bool logPipeToConsole() const { return m_bLogPipeToConsole; }
    void setMaxLogFiles(unsigned count);
    unsigned maxLogFiles() const { return m_nMaxLogFiles; }
    void setMaxLogFileSize(unsigned bytes);
    unsigned maxLogFileSize() const { return m_nMaxLogFileSize; }
    void setFilePrefix(const QString& prefix) { m_FilePrefix = prefix; }
    const QString& filePrefix() const { return m_FilePrefix; }
    void setDateTimeFormat(const QString& format) { m_DateTimeFormat = format; }
    const QString& dateTimeFormat() const { return m_DateTimeFormat; }
    void setElapsedTimePrefix(const QString& prefix) { m_ElapsedTimePrefix = prefix; }
    const QString& elapsedTimePrefix() const { return m_ElapsedTimePrefix; }
    const QString& errorString() const { return m_ErrorString; }
    // The file the log writes to, once a line has opened it.
    const QString& currentFilePath() const { return m_CurrentFilePath; }
    const QString& preferencesFilePath() const { return m_PreferencesFilePath; }

    // Empty: "logsettings.cfg"; a name without "/" lies in the log folder; a
    // name with "/" is used as it is.
    void setPreferencesFileName(const QString& name);
    bool havePreferencesFile() const;
    bool loadPreferences();
    bool savePreferences();
    bool processPreferences(int operation);

    // Flushes and closes the log file; returns whether it was open.
    bool close();

private:
    QString logFileName() const;
    QString logFolder() const;
    QString logFilePath() const;
    void writeToFile(const QString& line);
    QFile* locateLogFile(const QString& line);
    bool open(const QString& fileName);
    void trimLogFile(const QString& line);
    void deleteOldFiles();
    bool isWritingOnThisThread() const;

    QString m_OutputPath;
    unsigned m_nMaxLogFiles;
    unsigned m_nMaxLogFileSize;
    QString m_FilePrefix;
    QString m_FileExtension;
    QFile m_LogFile;
    QString m_ErrorString;
    QString m_CurrentFilePath;
    QString m_PreferencesFilePath;
    bool m_bLoggingEnabled;
    QString m_DateTimeFormat;
    QDateTime m_LastLineTime;
    bool m_bLogElapsedTime;
    QString m_ElapsedTimePrefix;
    bool m_bLogPipeToConsole;
    // Set, with the writer's thread, while a line is being written: a Qt
    // message raised by the log's own file work on that thread is dropped,
    // since waiting for the non-recursive mutex would deadlock.
    std::atomic<bool> m_bBusy;
    std::atomic<Qt::HANDLE> m_WriterThread;
    QMutex m_Mutex;
};

void ZelLog_MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

#endif // ZELLOG_H
