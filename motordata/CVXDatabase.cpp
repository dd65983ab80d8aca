/*
 * Keeps a table as lines of text: the first line is the header and each later line is one record.
 * Fields are split at a comma or, when the header holds a tab, at a tab. Opening for reading
 * indexes every line's byte offset, rebuilt only when the file's size or time changes, and
 * ReadRecord seeks by that index and parses the line into the read fields. PutField assembles the
 * record to write and EncodeData joins it. AppendRecord adds it at the end in append mode, while
 * WriteRecord and DeleteRecord rebuild the file through a temporary file swapped in with a backup.
 */
#include "CVXDatabase.h"

#include "ZelColor.h"
#include "ZelSaveFile.h"
#include "ZelTokenizer.h"
#include "mathlib.h"
#include "unitslib.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegExp>

#include <cmath>
#include <utility>

namespace {

// Longest piece that one index entry covers; QIODevice::readLine(4096) reads at
// most 4095 bytes, the LF included.
const qint64 kLineBufferSize = 4096;

const char kTabSeparator[] = "[\t]";
const char kCommaSeparator[] = "[,]";

// One hook serves every table in the program; it is empty until SetMessageBoxHook sets it.
CVXDatabase::MessageBoxHook& messageBoxHook()
{
    static CVXDatabase::MessageBoxHook hook;
    return hook;
}

// Some editors save a typographic closing quote where a plain one was meant;
// the database reads such text as if it held the plain quote. The file itself
// is never touched while reading.
void replaceTypographicQuotes(QByteArray& line)
{
    static const QByteArray closingQuote("\xE2\x80\x9D");
    if (line.contains(closingQuote))
        line.replace(closingQuote, "\"");
}

QString decodeUtf8UpToZero(const QByteArray& bytes)
{
    // Text after a zero byte is dropped from the record read; CopyRecords still keeps it.
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), zero < 0 ? bytes.size() : zero);
}

// A field never holds the file's separator nor a line break: either would
// split its record and shift every field or record after it.
QString normalizedFieldText(QString text, QChar separator)
{
    // Example with a comma file: " 3,5 in\n" becomes "3 5 in". Trimming comes first, so line
    // breaks at the edges vanish instead of turning into blanks.
    text = text.trimmed();
    text.replace(separator, QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// Half-up rounding of a value in thousandths, for comparing measured fields.
// Kept in floating point: a field such as "1e300" has no integer of that size.
double thousandths(double value)
{
    // Example: 1.2344 gives 1234 and 1.2346 gives 1235, so they differ, while 1.0 and 1.0004 both
    // give 1000.
    return std::floor(value * 1000.0 + 0.5);
}

bool fieldsEqual(const QString& a, const QString& b, bool numeric)
{
    // Numbers are compared only when both texts parse. Otherwise the texts are compared ignoring
    // case, as unmeasured fields are.
    if (numeric) {
        bool okA = false;
        bool okB = false;
        const double x = a.toDouble(&okA);
        const double y = b.toDouble(&okB);
        if (okA && okB)
            return thousandths(x) == thousandths(y);
    }
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void CVXDatabase::SetMessageBoxHook(MessageBoxHook hook)
{
    // Replaces the hook for all tables; an empty hook brings back the boxes and the log.
    messageBoxHook() = std::move(hook);
}

CVXDatabase::CVXDatabase()
{
    InitMembers();
}

CVXDatabase::CVXDatabase(const QString& name)
{
    InitMembers();
    // With an empty or equal name SetName changes nothing, so the state stays as InitMembers left
    // it.
    SetName(name);
}

CVXDatabase::~CVXDatabase()
{
    if (m_File.isOpen())
        m_File.close();
}

// Resets every member except the name, including the parent widget, the write fields and the
// learned separator. The separator falls back to comma until a header is read.
void CVXDatabase::InitMembers()
{
    m_bIndexed = false;
    m_nCurrentRecord = 0;
    m_nRecordCount = 0;
    m_nHeaderFieldCount = 0;
    m_nFieldCount = 0;
    m_File.setFileName(m_Name);
    m_nIndexedSize = 0;
    m_IndexedTime = QDateTime();
    m_Offsets.clear();
    m_ReadFields.clear();
    m_WriteFields.clear();
    m_bOpen = false;
    m_bAppendMode = false;
    m_Record.clear();
    m_nRecordLength = 0;
    m_pParent = nullptr;
    m_Separator = QString::fromLatin1(kCommaSeparator);
    m_nFailedOpens = 0;
    m_bSeparatorProbed = false;
}

void CVXDatabase::SetName(const QString& name)
{
    // A new name closes the file and drops all state, so the parent widget must be set again
    // afterwards. An empty name is ignored.
    if (!name.isEmpty() && name != m_Name) {
        Close();
        InitMembers();
        m_Name = name;
    }
    // The file object is renamed only while it is closed.
    if (!m_File.isOpen())
        m_File.setFileName(m_Name);
}

void CVXDatabase::SetParentWidget(QWidget* parent)
{
    m_pParent = parent;
}

QString CVXDatabase::GetName() const
{
    return m_Name;
}

bool CVXDatabase::HasName() const
{
    return !m_Name.isEmpty();
}

void CVXDatabase::GetKeyName(QString& key) const
{
    // Only '/' counts as a folder separator, and a name without one gives an empty key. Example:
    // "db/motors.csv" gives "motors_csv".
    const int slash = m_Name.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        key.clear();
        return;
    }
    key = m_Name.mid(slash + 1);
    key.replace(QLatin1Char('.'), QLatin1Char('_'));
}

unsigned CVXDatabase::GetCurrentRecordIndex() const
{
    return m_nCurrentRecord;
}

unsigned CVXDatabase::GetRecordCount() const
{
    return m_nRecordCount;
}

int CVXDatabase::DisplayError(const QString& text)
{
    // The hook's answer is returned as it is; for an error the hook gets false and the OK button
    // only.
    if (const MessageBoxHook& hook = messageBoxHook())
        return hook(false, text, QMessageBox::Ok, 0, 0);
    // A program without widgets has no box to show; the text still reaches the log.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning().noquote() << "Vexalon:" << text;
        return QMessageBox::Ok;
    }
    QMessageBox::information(m_pParent, QStringLiteral("Vexalon"), text, QMessageBox::Ok);
    return QMessageBox::Ok;
}

int CVXDatabase::DisplayQuestion(const QString& text, int button0, int button1, int button2)
{
    if (const MessageBoxHook& hook = messageBoxHook())
        return hook(true, text, button0, button1, button2);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Nobody can answer: take the answer of a box closed with Escape.
        qWarning().noquote() << "Vexalon:" << text;
        // Cancel is tried before No. For Yes, No and Cancel the answer is Cancel, for Yes and No
        // it is No, and with neither offered it is the first button.
        for (const int escape : {int(QMessageBox::Cancel), int(QMessageBox::No)}) {
            if (button0 == escape || button1 == escape || button2 == escape)
                return escape;
        }
        return button0;
    }
    // The three buttons are joined as flags, and a zero button adds nothing.
    const QMessageBox::StandardButtons buttons(button0 | button1 | button2);
    return QMessageBox::question(m_pParent, QStringLiteral("Vexalon"), text, buttons);
}

