#include "CEngineDatabase.h"
#include "ZelErrorCodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "BufferedWriteDevice.h"
#include "CEngineDatabase_ParseManager.h"
#include "ElementTable.h"
#include "ZelSaveFile.h"
#include "ZelXmlFile.h"
#include "ZelXmlStream.h"
#include "unitslib.h"

namespace {

// The text formats are read and written byte for byte as Latin-1: every byte of a file maps to
// one character and back, so that a file survives a round trip whatever the locale.
const char* const kTextCodec = "ISO-8859-1";
// The XML motor format is always UTF-8, which is what its reader expects.
const char* const kXmlCodec = "UTF-8";

const char* const kDefaultRASPExt = ".eng";
const char* const kDefaultTQMExt = ".tqm";
const char* const kDefaultXMLExt = ".vxe";

enum DatabaseElement {
    ElementVersion = 0,
    ElementEngineList = 1,
    ElementRASPExt = 2,
    ElementTQMExt = 3,
    ElementXMLExt = 4,
    ElementLastError = 5
};

// Record codes of the fixed-column format.
enum TQMRecord {
    TQMCode = 1,
    TQMManufacturer = 3,
    TQMDiameter = 7,
    TQMLength = 8,
    TQMMassUnit = 9,
    TQMPropMass = 11,
    TQMInitMass = 12,
    TQMCommentLine = 18,
    TQMCommentText = 19,
    TQMPoint = 20
};

// Columns of a fixed-column record, counted from 0.
const int kTQMMinRecordLength = 18;
const int kTQMLabelColumn = 4;
const int kTQMLabelLength = 14;
const int kTQMValueColumn = 19;

QString fromUtf8OrEmpty(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Whether value may lie exactly halfway between two six-digit texts: only then is its shortest
// form seven significant digits ending in 5. Such a value is a whole number from 10^6 on, and
// below it a seven-digit number over a power of ten, whose binary significand ends in at least
// 29 zero bits; the cheap test of that spares nearly every value the second conversion.
bool mayBeHalfwayAtSixDigits(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e6) {
        if (magnitude != std::floor(magnitude))
            return false;
    } else {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        if ((bits & ((quint64(1) << 29) - 1)) != 0)
            return false;
    }
    char buffer[40];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    int digits = 0;
    char last = 0;
    for (const char* c = buffer; c != result.ptr && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            ++digits;
            last = *c;
        }
    }
    return digits == 7 && last == '5';
}

// Appends the 'g' form with six significant digits that the RASP format uses (no point
// appended), the text QString::number(value, 'g', 6) gives. std::to_chars makes the same text
// several times faster, which counts for a file of millions of points; it rounds an exact
// halfway value to even where Qt rounds it away from zero, so those few take Qt's path.
void appendRASPNumber(QString& text, double value)
{
    if (value == 0.0) { // also -0, which QString::number writes as "0"
        text += QLatin1Char('0');
        return;
    }
    if (std::isnan(value)) {
        text += QLatin1String("nan");
        return;
    }
    if (mayBeHalfwayAtSixDigits(value)) {
        text += QString::number(value, 'g', 6);
        return;
    }
    char buffer[32];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    text += QLatin1String(buffer, static_cast<int>(result.ptr - buffer));
}

bool startsWithByteOrderMark(const QByteArray& head)
{
    return head.startsWith("\xef\xbb\xbf") || head.startsWith("\xfe\xff") || head.startsWith("\xff\xfe")
        || head.startsWith(QByteArray("\0\0\xfe\xff", 4));
}

bool isTokenSeparator(char c)
{
    return c == ' ' || c == '\t';
}

// Splits at every blank and TAB, keeping empty parts.
QStringList splitAtBlanks(const QString& text)
{
    QStringList parts;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            parts.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    parts.append(text.mid(start));
    return parts;
}

} // namespace

const char* CEngineDatabase::m_CEngineDatabase_ElementName = "engine-database";

const char* const CEngineDatabase::m_CEngineDatabase_ElementNames[] = {
    "version", "engine-list", "rasp-ext", "tqm-ext", "vxe-ext", "last-error"
};

const int CEngineDatabase::m_CEngineDatabase_ElementType[] = {
    ELEMENT_ATTRIBUTE, ELEMENT_COLLECTION, ELEMENT_NOT_WRITTEN,
    ELEMENT_NOT_WRITTEN, ELEMENT_NOT_WRITTEN, ELEMENT_NOT_WRITTEN
};

const int CEngineDatabase::m_CEngineDatabase_ElementDataType[] = {
    DATA_TEXT, DATA_OTHER, DATA_TEXT, DATA_TEXT, DATA_TEXT, DATA_TEXT
};

const int CEngineDatabase::m_CEngineDatabase_ElementCount = 6;

// ---------------------------------------------------------------------------------------------
// Construction, copying, comparison

CEngineDatabase::CEngineDatabase()
    : m_RASP_Ext(QString::fromLatin1(kDefaultRASPExt))
    , m_TQM_Ext(QString::fromLatin1(kDefaultTQMExt))
    , m_VEXALON_Ext(QString::fromLatin1(kDefaultXMLExt))
    , m_nLineNumber(0)
    , m_pFile(nullptr)
    , m_nLinePos(0)
    , m_nLineLength(0)
    , m_bReadOK(false)
    , m_nCurrentEngine(0)
    , m_nPrimarySortKey(-1)
    , m_nSecondarySortKey(-1)
    , m_bSortAscending(true)
{
    ClearMembers(true);
}

CEngineDatabase::CEngineDatabase(const char* name)
    : CEngineDatabase()
{
    SetDatabaseName(name);
}

CEngineDatabase::CEngineDatabase(const CEngineDatabase& other)
    : CEngineDatabase()
{
    operator=(other);
}

CEngineDatabase& CEngineDatabase::operator=(const CEngineDatabase& other)
{
    if (&other == this)
        return *this;
    m_DatabaseName = other.m_DatabaseName;
    copyEnginesFrom(other);
    return *this;
}

CEngineDatabase::~CEngineDatabase()
{
    deleteEngines();
    m_bReadOK = false;
    // A write still open here never finished: keep the old file as it was.
    if (m_pSaveFile)
        FinishWriting(false);
    else
        Close();
}

CEngineDatabase* CEngineDatabase::Clone() const
{
    return new CEngineDatabase(*this);
}

CEngineDatabase* CEngineDatabase::Clone(CEngineDatabase* target) const
{
    if (!target)
        target = new CEngineDatabase();
    if (target == this)
        return target;
    target->m_Version = m_Version;
    target->deleteEngines();
    target->m_EngineList.reserve(m_EngineList.size());
    for (const CEngine* motor : m_EngineList)
        target->m_EngineList.append(motor->Clone(nullptr));
    target->m_RASP_Ext = m_RASP_Ext;
    target->m_TQM_Ext = m_TQM_Ext;
    target->m_VEXALON_Ext = m_VEXALON_Ext;
    target->m_LastError = m_LastError;
    return target;
}

