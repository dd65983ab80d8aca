// The three curve graphs: how the working motor is drawn into them and how their
// notifications move, add and delete the motor's points.

#include "EditorHarness.h"

#include "CEngine.h"
#include "CEngineDataPoint.h"
#include "CEngineDatabase.h"
#include "CEngine_Preferences.h"
#include "GPoint.h"
#include "GraphPaper.h"
#include "NewGraphLimitsDialog.h"
#include "unitslib.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "../widgets/GraphPaperTestSupport.h"

namespace {

// The fixture is read from the test data folder that the build passes in through
// BRENNIX_TEST_DATA. It is never opened in place: each test works on its own copy.
const QString kFixture = QStringLiteral(BRENNIX_TEST_DATA "/form_motors.vxe");

// The fixture is written into the harness's file area as curves.vxe before it is read. A test that
// saves therefore writes to that copy, and later rereads it from editor.files plus the same name.
// Row 0 is what the read leaves selected, so only other rows need selecting. A failed QVERIFY here
// returns from this helper only.
void openFixture(EditorHarness& editor, int row = 0)
{
    QString path = editor.motorFile(QStringLiteral("curves.vxe"), EditorHarness::readFile(kFixture));
    editor.controller->FileRead(path);
    if (row != 0)
        QVERIFY(editor.controller->SelectEngineByDatabaseIndex(row));
}

// A notification as the graph sends it, with its public members set first.
void notify(GraphPaper* graph, int code, double x, double y, int cursorIndex = -1,
            int selectedIndex = -1)
{
    // The signal carries only the code, so the cursor position and both indices must be on the
    // graph before the emit. Set afterwards, the handler would see the values of the previous
    // notification. An index of -1 stands for no point.
    graph->m_CursorPoint.x = x;
    graph->m_CursorPoint.y = y;
    graph->m_nCursorPointIndex = cursorIndex;
    graph->m_nSelectedPointIndex = selectedIndex;
    emit graph->graphPaperChanged(code);
}

// Gathers the (time, thrust) pairs in the motor's stored order, so a curve can be compared before
// and after a notification.
QVector<QPointF> thrustCurve(const CEngine& motor)
{
    QVector<QPointF> points;
    for (const CEngineDataPoint* point : motor.GetData())
        points.append(QPointF(point->GetTime(), point->GetThrust(0)));
    return points;
}

// The mouse position over the world position (x, y) of a graph.
QPoint screenAt(GraphPaper* graph, double x, double y)
{
    // The world-to-screen mapping uses the graph's present range and size, so the pixel is only
    // meaningful once the graph has been laid out and drawn.
    GPoint point(x, y);
    graph->ViewToScreen(point);
    return point.GetScreen();
}

// The tab that holds a graph is brought to the front, as the user does before using it.
void showGraph(EditorHarness& editor, GraphPaper* graph)
{
    // Every tab is checked, and the one that contains the graph becomes current. A graph outside
    // the tab widget leaves the current tab as it was, and the visibility check below then fails.
    QTabWidget* tabs = editor.ui().tabData;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(graph))
            tabs->setCurrentIndex(i);
    }
    // The window must be exposed before the graph paints. The three checks stop a test early if
    // the graph is hidden or has no picture to compare.
    QVERIFY(QTest::qWaitForWindowExposed(editor.window.get()));
    QVERIFY(graph->isVisible());
    QVERIFY(!graph->GetPicture().isNull());
}

// A double click as the mouse makes it: a move there, a click, then the double click.
void doubleClickAt(GraphPaper* graph, QPoint pos)
{
    using namespace GraphPaperTest;
    // The move comes first so the graph's hover state is at the position before the press. Then
    // follows Qt's own order for a double click: press, release, double-click event, release.
    move(*graph, pos);
    press(*graph, pos);
    release(*graph, pos);
    mouse(*graph, QEvent::MouseButtonDblClick, pos);
    release(*graph, pos);
}

// A drag with the left button, which draws its rubber band on the graph while it moves.
void dragFromTo(GraphPaper* graph, QPoint from, QPoint to)
{
    using namespace GraphPaperTest;
    // The move with the left button held, between press and release, is what turns this into a
    // drag rather than two clicks.
    move(*graph, from);
    press(*graph, from);
    move(*graph, to, Qt::LeftButton);
    release(*graph, to);
}

// The values one of the three curves shows: thrust in newtons, mass in grams, CG in millimetres.
enum Curve { ThrustCurve, MassCurve, CGCurve };

// The default branch covers ThrustCurve, so any value of the enum yields a number.
double curveValue(const CEngineDataPoint* point, Curve curve)
{
    switch (curve) {
    case MassCurve:
        return point->GetMass(2);
    case CGCurve:
        return point->GetCG(1);
    default:
        return point->GetThrust(0);
    }
}

} // namespace

// Each private slot is a test case. A slot ending in _data supplies the rows for the test of the
// same name, which QtTest runs once per row.
class TestCurveGraphs : public QObject
{
    Q_OBJECT

private slots:
    void thrustGraphNotifications_data();
    void thrustGraphNotifications();
    void thrustGraphShowsTheMotor();
    void motorWithoutStoredValuesShowsAndEditsItsCurve();
    void motorWithoutMassesAndCGsShowsAndSavesTheAutomaticCurves();
    void titlesNameTheMotorInAnyScript();
    void fixedDivisionsSetTheRange();
    void pointsDraggedInPoundsForceAreStoredInNewtons();
    void massDragAsksBeforeTurningTheAutomaticCurveOff_data();
    void massDragAsksBeforeTurningTheAutomaticCurveOff();
    void cgDragAsksBeforeTurningTheAutomaticCurveOff_data();
    void cgDragAsksBeforeTurningTheAutomaticCurveOff();
    void cgDragTakesTheReleasePositionInTheCurveUnit();
    void flatMassCurveStillTakesTheDraggedValue();
    void endPointsShowOnlyForHandMadeCurves();
    void lengthChangeMovesTheAutomaticCGCurve();
    void automaticMassCurveFollowsTheSwitch();
    void automaticCGCurveFollowsTheSwitchAndCurveEdits();
    void doubleClickContinuesHandMadeMassAndCGCurves_data();
    void doubleClickContinuesHandMadeMassAndCGCurves();
    void dragTheMotorDoesNotTakeLeavesTheCurveDrawnAsItIs_data();
    void dragTheMotorDoesNotTakeLeavesTheCurveDrawnAsItIs();
    void doubleClickWithoutRangeWarns();
    void doubleClickOnAnEmptyMotorStartsItsCurve();
    void invalidPointIsRefused();
    void curveIsVisibleOnTheDefaultPalette();
};

