/*
 * Splits the text at bars and reads at most seven parts, the first three as integers and the rest
 * as reals. Example: "1|2|3|0.5|0|0|0" fills every member. A shorter text returns true and leaves
 * the remaining members untouched.
 */
#include "CSplashPatternEngineErrors.h"

#include "ZelTokenizer.h"

#include <QRegExp>
#include <QStringList>

bool CSplashPatternEngineErrors::Parse(const QString& text)
{
    QStringList parts;
    const int count = ZelTokenizer::Tokenize(parts, text, QRegExp(QStringLiteral("[|]")), false);
    const int used = count < 7 ? count : 7;
    for (int i = 0; i < used; ++i) {
        bool ok = false;
        if (i < 3) {
            m_nValues[i] = parts.at(i).toInt(&ok);
        } else {
            m_dValues[i - 3] = parts.at(i).toDouble(&ok);
        }
        if (!ok)
            return false;
    }
    return true;
}
