#ifndef CENGINEDATABASE_H
#define CENGINEDATABASE_H

// One motor file in memory: its name, an owned and ordered list of motors with a cursor, and the
// readers and writers of the file formats chosen by the name's ending (RASP ".eng" read and
// written, fixed-column ".tqm" read only, XML ".vxe"). Motors go in and out by copy. Operations
// that fail keep a reason in the last-error text; nothing here shows a message itself.
//
// The members are grouped by job; each job's source is named beside its group.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <utility>
#include <vector>

#include "CEngine.h"
#include "CEngineDataPoint.h"
#include "CEngineVendorDatabase.h"

class QFile;
class QIODevice;
class QTextStream;
class ZelSaveFile;
class ZelXmlFile;
class ZelXmlStream;

class CEngineDatabase
{
    Q_DECLARE_TR_FUNCTIONS(CEngineDatabase)

    // ---- Construction, copying and comparison (CEngineDatabase.cpp) ----
public:
    CEngineDatabase();
    // A null name leaves the database untitled.
    explicit CEngineDatabase(const char* name);
    // The name and copies of the motors; every other member starts as in a new database.
    CEngineDatabase(const CEngineDatabase& other);
    // Copies the file name and replaces the motors by copies of other's, in order. Version,
    // extensions, last error, sort keys, cursor and manufacturer list stay.
    CEngineDatabase& operator=(const CEngineDatabase& other);
    virtual ~CEngineDatabase();

    // Version empty, motors deleted, default extensions, last error empty.
    virtual void ClearMembers(bool all);
    // Copies version, clones of the motors, extensions and last error into target (a new
    // database when null); target keeps its file name.
    virtual CEngineDatabase* Clone(CEngineDatabase* target) const;
    CEngineDatabase* Clone() const;
    virtual bool IsIdentical(const CEngineDatabase& other) const;
    virtual void ClearEngineData();
    void ClearEngineList();
    void Cleanup_CEngineDatabase_Resources();

private:
    void deleteEngines();
    void copyEnginesFrom(const CEngineDatabase& other);

    // ---- Element table, its text members and the XML writing built on it (CEngineDatabase.cpp) ----
public:
    virtual int GetElementCount() const;
    virtual int GetElementIndex(const char* name) const;
    virtual const char* GetElementName(int index) const;
    virtual bool GetElement(int index, QString& text) const;
    virtual bool GetElement(const char* name, QString& text) const;
    virtual unsigned SetElement(int index, const QString& text);
    virtual unsigned SetElement(const char* name, const QString& text);
    // SetElement that says whether the element took the text: false for the motor list, which
    // is no text.
    bool ReadElement(int index, const QString& text);
    virtual int GetElementType(int index) const;
    virtual int GetElementDataType(int index) const;
    virtual void* GetElementPointer(int index);
    virtual unsigned WriteXML(ZelXmlFile& writer) const;
    virtual unsigned WriteXMLContent(ZelXmlFile& writer) const;
    virtual unsigned WriteXMLStream(ZelXmlStream& writer) const;
    virtual unsigned WriteXMLContentStream(ZelXmlStream& writer) const;
    virtual bool HasAttributesForOutput() const;
    virtual bool HasNonAttributesForOutput() const;
    virtual int GetContentIndex() const;

    virtual QString GetVersion() const;
    virtual void SetVersion(const QString& version);
    virtual void SetVersion(const char* version);
    virtual QString GetRASP_Ext() const;
    virtual void SetRASP_Ext(const QString& ext);
    virtual void SetRASP_Ext(const char* ext);
    virtual QString GetTQM_Ext() const;
    virtual void SetTQM_Ext(const QString& ext);
    virtual void SetTQM_Ext(const char* ext);
    virtual QString GetVEXALON_Ext() const;
    virtual void SetVEXALON_Ext(const QString& ext);
    virtual void SetVEXALON_Ext(const char* ext);
    virtual QString GetLastError() const;
    virtual void SetLastError(const QString& error);
    virtual void SetLastError(const char* error);
    // What the last read found in its file and did not take, which a save would therefore not
    // write back (content a reader skips), told to the user in one text: the first such thing
    // with its line, and how many more. Empty when the read took everything. Not a member of
    // the element table: it is neither copied nor compared.
    const QString& GetSkippedContent() const { return m_SkippedContent; }
    void SetSkippedContent(const QString& text) { m_SkippedContent = text; }
    // A text of the file as the skipped-content text quotes it: on one line and not longer than a
    // few words.
    static QString ShortQuote(const QString& text);

