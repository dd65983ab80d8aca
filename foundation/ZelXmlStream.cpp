#include "ZelXmlStream.h"

#include "ZelXmlText.h"

#include <QByteArray>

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

ZelXmlStream::ZelXmlStream()
    : m_nIndentLevel(0)
    , m_IndentUnit(QStringLiteral("  "))
{
}

ZelXmlStream::ZelXmlStream(QIODevice* device)
    : QTextStream(device)
    , m_nIndentLevel(0)
    , m_IndentUnit(QStringLiteral("  "))
{
}

ZelXmlStream::ZelXmlStream(QString* string, QIODevice::OpenMode mode)
    : QTextStream(string, mode)
    , m_nIndentLevel(0)
    , m_IndentUnit(QStringLiteral("  "))
{
}

ZelXmlStream::ZelXmlStream(QByteArray* array, QIODevice::OpenMode mode)
    : QTextStream(array, mode)
    , m_nIndentLevel(0)
    , m_IndentUnit(QStringLiteral("  "))
{
}

ZelXmlStream::ZelXmlStream(FILE* fileHandle, QIODevice::OpenMode mode)
    : QTextStream(fileHandle, mode)
    , m_nIndentLevel(0)
    , m_IndentUnit(QStringLiteral("  "))
{
}

ZelXmlStream::~ZelXmlStream() = default;

int ZelXmlStream::Write(const QString& text)
{
    QIODevice* target = device();
    // Writing to no target, or to a device that is closed or read-only, would
    // only warn; record it in the stream's status so that callers see it.
    if (target ? !target->isWritable() : !string())
        setStatus(QTextStream::WriteFailed);
    if (status() != QTextStream::Ok)
        return -1;

    *this << text;
    // Push the text to the device now: a failure (a full disk) shows in the
    // status at once instead of when the buffer happens to fill.
    if (target)
        flush();
    return status() == QTextStream::Ok ? text.length() : -1;
}

unsigned ZelXmlStream::WriteCurrentIndent()
{
    for (int i = 0; i < m_nIndentLevel; ++i) {
        if (Write(m_IndentUnit) < 0)
            return kWriteFailed;
    }
    return kSuccess;
}

unsigned ZelXmlStream::WriteElementStart(const QString& name, int step)
{
    if (isEmptyName(name))
        return kMissingName;
    if (WriteCurrentIndent() != kSuccess || Write(QStringLiteral("<%1>\n").arg(name)) < 0)
        return kWriteFailed;
    m_nIndentLevel += step;
    return kSuccess;
}

unsigned ZelXmlStream::WriteElementEnd(const QString& name, int step)
{
    if (isEmptyName(name))
        return kMissingName;
    m_nIndentLevel -= step;
    if (WriteCurrentIndent() != kSuccess || Write(QStringLiteral("</%1>\n").arg(name)) < 0)
        return kWriteFailed;
    return kSuccess;
}

unsigned ZelXmlStream::WriteElementOpen(const QString& name, int step)
{
    if (isEmptyName(name))
        return kMissingName;
    if (WriteCurrentIndent() != kSuccess || Write(QStringLiteral("<%1 ").arg(name)) < 0)
        return kWriteFailed;
    m_nIndentLevel += step;
    return kSuccess;
}

unsigned ZelXmlStream::WriteAttribute(const QString& name, const QString& value)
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

unsigned ZelXmlStream::WriteElementClose(const QString& name, int /*step*/)
{
    const QString line = m_PendingAttributes;
    m_PendingAttributes.clear();
    if (isEmptyName(name))
        return kMissingName;
    return Write(line + QStringLiteral(">\n")) < 0 ? kWriteFailed : kSuccess;
}

unsigned ZelXmlStream::WriteElementCloseAndEnd(const QString& name, int step)
{
    const QString line = m_PendingAttributes;
    m_PendingAttributes.clear();
    if (isEmptyName(name))
        return kMissingName;
    m_nIndentLevel -= step;
    return Write(line + QStringLiteral("/>\n")) < 0 ? kWriteFailed : kSuccess;
}

unsigned ZelXmlStream::WriteElement(const QString& name, const QString& value)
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

unsigned ZelXmlStream::WriteElementValue(const QString& value)
{
    if (value.isEmpty())
        return kSuccess;
    return Write(ZelXmlText::ElementValue(value)) < 0 ? kWriteFailed : kSuccess;
}
