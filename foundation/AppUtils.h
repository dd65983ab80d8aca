#ifndef APPUTILS_H
#define APPUTILS_H

// Static helpers that find the folders the program works in (the
// installation's root folder, the per-user data root, the documents folder)
// and keep a most-recently-used list of file names as one "|"-joined text,
// most recent first. Folder paths end in "/".

#include <QString>

class QListWidget;
class QMenu;

class AppUtils
{
public:
    enum MRUOpCode { AddEntry = 0, RemoveEntry = 1 };

    // Qt's organisation and application names, on which the per-user
    // folders depend.
    static void SetOrganizationAndProduct(const QString& organisation, const QString& product);
    static void SetupPaths(const QString& organisation, const QString& product, QString& root,
                           QString& dataRoot);
    // Fills in the root folder when root is empty; a root found before stays.
    static void SetupRootPath(QString& root);
    static void SetupProgramPath(QString& path);
    // The root folder for a program file in programFolder: the folder that
    // holds a macOS bundle, otherwise the parent of the program's folder.
    static QString RootPathFromProgramFolder(const QString& programFolder);
    // Always overwrites dataRoot with the per-user application-data folder.
    static void SetupDataRootPath(QString& dataRoot);
    static void SetupDocumentPath(QString& path);

    static bool AddToMRUList(const QString& entry, QString& list, int max);
    static bool RemoveFromMRUList(const QString& entry, QString& list);
    static bool UpdateMRUList(const QString& entry, QString& list, int max, MRUOpCode op);

    // These two need Qt Widgets. They build in their own library,
    // foundation_mru (AppUtils_MRU.cpp), which a program that calls them
    // links; the rest of the foundation needs no widgets.
    static bool SetupMRUMenu(QMenu* menu, const QString& list);
    static bool SetupMRUListWidget(QListWidget* widget, const QString& list);
};

#endif // APPUTILS_H
