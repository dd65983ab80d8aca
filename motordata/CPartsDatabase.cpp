/*
 * Reads and writes part records on top of the base table. ReadFirstRecord and ReadNextRecord walk
 * the records after the header, optionally only those of one manufacturer, and leave each match
 * parsed for GetField and GetComboBoxText. WriteRecord with no index finds the place through
 * GetInsertPosition and asks before replacing. It then hands the position to the indexed
 * WriteRecord, which refuses an exact copy of another record's first three fields.
 */
#include "CPartsDatabase.h"

#include <QMessageBox>
#include <QObject>

namespace {

const unsigned kManufacturerField = 0;
const unsigned kPartField = 1;
const unsigned kDescriptionField = 2;

} // namespace

CPartsDatabase::CPartsDatabase() = default;

CPartsDatabase::CPartsDatabase(const QString& name)
    : CVXDatabase(name)
{
}

CPartsDatabase::~CPartsDatabase() = default;

int CPartsDatabase::ReadFirstRecord(const QString& manufacturer)
{
    // An empty manufacturer turns the filter off, and every record is returned.
    m_Manufacturer = manufacturer.isEmpty() ? QString() : manufacturer;
    m_nReadCursor = 1;
    return ReadNextRecord();
}

int CPartsDatabase::ReadNextRecord()
{
    if (m_nReadCursor < 1)
        m_nReadCursor = 1;
    if (!Open(true))
        return -1;
    while (static_cast<unsigned>(m_nReadCursor) < GetRecordCount()) {
        const int n = m_nReadCursor++;
        if (!ReadRecord(static_cast<unsigned>(n), true))
            continue;
        if (m_Manufacturer.isEmpty())
            return n;
        QString manufacturer;
        if (GetField(kManufacturerField, manufacturer)
            && manufacturer.compare(m_Manufacturer, Qt::CaseInsensitive) == 0)
            return n;
    }
    return -1;
}

bool CPartsDatabase::LookupPart(const QString& manufacturer, const QString& part)
{
    // A match leaves its record as the current one.
    for (int n = ReadFirstRecord(manufacturer); n >= 0; n = ReadNextRecord()) {
        QString number;
        if (GetField(kPartField, number) && number.compare(part, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString CPartsDatabase::GetComboBoxText()
{
    // Missing fields add empty text, so the result always holds at least the blank.
    QString part;
    QString description;
    GetField(kPartField, part);
    GetField(kDescriptionField, description);
    return part + QLatin1Char(' ') + description;
}

bool CPartsDatabase::QueryOverwrite()
{
    const QStringList& fields = WriteFields();
    const QString text = QObject::tr("Are you sure you want to replace the existing database record:\n"
                                     "Mfg: %1 , Part #: %2, Desc: %3\nwith new information?")
                             .arg(fields.value(0), fields.value(1), fields.value(2));
    // No and Cancel both count as a refusal.
    return DisplayQuestion(text, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel) == QMessageBox::Yes;
}

int CPartsDatabase::GetDuplicateIndex()
{
    const QString manufacturer = WriteFields().value(0);
    const QString part = WriteFields().value(1);
    if (!Open(true))
        return -1;
    const unsigned count = GetRecordCount();
    for (unsigned n = 1; n < count; ++n) {
        QString m;
        QString p;
        if (ReadRecord(n, true) && GetField(kManufacturerField, m) && GetField(kPartField, p)
            && m == manufacturer && p == part)
            return static_cast<int>(n);
    }
    return -1;
}

int CPartsDatabase::GetInsertPosition(bool& replace)
{
    replace = false;
    if (!Open(true))
        return -1;
    const QString manufacturer = WriteFields().value(0);
    const QString part = WriteFields().value(1);
    const int count = static_cast<int>(GetRecordCount());
    // A file with only a header, or with no line at all, takes the record count as the place: 1 or
    // 0.
    if (count < 2)
        return count;

    // One pass: the place among the manufacturer's own records, else the
    // place of the manufacturer among the others.
    int afterOwnRecords = -1;
    int ownPosition = -1;
    int manufacturerPosition = -1;
    // The pass ends at the first own record that matches or sorts after the new part. Until then,
    // afterOwnRecords points just past the last own record seen.
    for (int n = 1; n < count && ownPosition < 0; ++n) {
        QString m;
        if (!ReadRecord(static_cast<unsigned>(n), true) || !GetField(kManufacturerField, m))
            continue;
        if (m == manufacturer) {
            QString p;
            GetField(kPartField, p);
            if (p == part) {
                ownPosition = n;
                replace = true;
            } else if (part < p) {
                ownPosition = n;
            }
            afterOwnRecords = n + 1;
        } else if (manufacturerPosition < 0 && manufacturer < m) {
            manufacturerPosition = n;
        }
    }

    int position;
    if (ownPosition >= 0)
        position = ownPosition;
    else if (afterOwnRecords >= 0)
        position = afterOwnRecords; // behind the manufacturer's last part
    else
        position = manufacturerPosition >= 0 ? manufacturerPosition : count;

    if (!replace) {
        // An exact match that the ordered pass did not reach, as in a file out of order, still
        // turns the write into a replace.
        const int duplicate = GetDuplicateIndex();
        if (duplicate >= 0) {
            position = duplicate;
            replace = true;
        }
    }
    return position;
}

bool CPartsDatabase::WriteRecord()
{
    bool replace = false;
    const int position = GetInsertPosition(replace);
    if (position < 0)
        return false;
    // A replace the user declines writes nothing.
    if (replace && !QueryOverwrite())
        return false;
    return WriteRecord(position, replace);
}

bool CPartsDatabase::WriteRecord(int n, bool replace)
{
    const QStringList fields = WriteFields();
    if (Open(true)) {
        const unsigned count = GetRecordCount();
        for (unsigned i = 1; i < count; ++i) {
            // The replaced slot is not compared with itself.
            if (replace && static_cast<int>(i) == n)
                continue;
            // Records with fewer than three fields cannot be duplicates.
            if (!ReadRecord(i, true) || ReadFields().size() < 3)
                continue;
            const QStringList& existing = ReadFields();
            if (existing.at(0) == fields.value(0) && existing.at(1) == fields.value(1)
                && existing.at(2) == fields.value(2)) {
                DisplayError(QObject::tr("Unable to write duplcate records to database: \"%1\".\n"
                                         "Mfg: %2, Part: %3, Desc: %4")
                                 .arg(GetName(), fields.value(0), fields.value(1), fields.value(2)));
                return false;
            }
        }
    }
    return CVXDatabase::WriteRecord(n, replace);
}
