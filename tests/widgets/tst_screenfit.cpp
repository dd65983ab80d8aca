#include "DialogSeam.h"
#include "ScreenFit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

// Windows that are about to be shown are kept within the free area of their screen: reduced when
// larger than it (never below their layout's minimum), moved onto it when they lie partly off it,
// and left alone when they fit.
class tst_ScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void frameIsCutAndMovedIntoTheArea_data();
    void frameIsCutAndMovedIntoTheArea();
    void placedWindowIsFitted_data();
    void placedWindowIsFitted();
    void unplacedWindowThatFitsIsLeftToQt();
    void unplacedDialogTooLargeIsCentredOverItsParent();
    void layoutMinimumIsKept();
    void usesTheAreaOfTheScreenItOpensOn();
    void fitsAgainOnceTheFrameIsKnown();
    void defaultSeamFitsAFormBeforeRunningIt();
};

namespace {

// A 1,366 x 768 laptop screen whose top 28 pixels hold a panel.
const QRect kLaptop(0, 28, 1366, 740);

// The frame the platform gives the window.
QMargins frameOf(QWidget& window)
{
    window.winId(); // creates the native window
    return window.windowHandle()->frameMargins();
}

} // namespace

void tst_ScreenFit::cleanup()
{
    SetScreenAreaFunction(ScreenAreaFunction());
}

void tst_ScreenFit::frameIsCutAndMovedIntoTheArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");

    const QSize none(0, 0);
    QTest::newRow("fits: unchanged") << QRect(100, 100, 800, 600) << none << kLaptop
                                     << QRect(100, 100, 800, 600);
    QTest::newRow("fits exactly") << kLaptop << none << kLaptop << kLaptop;
    QTest::newRow("too wide") << QRect(100, 100, 1500, 500) << none << kLaptop
                              << QRect(0, 100, 1366, 500);
    QTest::newRow("too tall") << QRect(100, 28, 1070, 916) << none << kLaptop
                              << QRect(100, 28, 1070, 740);
    QTest::newRow("both, stored on a larger monitor")
        << QRect(50, 40, 1920, 1160) << none << kLaptop << kLaptop;
    QTest::newRow("off the left edge") << QRect(-200, 100, 800, 600) << none << kLaptop
                                       << QRect(0, 100, 800, 600);
    QTest::newRow("above the top (under the panel)") << QRect(100, 0, 800, 600) << none << kLaptop
                                                     << QRect(100, 28, 800, 600);
    QTest::newRow("off the right edge") << QRect(1000, 100, 800, 600) << none << kLaptop
                                        << QRect(566, 100, 800, 600);
    QTest::newRow("off the bottom edge") << QRect(100, 500, 800, 600) << none << kLaptop
                                         << QRect(100, 168, 800, 600);
    QTest::newRow("wholly beyond the bottom right") << QRect(3000, 2000, 400, 300) << none
                                                    << kLaptop << QRect(966, 468, 400, 300);
    QTest::newRow("too tall, minimum between") << QRect(100, 100, 1070, 916) << QSize(1048, 600)
                                               << kLaptop << QRect(100, 28, 1070, 740);
    QTest::newRow("minimum taller than the area: top edge kept")
        << QRect(100, 100, 1070, 916) << QSize(1048, 797) << kLaptop << QRect(100, 28, 1070, 797);
    QTest::newRow("minimum wider than the area: left edge kept")
        << QRect(100, 100, 1070, 500) << QSize(1048, 300) << QRect(0, 0, 800, 600)
        << QRect(0, 100, 1048, 500);
    QTest::newRow("second monitor to the right") << QRect(1300, 100, 900, 600) << none
                                                 << QRect(1366, 0, 1920, 1080)
                                                 << QRect(1366, 100, 900, 600);
}

void tst_ScreenFit::frameIsCutAndMovedIntoTheArea()
{
    QFETCH(QRect, frame);
    QFETCH(QSize, minimum);
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(FittedFrame(frame, minimum, area), fitted);
}

void tst_ScreenFit::placedWindowIsFitted_data()
{
    // Frames: a window's position is its frame's, its size that of its inside.
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("fits: kept") << QRect(200, 100, 700, 500) << QRect(200, 100, 700, 500);
    QTest::newRow("larger than the screen") << QRect(0, 0, 1920, 1200) << kLaptop;
    QTest::newRow("too tall only") << QRect(200, 100, 700, 900) << QRect(200, 28, 700, 740);
    QTest::newRow("partly off to the left") << QRect(-300, 100, 700, 500)
                                            << QRect(0, 100, 700, 500);
    QTest::newRow("partly off the bottom") << QRect(200, 600, 700, 500)
                                           << QRect(200, 268, 700, 500);
}

