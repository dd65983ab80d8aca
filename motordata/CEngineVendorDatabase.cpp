/*
 * Reads the manufacturer list through the record-database base. Names are compared after removing
 * spaces and lowering case. For a loose match, both names are looked up in a map from every
 * normalised name and alias to its record number; that map is built on first use, once the list
 * has opened.
 */
#include "CEngineVendorDatabase.h"

CEngineVendorDatabase::CEngineVendorDatabase() = default;

CEngineVendorDatabase::CEngineVendorDatabase(const QString& fileName)
    : CVXDatabase(fileName)
{
}

CEngineVendorDatabase::~CEngineVendorDatabase() = default;

QString CEngineVendorDatabase::NormalizedName(const QString& name)
{
    QString normalized = name;
    normalized.remove(QLatin1Char(' '));
    return normalized.toLower();
}

QStringList CEngineVendorDatabase::OtherNames(const QString& field)
{
    // KeepEmptyParts keeps empty entries, so "a,,b" also yields an empty alias.
    return field.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

bool CEngineVendorDatabase::loadNameMaps()
{
    m_NameMap.clear();
    const unsigned count = GetRecordCount();
    // Record 0 is skipped; manufacturers are numbered from 1.
    for (unsigned n = 1; n < count; ++n) {
        if (!ReadRecord(n, true))
            continue;
        // A later record takes over a name that an earlier one gave too.
        const int record = static_cast<int>(n);
        QString text;
        if (GetField(0, text))
            m_NameMap.insert(NormalizedName(text), record);
        if (GetField(1, text)) {
            for (const QString& other : OtherNames(text))
                m_NameMap.insert(NormalizedName(other), record);
        }
    }
    return true;
}

bool CEngineVendorDatabase::namesMatch(const QString& a, const QString& b, bool exact)
{
    const QString na = NormalizedName(a);
    const QString nb = NormalizedName(b);
    // The "all" test uses b's normalised form, so "A L L" counts as well.
    const bool all = (nb == QLatin1String("all"));
    if (exact)
        return na == nb || all;

    // One failed opening is reported once; the list is not tried again.
    if (FailedOpenAttempts() != 0 || !Open(true))
        return false;
    if (m_NameMap.isEmpty())
        loadNameMaps();
    const int recordA = m_NameMap.value(na, -1);
    // The different defaults, -1 and -2, keep two unknown names from matching each other.
    const int recordB = m_NameMap.value(nb, -2);
    return recordA == recordB || all;
}

bool CEngineVendorDatabase::GetVendorInfo(int n, QString& name, QStringList& others)
{
    name.clear();
    others.clear();
    // Reading opens the list when needed and refuses numbers past its end.
    if (n < 1 || !ReadRecord(static_cast<unsigned>(n), true))
        return false;
    GetField(0, name);
    QString text;
    if (GetField(1, text))
        others = OtherNames(text);
    return true;
}
