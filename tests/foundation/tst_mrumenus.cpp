/*
 * Checks that AppUtils fills a menu or a list widget from a '|'-separated list of recent file
 * paths. Each test starts the widget with a stale entry or the wrong enabled state, then checks
 * that entries are replaced, empty pieces skipped and order kept, and that the widget is enabled
 * and true returned only when something was added.
 */
#include "AppUtils.h"

#include <QListWidget>
#include <QMenu>
#include <QtTest>

// The most-recently-used list shown in a menu or a list widget.
class tst_MruMenus : public QObject
{
    Q_OBJECT

private slots:
    void menuGetsOneActionPerEntryInOrder();
    void emptyListDisablesMenuAndListWidget();
    void listWidgetGetsOneItemPerEntryInOrder();
};

void tst_MruMenus::menuGetsOneActionPerEntryInOrder()
{
    QMenu menu;
    menu.addAction(QStringLiteral("stale"));
    // The doubled and trailing separators add nothing: two paths give two actions, and the stale
    // action is gone.
    QVERIFY(AppUtils::SetupMRUMenu(&menu, QStringLiteral("/a.eng||/b.vxe|")));
    QStringList titles;
    for (QAction* action : menu.actions())
        titles << action->text();
    QCOMPARE(titles, QStringList({ "/a.eng", "/b.vxe" }));
    QVERIFY(menu.isEnabled());
}

void tst_MruMenus::emptyListDisablesMenuAndListWidget()
{
    QMenu menu;
    menu.addAction(QStringLiteral("stale"));
    QVERIFY(!AppUtils::SetupMRUMenu(&menu, QStringLiteral("||")));
    QVERIFY(menu.actions().isEmpty());
    QVERIFY(!menu.isEnabled());

    QListWidget list;
    list.addItem(QStringLiteral("stale"));
    QVERIFY(!AppUtils::SetupMRUListWidget(&list, QString()));
    QCOMPARE(list.count(), 0);
    QVERIFY(!list.isEnabled());

    // A null menu gives false.
    QVERIFY(!AppUtils::SetupMRUMenu(nullptr, QStringLiteral("/a.eng")));
}

void tst_MruMenus::listWidgetGetsOneItemPerEntryInOrder()
{
    QListWidget list;
    list.setEnabled(false);
    QVERIFY(AppUtils::SetupMRUListWidget(&list, QStringLiteral("/x.eng|/y.eng")));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(0)->text(), QStringLiteral("/x.eng"));
    QCOMPARE(list.item(1)->text(), QStringLiteral("/y.eng"));
    QVERIFY(list.isEnabled());
}

QTEST_MAIN(tst_MruMenus)
#include "tst_mrumenus.moc"
