// The graph paper's grid and drawing: the grid, snap, text and style settings with their toggle
// slots, the screen metrics (margins, scale, grid lines), and drawing the texts, grid, points
// and lines into the off-screen picture that painting copies.

#include "GraphPaper.h"

#include "unitslib_names.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Pixels left free between the right end of a y number and the left edge of the drawing area.
constexpr int kNumberGap = 3;
// Half the side of the square and cross drawn over a selected point, so the mark spans 11 pixels
// because drawRect adds one.
constexpr int kSelectedMarkHalfSize = 5;

// The decimals that tell neighbouring grid numbers apart: a step of 0.05 written with one
// decimal would label both 0.05 and 0.10 as "0.1". Never fewer than the caller asked for.
int gridNumberDecimals(int decimals, double step)
{
    // A negative request counts as zero, and a zero, infinite or NaN step keeps the requested
    // count, because no count would separate its values.
    int shown = std::max(decimals, 0);
    const double size = std::fabs(step);
    if (!(size > 0.0) || !std::isfinite(size))
        return shown;
    // Six decimals is the ceiling, so a step such as 1/3, which never scales to a whole number, is
    // shown with six; a step of 2.5 asked for with 0 decimals gives 25 at one decimal and returns
    // 1.
    for (; shown < 6; ++shown) {
        const double scaled = size * std::pow(10.0, shown);
        // The tolerance grows with the scaled value, so rounding noise in large steps such as
        // 1000.0000001 still counts as whole.
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            break;
    }
    return shown;
}

} // namespace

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
// Metrics

void GraphPaper::CalculateScreenMetrics()
{
    // The order matters: the scale and grid positions are worked out inside the margins that the
    // label pass sets.
    CalculateLabelMetrics();
    CalculateViewScale();
    CalculateGridMetrics();
    m_bMetricsCurrent = true;
}

void GraphPaper::CalculateLabelMetrics()
{
    const QFontMetrics metrics(font());
    // The left margin fits whichever is wider, the y label or a sample number, so a shown y number
    // of that width is not cut off.
    int leftMargin = m_LabelY.isEmpty() ? 0 : metrics.horizontalAdvance(m_LabelY);
    if (m_bShowYNumbers)
        leftMargin = std::max(leftMargin, metrics.horizontalAdvance(QStringLiteral("99.999")));
    // Each shown text row at the bottom, the x label and the x numbers, takes one full font height
    // from the drawing area.
    int bottomMargin = 0;
    if (!m_LabelX.isEmpty())
        bottomMargin += metrics.height();
    if (m_bShowXNumbers)
        bottomMargin += metrics.height();
    // The drawing area spans the full width right of the margin and starts at the top, because the
    // title and y label are drawn over it.
    m_nLeft = leftMargin;
    m_nTop = 0;
    m_nRight = width();
    m_nBottom = height() - bottomMargin;
}

