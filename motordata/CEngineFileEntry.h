#ifndef CENGINEFILEENTRY_H
#define CENGINEFILEENTRY_H

// One motor file found in a folder, with the flag that says whether the user picked it.

#include <QString>

class QFileInfo;

class CEngineFileEntry
{
public:
    // A null info gives an entry with empty name and path.
    CEngineFileEntry(QFileInfo* info, bool selected);

    bool isSelected() const { return m_bSelected; }
    void setSelected(bool on) { m_bSelected = on; }
    // The file's name without its folder.
    QString filename() const { return m_FileName; }
    // The file's absolute path.
    QString filepath() const { return m_FilePath; }

private:
    bool m_bSelected;
    QString m_FileName;
    QString m_FilePath;
};

#endif // CENGINEFILEENTRY_H
