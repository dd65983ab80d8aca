#include "GraphPaper.h"

#include "mathlib_geometry.h"
#include "mathlib_numeric.h"
#include "unitslib_names.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kSamePointTolerance = 1e-6;

// The decimals that tell neighbouring grid numbers apart: a step of 0.05 written with one
// decimal would label both 0.05 and 0.10 as "0.1". Never fewer than the caller asked for.
int gridNumberDecimals(int decimals, double step)
{
    int shown = std::max(decimals, 0);
    const double size = std::fabs(step);
    if (!(size > 0.0) || !std::isfinite(size))
        return shown;
    for (; shown < 6; ++shown) {
        const double scaled = size * std::pow(10.0, shown);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            break;
    }
    return shown;
}
constexpr double kDefaultZoomFactor = 0.9;
constexpr double kZoomToFitFactor = 0.95;
constexpr int kAutoZoomOutLockMs = 100;
constexpr int kSingleClickMs = 200;
constexpr int kScrollPageStep = 200;
constexpr double kScrollRange = 1000.0;
constexpr int kNumberGap = 3;
constexpr int kSelectedMarkHalfSize = 5;
// Pixel positions beyond this are clamped before they become ints, so that a
// deep zoom or a huge value neither overflows nor asks the painter for
// coordinates it cannot handle.
constexpr double kPixelLimit = 16777216.0;
constexpr double kNoLine = 1e12;
constexpr double kRadiansPerDegree = 0.017453293;
constexpr double kHalfPi = 1.5707963267949;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kTestPatternStep = 0.5235987755983;
// A chamfer needs a corner: the sine of half its angle must be clear of 0 and 1.
constexpr double kCornerTolerance = 1e-9;

DPOINT dpoint(double x, double y)
{
    DPOINT d;
    d.x = x;
    d.y = y;
    return d;
}

DPOINT dpoint(const GPoint& p)
{
    return dpoint(p.x, p.y);
}

// A scale that would turn positions into infinities or NaN counts as 1.
double usableScale(double s)
{
    return (s != 0.0 && std::isfinite(s)) ? s : 1.0;
}

QPoint roundedPosition(const QPointF& pos)
{
    return QPoint(qRound(pos.x()), qRound(pos.y()));
}

// Counts a running AddPoint for as long as it runs.
class AddingPoints
{
public:
    explicit AddingPoints(int& depth) : m_Depth(depth) { ++m_Depth; }
    ~AddingPoints() { --m_Depth; }
    AddingPoints(const AddingPoints&) = delete;
    AddingPoints& operator=(const AddingPoints&) = delete;

private:
    int& m_Depth;
};

} // namespace

// ---------------------------------------------------------------------------
// Construction

GraphPaper::GraphPaper() : QWidget(nullptr)
{
    Initialise();
}

GraphPaper::GraphPaper(QWidget* parent, const char* name, Qt::WindowFlags f) : QWidget(parent, f)
{
    Q_UNUSED(name);
    Initialise();
}

void GraphPaper::Initialise()
{
    m_nCursorPointIndex = -1;
    m_nSelectedPointIndex = -1;
    m_WorldX = m_WorldY = m_WorldW = m_WorldH = 0.0;
    m_ViewX = m_ViewY = m_ViewW = m_ViewH = 0.0;
    m_ZoomLevel = 1.0;
    m_ZoomInFactor = kDefaultZoomFactor;
    m_ZoomOutFactor = kDefaultZoomFactor;
    m_nLeft = 0;
    m_nTop = 0;
    m_nRight = -1;
    m_nBottom = -1;
    m_ScaleX = m_ScaleY = 1.0;
    m_bUniformScale = true;
    m_GridX = m_GridY = 0.0;
    m_SnapX = m_SnapY = 0.0;
    m_bShowGrid = true;
    m_bSnapToGrid = false;
    m_nXdecimals = m_nYdecimals = 1;
    m_bShowXNumbers = m_bShowYNumbers = true;
    m_nPixelStepX = m_nPixelStepY = 0;
    m_nFirstGridX = m_nLastGridX = m_nFirstGridY = m_nLastGridY = 0;
    m_FirstGridValueX = m_FirstGridValueY = 0.0;
    m_nFirstGridIndexX = m_nFirstGridIndexY = 0;
    m_bSelectionSignalPending = false;
    m_pCurrentPen = nullptr;
    m_bAutoDelete = false;
    m_bShowEndPoints = true;
    m_bClosedPolygonMode = true;
    m_bZoomAtMouse = false;
    m_bAutoMove = false;
    m_nEditMode = GraphPaperAddMode;
    m_bCullCommonPoints = true;
    m_bCullCommonLines = true;
    m_bAutoClosePolygons = true;
    m_bRestoreLastSelectedPoint = false;
    m_bMetricsCurrent = false;
    m_bPointCacheCurrent = true;
    m_nAddingPoints = 0;
    m_BoxMinX = m_BoxMinY = m_BoxMaxX = m_BoxMaxY = 0.0;
    m_bOverPoint = false;
    m_bDragging = false;
    m_bPanArmed = false;
    m_bPanning = false;
    m_PanOriginX = m_PanOriginY = 0.0;
    m_bAutoZoomLock = false;
    m_bSingleClick = true;
    m_nPendingSingleClicks = 0;
    m_pHorizontalScroll = nullptr;
    m_pVerticalScroll = nullptr;
    m_nWorldUnits = 1;
    m_nGridStyle = 0;

    m_Picture = QPixmap(size());
    setMouseTracking(true);
    setAutoFillBackground(true);
    m_Style.Defaults(QPalette());
}

GraphPaper::~GraphPaper()
{
    ReleaseDrawingTools();
    m_Lines.clear();
    m_Points.clear();
    m_UndoStack.ClearAll();
}

bool GraphPaper::Validate()
{
    return true;
}

bool GraphPaper::TransferDataToWindow()
{
    return true;
}

bool GraphPaper::TransferDataFromWindow()
{
    return true;
}

// ---------------------------------------------------------------------------
// Content

const GPoint* GraphPaper::GetPoint(int index) const
{
    return (index >= 0 && index < m_Points.size()) ? m_Points.at(index).get() : nullptr;
}

const GLine* GraphPaper::GetLine(int index) const
{
    return (index >= 0 && index < m_Lines.size()) ? m_Lines.at(index).get() : nullptr;
}

int GraphPaper::IndexOfPoint(const GPoint* p) const
{
    if (!p)
        return -1;
    for (int i = 0; i < m_Points.size(); ++i) {
        if (m_Points.at(i).get() == p)
            return i;
    }
    return -1;
}

