#ifndef CSPLASHHEADERDATABASE_H
#define CSPLASHHEADERDATABASE_H

// The table of landing-dispersion runs: when, with which motors, how many
// flights, from which design.

#include "CVXDatabase.h"

class CSplashHeaderDatabase : public CVXDatabase
{
public:
    CSplashHeaderDatabase();
    explicit CSplashHeaderDatabase(const QString& name);
    ~CSplashHeaderDatabase() override;

    // Writes the table's header line; the record being written is left empty.
    bool Create() override;
};

#endif // CSPLASHHEADERDATABASE_H
