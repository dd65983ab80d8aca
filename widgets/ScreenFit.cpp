#include "ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

ScreenAreaFunction& areaFunction()
{
    static ScreenAreaFunction function;
    return function;
}

QRect screenArea(const QScreen* screen)
{
    if (areaFunction())
        return areaFunction()(screen);
    return screen ? screen->availableGeometry() : QRect();
}

const QWidget* parentWindow(const QWidget* window)
{
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

const QWidget* visibleParentWindow(const QWidget* window)
{
    const QWidget* parent = parentWindow(window);
    return parent && parent->isVisible() ? parent : nullptr;
}

// A window that is shown, or was moved on purpose (a stored position), has a place to keep;
// one that has neither is placed by Qt (a dialog over its parent) or by the window manager.
bool hasPosition(const QWidget* window)
{
    return window->isVisible() || window->testAttribute(Qt::WA_Moved);
}

QMargins knownFrame(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The borders and title bar the window manager adds. Some platforms know them as soon as the
// native window exists (show() would create it anyway); on X11 the window manager tells only once
// it has framed the window, and until then the frame of a window already shown, its parent's
// first, stands in for it. With no window shown yet the frame counts as none.
QMargins frameMargins(QWidget* window)
{
    if (!window->windowHandle())
        window->winId(); // creates the native window
    QMargins margins = knownFrame(window);
    if (!margins.isNull())
        return margins;
    if (const QWidget* parent = visibleParentWindow(window)) {
        margins = knownFrame(parent);
        if (!margins.isNull())
            return margins;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible()) {
            margins = knownFrame(other);
            if (!margins.isNull())
                return margins;
        }
    }
    return QMargins();
}

// Fits a window again once the window manager has framed it, as the fit before showing could
// not count a frame that nobody knew yet. It acts once and goes.
class RefitWhenFramed : public QObject
{
public:
    static void watch(QWidget* window)
    {
        if (!window->findChild<QObject*>(name(), Qt::FindDirectChildrenOnly))
            new RefitWhenFramed(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool framing = event->type() == QEvent::Move || event->type() == QEvent::Resize
            || event->type() == QEvent::Show;
        if (watched == m_Window && framing && m_Window->isVisible()
            && !knownFrame(m_Window).isNull()) {
            m_Window->removeEventFilter(this);
            deleteLater();
            FitToScreen(m_Window);
        }
        return false;
    }

private:
    explicit RefitWhenFramed(QWidget* window)
        : QObject(window)
        , m_Window(window)
    {
        setObjectName(name());
        window->installEventFilter(this);
    }
    static QString name() { return QStringLiteral("RefitWhenFramed"); }

    QWidget* m_Window;
};

QScreen* screenOf(const QWidget* window)
{
    QScreen* screen = nullptr;
    if (hasPosition(window))
        screen = QGuiApplication::screenAt(window->frameGeometry().center());
    else if (const QWidget* parent = visibleParentWindow(window))
        screen = QGuiApplication::screenAt(parent->frameGeometry().center());
    if (!screen) {
        const QWidget* parent = parentWindow(window);
        screen = parent ? parent->screen() : window->screen();
    }
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The smallest size the window can take: its layout's, unless a minimum was set by hand. The
// layout sets it on the window when it is activated, which happens at the latest when the window
// is shown; doing it now gives the same figure.
QSize minimumSize(QWidget* window)
{
    window->ensurePolished();
    if (QLayout* layout = window->layout())
        layout->activate();
    return window->minimumSize();
}

} // namespace

QRect FittedFrame(const QRect& frame, const QSize& minimum, const QRect& area)
{
    QSize size = frame.size();
    if (size.width() > area.width())
        size.setWidth(qMax(area.width(), minimum.width()));
    if (size.height() > area.height())
        size.setHeight(qMax(area.height(), minimum.height()));

    QRect fitted(frame.topLeft(), size);
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

void FitToScreen(QWidget* window, const QRect& area)
{
    if (!window || !window->isWindow() || area.isEmpty())
        return;
    const QMargins margins = frameMargins(window);
    // First: activating the layout may make a window smaller than its minimum grow to it.
    const QSize minimum = minimumSize(window).grownBy(margins);
    const QSize outer = window->size().grownBy(margins);

    QRect frame;
    if (hasPosition(window)) {
        frame = QRect(window->frameGeometry().topLeft(), outer);
    } else {
        if (outer.width() <= area.width() && outer.height() <= area.height())
            return;
        // Centred where Qt would centre it: over its parent window, or on the screen.
        frame = QRect(QPoint(), outer);
        const QWidget* parent = visibleParentWindow(window);
        frame.moveCenter(parent ? parent->frameGeometry().center() : area.center());
    }

    const QRect fitted = FittedFrame(frame, minimum, area);
    if (fitted == frame && hasPosition(window))
        return;
    if (!margins.isNull()) {
        window->setGeometry(fitted.marginsRemoved(margins));
    } else {
        // A frame not known yet: move() places the frame, whatever it turns out to be.
        window->resize(fitted.size());
        window->move(fitted.topLeft());
    }
}

void FitToScreen(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    FitToScreen(window, screenArea(screenOf(window)));
    if (knownFrame(window).isNull())
        RefitWhenFramed::watch(window);
}

void SetScreenAreaFunction(ScreenAreaFunction function)
{
    areaFunction() = std::move(function);
}