// The rows tie notification codes to their effect. Code 7 moves a point, 8 deletes one and 13 adds
// one at the double click. Codes 0, 1 and 9 leave the curve alone. Mode is the graph's edit mode
// and is set before the notification.
void TestCurveGraphs::thrustGraphNotifications_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cursorIndex");
    QTest::addColumn<int>("selectedIndex");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QVector<QPointF>>("expected");

    // C6: (0, 0) (0.2, 14.1) (0.5, 6) (1.7, 5.2) (1.86, 0)
    const QVector<QPointF> c6 = { { 0, 0 }, { 0.2, 14.1 }, { 0.5, 6 }, { 1.7, 5.2 }, { 1.86, 0 } };
    // Both helpers work on a copy of c6. "with" replaces one point and "without" removes one, so
    // each row states its full expected curve.
    auto with = [&c6](int index, QPointF point) {
        QVector<QPointF> points = c6;
        points[index] = point;
        return points;
    };
    auto without = [&c6](int index) {
        QVector<QPointF> points = c6;
        points.remove(index);
        return points;
    };

    QTest::newRow("cursor move") << 0 << 0 << 2 << -1 << QPointF(0.6, 8) << c6;
    // The selected index 2, the point (0.5, 6), becomes (0.6, 8). Its time of 0.6 still lies
    // between its neighbours at 0.2 and 1.7.
    QTest::newRow("drag moves the point") << 7 << 0 << 2 << 2 << QPointF(0.6, 8)
                                          << with(2, { 0.6, 8 });
    // The last point may move, both in time and off zero thrust.
    QTest::newRow("drag of the last point") << 7 << 0 << 4 << 4 << QPointF(2.0, 0.5)
                                            << with(4, { 2.0, 0.5 });
    // Here the first point is dragged, with indices 0 and 0, to (0.3, 9), and the curve stays c6.
    QTest::newRow("first point never moves") << 7 << 0 << 0 << 0 << QPointF(0.3, 9) << c6;
    QTest::newRow("drag from no point") << 7 << 0 << -1 << -1 << QPointF(0.3, 9) << c6;
    // In mode 0 the selected index decides: 2, the point (0.5, 6), goes although the cursor is on
    // 3. In mode 1 the cursor index 3 decides, and (1.7, 5.2) goes.
    QTest::newRow("delete selected point") << 8 << 0 << 3 << 2 << QPointF(0.5, 6) << without(2);
    QTest::newRow("delete mode takes the cursor point") << 8 << 1 << 3 << 2 << QPointF(1.7, 5.2)
                                                        << without(3);
    // The end points survive a delete in either mode, and no index at all deletes nothing.
    QTest::newRow("first point is kept") << 8 << 0 << 0 << 0 << QPointF(0, 0) << c6;
    QTest::newRow("last point is kept") << 8 << 1 << 4 << 4 << QPointF(1.86, 0) << c6;
    QTest::newRow("nothing selected") << 8 << 0 << -1 << -1 << QPointF(0, 0) << c6;
    // Time 1.0 falls between 0.5 and 1.7, so the new point lands at index 3 and keeps the curve in
    // time order.
    QVector<QPointF> added = c6;
    added.insert(3, QPointF(1.0, 5.5));
    QTest::newRow("double click adds a point") << 13 << 0 << -1 << -1 << QPointF(1.0, 5.5)
                                               << added;
    QTest::newRow("point selected is ignored") << 9 << 0 << 2 << 2 << QPointF(0.6, 8) << c6;
    QTest::newRow("generic change is ignored") << 1 << 0 << -1 << -1 << QPointF(0.6, 8) << c6;
}

void TestCurveGraphs::thrustGraphNotifications()
{
    QFETCH(int, code);
    QFETCH(int, mode);
    QFETCH(int, cursorIndex);
    QFETCH(int, selectedIndex);
    QFETCH(QPointF, cursor);
    QFETCH(QVector<QPointF>, expected);

    EditorHarness editor;
    openFixture(editor);
    GraphPaper* graph = editor.ui().m_GraphPaperControl;
    // The curve is taken before the notification so the modified flag can be checked against
    // whether anything changed.
    const QVector<QPointF> before = thrustCurve(*editor.controller->workingEngine());
    // The edit mode is set first because the two delete rows differ only in it.
    graph->SetEditMode(mode);
    notify(graph, code, cursor.x(), cursor.y(), cursorIndex, selectedIndex);

    const QVector<QPointF> points = thrustCurve(*editor.controller->workingEngine());
    // Each coordinate is compared within 1e-9. The failure message names the point's index.
    QCOMPARE(points.size(), expected.size());
    for (int i = 0; i < points.size(); ++i) {
        QVERIFY2(qAbs(points.at(i).x() - expected.at(i).x()) < 1e-9, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(points.at(i).y() - expected.at(i).y()) < 1e-9, qPrintable(QString::number(i)));
    }
    // The graph always shows the motor's points, point for point.
    QCOMPARE(graph->GetPointCount(), expected.size());
    // A changed curve reaches the database: the file counts as changed exactly then.
    editor.controller->GUI_To_Engine();
    QCOMPARE(editor.controller->isModified(), expected != before);
    QCOMPARE(editor.dialogs.unscripted(), 0);
}