bool CVXDatabase::DeleteDatabase()
{
    if (!HasName())
        return false;
    Close();
    return QFile::remove(m_Name);
}

// ---------------------------------------------------------------------------
// Opening and reading

bool CVXDatabase::Open(const QString& name)
{
    // A different name resets the table before it opens for reading.
    SetName(name);
    return Open(true);
}

bool CVXDatabase::Open(bool forReading)
{
    // An open table returns true whatever mode is asked for, so readers test m_bAppendMode
    // themselves before trusting it.
    if (m_bOpen)
        return true;

    m_File.setFileName(m_Name);
    if (forReading) {
        if (m_File.open(QIODevice::ReadOnly)) {
            m_bOpen = true;
            m_nFailedOpens = 0;
            const QFileInfo info(m_Name);
            const qint64 size = info.size();
            const QDateTime modified = info.lastModified();
            // The index is rebuilt when it is missing or when the file's size or modification time
            // differs from when it was built. An unchanged file reuses the offsets.
            if (!m_bIndexed || size != m_nIndexedSize || modified != m_IndexedTime) {
                m_nIndexedSize = size;
                m_IndexedTime = modified;
                m_bIndexed = true;
                // A read that stopped early closes the file, and the error box below reports it.
                if (!BuildIndex()) {
                    m_File.close();
                    m_bOpen = false;
                    m_bIndexed = false;
                }
            }
        }
    } else if (m_File.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_bOpen = true;
        m_bIndexed = false;
        m_bAppendMode = true;
        m_Offsets.clear();
        m_nRecordCount = 0;
    }

    if (!m_File.isOpen()) {
        DisplayError(QObject::tr("Unable to open database file: \"%1\"\r\nError #%2 was encountered.\r\n")
                         .arg(m_Name, m_File.errorString()));
        ++m_nFailedOpens;
    }
    // Each real open starts again before record 0.
    m_nCurrentRecord = 0;
    return m_bOpen;
}

bool CVXDatabase::Close()
{
    if (m_File.isOpen())
        m_File.close();
    m_bOpen = false;
    m_bAppendMode = false;
    return true;
}

bool CVXDatabase::BuildIndex()
{
    // Example: "a,b\nc,d\n" gives offsets 0 and 4 and a count of 2, the header included. An empty
    // file gives no offsets and counts as complete, and a line longer than one read is indexed as
    // several entries.
    m_Offsets.clear();
    m_nRecordCount = 0;
    if (!m_File.seek(0))
        return false;

    qint64 offset = 0;
    bool complete = true;
    while (!m_File.atEnd()) {
        const QByteArray line = m_File.readLine(kLineBufferSize);
        if (line.isEmpty()) {
            // An empty read before the end is a read error and is reported as an incomplete index.
            complete = m_File.atEnd();
            break;
        }
        if (m_Offsets.empty()) {
            // Only the header line decides the separator.
            m_Separator = QString::fromLatin1(line.contains('\t') ? kTabSeparator : kCommaSeparator);
        }
        m_Offsets.push_back(offset);
        offset += line.size();
    }
    m_nRecordCount = static_cast<unsigned>(m_Offsets.size());
    return complete;
}

