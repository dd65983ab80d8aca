// Construction, copying and comparison, the element table with the XML writing built on it, and
// the motor list with its cursor. The file formats are in CEngineDatabase_OpenSave.cpp (choosing
// by ending, opening, closing, saving), CEngineDatabase_Lines.cpp (the line reader),
// CEngineDatabase_Rasp.cpp and CEngineDatabase_Tqm.cpp; sorting in CEngineDatabase_Sort.cpp.

#include "CEngineDatabase.h"

#include <QFile>
#include <QTextStream>

#include "ElementTable.h"
#include "ZelErrorCodes.h"
#include "ZelSaveFile.h"
#include "ZelXmlFile.h"
#include "ZelXmlStream.h"

namespace {

// Positions in the three tables below and in the switches of GetElement, ReadElement and
// GetElementPointer; all must keep this order.
enum DatabaseElement {
    ElementVersion = 0,
    ElementEngineList = 1,
    ElementRASPExt = 2,
    ElementTQMExt = 3,
    ElementXMLExt = 4,
    ElementLastError = 5
};

// A null C string becomes an empty QString, so the char* setters clear their member and FindEngine
// treats a null manufacturer as empty.
QString fromUtf8OrEmpty(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

const char* CEngineDatabase::m_CEngineDatabase_ElementName = "engine-database";

const char* const CEngineDatabase::m_CEngineDatabase_ElementNames[] = {
    "version", "engine-list", "rasp-ext", "tqm-ext", "vxe-ext", "last-error"
};

// Only the version is typed as an attribute and the motor list as a collection; the four other
// entries are marked ELEMENT_NOT_WRITTEN.
const int CEngineDatabase::m_CEngineDatabase_ElementType[] = {
    ELEMENT_ATTRIBUTE, ELEMENT_COLLECTION, ELEMENT_NOT_WRITTEN,
    ELEMENT_NOT_WRITTEN, ELEMENT_NOT_WRITTEN, ELEMENT_NOT_WRITTEN
};

const int CEngineDatabase::m_CEngineDatabase_ElementDataType[] = {
    DATA_TEXT, DATA_OTHER, DATA_TEXT, DATA_TEXT, DATA_TEXT, DATA_TEXT
};

// Must equal the length of each table above, since every lookup is bounded by it.
const int CEngineDatabase::m_CEngineDatabase_ElementCount = 6;

// ---------------------------------------------------------------------------------------------
// Construction, copying, comparison

CEngineDatabase::CEngineDatabase()
{
    // ClearMembers fills the extensions from the format table, so even an unnamed database starts
    // with the usual endings.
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
    // The delegated default constructor runs first, so operator= starts from an empty list and
    // default members and copies only the name and motors.
    operator=(other);
}

CEngineDatabase& CEngineDatabase::operator=(const CEngineDatabase& other)
{
    if (&other == this)
        return *this;
    m_DatabaseName = other.m_DatabaseName;
    // Uses the CEngine copy constructor, while Clone uses CEngine::Clone.
    copyEnginesFrom(other);
    return *this;
}

CEngineDatabase::~CEngineDatabase()
{
    // The motors go before the file is dealt with.
    deleteEngines();
    m_bReadOK = false;
    // A write still open here never finished: keep the old file as it was.
    if (m_pSaveFile)
        DiscardWriting();
    else
        Close();
}

CEngineDatabase* CEngineDatabase::Clone() const
{
    return new CEngineDatabase(*this);
}

CEngineDatabase* CEngineDatabase::Clone(CEngineDatabase* target) const
{
    // A null target gets a new database the caller owns. Returning early on target == this keeps
    // deleteEngines from wiping the motors that would be copied.
    if (!target)
        target = new CEngineDatabase();
    if (target == this)
        return target;
    target->m_Version = m_Version;
    // Only the motors are replaced; target's file name, skipped content, cursor and sort keys
    // stay.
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
    // Motors are compared pairwise in order, so the same motors in another order differ. Neither
    // the file name nor the skipped content is compared.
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
    m_RASP_Ext = QString::fromLatin1(FileFormatOfKind(RASPFile).ending);
    m_TQM_Ext = QString::fromLatin1(FileFormatOfKind(TQMFile).ending);
    m_VEXALON_Ext = QString::fromLatin1(FileFormatOfKind(XMLFile).ending);
    m_LastError.clear();
    m_SkippedContent.clear();
}

void CEngineDatabase::deleteEngines()
{
    // Clearing after qDeleteAll leaves no dangling pointers in the list.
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
    // An empty member reads as absent: an empty version and an unset one look the same to callers.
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
    // The result of ReadElement is dropped: the motor list or an unknown index still reports
    // Success.
    ReadElement(index, text);
    return ZelErrorCode::Success;
}

bool CEngineDatabase::ReadElement(int index, const QString& text)
{
    switch (index) {
    case ElementVersion: m_Version = text; return true;
    case ElementRASPExt: m_RASP_Ext = text; return true;
    case ElementTQMExt: m_TQM_Ext = text; return true;
    case ElementXMLExt: m_VEXALON_Ext = text; return true;
    case ElementLastError: m_LastError = text; return true;
    default: return false;
    }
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
    // The only element that is no QString; a caller must treat this pointer as a QList<CEngine*>.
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

unsigned CEngineDatabase::WriteXML(ZelXmlFile& writer) const
{
    return ElementTableOps::WriteXML(*this, m_CEngineDatabase_ElementName, writer,
                                     [this](ZelXmlFile& w) { return WriteXMLContent(w); });
}

unsigned CEngineDatabase::WriteXMLContent(ZelXmlFile& writer) const
{
    // A failing motor does not stop the others; the last motor's result counts.
    const QString name = QString::fromLatin1(m_CEngineDatabase_ElementNames[ElementEngineList]);
    // The list element is written even with no motors, as an empty element.
    writer.WriteElementStart(name, 1);
    unsigned result = ZelErrorCode::Success;
    // If motor 2 of 3 fails and motor 3 succeeds, the result is Success.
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
    // Same steps as WriteXMLContent, for the stream writer.
    writer.WriteElementStart(name, 1);
    unsigned result = ZelErrorCode::Success;
    for (const CEngine* motor : m_EngineList)
        result = motor->WriteXMLStream(writer);
    writer.WriteElementEnd(name, 1);
    return result;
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

// ---------------------------------------------------------------------------------------------
// List and cursor

QList<CEngine*>& CEngineDatabase::GetEngineList()
{
    return m_EngineList;
}

void CEngineDatabase::SetEngineList(QList<CEngine*>& list)
{
    // Passing the own list would delete its motors and then append the now-empty list, losing
    // every motor.
    if (&list == &m_EngineList)
        return;
    deleteEngines();
    // The pointers are taken as they stand and the caller's list still holds them, so the caller
    // must not delete them.
    m_EngineList.append(list);
}

int CEngineDatabase::GetEngineCount() const
{
    return m_EngineList.size();
}

bool CEngineDatabase::GetEngine(unsigned long n, CEngine& out)
{
    // An index past the end fails and leaves the cursor where it was; the cursor moves only on
    // success.
    if (n >= static_cast<unsigned long>(m_EngineList.size()))
        return false;
    m_nCurrentEngine = n;
    // out gets a copy, so editing it changes nothing here until RedefineCurrentEngine.
    CopyEngine(out, m_EngineList.at(static_cast<int>(n)));
    return true;
}

bool CEngineDatabase::GetFirstEngine(CEngine& out)
{
    return GetEngine(0, out);
}

bool CEngineDatabase::GetNextEngine(CEngine& out)
{
    // On the last motor this fails, and the cursor stays on the last.
    return GetEngine(m_nCurrentEngine + 1, out);
}

bool CEngineDatabase::GetPreviousEngine(CEngine& out)
{
    // From the first motor the index wraps to the largest value and names no motor.
    return GetEngine(m_nCurrentEngine - 1, out);
}

bool CEngineDatabase::GetLastEngine(CEngine& out)
{
    // With no motors, 0 − 1 wraps to the largest unsigned long, so GetEngine fails.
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
    // A null source, or a copy onto itself, leaves dst unchanged.
    if (src && src != &dst)
        dst = *src;
}

bool CEngineDatabase::RedefineCurrentEngine(const CEngine& motor)
{
    if (m_nCurrentEngine >= static_cast<unsigned long>(m_EngineList.size()))
        return false;
    CEngine* current = m_EngineList.at(static_cast<int>(m_nCurrentEngine));
    // Skips self-assignment when the caller passes the stored motor itself.
    if (current != &motor)
        *current = motor;
    return true;
}

bool CEngineDatabase::AddNewEngine(CEngine& motor)
{
    // Stores a copy at the end; the caller keeps its motor and the cursor does not move.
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
    // With three motors and cursor 2, two remain and the cursor becomes 1, the new last. With
    // cursor 1, it stays and names the motor that followed. Deleting the only motor wraps 0 to all
    // bits set.
    if (m_nCurrentEngine >= static_cast<unsigned long>(m_EngineList.size()))
        --m_nCurrentEngine; // after the last remaining motor: before the first
    return true;
}

bool CEngineDatabase::FindEngine(const char* code, const char* mfg, CEngine& out)
{
    // A null or empty manufacturer finds nothing, even when a code matches.
    const QString manufacturer = fromUtf8OrEmpty(mfg);
    if (manufacturer.isEmpty())
        return false;

    // Two passes: exact manufacturer text first, then the manufacturer list's looser matching, so
    // an exact match wins over an earlier looser one. Both passes move the cursor; on failure out
    // and the cursor hold the last motor.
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
        // Keeps one entry per motor, so positions in names match positions in the motor list.
        names.append(code.isEmpty() ? fallback : code);
    }
    return names.size();
}

bool CEngineDatabase::isManufacturedBy(CEngine* motor, const QString& name, bool exact)
{
    // A null motor matches no manufacturer.
    return motor && m_VendorDB.namesMatch(motor->GetMfg(), name, exact);
}

void CEngineDatabase::setVendorDB(const QString& fileName)
{
    // Only names the file; whether it is read is up to CEngineVendorDatabase.
    m_VendorDB.SetName(fileName);
}
