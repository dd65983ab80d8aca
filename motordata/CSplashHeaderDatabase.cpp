/*
 * Defines the header of the run table. Create puts five column titles into the record being
 * written and lets the base write them as the file's header line. It then empties those five
 * fields again so that they do not reach the next record.
 */
#include "CSplashHeaderDatabase.h"

CSplashHeaderDatabase::CSplashHeaderDatabase() = default;

CSplashHeaderDatabase::CSplashHeaderDatabase(const QString& name)
    : CVXDatabase(name)
{
}

CSplashHeaderDatabase::~CSplashHeaderDatabase() = default;

bool CSplashHeaderDatabase::Create()
{
    static const QStringList titles = {
        QStringLiteral("Local date"),
        QStringLiteral("UTC"),
        QStringLiteral("Engine loadout"),
        QStringLiteral("Run count"),
        QStringLiteral("Original design file"),
    };
    for (int i = 0; i < titles.size(); ++i)
        PutField(static_cast<unsigned>(i), titles.at(i));
    const bool created = CVXDatabase::Create();
    for (int i = 0; i < titles.size(); ++i)
        PutField(static_cast<unsigned>(i), QString());
    return created;
}
