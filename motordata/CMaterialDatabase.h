#ifndef CMATERIALDATABASE_H
#define CMATERIALDATABASE_H

// The table of materials: field 0 the name, fields 1 and 2 the density unit
// and value, field 6 a flag a usable record has set, fields 27 to 29 a known
// dimension (its type, length unit and value). Records are kept sorted by name
// and names are unique.

#include "CVXDatabase.h"

class CMaterialDatabase : public CVXDatabase
{
public:
    CMaterialDatabase();
    explicit CMaterialDatabase(const QString& name);
    ~CMaterialDatabase() override;

    using CVXDatabase::PutDensityUnits;
    using CVXDatabase::WriteRecord;

    bool WriteRecord(int n, bool replace) override;

    // Field 1 of the record being written becomes the base unit of the
    // density kind (0 volume, 1 area, 2 linear); the value is not used.
    virtual bool PutDensityUnits(int kind, double value);
    virtual void SetUsageField(int field);
    virtual bool GetDensityInfo(const QString& name, int& kind, double& value);
    virtual bool GetDensityInfo(int& kind, double& value);
    virtual int GetDensityType();
    virtual int GetUsageField() const;
    virtual bool GetKnownDimensionInfo(int& type, double& value, int units);
    virtual int GetKnownDimensionType();
    // Places the record being written by its name: replaces the record of the
    // same name (ignoring case), else inserts it in name order.
    virtual bool WriteRecord();
    virtual bool UseCurrentRecord();
    virtual int ReadFirstRecord(int usageField, bool linearOnly);
    virtual int ReadNextRecord();

private:
    int m_nUsageField = -1;
    bool m_bLinearOnly = false;
    int m_nReadCursor = 1;
    // Reading skips records whose field 6 is not true.
    bool m_bFlagFilter = true;
};

#endif // CMATERIALDATABASE_H
