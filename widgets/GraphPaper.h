#ifndef GRAPHPAPER_H
#define GRAPHPAPER_H

// The graph-paper widget: a list of points joined by lines, drawn on a scaled
// and numbered grid with a title and axis labels, and edited with the mouse
// and the keyboard (select, drag, delete, select lines, pan, zoom, undo).
// The owner fills it through its operations and learns of every change by
// graphPaperChanged(int) with a notification code; it then reads the public
// members m_CursorPoint, m_nCursorPointIndex and m_nSelectedPointIndex.
// Everything is drawn into an off-screen picture; painting only copies it.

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

public:
    GraphPaper();
    // Designer forms build it as GraphPaper(parent); the name is not used.
    explicit GraphPaper(QWidget* parent, const char* name = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~GraphPaper() override;

    GraphPaper(const GraphPaper&) = delete;
    GraphPaper& operator=(const GraphPaper&) = delete;

    virtual bool Validate();
    virtual bool TransferDataToWindow();
    virtual bool TransferDataFromWindow();

public slots:
    virtual void ZoomToFit();
    virtual void horizontalScrollChanged(int npos);
    virtual void verticalScrollChanged(int npos);

public:
    virtual void PopUndoList();
    virtual void PushUndoList();
    virtual bool DeletePoint(GPoint* p);
    virtual bool DeleteSelectedPoint();
    virtual void SetAutoDeletePoints(bool on);
    virtual bool GetAutoDeletePoints();
    virtual void SetShowEndPoints(bool on);
    virtual bool GetShowEndPoints();
    virtual void RegeneratePolygonLines();
    virtual void SetClosedPolygonMode(bool on);
    virtual bool GetClosedPolygonMode();
    // Inserts without culling, selection or world update; returns the index.
    virtual unsigned long AddPoint(double x, double y, bool before, unsigned long index);
    virtual bool FindAttachedLines(GPoint* p, GLine** first, GLine** second);
    virtual bool ChamferAtPoint(double radius, double segments);
    virtual double WSizeY();
    virtual double WSizeX();
    virtual double Wy();
    virtual double Wx();
    virtual bool UpdateSelectedLine(LINE_UPDATE_INFO* info);
    virtual bool ZoomOut(double f);
    virtual bool ZoomIn(double f);
    virtual void CalculateScrollRange();
    virtual void SelectPoint(int index);
    // The world becomes the bounding box of the points where they are now,
    // moved through their pointers or not.
    virtual void CalculateWorldMetrics();
    virtual bool LineSelected();
    virtual bool UpdateSelectedPoint(double x, double y, bool set);
    virtual GLine* AddLine(const GPoint& a, const GPoint& b);
    virtual bool UpdateMovedPoint(GPoint& p);
    virtual void SetAutoMovePoint(bool on);
    virtual void SetWorldUnits(int units);
    virtual void SetRestoreLastSelectedPoint(bool on);
    virtual void SetRestoreLastSelectedPoint(double x, double y);
    virtual void PointDragMove();
    virtual void PointDragEnd();
    virtual void PointDragBegin();
    virtual void SetEditMode(int mode);
    virtual int GetEditMode();
    virtual bool CursorOverPoint(QPoint pos);
    virtual void SignalChanges(unsigned code);
    virtual void DrawAPoint(GPoint* p);
    virtual void CalculateLabelMetrics();
    virtual void ShowGridValuesY(bool on);
    virtual void ShowGridValuesX(bool on);
    // Texts are given as UTF-8; a null pointer gives an empty text.
    virtual void SetLabelY(const char* text);
    virtual void SetYdecimals(int decimals);
    virtual void SetLabelX(const char* text);
    virtual void SetXdecimals(int decimals);
    virtual void SetTitle(const char* text);
    virtual void RefreshGraph(bool full);
    virtual void CalculateScreenMetrics();
    virtual void ClearObjects();
    virtual void DrawPoints();
    virtual void CalculateGridMetrics();
    virtual void DrawLabels();
    virtual void DrawLines();
    virtual void DrawGrid();
    virtual void ReleaseDrawingTools();
    virtual void AllocateDrawingTools();
    virtual void SetSnapToGridSize(double x, double y);
    virtual void SetGridSize(double x, double y);
    virtual void SetUniformScale(bool on);
    virtual void ScreenToView(GPoint& p, bool snap);
    // The first point in list order within 1e-6 of (x, y) in both coordinates,
    // where the points are now: FindPoint, CalculateWorldMetrics, RefreshGraph
    // and every drawing first catch up with points moved through their
    // pointers. AddPoint, which calls FindPoint for every point it adds,
    // joins at the places the points held at the last of those calls or were
    // added at since: a pass over all points on each add would make building
    // a curve quadratic.
    virtual GPoint* FindPoint(double x, double y);
    virtual void SetCullCommonLines(bool on);
    virtual void SetCullCommonPoints(bool on);
    virtual void SetAutoClosePolygons(bool on);
    virtual GLine* AddLine(double x1, double y1, double x2, double y2);
    virtual GPoint* AddPoint(double x, double y);
    virtual GPoint* AddPoint(const GPoint& p);
    virtual void GenerateTestPattern();
    virtual void SetViewAll();
    virtual void SetGridStyle(int style);
    virtual void SetGridColor(QColor color);
    virtual void SetBackgroundColor(QColor color);
    virtual void Draw();
    virtual void DrawLine(GLine* line);
    virtual void ViewToScreen(GPoint& p);
    virtual void SetSnapToGridSize(double step);
    virtual void SetGridSize(double step);
    virtual bool SnapToGridOn();
    virtual void EnableSnapToGrid(bool on);
    virtual bool GridVisible();
    virtual void ShowGrid(bool on);
    virtual void SetView(double x, double y, double w, double h);
    virtual void SetWorld(double x, double y, double w, double h);
    virtual void SetStyle(const GraphPaperStyle& style);
    virtual void CreateSample();
    virtual void CalculateViewScale();

    void CenterView(double& x, double& y, double w, double h);
    // The view origin for a view of w by h that keeps the world point under the mouse in place.
    void CenterViewOnMouse(double& x, double& y, double w, double h);
    void attachScrollBars(QScrollBar* horizontal, QScrollBar* vertical);

    // Read access for owners and tests.
    int GetPointCount() const { return m_Points.size(); }
    const GPoint* GetPoint(int index) const;
    int GetLineCount() const { return m_Lines.size(); }
    const GLine* GetLine(int index) const;
    const GPoint* GetSelectedPoint() const { return m_pSelectedPoint.get(); }
    const GLine* GetSelectedLine() const { return m_pSelectedLine.get(); }
    int GetUndoCount() { return m_UndoStack.GetCount(); }
    double Vx() const { return m_ViewX; }
    double Vy() const { return m_ViewY; }
    double VSizeX() const { return m_ViewW; }
    double VSizeY() const { return m_ViewH; }
    double GetZoomLevel() const { return m_ZoomLevel; }
    double GetScaleX() const { return m_ScaleX; }
    double GetScaleY() const { return m_ScaleY; }
    // Left, top, right and bottom, edges included.
    QRect GetDrawingArea() const { return QRect(QPoint(m_nLeft, m_nTop), QPoint(m_nRight, m_nBottom)); }
    const QPixmap& GetPicture() const { return m_Picture; }
    QString GetTitle() const { return m_Title; }
    QString GetLabelX() const { return m_LabelX; }
    QString GetLabelY() const { return m_LabelY; }
    bool IsDragging() const { return m_bDragging; }
    double GetGridSizeX() const { return m_GridX; }
    double GetGridSizeY() const { return m_GridY; }
    int GetXdecimals() const { return m_nXdecimals; }
    int GetYdecimals() const { return m_nYdecimals; }
    bool GridValuesXShown() const { return m_bShowXNumbers; }
    bool GridValuesYShown() const { return m_bShowYNumbers; }

    GPoint m_CursorPoint;
    int m_nCursorPointIndex;
    int m_nSelectedPointIndex;
    GraphPaperStyle m_Style;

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
    void autoZoomOut();
    void toggleShowGrid();
    void toggleShowGridLabels();
    void toggleShowEndPoints();
    void toggleSnapToGrid();
    void undoLastChange();
    void zoomInDefault();
    void zoomOutDefault();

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
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using PointRef = std::shared_ptr<GPoint>;
    using LineRef = std::shared_ptr<GLine>;

    void Initialise();
    // Takes the zoom level and sets the view for it, centred on the world or on the mouse.
    bool ApplyZoomLevel(double level);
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
    void SelectFromCursor();
    void SignalPointSelection();
    void SelectPressedPoint();
    void PressOnPoint(Qt::KeyboardModifiers modifiers);
    void PressOnEmptyPaper(Qt::KeyboardModifiers modifiers);
    void SingleClickTimeout();
    bool InsideDrawingArea(QPoint pos) const;
    int ToPixel(double v) const;
    void DrawYNumbers(int textHeight);
    void DrawXNumbers(int textHeight);
    void ForgetSelection();
    void UsePen(const QPen& pen);
    void ClipToDrawingArea(bool on);

    // World and view.
    double m_WorldX, m_WorldY, m_WorldW, m_WorldH;
    double m_ViewX, m_ViewY, m_ViewW, m_ViewH;
    double m_ZoomLevel;
    double m_ZoomInFactor;
    double m_ZoomOutFactor;

    // Drawing area and scale.
    int m_nLeft, m_nTop, m_nRight, m_nBottom;
    double m_ScaleX, m_ScaleY;
    bool m_bUniformScale;

    // Grid and texts.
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

    // Picture and drawing tools.
    QPixmap m_Picture;
    std::unique_ptr<QPainter> m_pPainter;
    QBrush m_BackgroundBrush;
    QPen m_GridPen, m_PointPen, m_LinePen, m_SelectedLinePen, m_SelectedPointPen, m_LabelPen;
    const QPen* m_pCurrentPen;
    bool m_bSelectionSignalPending;

    // Flags.
    bool m_bAutoDelete;
    bool m_bShowEndPoints;
    bool m_bClosedPolygonMode;
    bool m_bZoomAtMouse;
    bool m_bAutoMove;
    int m_nEditMode;
    bool m_bCullCommonPoints;
    bool m_bCullCommonLines;
    bool m_bAutoClosePolygons;
    bool m_bRestoreLastSelectedPoint;
    bool m_bMetricsCurrent;

    // Content.
    QVector<PointRef> m_Points;
    QVector<LineRef> m_Lines;
    GUndoStack m_UndoStack;
    GPointIndex m_PointIndex;
    QVector<GPoint*> m_FoundPoints;
    bool m_bPointCacheCurrent;
    // Nonzero while AddPoint runs: see FindPoint.
    int m_nAddingPoints;
    double m_BoxMinX, m_BoxMinY, m_BoxMaxX, m_BoxMaxY;

    // Cursor, selection and drag.
    bool m_bOverPoint;
    PointRef m_pCursorOverPoint;
    PointRef m_pSelectedPoint;
    GPoint m_SelectedPointCopy;
    LineRef m_pSelectedLine;
    GPoint m_RestorePoint;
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
    QScrollBar* m_pHorizontalScroll;
    QScrollBar* m_pVerticalScroll;

    // Stored for owners; drawing takes its colours from m_Style.
    int m_nWorldUnits;
    int m_nGridStyle;
    QColor m_GridColor;
    QColor m_BackgroundColor;
};

#endif // GRAPHPAPER_H