bool CEngineDatabase::IsIdentical(const CEngineDatabase& other) const
{
    if (m_Version != other.m_Version || m_EngineList.size() != other.m_EngineList.size())
        return false;
    for (int i = 0; i < m_EngineList.size(); ++i) {
        if (!m_EngineList.at(i)->IsIdentical(*other.m_EngineList.at(i)))
            return false;
    }
    return m_RASP_Ext == other.m_RASP_Ext && m_TQM_Ext == other.m_TQM_Ext
        && m_VEXALON_Ext == other.m_VEXALON_Ext && m_LastError == other.m_LastError;
}

void CEngineDatabase::ClearMembers(bool /*all*/)
{
    m_Version.clear();
    deleteEngines();
    m_RASP_Ext = QString::fromLatin1(kDefaultRASPExt);
    m_TQM_Ext = QString::fromLatin1(kDefaultTQMExt);
    m_VEXALON_Ext = QString::fromLatin1(kDefaultXMLExt);
    m_LastError.clear();
}

void CEngineDatabase::deleteEngines()
{
    qDeleteAll(m_EngineList);
    m_EngineList.clear();
}

void CEngineDatabase::copyEnginesFrom(const CEngineDatabase& other)
{
    deleteEngines();
    m_EngineList.reserve(other.m_EngineList.size());
    for (const CEngine* motor : other.m_EngineList)
        m_EngineList.append(new CEngine(*motor));
}

void CEngineDatabase::ClearEngineList()
{
    deleteEngines();
}

void CEngineDatabase::Cleanup_CEngineDatabase_Resources()
{
    deleteEngines();
}

void CEngineDatabase::ClearEngineData()
{
    deleteEngines();
    m_bReadOK = false;
}

// ---------------------------------------------------------------------------------------------
// Element-table interface

int CEngineDatabase::GetElementCount() const
{
    return m_CEngineDatabase_ElementCount;
}

int CEngineDatabase::GetElementIndex(const char* name) const
{
    return ElementText::IndexOfName(m_CEngineDatabase_ElementNames, m_CEngineDatabase_ElementCount, name);
}

const char* CEngineDatabase::GetElementName(int index) const
{
    return ElementTableOps::TableEntry<const char*>(m_CEngineDatabase_ElementNames, m_CEngineDatabase_ElementCount, index, nullptr);
}

bool CEngineDatabase::GetElement(int index, QString& text) const
{
    const QString* member = nullptr;
    switch (index) {
    case ElementVersion: member = &m_Version; break;
    case ElementRASPExt: member = &m_RASP_Ext; break;
    case ElementTQMExt: member = &m_TQM_Ext; break;
    case ElementXMLExt: member = &m_VEXALON_Ext; break;
    case ElementLastError: member = &m_LastError; break;
    default: return false; // a negative index, or the motor collection
    }
    if (member->isEmpty())
        return false;
    text = *member;
    return true;
}

bool CEngineDatabase::GetElement(const char* name, QString& text) const
{
    return ElementTableOps::GetElementByName(*this, name, text);
}

unsigned CEngineDatabase::SetElement(int index, const QString& text)
{
    switch (index) {
    case ElementVersion: m_Version = text; break;
    case ElementRASPExt: m_RASP_Ext = text; break;
    case ElementTQMExt: m_TQM_Ext = text; break;
    case ElementXMLExt: m_VEXALON_Ext = text; break;
    case ElementLastError: m_LastError = text; break;
    default: break;
    }
    return ZelErrorCode::Success;
}

unsigned CEngineDatabase::SetElement(const char* name, const QString& text)
{
    return ElementTableOps::SetElementByName(*this, name, text);
}

int CEngineDatabase::GetElementType(int index) const
{
    return ElementTableOps::TableEntry(m_CEngineDatabase_ElementType, m_CEngineDatabase_ElementCount, index, 0);
}

int CEngineDatabase::GetElementDataType(int index) const
{
    return ElementTableOps::TableEntry(m_CEngineDatabase_ElementDataType, m_CEngineDatabase_ElementCount, index, 0);
}

void* CEngineDatabase::GetElementPointer(int index)
{
    switch (index) {
    case ElementVersion: return &m_Version;
    case ElementEngineList: return &m_EngineList;
    case ElementRASPExt: return &m_RASP_Ext;
    case ElementTQMExt: return &m_TQM_Ext;
    case ElementXMLExt: return &m_VEXALON_Ext;
    case ElementLastError: return &m_LastError;
    default: return nullptr;
    }
}

bool CEngineDatabase::HasAttributesForOutput() const
{
    return ElementTableOps::HasAttributesForOutput(*this);
}

bool CEngineDatabase::HasNonAttributesForOutput() const
{
    return ElementTableOps::HasNonAttributesForOutput(*this);
}

int CEngineDatabase::GetContentIndex() const
{
    return ElementTableOps::GetContentIndex(*this);
}

// ---------------------------------------------------------------------------------------------
// Text members

QString CEngineDatabase::GetVersion() const { return m_Version; }
void CEngineDatabase::SetVersion(const QString& version) { m_Version = version; }
void CEngineDatabase::SetVersion(const char* version) { m_Version = fromUtf8OrEmpty(version); }

QString CEngineDatabase::GetRASP_Ext() const { return m_RASP_Ext; }
void CEngineDatabase::SetRASP_Ext(const QString& ext) { m_RASP_Ext = ext; }
void CEngineDatabase::SetRASP_Ext(const char* ext) { m_RASP_Ext = fromUtf8OrEmpty(ext); }

QString CEngineDatabase::GetTQM_Ext() const { return m_TQM_Ext; }
void CEngineDatabase::SetTQM_Ext(const QString& ext) { m_TQM_Ext = ext; }
void CEngineDatabase::SetTQM_Ext(const char* ext) { m_TQM_Ext = fromUtf8OrEmpty(ext); }

QString CEngineDatabase::GetVEXALON_Ext() const { return m_VEXALON_Ext; }
void CEngineDatabase::SetVEXALON_Ext(const QString& ext) { m_VEXALON_Ext = ext; }
void CEngineDatabase::SetVEXALON_Ext(const char* ext) { m_VEXALON_Ext = fromUtf8OrEmpty(ext); }

QString CEngineDatabase::GetLastError() const { return m_LastError; }
void CEngineDatabase::SetLastError(const QString& error) { m_LastError = error; }
void CEngineDatabase::SetLastError(const char* error) { m_LastError = fromUtf8OrEmpty(error); }

