/*
 * Implements PutText, which every Write of both XML writers passes through.
 */
#include "ZelXmlWriterOps.h"

#include <QIODevice>

namespace ZelXmlWriterOps {

bool PutText(QTextStream& stream, const QString& text)
{
    QIODevice* target = stream.device();
    // A string target has no device; the write fails here only when the stream has neither a
    // device nor a string.
    if (target ? !target->isWritable() : !stream.string())
        stream.setStatus(QTextStream::WriteFailed);
    if (stream.status() != QTextStream::Ok)
        return false;

    stream << text;
    if (target)
        stream.flush();
    return stream.status() == QTextStream::Ok;
}

} // namespace ZelXmlWriterOps
