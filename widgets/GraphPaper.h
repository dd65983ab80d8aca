#ifndef GRAPHPAPER_H
#define GRAPHPAPER_H

// The graph-paper widget: a list of points joined by lines, drawn on a scaled
// and numbered grid with a title and axis labels, and edited with the mouse
// and the keyboard (select, drag, delete, select lines, pan, zoom, undo).
// The owner fills it through its operations and learns of every change by
// graphPaperChanged(int) with a notification code; it then reads the public
// members m_CursorPoint, m_nCursorPointIndex and m_nSelectedPointIndex.
// Everything is drawn into an off-screen picture; painting only copies it.
//
// The members are grouped by job, each job's source named beside its group. The
// virtual operations stay together in the order of their vtable slots, which is
// part of the interface; each names its job.

#include <QColor>
#include <QList>
#include <QVector>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

#include "GLine.h"
#include "GPoint.h"
#include "GPointIndex.h"
#include "GUndoStack.h"
#include "GraphPaperStyle.h"

class QPainter;
class QScrollBar;

// What a left press on the paper does.
enum GraphPaperEditMode {
    GraphPaperAddMode = 0,        // a press on a point selects it and starts a drag
    GraphPaperDeleteMode = 1,     // a press on a point deletes it or asks for its deletion
    GraphPaperSelectLineMode = 2, // a press on empty paper selects the nearest line
    GraphPaperHidePointsMode = 3  // markers are not drawn, presses on points do nothing
};

// The argument of graphPaperChanged(int).
enum GraphPaperNotification {
    GraphPaperCursorMoved = 0,
    GraphPaperChanged = 1,
    GraphPaperRightClick = 2,
    GraphPaperShiftClick = 3,
    GraphPaperShiftRightClick = 4,
    GraphPaperControlClick = 5,
    GraphPaperControlRightClick = 6,
    GraphPaperPointMoved = 7,
    GraphPaperPointDeleted = 8,
    GraphPaperPointSelected = 9,
    GraphPaperChamferDone = 10,
    GraphPaperLineSelected = 11,
    GraphPaperUndone = 12,
    GraphPaperDoubleClick = 13
};

// The argument of UpdateSelectedLine.
struct LINE_UPDATE_INFO
{
    // flags
    enum { SetStart = 1, SetEnd = 2, UseLength = 4, UseAngle = 8, PlaceEnd = 16 };

    double startX = 0.0;
    double startY = 0.0;
    double endX = 0.0;
    double endY = 0.0;
    double length = 0.0;
    double angle = 0.0; // degrees
    int flags = 0;
};

class GraphPaper : public QWidget
{
    Q_OBJECT