GraphPaper::PointRef GraphPaper::RefOfPoint(const GPoint* p) const
{
    const int i = IndexOfPoint(p);
    return i >= 0 ? m_Points.at(i) : PointRef();
}

void GraphPaper::PointsChanged()
{
    m_bPointCacheCurrent = false;
}

void GraphPaper::ExtendBox(const GPoint& p, bool first)
{
    if (first) {
        m_BoxMinX = m_BoxMaxX = p.x;
        m_BoxMinY = m_BoxMaxY = p.y;
        return;
    }
    if (p.x < m_BoxMinX)
        m_BoxMinX = p.x;
    if (p.x > m_BoxMaxX)
        m_BoxMaxX = p.x;
    if (p.y < m_BoxMinY)
        m_BoxMinY = p.y;
    if (p.y > m_BoxMaxY)
        m_BoxMaxY = p.y;
}

void GraphPaper::RebuildPointCache()
{
    m_PointIndex.Clear();
    m_PointIndex.Reserve(m_Points.size());
    m_BoxMinX = m_BoxMinY = m_BoxMaxX = m_BoxMaxY = 0.0;
    for (int i = 0; i < m_Points.size(); ++i) {
        GPoint* p = m_Points.at(i).get();
        m_PointIndex.Insert(p);
        ExtendBox(*p, i == 0);
    }
    m_bPointCacheCurrent = true;
}

// The points' x, y and Set are public and the graph hands its points out
// (AddPoint, FindPoint, the ends of its lines), so a point may have moved
// without the graph knowing. One pass over the points tells; the index and
// the box are built again only when one did.
void GraphPaper::UpdatePointCache(bool checkMoves)
{
    if (!m_bPointCacheCurrent || (checkMoves && m_PointIndex.AnyMoved()))
        RebuildPointCache();
}

// Appending keeps the position index and the bounding box current without a
// scan, which keeps building a long curve line by line linear.
void GraphPaper::AppendPoint(const PointRef& p)
{
    m_Points.append(p);
    if (m_bPointCacheCurrent) {
        m_PointIndex.Insert(p.get());
        ExtendBox(*p, m_Points.size() == 1);
    }
}

GLine* GraphPaper::AddLine(double x1, double y1, double x2, double y2)
{
    GPoint* start = AddPoint(x1, y1);
    GPoint* end = AddPoint(x2, y2);
    auto line = std::make_shared<GLine>(start, end);
    m_Lines.append(line);
    return line.get();
}

GLine* GraphPaper::AddLine(const GPoint& a, const GPoint& b)
{
    GPoint* start = AddPoint(a);
    GPoint* end = AddPoint(b);
    auto line = std::make_shared<GLine>(start, end);
    m_Lines.append(line);
    return line.get();
}

GPoint* GraphPaper::AddPoint(double x, double y)
{
    const AddingPoints adding(m_nAddingPoints);
    if (m_bCullCommonPoints) {
        if (GPoint* existing = FindPoint(x, y)) {
            CalculateWorldMetrics();
            return existing;
        }
    }
    auto p = std::make_shared<GPoint>(x, y);
    AppendPoint(p);
    if (m_bRestoreLastSelectedPoint && p->CompareWorld(&m_RestorePoint)) {
        m_pSelectedPoint = p;
        m_SelectedPointCopy = *p;
        m_nSelectedPointIndex = m_Points.size() - 1;
        m_bRestoreLastSelectedPoint = false;
    }
    CalculateWorldMetrics();
    return p.get();
}

GPoint* GraphPaper::AddPoint(const GPoint& source)
{
    const AddingPoints adding(m_nAddingPoints);
    if (m_bCullCommonPoints) {
        if (GPoint* existing = FindPoint(source.x, source.y)) {
            CalculateWorldMetrics();
            return existing;
        }
    }
    auto p = std::make_shared<GPoint>(source);
    AppendPoint(p);
    if (m_bRestoreLastSelectedPoint && p->CompareWorld(&m_RestorePoint)) {
        if (GPoint* found = FindPoint(p->x, p->y)) {
            m_pSelectedPoint = RefOfPoint(found);
            m_SelectedPointCopy = *found;
            m_nSelectedPointIndex = IndexOfPoint(found);
            m_bRestoreLastSelectedPoint = false;
        }
    }
    CalculateWorldMetrics();
    return p.get();
}

unsigned long GraphPaper::AddPoint(double x, double y, bool before, unsigned long index)
{
    unsigned long at = before ? index : index + 1;
    if (at > static_cast<unsigned long>(m_Points.size()))
        at = static_cast<unsigned long>(m_Points.size());
    m_Points.insert(static_cast<int>(at), std::make_shared<GPoint>(x, y));
    PointsChanged();
    return at;
}

GPoint* GraphPaper::FindPoint(double x, double y)
{
    UpdatePointCache(m_nAddingPoints == 0);
    m_FoundPoints.clear();
    if (m_PointIndex.Matches(x, y, kSamePointTolerance, m_FoundPoints)) {
        if (m_FoundPoints.isEmpty())
            return nullptr;
        if (m_FoundPoints.size() == 1)
            return m_FoundPoints.first();
    }
    // Several points at one place, or a position too large for the index: the
    // first in list order.
    for (const PointRef& p : m_Points) {
        if (DoubleEquals(p->x, x, kSamePointTolerance) && DoubleEquals(p->y, y, kSamePointTolerance))
            return p.get();
    }
    return nullptr;
}

void GraphPaper::ForgetSelection()
{
    m_pSelectedPoint.reset();
    m_pSelectedLine.reset();
    m_nSelectedPointIndex = -1;
}

void GraphPaper::ClearObjects()
{
    m_Lines.clear();
    m_Points.clear();
    ForgetSelection();
    m_PointIndex.Clear();
    m_bPointCacheCurrent = true;
    m_BoxMinX = m_BoxMinY = m_BoxMaxX = m_BoxMaxY = 0.0;
}

void GraphPaper::SetCullCommonPoints(bool on)
{
    m_bCullCommonPoints = on;
}

void GraphPaper::SetCullCommonLines(bool on)
{
    m_bCullCommonLines = on;
}

void GraphPaper::CalculateWorldMetrics()
{
    if (m_Points.isEmpty()) {
        SetWorld(0.0, 0.0, 0.0, 0.0);
        return;
    }
    UpdatePointCache(m_nAddingPoints == 0);
    SetWorld(m_BoxMinX, m_BoxMinY, m_BoxMaxX - m_BoxMinX, m_BoxMaxY - m_BoxMinY);
}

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
// Grid and texts

void GraphPaper::SetGridSize(double x, double y)
{
    m_GridX = x;
    m_GridY = y;
}

void GraphPaper::SetGridSize(double step)
{
    SetGridSize(step, step);
}

