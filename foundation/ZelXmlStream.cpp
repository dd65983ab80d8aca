/*
 * Gives the stream-backed writer its state and routes each Write* operation to the ZelXmlWriterOps
 * templates, passing its own indent level, two-space indent unit and pending attribute line. Each
 * constructor hands its target straight to QTextStream.
 */
#include "ZelXmlStream.h"

#include "ZelXmlWriterOps.h"

#include <QByteArray>

// Has no target, so the first Write finds neither a device nor a string. PutText then sets
// WriteFailed and the Write returns -1.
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

// A string target has no device, so PutText writes into it without flushing.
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
    // Returns text.length() on success, for example 2 for "<a", where ZelXmlFile returns 0. The
    // shared operations only check for a negative value.
    return ZelXmlWriterOps::PutText(*this, text) ? text.length() : -1;
}

unsigned ZelXmlStream::WriteCurrentIndent()
{
    return ZelXmlWriterOps::CurrentIndent(*this, m_nIndentLevel, m_IndentUnit);
}

unsigned ZelXmlStream::WriteElementStart(const QString& name, int step)
{
    return ZelXmlWriterOps::ElementStart(*this, m_nIndentLevel, name, step);
}

unsigned ZelXmlStream::WriteElementEnd(const QString& name, int step)
{
    return ZelXmlWriterOps::ElementEnd(*this, m_nIndentLevel, name, step);
}

unsigned ZelXmlStream::WriteElementOpen(const QString& name, int step)
{
    return ZelXmlWriterOps::ElementOpen(*this, m_nIndentLevel, name, step);
}

unsigned ZelXmlStream::WriteAttribute(const QString& name, const QString& value)
{
    return ZelXmlWriterOps::Attribute(*this, m_PendingAttributes, name, value);
}

unsigned ZelXmlStream::WriteElementClose(const QString& name, int /*step*/)
{
    // The step is ignored, so the level stays raised until WriteElementEnd lowers it.
    return ZelXmlWriterOps::ElementClose(*this, m_PendingAttributes, name, QStringLiteral(">\n"));
}

unsigned ZelXmlStream::WriteElementCloseAndEnd(const QString& name, int step)
{
    // Lowers the level by step only when the name is non-empty, then writes the pending line
    // followed by "/>\n".
    return ZelXmlWriterOps::ElementCloseAndEnd(*this, m_nIndentLevel, m_PendingAttributes, name, step);
}

unsigned ZelXmlStream::WriteElement(const QString& name, const QString& value)
{
    return ZelXmlWriterOps::Element(*this, name, value);
}

unsigned ZelXmlStream::WriteElementValue(const QString& value)
{
    return ZelXmlWriterOps::ElementValue(*this, value);
}
