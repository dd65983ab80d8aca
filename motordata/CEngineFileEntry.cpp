/*
 * Keeps a found motor file's name, absolute path and selected flag, taken from a QFileInfo.
 */
#include "CEngineFileEntry.h"

#include <QFileInfo>

CEngineFileEntry::CEngineFileEntry(QFileInfo* info, bool selected)
    : m_bSelected(selected)
{
    if (info != nullptr) {
        m_FileName = info->fileName();
        m_FilePath = info->absoluteFilePath();
    }
}
