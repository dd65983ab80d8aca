#include "ZelPathTokenizer.h"

namespace {

bool isSeparator(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 9 && u <= 13) || u == ' ' || u == ',' || u == 0x85 || u == 0xA0 || c.isSpace();
}

} // namespace

int ZelPathTokenizer::Tokenize(QStringList& list, const QString& path, const QString& commands,
                               const QRegExp& /*unused*/)
{
    QRegExp number(QStringLiteral("\\s*,?\\s*([+-]?\\d*\\.?\\d*)"));
    list.clear();

    int p = 0;
    while (p < path.length()) {
        const QChar c = path.at(p);
        if (isSeparator(c)) {
            ++p;
        } else if (commands.contains(c)) {
            list.append(QString(c));
            ++p;
        } else if (number.indexIn(path, p) == p && number.matchedLength() > 0) {
            list.append(number.cap(0));
            p += number.matchedLength();
        } else {
            // Not the start of a number ('e' of an exponent, a letter that is
            // no command): keep it as a token so the caller can refuse it,
            // and move on so the scan always ends.
            list.append(QString(c));
            ++p;
        }
    }
    return list.size();
}
