/*
 * Finds the program's folders and maintains the recent-files text. Per-user folders depend on the
 * names set by SetOrganizationAndProduct, so SetupPaths sets them before it looks up any folder.
 * Every list change goes through UpdateMRUList, which splits the text on "|", edits it and joins
 * it again.
 */
#include "AppUtils.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>

void AppUtils::SetOrganizationAndProduct(const QString& organisation, const QString& product)
{
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(product);
}

void AppUtils::SetupPaths(const QString& organisation, const QString& product, QString& root,
                          QString& dataRoot)
{
    SetOrganizationAndProduct(organisation, product);
    SetupRootPath(root);
    SetupDataRootPath(dataRoot);
}

void AppUtils::SetupRootPath(QString& root)
{
    if (!root.isEmpty())
        return;
    root = RootPathFromProgramFolder(QCoreApplication::applicationDirPath());
}

void AppUtils::SetupProgramPath(QString& path)
{
    SetupRootPath(path);
}

QString AppUtils::RootPathFromProgramFolder(const QString& programFolder)
{
    QString root = programFolder;
    const int bundle = root.lastIndexOf(QLatin1String("/Contents/MacOS"));
    if (bundle >= 0)
        root.truncate(bundle);
    // Example: "/Apps/X.app/Contents/MacOS" is cut to "/Apps/X.app", then to "/Apps", giving
    // "/Apps/". "/opt/x/bin" gives "/opt/x/". A folder with no slash, such as "bin", gives "bin/".
    const int slash = root.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        root.truncate(slash);
    return root + QLatin1Char('/');
}

void AppUtils::SetupDataRootPath(QString& dataRoot)
{
    dataRoot = QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QLatin1Char('/');
}

void AppUtils::SetupDocumentPath(QString& path)
{
    path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
}

bool AppUtils::AddToMRUList(const QString& entry, QString& list, int max)
{
    return UpdateMRUList(entry, list, max, AddEntry);
}

bool AppUtils::RemoveFromMRUList(const QString& entry, QString& list)
{
    // Removal still trims the list to ten entries.
    return UpdateMRUList(entry, list, 10, RemoveEntry);
}

bool AppUtils::UpdateMRUList(const QString& entry, QString& list, int max, MRUOpCode op)
{
    // Empty parts are dropped, so "a||b" is written back as "a|b".
    QStringList parts = list.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (entry.isEmpty())
        return false;

    const int index = parts.indexOf(entry);
    if (op == AddEntry) {
        if (index >= 0)
            parts.removeAt(index);
        parts.prepend(entry);
    } else if (op == RemoveEntry && index >= 0) {
        parts.removeAt(index);
    } else {
        return false;
    }

    // A negative max counts as zero and empties the list. Example: "a|b|c", adding "b" with max 2,
    // gives "b|a".
    list = parts.mid(0, qMax(max, 0)).join(QLatin1Char('|'));
    return true;
}
