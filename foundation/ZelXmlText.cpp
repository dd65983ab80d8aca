#include "ZelXmlText.h"

namespace ZelXmlText {

QString Attribute(const QString& name, const QString& value)
{
    QString escaped = value;
    // The ampersand goes first, or the references made next would be escaped again.
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return QStringLiteral("%1=\"%2\"").arg(name, escaped);
}

QString ElementValue(const QString& value)
{
    static const QString specials = QStringLiteral("&\\><\"");
    bool needsCdata = false;
    for (const QChar c : value) {
        if (specials.contains(c)) {
            needsCdata = true;
            break;
        }
    }
    if (!needsCdata)
        return value;

    // A CDATA section cannot hold its own end marker: close the section
    // between the brackets and the ">" and open a new one for the rest.
    QString body = value;
    body.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[%1]]>").arg(body);
}

} // namespace ZelXmlText