// Grid lines lie at the multiples of the grid step, so world 0 is always on a line.
void GraphPaper::CalculateGridMetrics()
{
    // Below one pixel per step no lines are placed, and the first and last fields keep their old
    // values; every user checks the step first.
    m_nPixelStepX = ToPixel(m_GridX * m_ScaleX);
    m_nPixelStepY = ToPixel(m_GridY * m_ScaleY);
    GPoint origin(0.0, 0.0);
    ViewToScreen(origin);
    const qint64 ox = origin.ScreenX();
    const qint64 oy = origin.ScreenY();
    if (m_nPixelStepX >= 1) {
        const qint64 step = m_nPixelStepX;
        // First and last are the grid indices of the outermost lines inside the area. With the
        // origin at x 100, a left edge of 30, a right edge of 500 and a step of 40, first is
        // ceil(-1.75) = -1 and last is 10, giving lines from 60 to 500.
        const qint64 first = static_cast<qint64>(std::ceil(double(m_nLeft - ox) / step));
        const qint64 last = static_cast<qint64>(std::floor(double(m_nRight - ox) / step));
        m_nFirstGridIndexX = first;
        m_nFirstGridX = ox + first * step;
        m_nLastGridX = ox + last * step;
        // The world value of the first line follows from its index, so labels stay exact multiples
        // of the grid step instead of adding rounding errors.
        m_FirstGridValueX = first * m_GridX;
    }
    if (m_nPixelStepY >= 1) {
        const qint64 step = m_nPixelStepY;
        // With the origin at y 200, a top of 0, a bottom of 380 and a step of 40, first is -5, so
        // the top line sits at 0 and shows world value 5 times the grid step.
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
    // Even a partial refresh runs this, but only a full one redraws the picture; otherwise the
    // picture already drawn is repainted.
    UpdatePointCache(true);
    // A full refresh invalidates the metrics so that Draw recomputes margins, scale and scroll
    // range before drawing.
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
    // An existing painter means a drawing is already under way, and this early return stops a
    // reentrant call, for example from a signal slot, from opening a second painter on the same
    // picture.
    if (m_Picture.isNull() || m_Picture.width() == 0 || m_Picture.height() == 0 || m_pPainter)
        return;
    UpdatePointCache(true);
    if (!m_bMetricsCurrent) {
        CalculateScreenMetrics();
        CalculateScrollRange();
    }
    AllocateDrawingTools();
    // Lines are drawn after points, so where they cross a point marker the line shows on top.
    DrawLabels();
    DrawGrid();
    DrawPoints();
    DrawLines();
    ReleaseDrawingTools();
    // Painting only copies the finished picture, so the widget is scheduled for repaint after
    // every drawing.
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
    // Pens are rebuilt from the style on every drawing, so a style change takes effect with the
    // next Draw without further calls.
    m_pPainter = std::make_unique<QPainter>(&m_Picture);
    ClipToDrawingArea(false);
    m_pPainter->setFont(m_Style.fontGridLabel);
    m_BackgroundBrush = QBrush(m_Style.rgbBackground);
    // Opaque mode fills the background behind text with the paper colour, so numbers drawn over
    // grid lines stay readable.
    m_pPainter->setBackgroundMode(Qt::OpaqueMode);
    m_pPainter->setBackground(m_BackgroundBrush);
    m_GridPen = QPen(m_Style.rgbGrid, 1, Qt::SolidLine);
    m_PointPen = QPen(m_Style.rgbPoint, 1, Qt::SolidLine);
    m_LinePen = QPen(m_Style.rgbLine, 1, Qt::SolidLine);
    m_SelectedLinePen = QPen(m_Style.rgbSelectedLine, 1, Qt::SolidLine);
    m_SelectedPointPen = QPen(m_Style.rgbSelectedPoint, 1, Qt::SolidLine);
    m_LabelPen = QPen(m_Style.rgbGridLabel, 1, Qt::SolidLine);
    // The pens were just reassigned in place at the same addresses, so the pen cache is cleared to
    // force the first UsePen to set a pen on the new painter.
    m_pCurrentPen = nullptr;
}

// Without clipping the raster engine draws lines far more slowly than with a
// clip rectangle, so "no clipping" clips to the whole picture.
void GraphPaper::ClipToDrawingArea(bool on)
{
    // With on set, points and lines stay inside the margins; without it, labels can be drawn in
    // the margins.
    m_pPainter->setClipRect(on ? GetDrawingArea() : m_Picture.rect());
}

// Thousands of markers and lines share a few pens: switch only when it changes.
void GraphPaper::UsePen(const QPen& pen)
{
    // The cache compares addresses, which works only because every pen passed in is a member with
    // a fixed address.
    if (m_pCurrentPen == &pen)
        return;
    m_pPainter->setPen(pen);
    m_pCurrentPen = &pen;
}

void GraphPaper::ReleaseDrawingTools()
{
    if (!m_pPainter)
        return;
    // The painter must end before paintEvent copies the picture or a new painter opens on it.
    m_pPainter->end();
    m_pPainter.reset();
    m_pCurrentPen = nullptr;
}

void GraphPaper::DrawLabels()
{
    if (!m_pPainter)
        return;
    QPainter& painter = *m_pPainter;
    // Labels lie in the margins, so the clip must cover the whole picture.
    ClipToDrawingArea(false);
    UsePen(m_LabelPen);
    painter.setFont(m_Style.fontGridLabel);
    const QRect whole(0, 0, width(), height());
    // The title, y label and x label are placed against the whole widget, not the drawing area, at
    // top centre, top left and bottom centre.
    if (!m_Title.isEmpty())
        painter.drawText(whole, Qt::AlignTop | Qt::AlignHCenter, m_Title);
    if (!m_LabelY.isEmpty())
        painter.drawText(whole, Qt::AlignTop | Qt::AlignLeft, m_LabelY);
    if (!m_LabelX.isEmpty())
        painter.drawText(whole, Qt::AlignBottom | Qt::AlignHCenter, m_LabelX);
    // Grid numbers are shown only together with the grid, whatever the number flags are.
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
    // With a grid step of 0.05 and one decimal asked for, two decimals are used, so the numbers
    // read 0.05 and 0.10 rather than 0.1 twice.
    const int decimals = gridNumberDecimals(m_nYdecimals, m_GridY);
    qint64 i = 0;
    for (qint64 y = m_nFirstGridY; y <= m_nLastGridY && i < limit; y += m_nPixelStepY, ++i) {
        // Screen rows grow downwards, so each next line has the next index but the negated world
        // value.
        const double value = -(m_nFirstGridIndexY + i) * m_GridY;
        // Adding 0.0 turns a negative zero into plain zero, so the line at world 0 reads 0 and not
        // -0.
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
    // No more numbers than the area has pixel columns, whatever the values.
    const qint64 limit = std::max(0, m_nRight - m_nLeft) + 2;
    const int decimals = gridNumberDecimals(m_nXdecimals, m_GridX);
    qint64 i = 0;
    for (qint64 x = m_nFirstGridX; x <= m_nLastGridX && i < limit; x += m_nPixelStepX, ++i) {
        // The value comes from the index times the step rather than a running sum, so labels do
        // not drift over many lines.
        const double value = (m_nFirstGridIndexX + i) * m_GridX;
        FmtDouble(text, value + 0.0, decimals, false);
        // This is half the text width, because each number is centred under its line.
        const int w = metrics.horizontalAdvance(text) / 2;
        const int xi = static_cast<int>(x);
        // The boxes sit in the bottom margin, starting at the drawing area's bottom edge.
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
    // Each line's position is mapped from its world value through ViewToScreen rather than stepped
    // in pixels, so lines match where points at those values are drawn.
    if (m_nPixelStepX >= 1) {
        const qint64 limit = std::max(0, m_nRight - m_nLeft) + 2;
        for (qint64 i = 0; i < limit; ++i) {
            p.x = (m_nFirstGridIndexX + i) * m_GridX;
            p.y = 0.0;
            ViewToScreen(p);
            // The loop ends at the first line past the right edge; the count limit only bounds it
            // when the mapping misbehaves.
            if (p.ScreenX() > m_nRight)
                break;
            painter.drawLine(p.ScreenX(), m_nTop, p.ScreenX(), m_nBottom);
        }
    }
    if (m_nPixelStepY >= 1) {
        const qint64 limit = std::max(0, m_nBottom - m_nTop) + 2;
        for (qint64 i = 0; i < limit; ++i) {
            p.x = 0.0;
            // The world y is negated as in DrawYNumbers, so the loop runs from the top line
            // downwards.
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
    // IndexOfPoint is given the hovered point, so a point removed since the mouse found it gives a
    // negative index and falls through to the later cases.
    const int hovered = IndexOfPoint(m_pCursorOverPoint.get());
    if (hovered >= 0) {
        m_nCursorPointIndex = hovered;
        m_pSelectedPoint = m_pCursorOverPoint;
        m_SelectedPointCopy = *m_pSelectedPoint;
        m_nSelectedPointIndex = hovered;
        m_pSelectedLine.reset();
        return;
    }
    // Only when a hovered point existed but is gone is the current selection kept, and then only
    // if it is still in the list; its index is refreshed to its place now.
    if (m_pCursorOverPoint) {
        const int selected = IndexOfPoint(m_pSelectedPoint.get());
        if (selected >= 0) {
            m_nSelectedPointIndex = selected;
            return;
        }
    }
    // With nothing hovered, any earlier selection is dropped here, even one made by SelectPoint,
    // whenever the points are drawn.
    m_pSelectedPoint.reset();
    m_nSelectedPointIndex = -1;
}

void GraphPaper::SignalPointSelection()
{
    // The generic change code goes out before the indexed signal, so listeners of both see the
    // selection in the same order.
    SignalChanges(GraphPaperPointSelected);
    emit pointSelected(m_nSelectedPointIndex);
}

void GraphPaper::DrawPoints()
{
    // The selection is settled before any marker is drawn, so DrawAPoint marks the point that will
    // be reported.
    SelectFromCursor();
    if (m_pPainter) {
        ClipToDrawingArea(true);
        // Each point is mapped to the screen before it is drawn, so its pick box matches the
        // current view.
        for (const PointRef& p : m_Points) {
            ViewToScreen(*p);
            DrawAPoint(p.get());
        }
        // The signal waits until Draw releases the painter, because a slot may call back into the
        // drawing.
        m_bSelectionSignalPending = true;
    } else {
        // Without a painter no Draw will send the deferred signal, so it goes out at once.
        SignalPointSelection();
    }
}

void GraphPaper::DrawAPoint(GPoint* p)
{
    // In hide-points mode or with end points switched off nothing is drawn, but the pick boxes
    // still exist for the mouse.
    if (!m_pPainter || !p || m_nEditMode == GraphPaperHidePointsMode || !m_bShowEndPoints)
        return;
    QPainter& painter = *m_pPainter;
    // Selection is matched by coordinates, so any point lying exactly on the selected one's
    // position is drawn as selected too.
    const bool selected = m_pSelectedPoint && m_pSelectedPoint->x == p->x && m_pSelectedPoint->y == p->y;
    UsePen(selected ? m_SelectedPointPen : m_PointPen);
    const QRect& box = p->GetPickBox();
    // drawRect covers width + 1 pixels: this outlines exactly the pick box.
    painter.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
    if (selected) {
        const int sx = p->ScreenX();
        const int sy = p->ScreenY();
        const int h = kSelectedMarkHalfSize;
        // The square and its two diagonals form a crossed box centred on the point's screen
        // position.
        painter.drawRect(sx - h, sy - h, 2 * h, 2 * h);
        painter.drawLine(sx - h, sy - h, sx + h, sy + h);
        painter.drawLine(sx - h, sy + h, sx + h, sy - h);
    }
}

void GraphPaper::DrawLines()
{
    if (!m_pPainter)
        return;
    // Lines are clipped to the drawing area so that they do not run over the margin labels.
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
    // Both ends are mapped again here, because a line's points may not be in m_Points and so were
    // not mapped by DrawPoints.
    ViewToScreen(*start);
    ViewToScreen(*end);
    // A line counts as selected when it is the one picked by LineSelected or when it reports
    // itself shown as selected.
    const bool selected = line == m_pSelectedLine.get() || line->IsShownAsSelected();
    UsePen(selected ? m_SelectedLinePen : m_LinePen);
    m_pPainter->drawLine(start->GetScreen(), end->GetScreen());
}

void GraphPaper::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // All drawing happens in the off-screen picture, and painting only copies it to the widget.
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
    // Scaling keeps some content until this full refresh redraws the picture at the new size.
    RefreshGraph(true);
}
