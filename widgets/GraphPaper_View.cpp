// The graph paper's world and view: the world and view rectangles, the scale and the transforms
// between world and screen, zooming (by a factor, at the mouse, to fit) and the scroll bars.

#include "GraphPaper.h"

#include "mathlib_numeric.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kZoomToFitFactor = 0.95;
constexpr int kScrollPageStep = 200;
constexpr double kScrollRange = 1000.0;
// Pixel positions beyond this are clamped before they become ints, so that a
// deep zoom or a huge value neither overflows nor asks the painter for
// coordinates it cannot handle.
constexpr double kPixelLimit = 16777216.0;

// A scale that would turn positions into infinities or NaN counts as 1.
double usableScale(double s)
{
    return (s != 0.0 && std::isfinite(s)) ? s : 1.0;
}

} // namespace

// ---------------------------------------------------------------------------
// World, view and scale

void GraphPaper::SetWorld(double x, double y, double w, double h)
{
    m_WorldX = x;
    m_WorldY = y;
    m_WorldW = w;
    m_WorldH = h;
}

double GraphPaper::Wx()
{
    return m_WorldX;
}

double GraphPaper::Wy()
{
    return m_WorldY;
}

double GraphPaper::WSizeX()
{
    return m_WorldW;
}

double GraphPaper::WSizeY()
{
    return m_WorldH;
}

void GraphPaper::SetView(double x, double y, double w, double h)
{
    m_ViewX = x;
    m_ViewY = y;
    m_ViewW = w;
    m_ViewH = h;
    CalculateScrollRange();
}

void GraphPaper::SetViewAll()
{
    SetView(Wx(), Wy(), WSizeX(), WSizeY());
}

void GraphPaper::CalculateScrollRange() {}

void GraphPaper::SetUniformScale(bool on)
{
    m_bUniformScale = on;
}

int GraphPaper::ToPixel(double v) const
{
    const double r = RoundOff(v, 0);
    if (!(r > -kPixelLimit))
        return static_cast<int>(-kPixelLimit);
    if (r > kPixelLimit)
        return static_cast<int>(kPixelLimit);
    return static_cast<int>(r);
}

void GraphPaper::ViewToScreen(GPoint& p)
{
    const int sx = m_nLeft + ToPixel((p.x - m_ViewX) * m_ScaleX);
    const int sy = m_nBottom - ToPixel((p.y - m_ViewY) * m_ScaleY) + 1;
    p.SetScreen(sx, sy);
}

void GraphPaper::ScreenToView(GPoint& p, bool snap)
{
    const double originX = m_bPanning ? m_PanOriginX : m_ViewX;
    const double originY = m_bPanning ? m_PanOriginY : m_ViewY;
    double x = originX + (p.ScreenX() - m_nLeft) / usableScale(m_ScaleX);
    double y = originY + (m_nBottom + 1 - p.ScreenY()) / usableScale(m_ScaleY);
    if (snap && m_bSnapToGrid) {
        // An axis without a usable snap step is not snapped.
        if (m_SnapX != 0.0 && std::isfinite(m_SnapX))
            x = RoundOff(x / m_SnapX, 0) * m_SnapX;
        if (m_SnapY != 0.0 && std::isfinite(m_SnapY))
            y = RoundOff(y / m_SnapY, 0) * m_SnapY;
    }
    p.x = x;
    p.y = y;
}

void GraphPaper::CalculateViewScale()
{
    m_ScaleX = m_ViewW != 0.0 ? (m_nRight - m_nLeft + 1) / m_ViewW : 1.0;
    m_ScaleY = m_ViewH != 0.0 ? (m_nBottom - m_nTop + 1) / m_ViewH : 1.0;
    // A drawing area of no size, or a view too small for a double, gives no
    // usable scale; 1 keeps every position finite.
    m_ScaleX = usableScale(m_ScaleX);
    m_ScaleY = usableScale(m_ScaleY);
    if (m_bUniformScale) {
        const double s = std::min(m_ScaleX, m_ScaleY);
        m_ScaleX = s;
        m_ScaleY = s;
    }
}

// ---------------------------------------------------------------------------
// Zoom and scroll

bool GraphPaper::ZoomIn(double f)
{
    if (!(f > 0.0) || !std::isfinite(f))
        return false;
    return ApplyZoomLevel(m_ZoomLevel * f);
}

// Zooming out divides by the factor rather than multiplying by its inverse, so
// that zooming in and out by one factor comes back to exactly the same view.
bool GraphPaper::ZoomOut(double f)
{
    if (!(f > 0.0) || !std::isfinite(f))
        return false;
    return ApplyZoomLevel(m_ZoomLevel / f);
}

bool GraphPaper::ApplyZoomLevel(double level)
{
    // A factor so extreme that the level overflows or vanishes is no zoom.
    if (!(level > 0.0) || !std::isfinite(level)) {
        m_bZoomAtMouse = false;
        return false;
    }
    m_ZoomLevel = level;
    const double w = m_ZoomLevel * WSizeX();
    const double h = m_ZoomLevel * WSizeY();
    double x = 0.0;
    double y = 0.0;
    if (m_bZoomAtMouse) {
        CenterViewOnMouse(x, y, w, h);
        m_bZoomAtMouse = false;
    } else {
        CenterView(x, y, w, h);
    }
    SetView(x, y, w, h);
    RefreshGraph(true);
    return true;
}

void GraphPaper::ZoomToFit()
{
    m_ZoomLevel = 1.0;
    SetView(Wx(), Wy(), WSizeX(), WSizeY());
    ZoomOut(kZoomToFitFactor);
    RefreshGraph(true);
}

void GraphPaper::zoomInDefault()
{
    ZoomIn(m_ZoomInFactor);
}

void GraphPaper::zoomOutDefault()
{
    ZoomOut(m_ZoomOutFactor);
}

void GraphPaper::CenterView(double& x, double& y, double w, double h)
{
    x = (WSizeX() - w) * 0.5 + Wx();
    y = (WSizeY() - h) * 0.5 + Wy();
}

void GraphPaper::CenterViewOnMouse(double& x, double& y, double w, double h)
{
    GPoint mouse(m_CursorPoint);
    m_ViewX = 0.0;
    m_ViewY = 0.0;
    m_ViewW = w;
    m_ViewH = h;
    CalculateViewScale();
    ViewToScreen(m_CursorPoint);
    ScreenToView(m_CursorPoint, false);
    ScreenToView(mouse, true);
    x = m_ViewX + m_CursorPoint.x - mouse.x;
    y = m_ViewY + m_CursorPoint.y - mouse.y;
}

void GraphPaper::attachScrollBars(QScrollBar* horizontal, QScrollBar* vertical)
{
    if (horizontal) {
        m_pHorizontalScroll = horizontal;
        horizontal->setPageStep(kScrollPageStep);
        connect(horizontal, &QScrollBar::valueChanged, this, &GraphPaper::horizontalScrollChanged);
    }
    if (vertical) {
        m_pVerticalScroll = vertical;
        vertical->setPageStep(kScrollPageStep);
        connect(vertical, &QScrollBar::valueChanged, this, &GraphPaper::verticalScrollChanged);
    }
}

void GraphPaper::horizontalScrollChanged(int npos)
{
    m_ViewX = Wx() + npos / kScrollRange * (WSizeX() - m_ViewW);
    RefreshGraph(true);
}

void GraphPaper::verticalScrollChanged(int npos)
{
    m_ViewY = Wy() + (1.0 - npos / kScrollRange) * (WSizeY() - m_ViewH);
    RefreshGraph(true);
}