    static const char* m_CEngineDatabase_ElementName;
    static const char* const m_CEngineDatabase_ElementNames[];
    static const int m_CEngineDatabase_ElementType[];
    static const int m_CEngineDatabase_ElementDataType[];
    static const int m_CEngineDatabase_ElementCount;

private:
    // Declared in element order.
    QString m_Version;
    QList<CEngine*> m_EngineList; // owned
    QString m_RASP_Ext;
    QString m_TQM_Ext;
    QString m_VEXALON_Ext;
    QString m_LastError;
    QString m_SkippedContent;

    // ---- Motor list and cursor, manufacturer names (CEngineDatabase.cpp) ----
public:
    // Takes ownership of the given motor objects; the own motors are deleted.
    virtual void SetEngineList(QList<CEngine*>& list);
    virtual QList<CEngine*>& GetEngineList();
    virtual bool FindEngine(const char* code, const char* mfg, CEngine& out);
    virtual bool GetFirstEngine(CEngine& out);
    virtual bool GetNextEngine(CEngine& out);
    virtual bool GetPreviousEngine(CEngine& out);
    virtual bool GetLastEngine(CEngine& out);
    virtual bool GetCurrentEngine(CEngine& out);
    virtual int GetCurrentEngineIndex() const;
    virtual int GetEngineCount() const;
    virtual bool GetEngine(unsigned long n, CEngine& out);
    virtual void CopyEngine(CEngine& dst, CEngine* src);
    virtual bool AddNewEngine(CEngine& motor);
    virtual bool DeleteCurrentEngine();
    virtual bool RedefineCurrentEngine(const CEngine& motor);

    // One entry per motor: its code, or fallback when the code is empty. Returns the count.
    int GetNameList(QStringList& names, QString& fallback) const;
    bool isManufacturedBy(CEngine* motor, const QString& name, bool exact);
    void setVendorDB(const QString& fileName);
    // Whether the manufacturer list was given a file to look names up in.
    bool hasVendorDB() const { return m_VendorDB.HasName(); }

private:
    unsigned long m_nCurrentEngine = 0; // all bits set: before the first motor
    CEngineVendorDatabase m_VendorDB;

    // ---- Sorting and manufacturer replacement (CEngineDatabase_Sort.cpp) ----
public:
    // Stores the keys and sorts by them.
    bool SortEngines(int primary, int secondary, bool ascending);
    // Sorts the motors in place by the stored keys; false, and nothing changes, without a primary
    // key or motors. The motors stay the same objects and the cursor stays where it was.
    bool SortEngines();
    // Whether a may stand before b under the stored keys.
    bool inSortOrder(CEngine* a, CEngine* b);
    static int compareElement(void* a, void* b, int dataType);
    static void prepEngineCodeForSort(QString& code);
    // Every motor's manufacturer becomes name; a null or empty name changes nothing.
    void setMfgNamesTo(const QString& name);

    int m_nPrimarySortKey = -1;
    int m_nSecondarySortKey = -1;
    bool m_bSortAscending = true;