void CEngineDatabase::SetDatabaseName(const char* name)
{
    if (name)
        m_DatabaseName = QString::fromUtf8(name);
}

bool CEngineDatabase::IsUntitled() const
{
    return m_DatabaseName.isEmpty();
}

QList<CEngine*>& CEngineDatabase::GetEngineList()
{
    return m_EngineList;
}

void CEngineDatabase::SetEngineList(QList<CEngine*>& list)
{
    if (&list == &m_EngineList)
        return;
    deleteEngines();
    m_EngineList.append(list);
}

// ---------------------------------------------------------------------------------------------
// List and cursor

int CEngineDatabase::GetEngineCount() const
{
    return m_EngineList.size();
}

bool CEngineDatabase::GetEngine(unsigned long n, CEngine& out)
{
    if (n >= static_cast<unsigned long>(m_EngineList.size()))
        return false;
    m_nCurrentEngine = n;
    CopyEngine(out, m_EngineList.at(static_cast<int>(n)));
    return true;
}

bool CEngineDatabase::GetFirstEngine(CEngine& out)
{
    return GetEngine(0, out);
}

bool CEngineDatabase::GetNextEngine(CEngine& out)
{
    return GetEngine(m_nCurrentEngine + 1, out);
}

bool CEngineDatabase::GetPreviousEngine(CEngine& out)
{
    // From the first motor the index wraps to the largest value and names no motor.
    return GetEngine(m_nCurrentEngine - 1, out);
}

bool CEngineDatabase::GetLastEngine(CEngine& out)
{
    return GetEngine(static_cast<unsigned long>(m_EngineList.size()) - 1, out);
}

bool CEngineDatabase::GetCurrentEngine(CEngine& out)
{
    return GetEngine(m_nCurrentEngine, out);
}

int CEngineDatabase::GetCurrentEngineIndex() const
{
    return static_cast<int>(m_nCurrentEngine);
}

void CEngineDatabase::CopyEngine(CEngine& dst, CEngine* src)
{
    if (src && src != &dst)
        dst = *src;
}

bool CEngineDatabase::RedefineCurrentEngine(const CEngine& motor)
{
    if (m_nCurrentEngine >= static_cast<unsigned long>(m_EngineList.size()))
        return false;
    CEngine* current = m_EngineList.at(static_cast<int>(m_nCurrentEngine));
    if (current != &motor)
        *current = motor;
    return true;
}

bool CEngineDatabase::AddNewEngine(CEngine& motor)
{
    m_EngineList.append(new CEngine(motor));
    return true;
}

bool CEngineDatabase::DeleteCurrentEngine()
{
    // A cursor that names no motor (it is not kept in range after a sort or a fresh read)
    // deletes nothing.
    if (m_nCurrentEngine >= static_cast<unsigned long>(m_EngineList.size()))
        return false;
    delete m_EngineList.takeAt(static_cast<int>(m_nCurrentEngine));
    if (m_nCurrentEngine >= static_cast<unsigned long>(m_EngineList.size()))
        --m_nCurrentEngine; // after the last remaining motor: before the first
    return true;
}

bool CEngineDatabase::FindEngine(const char* code, const char* mfg, CEngine& out)
{
    const QString manufacturer = fromUtf8OrEmpty(mfg);
    if (manufacturer.isEmpty())
        return false;

    for (bool found = GetFirstEngine(out); found; found = GetNextEngine(out)) {
        if (out.IsCode(code) && out.GetMfg() == manufacturer)
            return true;
    }
    for (bool found = GetFirstEngine(out); found; found = GetNextEngine(out)) {
        if (out.IsCode(code) && m_VendorDB.namesMatch(out.GetMfg(), manufacturer, false))
            return true;
    }
    return false;
}

int CEngineDatabase::GetNameList(QStringList& names, QString& fallback) const
{
    names.clear();
    names.reserve(m_EngineList.size());
    for (const CEngine* motor : m_EngineList) {
        const QString code = motor->GetCode();
        names.append(code.isEmpty() ? fallback : code);
    }
    return names.size();
}

bool CEngineDatabase::isManufacturedBy(CEngine* motor, const QString& name, bool exact)
{
    return motor && m_VendorDB.namesMatch(motor->GetMfg(), name, exact);
}

void CEngineDatabase::setVendorDB(const QString& fileName)
{
    m_VendorDB.SetName(fileName);
}

// ---------------------------------------------------------------------------------------------
// File kinds

bool CEngineDatabase::IsType(const QString& ext) const
{
    return m_DatabaseName.endsWith(ext, Qt::CaseSensitive)
        || m_DatabaseName.endsWith(ext.toUpper(), Qt::CaseSensitive);
}

bool CEngineDatabase::IsRASPType() const
{
    return IsType(GetRASP_Ext());
}

QString CEngineDatabase::FileType(int kind) const
{
    switch (kind) {
    case 0: return m_RASP_Ext;
    case 2: return m_TQM_Ext;
    default: return m_VEXALON_Ext;
    }
}

bool CEngineDatabase::ForceFileType(const QString& /*ext*/)
{
    return false;
}

// ---------------------------------------------------------------------------------------------
// Opening and closing the text file

bool CEngineDatabase::Open(bool forReading)
{
    if (m_pFile)
        return true;
    if (forReading) {
        m_pFile = new ZelXmlFile(m_DatabaseName);
        if (m_pFile->open(QIODevice::ReadOnly)) {
            m_pFile->setCodec(kTextCodec);
            m_ReadBuffer.clear();
            m_nReadPos = 0;
            m_bZeroInBuffer = false;
            // Latin-1 maps every byte to the character of the same code, so lines are taken
            // from the file's bytes directly; only a file that starts with a byte-order mark
            // goes through the text stream, which decodes it by that mark.
            m_bDirectRead = !startsWithByteOrderMark(m_pFile->m_File.peek(4));
        } else {
            m_LastError = tr("Unable to read engine data file:\n%1\nError: %2")
                              .arg(m_DatabaseName, m_pFile->errorString());
            delete m_pFile;
            m_pFile = nullptr;
        }
    } else {
        OpenForWriting();
    }
    m_nLinePos = 0;
    m_nLineLength = 0;
    return m_pFile != nullptr;
}

bool CEngineDatabase::Open(const char* name, bool forReading)
{
    SetDatabaseName(name);
    return Open(forReading);
}

