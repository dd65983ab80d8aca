// Choosing a reader or writer by the file name's ending, opening and closing the file, reading
// files and folders, and saving.

#include "CEngineDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "BufferedWriteDevice.h"
#include "CEngineDatabase_ParseManager.h"
#include "ZelErrorCodes.h"
#include "ZelSaveFile.h"
#include "ZelXmlFile.h"
#include "unitslib.h"

namespace {

// The text formats are read and written byte for byte as Latin-1: every byte of a file maps to
// one character and back, so that a file survives a round trip whatever the locale.
const char* const kTextCodec = "ISO-8859-1";
// The XML motor format is always UTF-8, which is what its reader expects.
const char* const kXmlCodec = "UTF-8";

bool startsWithByteOrderMark(const QByteArray& head)
{
    return head.startsWith("\xef\xbb\xbf") || head.startsWith("\xfe\xff") || head.startsWith("\xff\xfe")
        || head.startsWith(QByteArray("\0\0\xfe\xff", 4));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// File name and kinds

void CEngineDatabase::SetDatabaseName(const char* name)
{
    if (name)
        m_DatabaseName = QString::fromUtf8(name);
}

bool CEngineDatabase::IsUntitled() const
{
    return m_DatabaseName.isEmpty();
}

bool CEngineDatabase::IsType(const QString& ext) const
{
    return m_DatabaseName.endsWith(ext, Qt::CaseSensitive)
        || m_DatabaseName.endsWith(ext.toUpper(), Qt::CaseSensitive);
}

bool CEngineDatabase::IsRASPType() const
{
    return IsType(GetRASP_Ext());
}

QString CEngineDatabase::FileType(int kind) const
{
    switch (kind) {
    case 0: return m_RASP_Ext;
    case 2: return m_TQM_Ext;
    default: return m_VEXALON_Ext;
    }
}

bool CEngineDatabase::ForceFileType(const QString& /*ext*/)
{
    return false;
}

// ---------------------------------------------------------------------------------------------
// Opening and closing the text file

bool CEngineDatabase::Open(bool forReading)
{
    if (m_pFile)
        return true;
    if (forReading) {
        m_pFile = new ZelXmlFile(m_DatabaseName);
        if (m_pFile->open(QIODevice::ReadOnly)) {
            m_pFile->setCodec(kTextCodec);
            m_ReadBuffer.clear();
            m_nReadPos = 0;
            m_bZeroInBuffer = false;
            // Latin-1 maps every byte to the character of the same code, so lines are taken
            // from the file's bytes directly; only a file that starts with a byte-order mark
            // goes through the text stream, which decodes it by that mark.
            m_bDirectRead = !startsWithByteOrderMark(m_pFile->m_File.peek(4));
        } else {
            m_LastError = tr("Unable to read engine data file:\n%1\nError: %2")
                              .arg(m_DatabaseName, m_pFile->errorString());
            delete m_pFile;
            m_pFile = nullptr;
        }
    } else {
        OpenForWriting();
    }
    m_nLinePos = 0;
    m_nLineLength = 0;
    return m_pFile != nullptr;
}

bool CEngineDatabase::Open(const char* name, bool forReading)
{
    SetDatabaseName(name);
    return Open(forReading);
}

// A save goes to a temporary file beside the target, which replaces the target only when every
// byte was written (FinishWriting); a failed save leaves the old file as it was.
bool CEngineDatabase::OpenForWriting()
{
    m_pSaveFile.reset(new ZelSaveFile(m_DatabaseName));
    if (!m_pSaveFile->open(QIODevice::WriteOnly)) {
        m_LastError = tr("Unable to write engine data file:\n%1\nError: %2")
                          .arg(m_DatabaseName, m_pSaveFile->errorString());
        m_pSaveFile.reset();
        return false;
    }
    m_pFile = new ZelXmlFile();
    m_pFile->setDevice(m_pSaveFile.get());
    m_bDirectRead = false;
    m_pFile->setCodec(IsRASPType() ? kTextCodec : kXmlCodec);
    return true;
}

bool CEngineDatabase::FinishWriting(bool commit)
{
    bool written = true;
    if (m_pFile) {
        m_pFile->flush();
        written = m_pFile->status() == QTextStream::Ok;
        m_pFile->setDevice(nullptr);
        delete m_pFile;
        m_pFile = nullptr;
    }
    if (!m_pSaveFile)
        return written;

    std::unique_ptr<ZelSaveFile> target = std::move(m_pSaveFile);
    if (!commit)
        return false; // the temporary file is removed with its save file

    // A small file is still in the device's buffer here: only the commit shows whether it fits.
    QString reason;
    if (written && target->Commit(reason))
        return true;
    if (!written)
        reason = target->FailureReason();
    if (reason.isEmpty())
        reason = tr("The data could not be written completely.");
    m_LastError = tr("Unable to write engine data file:\n%1\nError: %2").arg(m_DatabaseName, reason);
    return false;
}

bool CEngineDatabase::Close()
{
    if (m_pSaveFile)
        return FinishWriting(true);
    if (m_pFile) {
        m_pFile->close();
        delete m_pFile;
        m_pFile = nullptr;
    }
    m_ReadBuffer.clear();
    m_nReadPos = 0;
    m_bDirectRead = false;
    return true;
}

bool CEngineDatabase::Rewind()
{
    Close();
    const bool opened = Open(true);
    if (opened) {
        m_nLinePos = 0;
        m_nLineLength = 0;
        m_nLineNumber = 0;
    }
    return opened;
}

// ---------------------------------------------------------------------------------------------
// Reading

bool CEngineDatabase::ReadCurrentFile(bool append)
{
    if (!append) {
        deleteEngines();
        m_bReadOK = false;
    }
    m_LastError.clear();

    if (IsRASPType()) {
        ReadRASPFile();
    } else if (IsType(m_TQM_Ext)) {
        ReadTQMFile();
    } else if (IsType(m_VEXALON_Ext)) {
        ReadXMLEngines();
    } else {
        m_LastError = tr("Unable to read engine data file:\n%1\nError: %2")
                          .arg(m_DatabaseName,
                               tr("The file type is not known. Engine files end in %1, %2 or %3.")
                                   .arg(m_RASP_Ext, m_TQM_Ext, m_VEXALON_Ext));
    }
    return m_bReadOK;
}

bool CEngineDatabase::ReadFileList(QStringList& files)
{
    ClearEngineData();
    bool anyRead = false;
    bool xmlSeen = false;
    for (const QString& file : files) {
        m_DatabaseName = file;
        if (IsType(m_VEXALON_Ext))
            xmlSeen = true;
        if (ReadCurrentFile(true))
            anyRead = true;
    }
    // XML motors keep the values of their file; a mixed list gets one set of derived values.
    if (anyRead && xmlSeen) {
        for (CEngine* motor : m_EngineList) {
            motor->CalculateThrustData();
            motor->SetEmptyMass(motor->GetInitMass(MASS_GRAMS) - motor->GetPropMass(MASS_GRAMS), MASS_GRAMS);
        }
    }
    return anyRead;
}

bool CEngineDatabase::ReadFolder(const QString& folder, const QString& filter)
{
    QString nameFilter = filter;
    if (filter.isNull()) {
        nameFilter = QStringLiteral("*%1 *%2 *%3 *%4 *%5 *%6")
                         .arg(m_RASP_Ext, m_VEXALON_Ext, m_TQM_Ext, m_RASP_Ext.toUpper(),
                              m_VEXALON_Ext.toUpper(), m_TQM_Ext.toUpper());
    }
    const QDir dir(folder, nameFilter, QDir::Name, QDir::Files);
    QStringList files;
    const QFileInfoList entries = dir.entryInfoList();
    files.reserve(entries.size());
    for (const QFileInfo& entry : entries)
        files.append(entry.absoluteFilePath());
    return ReadFileList(files);
}

// ---------------------------------------------------------------------------------------------
// Saving

bool CEngineDatabase::SaveAllEngines()
{
    m_LastError.clear();
    // A file left open for reading (the tokeniser opens one on demand) would be taken for the
    // file to write, and the save would go into a read-only stream.
    if (m_pFile && !m_pSaveFile)
        Close();
    if (IsRASPType())
        return SaveRASPFile();
    if (IsType(m_VEXALON_Ext)) {
        if (!Open(nullptr, false))
            return false;
        const bool written = WriteXMLEngines();
        return FinishWriting(written) && written;
    }
    // ".tqm" and unknown endings have no writer: saving must not pass for done.
    m_LastError = tr("Unable to write engine data file:\n%1\nError: %2")
                      .arg(m_DatabaseName,
                           tr("Engine files can only be saved in the RASP (%1) or XML (%2) format.")
                               .arg(m_RASP_Ext, m_VEXALON_Ext));
    return false;
}

// ---------------------------------------------------------------------------------------------
// The XML motor format: the parse manager reads, the element tables write.

bool CEngineDatabase::ReadXMLEngines()
{
    QFile file(m_DatabaseName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_LastError = tr("Unable to read engine data file:\n%1\nError: %2").arg(m_DatabaseName, file.errorString());
        return false;
    }
    // The motors before a failure stay in the list; the last error says what stopped the parse.
    QString errors;
    if (!CEngineDatabase_ParseManager::ReadDevice(this, &file, m_DatabaseName, errors)) {
        m_LastError = errors;
        return false;
    }
    m_bReadOK = true;
    return true;
}

bool CEngineDatabase::WriteXMLEngines()
{
    if (!m_pFile || !m_pSaveFile) {
        m_LastError = tr("Unable to write engine data file:\n%1\nError: %2").arg(m_DatabaseName, tr("The file is not open."));
        return false;
    }
    // The XML writer pushes out every tag; gather them so the file gets large blocks.
    BufferedWriteDevice buffer(m_pSaveFile.get());
    m_pFile->setDevice(&buffer);
    m_pFile->setCodec(kXmlCodec);
    unsigned result = WriteXML(*m_pFile);
    m_pFile->flush();
    if (m_pFile->status() != QTextStream::Ok || !buffer.Finish())
        result = ZelErrorCode::FileIO;
    m_pFile->setDevice(m_pSaveFile.get());
    m_pFile->setCodec(kXmlCodec);
    if (result == ZelErrorCode::Success)
        return true;
    QString reason = m_pSaveFile->FailureReason();
    if (reason.isEmpty())
        reason = tr("The data could not be written completely.");
    m_LastError = tr("Unable to write engine data file:\n%1\nError: %2").arg(m_DatabaseName, reason);
    return false;
}
