// Window positions stored in a settings file, read where there is no desktop:
// a plain core application, as in a command-line tool.

#include "ZelConfigFile.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_ScreenMetrics : public QObject
{
    Q_OBJECT

private slots:
    void screenMetricsWithoutDesktop();
};

void tst_ScreenMetrics::screenMetricsWithoutDesktop()
{
    QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ZelConfigFile config(dir.filePath("m.dat"));
    QPoint pos(1, 2);
    QSize size(3, 4);
    QVERIFY(!config.ReadScreenMetrics("MainFrame", pos, size));
    QCOMPARE(pos, QPoint(0, 0));
    QCOMPARE(size, QSize(0, 0));

    QPoint storedPos(-10, 20);
    QSize storedSize(640, 480);
    QVERIFY(config.WriteScreenMetrics("MainFrame", storedPos, storedSize));
    QString text;
    QVERIFY(config.ReadItem("ApplicationScreens", "MainFrame", QString(), text));
    QCOMPARE(text, QStringLiteral("-10,20,640,480"));

    pos = QPoint(1, 2);
    size = QSize(3, 4);
    QVERIFY(!config.ReadScreenMetrics("MainFrame", pos, size));
    QCOMPARE(pos, QPoint(1, 2));
    QCOMPARE(size, QSize(3, 4));

    // Found but not four numbers: cleared, and the result says it was found.
    config.WriteItem("ApplicationScreens", "Dialog", "1,2,3");
    QVERIFY(config.ReadScreenMetrics("Dialog", pos, size));
    QCOMPARE(pos, QPoint(0, 0));
    QCOMPARE(size, QSize(0, 0));
}

QTEST_GUILESS_MAIN(tst_ScreenMetrics)
#include "tst_screenmetrics.moc"
