/*
 * Reads and writes material records on top of the base table. Reading walks the records from 1, as
 * record 0 is the header, with a cursor that ReadFirstRecord sets and ReadNextRecord advances.
 * Each record is filtered by the flag field, optionally by linear density, and by a usage field,
 * and the record found is left parsed for the density and dimension getters. Writing places a
 * record by its name and refuses a second record of the same name.
 */
#include "CMaterialDatabase.h"

#include "unitslib.h"

#include <QObject>

namespace {

const unsigned kNameField = 0;
const unsigned kDensityUnitField = 1;
const unsigned kDensityValueField = 2;
const unsigned kFlagField = 6;
const unsigned kKnownDimensionTypeField = 27;
const int kKnownDimensionUnitField = 28;
const int kKnownDimensionValueField = 29;

const int kLinearDensity = 2;

} // namespace

CMaterialDatabase::CMaterialDatabase() = default;

CMaterialDatabase::CMaterialDatabase(const QString& name)
    : CVXDatabase(name)
{
}

CMaterialDatabase::~CMaterialDatabase() = default;

void CMaterialDatabase::SetUsageField(int field)
{
    m_nUsageField = field;
}

int CMaterialDatabase::GetUsageField() const
{
    return m_nUsageField;
}

// A usage field of -1 accepts every record and any other negative value accepts none. A field of 0
// or more needs that field to read as true.
bool CMaterialDatabase::UseCurrentRecord()
{
    return m_nUsageField == -1 || (m_nUsageField >= 0 && IsTrue(static_cast<unsigned>(m_nUsageField)));
}

int CMaterialDatabase::ReadFirstRecord(int usageField, bool linearOnly)
{
    m_nUsageField = usageField;
    m_bLinearOnly = linearOnly;
    m_nReadCursor = 1;
    return ReadNextRecord();
}

int CMaterialDatabase::ReadNextRecord()
{
    if (m_nReadCursor < 1)
        m_nReadCursor = 1;
    if (!Open(true))
        return -1;
    // The cursor moves on before the checks, so a rejected or unreadable record is skipped for
    // good and the next call resumes after the last record returned.
    while (static_cast<unsigned>(m_nReadCursor) < GetRecordCount()) {
        const int n = m_nReadCursor++;
        if (!ReadRecord(static_cast<unsigned>(n), true))
            continue;
        if (m_bFlagFilter && !IsTrue(kFlagField))
            continue;
        if (m_bLinearOnly && GetDensityType() != kLinearDensity)
            continue;
        if (!UseCurrentRecord())
            continue;
        return n;
    }
    return -1;
}

// Returns 0 both when the unit field is missing and when its name is unknown; only the second case
// shows an error box.
int CMaterialDatabase::GetDensityType()
{
    QString text;
    if (!GetField(kDensityUnitField, text))
        return 0;
    int kind = 0;
    int units = -1;
    if (!GetDensityFromName(text, kind, units)) {
        DisplayError(QObject::tr("Unknown database density units (%1).").arg(text));
        return 0;
    }
    return kind;
}

bool CMaterialDatabase::GetDensityInfo(int& kind, double& value)
{
    QString unitName;
    double number = 0.0;
    int densityKind = 0;
    int units = -1;
    if (!GetField(kDensityUnitField, unitName) || !GetField(kDensityValueField, number)
        || !GetDensityFromName(unitName, densityKind, units))
        return false;
    // The value is converted into the base unit of its kind, the same unit codes that
    // PutDensityUnits names, so a value read here and a unit written there agree.
    switch (densityKind) {
    case 0: value = ConvertDensity(number, units, 1, -1); break;
    case 1: value = ConvertAreaDensity(number, units, 0, -1); break;
    case 2: value = ConvertLinearDensity(number, units, 0, -1); break;
    default: return false;
    }
    kind = densityKind;
    return true;
}

bool CMaterialDatabase::GetDensityInfo(const QString& name, int& kind, double& value)
{
    // The record found by a case-insensitive name match becomes the current record.
    if (!ReadRecord(kNameField, name))
        return false;
    return GetDensityInfo(kind, value);
}

bool CMaterialDatabase::PutDensityUnits(int kind, double /*value*/)
{
    QString unitName;
    switch (kind) {
    case 0: GetVolumeDensityName(unitName, 1, false); break;
    case 1: GetAreaDensityName(unitName, 0, false); break;
    case 2: GetLinearDensityName(unitName, 0, false); break;
    default: break;
    }
    return PutField(kDensityUnitField, unitName);
}

int CMaterialDatabase::GetKnownDimensionType()
{
    QString text;
    if (!GetField(kKnownDimensionTypeField, text))
        return 0;
    // Only these exact words count; any other text, or a missing field, gives type 0.
    if (text == QLatin1String("Thickness"))
        return 1;
    if (text == QLatin1String("Diameter"))
        return 2;
    return 0;
}

bool CMaterialDatabase::GetKnownDimensionInfo(int& type, double& value, int units)
{
    type = GetKnownDimensionType();
    if (type == 0) {
        value = 0.0;
        return false;
    }
    // Converted into the caller's units; when the unit or value field cannot be read, value keeps
    // what it held.
    GetDimField(kKnownDimensionUnitField, kKnownDimensionValueField, value, -1, units);
    return true;
}

bool CMaterialDatabase::WriteRecord()
{
    const QString name = WriteFields().value(static_cast<int>(kNameField));
    if (!Open(true))
        return false;
    const unsigned count = GetRecordCount();
    // The position starts at the record count, so a name sorting after every existing one, or a
    // file with only its header, is appended.
    unsigned position = count;
    bool replace = false;
    for (unsigned n = 1; n < count; ++n) {
        QString existing;
        if (!ReadRecord(n, true) || !GetField(kNameField, existing))
            continue;
        if (existing.compare(name, Qt::CaseInsensitive) == 0) {
            position = n;
            replace = true;
            break;
        }
        // The order test is case-sensitive, while the match above ignores case. Example: with
        // Aluminum at 1 and Brass at 2, writing Balsa stops at Brass and inserts at 2.
        if (name < existing) {
            position = n;
            break;
        }
    }
    return WriteRecord(static_cast<int>(position), replace);
}

bool CMaterialDatabase::WriteRecord(int n, bool replace)
{
    const QString name = WriteFields().value(static_cast<int>(kNameField));
    if (Open(true)) {
        const unsigned count = GetRecordCount();
        for (unsigned i = 1; i < count; ++i) {
            // The slot being replaced is not counted as a duplicate, so a record can be rewritten
            // under its own name.
            if (replace && static_cast<int>(i) == n)
                continue;
            QString existing;
            // This check is exact in case, unlike the placing search.
            if (ReadRecord(i, true) && GetField(kNameField, existing) && existing == name) {
                DisplayError(QObject::tr("There is already a material in the database with the same name. \n"
                                         " Duplicate material records are not allowed.\n"
                                         "Please select a new  material name."));
                return false;
            }
        }
    }
    return CVXDatabase::WriteRecord(n, replace);
}