// A save goes to a temporary file beside the target, which replaces the target only when every
// byte was written (FinishWriting); a failed save leaves the old file as it was.
bool CEngineDatabase::OpenForWriting()
{
    m_pSaveFile.reset(new ZelSaveFile(m_DatabaseName));
    if (!m_pSaveFile->open(QIODevice::WriteOnly)) {
        m_LastError = tr("Unable to write engine data file:\n%1\nError: %2")
                          .arg(m_DatabaseName, m_pSaveFile->errorString());
        m_pSaveFile.reset();
        return false;
    }
    m_pFile = new ZelXmlFile();
    m_pFile->setDevice(m_pSaveFile.get());
    m_bDirectRead = false;
    m_pFile->setCodec(IsRASPType() ? kTextCodec : kXmlCodec);
    return true;
}

bool CEngineDatabase::FinishWriting(bool commit)
{
    bool written = true;
    if (m_pFile) {
        m_pFile->flush();
        written = m_pFile->status() == QTextStream::Ok;
        m_pFile->setDevice(nullptr);
        delete m_pFile;
        m_pFile = nullptr;
    }
    if (!m_pSaveFile)
        return written;

    std::unique_ptr<ZelSaveFile> target = std::move(m_pSaveFile);
    if (!commit)
        return false; // the temporary file is removed with its save file

    // A small file is still in the device's buffer here: only the commit shows whether it fits.
    QString reason;
    if (written && target->Commit(reason))
        return true;
    if (!written)
        reason = target->FailureReason();
    if (reason.isEmpty())
        reason = tr("The data could not be written completely.");
    m_LastError = tr("Unable to write engine data file:\n%1\nError: %2").arg(m_DatabaseName, reason);
    return false;
}

bool CEngineDatabase::Close()
{
    if (m_pSaveFile)
        return FinishWriting(true);
    if (m_pFile) {
        m_pFile->close();
        delete m_pFile;
        m_pFile = nullptr;
    }
    m_ReadBuffer.clear();
    m_nReadPos = 0;
    m_bDirectRead = false;
    return true;
}

bool CEngineDatabase::Rewind()
{
    Close();
    const bool opened = Open(true);
    if (opened) {
        m_nLinePos = 0;
        m_nLineLength = 0;
        m_nLineNumber = 0;
    }
    return opened;
}

// ---------------------------------------------------------------------------------------------
// Reading

bool CEngineDatabase::ReadCurrentFile(bool append)
{
    if (!append) {
        deleteEngines();
        m_bReadOK = false;
    }
    m_LastError.clear();

    if (IsRASPType()) {
        ReadRASPFile();
    } else if (IsType(m_TQM_Ext)) {
        ReadTQMFile();
    } else if (IsType(m_VEXALON_Ext)) {
        ReadXMLEngines();
    } else {
        m_LastError = tr("Unable to read engine data file:\n%1\nError: %2")
                          .arg(m_DatabaseName,
                               tr("The file type is not known. Engine files end in %1, %2 or %3.")
                                   .arg(m_RASP_Ext, m_TQM_Ext, m_VEXALON_Ext));
    }
    return m_bReadOK;
}

bool CEngineDatabase::ReadRASPFile()
{
    if (!Rewind())
        return false;
    m_nCurrentEngine = 0;
    // Each motor is read straight into the object the list will own; a copy would only double
    // the allocations of every curve.
    std::unique_ptr<CEngine> motor(new CEngine());
    while (ReadNextRASPEngine(*motor)) {
        // The reader has derived the motor's values already; the file name takes no part.
        motor->SetFileSpec(m_DatabaseName);
        m_EngineList.append(motor.release());
        motor.reset(new CEngine());
    }
    m_bReadOK = true;
    Close();
    return true;
}

bool CEngineDatabase::ReadTQMFile()
{
    if (!Rewind())
        return false;
    m_nCurrentEngine = 0;
    std::unique_ptr<CEngine> motor(new CEngine());
    while (ReadNextTQMEngine(*motor)) {
        motor->AlternateCalculateThrustData();
        motor->SetEmptyMass(motor->GetInitMass(MASS_GRAMS) - motor->GetPropMass(MASS_GRAMS), MASS_GRAMS);
        m_EngineList.append(motor.release());
        motor.reset(new CEngine());
    }
    ReportUnreadTQMEntries();
    m_bReadOK = true;
    Close();
    return true;
}

bool CEngineDatabase::ReadFileList(QStringList& files)
{
    ClearEngineData();
    bool anyRead = false;
    bool xmlSeen = false;
    for (const QString& file : files) {
        m_DatabaseName = file;
        if (IsType(m_VEXALON_Ext))
            xmlSeen = true;
        if (ReadCurrentFile(true))
            anyRead = true;
    }
    // XML motors keep the values of their file; a mixed list gets one set of derived values.
    if (anyRead && xmlSeen) {
        for (CEngine* motor : m_EngineList) {
            motor->CalculateThrustData();
            motor->SetEmptyMass(motor->GetInitMass(MASS_GRAMS) - motor->GetPropMass(MASS_GRAMS), MASS_GRAMS);
        }
    }
    return anyRead;
}

bool CEngineDatabase::ReadFolder(const QString& folder, const QString& filter)
{
    QString nameFilter = filter;
    if (filter.isNull()) {
        nameFilter = QStringLiteral("*%1 *%2 *%3 *%4 *%5 *%6")
                         .arg(m_RASP_Ext, m_VEXALON_Ext, m_TQM_Ext, m_RASP_Ext.toUpper(),
                              m_VEXALON_Ext.toUpper(), m_TQM_Ext.toUpper());
    }
    const QDir dir(folder, nameFilter, QDir::Name, QDir::Files);
    QStringList files;
    const QFileInfoList entries = dir.entryInfoList();
    files.reserve(entries.size());
    for (const QFileInfo& entry : entries)
        files.append(entry.absoluteFilePath());
    return ReadFileList(files);
}

const char* CEngineDatabase::ReadRawLine(char* buffer, unsigned maxLength)
{
    int start = 0;
    const int length = FindRawLine(start);
    if (length < 0)
        return nullptr;
    CopyRawLine(buffer, start, qMin(length, static_cast<int>(qMin<unsigned>(maxLength, INT_MAX))));
    return buffer;
}

// The next line of the open file, not yet copied: its characters start at start in the read
// buffer (a file read from its bytes) or in m_RawLine (one read through the text stream). Returns
// the number of characters, or -1 at the end of the input.
int CEngineDatabase::FindRawLine(int& start)
{
    start = 0;
    if (!m_pFile)
        return -1;
    if (m_bDirectRead) {
        int end = 0;
        if (!NextRawLine(start, end))
            return -1;
        return end - start;
    }
    if (!m_pFile->readLineInto(&m_RawLine))
        return -1;
    return m_RawLine.size();
}

