// The recent-files helpers that fill widgets. They are the only part of the foundation that needs
// Qt Widgets and build in their own library, foundation_mru.

#include "AppUtils.h"

#include <QListWidget>
#include <QMenu>
#include <QStringList>

// The entries of a "|"-separated list, in list order.
static QStringList MRUEntries(const QString& list)
{
    return list.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

bool AppUtils::SetupMRUMenu(QMenu* menu, const QString& list)
{
    if (!menu)
        return false;
    menu->clear();
    const QStringList entries = MRUEntries(list);
    menu->setEnabled(!entries.isEmpty());
    for (const QString& entry : entries)
        menu->addAction(entry);
    return !entries.isEmpty();
}

bool AppUtils::SetupMRUListWidget(QListWidget* widget, const QString& list)
{
    if (!widget)
        return false;
    widget->clear();
    const QStringList entries = MRUEntries(list);
    widget->setEnabled(!entries.isEmpty());
    widget->addItems(entries);
    return !entries.isEmpty();
}