    // ---- File name and kinds, opening and closing, reading files and saving (CEngineDatabase_OpenSave.cpp) ----
public:
    virtual bool ReadFolder(const QString& folder, const QString& filter = QString());
    virtual bool ReadFileList(QStringList& files);
    // Reads the named file by the reader of its ending; append keeps the motors already held.
    virtual bool ReadCurrentFile(bool append);
    // Reads the motors of the text on device instead of the named file, by the reader of the
    // name's ending as ReadCurrentFile does (the name also goes into messages). A device that is
    // not open is opened for reading and closed again; one that can seek is read from its start.
    bool ReadDevice(QIODevice& device, bool append);
    // Writes every motor as RASP or XML by the name's ending, replacing the file only when
    // everything was written. A RASP save writes nothing when a motor would not read back from
    // the file as it is (CEngine::RASPWriteProblems, then the text read back); the last error
    // names those motors.
    virtual bool SaveAllEngines();

    virtual bool IsUntitled() const;
    // A null name changes nothing.
    virtual void SetDatabaseName(const char* name);
    virtual bool Open(bool forReading);
    virtual bool Open(const char* name, bool forReading);
    // Closes the open file. A file open for writing replaces the target only when everything
    // was written; false when that failed (the last error says why).
    virtual bool Close();
    virtual bool Rewind();

    // One motor file format: its kind (as FileType numbers them), its usual ending, the reader and
    // writer the database uses for it (null: none) and the filter a save dialog offers for it
    // (null where there is no writer). The database's own endings start as the usual ones and
    // can be changed (SetRASP_Ext and the like).
    struct FileFormat {
        int kind;
        const char* ending;
        bool (CEngineDatabase::*reader)();
        bool (CEngineDatabase::*writer)();
        const char* saveFilter;
    };
    enum FileKind { RASPFile = 0, XMLFile = 1, TQMFile = 2 };
    // The formats in the order the readers and writers are chosen by ending: RASP, ".tqm", XML.
    static const FileFormat m_FileFormats[];
    static const int m_FileFormatCount;
    static const FileFormat& FileFormatOfKind(int kind);

    // The ending ext in the letter case given or all in upper case.
    bool IsType(const QString& ext) const;
    bool IsRASPType() const;
    // 0 the RASP extension, 2 the ".tqm" extension, any other kind the XML extension.
    QString FileType(int kind) const;
    bool ForceFileType(const QString& ext);

    // Empty for an untitled file.
    QString m_DatabaseName;

private:
    bool IsOpen() const;
    bool OpenForReading();
    void CloseInput();
    bool OpenForWriting();
    // Commits the write when written and everything reached the file, otherwise drops it; false,
    // with the reason in the last error, when the file was not replaced.
    bool FinishWriting(bool written);
    void DiscardWriting();
    // The XML motor format: reading appends the motors of the named file (or device), saving
    // writes the whole database (CEngineDatabase_File). Both keep a reason in the last error.
    bool ReadXMLEngines();
    bool SaveXMLFile();
    // The first format whose ending the name has and that has a writer (when one is needed).
    const FileFormat* FormatOfName(bool forWriting) const;

    bool m_bReadOK = false;
    // The device ReadDevice was given, while it reads; otherwise the named file is read.
    QIODevice* m_pSourceDevice = nullptr;
    // The named file, while it is open for reading.
    std::unique_ptr<QFile> m_pInputFile;
    // The device being read was opened here, and is closed here.
    bool m_bClosesInput = false;
    // A file open for writing: the writer's stream goes into the target's temporary file.
    std::unique_ptr<ZelXmlFile> m_pWriter;
    std::unique_ptr<ZelSaveFile> m_pSaveFile;

    // ---- Line reader and tokeniser of the text formats (CEngineDatabase_Lines.cpp) ----
public:
    // The line buffer starts with room for 1024 characters, the blank the tokeniser appends and
    // the terminating zero, and grows for a longer line: lines are read whole. An error message
    // quotes at most MaxLineLength characters of a line.
    enum { LineBufferSize = 1026, MaxLineLength = 1024 };