// Copies the first length characters of the line FindRawLine found into buffer as Latin-1 (a
// character beyond it becomes "?"), with a terminating zero, and counts the line.
void CEngineDatabase::CopyRawLine(char* buffer, int start, int length)
{
    m_nRawLineLength = length;
    if (m_bDirectRead) {
        std::memcpy(buffer, m_ReadBuffer.constData() + start, static_cast<size_t>(length));
        // A zero byte ends the line as the terminating zero would.
        const void* zero = m_bZeroInBuffer ? std::memchr(buffer, 0, static_cast<size_t>(length)) : nullptr;
        if (zero)
            m_nRawLineLength = static_cast<int>(static_cast<const char*>(zero) - buffer);
    } else {
        const QChar* source = m_RawLine.constData() + start;
        for (int i = 0; i < length; ++i) {
            const ushort c = source[i].unicode();
            buffer[i] = c > 0xff ? '?' : static_cast<char>(c);
            if (c == 0 && m_nRawLineLength == length)
                m_nRawLineLength = i;
        }
    }
    buffer[length] = 0;
    ++m_nLineNumber;
}

// The next line of the read buffer, as QTextStream::readLine delimits it: up to a LF, without
// the LF and a CR right before it; the last line may lack its LF, and then loses a final CR.
bool CEngineDatabase::NextRawLine(int& start, int& end)
{
    // Bytes of the line already searched for its line feed are not searched again when a very
    // long line needs further blocks; otherwise a file without line feeds takes quadratic time.
    int searched = 0;
    for (;;) {
        const char* data = m_ReadBuffer.constData();
        const int size = m_ReadBuffer.size();
        const int from = m_nReadPos + searched;
        const void* newline = std::memchr(data + from, '\n', static_cast<size_t>(size - from));
        searched = size - m_nReadPos;
        if (newline || !FillReadBuffer()) {
            data = m_ReadBuffer.constData();
            start = m_nReadPos;
            if (newline) {
                end = static_cast<int>(static_cast<const char*>(newline) - data);
                m_nReadPos = end + 1;
            } else {
                if (m_nReadPos >= m_ReadBuffer.size())
                    return false;
                end = m_ReadBuffer.size();
                m_nReadPos = end;
            }
            if (end > start && data[end - 1] == '\r')
                --end;
            return true;
        }
    }
}

bool CEngineDatabase::FillReadBuffer()
{
    const int readBlock = 65536;
    m_ReadBuffer.remove(0, m_nReadPos);
    m_nReadPos = 0;
    const int kept = m_ReadBuffer.size();
    m_ReadBuffer.resize(kept + readBlock);
    const qint64 got = m_pFile->m_File.read(m_ReadBuffer.data() + kept, readBlock);
    const int added = static_cast<int>(qMax<qint64>(got, 0));
    m_ReadBuffer.resize(kept + added);
    // Zero bytes are rare; without one in the buffer no line needs to be searched for one. Only
    // the new block is searched: a zero seen in the kept bytes keeps the flag.
    m_bZeroInBuffer = (kept > 0 && m_bZeroInBuffer)
        || std::memchr(m_ReadBuffer.constData() + kept, 0, static_cast<size_t>(added)) != nullptr;
    return got > 0;
}

bool CEngineDatabase::AtInputEnd()
{
    if (!m_pFile)
        return true;
    if (m_bDirectRead)
        return m_nReadPos >= m_ReadBuffer.size() && m_pFile->m_File.atEnd();
    return m_pFile->atEnd();
}

bool CEngineDatabase::ReadNextLine()
{
    for (;;) {
        // The line is taken whole, however long: a curve written on one line or a long comment
        // must read back as it was written.
        int start = 0;
        const int rawLength = FindRawLine(start);
        if (rawLength < 0) {
            m_nLinePos = 0;
            m_nLineLength = 0;
            return false;
        }
        // Room for the line, the blank appended below and the terminating zero.
        if (m_LineBuffer.size() < static_cast<size_t>(rawLength) + 2)
            m_LineBuffer.resize(static_cast<size_t>(rawLength) + 2);
        CopyRawLine(m_LineBuffer.data(), start, rawLength);
        int length = m_nRawLineLength; // the bytes up to the terminating zero
        m_nLineLength = length;

        if (m_LineBuffer[0] == ';') {
            while (length > 0 && (m_LineBuffer[length - 1] == '\r' || m_LineBuffer[length - 1] == '\n'))
                m_LineBuffer[--length] = 0;
            const QString comment = QString::fromLatin1(m_LineBuffer.data() + 1, length - 1).trimmed();
            // The end line ";" of the motor before reads as an empty comment in front of this one.
            if (!comment.isEmpty() || !m_PendingComments.isEmpty())
                m_PendingComments.append(comment);
            continue;
        }

        // The appended blank ends the line's last token.
        m_LineBuffer[length] = ' ';
        m_LineBuffer[length + 1] = 0;
        m_nLineLength = length + 1;
        if (length <= 1)
            continue;
        m_nLinePos = 0;
        return true;
    }
}

bool CEngineDatabase::GetNextChar(int& c)
{
    if (!m_pFile && !Open(true))
        return false;
    if (m_nLinePos >= m_nLineLength && !ReadNextLine())
        return false;
    c = static_cast<unsigned char>(m_LineBuffer[m_nLinePos++]);
    return true;
}

bool CEngineDatabase::IsWhitespace(int c) const
{
    return c == '\t' || c == ' ';
}

// The tokeniser works on the line buffer directly: the RASP reader calls it for every field
// and point, and a call per character would cost more than the rest of the read.
bool CEngineDatabase::NextToken()
{
    m_nTokenStart = m_nLinePos;
    m_nTokenLength = 0;
    if (!m_pFile && !Open(true))
        return false;
    for (;;) {
        while (m_nLinePos < m_nLineLength && isTokenSeparator(m_LineBuffer[m_nLinePos]))
            ++m_nLinePos;
        if (m_nLinePos < m_nLineLength)
            break;
        if (!ReadNextLine())
            return false;
    }
    // Every data line ends with a blank, so the scan stops at its line's end at the latest.
    int pos = m_nLinePos;
    while (!isTokenSeparator(m_LineBuffer[pos]))
        ++pos;
    m_nTokenStart = m_nLinePos;
    m_nTokenLength = pos - m_nLinePos;
    m_nLinePos = pos + 1; // the separator is consumed
    return true;
}

QString CEngineDatabase::TokenText() const
{
    return QString::fromLatin1(m_LineBuffer.data() + m_nTokenStart, m_nTokenLength);
}

