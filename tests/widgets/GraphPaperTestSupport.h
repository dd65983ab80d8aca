/*
 * Tests build a graph with plainGraph, give it a world with setWorldAndView, show it with
 * showAndWait, then drive it through the event helpers and read back pixels with pixelAt or signal
 * codes with codesOf. Every event goes through QCoreApplication::sendEvent, so the widget has
 * handled it before the helper returns, with no event loop needed. screenOf holds only for the
 * layout plainGraph sets up, with a view of 100 x 100 world units.
 */
#ifndef GRAPHPAPERTESTSUPPORT_H
#define GRAPHPAPERTESTSUPPORT_H

// Shared set-up of the graph-paper tests: a style of distinct colours, a graph
// whose drawing area is the whole widget at two pixels per world unit, and
// constructed mouse, wheel and key events.

#include "GraphPaper.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

namespace GraphPaperTest {

// Every role gets a colour that no other role uses, so a pixel read by pixelAt tells which element
// was painted at that point.
inline const QColor kBackground(255, 255, 255);
inline const QColor kGrid(200, 200, 200);
inline const QColor kGridLabel(0, 0, 0);
inline const QColor kPoint(255, 0, 0);
inline const QColor kLine(0, 0, 255);
inline const QColor kSelectedPoint(0, 160, 0);
inline const QColor kSelectedLine(255, 0, 255);

inline GraphPaperStyle distinctStyle()
{
    GraphPaperStyle style;
    style.rgbBackground = kBackground;
    style.rgbGrid = kGrid;
    style.rgbGridLabel = kGridLabel;
    style.rgbPoint = kPoint;
    style.rgbLine = kLine;
    style.rgbSelectedPoint = kSelectedPoint;
    style.rgbSelectedLine = kSelectedLine;
    return style;
}

// 199 x 199 pixels without margins: the area runs from 0 to 199 both ways,
// so a view of 100 x 100 gives 2 pixels per unit and world (x, y) lies at
// screen (2x, 200 - 2y).
constexpr int kSide = 199;

inline void plainGraph(GraphPaper& graph)
{
    graph.SetStyle(distinctStyle());
    // Grid values stay off because screenOf assumes the drawing area fills the whole widget, with
    // no room taken by labels.
    graph.ShowGridValuesX(false);
    graph.ShowGridValuesY(false);
    graph.SetUniformScale(false);
    graph.resize(kSide, kSide);
}

// The world is set first, then the view is fitted to it, then the graph is redrawn, so a later
// pixel read or screenOf call sees the new view.
inline void setWorldAndView(GraphPaper& graph, double x, double y, double w, double h)
{
    graph.SetWorld(x, y, w, h);
    graph.SetViewAll();
    graph.RefreshGraph(true);
}

// Gives false when the window is not exposed in time; tests should check it before grabbing
// pixels.
inline bool showAndWait(QWidget& widget)
{
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

// For example, world (50, 25) maps to screen (100, 150); this is valid only for the 100 x 100 view
// that setWorldAndView gives in the tests.
inline QPoint screenOf(double x, double y)
{
    return QPoint(qRound(2 * x), qRound(200 - 2 * y));
}

inline void mouse(QWidget& w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The held-buttons state carries the button for a press, a double click or a move, so move
    // passes `held`, which is NoButton by default. A release keeps NoButton because the button is
    // up once it has been released.
    Qt::MouseButtons buttons = Qt::NoButton;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        buttons = button;
    else if (type == QEvent::MouseMove)
        buttons = button;
    // The global position is mapped from the widget, so handlers that read either position get
    // consistent values.
    QMouseEvent event(type, QPointF(pos), QPointF(w.mapToGlobal(pos)), button, buttons, modifiers);
    QCoreApplication::sendEvent(&w, &event);
}

inline void move(QWidget& w, QPoint pos, Qt::MouseButton held = Qt::NoButton)
{
    mouse(w, QEvent::MouseMove, pos, held);
}

inline void press(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(w, QEvent::MouseButtonPress, pos, button, modifiers);
}

inline void release(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(w, QEvent::MouseButtonRelease, pos, button, modifiers);
}

// delta is the vertical angle delta, with no pixel delta and no inversion; its sign gives the turn
// direction.
inline void wheel(QWidget& w, QPoint pos, int delta)
{
    QWheelEvent event(QPointF(pos), QPointF(w.mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&w, &event);
}

inline void keyRelease(QWidget& w, int key, bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(&w, &event);
}

inline void keyPress(QWidget& w, int key, bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(&w, &event);
}

// Takes the first argument of each recorded emission as an int, in emission order, so a test can
// compare the whole sequence of codes at once.
inline QList<int> codesOf(const QSignalSpy& spy)
{
    QList<int> codes;
    for (const QList<QVariant>& args : spy)
        codes.append(args.at(0).toInt());
    return codes;
}

// Grabs a fresh rendering on every call, so the colour reflects the current state; pos is in
// widget pixels, as screenOf gives them.
inline QColor pixelAt(QWidget& w, QPoint pos)
{
    return w.grab().toImage().pixelColor(pos);
}

} // namespace GraphPaperTest

#endif // GRAPHPAPERTESTSUPPORT_H