void TestCurveGraphs::thrustGraphShowsTheMotor()
{
    EditorHarness editor;
    openFixture(editor, 1); // F40: burns 2.05 s, peaks at 58 N
    GraphPaper* graph = editor.ui().m_GraphPaperControl;

    QCOMPARE(graph->GetTitle(), QStringLiteral("Thrust curve for AeroTech F40"));
    QCOMPARE(graph->GetLabelX(), QStringLiteral("Seconds"));
    QCOMPARE(graph->GetLabelY(), QStringLiteral("Newtons"));
    // Ten fixed divisions of the chosen steps hold the burn time and the peak.
    const double timeStep = GetOptimalGraphStep(2.05, 10);
    const double thrustStep = GetOptimalGraphStep(58.0, 10);
    QCOMPARE(graph->VSizeX(), 10 * timeStep);
    QCOMPARE(graph->VSizeY(), 10 * thrustStep);
    QCOMPARE(graph->GetPointCount(), 5);
    QCOMPARE(graph->GetLineCount(), 5);
    // Point 1 is the peak: 58 N at 0.05 s.
    QCOMPARE(graph->GetPoint(1)->x, 0.05);
    QCOMPARE(graph->GetPoint(1)->y, 58.0);

    GraphPaper* mass = editor.ui().m_massCurveGraph;
    QCOMPARE(mass->GetTitle(), QStringLiteral("Propellant mass curve for AeroTech F40"));
    QCOMPARE(mass->GetLabelY(), QStringLiteral("Grams"));
    // The mass graph starts at 39 g. The CG graph's point 2 sits at 62 mm, on the automatic curve
    // noted for this motor further down.
    QCOMPARE(mass->GetPoint(0)->y, 39.0);
    GraphPaper* cg = editor.ui().m_cgCurveGraph;
    QCOMPARE(cg->GetTitle(), QStringLiteral("CG location curve for AeroTech F40"));
    QCOMPARE(cg->GetLabelY(), QStringLiteral("Millimeters"));
    QCOMPARE(cg->GetPoint(2)->y, 62.0);
    // All three graphs share the thrust graph's style.
    QVERIFY(mass->m_Style == graph->m_Style);
    QVERIFY(cg->m_Style == *editor.controller->thrustGraphStyle());
}

// A file that leaves out the derived values: burn time and peak come from the curve, so the
// graph holds the curve and a double click adds a point.
void TestCurveGraphs::motorWithoutStoredValuesShowsAndEditsItsCurve()
{
    EditorHarness editor;
    // The engine has no burn time or peak attributes, only three points. The range must come from
    // the last time, 2.0 s, and the highest thrust, 40 N. Filling those in on reading must not
    // mark the file modified.
    const QByteArray bare = "<engine-database><engine-list><engine code=\"G1\" propWt=\"10\" initWt=\"25\">"
                            "<data><eng-data t=\"0\" f=\"0\"/><eng-data t=\"0.1\" f=\"40\"/>"
                            "<eng-data t=\"2\" f=\"0\"/></data></engine></engine-list></engine-database>";
    QString path = editor.motorFile(QStringLiteral("bare.vxe"), bare);
    QVERIFY(editor.controller->FileRead(path));
    GraphPaper* graph = editor.ui().m_GraphPaperControl;
    QCOMPARE(graph->VSizeX(), 10 * GetOptimalGraphStep(2.0, 10));
    QCOMPARE(graph->VSizeY(), 10 * GetOptimalGraphStep(40.0, 10));
    QCOMPARE(graph->GetPointCount(), 3);
    QVERIFY(!editor.controller->isModified());

    // A double click at (1.0, 20) falls between 0.1 s and 2 s. It adds a fourth point without the
    // no-range warning, and the graph grows with the motor.
    notify(graph, 13, 1.0, 20.0);
    QCOMPARE(editor.dialogs.count(QStringLiteral("warning")), 0);
    QCOMPARE(editor.controller->workingEngine()->GetData().size(), 4);
    QCOMPARE(graph->GetPointCount(), 4);
}

// A file whose points hold only times and thrusts, as other programs write them, under the
// automatic switches: the mass and CG graphs show the curves a RASP read gives, and File > Save
// writes them.
void TestCurveGraphs::motorWithoutMassesAndCGsShowsAndSavesTheAutomaticCurves()
{
    EditorHarness editor;
    // The automatic masses follow the impulse still to come. The trapezoid sums are 2, 28 and 30
    // N·s, 60 in all. At 0.1 s this gives 60 × (1 − 2/60) = 58 g, and at 0.5 s it gives 60 × (1 −
    // 30/60) = 30 g. The CG of 62 mm is half the 124 mm length.
    const QByteArray bare = "<engine-database><engine-list><engine mfg=\"AeroTech\" code=\"G64\" dia=\"29\""
                            " len=\"124\" delays=\"4,7,10\" propWt=\"60\" initWt=\"115\" auto-calc-mass=\"1\""
                            " auto-calc-cg=\"1\"><data><eng-data t=\"0\" f=\"0\"/><eng-data t=\"0.1\" f=\"40\"/>"
                            "<eng-data t=\"0.5\" f=\"100\"/><eng-data t=\"1.1\" f=\"0\"/></data></engine>"
                            "</engine-list></engine-database>";
    QString path = editor.motorFile(QStringLiteral("bare.vxe"), bare);
    QVERIFY(editor.controller->FileRead(path));
    QCOMPARE(editor.dialogs.unscripted(), 0);
    QVERIFY(!editor.controller->isModified());
    QVERIFY(editor.ui().autoCalcMassCurve->isChecked());

    GraphPaper* mass = editor.ui().m_massCurveGraph;
    GraphPaper* cg = editor.ui().m_cgCurveGraph;
    // The masses are compared within 1e-9, since they come from sums of products. The CG is
    // compared exactly.
    const double masses[] = {60, 58, 30, 0};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(qAbs(mass->GetPoint(i)->y - masses[i]) < 1e-9);
        QCOMPARE(cg->GetPoint(i)->y, 62.0);
    }

    QVERIFY(editor.controller->FileSave());
    const QByteArray saved = EditorHarness::readFile(path);
    // The raw bytes are matched exactly, including the double space after the tag name and the
    // numbers ending in a dot, as the writer formats them. On failure the whole file is printed.
    QVERIFY2(saved.contains("<eng-data  t=\"0.1\" f=\"40.\" m=\"58.\" cg=\"62.\"/>"), saved.constData());
    QVERIFY2(saved.contains("<eng-data  t=\"0.5\" f=\"100.\" m=\"30.\" cg=\"62.\"/>"), saved.constData());
    QCOMPARE(editor.dialogs.unscripted(), 0);
}

