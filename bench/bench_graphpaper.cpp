// Cost of dragging a point on a long curve: each mouse move redraws the whole
// graph with its rubber band, and the owner then rebuilds the graph as the
// editor does after every edit (clear, one line per pair of points, full
// refresh). Dragging feels smooth below 16 ms per move.
// Run: bench_graphpaper [moves]   (build in release mode to measure)

#include "GraphPaper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPoints = 5000;
constexpr double kBurnTime = 5.0;

struct Sample
{
    double time;
    double thrust;
};

std::vector<Sample> curve()
{
    std::vector<Sample> samples;
    samples.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double t = kBurnTime * i / (kPoints - 1);
        const double thrust = (i == 0 || i == kPoints - 1) ? 0.0 : 100.0 + 20.0 * std::sin(3.0 * t);
        samples.push_back({t, thrust});
    }
    return samples;
}

// The editor's redraw of a thrust curve.
void rebuild(GraphPaper& graph, const std::vector<Sample>& samples)
{
    graph.ClearObjects();
    graph.SetUniformScale(false);
    graph.SetWorld(0, 0, kBurnTime, 150);
    graph.SetViewAll();
    graph.SetGridSize(0.5, 25);
    graph.ShowGridValuesX(true);
    graph.ShowGridValuesY(true);
    graph.AddLine(samples.front().time, samples.front().thrust, samples.front().time, samples.front().thrust);
    for (size_t i = 1; i < samples.size(); ++i)
        graph.AddLine(samples[i - 1].time, samples[i - 1].thrust, samples[i].time, samples[i].thrust);
    graph.RefreshGraph(true);
}

void send(GraphPaper& graph, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(graph.mapToGlobal(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&graph, &event);
}

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The cursor's "map" line on every move would measure the terminal.
    qInstallMessageHandler(quiet);
    const int moves = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 200;

    GraphPaper graph;
    graph.resize(1200, 700);
    graph.show();
    if (!QTest::qWaitForWindowExposed(&graph))
        return 1;
    const std::vector<Sample> samples = curve();
    rebuild(graph, samples);

    const int index = kPoints / 2;
    const QPoint start = graph.GetPoint(index)->GetScreen();
    send(graph, QEvent::MouseMove, start, Qt::NoButton);
    send(graph, QEvent::MouseButtonPress, start, Qt::LeftButton);
    if (!graph.IsDragging()) {
        std::fprintf(stderr, "the point was not grabbed\n");
        return 1;
    }

    const QRect area = graph.GetDrawingArea();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < moves; ++i) {
        // Across the graph and back, inside the drawing area.
        const double f = 0.5 + 0.45 * std::sin(i * 0.05);
        const QPoint pos(area.left() + int(f * (area.width() - 1)), area.top() + int((1.0 - f) * (area.height() - 1)));
        send(graph, QEvent::MouseMove, pos, Qt::LeftButton);
        rebuild(graph, samples);
    }
    const double perMove = double(clock.nsecsElapsed()) / 1e6 / moves;
    send(graph, QEvent::MouseButtonRelease, start, Qt::NoButton);

    std::printf("graph paper: %d points, %d moves, %.2f ms per move (drawing and the owner's rebuild)\n", kPoints,
                moves, perMove);
    return 0;
}
