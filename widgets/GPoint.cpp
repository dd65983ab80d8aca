/*
 * Holds a point in world coordinates together with its last screen position, a small pick box
 * around that position, per-axis locks, and the mouse and screen positions at a grab. PtInRect
 * depends on SetScreen having run, since the pick box is only built there. Two tolerances separate
 * points at the same place (CompareWorld) from points equal in every field (IsIdentical). Parse
 * and FormatAs carry the world coordinates as "x,y" text.
 */
#include "GPoint.h"

#include "mathlib_numeric.h"

#include <cmath>

namespace {

constexpr double kSamePlaceTolerance = 0.00254;
constexpr double kIdenticalTolerance = 1e-6;
// SetScreen builds the pick box from this half size. A QRect made from two corner points includes
// both of them, so the box is 9 by 9 pixels: screen (100, 50) gives x 96 to 104 and y 46 to 54.
constexpr int kPickHalfSize = 4;

// QString::toDouble reads "nan" and "inf" as numbers and hands back an
// infinity for a text too large for a double: neither is a place on the
// paper, so they count as no number (0, not read).
double readCoordinate(const QString& text, bool* read)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    const bool usable = ok && std::isfinite(value);
    if (read)
        *read = usable;
    return usable ? value : 0.0;
}

} // namespace

GPoint::GPoint() : GPoint(0.0, 0.0) {}

GPoint::GPoint(double px, double py)
    : x(px), y(py), m_nScreenX(0), m_nScreenY(0), m_Flags{0, 0}, m_bLockX(false), m_bLockY(false),
      m_LockedX(0.0), m_LockedY(0.0)
{
}

GPoint::GPoint(const GPoint& other)
    : x(other.x), y(other.y), m_nScreenX(other.m_nScreenX), m_nScreenY(other.m_nScreenY),
      m_Flags{other.m_Flags[0], other.m_Flags[1]}, m_bLockX(other.m_bLockX), m_bLockY(other.m_bLockY),
      m_LockedX(other.m_LockedX), m_LockedY(other.m_LockedY)
{
}

GPoint& GPoint::operator=(const GPoint& other)
{
    x = other.x;
    y = other.y;
    m_nScreenX = other.m_nScreenX;
    m_nScreenY = other.m_nScreenY;
    m_Flags[0] = other.m_Flags[0];
    m_Flags[1] = other.m_Flags[1];
    m_bLockX = other.m_bLockX;
    m_bLockY = other.m_bLockY;
    m_LockedX = other.m_LockedX;
    m_LockedY = other.m_LockedY;
    m_PickBox = other.m_PickBox;
    m_GrabPosition = other.m_GrabPosition;
    m_ScreenAtGrab = other.m_ScreenAtGrab;
    return *this;
}

GPoint::~GPoint() = default;

GPoint* GPoint::Clone() const
{
    return new GPoint(*this);
}

bool GPoint::CompareWorld(GPoint* p)
{
    return p && DoubleEquals(x, p->x, kSamePlaceTolerance) && DoubleEquals(y, p->y, kSamePlaceTolerance);
}

bool GPoint::PtInRect(QPoint pt)
{
    return m_PickBox.contains(pt);
}

void GPoint::SetScreen(int sx, int sy)
{
    m_nScreenX = sx;
    m_nScreenY = sy;
    m_PickBox = QRect(QPoint(sx - kPickHalfSize, sy - kPickHalfSize), QPoint(sx + kPickHalfSize, sy + kPickHalfSize));
}

void GPoint::Set(double px, double py, bool force)
{
    // A locked axis keeps the value captured when the lock was set and ignores px or py, unless
    // force overrides the lock.
    x = (m_bLockX && !force) ? m_LockedX : px;
    y = (m_bLockY && !force) ? m_LockedY : py;
}

void GPoint::LockX(bool on)
{
    // Locking captures the current coordinate. Unlocking leaves m_LockedX as it was, and
    // IsIdentical still compares it.
    if (on)
        m_LockedX = x;
    m_bLockX = on;
}

void GPoint::LockY(bool on)
{
    if (on)
        m_LockedY = y;
    m_bLockY = on;
}

bool GPoint::IsIdentical(GPoint& o)
{
    return DoubleEquals(x, o.x, kIdenticalTolerance) && DoubleEquals(y, o.y, kIdenticalTolerance)
        && DoubleEquals(m_LockedX, o.m_LockedX, kIdenticalTolerance)
        && DoubleEquals(m_LockedY, o.m_LockedY, kIdenticalTolerance) && m_Flags[0] == o.m_Flags[0]
        && m_Flags[1] == o.m_Flags[1] && m_bLockX == o.m_bLockX && m_bLockY == o.m_bLockY
        && m_nScreenX == o.m_nScreenX && m_nScreenY == o.m_nScreenY && m_GrabPosition == o.m_GrabPosition
        && m_ScreenAtGrab == o.m_ScreenAtGrab && m_PickBox == o.m_PickBox;
}

int GPoint::Parse(const QString& text)
{
    // Splits at the first comma only: "1,2,3" reads x as 1, then " 2,3" is no number, so y becomes
    // 0. Text with no comma leaves the point unchanged. Parse writes x and y directly, so locks
    // are not applied.
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return 0;
    bool xRead = false;
    // An unreadable x is still stored as 0, and y is then left as it was: "abc,4" gives x 0 with y
    // untouched.
    x = readCoordinate(text.left(comma), &xRead);
    if (xRead)
        y = readCoordinate(text.mid(comma + 1), nullptr);
    return 0;
}

int GPoint::FormatAs(QString& text)
{
    text = QStringLiteral("%1,%2").arg(x).arg(y);
    return 0;
}

void GPoint::SetGrab(QPoint mouse)
{
    m_GrabPosition = mouse;
    // Pairs the mouse position with where the point was drawn at that moment; both are kept until
    // the next SetGrab.
    m_ScreenAtGrab = GetScreen();
}
