// Construction and the content: the point and line lists, the position index and bounding box
// that follow them, the culling of common points, and the sample contents. The other jobs have
// their own sources: world, view, zoom and scroll in GraphPaper_View.cpp; the grid, the metrics
// and drawing in GraphPaper_Drawing.cpp; the mouse, the keyboard, selection, dragging, lines and
// deleting in GraphPaper_Editing.cpp; closed polygons and chamfers in GraphPaper_Polygons.cpp;
// undo in GraphPaper_Undo.cpp.

#include "GraphPaper.h"
#include "GraphPaper_p.h"

#include "mathlib_numeric.h"
#include "unitslib_names.h"

#include <QPainter>

#include <cmath>

namespace {

// FindPoint, and so culling, treats two positions within this in both coordinates as one point.
constexpr double kSamePointTolerance = 1e-6;
// Zooming in and zooming out both start from this factor.
constexpr double kDefaultZoomFactor = 0.9;
// Angle in radians between successive chord ends of the test pattern, as std::cos and std::sin
// take it.
constexpr double kTestPatternStep = 0.5235987755983;

// Counts a running AddPoint for as long as it runs.
class AddingPoints
{
public:
    // The destructor undoes the increment on every return path of AddPoint, so the depth drops
    // back to zero once the outermost add finishes.
    explicit AddingPoints(int& depth) : m_Depth(depth) { ++m_Depth; }
    ~AddingPoints() { --m_Depth; }
    AddingPoints(const AddingPoints&) = delete;
    AddingPoints& operator=(const AddingPoints&) = delete;

private:
    int& m_Depth;
};

} // namespace

using GraphPaperPrivate::kTwoPi;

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
    // With right and bottom one less than left and top, GetDrawingArea is an empty rectangle
    // (width and height 0) until the metrics are measured.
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
    // With no points, the empty index and the zero box already match the list.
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

    // The picture starts at the widget's size at construction.
    m_Picture = QPixmap(size());
    setMouseTracking(true);
    setAutoFillBackground(true);
    m_Style.Defaults(QPalette());
}

GraphPaper::~GraphPaper()
{
    // Lines are dropped before the points their ends were taken from; the undo stack then frees
    // the copies it holds.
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
    // An index outside 0..count-1 gives null, not an assertion.
    return (index >= 0 && index < m_Points.size()) ? m_Points.at(index).get() : nullptr;
}

const GLine* GraphPaper::GetLine(int index) const
{
    return (index >= 0 && index < m_Lines.size()) ? m_Lines.at(index).get() : nullptr;
}

// A linear search by identity, not by position; null or a point not held gives -1.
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
    // An empty reference when the point is not in the list.
    return i >= 0 ? m_Points.at(i) : PointRef();
}

void GraphPaper::PointsChanged()
{
    m_bPointCacheCurrent = false;
}

void GraphPaper::ExtendBox(const GPoint& p, bool first)
{
    // The first point sets the whole box. For example, the points (2,5) then (-1,7) give x from -1
    // to 2 and y from 5 to 7.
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
    // The zeroes stand only when the list is empty; otherwise the first point overwrites them.
    m_BoxMinX = m_BoxMinY = m_BoxMaxX = m_BoxMaxY = 0.0;
    for (int i = 0; i < m_Points.size(); ++i) {
        GPoint* p = m_Points.at(i).get();
        // Each point is filed where it is now, so AnyMoved reports false right after a rebuild.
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
    // A stale cache files nothing here; the next UpdatePointCache rebuilds it with this point
    // included.
    if (m_bPointCacheCurrent) {
        m_PointIndex.Insert(p.get());
        ExtendBox(*p, m_Points.size() == 1);
    }
}

GLine* GraphPaper::AddLine(double x1, double y1, double x2, double y2)
{
    // Each end goes through AddPoint, so with culling an end may be an existing point. Each call
    // also resets the world to the bounding box.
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
        // A culled add leaves the list unchanged and returns the point already there, but the
        // world is still recalculated.
        if (GPoint* existing = FindPoint(x, y)) {
            CalculateWorldMetrics();
            return existing;
        }
    }
    auto p = std::make_shared<GPoint>(x, y);
    AppendPoint(p);
    // The new point takes over the selection if it lies within 0.00254 of the remembered point;
    // the request then ends, so only one point is selected this way.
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
        // FindPoint returns the first point in list order at this place. With culling off, an
        // older point within the tolerance comes before the new copy and gets the selection
        // instead.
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
    // The new point goes at index or just after it, and is clamped to the end. For example, with 3
    // points, "after 5" gives 6, which becomes 3, an append.
    unsigned long at = before ? index : index + 1;
    if (at > static_cast<unsigned long>(m_Points.size()))
        at = static_cast<unsigned long>(m_Points.size());
    m_Points.insert(static_cast<int>(at), std::make_shared<GPoint>(x, y));
    // Inserting shifts later indices and skips the index, so the cache is marked for a rebuild.
    PointsChanged();
    return at;
}

