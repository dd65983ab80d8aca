/*
 * Defines the header of the per-site table with eight column titles, written through the base
 * Create. The bar in the wind title is kept, as only the file's comma or tab separator is replaced
 * in a field. Afterwards the eight fields are emptied again.
 */
#include "CSplashPatternSiteDatabase.h"

CSplashPatternSiteDatabase::CSplashPatternSiteDatabase() = default;

CSplashPatternSiteDatabase::CSplashPatternSiteDatabase(const QString& name)
    : CVXDatabase(name)
{
}

CSplashPatternSiteDatabase::~CSplashPatternSiteDatabase() = default;

bool CSplashPatternSiteDatabase::Create()
{
    static const QStringList titles = {
        QStringLiteral("Apogee (m)"),
        QStringLiteral("Time to apogee (s)"),
        QStringLiteral("Velocity at landing (m/s)"),
        QStringLiteral("Max velocity (m/s)"),
        QStringLiteral("Max acceleration (m/s^2)"),
        QStringLiteral("dAz (Deg.)"),
        QStringLiteral("dEl (Deg.)"),
        QStringLiteral("dWind (dV|dDir per Alt.)"),
    };
    for (int i = 0; i < titles.size(); ++i)
        PutField(static_cast<unsigned>(i), titles.at(i));
    const bool created = CVXDatabase::Create();
    for (int i = 0; i < titles.size(); ++i)
        PutField(static_cast<unsigned>(i), QString());
    return created;
}