// QString::toDouble in the C locale, without building a QString for the plain decimal numbers
// that make up nearly every token; anything else takes the QString path.
bool CEngineDatabase::TokenToDouble(double& value) const
{
    const char* begin = m_LineBuffer.data() + m_nTokenStart;
    const char* end = begin + m_nTokenLength;
    // A token that starts like a decimal number can only be taken whole by from_chars as one;
    // words such as "inf" or "infinity", where the two differ, take the QString path.
    const char first = m_nTokenLength > 0 ? begin[0] : 0;
    const char second = m_nTokenLength > 1 ? begin[1] : 0;
    const bool plain = (first >= '0' && first <= '9') || first == '.'
        || (first == '-' && ((second >= '0' && second <= '9') || second == '.'));
    if (plain) {
        double parsed = 0.0;
        const std::from_chars_result result = std::from_chars(begin, end, parsed);
        if (result.ec == std::errc() && result.ptr == end) {
            value = parsed;
            return true;
        }
    }
    bool ok = false;
    value = TokenText().toDouble(&ok);
    return ok;
}

bool CEngineDatabase::ParseData(QString& token)
{
    token.clear();
    if (!NextToken())
        return false;
    token = TokenText();
    return true;
}

bool CEngineDatabase::ParseData(double& value)
{
    if (!NextToken())
        return false;
    return TokenToDouble(value);
}

bool CEngineDatabase::ParseData(QVector<int>& delays)
{
    if (!NextToken())
        return false;
    delays.clear();
    int start = 0;
    const char* token = m_LineBuffer.data() + m_nTokenStart;
    for (int i = 0; i <= m_nTokenLength; ++i) {
        if (i < m_nTokenLength && token[i] != ',' && token[i] != '-')
            continue;
        const QString part = QString::fromLatin1(token + start, i - start);
        start = i + 1;
        const QString lower = part.toLower();
        if (lower == QLatin1String("p") || lower == QLatin1String("plugged")) {
            delays.append(CEngine::PluggedDelay);
            continue;
        }
        bool ok = false;
        const int delay = part.toInt(&ok, 10);
        if (ok)
            delays.append(delay);
    }
    return true;
}

bool CEngineDatabase::ParseData(QList<CEngineDataPoint*>& curve)
{
    // The pairs are gathered first so that the list grows once, to its final size.
    m_CurvePairs.clear();
    const bool complete = ParseCurvePairs();
    curve.reserve(curve.size() + 1 + static_cast<int>(m_CurvePairs.size()));
    curve.append(new CEngineDataPoint()); // the origin
    for (const auto& pair : m_CurvePairs) {
        CEngineDataPoint* point = new CEngineDataPoint();
        point->SetTime(pair.first);
        point->SetThrust(pair.second, FORCE_NEWTONS);
        curve.append(point);
    }
    return complete;
}

// Time and thrust pairs up to and with the first zero thrust; false when the input ends or a
// token is no number first. A first pair "0 0" stands for the origin and is dropped.
bool CEngineDatabase::ParseCurvePairs()
{
    // NextToken and TokenToDouble are ParseData(double&) without its call through the table.
    double t = 0.0;
    if (!NextToken() || !TokenToDouble(t))
        return false;
    for (;;) {
        double f = 0.0;
        if (!NextToken() || !TokenToDouble(f))
            return false;
        if (!(m_CurvePairs.empty() && t == 0.0 && f == 0.0)) {
            m_CurvePairs.emplace_back(t, f);
            if (f == 0.0)
                return true;
        }
        t = 0.0;
        if (!NextToken() || !TokenToDouble(t))
            return false;
    }
}

bool CEngineDatabase::ReadNextRASPEngine(CEngine& motor)
{
    motor.Clear();
    m_PendingComments.clear();
    // Start on a fresh data line, gathering the comment lines in front of it; the end of the
    // input shows as a missing code.
    ReadNextLine();

    if (m_PendingComments.size() == 1) {
        motor.SetComments(m_PendingComments.first());
    } else if (!m_PendingComments.isEmpty()) {
        QString comments;
        for (const QString& line : qAsConst(m_PendingComments)) {
            comments += line;
            comments += QLatin1Char('\n');
        }
        motor.SetComments(comments);
    }

    QString text;
    if (!ParseData(text))
        return false; // the end of the input
    motor.SetCode(text);

    double value = 0.0;
    const bool diameter = ParseData(value);
    motor.SetDiameter(value, DIM_MILLIMETERS);
    if (!diameter) {
        ReportBadRASPField(motor, 1);
        return false;
    }
    value = 0.0;
    const bool length = ParseData(value);
    motor.SetLength(value, DIM_MILLIMETERS);
    if (!length) {
        ReportBadRASPField(motor, 2);
        return false;
    }
    QVector<int> delays;
    if (!ParseData(delays)) {
        ReportBadRASPField(motor, 3);
        return false;
    }
    motor.SetDelays(delays);
    value = 0.0;
    const bool propMass = ParseData(value);
    motor.SetPropMass(value, MASS_KILOGRAMS);
    if (!propMass) {
        ReportBadRASPField(motor, 4);
        return false;
    }
    value = 0.0;
    const bool initMass = ParseData(value);
    motor.SetInitMass(value, MASS_KILOGRAMS);
    if (!initMass) {
        ReportBadRASPField(motor, 5);
        return false;
    }
    if (!ParseData(text)) {
        ReportBadRASPField(motor, 6);
        return false;
    }
    motor.SetMfg(text.replace(QLatin1Char('_'), QLatin1Char(' ')));
    if (!ParseData(motor.GetData())) {
        ReportBadRASPField(motor, 7);
        return false;
    }

    motor.CalculateThrustData();
    motor.SetEmptyMass(motor.GetInitMass(MASS_GRAMS) - motor.GetPropMass(MASS_GRAMS), MASS_GRAMS);
    return true;
}

void CEngineDatabase::ReportBadRASPField(const CEngine& motor, int field)
{
    static const char* const fieldNames[] = {
        "", QT_TR_NOOP("diameter"), QT_TR_NOOP("length"), QT_TR_NOOP("delays"),
        QT_TR_NOOP("propellant mass"), QT_TR_NOOP("Initial mass"), QT_TR_NOOP("Mfg. code"),
        QT_TR_NOOP("thrust curve")
    };
    const QString fieldName = (field >= 1 && field <= 7) ? tr(fieldNames[field]) : QString();
    // One multi-argument arg(): a "%" in the quoted line must not be taken for a placeholder.
    m_LastError = tr("Error reading the engine database.\nThe file format is incorrect.\n"
                     "Check the following entry:\nLine %1 \"%2\"\n"
                     "Last engine code: %3, Last manufacturer: %4\n"
                     "Data field index: %5 (Engine %6)\n")
                      .arg(QString::number(m_nLineNumber), QuotedLine(),
                           motor.GetCode(), motor.GetMfg(), QString::number(field), fieldName);
}