void TestCurveGraphs::titlesNameTheMotorInAnyScript()
{
    EditorHarness editor;
    openFixture(editor, 4);
    // The names are built with fromUtf8, so the comparison also checks that a non-ASCII motor name
    // survives from the file into each title.
    QCOMPARE(editor.ui().m_GraphPaperControl->GetTitle(),
             QString::fromUtf8("Thrust curve for Société Fusée B6-µ"));
    QCOMPARE(editor.ui().m_cgCurveGraph->GetTitle(),
             QString::fromUtf8("CG location curve for Société Fusée B6-µ"));
}

void TestCurveGraphs::fixedDivisionsSetTheRange()
{
    EditorHarness editor;
    // B6-µ: ten fixed time divisions of 0.1 s, whatever its burn time (0.86 s).
    openFixture(editor, 4);
    QCOMPARE(editor.ui().m_GraphPaperControl->VSizeX(), 1.0);
    QCOMPARE(editor.ui().m_massCurveGraph->VSizeX(), 1.0);

    // No divisions at all would leave no axis: the range stays the burn time.
    CEngine* motor = editor.controller->workingEngine();
    // Zero divisions and a step of -1 leave no fixed grid. HandleThrustDataChange redraws from the
    // motor, and the range falls back to the burn time.
    motor->SetTimeDivisions(0);
    motor->SetTimeStepSize(-1);
    editor.controller->HandleThrustDataChange(true);
    QCOMPARE(editor.ui().m_GraphPaperControl->VSizeX(), 0.86);
}

void TestCurveGraphs::pointsDraggedInPoundsForceAreStoredInNewtons()
{
    EditorHarness editor;
    openFixture(editor);
    // Unit 1 shows force in pounds force. The graph's y values are converted from the stored
    // newtons with ConvertForce, from unit 0 to unit 1.
    editor.controller->graphUnitsChanged(1);
    GraphPaper* graph = editor.ui().m_GraphPaperControl;
    QCOMPARE(graph->GetLabelY(), QStringLiteral("Pounds force"));
    QVERIFY(qAbs(graph->GetPoint(1)->y - ConvertForce(14.1, 0, 1, -1)) < 1e-9);

    // The drag's 10.0 is in pounds force. It is stored in newtons, and after the conversion back
    // the graph shows 10 again within 1e-6.
    notify(graph, 7, 0.6, 10.0, 2, 2);
    const CEngineDataPoint* moved = editor.controller->workingEngine()->GetData().at(2);
    QVERIFY(qAbs(moved->GetThrust(0) - ConvertForce(10.0, 1, 0, -1)) < 1e-9);
    QVERIFY(qAbs(graph->GetPoint(2)->y - 10.0) < 1e-6);
}

