#ifndef CENGINEVENDORDATABASE_H
#define CENGINEVENDORDATABASE_H

// The list of motor manufacturers: one record per manufacturer, its name in
// field 0 and its other names (abbreviations, maker codes, former names) in
// field 1, separated by ",". Matches manufacturer names through those aliases.

#include "CVXDatabase.h"

#include <QMap>

class CEngineVendorDatabase : public CVXDatabase
{
public:
    CEngineVendorDatabase();
    explicit CEngineVendorDatabase(const QString& fileName);
    ~CEngineVendorDatabase() override;

    // Maps every name and other name, normalised, to its record; true.
    bool loadNameMaps();
    // Whether a and b name the same manufacturer. "All" as b matches anything.
    bool namesMatch(const QString& a, const QString& b, bool exact);
    // Record n (1 to the record count - 1): its name and its other names.
    bool GetVendorInfo(int n, QString& name, QStringList& others);

private:
    static QString NormalizedName(const QString& name);
    static QStringList OtherNames(const QString& field);

    QMap<QString, int> m_NameMap;
};

#endif // CENGINEVENDORDATABASE_H