// The current line as an error message quotes it. Lines are read whole, however long; a message
// shows the first MaxLineLength characters of a longer one, so that it stays readable.
QString CEngineDatabase::QuotedLine() const
{
    const char* line = m_LineBuffer.data();
    const size_t length = std::strlen(line);
    if (length <= static_cast<size_t>(MaxLineLength) + 1) // with the blank the reader appends
        return QString::fromLatin1(line, static_cast<int>(length));
    return QString::fromLatin1(line, MaxLineLength) + QStringLiteral("...");
}

// ---------------------------------------------------------------------------------------------
// Reading the fixed-column format

int CEngineDatabase::ParseNextTQMLine(QString& code, QString& label, QString& value)
{
    if (!ReadNextLine())
        return -1;
    const int length = m_nLineLength - 1; // without the appended blank
    m_nLinePos = m_nLineLength;           // the line is consumed whatever it holds
    if (length < kTQMMinRecordLength)
        return -1;
    code = QString::fromLatin1(m_LineBuffer.data(), 2);
    label = QString::fromLatin1(m_LineBuffer.data() + kTQMLabelColumn, kTQMLabelLength);
    value = length > kTQMValueColumn
        ? QString::fromLatin1(m_LineBuffer.data() + kTQMValueColumn, length - kTQMValueColumn)
        : QString();
    bool ok = false;
    const int record = code.toInt(&ok, 10);
    return ok ? record : -1;
}

bool CEngineDatabase::ReadNextTQMEngine(CEngine& motor)
{
    motor.Clear();
    m_TQMEntry = TQMEntry();
    QString comments;
    bool numberOk = false;
    bool pointsAdded = false;
    double previousThrust = 0.0;

    QString code;
    QString label;
    QString value;
    for (;;) {
        const int record = ParseNextTQMLine(code, label, value);
        if (record == -1)
            break;
        if (!m_TQMEntry.handled) {
            m_TQMEntry.handled = true;
            m_TQMEntry.firstLine = m_nLineNumber;
            m_TQMEntry.firstText = QuotedLine();
        }
        bool ok = false;
        switch (record) {
        case TQMCode:
            motor.SetCode(value);
            break;
        case TQMManufacturer:
            motor.SetMfg(value);
            break;
        case TQMDiameter:
            motor.SetDiameter(value.toDouble(&ok), DIM_INCHES);
            break;
        case TQMLength:
            motor.SetLength(value.toDouble(&ok), DIM_INCHES);
            break;
        case TQMPropMass:
            motor.SetPropMass(value.toDouble(&ok), MASS_GRAMS);
            break;
        case TQMInitMass:
            motor.SetInitMass(value.toDouble(&ok), MASS_GRAMS);
            break;
        case TQMCommentLine:
            comments += value;
            comments += QLatin1String("\r\n");
            break;
        case TQMCommentText:
            comments += value;
            break;
        case TQMPoint: {
            const QStringList parts = splitAtBlanks(value);
            const double t = parts.at(0).toDouble();
            // A single number reuses the thrust of the line before; on a motor's first point
            // line there is none, and the thrust is 0.
            const double f = parts.size() > 1 ? parts.at(1).toDouble() : previousThrust;
            previousThrust = f;
            QList<CEngineDataPoint*>& curve = motor.GetData();
            if (curve.isEmpty())
                curve.append(new CEngineDataPoint());
            CEngineDataPoint* point = new CEngineDataPoint();
            point->SetTime(t);
            point->SetThrust(f, FORCE_NEWTONS);
            curve.append(point);
            pointsAdded = true;
            break;
        }
        case TQMMassUnit: // the masses are always grams
        default:
            break;
        }
        if (record == TQMDiameter || record == TQMLength || record == TQMPropMass || record == TQMInitMass) {
            numberOk = ok;
            m_TQMEntry.decidingRecord = record;
            m_TQMEntry.decidingLine = m_nLineNumber;
            m_TQMEntry.decidingText = QuotedLine();
        }
    }
    // The points came in file order; they are ordered and the values derived once per motor.
    if (pointsAdded)
        motor.SortThrustData(true);
    if (m_TQMEntry.handled)
        motor.SetComments(comments);
    return numberOk;
}

