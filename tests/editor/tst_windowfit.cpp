// The editor's windows on small screens: the graph-properties dialog on a 1,366 x 768 laptop, a
// dialog that fits, and the main window and thrust-data dialog with a geometry stored on a larger
// monitor, each opened as the program opens it.

#include "EditorHarness.h"

#include "GraphPaper.h"
#include "GraphPropertiesDialog.h"
#include "NewGraphLimitsDialog.h"
#include "ScreenFit.h"
#include "ThrustDataDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

namespace {

const QString kFixture = QStringLiteral(BRENNIX_TEST_DATA "/form_motors.vxe");

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// A widget the user can see whole and reach: shown, on the screen area, not clipped by its
// parents.
bool wholeOnArea(const QWidget* widget, const QRect& area)
{
    return widget->isVisible() && area.contains(globalRect(widget))
        && widget->visibleRegion().boundingRect() == widget->rect();
}

// The frame the test platform gives a window.
QMargins platformFrame()
{
    QWidget probe;
    probe.winId(); // creates the native window
    return probe.windowHandle()->frameMargins();
}

// Stores a window's geometry as a run on another screen would have: the position of its frame and
// the size of its inside.
void storeFrame(EditorHarness& editor, const char* name, const QRect& frame)
{
    ZelConfigFile settings(editor.settingsPath(), QStringLiteral("BrennixSettings"));
    QPoint pos = frame.topLeft();
    QSize size = frame.size().shrunkBy(platformFrame());
    settings.WriteScreenMetrics(name, pos, size);
    QVERIFY(settings.Save());
}

// A 1,366 x 768 laptop screen whose top 28 pixels hold a panel.
const QRect kLaptop(0, 28, 1366, 740);

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void graphPropertiesDialogFitsALaptopScreen_data();
    void graphPropertiesDialogFitsALaptopScreen();
    void dialogThatFitsKeepsItsFormSize();
    void mainWindowStoredOnALargerMonitorFits_data();
    void mainWindowStoredOnALargerMonitorFits();
    void thrustDataDialogStoredOnALargerMonitorFits_data();
    void thrustDataDialogStoredOnALargerMonitorFits();
};

void TestWindowFit::cleanup()
{
    SetScreenAreaFunction(ScreenAreaFunction());
}

void TestWindowFit::graphPropertiesDialogFitsALaptopScreen_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768);
    QTest::newRow("1366x768, panel at the top") << QRect(0, 28, 1366, 740);
    QTest::newRow("1366x768, panel at the bottom") << QRect(0, 0, 1366, 720);
    QTest::newRow("1280x720") << QRect(0, 0, 1280, 720);
}

void TestWindowFit::graphPropertiesDialogFitsALaptopScreen()
{
    QFETCH(QRect, area);
    // The test platform's one screen stands for the laptop's.
    SetScreenAreaFunction([area](const QScreen*) { return area; });

    EditorHarness editor;
    QString path = editor.motorFile(QStringLiteral("fit.vxe"), EditorHarness::readFile(kFixture));
    QVERIFY(editor.controller->FileRead(path));

    QStringList faults;
    QSize shownSize;
    QRect shownFrame;
    bool answered = false;
    editor.dialogs.answerForm([&](QDialog* dialog) {
        answered = true;
        auto* properties = qobject_cast<GraphPropertiesDialog*>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        Ui::GraphPropertiesDialog_gui& ui = properties->ui;
        properties->show();
        if (!QTest::qWaitForWindowExposed(properties))
            faults << QStringLiteral("not exposed");
        shownSize = properties->size();
        shownFrame = properties->frameGeometry();
        if (!area.contains(properties->frameGeometry()))
            faults << QStringLiteral("dialog at ") + describe(properties->frameGeometry());
        for (QPushButton* button : {ui.OKButton, ui.cancelButton}) {
            if (!wholeOnArea(button, area))
                faults << button->objectName() + QStringLiteral(" at ")
                              + describe(globalRect(button));
        }
        // The axis page scrolls to its last field.
        auto* scroll = properties->findChild<QScrollArea*>();
        if (!scroll) {
            faults << QStringLiteral("no scrolling axis page");
        } else {
            scroll->ensureWidgetVisible(ui.cgFixedDivisions);
            if (!wholeOnArea(ui.cgFixedDivisions, area))
                faults << QStringLiteral("last axis field at ")
                              + describe(globalRect(ui.cgFixedDivisions));
        }
        // The sample graph keeps its width on the second page.
        ui.graphSettings->setCurrentIndex(1);
        QCoreApplication::processEvents();
        if (ui._sampleGraph->width() < 1000 || !wholeOnArea(ui._sampleGraph, area))
            faults << QStringLiteral("sample graph at ") + describe(globalRect(ui._sampleGraph));
        QTest::mouseClick(ui.cancelButton, Qt::LeftButton);
        return properties->result();
    });
    editor.ui().SetGraphDisplayProperties->click();

    QVERIFY(answered);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // As wide as its form makes it, as high as the area.
    QCOMPARE(shownFrame.height(), area.height());
    QCOMPARE(shownSize.width(), 1070);
}

