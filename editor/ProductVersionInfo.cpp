#include "ProductVersionInfo.h"

#include <QCoreApplication>

ProductVersionInfo::ProductVersionInfo()
    : m_ProductName(QStringLiteral("Tavrel Components Vexalon"))
    , m_Version(QStringLiteral("11.0.1f7"))
    , m_BuildText(QStringLiteral("Production release, Build: 7"))
{
}

QString ProductVersionInfo::majorVersion() const
{
    return m_Version.left(2);
}

QString ProductVersionInfo::aboutText() const
{
    // The texts are fixed and hold no markup, but escape them anyway: the box shows rich text.
    return QStringLiteral("<p align=\"center\"><b>%1</b></p><p align=\"center\">%2 %3</p>"
                          "<p align=\"center\">%4</p>")
        .arg(m_ProductName.toHtmlEscaped(),
             QCoreApplication::translate("ProductVersionInfo", "Version"),
             m_Version.toHtmlEscaped(), m_BuildText.toHtmlEscaped());
}
