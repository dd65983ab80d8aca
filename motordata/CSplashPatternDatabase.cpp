/*
 * Defines the header of the per-flight table. Create puts fifteen column titles into the record
 * being written and lets the base write them as the file's first line. The fields are then set to
 * empty text, not removed, so the next record starts with fifteen empty slots. A title holding the
 * file's separator would have it turned into a blank.
 */
#include "CSplashPatternDatabase.h"

CSplashPatternDatabase::CSplashPatternDatabase() = default;

CSplashPatternDatabase::CSplashPatternDatabase(const QString& name)
    : CVXDatabase(name)
{
}

CSplashPatternDatabase::~CSplashPatternDatabase() = default;

bool CSplashPatternDatabase::Create()
{
    static const QStringList titles = {
        QStringLiteral("Lon (Deg.)"),
        QStringLiteral("Lat (Deg.)"),
        QStringLiteral("Dist (m)"),
        QStringLiteral("Hdg (Deg.)"),
        QStringLiteral("dMass (*)"),
        QStringLiteral("dIxy (*)"),
        QStringLiteral("dIyy (*)"),
        QStringLiteral("dIxx (*)"),
        QStringLiteral("dCG (+)"),
        QStringLiteral("dCA (*)"),
        QStringLiteral("dCN (*)"),
        QStringLiteral("dCP (+)"),
        QStringLiteral("Engines"),
        QStringLiteral("Fins"),
        QStringLiteral("Recovery"),
    };
    for (int i = 0; i < titles.size(); ++i)
        PutField(static_cast<unsigned>(i), titles.at(i));
    const bool created = CVXDatabase::Create();
    for (int i = 0; i < titles.size(); ++i)
        PutField(static_cast<unsigned>(i), QString());
    return created;
}