void GraphPaper::SetSnapToGridSize(double x, double y)
{
    m_SnapX = x;
    m_SnapY = y;
}

void GraphPaper::SetSnapToGridSize(double step)
{
    SetSnapToGridSize(step, step);
}

void GraphPaper::ShowGrid(bool on)
{
    m_bShowGrid = on;
}

bool GraphPaper::GridVisible()
{
    return m_bShowGrid;
}

void GraphPaper::EnableSnapToGrid(bool on)
{
    m_bSnapToGrid = on;
}

bool GraphPaper::SnapToGridOn()
{
    return m_bSnapToGrid;
}

void GraphPaper::SetTitle(const char* text)
{
    m_Title = text ? QString::fromUtf8(text) : QString();
}

void GraphPaper::SetLabelX(const char* text)
{
    m_LabelX = text ? QString::fromUtf8(text) : QString();
}

void GraphPaper::SetLabelY(const char* text)
{
    m_LabelY = text ? QString::fromUtf8(text) : QString();
}

void GraphPaper::ShowGridValuesX(bool on)
{
    m_bShowXNumbers = on;
}

void GraphPaper::ShowGridValuesY(bool on)
{
    m_bShowYNumbers = on;
}

void GraphPaper::SetXdecimals(int decimals)
{
    m_nXdecimals = decimals;
}

void GraphPaper::SetYdecimals(int decimals)
{
    m_nYdecimals = decimals;
}

void GraphPaper::SetStyle(const GraphPaperStyle& style)
{
    m_Style = style;
}

void GraphPaper::SetGridStyle(int style)
{
    m_nGridStyle = style;
}

void GraphPaper::SetGridColor(QColor color)
{
    m_GridColor = color;
}

void GraphPaper::SetBackgroundColor(QColor color)
{
    m_BackgroundColor = color;
}

void GraphPaper::SetWorldUnits(int units)
{
    m_nWorldUnits = units;
}

// ---------------------------------------------------------------------------
// Metrics

void GraphPaper::CalculateScreenMetrics()
{
    CalculateLabelMetrics();
    CalculateViewScale();
    CalculateGridMetrics();
    m_bMetricsCurrent = true;
}

void GraphPaper::CalculateLabelMetrics()
{
    const QFontMetrics metrics(font());
    int leftMargin = m_LabelY.isEmpty() ? 0 : metrics.horizontalAdvance(m_LabelY);
    if (m_bShowYNumbers)
        leftMargin = std::max(leftMargin, metrics.horizontalAdvance(QStringLiteral("99.999")));
    int bottomMargin = 0;
    if (!m_LabelX.isEmpty())
        bottomMargin += metrics.height();
    if (m_bShowXNumbers)
        bottomMargin += metrics.height();
    m_nLeft = leftMargin;
    m_nTop = 0;
    m_nRight = width();
    m_nBottom = height() - bottomMargin;
}

// Grid lines lie at the multiples of the grid step, so world 0 is always on a line.
void GraphPaper::CalculateGridMetrics()
{
    m_nPixelStepX = ToPixel(m_GridX * m_ScaleX);
    m_nPixelStepY = ToPixel(m_GridY * m_ScaleY);
    GPoint origin(0.0, 0.0);
    ViewToScreen(origin);
    const qint64 ox = origin.ScreenX();
    const qint64 oy = origin.ScreenY();
    if (m_nPixelStepX >= 1) {
        const qint64 step = m_nPixelStepX;
        const qint64 first = static_cast<qint64>(std::ceil(double(m_nLeft - ox) / step));
        const qint64 last = static_cast<qint64>(std::floor(double(m_nRight - ox) / step));
        m_nFirstGridIndexX = first;
        m_nFirstGridX = ox + first * step;
        m_nLastGridX = ox + last * step;
        m_FirstGridValueX = first * m_GridX;
    }
    if (m_nPixelStepY >= 1) {
        const qint64 step = m_nPixelStepY;
        const qint64 first = static_cast<qint64>(std::ceil(double(m_nTop - oy) / step));
        const qint64 last = static_cast<qint64>(std::floor(double(m_nBottom - oy) / step));
        m_nFirstGridIndexY = first;
        m_nFirstGridY = oy + first * step;
        m_nLastGridY = oy + last * step;
        // Screen y grows downwards, world y upwards.
        m_FirstGridValueY = -first * m_GridY;
    }
}

// ---------------------------------------------------------------------------
// Drawing

void GraphPaper::RefreshGraph(bool full)
{
    UpdatePointCache(true);
    if (full) {
        SetRestoreLastSelectedPoint(true);
        m_bMetricsCurrent = false;
        if (!m_Picture.isNull())
            m_Picture.fill(m_Style.rgbBackground);
        Draw();
    }
    update();
}

void GraphPaper::Draw()
{
    if (m_Picture.isNull() || m_Picture.width() == 0 || m_Picture.height() == 0 || m_pPainter)
        return;
    UpdatePointCache(true);
    if (!m_bMetricsCurrent) {
        CalculateScreenMetrics();
        CalculateScrollRange();
    }
    AllocateDrawingTools();
    DrawLabels();
    DrawGrid();
    DrawPoints();
    DrawLines();
    ReleaseDrawingTools();
    update();
    // The owner may redraw the graph from its slot: only signal once the
    // painter is gone.
    if (m_bSelectionSignalPending) {
        m_bSelectionSignalPending = false;
        SignalPointSelection();
    }
}

void GraphPaper::AllocateDrawingTools()
{
    if (m_pPainter || m_Picture.isNull())
        return;
    m_pPainter = std::make_unique<QPainter>(&m_Picture);
    ClipToDrawingArea(false);
    m_pPainter->setFont(m_Style.fontGridLabel);
    m_BackgroundBrush = QBrush(m_Style.rgbBackground);
    m_pPainter->setBackgroundMode(Qt::OpaqueMode);
    m_pPainter->setBackground(m_BackgroundBrush);
    m_GridPen = QPen(m_Style.rgbGrid, 1, Qt::SolidLine);
    m_PointPen = QPen(m_Style.rgbPoint, 1, Qt::SolidLine);
    m_LinePen = QPen(m_Style.rgbLine, 1, Qt::SolidLine);
    m_SelectedLinePen = QPen(m_Style.rgbSelectedLine, 1, Qt::SolidLine);
    m_SelectedPointPen = QPen(m_Style.rgbSelectedPoint, 1, Qt::SolidLine);
    m_LabelPen = QPen(m_Style.rgbGridLabel, 1, Qt::SolidLine);
    m_pCurrentPen = nullptr;
}

// Without clipping the raster engine draws lines far more slowly than with a
// clip rectangle, so "no clipping" clips to the whole picture.
void GraphPaper::ClipToDrawingArea(bool on)
{
    m_pPainter->setClipRect(on ? GetDrawingArea() : m_Picture.rect());
}

