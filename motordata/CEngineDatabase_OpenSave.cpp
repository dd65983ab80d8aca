// Choosing a reader or writer by the file name's ending, opening and closing the file, reading
// files and folders, and saving.

#include "CEngineDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "CEngineDatabase_File.h"
#include "CEngineDatabase_ParseManager.h"
#include "MotorFileSave.h"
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

// Opens device for reading unless it is open already (opened says whether it was opened here),
// and puts a device that can seek at its start. False with reason when it cannot be read.
bool openForReading(QIODevice& device, bool& opened, QString& reason)
{
    opened = false;
    if (!device.isOpen()) {
        if (!device.open(QIODevice::ReadOnly)) {
            reason = device.errorString();
            return false;
        }
        opened = true;
    } else if (!device.isReadable()) {
        reason = CEngineDatabase::tr("The device is not open for reading.");
        return false;
    }
    if (!device.isSequential())
        device.seek(0);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// File name and kinds

const CEngineDatabase::FileFormat CEngineDatabase::m_FileFormats[] = {
    { RASPFile, ".eng", &CEngineDatabase::ReadRASPFile, &CEngineDatabase::SaveRASPFile,
      QT_TR_NOOP("RASP (*.eng)") },
    { TQMFile, ".tqm", &CEngineDatabase::ReadTQMFile, nullptr, nullptr },
    { XMLFile, ".vxe", &CEngineDatabase::ReadXMLEngines, &CEngineDatabase::SaveXMLFile,
      QT_TR_NOOP("Vexalon (*.vxe)") },
};

const int CEngineDatabase::m_FileFormatCount = int(sizeof m_FileFormats / sizeof m_FileFormats[0]);

const CEngineDatabase::FileFormat& CEngineDatabase::FileFormatOfKind(int kind)
{
    // As in FileType, any other kind is the XML format.
    const int wanted = (kind == RASPFile || kind == TQMFile) ? kind : XMLFile;
    const FileFormat* found = &m_FileFormats[0];
    for (const FileFormat& format : m_FileFormats) {
        if (format.kind == wanted)
            found = &format;
    }
    return *found;
}

const CEngineDatabase::FileFormat* CEngineDatabase::FormatOfName(bool forWriting) const
{
    for (const FileFormat& format : m_FileFormats) {
        if (IsType(FileType(format.kind)) && (!forWriting || format.writer))
            return &format;
    }
    return nullptr;
}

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
    case RASPFile: return m_RASP_Ext;
    case TQMFile: return m_TQM_Ext;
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
    if (IsOpen())
        return true;
    if (forReading)
        OpenForReading();
    else
        OpenForWriting();
    m_nLinePos = 0;
    m_nLineLength = 0;
    return IsOpen();
}

bool CEngineDatabase::IsOpen() const
{
    return m_pInput || m_pWriter;
}

// The line reader reads the device handed to ReadDevice, or else the named file.
bool CEngineDatabase::OpenForReading()
{
    QIODevice* device = m_pSourceDevice;
    if (!device) {
        m_pInputFile.reset(new QFile(m_DatabaseName));
        device = m_pInputFile.get();
    }
    QString reason;
    if (!openForReading(*device, m_bClosesInput, reason)) {
        m_LastError = MotorFileSave::ReadError(m_DatabaseName, reason);
        m_pInputFile.reset();
        return false;
    }
    m_pInput = device;
    m_ReadBuffer.clear();
    m_nReadPos = 0;
    m_nNextLineFeed = 0;
    m_nNextCarriageReturn = 0;
    m_nLastLoneCarriageReturn = -1;
    m_bZeroInBuffer = false;
    m_nRawLinePos = -1;
    m_bContentSeen = false;
    m_nCommentLines = 0;
    m_nUnreadableCharacters = 0;
    m_nTextsAfterCurves = 0;
    m_TQMBadNumbers = TQMNote();
    m_TQMInnerCodes = TQMNote();
    m_nFirstCommentLine = 0;
    // Latin-1 maps every byte to the character of the same code, so lines are taken from the
    // device's bytes directly; only a text that starts with a byte-order mark goes through a text
    // stream, which decodes it by that mark.
    m_bDirectRead = !startsWithByteOrderMark(m_pInput->peek(4));
    if (!m_bDirectRead) {
        m_pInputStream.reset(new QTextStream(m_pInput));
        m_pInputStream->setCodec(kTextCodec);
    }
    return true;
}

