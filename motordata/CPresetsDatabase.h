#ifndef CPRESETSDATABASE_H
#define CPRESETSDATABASE_H

// The table of preset settings; its columns are its users' own.

#include "CVXDatabase.h"

class CPresetsDatabase : public CVXDatabase
{
public:
    CPresetsDatabase();
    explicit CPresetsDatabase(const QString& name);
    ~CPresetsDatabase() override;
};

#endif // CPRESETSDATABASE_H