// Thousands of markers and lines share a few pens: switch only when it changes.
void GraphPaper::UsePen(const QPen& pen)
{
    if (m_pCurrentPen == &pen)
        return;
    m_pPainter->setPen(pen);
    m_pCurrentPen = &pen;
}

void GraphPaper::ReleaseDrawingTools()
{
    if (!m_pPainter)
        return;
    m_pPainter->end();
    m_pPainter.reset();
    m_pCurrentPen = nullptr;
}

void GraphPaper::DrawLabels()
{
    if (!m_pPainter)
        return;
    QPainter& painter = *m_pPainter;
    ClipToDrawingArea(false);
    UsePen(m_LabelPen);
    painter.setFont(m_Style.fontGridLabel);
    const QRect whole(0, 0, width(), height());
    if (!m_Title.isEmpty())
        painter.drawText(whole, Qt::AlignTop | Qt::AlignHCenter, m_Title);
    if (!m_LabelY.isEmpty())
        painter.drawText(whole, Qt::AlignTop | Qt::AlignLeft, m_LabelY);
    if (!m_LabelX.isEmpty())
        painter.drawText(whole, Qt::AlignBottom | Qt::AlignHCenter, m_LabelX);
    if (!m_bShowGrid)
        return;
    const int textHeight = QFontMetrics(m_Style.fontGridLabel).height();
    if (m_bShowYNumbers && m_nPixelStepY >= 1)
        DrawYNumbers(textHeight);
    if (m_bShowXNumbers && m_nPixelStepX >= 1)
        DrawXNumbers(textHeight);
}

void GraphPaper::DrawYNumbers(int textHeight)
{
    const QFontMetrics metrics(m_Style.fontGridLabel);
    QRect last;
    QString text;
    // No more numbers than the area has pixel rows, whatever the values.
    const qint64 limit = std::max(0, m_nBottom - m_nTop) + 2;
    const int decimals = gridNumberDecimals(m_nYdecimals, m_GridY);
    qint64 i = 0;
    for (qint64 y = m_nFirstGridY; y <= m_nLastGridY && i < limit; y += m_nPixelStepY, ++i) {
        const double value = -(m_nFirstGridIndexY + i) * m_GridY;
        FmtDouble(text, value + 0.0, decimals, false);
        const int w = metrics.horizontalAdvance(text);
        const int yi = static_cast<int>(y);
        const QRect box(QPoint(m_nLeft - w - kNumberGap, yi - textHeight / 2),
                        QPoint(m_nLeft - kNumberGap, yi + textHeight / 2));
        if (!last.isNull() && box.intersects(last))
            continue;
        m_pPainter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
        last = box;
    }
}

void GraphPaper::DrawXNumbers(int textHeight)
{
    const QFontMetrics metrics(m_Style.fontGridLabel);
    QRect last;
    QString text;
    const qint64 limit = std::max(0, m_nRight - m_nLeft) + 2;
    const int decimals = gridNumberDecimals(m_nXdecimals, m_GridX);
    qint64 i = 0;
    for (qint64 x = m_nFirstGridX; x <= m_nLastGridX && i < limit; x += m_nPixelStepX, ++i) {
        const double value = (m_nFirstGridIndexX + i) * m_GridX;
        FmtDouble(text, value + 0.0, decimals, false);
        const int w = metrics.horizontalAdvance(text) / 2;
        const int xi = static_cast<int>(x);
        const QRect box(QPoint(xi - w, m_nBottom), QPoint(xi + w, m_nBottom + textHeight));
        if (!last.isNull() && box.intersects(last))
            continue;
        m_pPainter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
        last = box;
    }
}

void GraphPaper::DrawGrid()
{
    if (!m_pPainter || !m_bShowGrid)
        return;
    QPainter& painter = *m_pPainter;
    ClipToDrawingArea(false);
    UsePen(m_GridPen);
    GPoint p;
    if (m_nPixelStepX >= 1) {
        const qint64 limit = std::max(0, m_nRight - m_nLeft) + 2;
        for (qint64 i = 0; i < limit; ++i) {
            p.x = (m_nFirstGridIndexX + i) * m_GridX;
            p.y = 0.0;
            ViewToScreen(p);
            if (p.ScreenX() > m_nRight)
                break;
            painter.drawLine(p.ScreenX(), m_nTop, p.ScreenX(), m_nBottom);
        }
    }
    if (m_nPixelStepY >= 1) {
        const qint64 limit = std::max(0, m_nBottom - m_nTop) + 2;
        for (qint64 i = 0; i < limit; ++i) {
            p.x = 0.0;
            p.y = -(m_nFirstGridIndexY + i) * m_GridY;
            ViewToScreen(p);
            if (p.ScreenY() > m_nBottom)
                break;
            painter.drawLine(m_nLeft, p.ScreenY(), m_nRight, p.ScreenY());
        }
    }
}

// The selection that a drawing shows is the one it reports: the point under
// the cursor when it is still one of the graph's points, else, when the
// points were rebuilt since the mouse found it, the point that the rebuild
// reselected, else none.
void GraphPaper::SelectFromCursor()
{
    const int hovered = IndexOfPoint(m_pCursorOverPoint.get());
    if (hovered >= 0) {
        m_nCursorPointIndex = hovered;
        m_pSelectedPoint = m_pCursorOverPoint;
        m_SelectedPointCopy = *m_pSelectedPoint;
        m_nSelectedPointIndex = hovered;
        m_pSelectedLine.reset();
        return;
    }
    if (m_pCursorOverPoint) {
        const int selected = IndexOfPoint(m_pSelectedPoint.get());
        if (selected >= 0) {
            m_nSelectedPointIndex = selected;
            return;
        }
    }
    m_pSelectedPoint.reset();
    m_nSelectedPointIndex = -1;
}

void GraphPaper::SignalPointSelection()
{
    SignalChanges(GraphPaperPointSelected);
    emit pointSelected(m_nSelectedPointIndex);
}

void GraphPaper::DrawPoints()
{
    SelectFromCursor();
    if (m_pPainter) {
        ClipToDrawingArea(true);
        for (const PointRef& p : m_Points) {
            ViewToScreen(*p);
            DrawAPoint(p.get());
        }
        m_bSelectionSignalPending = true;
    } else {
        SignalPointSelection();
    }
}

