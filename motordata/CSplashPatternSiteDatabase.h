#ifndef CSPLASHPATTERNSITEDATABASE_H
#define CSPLASHPATTERNSITEDATABASE_H

// Per flight of a landing-dispersion run: the top of the flight, the
// velocities and acceleration reached and the launch-site deviations.

#include "CVXDatabase.h"

class CSplashPatternSiteDatabase : public CVXDatabase
{
public:
    CSplashPatternSiteDatabase();
    explicit CSplashPatternSiteDatabase(const QString& name);
    ~CSplashPatternSiteDatabase() override;

    // Writes the table's header line; the record being written is left empty.
    bool Create() override;
};

#endif // CSPLASHPATTERNSITEDATABASE_H
