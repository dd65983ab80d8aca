/*
 * Gives the file-backed writer its state and routes each Write* operation to the shared
 * ZelXmlWriterOps templates, passing its own indent level, two-space indent unit and pending
 * attribute line. Calls go in this order: open, then the Write* operations in nesting order, then
 * close.
 */
#include "ZelXmlFile.h"

#include "ZelXmlWriterOps.h"

// With no file name there is no device yet, so a Write before setName or setDevice marks the
// stream WriteFailed.
ZelXmlFile::ZelXmlFile()
    : m_nIndentLevel(0)
    , m_IndentUnit(QStringLiteral("  "))
{
}

ZelXmlFile::ZelXmlFile(const QString& fileName)
    : m_nIndentLevel(0)
    , m_IndentUnit(QStringLiteral("  "))
    , m_File(fileName)
{
    setDevice(&m_File);
}

ZelXmlFile::~ZelXmlFile()
{
    // The stream base outlives m_File: write out what it holds and let go of
    // the file now, or its own destructor would flush into a destroyed QFile.
    flush();
    setDevice(nullptr);
}

bool ZelXmlFile::open(QIODevice::OpenMode mode)
{
    if (!m_File.open(mode))
        return false;
    // Setting the device again drops buffers left over from an earlier use.
    setDevice(&m_File);
    // Clears any WriteFailed status left from writing before the file was open; otherwise PutText
    // would keep refusing every write.
    resetStatus();
    return true;
}

void ZelXmlFile::close()
{
    // Flushes only when m_File is the device. After setDevice has chosen another device, the
    // stream's buffer belongs to that device.
    if (device() == &m_File)
        flush();
    m_File.close();
}

bool ZelXmlFile::isOpen() const
{
    return m_File.isOpen();
}

QString ZelXmlFile::name() const
{
    return m_File.fileName();
}

void ZelXmlFile::setName(const QString& fileName)
{
    m_File.setFileName(fileName);
    setDevice(&m_File);
}

QString ZelXmlFile::errorString() const
{
    return m_File.errorString();
}

int ZelXmlFile::Write(const QString& text)
{
    // Returns 0 on success rather than the length that ZelXmlStream returns. The shared operations
    // only test for a negative result.
    return ZelXmlWriterOps::PutText(*this, text) ? 0 : -1;
}

unsigned ZelXmlFile::WriteCurrentIndent()
{
    return ZelXmlWriterOps::CurrentIndent(*this, m_nIndentLevel, m_IndentUnit);
}

unsigned ZelXmlFile::WriteElementStart(const QString& name, int step)
{
    return ZelXmlWriterOps::ElementStart(*this, m_nIndentLevel, name, step);
}

unsigned ZelXmlFile::WriteElementEnd(const QString& name, int step)
{
    return ZelXmlWriterOps::ElementEnd(*this, m_nIndentLevel, name, step);
}

unsigned ZelXmlFile::WriteElementOpen(const QString& name, int step)
{
    return ZelXmlWriterOps::ElementOpen(*this, m_nIndentLevel, name, step);
}

unsigned ZelXmlFile::WriteAttribute(const QString& name, const QString& value)
{
    return ZelXmlWriterOps::Attribute(*this, m_PendingAttributes, name, value);
}

unsigned ZelXmlFile::WriteElementClose(const QString& name, int /*step*/)
{
    // The step is unused here. The level raised by WriteElementOpen stays raised until
    // WriteElementEnd lowers it, whereas WriteElementCloseAndEnd lowers it at once.
    return ZelXmlWriterOps::ElementClose(*this, m_PendingAttributes, name, QStringLiteral(">\n"));
}

unsigned ZelXmlFile::WriteElementCloseAndEnd(const QString& name, int step)
{
    return ZelXmlWriterOps::ElementCloseAndEnd(*this, m_nIndentLevel, m_PendingAttributes, name, step);
}

unsigned ZelXmlFile::WriteElement(const QString& name, const QString& value)
{
    return ZelXmlWriterOps::Element(*this, name, value);
}

unsigned ZelXmlFile::WriteElementValue(const QString& value)
{
    return ZelXmlWriterOps::ElementValue(*this, value);
}
