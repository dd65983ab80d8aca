#include "ZelXmlFile.h"

#include "ZelXmlText.h"

namespace {

const unsigned kSuccess = 0;
const unsigned kMissingName = 1005;
const unsigned kWriteFailed = 1006;

// A pending attribute line is written out before it would reach this length.
const int kAttributeLineLimit = 81;

bool isEmptyName(const QString& name)
{
    return name.isEmpty();
}

} // namespace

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
    resetStatus();
    return true;
}

void ZelXmlFile::close()
{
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
    QIODevice* target = device();
    // Writing to no target, or to a device that is closed or read-only, would
    // only warn; record it in the stream's status so that callers see it.
    if (target ? !target->isWritable() : !string())
        setStatus(QTextStream::WriteFailed);
    if (status() != QTextStream::Ok)
        return -1;

    *this << text;
    // Push the text to the file now: a failure (a full disk) shows in the
    // status at once instead of when the buffer happens to fill.
    if (target)
        flush();
    return status() == QTextStream::Ok ? 0 : -1;
}

unsigned ZelXmlFile::WriteCurrentIndent()
{
    for (int i = 0; i < m_nIndentLevel; ++i) {
        if (Write(m_IndentUnit) < 0)
            return kWriteFailed;
    }
    return kSuccess;
}

unsigned ZelXmlFile::WriteElementStart(const QString& name, int step)
{
    if (isEmptyName(name))
        return kMissingName;
    if (WriteCurrentIndent() != kSuccess || Write(QStringLiteral("<%1>\n").arg(name)) < 0)
        return kWriteFailed;
    m_nIndentLevel += step;
    return kSuccess;
}

unsigned ZelXmlFile::WriteElementEnd(const QString& name, int step)
{
    if (isEmptyName(name))
        return kMissingName;
    m_nIndentLevel -= step;
    if (WriteCurrentIndent() != kSuccess || Write(QStringLiteral("</%1>\n").arg(name)) < 0)
        return kWriteFailed;
    return kSuccess;
}

unsigned ZelXmlFile::WriteElementOpen(const QString& name, int step)
{
    if (isEmptyName(name))
        return kMissingName;
    if (WriteCurrentIndent() != kSuccess || Write(QStringLiteral("<%1 ").arg(name)) < 0)
        return kWriteFailed;
    m_nIndentLevel += step;
    return kSuccess;
}

unsigned ZelXmlFile::WriteAttribute(const QString& name, const QString& value)
{
    if (isEmptyName(name))
        return kMissingName;

    const QString attribute = ZelXmlText::Attribute(name, value);
    if (m_PendingAttributes.length() + attribute.length() < kAttributeLineLimit) {
        m_PendingAttributes += QLatin1Char(' ');
        m_PendingAttributes += attribute;
        return kSuccess;
    }

    // The line is full: write it out and start the next one at column 0.
    m_PendingAttributes += QLatin1Char('\n');
    const int written = Write(m_PendingAttributes);
    m_PendingAttributes = attribute;
    return written < 0 ? kWriteFailed : kSuccess;
}

unsigned ZelXmlFile::WriteElementClose(const QString& name, int /*step*/)
{
    const QString line = m_PendingAttributes;
    m_PendingAttributes.clear();
    if (isEmptyName(name))
        return kMissingName;
    return Write(line + QStringLiteral(">\n")) < 0 ? kWriteFailed : kSuccess;
}

unsigned ZelXmlFile::WriteElementCloseAndEnd(const QString& name, int step)
{
    const QString line = m_PendingAttributes;
    m_PendingAttributes.clear();
    if (isEmptyName(name))
        return kMissingName;
    m_nIndentLevel -= step;
    return Write(line + QStringLiteral("/>\n")) < 0 ? kWriteFailed : kSuccess;
}

unsigned ZelXmlFile::WriteElement(const QString& name, const QString& value)
{
    if (isEmptyName(name))
        return kMissingName;
    if (value.isEmpty())
        return kSuccess;

    if (WriteCurrentIndent() != kSuccess || Write(QStringLiteral("<%1>").arg(name)) < 0)
        return kWriteFailed;
    const unsigned result = WriteElementValue(value);
    if (result != kSuccess)
        return result;
    return Write(QStringLiteral("</%1>\n").arg(name)) < 0 ? kWriteFailed : kSuccess;
}

unsigned ZelXmlFile::WriteElementValue(const QString& value)
{
    if (value.isEmpty())
        return kSuccess;
    return Write(ZelXmlText::ElementValue(value)) < 0 ? kWriteFailed : kSuccess;
}
