#ifndef CENGINEDATABASE_FILE_H
#define CENGINEDATABASE_FILE_H

// Reads and writes a whole motor database as an XML motor file in UTF-8. Results are error codes
// of the foundation's dictionary: 0, 1006 (the file could not be opened or written), 1015 (the XML
// did not parse), 1047 (no database); getLastErrors() words the last failure.

#include <QString>

#include "ZelXmlFile.h"

class CEngineDatabase;

class CEngineDatabase_File : public ZelXmlFile
{
public:
    CEngineDatabase_File();
    explicit CEngineDatabase_File(const QString& fileName);
    ~CEngineDatabase_File() override;

    // Appends the file's motors to the database's list; motors read before a failure stay.
    unsigned ReadFile(CEngineDatabase* database);
    unsigned ReadFile(const QString& fileName, CEngineDatabase* database);
    // Replaces the file only when the whole database was written.
    unsigned WriteFile(CEngineDatabase* database);
    unsigned WriteFile(const QString& fileName, CEngineDatabase* database);

    QString getLastErrors() const;

private:
    QString m_LastErrors;
};

#endif // CENGINEDATABASE_FILE_H
