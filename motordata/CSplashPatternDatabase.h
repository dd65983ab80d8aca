#ifndef CSPLASHPATTERNDATABASE_H
#define CSPLASHPATTERNDATABASE_H

// One landing-dispersion run: one record per simulated flight, its landing
// place and the deviations it was flown with.

#include "CVXDatabase.h"

class CSplashPatternDatabase : public CVXDatabase
{
public:
    CSplashPatternDatabase();
    explicit CSplashPatternDatabase(const QString& name);
    ~CSplashPatternDatabase() override;

    // Writes the table's header line; the record being written is left empty.
    bool Create() override;
};

#endif // CSPLASHPATTERNDATABASE_H