void TestWindowFit::dialogThatFitsKeepsItsFormSize()
{
    SetScreenAreaFunction([](const QScreen*) { return QRect(0, 0, 1366, 768); });
    EditorHarness editor;
    QString path = editor.motorFile(QStringLiteral("fit.vxe"), EditorHarness::readFile(kFixture));
    QVERIFY(editor.controller->FileRead(path));

    QSize size;
    bool placed = true;
    editor.dialogs.answerForm([&](QDialog* dialog) {
        size = dialog->size();
        placed = dialog->testAttribute(Qt::WA_Moved);
        return int(QDialog::Rejected);
    });
    editor.ui().SetNewGraphLimitsButton->click();
    QCOMPARE(editor.dialogs.last().dialogClass, QStringLiteral("NewGraphLimitsDialog"));
    QCOMPARE(size, QSize(522, 141));
    // Left where Qt puts it: centred over the main window.
    QVERIFY(!placed);
}

void TestWindowFit::mainWindowStoredOnALargerMonitorFits_data()
{
    // Frames. The test screen is 800 x 600 with, here, a panel at the top and one at the bottom;
    // the main window cannot be narrower than its form, which is wider than that screen, so it
    // keeps its left edge on the screen's and only its height and top show the fit.
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");

    QTest::newRow("larger than the screen") << QRect(100, 50, 1920, 1160) << 28 << 540;
    QTest::newRow("taller than the screen") << QRect(20, 30, 740, 580) << 28 << 540;
    QTest::newRow("under the top panel") << QRect(20, 0, 740, 500) << 28 << 500;
    QTest::newRow("under the bottom panel") << QRect(20, 300, 740, 500) << 68 << 500;
    QTest::newRow("fits: kept") << QRect(20, 40, 740, 500) << 40 << 500;
}

void TestWindowFit::mainWindowStoredOnALargerMonitorFits()
{
    QFETCH(QRect, stored);
    QFETCH(int, top);
    QFETCH(int, height);
    const QRect area(0, 28, 800, 540);
    SetScreenAreaFunction([area](const QScreen*) { return area; });

    EditorHarness editor(EditorHarness::StartLater);
    storeFrame(editor, "MainFrame", stored);
    editor.start();
    QVERIFY(QTest::qWaitForWindowExposed(editor.window.get()));
    const QRect frame = editor.window->frameGeometry();
    QCOMPARE(frame.top(), top);
    QCOMPARE(frame.height(), height);
    QCOMPARE(frame.left(), area.left());
    QCOMPARE(editor.window->width(), editor.window->minimumWidth());

    // What the window now has is what the next start finds.
    QPoint storedPos;
    QSize storedSize;
    QVERIFY(editor.controller->GetMainFrameMetrics(storedPos, storedSize));
    QCOMPARE(storedSize, editor.window->size());
}

void TestWindowFit::thrustDataDialogStoredOnALargerMonitorFits_data()
{
    // Frames, on the test screen itself.
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen, QRect(0, 0, 800, 600));
    QTest::newRow("larger than the screen") << QRect(-50, 400, 1200, 900) << screen;
    QTest::newRow("off the right") << QRect(600, 100, 490, 556) << QRect(310, 44, 490, 556);
    QTest::newRow("fits: kept") << QRect(100, 20, 490, 556) << QRect(100, 20, 490, 556);
}

void TestWindowFit::thrustDataDialogStoredOnALargerMonitorFits()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);

    EditorHarness editor(EditorHarness::StartLater);
    storeFrame(editor, "ThrustDataDialog", stored);
    editor.start();
    QString path = editor.motorFile(QStringLiteral("fit.vxe"), EditorHarness::readFile(kFixture));
    QVERIFY(editor.controller->FileRead(path));
    editor.ui().viewTime_ordered_dataAction->trigger();

    ThrustDataDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<ThrustDataDialog*>(widget))
            dialog = candidate->isVisible() ? candidate : dialog;
    }
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->frameGeometry(), expected);
}

BRENNIX_EDITOR_TEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
