/*
 * Finds a folder's motor files by matching their suffix against the database's table of file
 * formats, and keeps an owned entry for each file with its selected flag. A stored selection text
 * of "|"-joined paths is matched back onto the entries, and encode writes the selection out again
 * in the same form. The selected and available name lists follow a change of selection only after
 * refreshNameLists is called.
 */
#include "CEngineFileDir.h"

#include "CEngineDatabase.h"
#include "CEngineFileEntry.h"

#include <QDir>
#include <QFileInfo>

CEngineFileDir::CEngineFileDir() = default;

CEngineFileDir::~CEngineFileDir()
{
    clearEntries();
}

void CEngineFileDir::clearEntries()
{
    qDeleteAll(m_Entries);
    m_Entries.clear();
}

bool CEngineFileDir::isMotorFile(const QString& completeSuffix)
{
    // The whole suffix counts, so "e.backup.eng" is not a motor file; any suffix naming the XML
    // format ("old.vxe") is.
    const QString suffix = completeSuffix.toLower();
    for (int i = 0; i < CEngineDatabase::m_FileFormatCount; ++i) {
        const CEngineDatabase::FileFormat& format = CEngineDatabase::m_FileFormats[i];
        const QLatin1String ending(format.ending + 1); // without the dot
        if (suffix == ending || (format.kind == CEngineDatabase::XMLFile && suffix.contains(ending)))
            return true;
    }
    return false;
}

void CEngineFileDir::constructList(const QString& folder, const QString& selection, const bool& selectAll)
{
    clearEntries();

    // Only files are listed, not folders, and there is no name filter, so the suffix test alone
    // decides which files are kept.
    const QDir dir(folder, QString(), QDir::IgnoreCase, QDir::Files);
    const QFileInfoList files = dir.entryInfoList();
    // Each info is a copy because the entry constructor takes a non-const pointer and the list is
    // const.
    for (QFileInfo info : files) {
        if (isMotorFile(info.completeSuffix()))
            m_Entries.append(new CEngineFileEntry(&info, false));
    }

    // With no selection text and no selectAll, the list stays with nothing selected.
    if (selection.isEmpty() && !selectAll)
        return;
    // An empty part matches no listed file, because listed paths are absolute.
    const QStringList parts = selection.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        const QString wanted = part.toLower();
        for (CEngineFileEntry* entry : qAsConst(m_Entries)) {
            // Paths match without regard to letter case, so a stored "C:/Motors/A.eng" selects
            // "c:/motors/a.eng".
            if (entry->filepath().toLower() == wanted)
                entry->setSelected(true);
        }
    }
    // selectAll marks every entry, whatever the text selected; "this->" is needed because the
    // parameter hides the method.
    if (selectAll)
        this->selectAll(true);
}

void CEngineFileDir::encode(QString& text) const
{
    QStringList paths;
    for (const CEngineFileEntry* entry : m_Entries) {
        if (entry->isSelected())
            paths << entry->filepath();
    }
    text = paths.join(QLatin1Char('|'));
}

void CEngineFileDir::select(const QString& name, bool on)
{
    for (CEngineFileEntry* entry : qAsConst(m_Entries)) {
        // Unlike constructList, this lookup is case-sensitive and also accepts a bare file name.
        if (entry->filename() == name || entry->filepath() == name)
            entry->setSelected(on);
    }
}

void CEngineFileDir::selectAll(bool on)
{
    for (CEngineFileEntry* entry : qAsConst(m_Entries))
        entry->setSelected(on);
}

void CEngineFileDir::refreshNameLists()
{
    m_SelectedNames.clear();
    m_AvailableNames.clear();
    for (const CEngineFileEntry* entry : qAsConst(m_Entries)) {
        if (entry->isSelected())
            m_SelectedNames << entry->filename();
        else
            m_AvailableNames << entry->filename();
    }
}
