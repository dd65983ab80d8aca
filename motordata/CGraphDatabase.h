#ifndef CGRAPHDATABASE_H
#define CGRAPHDATABASE_H

// The table of saved graph settings; its columns are its users' own.

#include "CVXDatabase.h"

class CGraphDatabase : public CVXDatabase
{
public:
    CGraphDatabase();
    explicit CGraphDatabase(const QString& name);
    ~CGraphDatabase() override;
};

#endif // CGRAPHDATABASE_H