GPoint* GraphPaper::FindPoint(double x, double y)
{
    // Inside AddPoint the pass looking for moved points is skipped, which keeps building a curve
    // linear.
    UpdatePointCache(m_nAddingPoints == 0);
    m_FoundPoints.clear();
    // When the index cannot answer, Matches returns false and the code falls through to the full
    // scan.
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

void GraphPaper::ClearObjects()
{
    m_Lines.clear();
    m_Points.clear();
    // Drops the selection so that nothing refers to the released points.
    ForgetSelection();
    m_PointIndex.Clear();
    // An empty index with a zero box is current for an empty list.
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
    // Without points the world collapses to a zero rectangle at the origin.
    if (m_Points.isEmpty()) {
        SetWorld(0.0, 0.0, 0.0, 0.0);
        return;
    }
    // Catches up with moved points except while points are being added, as in FindPoint.
    UpdatePointCache(m_nAddingPoints == 0);
    SetWorld(m_BoxMinX, m_BoxMinY, m_BoxMaxX - m_BoxMinX, m_BoxMaxY - m_BoxMinY);
}

// ---------------------------------------------------------------------------
// Samples

void GraphPaper::GenerateTestPattern()
{
    const double w = WSizeX();
    const double h = WSizeY();
    // The two axis strokes cross at the origin, each half the world's width or height long.
    AddLine(-w / 4.0, 0.0, w / 4.0, 0.0);
    AddLine(0.0, -h / 4.0, 0.0, h / 4.0);
    // The circle of chords has a radius of a fifth of the world width and starts at (r, 0).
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
    // The title and label setters take UTF-8, so the translated texts are converted.
    SetTitle(tr("Sample Title").toUtf8().constData());
    SetLabelX(tr("X-Axis").toUtf8().constData());
    SetLabelY(tr("Y-Axis").toUtf8().constData());
    SetYdecimals(2);
    const double stepX = GetOptimalGraphStep(10.0, 5);
    const double stepY = GetOptimalGraphStep(100.0, 5);
    // The world spans five grid steps on each axis, so five grid lines fit each way.
    SetWorld(0.0, 0.0, 5.0 * stepX, 5.0 * stepY);
    SetViewAll();
    SetGridSize(stepX, stepY);
    ShowGridValuesX(true);
    ShowGridValuesY(true);
    // With the amplitude at half the world height, y = amplitude(1 + sin x) runs from 0 to 5·stepY
    // and fills the world height.
    const double amplitude = 5.0 * stepY / 2.0;
    double px = 0.0;
    double py = amplitude;
    for (int i = 1; i * 0.2 <= 5.0 * stepX; ++i) {
        const double x = i * 0.2;
        const double y = amplitude + amplitude * std::sin(x);
        // Each line starts at the previous end, so with culling on consecutive lines share one
        // point. Each AddLine also resets the world to the curve's bounding box.
        AddLine(px, py, x, y);
        px = x;
        py = y;
    }
    SetAutoMovePoint(true);
    SetAutoDeletePoints(true);
    SetAutoClosePolygons(false);
    // A full refresh redraws with the grid, labels and curve just set.
    RefreshGraph(true);
}