bool CVXDatabase::SeekRecord(unsigned n)
{
    // Callers make sure that n is below the offset count.
    const qint64 offset = m_Offsets[n];
    // Records read in order need no seek, which would drop the read buffer.
    if (m_File.pos() == offset || m_File.seek(offset))
        return true;

    const QString where = QStringLiteral("%1 ReadRecord DB: fileName=%2 seek to nIndex=%3 offset=%4")
                              .arg(QStringLiteral(__FILE__), m_File.fileName())
                              .arg(n)
                              .arg(offset);
    qDebug().noquote() << where + QStringLiteral(" failed. Error: ") + m_File.errorString()
                              + QStringLiteral(" Attempting reopen.");
    Close();
    // The reopen may rebuild the index, so n is checked again against it.
    if (!Open(true) || n >= m_Offsets.size())
        return false;
    if (m_File.seek(m_Offsets[n]))
        return true;
    qDebug().noquote() << where + QStringLiteral(" failed again. Error: ") + m_File.errorString();
    // Reading on from wherever the file stands would hand back some other
    // record under this number.
    return false;
}

bool CVXDatabase::ReadRecord(unsigned n, bool parse)
{
    // Append mode, a failed open and a number past the index all fail before any seek.
    if (m_bAppendMode || !Open(true) || n >= m_Offsets.size())
        return false;
    if (!SeekRecord(n))
        return false;

    QByteArray line = m_File.readLine(kLineBufferSize);
    if (line.isEmpty())
        return false;
    replaceTypographicQuotes(line);
    m_Record = decodeUtf8UpToZero(line);

    // The record ends at the first CR and then at the first LF, so a CR inside a line also cuts
    // off the rest.
    int cut = m_Record.indexOf(QLatin1Char('\r'));
    if (cut >= 0)
        m_Record.truncate(cut);
    cut = m_Record.indexOf(QLatin1Char('\n'));
    if (cut >= 0)
        m_Record.truncate(cut);
    m_nRecordLength = m_Record.length();
    // The current record is set even without parsing; only a parsed header sets the header field
    // count.
    m_nCurrentRecord = n;

    if (parse) {
        ParseData();
        if (n == 0)
            m_nHeaderFieldCount = m_nFieldCount;
    }
    return true;
}