    virtual const char* ReadRawLine(char* buffer, unsigned maxLength);
    virtual bool ReadNextLine();
    virtual bool GetNextChar(int& c);
    virtual bool ParseData(QString& token);
    virtual bool ParseData(double& value);
    virtual bool IsWhitespace(int c) const;

private:
    // Reading lines straight from the file's bytes (see m_bDirectRead).
    bool NextRawLine(int& start, int& end);
    bool NextRawLineAtAnyEnd(int& start, int& end);
    int NextByteInBuffer(char b, int& searched) const;
    int LastLoneCarriageReturn(int from) const;
    bool FillReadBuffer();
    bool AtInputEnd();
    // The next raw line, found (FindRawLine) and then copied as Latin-1 (CopyRawLine).
    int FindRawLine(int& start);
    void CopyRawLine(char* buffer, int start, int length);
    QString QuotedLine() const;
    // The token at the read position of the current line, fetching lines as needed: false when
    // the input ends first. The token is left in the line buffer (m_nTokenStart, m_nTokenLength).
    bool NextToken();
    bool TokenToDouble(double& value) const;
    QString TokenText() const;

    // The device read, null when nothing is open for reading; a text with a byte-order mark is
    // decoded through m_pInputStream.
    QIODevice* m_pInput = nullptr;
    std::unique_ptr<QTextStream> m_pInputStream;
    int m_nLineNumber = 0;
    int m_nLinePos = 0;
    int m_nLineLength = 0;
    std::vector<char> m_LineBuffer = std::vector<char>(LineBufferSize, 0);
    // The comment lines met in front of the current data line.
    QStringList m_PendingComments;
    // A file without byte-order mark is read from its bytes (m_ReadBuffer from m_nReadPos on);
    // one with a mark through the text stream, line by line into m_RawLine.
    bool m_bDirectRead = false;
    QByteArray m_ReadBuffer;
    int m_nReadPos = 0;
    // Where the searches for the next LF and the next CR in m_ReadBuffer stopped.
    int m_nNextLineFeed = 0;
    int m_nNextCarriageReturn = 0;
    // The last CR in m_ReadBuffer known to end a line alone, -1 for none.
    int m_nLastLoneCarriageReturn = -1;
    bool m_bZeroInBuffer = false;
    QString m_RawLine;
    // Where the next line starts in m_RawLine, which a lone CR may have split; -1 when it is used up.
    int m_nRawLinePos = -1;
    // Characters of the line last read up to its first zero character.
    int m_nRawLineLength = 0;
    // Since the last open for reading, a line other than a comment line held something besides
    // blanks, TABs and line ends (a zero byte counts): a file that yields no motor then is no
    // motor file of the format, not an empty one.
    bool m_bContentSeen = false;
    void NoteLineContent(int start, int length);
    // Characters outside Latin-1 met since the last open for reading, which read as "?", with the
    // line and code of the first.
    int m_nUnreadableCharacters = 0;
    int m_nFirstUnreadableLine = 0;
    uint m_nFirstUnreadableCharacter = 0;
    void NoteUnreadableCharacter(const QChar* line, int i, int length);
    // The statement of the characters that read as "?"; empty when there were none.
    QString UnreadableCharactersStatement() const;
    // Adds what the read met on its lines and did not take (characters that read as "?", text
    // after the end of a RASP curve, ".tqm" records not read as they stand) to the skipped-content
    // text: one statement per kind, each naming its first line and how many more there are, in
    // the order of those lines.
    void TellSkippedLines();
    // The rest of the current line from the read position on, from its first character that is
    // neither white space nor a control byte; empty when there is none. The line is used up.
    QString RestOfLine();
    // The comment lines met since the last open for reading, and the line number of the first.
    int m_nCommentLines = 0;
    int m_nFirstCommentLine = 0;
    int m_nTokenStart = 0;
    int m_nTokenLength = 0;

