#ifndef CPARTSDATABASE_H
#define CPARTSDATABASE_H

// The table of parts: field 0 the manufacturer, field 1 the part number,
// field 2 the description. Records are kept grouped by manufacturer and
// ordered by part number within a manufacturer.

#include "CVXDatabase.h"

class CPartsDatabase : public CVXDatabase
{
public:
    CPartsDatabase();
    explicit CPartsDatabase(const QString& name);
    ~CPartsDatabase() override;

    using CVXDatabase::WriteRecord;

    bool WriteRecord(int n, bool replace) override;

    // Part number, a blank and description of the current record.
    virtual QString GetComboBoxText();
    // Places the record being written by manufacturer and part number; an
    // existing record of both is replaced only when the user agrees.
    virtual bool WriteRecord();
    virtual bool QueryOverwrite();
    virtual int ReadFirstRecord(const QString& manufacturer);
    virtual int ReadNextRecord();
    virtual bool LookupPart(const QString& manufacturer, const QString& part);

    // The first record with the manufacturer and part of the record being
    // written; -1 when there is none.
    int GetDuplicateIndex();
    // Where the record being written goes, and whether it replaces the record
    // there; -1 when it has no place.
    int GetInsertPosition(bool& replace);

private:
    QString m_Manufacturer;
    QStringList m_Texts;
    int m_nReadCursor = 1;
};

#endif // CPARTSDATABASE_H
