// The most-recently-used helpers of AppUtils that fill widgets. Kept apart
// from AppUtils.cpp so that only programs that call them need Qt Widgets.

#include "AppUtils.h"

#include <QStringList>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

bool AppUtils::SetupMRUMenu(QMenu* menu, const QString& list)
{
    if (!menu)
        return false;
    menu->clear();
    const QStringList parts = list.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    menu->setEnabled(!parts.isEmpty());
    for (const QString& part : parts)
        menu->addAction(part);
    return !parts.isEmpty();
}

bool AppUtils::SetupMRUListWidget(QListWidget* widget, const QString& list)
{
    if (!widget)
        return false;
    widget->clear();
    const QStringList parts = list.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    widget->setEnabled(!parts.isEmpty());
    for (const QString& part : parts)
        widget->addItem(part);
    return !parts.isEmpty();
}
