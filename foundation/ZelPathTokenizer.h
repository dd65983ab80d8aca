#ifndef ZELPATHTOKENIZER_H
#define ZELPATHTOKENIZER_H

// Cuts SVG-style path data into command letters and numbers.

#include <QRegExp>
#include <QString>
#include <QStringList>

class ZelPathTokenizer
{
public:
    // Empties list and fills it with the tokens of path: each character of
    // commands alone, and each number (sign, digits, point, digits). Blanks
    // and commas only separate. Any other character becomes a token of its
    // own. The last argument is not used. Returns the number of tokens.
    static int Tokenize(QStringList& list, const QString& path, const QString& commands,
                        const QRegExp& unused);
};

#endif // ZELPATHTOKENIZER_H