// The reading stops at the first entry that is not stored. Unless that was the plain end of the
// file, the last error says where, so that the shortened list is not taken for the whole file.
void CEngineDatabase::ReportUnreadTQMEntries()
{
    static const char* const header = QT_TR_NOOP("Error reading the engine database.\n"
                                                  "The file format is incorrect.\n"
                                                  "Check the following entry:\nLine %1 \"%2\"\n%3\n");
    if (m_TQMEntry.decidingRecord != 0) {
        QString field;
        switch (m_TQMEntry.decidingRecord) {
        case TQMDiameter: field = tr("diameter"); break;
        case TQMLength: field = tr("length"); break;
        case TQMPropMass: field = tr("propellant mass"); break;
        default: field = tr("Initial mass"); break;
        }
        m_LastError = tr(header).arg(QString::number(m_TQMEntry.decidingLine), m_TQMEntry.decidingText,
                                     tr("The %1 (record %2) is not a number; the engine and those after it were not read.")
                                         .arg(field, QString::number(m_TQMEntry.decidingRecord)));
        return;
    }
    if (m_TQMEntry.handled) {
        m_LastError = tr(header).arg(QString::number(m_TQMEntry.firstLine), m_TQMEntry.firstText,
                                     tr("The engine has no diameter, length or mass record; it and the engines after it were not read."));
        return;
    }
    // No record at all: the end of the file, unless record lines follow further on.
    QString code;
    QString label;
    QString value;
    while (!AtInputEnd()) {
        if (ParseNextTQMLine(code, label, value) != -1) {
            m_LastError = tr(header).arg(QString::number(m_nLineNumber), QuotedLine(),
                                         tr("The engines from this line on were not read."));
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

bool CEngineDatabase::SaveAllEngines()
{
    m_LastError.clear();
    // A file left open for reading (the tokeniser opens one on demand) would be taken for the
    // file to write, and the save would go into a read-only stream.
    if (m_pFile && !m_pSaveFile)
        Close();
    if (IsRASPType())
        return SaveRASPFile();
    if (IsType(m_VEXALON_Ext)) {
        if (!Open(nullptr, false))
            return false;
        const bool written = WriteXMLEngines();
        return FinishWriting(written) && written;
    }
    // ".tqm" and unknown endings have no writer: saving must not pass for done.
    m_LastError = tr("Unable to write engine data file:\n%1\nError: %2")
                      .arg(m_DatabaseName,
                           tr("Engine files can only be saved in the RASP (%1) or XML (%2) format.")
                               .arg(m_RASP_Ext, m_VEXALON_Ext));
    return false;
}

bool CEngineDatabase::SaveRASPFile()
{
    if (!Open(nullptr, false))
        return false;
    bool allWritten = true;
    for (CEngine* motor : qAsConst(m_EngineList)) {
        if (!WriteRASPEngine(*motor)) {
            allWritten = false;
            break;
        }
    }
    return FinishWriting(allWritten) && allWritten;
}

int CEngineDatabase::WriteRawLine(const QString& text)
{
    if (m_pFile)
        *m_pFile << text;
    return text.size();
}

QString CEngineDatabase::FormatDelaysForRASP(const QVector<int>& delays) const
{
    if (delays.isEmpty())
        return QStringLiteral("0");
    QString text;
    for (int i = 0; i < delays.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('-');
        // "P" is the format's plugged mark; "1000" would read as a 1000-second delay elsewhere.
        if (delays.at(i) >= CEngine::PluggedDelay)
            text += QLatin1Char('P');
        else
            text += QString::number(delays.at(i));
    }
    return text;
}

bool CEngineDatabase::WriteRASPEngine(CEngine& motor)
{
    const QString lineEnd = QStringLiteral("\r\n");

    // The comment lines are written as the reader gives them back: trimmed, without the empty
    // lines in front that it drops, and without a line for the line feed that ends the last
    // one, so that a file read and written again keeps its bytes.
    QString comments = motor.GetComments();
    if (comments.endsWith(QLatin1Char('\n')))
        comments.chop(1);
    m_PendingComments.clear();
    for (const QString& line : comments.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() || !m_PendingComments.isEmpty())
            m_PendingComments.append(trimmed);
    }
    if (m_PendingComments.isEmpty())
        m_PendingComments.append(QString());

    QString text;
    for (const QString& line : qAsConst(m_PendingComments)) {
        text += QLatin1Char(';');
        text += line;
        text += lineEnd;
    }

    const QString code = motor.GetCode();
    text += code.isEmpty() ? QStringLiteral("X?") : code;
    text += QLatin1Char(' ');
    appendRASPNumber(text, motor.GetDiameter(DIM_MILLIMETERS));
    text += QLatin1Char(' ');
    appendRASPNumber(text, motor.GetLength(DIM_MILLIMETERS));
    text += QLatin1Char(' ');
    text += FormatDelaysForRASP(motor.GetDelays());
    text += QLatin1Char(' ');
    appendRASPNumber(text, motor.GetPropMass(MASS_KILOGRAMS));
    text += QLatin1Char(' ');
    appendRASPNumber(text, motor.GetInitMass(MASS_KILOGRAMS));
    text += QLatin1Char(' ');
    QString mfg = motor.GetMfg();
    text += mfg.isEmpty() ? QStringLiteral("MFG?") : mfg.replace(QLatin1Char(' '), QLatin1Char('_'));
    text += QLatin1Char(' ');
    text += lineEnd;

    const int count = motor.GetData().size();
    if (count == 0) {
        text += QStringLiteral("0.0 0.0 ");
        text += lineEnd;
    }
    for (int i = 0; i < count; ++i) {
        double t = 0.0;
        double f = 0.0;
        motor.GetData(static_cast<unsigned long>(i), &t, &f);
        if (i == 0 && t == 0.0 && f == 0.0)
            continue; // the reader puts the origin back
        appendRASPNumber(text, t);
        text += QLatin1Char(' ');
        appendRASPNumber(text, f);
        text += lineEnd;
    }
    text += QLatin1Char(';');
    text += lineEnd;

    WriteRawLine(text);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The XML motor format: the parse manager reads, the element tables write.

bool CEngineDatabase::ReadXMLEngines()
{
    QFile file(m_DatabaseName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_LastError = tr("Unable to read engine data file:\n%1\nError: %2").arg(m_DatabaseName, file.errorString());
        return false;
    }
    // The motors before a failure stay in the list; the last error says what stopped the parse.
    QString errors;
    if (!CEngineDatabase_ParseManager::ReadDevice(this, &file, m_DatabaseName, errors)) {
        m_LastError = errors;
        return false;
    }
    m_bReadOK = true;
    return true;
}

bool CEngineDatabase::WriteXMLEngines()
{
    if (!m_pFile || !m_pSaveFile) {
        m_LastError = tr("Unable to write engine data file:\n%1\nError: %2").arg(m_DatabaseName, tr("The file is not open."));
        return false;
    }
    // The XML writer pushes out every tag; gather them so the file gets large blocks.
    BufferedWriteDevice buffer(m_pSaveFile.get());
    m_pFile->setDevice(&buffer);
    m_pFile->setCodec(kXmlCodec);
    unsigned result = WriteXML(*m_pFile);
    m_pFile->flush();
    if (m_pFile->status() != QTextStream::Ok || !buffer.Finish())
        result = ZelErrorCode::FileIO;
    m_pFile->setDevice(m_pSaveFile.get());
    m_pFile->setCodec(kXmlCodec);
    if (result == ZelErrorCode::Success)
        return true;
    QString reason = m_pSaveFile->FailureReason();
    if (reason.isEmpty())
        reason = tr("The data could not be written completely.");
    m_LastError = tr("Unable to write engine data file:\n%1\nError: %2").arg(m_DatabaseName, reason);
    return false;
}

unsigned CEngineDatabase::WriteXML(ZelXmlFile& writer) const
{
    return ElementTableOps::WriteXML(*this, m_CEngineDatabase_ElementName, writer,
                                     [this](ZelXmlFile& w) { return WriteXMLContent(w); });
}

unsigned CEngineDatabase::WriteXMLContent(ZelXmlFile& writer) const
{
    // A failing motor does not stop the others; the last motor's result counts.
    const QString name = QString::fromLatin1(m_CEngineDatabase_ElementNames[ElementEngineList]);
    writer.WriteElementStart(name, 1);
    unsigned result = ZelErrorCode::Success;
    for (const CEngine* motor : m_EngineList)
        result = motor->WriteXML(writer);
    writer.WriteElementEnd(name, 1);
    return result;
}

unsigned CEngineDatabase::WriteXMLStream(ZelXmlStream& writer) const
{
    return ElementTableOps::WriteXML(*this, m_CEngineDatabase_ElementName, writer,
                                     [this](ZelXmlStream& w) { return WriteXMLContentStream(w); });
}

unsigned CEngineDatabase::WriteXMLContentStream(ZelXmlStream& writer) const
{
    const QString name = QString::fromLatin1(m_CEngineDatabase_ElementNames[ElementEngineList]);
    writer.WriteElementStart(name, 1);
    unsigned result = ZelErrorCode::Success;
    for (const CEngine* motor : m_EngineList)
        result = motor->WriteXMLStream(writer);
    writer.WriteElementEnd(name, 1);
    return result;
}
