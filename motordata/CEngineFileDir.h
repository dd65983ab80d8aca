#ifndef CENGINEFILEDIR_H
#define CENGINEFILEDIR_H

// The motor files of one folder (".eng", ".tqm" and XML motor files), which of them are
// selected, and the selection as one text of paths joined by "|" that a caller can store.

#include <QList>
#include <QString>
#include <QStringList>

class CEngineFileEntry;

class CEngineFileDir
{
public:
    CEngineFileDir();
    ~CEngineFileDir();

    CEngineFileDir(const CEngineFileDir&) = delete;
    CEngineFileDir& operator=(const CEngineFileDir&) = delete;

    // Lists the folder's motor files afresh, none selected, then selects those whose path
    // appears in selection (paths joined by "|", letter case ignored), or all with selectAll.
    // The name lists are left as they were.
    void constructList(const QString& folder, const QString& selection, const bool& selectAll);
    // The paths of the selected files in list order, joined by "|"; empty when none is selected.
    void encode(QString& text) const;
    // Every entry whose file name or path equals name exactly gets the selected flag on.
    void select(const QString& name, bool on);
    void selectAll(bool on);
    // Splits the file names into the selected and the available ones, in list order.
    void refreshNameLists();
    QStringList& selectedList() { return m_SelectedNames; }
    QStringList& availableList() { return m_AvailableNames; }

private:
    static bool isMotorFile(const QString& completeSuffix);
    void clearEntries();

    QList<CEngineFileEntry*> m_Entries; // owned, in folder order
    QStringList m_SelectedNames;
    QStringList m_AvailableNames;
};

#endif // CENGINEFILEDIR_H
