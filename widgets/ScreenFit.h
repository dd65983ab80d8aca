#ifndef SCREENFIT_H
#define SCREENFIT_H

// Keeps a window that is about to be shown within the free area of the screen it opens on, so
// that no part of it (the buttons at the bottom of a tall dialog, the title bar of a window
// stored on a larger monitor) ends up where the user cannot reach it.
//
// A window larger than the area is reduced to fit, but never below the smallest size its layout
// allows, and placed on that screen; a window that fits keeps its size, and one that also lies
// within the area keeps its place. A window that has no position yet and fits is left to Qt and
// the window manager to place.

#include <QRect>
#include <QSize>

#include <functional>

class QScreen;
class QWidget;

// Fits the window to the available geometry of the screen it opens on: the screen under its
// centre when it has a position, else the screen of its parent window, else its own screen.
// When the window's frame is not known yet (on X11 the window manager adds it only after the
// window is shown), the window is fitted once more as soon as it is.
void FitToScreen(QWidget* window);

// The same with the area given, in global coordinates.
void FitToScreen(QWidget* window, const QRect& area);

// The outer rectangle (frame included) that a window with the outer rectangle `frame` and the
// smallest outer size `minimum` takes in `area`: each side longer than the area is cut to the
// area's, or to the minimum when that is longer, and the rectangle is then moved by the least
// amount that brings it into the area. One that cannot fit starts at the area's left or top edge,
// so that its title bar stays on the screen.
QRect FittedFrame(const QRect& frame, const QSize& minimum, const QRect& area);

// Where the area of a screen comes from: its available geometry unless a test has set a function
// that stands for a screen the test platform does not have. An empty function restores the
// default.
using ScreenAreaFunction = std::function<QRect(const QScreen* screen)>;
void SetScreenAreaFunction(ScreenAreaFunction function);

#endif // SCREENFIT_H
