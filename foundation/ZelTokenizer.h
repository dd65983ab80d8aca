#ifndef ZELTOKENIZER_H
#define ZELTOKENIZER_H

// Splits a text at the matches of a regular expression (lists of colour
// channels, font fields, record fields).

#include <QRegExp>
#include <QString>
#include <QStringList>

class ZelTokenizer
{
public:
    // Replaces list with the parts of text between the separator's matches,
    // empty parts kept or dropped; returns the number of parts.
    static int Tokenize(QStringList& list, const QString& text, const QRegExp& separator,
                        bool keepEmpty);
};

#endif // ZELTOKENIZER_H
