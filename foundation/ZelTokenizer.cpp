/*
 * Fills the caller's list using QString::split, replacing whatever it held before, and returns the
 * number of parts.
 */
#include "ZelTokenizer.h"

int ZelTokenizer::Tokenize(QStringList& list, const QString& text, const QRegExp& separator,
                           bool keepEmpty)
{
    list = text.split(separator, keepEmpty ? Qt::KeepEmptyParts : Qt::SkipEmptyParts);
    return list.size();
}