void GraphPaper::DrawAPoint(GPoint* p)
{
    if (!m_pPainter || !p || m_nEditMode == GraphPaperHidePointsMode || !m_bShowEndPoints)
        return;
    QPainter& painter = *m_pPainter;
    const bool selected = m_pSelectedPoint && m_pSelectedPoint->x == p->x && m_pSelectedPoint->y == p->y;
    UsePen(selected ? m_SelectedPointPen : m_PointPen);
    const QRect& box = p->GetPickBox();
    // drawRect covers width + 1 pixels: this outlines exactly the pick box.
    painter.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
    if (selected) {
        const int sx = p->ScreenX();
        const int sy = p->ScreenY();
        const int h = kSelectedMarkHalfSize;
        painter.drawRect(sx - h, sy - h, 2 * h, 2 * h);
        painter.drawLine(sx - h, sy - h, sx + h, sy + h);
        painter.drawLine(sx - h, sy + h, sx + h, sy - h);
    }
}

void GraphPaper::DrawLines()
{
    if (!m_pPainter)
        return;
    ClipToDrawingArea(true);
    for (const LineRef& line : m_Lines)
        DrawLine(line.get());
}

void GraphPaper::DrawLine(GLine* line)
{
    if (!m_pPainter || !line || !line->GetStart() || !line->GetEnd())
        return;
    GPoint* start = line->GetStart();
    GPoint* end = line->GetEnd();
    ViewToScreen(*start);
    ViewToScreen(*end);
    const bool selected = line == m_pSelectedLine.get() || line->IsShownAsSelected();
    UsePen(selected ? m_SelectedLinePen : m_LinePen);
    m_pPainter->drawLine(start->GetScreen(), end->GetScreen());
}

void GraphPaper::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_Picture);
}

void GraphPaper::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    // Scaling to an empty size gives a null picture, and a null picture
    // scales to nothing: start a new one instead.
    if (m_Picture.isNull())
        m_Picture = QPixmap(size());
    else
        m_Picture = m_Picture.scaled(size(), Qt::IgnoreAspectRatio);
    RefreshGraph(true);
}

void GraphPaper::focusInEvent(QFocusEvent* event)
{
    Q_UNUSED(event);
}

void GraphPaper::focusOutEvent(QFocusEvent* event)
{
    Q_UNUSED(event);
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

void GraphPaper::toggleShowGrid()
{
    m_bShowGrid = !m_bShowGrid;
    RefreshGraph(true);
}

void GraphPaper::toggleShowGridLabels()
{
    m_bShowXNumbers = !m_bShowXNumbers;
    m_bShowYNumbers = !m_bShowYNumbers;
    RefreshGraph(true);
}

void GraphPaper::toggleShowEndPoints()
{
    m_bShowEndPoints = !m_bShowEndPoints;
    RefreshGraph(true);
}

void GraphPaper::toggleSnapToGrid()
{
    m_bSnapToGrid = !m_bSnapToGrid;
}

// ---------------------------------------------------------------------------
// Samples

void GraphPaper::GenerateTestPattern()
{
    const double w = WSizeX();
    const double h = WSizeY();
    AddLine(-w / 4.0, 0.0, w / 4.0, 0.0);
    AddLine(0.0, -h / 4.0, 0.0, h / 4.0);
    const double r = w / 5.0;
    double px = r;
    double py = 0.0;
    // Twelve chords; the tolerance keeps the last one whatever the rounding of the step.
    for (int i = 1; i * kTestPatternStep <= kTwoPi + 1e-9; ++i) {
        const double a = i * kTestPatternStep;
        const double x = r * std::cos(a);
        const double y = r * std::sin(a);
        AddLine(px, py, x, y);
        px = x;
        py = y;
    }
}

void GraphPaper::CreateSample()
{
    ClearObjects();
    SetUniformScale(false);
    SetTitle(tr("Sample Title").toUtf8().constData());
    SetLabelX(tr("X-Axis").toUtf8().constData());
    SetLabelY(tr("Y-Axis").toUtf8().constData());
    SetYdecimals(2);
    const double stepX = GetOptimalGraphStep(10.0, 5);
    const double stepY = GetOptimalGraphStep(100.0, 5);
    SetWorld(0.0, 0.0, 5.0 * stepX, 5.0 * stepY);
    SetViewAll();
    SetGridSize(stepX, stepY);
    ShowGridValuesX(true);
    ShowGridValuesY(true);
    const double amplitude = 5.0 * stepY / 2.0;
    double px = 0.0;
    double py = amplitude;
    for (int i = 1; i * 0.2 <= 5.0 * stepX; ++i) {
        const double x = i * 0.2;
        const double y = amplitude + amplitude * std::sin(x);
        AddLine(px, py, x, y);
        px = x;
        py = y;
    }
    SetAutoMovePoint(true);
    SetAutoDeletePoints(true);
    SetAutoClosePolygons(false);
    RefreshGraph(true);
}

// ---------------------------------------------------------------------------
// Settings of the editing behaviour

void GraphPaper::SetEditMode(int mode)
{
    m_nEditMode = mode;
}

int GraphPaper::GetEditMode()
{
    return m_nEditMode;
}

void GraphPaper::SetAutoMovePoint(bool on)
{
    m_bAutoMove = on;
}

void GraphPaper::SetAutoDeletePoints(bool on)
{
    m_bAutoDelete = on;
}

bool GraphPaper::GetAutoDeletePoints()
{
    return m_bAutoDelete;
}

void GraphPaper::SetShowEndPoints(bool on)
{
    m_bShowEndPoints = on;
}

bool GraphPaper::GetShowEndPoints()
{
    return m_bShowEndPoints;
}

void GraphPaper::SetRestoreLastSelectedPoint(bool on)
{
    m_bRestoreLastSelectedPoint = on;
}

void GraphPaper::SetRestoreLastSelectedPoint(double x, double y)
{
    m_bRestoreLastSelectedPoint = true;
    m_RestorePoint.Set(x, y, false);
}

void GraphPaper::SignalChanges(unsigned code)
{
    emit graphPaperChanged(static_cast<int>(code));
}

// ---------------------------------------------------------------------------
// Cursor and selection

bool GraphPaper::InsideDrawingArea(QPoint pos) const
{
    return GetDrawingArea().contains(pos);
}

bool GraphPaper::CursorOverPoint(QPoint pos)
{
    m_bOverPoint = false;
    m_pCursorOverPoint.reset();
    m_nCursorPointIndex = -1;
    for (int i = 0; i < m_Points.size(); ++i) {
        const PointRef& p = m_Points.at(i);
        if (p->PtInRect(pos)) {
            m_bOverPoint = true;
            m_pCursorOverPoint = p;
            p->SetGrab(pos);
            m_nCursorPointIndex = i;
            break;
        }
    }
    return m_bOverPoint;
}

void GraphPaper::SelectPoint(int index)
{
    if (index < 0 || index >= m_Points.size())
        return;
    m_pSelectedPoint = m_Points.at(index);
    m_SelectedPointCopy = *m_pSelectedPoint;
    m_nSelectedPointIndex = index;
    m_pSelectedLine.reset();
    RefreshGraph(true);
}

bool GraphPaper::UpdateSelectedPoint(double x, double y, bool set)
{
    if (!m_pSelectedPoint)
        return false;
    if (set) {
        m_pSelectedPoint->Set(x, y, false);
        PointsChanged();
    }
    SignalChanges(GraphPaperPointMoved);
    RefreshGraph(false);
    return false;
}

// ---------------------------------------------------------------------------
// Dragging

void GraphPaper::PointDragBegin()
{
    m_DragReference = m_CursorPoint.GetScreen();
    m_DragNeighbours.clear();
    for (const LineRef& line : m_Lines) {
        if (line->ContainsPoint(m_pCursorOverPoint.get())) {
            if (PointRef other = RefOfPoint(line->GetOtherPoint(m_pCursorOverPoint.get())))
                m_DragNeighbours.append(other);
        }
    }
    grabMouse();
    m_bDragging = true;
}

void GraphPaper::PointDragMove()
{
    m_bMetricsCurrent = false;
    if (!m_Picture.isNull())
        m_Picture.fill(m_Style.rgbBackground);
    Draw();
    if (!m_Picture.isNull() && !m_Picture.size().isEmpty()) {
        QPainter painter(&m_Picture);
        painter.setClipRect(m_Picture.rect());
        painter.setPen(QPen(m_Style.rgbSelectedLine, 1, Qt::SolidLine));
        for (const PointRef& neighbour : m_DragNeighbours)
            painter.drawLine(neighbour->GetScreen(), m_CursorPoint.GetScreen());
    }
    update();
    m_DragReference = m_CursorPoint.GetScreen();
}

void GraphPaper::PointDragEnd()
{
    releaseMouse();
    m_bDragging = false;
    m_DragNeighbours.clear();
}

bool GraphPaper::UpdateMovedPoint(GPoint& p)
{
    PushUndoList();
    if (!m_pCursorOverPoint)
        return false;
    GPoint& target = *m_pCursorOverPoint;
    const QPoint offset = target.GetScreenAtGrab() - target.GetGrabPosition();
    p.SetScreen(p.ScreenX() + offset.x(), p.ScreenY() + offset.y());
    ScreenToView(p, true);
    target.Set(p.x, p.y, false);
    PointsChanged();
    return !(target.IsLockedX() && target.IsLockedY());
}

// ---------------------------------------------------------------------------
// Mouse and keyboard

void GraphPaper::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = roundedPosition(event->localPos());
    m_PressPosition = pos;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->button() == Qt::LeftButton) {
        m_bPanArmed = true;
        if (!InsideDrawingArea(pos))
            return;
        if (CursorOverPoint(pos))
            PressOnPoint(modifiers);
        else if (m_nEditMode != GraphPaperDeleteMode)
            PressOnEmptyPaper(modifiers);
    } else if (event->button() == Qt::RightButton && InsideDrawingArea(pos)) {
        if (modifiers & Qt::ControlModifier)
            SignalChanges(GraphPaperControlRightClick);
        else if (modifiers & Qt::ShiftModifier)
            SignalChanges(GraphPaperShiftRightClick);
        else
            SignalChanges(GraphPaperRightClick);
    }
}

