/*
 * Converts element values to and from the text stored in XML, and finds an element's index by name
 * in a class's static name table. The real and integer parsers change their output only when the
 * text converts.
 */
#include "ElementTable.h"

#include <cmath>
#include <cstring>

namespace ElementText {

QString FormatReal(double value)
{
    QString text = QString("%1").arg(value, 0, 'g', 6);
    // Text that already has a point is returned as it is, and so are inf and nan. For example, 2.5
    // stays "2.5", while 10 gives "10" and becomes "10.".
    if (text.contains(QLatin1Char('.')) || !std::isfinite(value))
        return text;
    // "1e+06." would not read back; the point belongs to the mantissa.
    const int exponent = text.indexOf(QLatin1Char('e'));
    if (exponent >= 0)
        text.insert(exponent, QLatin1Char('.'));
    else
        text.append(QLatin1Char('.'));
    return text;
}

bool ParseReal(const QString& text, double& value)
{
    bool ok = false;
    const double read = text.toDouble(&ok);
    if (ok)
        value = read;
    return ok;
}

QString FormatInt(int value)
{
    return QString("%1").arg(value);
}

bool ParseInt(const QString& text, int& value)
{
    bool ok = false;
    const int read = text.toInt(&ok, 10);
    if (ok)
        value = read;
    return ok;
}

QString FormatBool(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool ParseBool(const QString& text, bool* isInteger)
{
    // Text that is no integer, such as "1.5" or "true", reads as false, because toInt gives 0 on
    // failure.
    return text.toInt(isInteger, 10) != 0;
}

int IndexOfName(const char* const names[], int count, const char* name)
{
    if (name == nullptr)
        return -1;
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(names[i], name) == 0)
            return i;
    }
    return -1;
}

} // namespace ElementText
