#include "FrameSizes.h"

#include "DesktopSession.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

QRect WorkArea(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// What the window manager draws round the window, as it stands.
QMargins Decorations(const QWidget* window)
{
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// Before the window is mapped nobody can say how large an X11 window
// manager's decorations will be: a title bar as tall as the style's own and
// a border of a few pixels stand in, and the bound corrects the frame once
// they are known. A Wayland compositor draws none round ours, or sway's title
// bar outside the tile it gives us.
QMargins ExpectedDecorations(const QWidget* frame, WindowSystem system)
{
    if (system != WindowSystem::ManagedX11)
        return {};
    const int title = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QMargins(4, title + 4, 4, 4);
}

QSize Room(const QRect& area, const QMargins& decorations)
{
    return QSize(area.width() - decorations.left() - decorations.right(),
                 area.height() - decorations.top() - decorations.bottom());
}

class WorkAreaBound : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            Bound(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void Bound(QWidget* window)
    {
        const QSize extent = ScreensExtent();
        if (extent.isEmpty())
            return;  // offscreen: no screen to stay within
        window->setMaximumSize(extent);
        const QRect area = WorkArea(window);
        if (area.isEmpty())
            return;
        // A maximized frame fills the work area exactly and passes; a frame
        // larger than the work area, whatever its state, is shrunk into it.
        const QMargins decorations = Decorations(window);
        const QSize room = Room(area, decorations).expandedTo(QSize(1, 1));
        const QSize bounded = window->size().boundedTo(extent).boundedTo(room);
        if (bounded == window->size())
            return;
        window->resize(bounded);
        if (OnWayland())
            return;  // a Wayland client cannot place itself
        // And back inside the work area, decorations and all: a top-level
        // window's position is its frame's.
        const QRect outer = window->frameGeometry();
        const int width = bounded.width() + decorations.left() + decorations.right();
        const int height = bounded.height() + decorations.top() + decorations.bottom();
        const int x = std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - width));
        const int y = std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height));
        if (x != outer.left() || y != outer.top())
            window->move(x, y);
    }
};

}  // namespace

void SetFrameSizes(QWidget* frame, QSize client, QSize minimumClient, int menuHeight)
{
    const WindowSystem system = CurrentWindowSystem();
    if (system != WindowSystem::ManagedX11 && system != WindowSystem::Wayland)
        return;
    const QRect area = WorkArea(frame);
    if (area.isEmpty())
        return;
    const QMargins decorations = ExpectedDecorations(frame, system);
    const QSize room = Room(area, decorations);
    const QSize menu(0, std::max(menuHeight, 0));
    if (!minimumClient.isEmpty())
        frame->setMinimumSize((minimumClient + menu).boundedTo(room));
    if (client.isEmpty())
        return;
    const QSize size = (client + menu).boundedTo(room).expandedTo(frame->minimumSize());
    // The window's own geometry, decorations left out: Qt cannot place the
    // frame by its outside before it knows the decorations.
    const int x = area.left() + (area.width() - size.width() - decorations.left() - decorations.right()) / 2;
    const int y = area.top() + (area.height() - size.height() - decorations.top() - decorations.bottom()) / 2;
    frame->setGeometry(x + decorations.left(), y + decorations.top(), size.width(), size.height());
}

void KeepWithinWorkArea(QWidget* frame)
{
    frame->installEventFilter(new WorkAreaBound(frame));
}