void GraphPaper::PressOnPoint(Qt::KeyboardModifiers modifiers)
{
    switch (m_nEditMode) {
    case GraphPaperDeleteMode:
        if (m_bAutoDelete) {
            if (!DeletePoint(m_pCursorOverPoint.get())) {
                SignalChanges(GraphPaperChanged);
                return;
            }
            // The index stays as the deleted point's until the notifications are out.
            m_pCursorOverPoint.reset();
            m_bOverPoint = false;
            RefreshGraph(true);
            emit pointDeleted();
        } else {
            emit pointDeleteRequest(m_nCursorPointIndex);
        }
        SignalChanges(GraphPaperPointDeleted);
        SignalChanges(GraphPaperChanged);
        break;
    case GraphPaperAddMode:
        if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            PointDragBegin();
        SelectPressedPoint();
        break;
    default:
        break;
    }
}

// The pressed point becomes the selected point and is drawn so at once; the
// drawing reports it (notification 9 and pointSelected). A press that is not
// followed by a move reports no move, so a click never shifts the point.
void GraphPaper::SelectPressedPoint()
{
    m_pSelectedPoint = m_pCursorOverPoint;
    m_SelectedPointCopy = m_CursorPoint;
    m_nSelectedPointIndex = m_nCursorPointIndex;
    m_pSelectedLine.reset();
    RefreshGraph(true);
}

void GraphPaper::PressOnEmptyPaper(Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier) {
        emit leftClick(Qt::ControlModifier, m_CursorPoint.x, m_CursorPoint.y);
        SignalChanges(GraphPaperControlClick);
    } else if (modifiers & Qt::ShiftModifier) {
        emit leftClick(Qt::ShiftModifier, m_CursorPoint.x, m_CursorPoint.y);
        SignalChanges(GraphPaperShiftClick);
    } else if (m_nEditMode == GraphPaperSelectLineMode) {
        if (LineSelected()) {
            // A full redraw, so that the line is seen selected.
            RefreshGraph(true);
            SignalChanges(GraphPaperLineSelected);
        } else {
            SignalChanges(GraphPaperChanged);
        }
    } else {
        ++m_nPendingSingleClicks;
        QTimer::singleShot(kSingleClickMs, this, [this] { SingleClickTimeout(); });
        SignalChanges(GraphPaperChanged);
    }
}

void GraphPaper::SingleClickTimeout()
{
    if (m_nPendingSingleClicks > 0)
        --m_nPendingSingleClicks;
    if (m_bSingleClick)
        emit leftClick(0, m_CursorPoint.x, m_CursorPoint.y);
    else
        m_bSingleClick = true;
}

void GraphPaper::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The first press of a double click started a single-click wait on empty
    // paper: it ends without a click of its own.
    if (m_nPendingSingleClicks > 0)
        m_bSingleClick = false;
    SignalChanges(GraphPaperDoubleClick);
}

void GraphPaper::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = roundedPosition(event->localPos());
    if (event->button() == Qt::LeftButton) {
        m_bPanArmed = false;
        m_bPanning = false;
        unsetCursor();
    }
    bool moved = false;
    if (m_bDragging) {
        const bool inside = InsideDrawingArea(pos);
        // Released where it was pressed: the point did not move.
        moved = inside && pos != m_PressPosition;
        if (!inside) {
            RefreshGraph(false);
        } else if (moved && m_bAutoMove) {
            UpdateMovedPoint(m_CursorPoint);
            RefreshGraph(true);
        }
        PointDragEnd();
    }
    m_CursorPoint.SetScreen(pos.x(), pos.y());
    ScreenToView(m_CursorPoint, true);
    if (moved) {
        emit pointMoved(m_nCursorPointIndex);
        SignalChanges(GraphPaperPointMoved);
    }
}