void CEngineDatabase::CloseInput()
{
    m_pInputStream.reset();
    if (m_pInput && m_bClosesInput)
        m_pInput->close();
    m_pInput = nullptr;
    m_bClosesInput = false;
    m_pInputFile.reset();
}

bool CEngineDatabase::ReadDevice(QIODevice& device, bool append)
{
    m_pSourceDevice = &device;
    const bool read = ReadCurrentFile(append);
    // The readers close what they open; a device opened before stays open.
    CloseInput();
    m_pSourceDevice = nullptr;
    return read;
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
    if (!MotorFileSave::Open(*m_pSaveFile, m_DatabaseName, m_LastError)) {
        m_pSaveFile.reset();
        return false;
    }
    m_pWriter.reset(new ZelXmlFile());
    m_pWriter->setDevice(m_pSaveFile.get());
    m_bDirectRead = false;
    m_pWriter->setCodec(IsRASPType() ? kTextCodec : kXmlCodec);
    return true;
}

// Every save ends here: the temporary file replaces the target, or is dropped when anything
// failed (MotorFileSave::Finish).
bool CEngineDatabase::FinishWriting(bool written)
{
    if (m_pWriter) {
        m_pWriter->flush();
        written = written && m_pWriter->status() == QTextStream::Ok;
        m_pWriter->setDevice(nullptr);
        m_pWriter.reset();
    }
    if (!m_pSaveFile)
        return written;
    const std::unique_ptr<ZelSaveFile> target = std::move(m_pSaveFile);
    return MotorFileSave::Finish(*target, written, m_DatabaseName, m_LastError);
}

// A write that never finished keeps the old file as it was.
void CEngineDatabase::DiscardWriting()
{
    if (m_pWriter)
        m_pWriter->setDevice(nullptr);
    m_pWriter.reset();
    if (m_pSaveFile)
        m_pSaveFile->cancelWriting();
    m_pSaveFile.reset();
}

bool CEngineDatabase::Close()
{
    if (m_pSaveFile)
        return FinishWriting(true);
    CloseInput();
    m_ReadBuffer.clear();
    m_nReadPos = 0;
    m_nNextLineFeed = 0;
    m_nNextCarriageReturn = 0;
    m_nLastLoneCarriageReturn = -1;
    m_nRawLinePos = -1;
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
    m_SkippedContent.clear();

    if (const FileFormat* format = FormatOfName(false)) {
        (this->*format->reader)();
    } else {
        m_LastError = MotorFileSave::ReadError(m_DatabaseName,
                                               tr("The file type is not known. Engine files end in %1, %2 or %3.")
                                                   .arg(m_RASP_Ext, m_TQM_Ext, m_VEXALON_Ext));
    }
    return m_bReadOK;
}

bool CEngineDatabase::RefuseContentWithoutMotors(const QString& notAFile)
{
    // The reader's own message, when it stopped at a fault of the first motor, says where.
    const QString readerError = m_LastError.trimmed();
    const QString reason = readerError.isEmpty()
        ? tr("No engine could be read from it; %1.").arg(notAFile)
        : tr("No engine could be read from it; %1.\n%2").arg(notAFile, readerError);
    m_LastError = MotorFileSave::ReadError(m_DatabaseName, reason);
    return false;
}