bool CVXDatabase::ReadRecord(unsigned field, const QString& value)
{
    if (m_bAppendMode || !Open(true))
        return false;
    // A linear scan from record 1 with a case-insensitive match. On no match, the last record read
    // stays current and parsed.
    for (unsigned n = 1; n < m_nRecordCount; ++n) {
        if (!ReadRecord(n, true))
            continue;
        QString text;
        if (GetField(field, text) && text.compare(value, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool CVXDatabase::ParseData()
{
    // The field count of the record last parsed is kept here for the header count that ReadRecord
    // takes from record 0.
    m_nFieldCount = ZelTokenizer::Tokenize(m_ReadFields, m_Record, QRegExp(m_Separator), true);
    return true;
}

int CVXDatabase::LookupRecord(int field, QString& value)
{
    if (field < 0)
        return -1;
    // Gives the matching record's number, or -1 for a negative field or no match.
    return ReadRecord(static_cast<unsigned>(field), value) ? static_cast<int>(m_nCurrentRecord) : -1;
}

int CVXDatabase::LookupRecord(CVXDatabase& other, int count, int& index)
{
    index = -1;
    if (count <= 0 || m_bAppendMode || !Open(true))
        return 0;

    // The other table's fields are copied first, because reading records here replaces this
    // table's read fields; this matters when both are the same table.
    const QStringList wanted = other.m_ReadFields;
    // With three fields the comparison is of measured values: field 2 is not
    // compared and numbers are equal to the thousandth.
    const bool measured = (count == 3);
    for (unsigned n = 1; n < m_nRecordCount; ++n) {
        if (!ReadRecord(n, true))
            continue;
        int equal = 0;
        // Fields are compared from field 0, and counting stops at the first difference, so only a
        // leading run of equal fields counts.
        for (int f = 0; f < m_ReadFields.size() && f < wanted.size(); ++f) {
            if (measured && f == 2)
                continue;
            if (!fieldsEqual(m_ReadFields.at(f), wanted.at(f), measured))
                break;
            ++equal;
        }
        // Example with count 3: "Al,6.0,x,2.0004" matches "al,6.0004,y,2.0". Field 0 matches
        // ignoring case, fields 1 and 3 agree to the thousandth, and field 2 is skipped.
        if (equal >= count) {
            index = static_cast<int>(n);
            return equal;
        }
    }
    // When no record reaches count, the result is 0 with index -1.
    return 0;
}

// ---------------------------------------------------------------------------
// Fields of the record last parsed

bool CVXDatabase::GetField(unsigned n, QString& s)
{
    // Fields are those of the record last parsed; a number past them fails and leaves s unchanged.
    if (n >= static_cast<unsigned>(m_ReadFields.size()))
        return false;
    s = m_ReadFields.at(static_cast<int>(n));
    return true;
}

bool CVXDatabase::GetField(unsigned n, char* buffer, int size)
{
    QString text;
    if (!buffer || size <= 0 || !GetField(n, text))
        return false;
    // At most size-1 characters are copied, and a zero always ends the text. Example: size 4 and
    // "abcdef" give "abc".
    const QByteArray bytes = text.left(size - 1).toLatin1();
    memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()));
    buffer[bytes.size()] = '\0';
    return true;
}

bool CVXDatabase::GetField(unsigned n, double& x)
{
    QString text;
    if (!GetField(n, text))
        return false;
    // Text that is no number reads as 0 and still counts as success, as an empty field does.
    x = text.toDouble();
    return true;
}

bool CVXDatabase::GetField(unsigned n, double& a, double& b)
{
    QString text;
    if (!GetField(n, text))
        return false;
    // Example: "1.5|2" gives 1.5 and 2, while text without a bar gives 0 and 0.
    const int bar = text.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        a = 0.0;
        b = 0.0;
    } else {
        a = text.left(bar).toDouble();
        b = text.mid(bar + 1).toDouble();
    }
    return true;
}

bool CVXDatabase::GetField(unsigned n, bool& b)
{
    QString text;
    if (!GetField(n, text))
        return false;
    // Y and N in either case count; anything else is read as an integer. So "2" is true, while
    // "yes" parses as 0 and is false.
    if (text == QLatin1String("Y") || text == QLatin1String("y"))
        b = true;
    else if (text == QLatin1String("N") || text == QLatin1String("n"))
        b = false;
    else
        b = text.toInt() != 0;
    return true;
}

bool CVXDatabase::GetField(unsigned n, int& i)
{
    QString text;
    if (!GetField(n, text))
        return false;
    // Y and N give 1 and 0; anything else goes through toInt, so "yes" gives 0.
    if (text == QLatin1String("Y") || text == QLatin1String("y"))
        i = 1;
    else if (text == QLatin1String("N") || text == QLatin1String("n"))
        i = 0;
    else
        i = text.toInt();
    return true;
}

bool CVXDatabase::GetField(unsigned n, ZelColor& c)
{
    QString text;
    if (!GetField(n, text))
        return false;
    return c.Parse(text) == 0;
}

bool CVXDatabase::IsTrue(unsigned n)
{
    int value = 0;
    // A missing field is false.
    return GetField(n, value) && value != 0;
}

bool CVXDatabase::GetDimUnits(unsigned n, int& units)
{
    QString text;
    if (!GetField(n, text))
        return false;
    // The name is matched as UTF-8; an unknown name shows an error and leaves units unchanged.
    const int code = GetDimFromName(text.toUtf8().constData());
    if (code < 0) {
        DisplayError(QObject::tr("Unknown database dimension units (%1).").arg(text));
        return false;
    }
    units = code;
    return true;
}

bool CVXDatabase::GetMassUnits(unsigned n, int& units)
{
    QString text;
    // Unlike the other unit readers, an empty mass unit fails without a message.
    if (!GetField(n, text) || text.isEmpty())
        return false;
    const int code = GetMassFromName(text.toUtf8().constData());
    if (code < 0) {
        DisplayError(QObject::tr("Unknown database mass units (%1).").arg(text));
        return false;
    }
    units = code;
    return true;
}

bool CVXDatabase::GetDensityUnits(unsigned n, int& units)
{
    QString text;
    if (!GetField(n, text))
        return false;
    int kind = 0;
    int code = -1;
    // Any density kind is accepted here, and the kind is dropped.
    if (!GetDensityFromName(text, kind, code)) {
        DisplayError(QObject::tr("Unknown database density units (%1).").arg(text));
        return false;
    }
    units = code;
    return true;
}

bool CVXDatabase::GetLinearDensityUnits(unsigned n, int& units)
{
    QString text;
    if (!GetField(n, text))
        return false;
    int kind = 0;
    int code = -1;
    // A known unit of another density kind is rejected like an unknown one.
    if (!GetDensityFromName(text, kind, code) || kind != 2) {
        DisplayError(QObject::tr("Unknown database linear density units (%1).").arg(text));
        return false;
    }
    units = code;
    return true;
}

bool CVXDatabase::GetDimField(int unitField, int valueField, double& x, int decimals, int units)
{
    int fileUnits = 0;
    double value = 0.0;
    // Both field numbers must be 0 or more, and on any failure x keeps its value. The value is
    // converted from the file's units to the caller's.
    if (unitField < 0 || valueField < 0 || !GetDimUnits(static_cast<unsigned>(unitField), fileUnits)
        || !GetField(static_cast<unsigned>(valueField), value))
        return false;
    x = ConvertDim(value, fileUnits, units, decimals);
    return true;
}

bool CVXDatabase::GetDimField(int unitField, int valueField, double& a, double& b, int decimals, int units)
{
    int fileUnits = 0;
    double first = 0.0;
    double second = 0.0;
    if (unitField < 0 || valueField < 0 || !GetDimUnits(static_cast<unsigned>(unitField), fileUnits)
        || !GetField(static_cast<unsigned>(valueField), first, second))
        return false;
    a = ConvertDim(first, fileUnits, units, decimals);
    b = ConvertDim(second, fileUnits, units, decimals);
    return true;
}

bool CVXDatabase::GetMassField(int unitField, int valueField, double& x, int decimals, int units)
{
    int fileUnits = 0;
    double value = 0.0;
    if (unitField < 0 || valueField < 0 || !GetMassUnits(static_cast<unsigned>(unitField), fileUnits)
        || !GetField(static_cast<unsigned>(valueField), value))
        return false;
    x = ConvertMass(value, fileUnits, units, decimals);
    return true;
}

// ---------------------------------------------------------------------------
// Assembling a record

QChar CVXDatabase::SeparatorChar() const
{
    // Any separator other than the tab pattern is taken as a comma.
    return m_Separator == QLatin1String(kTabSeparator) ? QLatin1Char('\t') : QLatin1Char(',');
}

bool CVXDatabase::SetWriteField(unsigned n, const QString& text)
{
    // Missing fields before n are filled with empty text. Example: writing field 3 into no fields
    // gives three empty fields and then the text.
    while (static_cast<unsigned>(m_WriteFields.size()) <= n)
        m_WriteFields.append(QString());
    m_WriteFields[static_cast<int>(n)] = text;
    return true;
}

bool CVXDatabase::PutField(unsigned n, const QString& text)
{
    // Before any index exists, the file header is probed once, so the field is cleaned of the
    // separator the existing file uses.
    if (!m_bIndexed && !m_bSeparatorProbed)
        LearnSeparator();
    return SetWriteField(n, normalizedFieldText(text, SeparatorChar()));
}

bool CVXDatabase::PutField(unsigned n, int value)
{
    return PutField(n, QString::number(value));
}

bool CVXDatabase::PutField(unsigned n, double value, int decimals)
{
    // The text always has six digits after the point, whatever decimals asks for in the rounding.
    return PutField(n, QStringLiteral("%1").arg(RoundOff(value, decimals), 0, 'f', 6));
}

bool CVXDatabase::PutField(unsigned n, double a, double b)
{
    // Each value gets six significant digits, and the two are joined by a bar as the pair reader
    // expects; 0.1234567 and 2 give "0.123457|2".
    const QString first = QString::number(a, 'g', 6).trimmed();
    const QString second = QString::number(b, 'g', 6).trimmed();
    return PutField(n, first + QLatin1Char('|') + second);
}

bool CVXDatabase::PutField(unsigned n, ZelColor& c)
{
    QString text;
    c.FormatAs(5, text);
    return PutField(n, text);
}

bool CVXDatabase::PutMassUnits(unsigned n, int units)
{
    switch (units) {
    case 0: return PutField(n, QStringLiteral("oz."));
    case 2: return PutField(n, QStringLiteral("g"));
    default: return PutField(n, QStringLiteral("??"));
    }
}

bool CVXDatabase::PutDimUnits(unsigned n, int units)
{
    switch (units) {
    case 0: return PutField(n, QStringLiteral("in"));
    case 1: return PutField(n, QStringLiteral("mm"));
    case 2: return PutField(n, QStringLiteral("ft"));
    case 3: return PutField(n, QStringLiteral("m"));
    case 6: return PutField(n, QStringLiteral("cm"));
    default: return PutField(n, QStringLiteral("??"));
    }
}

bool CVXDatabase::PutDensityUnits(unsigned n, int units)
{
    switch (units) {
    case 0: return PutField(n, QStringLiteral("lb/ft3"));
    case 1: return PutField(n, QStringLiteral("kg/m3"));
    case 2: return PutField(n, QStringLiteral("g/cm3"));
    default: return PutField(n, QStringLiteral("??"));
    }
}

bool CVXDatabase::PutLinearDensityUnits(unsigned n, int units)
{
    switch (units) {
    case 0: return PutField(n, QStringLiteral("g/mm"));
    case 1: return PutField(n, QStringLiteral("g/cm"));
    case 2: return PutField(n, QStringLiteral("oz/in"));
    default: return PutField(n, QStringLiteral("??"));
    }
}

bool CVXDatabase::PutDensityField(int unitField, int valueField, double kgPerM3, int decimals)
{
    int units = 0;
    // The unit comes from the record last read, not from the fields being written, so the matching
    // record must be read first. The value goes in as kg/m3 and is stored in that unit.
    if (unitField < 0 || valueField < 0 || !GetDensityUnits(static_cast<unsigned>(unitField), units))
        return false;
    return PutField(static_cast<unsigned>(valueField), ConvertDensity(kgPerM3, 1, units, decimals), -1);
}

bool CVXDatabase::PutLinearDensityField(int unitField, int valueField, double gPerMm, int decimals)
{
    int units = 0;
    // The unit is read from the record last parsed; the value, given in g/mm, is stored in that
    // unit.
    if (unitField < 0 || valueField < 0 || !GetLinearDensityUnits(static_cast<unsigned>(unitField), units))
        return false;
    return PutField(static_cast<unsigned>(valueField), ConvertLinearDensity(gPerMm, 0, units, decimals), -1);
}

bool CVXDatabase::PutRecord(CVXDatabase& other)
{
    // The write fields are replaced by the other table's read fields, cleaned of this table's
    // separator.
    m_WriteFields.clear();
    for (int i = 0; i < other.m_ReadFields.size(); ++i)
        PutField(static_cast<unsigned>(i), other.m_ReadFields.at(i));
    return true;
}

bool CVXDatabase::EncodeData()
{
    // Fields assembled before the file's separator was known are cleaned here,
    // so that the separator only ever stands between fields.
    const QChar separator = SeparatorChar();
    QString record;
    for (int i = 0; i < m_WriteFields.size(); ++i) {
        if (i > 0)
            record += separator;
        QString field = m_WriteFields.at(i);
        field.replace(separator, QLatin1Char(' '));
        record += field;
    }
    // Every record ends with LF, and no fields give an empty line.
    record += QLatin1Char('\n');
    m_Record = record;
    m_nRecordLength = m_Record.length();
    return true;
}

// ---------------------------------------------------------------------------
// Writing

void CVXDatabase::CompanionNames(QString& backup, QString& temp) const
{
    // The base ends at the last '.' of the file's own name: a dotted folder
    // name must not lend the companions its dot.
    const int slash = m_Name.lastIndexOf(QLatin1Char('/'));
    const int dot = m_Name.lastIndexOf(QLatin1Char('.'));
    // Example: "/data/parts.csv" gives "/data/parts.TMP" and "/data/parts.BAK", while
    // "/data.v2/parts" gives "/data.v2/partsTMP".
    const QString base = (dot > slash) ? m_Name.left(dot + 1) : m_Name;
    temp = base + QStringLiteral("TMP");
    backup = base + QStringLiteral("BAK");
}

bool CVXDatabase::IsOwnFile(const QString& companion) const
{
    // A database named like its own companion ("list.BAK") would be removed
    // as the old backup or overwritten as the temporary file. Letter case is
    // ignored, as the file systems of macOS ignore it.
    return QFileInfo(companion).absoluteFilePath().compare(QFileInfo(m_Name).absoluteFilePath(),
                                                           Qt::CaseInsensitive)
        == 0;
}

QString CVXDatabase::WriteErrorText(const QString& temp, const QString& error)
{
    return QObject::tr("Unable to write temp database file: \"%1\"\nError: %2.\n").arg(temp, error);
}

bool CVXDatabase::Create()
{
    Close();
    // The write fields are the header and are kept after writing. An existing file is truncated.
    if (m_WriteFields.isEmpty()) {
        DisplayError(QObject::tr("Unable to create database file: \"%1\"\r\nNo header text was provided.\r\n")
                         .arg(m_Name));
        return false;
    }
    m_File.setFileName(m_Name);
    if (!m_File.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        DisplayError(QObject::tr("Unable to create database file: \"%1\"\r\nError #%2 was encountered.\r\n")
                         .arg(m_Name, m_File.errorString()));
        return false;
    }
    EncodeData();
    const QByteArray bytes = m_Record.toUtf8();
    const bool written = m_File.write(bytes) == bytes.size() && m_File.flush();
    const QString error = m_File.errorString();
    m_File.close();
    // The index is dropped so that the next read open indexes the new file.
    m_bIndexed = false;
    m_Offsets.clear();
    m_nRecordCount = 0;
    if (!written) {
        DisplayError(QObject::tr("Unable to create database file: \"%1\"\r\nError #%2 was encountered.\r\n")
                         .arg(m_Name, error));
        return false;
    }
    return true;
}

void CVXDatabase::LearnSeparator()
{
    // Fields assembled for an existing file that was not read yet are cleaned
    // of that file's own separator.
    m_bSeparatorProbed = true;
    QFile probe(m_Name);
    if (!HasName() || !probe.open(QIODevice::ReadOnly))
        return;
    const QByteArray header = probe.readLine(kLineBufferSize);
    if (!header.isEmpty())
        m_Separator = QString::fromLatin1(header.contains('\t') ? kTabSeparator : kCommaSeparator);
}

bool CVXDatabase::ProbeForAppend(bool& needsLineBreak)
{
    // Appending goes on in the file's own separator, and on a line of its own
    // even when the last line has no line end.
    needsLineBreak = false;
    LearnSeparator();
    QFile probe(m_Name);
    if (!HasName() || !probe.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = probe.size();
    char last = '\n';
    // Example: a file ending in "a,b" with no LF makes the record start with a line break. An
    // empty or missing file needs none.
    if (size > 0 && probe.seek(size - 1) && probe.getChar(&last))
        needsLineBreak = (last != '\n');
    return true;
}

bool CVXDatabase::AppendRecord()
{
    // Without this close, an open in read mode would make Open(false) return true without
    // switching to append.
    if (m_bOpen && !m_bAppendMode)
        Close();
    bool needsLineBreak = false;
    // Probing is needed only on entering append mode, since later records follow this table's own
    // LF-ended lines. The file stays open in append mode after the write, so reads fail until
    // Close.
    if (!m_bAppendMode)
        ProbeForAppend(needsLineBreak);
    if (!Open(false))
        return false;
    EncodeData();
    QByteArray bytes = m_Record.toUtf8();
    if (needsLineBreak)
        bytes.prepend('\n');
    if (m_File.write(bytes) != bytes.size() || !m_File.flush()) {
        DisplayError(QObject::tr("Database write failure on: %1\n%2").arg(m_Name, m_File.errorString()));
        return false;
    }
    return true;
}

bool CVXDatabase::prepareForWriteOperation(QString& backup, QString& temp, QFile& tempFile)
{
    CompanionNames(backup, temp);
    tempFile.setFileName(temp);
    QString error;
    // A table named like its own temporary or backup file is refused before anything is opened.
    if (IsOwnFile(temp) || IsOwnFile(backup))
        error = QObject::tr("the database file is named like its temporary or backup file");
    else if (!tempFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        error = tempFile.errorString();
    if (error.isEmpty())
        return true;
    const QString reason = QObject::tr("Unable to open temp database file: \"%1\"\nError: %2.\n").arg(temp, error);
    DisplayError(QObject::tr("Database write failure on: %1\n%2").arg(m_Name, reason));
    return false;
}

bool CVXDatabase::CopyRecords(QFile& target, unsigned from, unsigned to)
{
    // Records are copied as the bytes the index points at, so that the text
    // comes through unchanged: an overlong line stays one line although it is
    // indexed in pieces, and neither a zero byte nor a character cut at a
    // piece's end is lost. Only a CR LF line end becomes LF.
    if (m_bAppendMode || !Open(true))
        return false;
    // The range is half-open, from the record from up to but not including to, so equal bounds
    // copy nothing.
    for (unsigned i = from; i < to; ++i) {
        if (i >= m_Offsets.size() || !SeekRecord(i))
            return false;
        QByteArray bytes = m_File.readLine(kLineBufferSize);
        if (bytes.isEmpty())
            return false;
        if (bytes.endsWith("\r\n"))
            bytes.replace(bytes.size() - 2, 2, "\n");
        else if (!bytes.endsWith('\n') && (i + 1 == to || i + 1 == m_Offsets.size()))
            // The piece that ends the copy, or the file, ends its line.
            bytes.append('\n');
        if (!ZelSaveFile::WriteWhole(target, bytes))
            return false;
    }
    return true;
}

void CVXDatabase::DiscardTempFile(QFile& tempFile, const QString& temp)
{
    tempFile.close();
    QFile::remove(temp);
}

bool CVXDatabase::WriteRecord(int n, bool replace)
{
    const QString incomplete = QObject::tr("The database update could not be completed.");
    if (n < 0) {
        DisplayError(QObject::tr("Invalid record index %1").arg(n) + incomplete);
        return false;
    }
    if (m_bAppendMode) {
        DisplayError(QObject::tr("WriteRecord not allowed in apend mode.") + incomplete);
        return false;
    }
    if (!Open(true))
        return false;
    const unsigned count = m_nRecordCount;
    const unsigned position = static_cast<unsigned>(n);
    // The position may equal the count, which appends; position 0 goes before the header line or
    // replaces it.
    if (position > count) {
        // Past the end there is nothing to insert before or replace.
        DisplayError(QObject::tr("Invalid record index %1").arg(n) + incomplete);
        return false;
    }

    QString backup;
    QString temp;
    QFile tempFile;
    if (!prepareForWriteOperation(backup, temp, tempFile))
        return false;

    bool written = CopyRecords(tempFile, 0, position);
    if (written) {
        EncodeData();
        written = ZelSaveFile::WriteWhole(tempFile, m_Record.toUtf8());
    }
    if (written) {
        // Example with count 5: replacing at 2 copies 0 and 1, the new record, then 3 and 4.
        // Inserting at 2 copies 0 and 1, the new record, then 2 to 4. Replacing at the count
        // appends.
        const unsigned rest = (replace && position < count) ? position + 1 : position;
        written = CopyRecords(tempFile, rest, count);
    }
    // What is still buffered goes out even after a failure: a write cut
    // part-way names its cause only when the rest is tried again.
    const bool flushed = ZelSaveFile::FlushWhole(tempFile);
    written = written && flushed;
    const QString tempError = tempFile.errorString();
    if (!written) {
        // The database and its backup stay as they were.
        DiscardTempFile(tempFile, temp);
        DisplayError(QObject::tr("Database write failure on: %1\n%2").arg(m_Name, WriteErrorText(temp, tempError)));
        return false;
    }

    // The table is closed before the swap, because its file is renamed.
    Close();
    tempFile.close();
    if (!replaceDatabase(backup, temp))
        return false;
    // The index is forced to rebuild, and the result of the reopen does not change the true that
    // is returned.
    m_bIndexed = false;
    Open(true);
    return true;
}

CVXDatabase::SwapResult CVXDatabase::SwapInTempFile(const QString& backup, const QString& temp)
{
    SwapResult result = Swapped;
    // The steps run in order: the old backup is removed, the table is renamed to the backup, and
    // the temporary file is renamed to the table. When the last step fails, the backup is renamed
    // back, and every failure removes the temporary file. On success the previous table stays as
    // the backup.
    if (QFile::exists(backup) && !QFile::remove(backup)) {
        result = OldBackupNotRemoved;
    } else {
        Close();
        if (!QFile::rename(m_Name, backup)) {
            result = NotBackedUp;
        } else if (!QFile::rename(temp, m_Name)) {
            result = NotReplaced;
            QFile::rename(backup, m_Name);
        }
    }
    if (result != Swapped)
        QFile::remove(temp);
    return result;
}

bool CVXDatabase::replaceDatabase(QString& backup, QString& temp)
{
    QString reason;
    // Each failure of the swap gets its own reason in the error box.
    switch (SwapInTempFile(backup, temp)) {
    case Swapped:
        return true;
    case OldBackupNotRemoved:
        reason = QObject::tr("Cannot remove old backup database file:\n \"%1\"\nError: Remove failed.").arg(backup);
        break;
    case NotBackedUp:
        reason = QObject::tr("Cannot backup current database file:\n \"%1\"\nTo: \"%2\"\nError: rename failure.")
                     .arg(m_Name, backup);
        break;
    case NotReplaced:
        reason = QObject::tr("Cannot create new database file:\n\"%1\"\nFrom: \"%2\"\n").arg(m_Name, temp);
        break;
    }
    DisplayError(QObject::tr("Database backup failure on: %1\n%2").arg(m_Name, reason));
    return false;
}

bool CVXDatabase::DeleteRecord(int n)
{
    QString backup;
    QString temp;
    CompanionNames(backup, temp);

    // Append mode is left first, because the copy reads the records.
    if (m_bAppendMode)
        Close();
    QString reason;
    if (n < 0) {
        reason = QObject::tr("Invalid index %1.").arg(n);
    } else if (!Open(true)) {
        // Open has already reported its own failure.
        return false;
    } else if (static_cast<unsigned>(n) >= m_nRecordCount) {
        // Record 0, the header, may be deleted like any other.
        reason = QObject::tr("Invalid index %1.").arg(n);
    }

    QFile tempFile(temp);
    if (reason.isEmpty()) {
        QString error;
        if (IsOwnFile(temp) || IsOwnFile(backup))
            error = QObject::tr("the database file is named like its temporary or backup file");
        else if (!tempFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            error = tempFile.errorString();
        if (!error.isEmpty())
            reason = QObject::tr("Unable to open temp database file: \"%1\"\nError #%2 was encountered.\n")
                         .arg(temp, error);
    }
    if (reason.isEmpty()) {
        const unsigned skipped = static_cast<unsigned>(n);
        // Every record except n is copied, and the two ranges together end at the record count.
        bool written = CopyRecords(tempFile, 0, skipped) && CopyRecords(tempFile, skipped + 1, m_nRecordCount);
        // Flushed even after a failure, so that a write cut part-way names its cause.
        const bool flushed = ZelSaveFile::FlushWhole(tempFile);
        written = written && flushed;
        if (!written) {
            reason = WriteErrorText(temp, tempFile.errorString());
            DiscardTempFile(tempFile, temp);
        }
    }
    if (reason.isEmpty()) {
        Close();
        tempFile.close();
        switch (SwapInTempFile(backup, temp)) {
        case Swapped:
            break;
        case OldBackupNotRemoved:
            reason = QObject::tr("Cannot remove old backup database file:\n \"%1\"\n").arg(backup);
            break;
        case NotBackedUp:
            reason = QObject::tr("Cannot backup current database file:\n \"%1\"\nTo: \"%2\"\n").arg(m_Name, backup);
            break;
        case NotReplaced:
            reason = QObject::tr("Cannot create new database file:\n\"%1\"\nFrom: \"%2\"\n").arg(m_Name, temp);
            break;
        }
    }
    if (!reason.isEmpty()) {
        DisplayError(QObject::tr("The database update could not be completed.") + reason);
        return false;
    }
    // The index is rebuilt for the shortened file.
    m_bIndexed = false;
    Open(true);
    return true;
}
