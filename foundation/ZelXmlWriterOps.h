#ifndef ZELXMLWRITEROPS_H
#define ZELXMLWRITEROPS_H

// The writer operations that ZelXmlStream and ZelXmlFile share. The two
// classes keep their own state and virtual operations; these templates hold
// the one implementation of each operation, written against the writer's own
// (virtual) Write, WriteCurrentIndent and WriteElementValue so that
// overrides still take effect.

#include "ZelXmlText.h"
#include "ZelErrorCodes.h"

#include <QString>
#include <QTextStream>

namespace ZelXmlWriterOps {

// A pending attribute line is written out before it would reach this length.
const int kAttributeLineLimit = 81;

// Puts text into the stream and pushes it to the device at once, so that a
// failure (a full disk) shows in the status now rather than when the buffer
// happens to fill. Writing to no target, or to a device that is closed or
// read-only, would only warn: it is recorded in the status instead.
// Returns whether the stream is still sound.
bool PutText(QTextStream& stream, const QString& text);

template <class Writer>
unsigned CurrentIndent(Writer& w, int level, const QString& unit)
{
    for (int i = 0; i < level; ++i) {
        if (w.Write(unit) < 0)
            return ZelErrorCode::FileIO;
    }
    return ZelErrorCode::Success;
}

template <class Writer>
unsigned ElementStart(Writer& w, int& level, const QString& name, int step)
{
    if (name.isEmpty())
        return ZelErrorCode::MissingElementName;
    if (w.WriteCurrentIndent() != ZelErrorCode::Success || w.Write(QStringLiteral("<%1>\n").arg(name)) < 0)
        return ZelErrorCode::FileIO;
    level += step;
    return ZelErrorCode::Success;
}

template <class Writer>
unsigned ElementEnd(Writer& w, int& level, const QString& name, int step)
{
    if (name.isEmpty())
        return ZelErrorCode::MissingElementName;
    level -= step;
    if (w.WriteCurrentIndent() != ZelErrorCode::Success || w.Write(QStringLiteral("</%1>\n").arg(name)) < 0)
        return ZelErrorCode::FileIO;
    return ZelErrorCode::Success;
}

template <class Writer>
unsigned ElementOpen(Writer& w, int& level, const QString& name, int step)
{
    if (name.isEmpty())
        return ZelErrorCode::MissingElementName;
    if (w.WriteCurrentIndent() != ZelErrorCode::Success || w.Write(QStringLiteral("<%1 ").arg(name)) < 0)
        return ZelErrorCode::FileIO;
    level += step;
    return ZelErrorCode::Success;
}

template <class Writer>
unsigned Attribute(Writer& w, QString& pending, const QString& name, const QString& value)
{
    if (name.isEmpty())
        return ZelErrorCode::MissingElementName;

    const QString attribute = ZelXmlText::Attribute(name, value);
    if (pending.length() + attribute.length() < kAttributeLineLimit) {
        pending += QLatin1Char(' ');
        pending += attribute;
        return ZelErrorCode::Success;
    }

    // The line is full: write it out and start the next one at column 0.
    pending += QLatin1Char('\n');
    const int written = w.Write(pending);
    pending = attribute;
    return written < 0 ? ZelErrorCode::FileIO : ZelErrorCode::Success;
}

// Writes the pending attribute line and its closing text (">\n" or "/>\n").
template <class Writer>
unsigned ElementClose(Writer& w, QString& pending, const QString& name, const QString& closing)
{
    const QString line = pending;
    pending.clear();
    if (name.isEmpty())
        return ZelErrorCode::MissingElementName;
    return w.Write(line + closing) < 0 ? ZelErrorCode::FileIO : ZelErrorCode::Success;
}

template <class Writer>
unsigned ElementCloseAndEnd(Writer& w, int& level, QString& pending, const QString& name, int step)
{
    if (!name.isEmpty())
        level -= step;
    return ElementClose(w, pending, name, QStringLiteral("/>\n"));
}

template <class Writer>
unsigned Element(Writer& w, const QString& name, const QString& value)
{
    if (name.isEmpty())
        return ZelErrorCode::MissingElementName;
    if (value.isEmpty())
        return ZelErrorCode::Success;

    if (w.WriteCurrentIndent() != ZelErrorCode::Success || w.Write(QStringLiteral("<%1>").arg(name)) < 0)
        return ZelErrorCode::FileIO;
    const unsigned result = w.WriteElementValue(value);
    if (result != ZelErrorCode::Success)
        return result;
    return w.Write(QStringLiteral("</%1>\n").arg(name)) < 0 ? ZelErrorCode::FileIO : ZelErrorCode::Success;
}

template <class Writer>
unsigned ElementValue(Writer& w, const QString& value)
{
    if (value.isEmpty())
        return ZelErrorCode::Success;
    return w.Write(ZelXmlText::ElementValue(value)) < 0 ? ZelErrorCode::FileIO : ZelErrorCode::Success;
}

} // namespace ZelXmlWriterOps

#endif // ZELXMLWRITEROPS_H