void GraphPaper::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = roundedPosition(event->localPos());
    if (m_bPanArmed && !m_bPanning && !m_bDragging) {
        m_bPanning = true;
        m_PanStart = pos;
        m_PanOriginX = m_ViewX;
        m_PanOriginY = m_ViewY;
        m_PanStartWorld.SetScreen(pos.x(), pos.y());
        ScreenToView(m_PanStartWorld, true);
    }
    if (m_bPanning) {
        GPoint now;
        now.SetScreen(pos.x(), pos.y());
        ScreenToView(now, true);
        m_ViewX = m_PanOriginX + (m_PanStartWorld.x - now.x) * 0.5;
        m_ViewY = m_PanOriginY + (m_PanStartWorld.y - now.y) * 0.5;
        RefreshGraph(true);
        std::fputs("drag engaged\n", stdout);
    }
    if (InsideDrawingArea(pos)) {
        m_CursorPoint.SetScreen(pos.x(), pos.y());
        ScreenToView(m_CursorPoint, true);
        qDebug().nospace() << "map " << m_CursorPoint.ScreenX() << "|" << m_CursorPoint.x;
        if (m_bDragging) {
            setCursor(Qt::SizeAllCursor);
            PointDragMove();
        } else if (CursorOverPoint(pos)) {
            const bool pointMode = m_nEditMode == GraphPaperAddMode || m_nEditMode == GraphPaperDeleteMode;
            setCursor(pointMode ? Qt::PointingHandCursor : Qt::CrossCursor);
        } else {
            setCursor(m_bPanning ? Qt::ClosedHandCursor : Qt::CrossCursor);
        }
        emit cursorMoved(m_CursorPoint.x, m_CursorPoint.y);
        SignalChanges(GraphPaperCursorMoved);
    } else if (m_bDragging) {
        setCursor(Qt::ForbiddenCursor);
        if (!m_bAutoZoomLock)
            autoZoomOut();
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void GraphPaper::autoZoomOut()
{
    m_bAutoZoomLock = true;
    ZoomOut(m_ZoomOutFactor);
    QTimer::singleShot(kAutoZoomOutLockMs, this, [this] { m_bAutoZoomLock = false; });
}

void GraphPaper::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPointF pos = event->position();
    m_CursorPoint.SetScreen(static_cast<int>(pos.x()), static_cast<int>(pos.y()));
    ScreenToView(m_CursorPoint, false);
    m_bZoomAtMouse = true;
    if (event->angleDelta().y() >= 0)
        ZoomIn(m_ZoomInFactor);
    else
        ZoomOut(m_ZoomOutFactor);
}

void GraphPaper::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void GraphPaper::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    // A held key repeats its release: one deletion per keystroke.
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        DeleteSelectedPoint();
}

// ---------------------------------------------------------------------------
// Lines

bool GraphPaper::LineSelected()
{
    LineRef nearest;
    double best = kNoLine;
    for (const LineRef& line : m_Lines) {
        double d = 0.0;
        if (line->GetNormalDistance(GPoint(m_CursorPoint), d) && d < best) {
            best = d;
            nearest = line;
        }
    }
    if (!nearest)
        return false;
    m_pSelectedLine = nearest;
    m_pSelectedPoint.reset();
    m_nSelectedPointIndex = -1;
    m_pSelectedLine->RecalculateMetrics(GLine::Length | GLine::Angle);
    return true;
}

bool GraphPaper::UpdateSelectedLine(LINE_UPDATE_INFO* info)
{
    if (!info || !m_pSelectedLine || !m_Lines.contains(m_pSelectedLine))
        return false;
    GPoint* start = m_pSelectedLine->GetStart();
    GPoint* end = m_pSelectedLine->GetEnd();
    if (!start || !end)
        return false;
    // Every position is worked out before any point moves, so that a value
    // that is no finite number refuses the whole update instead of leaving
    // part of it done.
    const bool setStart = info->flags & LINE_UPDATE_INFO::SetStart;
    const bool setEnd = info->flags & LINE_UPDATE_INFO::SetEnd;
    const bool useLength = info->flags & LINE_UPDATE_INFO::UseLength;
    const bool useAngle = info->flags & LINE_UPDATE_INFO::UseAngle;
    const bool placeEnd = info->flags & LINE_UPDATE_INFO::PlaceEnd;
    int changes = 0;
    if (setStart) {
        if (!std::isfinite(info->startX) || !std::isfinite(info->startY))
            return false;
        ++changes;
    }
    if (setEnd) {
        if (!std::isfinite(info->endX) || !std::isfinite(info->endY))
            return false;
        ++changes;
    }
    double placedX = 0.0;
    double placedY = 0.0;
    if (useLength || useAngle) {
        const GPoint& anchor = placeEnd ? *start : *end;
        const GPoint& movedBefore = placeEnd ? *end : *start;
        const double dx = movedBefore.x - anchor.x;
        const double dy = movedBefore.y - anchor.y;
        double theta = 0.0;
        if (dx == 0.0)
            theta = dy <= 0.0 ? -kHalfPi : kHalfPi;
        else
            theta = std::atan2(dy, dx);
        double length = std::sqrt(dx * dx + dy * dy);
        if (useLength) {
            length = info->length;
            ++changes;
        }
        if (useAngle) {
            theta = info->angle * kRadiansPerDegree;
            ++changes;
        }
        placedX = anchor.x + length * std::cos(theta);
        placedY = anchor.y + length * std::sin(theta);
        if (!std::isfinite(placedX) || !std::isfinite(placedY))
            return false;
    }
    if (changes == 0)
        return false;
    if (setStart)
        start->Set(info->startX, info->startY, false);
    if (setEnd)
        end->Set(info->endX, info->endY, false);
    if (useLength || useAngle)
        (placeEnd ? end : start)->Set(placedX, placedY, false);
    PointsChanged();
    SignalChanges(GraphPaperPointMoved);
    RefreshGraph(false);
    return true;
}

// ---------------------------------------------------------------------------
// Deleting and undo

bool GraphPaper::DeletePoint(GPoint* p)
{
    if (!p || p->IsLockedX() || p->IsLockedY())
        return false;
    const int i = IndexOfPoint(p);
    if (i < 0)
        return false;
    PushUndoList();
    m_Points.removeAt(i);
    PointsChanged();
    RegeneratePolygonLines();
    RefreshGraph(false);
    return true;
}

