#ifndef GPOINT_H
#define GPOINT_H

// One point of a graph paper: its world position, the pixel position the graph
// last drew it at, the 9 x 9 pick box around that pixel, and the mouse
// position at which it was grabbed for a drag. A coordinate can be locked so
// that moving the point keeps it.

#include <QPoint>
#include <QRect>
#include <QString>

class GPoint
{
public:
    GPoint();
    GPoint(double x, double y);
    // A copy starts with an empty pick box and no grab; assignment copies them too.
    GPoint(const GPoint& other);
    GPoint& operator=(const GPoint& other);
    virtual ~GPoint();

    GPoint* Clone() const;

    // Both world coordinates within 0.00254.
    virtual bool CompareWorld(GPoint* p);
    // Edges of the pick box included.
    virtual bool PtInRect(QPoint pt);
    virtual void SetScreen(int sx, int sy);
    // Without force a locked coordinate keeps its locked value.
    virtual void Set(double x, double y, bool force);
    virtual void LockX(bool on);
    virtual void LockY(bool on);

    bool IsIdentical(GPoint& other);
    // "x,y"; x is stored even when it is no number (as 0), y only when x was one.
    // "nan", "inf" and texts beyond the double range count as no number.
    int Parse(const QString& text);
    int FormatAs(QString& text);

    int ScreenX() const { return m_nScreenX; }
    int ScreenY() const { return m_nScreenY; }
    QPoint GetScreen() const { return QPoint(m_nScreenX, m_nScreenY); }
    const QRect& GetPickBox() const { return m_PickBox; }
    bool IsLockedX() const { return m_bLockX; }
    bool IsLockedY() const { return m_bLockY; }
    double GetLockedX() const { return m_LockedX; }
    double GetLockedY() const { return m_LockedY; }

    // The mouse position at the grab and the point's own screen position then.
    void SetGrab(QPoint mouse);
    QPoint GetGrabPosition() const { return m_GrabPosition; }
    QPoint GetScreenAtGrab() const { return m_ScreenAtGrab; }

    double x;
    double y;

protected:
    int m_nScreenX;
    int m_nScreenY;
    unsigned char m_Flags[2];
    bool m_bLockX;
    bool m_bLockY;
    double m_LockedX;
    double m_LockedY;
    QRect m_PickBox;
    QPoint m_GrabPosition;
    QPoint m_ScreenAtGrab;
};

#endif // GPOINT_H