void tst_ScreenFit::placedWindowIsFitted()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);

    // A window given a stored geometry before it is shown, as the main window is at start-up.
    QWidget window;
    const QMargins frame = frameOf(window);
    window.move(stored.topLeft());
    window.resize(stored.size().shrunkBy(frame));
    FitToScreen(&window, kLaptop);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry(), expected);
}

void tst_ScreenFit::unplacedWindowThatFitsIsLeftToQt()
{
    QDialog dialog;
    dialog.resize(522, 141);
    FitToScreen(&dialog, kLaptop);
    QCOMPARE(dialog.size(), QSize(522, 141));
    // Not moved, so Qt still centres it when it is shown.
    QVERIFY(!dialog.testAttribute(Qt::WA_Moved));
}

void tst_ScreenFit::unplacedDialogTooLargeIsCentredOverItsParent()
{
    QWidget parent;
    parent.setGeometry(300, 200, 600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QDialog dialog(&parent);
    const QMargins frame = frameOf(dialog);
    dialog.resize(1070, 916);
    FitToScreen(&dialog, kLaptop);

    // Centred over the parent across, as high as the area allows down.
    QRect expected(QPoint(), QSize(1070, 740).grownBy(QMargins(frame.left(), 0, frame.right(), 0)));
    expected.moveCenter(parent.frameGeometry().center());
    expected.moveTop(kLaptop.top());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.frameGeometry(), expected);
    QCOMPARE(dialog.width(), 1070);
}

void tst_ScreenFit::layoutMinimumIsKept()
{
    // A form whose layout cannot become lower than 900 pixels on a 740 pixel area: it keeps that
    // height and its top edge, with the title bar, lies on the screen.
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* tall = new QWidget(&dialog);
    tall->setMinimumSize(300, 900);
    layout->addWidget(tall);
    dialog.move(100, 50);
    dialog.resize(1200, 1000);
    FitToScreen(&dialog, kLaptop);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.height(), 900 + layout->contentsMargins().top()
                                  + layout->contentsMargins().bottom());
    QCOMPARE(dialog.width(), 1200);
    QCOMPARE(dialog.frameGeometry().topLeft(), QPoint(100, 28));
}

void tst_ScreenFit::usesTheAreaOfTheScreenItOpensOn()
{
    // The screen the test platform offers.
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect area = screen->availableGeometry();
    QWidget window;
    window.move(area.topLeft() + QPoint(10, 10));
    window.resize(area.size() * 2);
    FitToScreen(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry(), area);

    // A stand-in area is asked for with the window's screen.
    const QScreen* asked = nullptr;
    SetScreenAreaFunction([&asked](const QScreen* s) {
        asked = s;
        return kLaptop;
    });
    QWidget other;
    other.move(area.topLeft() + QPoint(5, 5));
    other.resize(2000, 2000);
    FitToScreen(&other);
    QCOMPARE(asked, screen);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCOMPARE(other.frameGeometry(), kLaptop);
}

void tst_ScreenFit::fitsAgainOnceTheFrameIsKnown()
{
    SetScreenAreaFunction([](const QScreen*) { return kLaptop; });
    // Without a frame the window fills the area exactly; the frame it then gets, as a window
    // manager adds one after the window is shown, would push its edges off.
    struct Window : QWidget
    {
        using QWidget::destroy;
    } window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.move(kLaptop.topLeft());
    window.resize(kLaptop.size());
    FitToScreen(&window);
    QCOMPARE(window.frameGeometry(), kLaptop);

    window.destroy();
    window.setWindowFlags(Qt::Window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.windowHandle()->frameMargins().isNull());
    QTRY_COMPARE(window.frameGeometry(), kLaptop);
    QVERIFY(window.width() < kLaptop.width());
}

void tst_ScreenFit::defaultSeamFitsAFormBeforeRunningIt()
{
    DialogSeam::install(nullptr);
    SetScreenAreaFunction([](const QScreen*) { return kLaptop; });

    QDialog dialog;
    dialog.resize(1070, 916);
    QRect shown;
    QTimer::singleShot(0, &dialog, [&dialog, &shown] {
        shown = dialog.frameGeometry();
        dialog.reject();
    });
    QCOMPARE(DialogSeam::current().exec(&dialog), int(QDialog::Rejected));
    QCOMPARE(dialog.width(), 1070);
    QCOMPARE(shown.height(), kLaptop.height());
    QVERIFY2(kLaptop.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(shown.x()).arg(shown.y())
                                                     .arg(shown.width()).arg(shown.height())));
}

QTEST_MAIN(tst_ScreenFit)
#include "tst_screenfit.moc"