// The comments have no motor to stay with, and a save writes none of them: the file opens as an
// empty list, and the skipped-content text warns before a save replaces it.
void CEngineDatabase::NoteCommentsWithoutMotors()
{
    if (m_nCommentLines == 0)
        return;
    m_SkippedContent = m_nCommentLines == 1
        ? tr("It holds one comment line, on line %1, and no engine; a save keeps nothing of it.")
              .arg(m_nFirstCommentLine)
        : tr("It holds %1 comment lines, the first on line %2, and no engine; a save keeps "
             "nothing of them.")
              .arg(m_nCommentLines)
              .arg(m_nFirstCommentLine);
}

// The text formats hold Latin-1 only: a character beyond it in a file with a byte-order mark
// reads as "?", which a save then writes in its place.
QString CEngineDatabase::UnreadableCharactersStatement() const
{
    if (m_nUnreadableCharacters == 0)
        return QString();
    const QString character =
        QStringLiteral("U+%1").arg(m_nFirstUnreadableCharacter, 4, 16, QLatin1Char('0')).toUpper();
    return m_nUnreadableCharacters == 1
        ? tr("Line %1: the character %2, which this format cannot hold, reads as \"?\".")
              .arg(m_nFirstUnreadableLine)
              .arg(character)
        : tr("Line %1: the character %2, which this format cannot hold, reads as \"?\" (and %3 more).")
              .arg(m_nFirstUnreadableLine)
              .arg(character)
              .arg(m_nUnreadableCharacters - 1);
}

void CEngineDatabase::TellSkippedLines()
{
    QVector<QPair<int, QString>> statements;
    if (m_nUnreadableCharacters > 0)
        statements.append(qMakePair(m_nFirstUnreadableLine, UnreadableCharactersStatement()));
    if (m_nTextsAfterCurves > 0)
        statements.append(qMakePair(m_nFirstTextAfterCurveLine, TextsAfterCurvesStatement()));
    if (m_TQMBadNumbers.count > 0)
        statements.append(qMakePair(m_TQMBadNumbers.line, TQMNumbersStatement()));
    if (m_TQMInnerCodes.count > 0)
        statements.append(qMakePair(m_TQMInnerCodes.line, TQMInnerCodesStatement()));
    std::stable_sort(statements.begin(), statements.end(),
                     [](const QPair<int, QString>& a, const QPair<int, QString>& b) { return a.first < b.first; });
    for (const QPair<int, QString>& statement : qAsConst(statements)) {
        if (!m_SkippedContent.isEmpty())
            m_SkippedContent += QLatin1Char('\n');
        m_SkippedContent += statement.second;
    }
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
    if (m_pInput)
        Close();
    if (const FileFormat* format = FormatOfName(true))
        return (this->*format->writer)();
    // ".tqm" and unknown endings have no writer: saving must not pass for done.
    m_LastError = MotorFileSave::WriteError(m_DatabaseName,
                                            tr("Engine files can only be saved in the RASP (%1) or XML (%2) format.")
                                                .arg(m_RASP_Ext, m_VEXALON_Ext));
    return false;
}

// ---------------------------------------------------------------------------------------------
// The XML motor format: the parse manager reads, the element tables write.

bool CEngineDatabase::SaveXMLFile()
{
    CEngineDatabase_File file(m_DatabaseName);
    if (file.WriteFile(this) == ZelErrorCode::Success)
        return true;
    m_LastError = file.getLastErrors();
    return false;
}

bool CEngineDatabase::ReadXMLEngines()
{
    QFile file(m_DatabaseName);
    QIODevice& device = m_pSourceDevice ? *m_pSourceDevice : file;
    bool opened = false;
    QString reason;
    if (!openForReading(device, opened, reason)) {
        m_LastError = MotorFileSave::ReadError(m_DatabaseName, reason);
        return false;
    }
    // The motors before a failure stay in the list; the last error says what stopped the parse.
    QString errors;
    QString skipped;
    const bool parsed = CEngineDatabase_ParseManager::ReadDevice(this, &device, m_DatabaseName, errors, &skipped);
    if (opened)
        device.close();
    if (!parsed) {
        m_LastError = errors;
        return false;
    }
    // What the file holds beyond what was read would be lost by a save over it.
    m_SkippedContent = skipped;
    m_bReadOK = true;
    return true;
}