    // ---- Construction (GraphPaper.cpp) ----
public:
    GraphPaper();
    // Designer forms build it as GraphPaper(parent); the name is not used.
    explicit GraphPaper(QWidget* parent, const char* name = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~GraphPaper() override;

    GraphPaper(const GraphPaper&) = delete;
    GraphPaper& operator=(const GraphPaper&) = delete;

private:
    using PointRef = std::shared_ptr<GPoint>;
    using LineRef = std::shared_ptr<GLine>;

    void Initialise();

    // ---- The virtual operations, in the order of their vtable slots ----
    // The owner calls them through the vtable, so their order is part of the
    // interface and cannot follow the jobs. Each names the job whose source holds it:
    // content GraphPaper.cpp, view GraphPaper_View.cpp, drawing GraphPaper_Drawing.cpp,
    // editing GraphPaper_Editing.cpp, polygons GraphPaper_Polygons.cpp, undo GraphPaper_Undo.cpp.
public:
    virtual bool Validate(); // content
    virtual bool TransferDataToWindow(); // content
    virtual bool TransferDataFromWindow(); // content

public slots:
    virtual void ZoomToFit(); // view
    virtual void horizontalScrollChanged(int npos); // view
    virtual void verticalScrollChanged(int npos); // view

public:
    virtual void PopUndoList(); // undo
    virtual void PushUndoList(); // undo
    virtual bool DeletePoint(GPoint* p); // editing
    virtual bool DeleteSelectedPoint(); // editing
    virtual void SetAutoDeletePoints(bool on); // editing
    virtual bool GetAutoDeletePoints(); // editing
    virtual void SetShowEndPoints(bool on); // editing
    virtual bool GetShowEndPoints(); // editing
    virtual void RegeneratePolygonLines(); // polygons
    virtual void SetClosedPolygonMode(bool on); // polygons
    virtual bool GetClosedPolygonMode(); // polygons
    // Inserts without culling, selection or world update; returns the index.
    virtual unsigned long AddPoint(double x, double y, bool before, unsigned long index); // content
    virtual bool FindAttachedLines(GPoint* p, GLine** first, GLine** second); // polygons
    virtual bool ChamferAtPoint(double radius, double segments); // polygons
    virtual double WSizeY(); // view
    virtual double WSizeX(); // view
    virtual double Wy(); // view
    virtual double Wx(); // view
    virtual bool UpdateSelectedLine(LINE_UPDATE_INFO* info); // editing
    virtual bool ZoomOut(double f); // view
    virtual bool ZoomIn(double f); // view
    virtual void CalculateScrollRange(); // view
    virtual void SelectPoint(int index); // editing
    // The world becomes the bounding box of the points where they are now,
    // moved through their pointers or not.
    virtual void CalculateWorldMetrics(); // content
    virtual bool LineSelected(); // editing
    virtual bool UpdateSelectedPoint(double x, double y, bool set); // editing
    virtual GLine* AddLine(const GPoint& a, const GPoint& b); // content
    virtual bool UpdateMovedPoint(GPoint& p); // editing
    virtual void SetAutoMovePoint(bool on); // editing
    virtual void SetWorldUnits(int units); // drawing
    virtual void SetRestoreLastSelectedPoint(bool on); // editing
    virtual void SetRestoreLastSelectedPoint(double x, double y); // editing
    virtual void PointDragMove(); // editing
    virtual void PointDragEnd(); // editing
    virtual void PointDragBegin(); // editing
    virtual void SetEditMode(int mode); // editing
    virtual int GetEditMode(); // editing
    virtual bool CursorOverPoint(QPoint pos); // editing
    virtual void SignalChanges(unsigned code); // editing
    virtual void DrawAPoint(GPoint* p); // drawing
    virtual void CalculateLabelMetrics(); // drawing
    virtual void ShowGridValuesY(bool on); // drawing
    virtual void ShowGridValuesX(bool on); // drawing
    // Texts are given as UTF-8; a null pointer gives an empty text.
    virtual void SetLabelY(const char* text); // drawing
    virtual void SetYdecimals(int decimals); // drawing
    virtual void SetLabelX(const char* text); // drawing
    virtual void SetXdecimals(int decimals); // drawing
    virtual void SetTitle(const char* text); // drawing
    virtual void RefreshGraph(bool full); // drawing
    virtual void CalculateScreenMetrics(); // drawing
    virtual void ClearObjects(); // content
    virtual void DrawPoints(); // drawing
    virtual void CalculateGridMetrics(); // drawing
    virtual void DrawLabels(); // drawing
    virtual void DrawLines(); // drawing
    virtual void DrawGrid(); // drawing
    virtual void ReleaseDrawingTools(); // drawing
    virtual void AllocateDrawingTools(); // drawing
    virtual void SetSnapToGridSize(double x, double y); // drawing
    virtual void SetGridSize(double x, double y); // drawing
    virtual void SetUniformScale(bool on); // view
    virtual void ScreenToView(GPoint& p, bool snap); // view
    // The first point in list order within 1e-6 of (x, y) in both coordinates,
    // where the points are now: FindPoint, CalculateWorldMetrics, RefreshGraph
    // and every drawing first catch up with points moved through their
    // pointers. AddPoint, which calls FindPoint for every point it adds,
    // joins at the places the points held at the last of those calls or were
    // added at since: a pass over all points on each add would make building
    // a curve quadratic.
    virtual GPoint* FindPoint(double x, double y); // content
    virtual void SetCullCommonLines(bool on); // content
    virtual void SetCullCommonPoints(bool on); // content
    virtual void SetAutoClosePolygons(bool on); // polygons
    virtual GLine* AddLine(double x1, double y1, double x2, double y2); // content
    virtual GPoint* AddPoint(double x, double y); // content
    virtual GPoint* AddPoint(const GPoint& p); // content
    virtual void GenerateTestPattern(); // content
    virtual void SetViewAll(); // view
    virtual void SetGridStyle(int style); // drawing
    virtual void SetGridColor(QColor color); // drawing
    virtual void SetBackgroundColor(QColor color); // drawing
    virtual void Draw(); // drawing
    virtual void DrawLine(GLine* line); // drawing
    virtual void ViewToScreen(GPoint& p); // view
    virtual void SetSnapToGridSize(double step); // drawing
    virtual void SetGridSize(double step); // drawing
    virtual bool SnapToGridOn(); // drawing
    virtual void EnableSnapToGrid(bool on); // drawing
    virtual bool GridVisible(); // drawing
    virtual void ShowGrid(bool on); // drawing
    virtual void SetView(double x, double y, double w, double h); // view
    virtual void SetWorld(double x, double y, double w, double h); // view
    virtual void SetStyle(const GraphPaperStyle& style); // drawing
    virtual void CreateSample(); // content
    virtual void CalculateViewScale(); // view

    // ---- Content: points, lines, the position index and the bounding box (GraphPaper.cpp) ----
public:
    int GetPointCount() const { return m_Points.size(); }
    const GPoint* GetPoint(int index) const;
    int GetLineCount() const { return m_Lines.size(); }
    const GLine* GetLine(int index) const;

private:
    int IndexOfPoint(const GPoint* p) const;
    PointRef RefOfPoint(const GPoint* p) const;
    void AppendPoint(const PointRef& p);
    // After the graph moved, removed or inserted points: the position index
    // and the bounding box are built again when next needed.
    void PointsChanged();
    // Brings the position index and the bounding box up to the points: built
    // again when stale or, with checkMoves, when a point has been moved
    // through its pointer since they were built.
    void UpdatePointCache(bool checkMoves);
    void RebuildPointCache();
    void ExtendBox(const GPoint& p, bool first);

    QVector<PointRef> m_Points;
    QVector<LineRef> m_Lines;
    GPointIndex m_PointIndex;
    QVector<GPoint*> m_FoundPoints;
    bool m_bPointCacheCurrent;
    // Nonzero while AddPoint runs: see FindPoint.
    int m_nAddingPoints;
    double m_BoxMinX, m_BoxMinY, m_BoxMaxX, m_BoxMaxY;
    bool m_bCullCommonPoints;
    bool m_bCullCommonLines;

    // ---- World, view, scale, zoom and scroll (GraphPaper_View.cpp) ----
public:
    void CenterView(double& x, double& y, double w, double h);
    // The view origin for a view of w by h that keeps the world point under the mouse in place.
    void CenterViewOnMouse(double& x, double& y, double w, double h);
    void attachScrollBars(QScrollBar* horizontal, QScrollBar* vertical);

    double Vx() const { return m_ViewX; }
    double Vy() const { return m_ViewY; }
    double VSizeX() const { return m_ViewW; }
    double VSizeY() const { return m_ViewH; }
    double GetZoomLevel() const { return m_ZoomLevel; }
    double GetScaleX() const { return m_ScaleX; }
    double GetScaleY() const { return m_ScaleY; }

private:
    // Takes the zoom level and sets the view for it, centred on the world or on the mouse.
    bool ApplyZoomLevel(double level);
    int ToPixel(double v) const;

    double m_WorldX, m_WorldY, m_WorldW, m_WorldH;
    double m_ViewX, m_ViewY, m_ViewW, m_ViewH;
    double m_ZoomLevel;
    double m_ZoomInFactor;
    double m_ZoomOutFactor;
    bool m_bZoomAtMouse;
    // The drawing area (measured with the label metrics) and the scale.
    int m_nLeft, m_nTop, m_nRight, m_nBottom;
    double m_ScaleX, m_ScaleY;
    bool m_bUniformScale;
    QScrollBar* m_pHorizontalScroll;
    QScrollBar* m_pVerticalScroll;

    // ---- Grid, texts, metrics and drawing (GraphPaper_Drawing.cpp) ----
public:
    // Left, top, right and bottom, edges included.
    QRect GetDrawingArea() const { return QRect(QPoint(m_nLeft, m_nTop), QPoint(m_nRight, m_nBottom)); }
    const QPixmap& GetPicture() const { return m_Picture; }
    QString GetTitle() const { return m_Title; }
    QString GetLabelX() const { return m_LabelX; }
    QString GetLabelY() const { return m_LabelY; }
    double GetGridSizeX() const { return m_GridX; }
    double GetGridSizeY() const { return m_GridY; }
    int GetXdecimals() const { return m_nXdecimals; }
    int GetYdecimals() const { return m_nYdecimals; }
    bool GridValuesXShown() const { return m_bShowXNumbers; }
    bool GridValuesYShown() const { return m_bShowYNumbers; }

    GraphPaperStyle m_Style;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SelectFromCursor();
    void SignalPointSelection();
    void DrawYNumbers(int textHeight);
    void DrawXNumbers(int textHeight);
    void UsePen(const QPen& pen);
    void ClipToDrawingArea(bool on);

    double m_GridX, m_GridY;
    double m_SnapX, m_SnapY;
    bool m_bShowGrid;
    bool m_bSnapToGrid;
    int m_nXdecimals, m_nYdecimals;
    bool m_bShowXNumbers, m_bShowYNumbers;
    QString m_Title, m_LabelX, m_LabelY;

    // Grid metrics: pixel steps, first and last line positions, value of the first line.
    int m_nPixelStepX, m_nPixelStepY;
    qint64 m_nFirstGridX, m_nLastGridX, m_nFirstGridY, m_nLastGridY;
    double m_FirstGridValueX, m_FirstGridValueY;
    qint64 m_nFirstGridIndexX, m_nFirstGridIndexY;
    bool m_bMetricsCurrent;

    // Picture and drawing tools.
    QPixmap m_Picture;
    std::unique_ptr<QPainter> m_pPainter;
    QBrush m_BackgroundBrush;
    QPen m_GridPen, m_PointPen, m_LinePen, m_SelectedLinePen, m_SelectedPointPen, m_LabelPen;
    const QPen* m_pCurrentPen;
    bool m_bSelectionSignalPending;

    // Stored for owners; drawing takes its colours from m_Style.
    int m_nWorldUnits;
    int m_nGridStyle;
    QColor m_GridColor;
    QColor m_BackgroundColor;

    // ---- Editing: cursor, selection, dragging, mouse and keys, lines, deleting (GraphPaper_Editing.cpp) ----
public:
    const GPoint* GetSelectedPoint() const { return m_pSelectedPoint.get(); }
    const GLine* GetSelectedLine() const { return m_pSelectedLine.get(); }
    bool IsDragging() const { return m_bDragging; }

    GPoint m_CursorPoint;
    int m_nCursorPointIndex;
    int m_nSelectedPointIndex;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SelectPressedPoint();
    void PressOnPoint(Qt::KeyboardModifiers modifiers);
    void PressOnEmptyPaper(Qt::KeyboardModifiers modifiers);
    void SingleClickTimeout();
    bool InsideDrawingArea(QPoint pos) const;
    void ForgetSelection();

    bool m_bAutoDelete;
    bool m_bShowEndPoints;
    bool m_bAutoMove;
    int m_nEditMode;
    bool m_bRestoreLastSelectedPoint;
    GPoint m_RestorePoint;

    bool m_bOverPoint;
    PointRef m_pCursorOverPoint;
    PointRef m_pSelectedPoint;
    GPoint m_SelectedPointCopy;
    LineRef m_pSelectedLine;
    QVector<PointRef> m_DragNeighbours;
    QPoint m_DragReference;
    QPoint m_PressPosition;
    bool m_bDragging;
    bool m_bPanArmed;
    bool m_bPanning;
    QPoint m_PanStart;
    double m_PanOriginX, m_PanOriginY;
    GPoint m_PanStartWorld;
    bool m_bAutoZoomLock;
    bool m_bSingleClick;
    int m_nPendingSingleClicks;

    // ---- Closed polygons and chamfers (GraphPaper_Polygons.cpp) ----
private:
    bool m_bClosedPolygonMode;
    bool m_bAutoClosePolygons;

    // ---- Undo (GraphPaper_Undo.cpp) ----
public:
    int GetUndoCount() { return m_UndoStack.GetCount(); }

private:
    GUndoStack m_UndoStack;

    // ---- Notifications and slots of every job ----
signals:
    void graphPaperChanged(int nNotificationCode);
    void cursorMoved(double x, double y);
    void leftClick(int button, double x, double y);
    void pointMoved(int ndx);
    void pointDeleted();
    void pointDeleteRequest(int ndx);
    void chamferDone();
    void undo();
    void pointSelected(int ndx);

public slots:
    void autoZoomOut(); // editing
    void toggleShowGrid(); // drawing
    void toggleShowGridLabels(); // drawing
    void toggleShowEndPoints(); // drawing
    void toggleSnapToGrid(); // drawing
    void undoLastChange(); // undo
    void zoomInDefault(); // view
    void zoomOutDefault(); // view
};

#endif // GRAPHPAPER_H