void TestCurveGraphs::massDragAsksBeforeTurningTheAutomaticCurveOff_data()
{
    // answer is the button the scripted question returns. changed is whether the drag should take
    // effect.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("changed");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TestCurveGraphs::massDragAsksBeforeTurningTheAutomaticCurveOff()
{
    QFETCH(int, answer);
    QFETCH(bool, changed);

    EditorHarness editor;
    openFixture(editor); // C6, automatic mass curve
    CEngine* motor = editor.controller->workingEngine();
    const double before = motor->GetData().at(2)->GetMass(2);
    // The answer is set before the notification, because the question comes up inside it.
    editor.dialogs.answerButton(QMessageBox::StandardButton(answer));
    // The release position counts, even without a cursor move before it.
    notify(editor.ui().m_massCurveGraph, 7, 0.5, 9.0, 2);

    // The question has no parent window. "No" keeps the automatic curve on with the old mass.
    // "Yes" turns the curve off, stores 9 g exactly and marks the file modified.
    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Modify mass data? - Brennix"));
    QVERIFY(editor.dialogs.last().text.contains(QStringLiteral("for the C6 engine.")));
    QVERIFY(!editor.dialogs.last().hadParent);
    QCOMPARE(motor->GetAutoCalcMass(), !changed);
    QCOMPARE(editor.ui().autoCalcMassCurve->isChecked(), !changed);
    QCOMPARE(motor->GetData().at(2)->GetMass(2), changed ? 9.0 : before);
    QCOMPARE(editor.controller->isModified(), changed);
}

void TestCurveGraphs::cgDragAsksBeforeTurningTheAutomaticCurveOff_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("changed");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TestCurveGraphs::cgDragAsksBeforeTurningTheAutomaticCurveOff()
{
    QFETCH(int, answer);
    QFETCH(bool, changed);

    EditorHarness editor;
    openFixture(editor, 1); // F40, automatic CG curve at 62 mm
    CEngine* motor = editor.controller->workingEngine();
    editor.dialogs.answerButton(QMessageBox::StandardButton(answer));
    notify(editor.ui().m_cgCurveGraph, 7, 0.4, 50.0, 2);

    // Exactly one question is asked, with its full text naming the motor by its code.
    QCOMPARE(editor.dialogs.calls().size(), 1);
    QCOMPARE(editor.dialogs.last().kind, QStringLiteral("question"));
    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Modify CG data? - Brennix"));
    QCOMPARE(editor.dialogs.last().text,
             QStringLiteral("You have attempted to change the CG / time curve for the F40 engine.\n"
                            "Automatic calculation of the CG / time curve will be turned off.\n"
                            "Is this your intent?"));
    QVERIFY(!editor.dialogs.last().hadParent);
    QCOMPARE(motor->GetAutoCalcCG(), !changed);
    QCOMPARE(editor.ui().autoCalcCGCurve->isChecked(), !changed);
    // The motor and the graph must agree: 50 mm after "Yes", the automatic 62 mm after "No".
    QCOMPARE(motor->GetData().at(2)->GetCG(1), changed ? 50.0 : 62.0);
    QCOMPARE(editor.ui().m_cgCurveGraph->GetPoint(2)->y, changed ? 50.0 : 62.0);
    // Markers show once the curve is the user's own.
    QCOMPARE(editor.ui().m_cgCurveGraph->GetShowEndPoints(), changed);
    QCOMPARE(editor.controller->isModified(), changed);
}

void TestCurveGraphs::cgDragTakesTheReleasePositionInTheCurveUnit()
{
    EditorHarness editor;
    openFixture(editor, 4); // automatic CG curve off
    // setCurrentIndex does not emit activated, so the signal is sent by hand to run the
    // controller's change of unit.
    editor.ui().cgUnits->setCurrentIndex(3);
    emit editor.ui().cgUnits->activated(3); // centimetres
    GraphPaper* cg = editor.ui().m_cgCurveGraph;
    // A cursor move first, then a release at 3.0. The value is taken in centimetres and stored as
    // 30 mm. No question is asked, because this motor's CG curve is already hand-made.
    notify(cg, 0, 0.2, 1.0, 1);
    notify(cg, 7, 0.1, 3.0, 1);
    QCOMPARE(editor.dialogs.calls().size(), 0);
    QVERIFY(qAbs(editor.controller->workingEngine()->GetData().at(1)->GetCG(1) - 30.0) < 1e-9);
    QVERIFY(qAbs(cg->GetPoint(1)->y - 3.0) < 1e-9);
}

void TestCurveGraphs::flatMassCurveStillTakesTheDraggedValue()
{
    EditorHarness editor;
    // A one-motor file in the plain text format: a header line, then time and thrust pairs.
    const QByteArray flat = "X1 18 70 0 0 0.02 E\n0.1 10\n0.5 4\n0.8 0\n";
    QString path = editor.motorFile(QStringLiteral("flat.eng"), flat);
    editor.controller->FileRead(path);
    GraphPaper* mass = editor.ui().m_massCurveGraph;
    // Every mass is equal, so the mass graph has a range of zero. The drag below must still store
    // the released value of 2.0.
    QCOMPARE(mass->VSizeY(), 0.0);

    editor.dialogs.answerButton(QMessageBox::Yes);
    notify(mass, 0, 0.5, 2.0, 2);
    notify(mass, 7, 0.5, 2.0, 2);
    QCOMPARE(editor.controller->workingEngine()->GetData().at(2)->GetMass(2), 2.0);
}

void TestCurveGraphs::endPointsShowOnlyForHandMadeCurves()
{
    EditorHarness editor;
    openFixture(editor);
    // This motor opens with both automatic curves on, so neither graph shows end markers. Clicking
    // the mass switch turns only the mass curve off and gives only the mass graph its markers.
    QVERIFY(!editor.ui().m_massCurveGraph->GetShowEndPoints());
    QVERIFY(!editor.ui().m_cgCurveGraph->GetShowEndPoints());

    editor.ui().autoCalcMassCurve->click();
    QVERIFY(!editor.controller->workingEngine()->GetAutoCalcMass());
    QVERIFY(editor.ui().m_massCurveGraph->GetShowEndPoints());
    QVERIFY(!editor.ui().m_cgCurveGraph->GetShowEndPoints());
}

void TestCurveGraphs::lengthChangeMovesTheAutomaticCGCurve()
{
    EditorHarness editor;
    // The length unit is set before the file is opened so the edit is read in it. The automatic CG
    // then moves to half of 90, which is 45, in both the graph and the motor.
    editor.controller->enginePreferences()->m_nLengthUnits = 1;
    openFixture(editor);
    QLineEdit* length = editor.ui().lengthEdit;
    length->setText(QStringLiteral("90"));
    emit length->editingFinished();
    QCOMPARE(editor.ui().m_cgCurveGraph->GetPoint(1)->y, 45.0);
    QCOMPARE(editor.controller->workingEngine()->GetData().at(1)->GetCG(1), 45.0);
}

void TestCurveGraphs::automaticMassCurveFollowsTheSwitch()
{
    // B6-µ has a hand-made mass curve; ticking the switch gives the propellant left in
    // proportion to the impulse still to come (6.2 g, impulse sums 0.61 and 6.315 of 6.438).
    EditorHarness editor;
    openFixture(editor, 4);
    const CEngine& motor = *editor.controller->workingEngine();
    // The hand-made value of 4.7 g is checked first, so the change to the computed value is shown
    // to come from the switch.
    QCOMPARE(motor.GetData().at(1)->GetMass(2), 4.7);
    editor.ui().autoCalcMassCurve->click();
    QVERIFY(motor.GetAutoCalcMass());
    // The first point keeps the whole 6.2 g and the last falls to 0. Points 1 and 2 follow the
    // ratios in the comment above, within 1e-9.
    QCOMPARE(motor.GetData().at(0)->GetMass(2), 6.2);
    QVERIFY(qAbs(motor.GetData().at(1)->GetMass(2) - 6.2 * (1 - 0.61 / 6.438)) < 1e-9);
    QVERIFY(qAbs(motor.GetData().at(2)->GetMass(2) - 6.2 * (1 - 6.315 / 6.438)) < 1e-9);
    QCOMPARE(motor.GetData().at(3)->GetMass(2), 0.0);
    QVERIFY(qAbs(editor.ui().m_massCurveGraph->GetPoint(1)->y - motor.GetData().at(1)->GetMass(2)) < 1e-9);
    QVERIFY(!editor.ui().m_massCurveGraph->GetShowEndPoints());
    // The switch has changed the masses, so handing the motor to the database marks the file
    // modified.
    editor.controller->GUI_To_Engine();
    QVERIFY(editor.controller->isModified());
}

void TestCurveGraphs::automaticCGCurveFollowsTheSwitchAndCurveEdits()
{
    auto cgValues = [](const CEngine& motor) {
        QVector<double> values;
        for (const CEngineDataPoint* point : motor.GetData())
            values.append(point->GetCG(1));
        return values;
    };

    // A hand-made CG curve (B6-µ, 70 mm) becomes the automatic one when the switch is ticked.
    {
        EditorHarness editor;
        openFixture(editor, 4);
        // The hand-made 30 to 33 mm all become 35 mm, half the 70 mm length.
        QCOMPARE(cgValues(*editor.controller->workingEngine()), QVector<double>({ 30, 31, 32, 33 }));
        editor.ui().autoCalcCGCurve->click();
        QCOMPARE(cgValues(*editor.controller->workingEngine()), QVector<double>(4, 35.0));
        QCOMPARE(editor.ui().m_cgCurveGraph->GetPoint(0)->y, 35.0);
        QVERIFY(!editor.ui().m_cgCurveGraph->GetShowEndPoints());
        editor.controller->GUI_To_Engine();
        QVERIFY(editor.controller->isModified());
    }

    // A stored automatic curve that differs from this program's stays while it is only shown,
    // and is recomputed with the first edit of the thrust curve.
    EditorHarness editor;
    // The motor is reselected by moving to row 1 and back to row 0. The stored 30 and 35 mm must
    // survive this, because reselecting only shows them. The thrust drag then recomputes them to
    // 35 throughout.
    QString path = editor.motorFile(QStringLiteral("foreign.vxe"),
        EditorHarness::readFile(QStringLiteral(BRENNIX_TEST_DATA "/foreign_motors.vxe")));
    editor.controller->FileRead(path);
    const QVector<double> stored = { 30, 30, 30, 35, 35 };
    QCOMPARE(cgValues(*editor.controller->workingEngine()), stored);
    QVERIFY(editor.controller->SelectEngineByDatabaseIndex(1));
    QVERIFY(editor.controller->SelectEngineByDatabaseIndex(0));
    QCOMPARE(cgValues(*editor.controller->workingEngine()), stored);
    notify(editor.ui().m_GraphPaperControl, 7, 0.6, 8.0, 2, 2);
    QCOMPARE(cgValues(*editor.controller->workingEngine()), QVector<double>(5, 35.0));
}

void TestCurveGraphs::doubleClickContinuesHandMadeMassAndCGCurves_data()
{
    QTest::addColumn<bool>("autoMass");
    QTest::addColumn<bool>("autoCG");
    QTest::addColumn<double>("time");
    // before and after are the indices of the neighbouring points. They are equal when the click
    // lies past the last point.
    QTest::addColumn<int>("before"); // the curve points the new one lies between
    QTest::addColumn<int>("after");

    // B6-µ: (0 s, 6.2 g, 30 mm) (0.1, 4.7, 31) (0.8, 3.2, 32) (0.86, 1.7, 33), both curves
    // hand-made.
    QTest::newRow("hand-made mass and CG") << false << false << 0.45 << 1 << 2;
    // 0.95 s lies past the last point at 0.86 s, so the new point takes point 3's mass and CG
    // unchanged.
    QTest::newRow("after the last point") << false << false << 0.95 << 3 << 3;
    QTest::newRow("automatic mass, hand-made CG") << true << false << 0.45 << 1 << 2;
    QTest::newRow("hand-made mass, automatic CG") << false << true << 0.45 << 1 << 2;
    QTest::newRow("automatic mass and CG") << true << true << 0.45 << 1 << 2;
}

void TestCurveGraphs::doubleClickContinuesHandMadeMassAndCGCurves()
{
    QFETCH(bool, autoMass);
    QFETCH(bool, autoCG);
    QFETCH(double, time);
    QFETCH(int, before);
    QFETCH(int, after);

    EditorHarness editor;
    openFixture(editor, 4);
    // This motor opens with both curves hand-made, so a click on a switch turns that automatic
    // curve on.
    if (autoMass)
        editor.ui().autoCalcMassCurve->click();
    if (autoCG)
        editor.ui().autoCalcCGCurve->click();
    CEngine* motor = editor.controller->workingEngine();
    QCOMPARE(motor->GetAutoCalcMass(), autoMass);
    QCOMPARE(motor->GetAutoCalcCG(), autoCG);
    // The clone is the model. The expected point is added to it below, and every value is compared
    // with the motor's.
    CEngine expected;
    motor->Clone(&expected);

    GraphPaper* graph = editor.ui().m_GraphPaperControl;
    // The double click is aimed at 5 N, but the test uses the time and thrust the graph really
    // took.
    doubleClickAt(graph, screenAt(graph, time, 5.0));
    QCOMPARE(editor.dialogs.calls().size(), 0);
    QCOMPARE(motor->GetData().size(), 5);

    // The point lies where the double click was; a hand-made curve runs through it in a
    // straight line between its neighbours (from the last point on it keeps the last value),
    // an automatic one is worked out as for any other added point.
    const double t = graph->m_CursorPoint.x;
    const double thrust = graph->m_CursorPoint.y;
    QVERIFY(qAbs(t - time) < 0.01);
    // Straight-line interpolation between the neighbours. Mass at 0.45 s between (0.1, 4.7) and
    // (0.8, 3.2) is 4.7 − 1.5 × 0.35/0.7 = 3.95 g. CG is 31 + 1 × 0.5 = 31.5 mm.
    auto along = [&expected, t, before, after](Curve curve) {
        const CEngineDataPoint* a = expected.GetData().at(before);
        const CEngineDataPoint* b = expected.GetData().at(after);
        if (before == after)
            return curveValue(a, curve);
        return curveValue(a, curve) + (curveValue(b, curve) - curveValue(a, curve))
            * (t - a->GetTime()) / (b->GetTime() - a->GetTime());
    };
    // For an automatic curve the model is given 0 and works out the value as the motor does.
    expected.AddThrustData(t, thrust, autoMass ? 0.0 : along(MassCurve),
                           autoCG ? 0.0 : along(CGCurve));
    const CEngineDataPoint* added = motor->GetData().at(before + 1);
    QCOMPARE(added->GetTime(), t);
    // Lower bounds for the hand-made values, checked before the full comparison.
    if (!autoMass)
        QVERIFY(added->GetMass(2) > 0.0);
    if (!autoCG)
        QVERIFY(added->GetCG(1) > 30.0);
    // All five points of all three curves are compared with the model, which also catches shifts
    // in points the click did not touch.
    for (int i = 0; i < 5; ++i) {
        for (Curve curve : { ThrustCurve, MassCurve, CGCurve }) {
            QVERIFY2(qAbs(curveValue(motor->GetData().at(i), curve)
                          - curveValue(expected.GetData().at(i), curve)) < 1e-9,
                     qPrintable(QStringLiteral("point %1, curve %2").arg(i).arg(curve)));
        }
    }
    QVERIFY(qAbs(editor.ui().m_massCurveGraph->GetPoint(before + 1)->y - added->GetMass(2)) < 1e-9);
    QVERIFY(qAbs(editor.ui().m_cgCurveGraph->GetPoint(before + 1)->y - added->GetCG(1)) < 1e-9);

    // The file holds the point as the motor does.
    QVERIFY(editor.controller->FileSave());
    // The saved copy is opened as its own database. Motor 4 is read back, and the tolerances allow
    // for the rounding of the written numbers.
    CEngineDatabase saved((editor.files + QStringLiteral("curves.vxe")).toUtf8().constData());
    QVERIFY(saved.ReadCurrentFile(false));
    CEngine reread;
    QVERIFY(saved.GetEngine(4, reread));
    QCOMPARE(reread.GetData().size(), 5);
    const CEngineDataPoint* stored = reread.GetData().at(before + 1);
    QVERIFY(qAbs(stored->GetTime() - t) < 1e-5);
    QVERIFY(qAbs(stored->GetMass(2) - added->GetMass(2)) < 1e-4);
    QVERIFY(qAbs(stored->GetCG(1) - added->GetCG(1)) < 1e-4);
    QCOMPARE(editor.dialogs.unscripted(), 0);
}

void TestCurveGraphs::dragTheMotorDoesNotTakeLeavesTheCurveDrawnAsItIs_data()
{
    // curve indexes the graphs array below in enum order: thrust, mass, CG. row is the fixture
    // motor.
    QTest::addColumn<int>("curve");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("changed");

    // C6 and F40 have automatic curves: a drag on the mass or CG graph asks first.
    QTest::newRow("mass, no") << int(MassCurve) << 0 << 2 << QPointF(0.9, 3.0)
                              << int(QMessageBox::No) << false;
    QTest::newRow("mass, yes") << int(MassCurve) << 0 << 2 << QPointF(0.9, 3.0)
                               << int(QMessageBox::Yes) << true;
    QTest::newRow("CG, no") << int(CGCurve) << 1 << 2 << QPointF(1.0, 40.0)
                            << int(QMessageBox::No) << false;
    QTest::newRow("CG, yes") << int(CGCurve) << 1 << 2 << QPointF(1.0, 40.0)
                             << int(QMessageBox::Yes) << true;
    // The first point of the thrust curve never moves; nothing is asked.
    QTest::newRow("thrust, first point") << int(ThrustCurve) << 0 << 0 << QPointF(0.6, 8.0) << 0
                                         << false;
    QTest::newRow("thrust, other point") << int(ThrustCurve) << 0 << 2 << QPointF(0.6, 8.0) << 0
                                         << true;
}

void TestCurveGraphs::dragTheMotorDoesNotTakeLeavesTheCurveDrawnAsItIs()
{
    QFETCH(int, curve);
    QFETCH(int, row);
    QFETCH(int, index);
    QFETCH(QPointF, target);
    QFETCH(int, answer);
    QFETCH(bool, changed);

    EditorHarness editor;
    openFixture(editor, row);
    GraphPaper* const graphs[] = { editor.ui().m_GraphPaperControl, editor.ui().m_massCurveGraph,
                                   editor.ui().m_cgCurveGraph };
    GraphPaper* graph = graphs[curve];
    showGraph(editor, graph);
    CEngine* motor = editor.controller->workingEngine();
    // The clone lets IsIdentical tell whether the drag changed the motor at all.
    CEngine before;
    motor->Clone(&before);
    if (answer != 0)
        editor.dialogs.answerButton(QMessageBox::StandardButton(answer));

    // Pressed a little inside the drawing area, still on the point's marker.
    const GPoint* point = graph->GetPoint(index);
    // The press is offset by (2, -3) pixels so it lands on the marker without being its exact
    // centre. The contains check keeps it inside the drawing area.
    const QPoint from = screenAt(graph, point->x, point->y) + QPoint(2, -3);
    QVERIFY(graph->GetDrawingArea().contains(from));
    dragFromTo(graph, from, screenAt(graph, target.x(), target.y()));
    // After the release the graph must have left its dragging state, whatever the answer.
    QVERIFY(!graph->IsDragging());
    QCOMPARE(editor.dialogs.calls().size(), answer != 0 ? 1 : 0);
    QCOMPARE(!motor->IsIdentical(before), changed);

    // The graph holds the motor's curve point for point, and is drawn as the motor's curve is
    // drawn afresh: no rubber band of the drag is left on it.
    QCOMPARE(graph->GetPointCount(), motor->GetData().size());
    for (int i = 0; i < graph->GetPointCount(); ++i) {
        QCOMPARE(graph->GetPoint(i)->x, motor->GetData().at(i)->GetTime());
        QVERIFY(qAbs(graph->GetPoint(i)->y - curveValue(motor->GetData().at(i), Curve(curve)))
                < 1e-9);
    }
    // The picture is compared with a fresh redraw from the motor. Any rubber band left from the
    // drag would make the two images differ.
    const QImage shown = graph->GetPicture().toImage();
    editor.controller->HandleThrustDataChange(true);
    QVERIFY(shown == graph->GetPicture().toImage());
}

void TestCurveGraphs::doubleClickWithoutRangeWarns()
{
    EditorHarness editor;
    // A motor with no data and no limits has no range. A double click warns with a pointer to the
    // "Set new graph limits" command and adds nothing.
    const QByteArray empty = "<engine-database><engine-list><engine code=\"Z1\"><data/></engine>"
                             "</engine-list></engine-database>";
    QString path = editor.motorFile(QStringLiteral("empty.vxe"), empty);
    editor.controller->FileRead(path);
    QCOMPARE(editor.motorRows(), 1);

    notify(editor.ui().m_GraphPaperControl, 13, 0.5, 3.0);
    QCOMPARE(editor.dialogs.last().kind, QStringLiteral("warning"));
    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Brennix"));
    QVERIFY(editor.dialogs.last().text.contains(QStringLiteral("\"Set new graph limits\"")));
    QCOMPARE(editor.controller->workingEngine()->GetData().size(), 0);
}

void TestCurveGraphs::doubleClickOnAnEmptyMotorStartsItsCurve()
{
    EditorHarness editor;
    const QByteArray empty = "<engine-database><engine-list><engine code=\"Z1\"><data/></engine>"
                             "</engine-list></engine-database>";
    QString path = editor.motorFile(QStringLiteral("start.vxe"), empty);
    editor.controller->FileRead(path);
    // The form fills in a burn time of 2 and a peak of 10 and presses OK. Its result goes back to
    // setGraphLimits, which opens the dialog.
    editor.dialogs.answerForm([](QDialog* dialog) {
        auto* limits = qobject_cast<NewGraphLimitsDialog*>(dialog);
        limits->ui.newBurnTimeEdit->setText(QStringLiteral("2"));
        limits->ui.newPeakThrustEdit->setText(QStringLiteral("10"));
        limits->ui.okButton->click();
        return limits->result();
    });
    editor.controller->setGraphLimits();

    // The curve runs to the limit's burn time, whatever thrust was clicked.
    notify(editor.ui().m_GraphPaperControl, 13, 0.5, 3.0);
    const CEngine* motor = editor.controller->workingEngine();
    // At least two points come from the double click, the last at the 2.0 s burn time. No warning
    // appears, because limits now exist.
    QVERIFY(motor->GetData().size() >= 2);
    QCOMPARE(motor->GetData().last()->GetTime(), 2.0);
    QCOMPARE(editor.ui().m_GraphPaperControl->GetPointCount(), motor->GetData().size());
    QCOMPARE(editor.dialogs.count(QStringLiteral("warning")), 0);
}

void TestCurveGraphs::invalidPointIsRefused()
{
    EditorHarness editor;
    openFixture(editor);
    // A point at time 0.0 and one with negative thrust are each refused with an information
    // dialog. The motor stays at 5 points, and a valid point at 1.0 s then makes 6.
    QVERIFY(!editor.controller->AddNewThrustData(0.0, 5.0, 0.0, 0.0));
    QVERIFY(!editor.controller->AddNewThrustData(0.5, -1.0, 0.0, 0.0));
    QCOMPARE(editor.dialogs.count(QStringLiteral("information")), 2);
    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Invalid data - Brennix"));
    QCOMPARE(editor.controller->workingEngine()->GetData().size(), 5);
    QVERIFY(editor.controller->AddNewThrustData(1.0, 5.5, 0.0, 0.0));
    QCOMPARE(editor.controller->workingEngine()->GetData().size(), 6);
}

void TestCurveGraphs::curveIsVisibleOnTheDefaultPalette()
{
    EditorHarness editor;
    const GraphPaperStyle& style = *editor.controller->thrustGraphStyle();
    // Squared RGB distance. A bound of 64 × 64 asks for a straight-line distance of at least 64 on
    // the 0 to 255 channels.
    auto distance = [](const QColor& a, const QColor& b) {
        const int dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
        return dr * dr + dg * dg + db * db;
    };
    QVERIFY(distance(style.rgbLine, style.rgbBackground) >= 64 * 64);
    QVERIFY(distance(style.rgbPoint, style.rgbBackground) >= 64 * 64);
    QVERIFY(distance(style.rgbSelectedPoint, style.rgbBackground) >= 64 * 64);

    // A colour stored in the settings is the user's and stays as it is.
    ZelConfigFile* settings = editor.controller->configFile();
    QVERIFY(settings);
    QColor white(Qt::white);
    settings->WriteColor(QStringLiteral("GraphPaperStyle"), QStringLiteral("rgbLine"), white);
    QVERIFY(editor.controller->SaveConfigurationData());
    editor.restart();
    QCOMPARE(editor.controller->thrustGraphStyle()->rgbLine, QColor(Qt::white));
    QVERIFY(distance(editor.controller->thrustGraphStyle()->rgbPoint,
                     editor.controller->thrustGraphStyle()->rgbBackground) >= 64 * 64);
}

// The macro provides main for this class. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
BRENNIX_EDITOR_TEST_MAIN(TestCurveGraphs)
#include "tst_curvegraphs.moc"
