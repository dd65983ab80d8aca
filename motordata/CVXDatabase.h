#ifndef CVXDATABASE_H
#define CVXDATABASE_H

// The line-per-record text database: a header line of column titles, then one
// record per line, fields separated by commas (or TABs when the header holds
// one). Records are read by number through an index of line offsets; records
// are assembled field by field and written through a temporary file and a
// backup. Failures are shown in message boxes titled "Vexalon".

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;
class ZelColor;

class CVXDatabase
{
public:
    // Stands in for the database's modal message boxes while set (tests and
    // batch runs answer through it). question is false for an error box,
    // whose only button is QMessageBox::Ok; the result is the button chosen.
    using MessageBoxHook =
        std::function<int(bool question, const QString& text, int button0, int button1, int button2)>;
    static void SetMessageBoxHook(MessageBoxHook hook);

    CVXDatabase();
    explicit CVXDatabase(const QString& name);
    virtual ~CVXDatabase();

    CVXDatabase(const CVXDatabase&) = delete;
    CVXDatabase& operator=(const CVXDatabase&) = delete;

    virtual void SetParentWidget(QWidget* parent);
    virtual int DisplayError(const QString& text);
    virtual int DisplayQuestion(const QString& text, int button0, int button1, int button2);
    virtual bool PutRecord(CVXDatabase& other);
    virtual int LookupRecord(CVXDatabase& other, int count, int& index);
    virtual int LookupRecord(int field, QString& value);
    virtual bool DeleteRecord(int n);
    virtual bool IsTrue(unsigned n);
    virtual bool GetField(unsigned n, char* buffer, int size);
    virtual QString GetName() const;
    virtual void GetKeyName(QString& key) const;
    virtual bool HasName() const;
    virtual void SetName(const QString& name);
    virtual bool Open(const QString& name);
    virtual bool Open(bool forReading);
    virtual bool DeleteDatabase();
    virtual bool Close();
    virtual bool Create();
    virtual unsigned GetCurrentRecordIndex() const;
    virtual bool EncodeData();
    virtual bool ParseData();
    virtual bool ReadRecord(unsigned n, bool parse);
    virtual bool ReadRecord(unsigned field, const QString& value);
    virtual bool GetDimField(int unitField, int valueField, double& x, int decimals, int units);
    virtual bool GetDimField(int unitField, int valueField, double& a, double& b, int decimals, int units);
    virtual bool GetMassField(int unitField, int valueField, double& x, int decimals, int units);
    virtual bool GetField(unsigned n, int& i);
    virtual bool GetField(unsigned n, bool& b);
    virtual bool GetField(unsigned n, double& x);
    virtual bool GetField(unsigned n, double& a, double& b);
    virtual bool GetField(unsigned n, QString& s);
    virtual bool GetField(unsigned n, ZelColor& c);
    virtual bool GetMassUnits(unsigned n, int& units);
    virtual bool GetDensityUnits(unsigned n, int& units);
    virtual bool GetLinearDensityUnits(unsigned n, int& units);
    virtual bool GetDimUnits(unsigned n, int& units);
    virtual bool PutField(unsigned n, ZelColor& c);
    virtual bool PutDensityField(int unitField, int valueField, double kgPerM3, int decimals);
    virtual bool PutLinearDensityField(int unitField, int valueField, double gPerMm, int decimals);
    virtual bool PutField(unsigned n, int value);
    virtual bool PutField(unsigned n, double value, int decimals);
    virtual bool PutField(unsigned n, double a, double b);
    virtual bool PutField(unsigned n, const QString& text);
    virtual bool PutMassUnits(unsigned n, int units);
    virtual bool PutDensityUnits(unsigned n, int units);
    virtual bool PutLinearDensityUnits(unsigned n, int units);
    virtual bool PutDimUnits(unsigned n, int units);
    virtual bool WriteRecord(int n, bool replace);
    virtual bool AppendRecord();
    virtual unsigned GetRecordCount() const;
    virtual bool prepareForWriteOperation(QString& backup, QString& temp, QFile& tempFile);
    virtual bool replaceDatabase(QString& backup, QString& temp);
    virtual bool BuildIndex();
    virtual void InitMembers();

    unsigned FailedOpenAttempts() const { return m_nFailedOpens; }

    // The fields of the record being assembled for writing.
    const QStringList& WriteFields() const { return m_WriteFields; }
    // The fields of the record last parsed.
    const QStringList& ReadFields() const { return m_ReadFields; }
    // The separator pattern: "[,]" or "[\t]".
    const QString& Separator() const { return m_Separator; }

protected:
    bool m_bIndexed;
    unsigned m_nCurrentRecord;
    unsigned m_nRecordCount;
    int m_nHeaderFieldCount;
    int m_nFieldCount;
    QFile m_File;
    qint64 m_nIndexedSize;
    QDateTime m_IndexedTime;
    std::vector<qint64> m_Offsets;
    QStringList m_ReadFields;
    QStringList m_WriteFields;
    bool m_bOpen;
    bool m_bAppendMode;
    QString m_Name;
    QString m_Record;
    int m_nRecordLength;
    QWidget* m_pParent;
    QString m_Separator;
    unsigned m_nFailedOpens;

    // The separator as a character, for joining and cleaning fields.
    QChar SeparatorChar() const;
    // The companion files "<base>TMP" and "<base>BAK" beside the database.
    void CompanionNames(QString& backup, QString& temp) const;

private:
    bool SeekRecord(unsigned n);
    bool SetWriteField(unsigned n, const QString& text);
    bool CopyRecords(QFile& target, unsigned from, unsigned to);
    void LearnSeparator();
    bool ProbeForAppend(bool& needsLineBreak);
    void DiscardTempFile(QFile& tempFile, const QString& temp);
    // The companion file is the database file itself.
    bool IsOwnFile(const QString& companion) const;
    static QString WriteErrorText(const QString& temp, const QString& error);
    // How a backup swap ended.
    enum SwapResult { Swapped, OldBackupNotRemoved, NotBackedUp, NotReplaced };
    // Puts the temporary file in the database's place: the old backup goes, the database
    // becomes the backup, the temporary file becomes the database. On a failure the database is
    // put back where it can be and the temporary file is removed; each caller words the failure.
    SwapResult SwapInTempFile(const QString& backup, const QString& temp);

    // The header line of an existing file was looked at for its separator.
    bool m_bSeparatorProbed;
};

#endif // CVXDATABASE_H