bool GraphPaper::DeleteSelectedPoint()
{
    // The index reported is the selected point's place in the list now.
    const int index = IndexOfPoint(m_pSelectedPoint.get());
    if (index < 0) {
        m_pSelectedPoint.reset();
        return false;
    }
    m_nSelectedPointIndex = index;
    if (!m_bAutoDelete) {
        emit pointDeleteRequest(m_nSelectedPointIndex);
        SignalChanges(GraphPaperPointDeleted);
        return false;
    }
    if (!DeletePoint(m_pSelectedPoint.get()))
        return false;
    m_pCursorOverPoint.reset();
    m_bOverPoint = false;
    m_pSelectedPoint.reset();
    emit pointDeleted();
    SignalChanges(GraphPaperPointDeleted);
    RefreshGraph(true);
    return true;
}

void GraphPaper::RegeneratePolygonLines()
{
    m_Lines.clear();
    // The selected line was one of the released lines.
    m_pSelectedLine.reset();
    for (int i = 0; i + 1 < m_Points.size(); ++i)
        m_Lines.append(std::make_shared<GLine>(m_Points.at(i).get(), m_Points.at(i + 1).get()));
    if (m_bAutoClosePolygons && !m_Points.isEmpty())
        m_Lines.append(std::make_shared<GLine>(m_Points.last().get(), m_Points.first().get()));
}

void GraphPaper::PushUndoList()
{
    QList<GPoint*> points;
    points.reserve(m_Points.size());
    for (const PointRef& p : m_Points)
        points.append(p.get());
    m_UndoStack.PushPoints(points);
}

void GraphPaper::PopUndoList()
{
    if (m_UndoStack.GetCount() == 0)
        return;
    ForgetSelection();
    QList<GPoint*> restored;
    m_UndoStack.PopPoints(restored);
    m_Points.clear();
    for (GPoint* p : restored)
        m_Points.append(PointRef(p));
    PointsChanged();
    RegeneratePolygonLines();
    emit undo();
    SignalChanges(GraphPaperUndone);
}

void GraphPaper::undoLastChange()
{
    PopUndoList();
}

// ---------------------------------------------------------------------------
// Closed polygons and chamfers

void GraphPaper::SetClosedPolygonMode(bool on)
{
    m_bClosedPolygonMode = on;
}

bool GraphPaper::GetClosedPolygonMode()
{
    return m_bClosedPolygonMode;
}

void GraphPaper::SetAutoClosePolygons(bool on)
{
    m_bAutoClosePolygons = on;
}

bool GraphPaper::FindAttachedLines(GPoint* p, GLine** first, GLine** second)
{
    int found = 0;
    for (const LineRef& line : m_Lines) {
        if (!line->ContainsPoint(p))
            continue;
        if (found == 0 && first)
            *first = line.get();
        else if (found == 1 && second)
            *second = line.get();
        if (++found == 2)
            break;
    }
    return found >= 2;
}

bool GraphPaper::ChamferAtPoint(double radius, double segments)
{
    if (segments <= 1.0 || !m_pSelectedPoint || m_pSelectedPoint->IsLockedX() || m_pSelectedPoint->IsLockedY())
        return false;
    // A radius or count that is no finite number would put NaN points into the
    // outline, and a count beyond the int range cannot be counted out.
    if (!std::isfinite(radius) || !std::isfinite(segments) || segments > double(std::numeric_limits<int>::max()))
        return false;
    GLine* firstLine = nullptr;
    GLine* secondLine = nullptr;
    if (!FindAttachedLines(m_pSelectedPoint.get(), &firstLine, &secondLine))
        return false;
    const PointRef corner = m_pSelectedPoint;
    const DPOINT p = dpoint(*corner);
    DPOINT a = dpoint(*firstLine->GetOtherPoint(corner.get()));
    const DPOINT b = dpoint(*secondLine->GetOtherPoint(corner.get()));
    const double pb = LineLength(p, b);
    if (LineLength(p, a) == 0.0 || pb == 0.0)
        return false;
    ExtendLine(p, a, pb);
    DPOINT m;
    LineMidPoint(a, b, m);
    const double pa = LineLength(p, a);
    const double am = LineLength(a, m);
    const double pm = LineLength(p, m);
    const double sinBeta = am / pa;
    // A straight corner has no arc centre and a folded one no tangent points.
    if (!(sinBeta > kCornerTolerance) || !(sinBeta < 1.0 - kCornerTolerance) || !(pm > 0.0))
        return false;

    PushUndoList();
    const double beta = std::asin(std::min(1.0, sinBeta));
    const double g = radius / std::sin(beta);
    const DPOINT c = dpoint(p.x + (m.x - p.x) / pm * g, p.y + (m.y - p.y) / pm * g);
    const double tangent = g * std::cos(beta);
    const DPOINT t1 = dpoint(p.x + (a.x - p.x) / pa * tangent, p.y + (a.y - p.y) / pa * tangent);
    const DPOINT t2 = dpoint(p.x + (b.x - p.x) / pb * tangent, p.y + (b.y - p.y) / pb * tangent);
    double r = 0.0;
    double theta1 = 0.0;
    double theta2 = 0.0;
    RtoP(t1.x - c.x, t1.y - c.y, r, theta1, true);
    RtoP(t2.x - c.x, t2.y - c.y, r, theta2, true);

    // The shorter way round from theta1 to theta2, in steps of equal angle.
    double sweep = theta2 - theta1;
    if (sweep > kTwoPi / 2.0)
        sweep -= kTwoPi;
    else if (sweep < -kTwoPi / 2.0)
        sweep += kTwoPi;
    const int count = static_cast<int>(segments);
    const double step = sweep / segments;

    int at = IndexOfPoint(corner.get());
    m_Points.insert(at++, std::make_shared<GPoint>(t1.x, t1.y));
    // The points strictly between the tangent points: one per whole step that
    // stays at least one step short of theta2, counted rather than compared,
    // so that rounding of the step cannot add or drop the last one.
    for (int i = 1; i < count && i * std::fabs(step) <= std::fabs(sweep) - std::fabs(step) + 1e-12; ++i) {
        const double theta = theta1 + i * step;
        m_Points.insert(at++, std::make_shared<GPoint>(c.x + radius * std::cos(theta), c.y + radius * std::sin(theta)));
    }
    m_Points.insert(at++, std::make_shared<GPoint>(t2.x, t2.y));
    m_Points.removeAt(at);
    PointsChanged();
    ForgetSelection();
    RegeneratePolygonLines();
    CalculateWorldMetrics();
    SignalChanges(GraphPaperChamferDone);
    SignalChanges(GraphPaperPointMoved);
    emit chamferDone();
    return true;
}