    // ---- RASP format (CEngineDatabase_Rasp.cpp) ----
public:
    virtual bool ReadNextRASPEngine(CEngine& motor);
    virtual bool ParseData(QVector<int>& delays);
    virtual bool ParseData(QList<CEngineDataPoint*>& curve);
    virtual int WriteRawLine(const QString& text);
    virtual bool WriteRASPEngine(CEngine& motor);

private:
    bool ReadRASPFile();
    bool SaveRASPFile();
    // Reads bytes, the text a RASP save wrote for the count motors from first on, back with the
    // RASP reader and compares motor by motor; each difference is one line naming the motor
    // ("Engine 2 (C6): ...").
    QStringList RASPReadBackDifferences(const QByteArray& bytes, int first, int count) const;
    // The last error of a RASP save that was refused: the file, the motor lines (the first few
    // of them) and the way to keep the motors.
    QString RASPRefusal(const QStringList& motorLines) const;
    // A read that yielded no motor from a file with content fails: false, with a last error
    // naming the file, why (notAFile) and the reader's own message when it stopped at a fault.
    bool RefuseContentWithoutMotors(const QString& notAFile);
    // A read that yielded no motor from a file of comment lines (and blank lines) succeeds as an
    // empty list; the skipped-content text then says that the comments are not kept.
    void NoteCommentsWithoutMotors();
    // Appends the comment lines that followed the last motor of the file to motor's comments.
    void KeepTrailingComments(CEngine& motor);
    bool ParseCurvePairs();
    // What stands on the line after the pair that ends motor's curve (ParseData has read it).
    void TakeRestOfCurveLine(const CEngine& motor);
    // The statement of the texts after the end of a curve that were not read; empty for none.
    QString TextsAfterCurvesStatement() const;
    void ReportBadRASPField(const CEngine& motor, int field);
    QString FormatDelaysForRASP(const QVector<int>& delays) const;

    // While a RASP save builds its text, WriteRawLine appends it here as Latin-1 bytes.
    QByteArray* m_pRASPOutput = nullptr;
    // The comment lines after the last motor: those that ReadNextRASPEngine met when it found the
    // end of the input instead of a motor.
    QStringList m_TrailingComments;
    // The lines since the last open for reading that held text after the end of a curve, which
    // is not read: their count, and the first with its line and the code of its motor.
    int m_nTextsAfterCurves = 0;
    int m_nFirstTextAfterCurveLine = 0;
    QString m_FirstTextAfterCurve;
    QString m_FirstTextAfterCurveCode;
    // The time and thrust pairs of the curve being read, kept to reuse their storage.
    std::vector<std::pair<double, double>> m_CurvePairs;

    // ---- Fixed-column ".tqm" format, read only (CEngineDatabase_Tqm.cpp) ----
public:
    virtual bool ReadNextTQMEngine(CEngine& motor);
    virtual int ParseNextTQMLine(QString& code, QString& label, QString& value);

private:
    bool ReadTQMFile();
    void ReportUnreadTQMEntries();

    // Records a read takes otherwise than they stand: header numbers that are none and read as 0,
    // and code records inside a motor (the next motor's, without a separator line in front),
    // whose records then go into the same motor. Their count and the first of them: its line, its
    // value, what it is (a field name, or the code of the motor it stands in) and the code of its
    // motor once read.
    struct TQMNote {
        int count = 0;
        int line = 0;
        QString text;
        QString what;
        QString engine;
        void add(int atLine, const QString& value, const QString& about);
        // Adds the notes of a motor read, whose code is engineCode.
        void add(const TQMNote& motorNotes, const QString& engineCode);
    };
    // Takes the notes of the motor just read into the file's.
    void KeepTQMNotes(const CEngine& motor);
    QString TQMNumbersStatement() const;
    QString TQMInnerCodesStatement() const;
    // Since the last open for reading, of the motors stored.
    TQMNote m_TQMBadNumbers;
    TQMNote m_TQMInnerCodes;

    // Where the last ".tqm" entry read began, and its last numeric header record, which
    // decides whether the motor is stored, or the point record that was no number.
    struct TQMEntry {
        bool handled = false;
        int firstLine = 0;
        QString firstText;
        int decidingRecord = 0;
        int decidingLine = 0;
        QString decidingText;
        bool codeSeen = false;
        // Of this motor; they count once it is stored.
        TQMNote badNumbers;
        TQMNote innerCodes;
    };
    TQMEntry m_TQMEntry;
};

#endif // CENGINEDATABASE_H
