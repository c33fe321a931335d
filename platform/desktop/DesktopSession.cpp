#include "DesktopSession.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// How long a window manager may take to answer the maximize request. Window
// managers answer within a few milliseconds; the bound only matters for one
// that never does.
constexpr int kSettleLimitMs = 1000;
constexpr int kSettlePollMs = 5;

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                         &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window a window's _NET_SUPPORTING_WM_CHECK names, or none.
xcb_window_t SupportingWindow(xcb_connection_t* c, xcb_window_t window, xcb_atom_t check)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, check, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                          &std::free);
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// An EWMH window manager names a window of its own on the root, and that
// window names itself: a stale property left by a window manager that has
// gone fails the second test.
bool X11WindowManagerRunning()
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // An atom never changes on a connection, and there is one connection.
    static const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t wm = SupportingWindow(c, root, check);
    return wm != XCB_WINDOW_NONE && SupportingWindow(c, wm, check) == wm;
}

// The Motif hints' bits (the window manager's side of them is in every
// X11 window manager that reads the property).
enum : std::uint32_t
{
    kMwmHintsFunctions = 1u << 0,
    kMwmHintsDecorations = 1u << 1,
    kMwmFuncResize = 1u << 1,
    kMwmFuncMove = 1u << 2,
    kMwmFuncMinimize = 1u << 3,
    kMwmFuncMaximize = 1u << 4,
    kMwmFuncClose = 1u << 5,
    kMwmDecorBorder = 1u << 1,
    kMwmDecorResizeHandle = 1u << 2,
    kMwmDecorTitle = 1u << 3,
    kMwmDecorMenu = 1u << 4,
    kMwmDecorMinimize = 1u << 5,
    kMwmDecorMaximize = 1u << 6,
};

void SetMotifHints(QWidget* frame, DWORD style)
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return;
    // Decorations are what the window manager draws: a caption, and buttons
    // or a sizing handle only for the style's bits. Functions are what it may
    // do: moving and resizing stay, for window managers maximize only what
    // they may move and resize.
    std::uint32_t functions = kMwmFuncMove | kMwmFuncResize | kMwmFuncMaximize;
    std::uint32_t decorations = kMwmDecorBorder | kMwmDecorTitle;
    if (style & WS_THICKFRAME)
        decorations |= kMwmDecorResizeHandle;
    if (style & WS_SYSMENU)
    {
        functions |= kMwmFuncClose;
        decorations |= kMwmDecorMenu;
    }
    if (style & WS_MINIMIZEBOX)
    {
        functions |= kMwmFuncMinimize;
        decorations |= kMwmDecorMinimize;
    }
    if (style & WS_MAXIMIZEBOX)
        decorations |= kMwmDecorMaximize;
    const std::array<std::uint32_t, 5> hints = {kMwmHintsFunctions | kMwmHintsDecorations, functions, decorations, 0, 0};
    static const xcb_atom_t atom = Atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(frame->winId()), atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(c);
}

// The window manager has answered when the frame, decorations and all, fills
// the work area it publishes (Qt reads it into the screen's available
// geometry). A compositor answers with a configure that carries the size and
// the maximized state, before the window is exposed at all.
bool Settled(QWidget* frame, WindowSystem system)
{
    QWindow* window = frame->windowHandle();
    if (!window || !window->isExposed())
        return false;
    switch (system)
    {
    case WindowSystem::ManagedX11:
        return frame->screen() && frame->frameGeometry() == frame->screen()->availableGeometry();
    case WindowSystem::Wayland:
        return (window->windowStates() & Qt::WindowMaximized) != 0;
    default:
        return true;
    }
}

// Ends a wait for the frame to settle as soon as anything that could settle
// it happens to it, instead of at the next poll.
class EndWaitOnChange : public QObject
{
public:
    explicit EndWaitOnChange(QEventLoop& loop)
        : m_loop(loop)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::Expose:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::WindowStateChange: m_loop.quit(); break;
        default: break;
        }
        return false;
    }

private:
    QEventLoop& m_loop;
};

// Runs the event loop, user input held back, until the frame has settled or
// the time is up.
bool AwaitSettled(QWidget* frame, WindowSystem system, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!Settled(frame, system))
    {
        const qint64 left = limitMs - clock.elapsed();
        if (left <= 0)
            return false;
        QEventLoop loop;
        EndWaitOnChange change(loop);
        frame->installEventFilter(&change);
        if (QWindow* window = frame->windowHandle())
            window->installEventFilter(&change);
        QTimer::singleShot(std::min<qint64>(left, kSettlePollMs), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

// Shown and as maximized as it gets: filling the work area a window manager
// publishes, or the screen where nobody maximizes and the frame took it
// itself. Asks nothing of the X server.
bool AlreadyMaximized(QWidget* frame, const QScreen* screen)
{
    const QWindow* window = frame->windowHandle();
    if (!frame->isVisible() || !frame->isMaximized() || !window || !window->isExposed())
        return false;
    if (OnWayland())
        return (window->windowStates() & Qt::WindowMaximized) != 0;
    return !screen || frame->frameGeometry() == screen->availableGeometry() || frame->geometry() == screen->geometry();
}

}  // namespace

WindowSystem CurrentWindowSystem()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return X11WindowManagerRunning() ? WindowSystem::ManagedX11 : WindowSystem::BareX11;
    if (platform.startsWith(QLatin1String("wayland")))
        return WindowSystem::Wayland;
    return WindowSystem::Offscreen;
}

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool OnOffscreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"));
}

void ApplyFrameDecorations(QWidget* frame, DWORD style)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        SetMotifHints(frame, style);
}

void ShowMaximizedAndSettle(QWidget* frame)
{
    QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    // A second request for what the frame already is (it was activated when
    // it was shown): asking again would only cost round trips to the X
    // server, each waiting behind the first paint's pixels.
    if (AlreadyMaximized(frame, screen))
        return;
    const WindowSystem system = CurrentWindowSystem();
    switch (system)
    {
    case WindowSystem::Offscreen:
    case WindowSystem::BareX11:
        // Nobody honours "maximized" here: the frame takes the screen itself.
        if (screen)
            frame->setGeometry(screen->geometry());
        frame->showMaximized();
        if (system == WindowSystem::BareX11)
        {
            AwaitSettled(frame, system, kSettleLimitMs);
            ActivateFrame(frame);
        }
        return;
    case WindowSystem::ManagedX11:
    case WindowSystem::Wayland:
        frame->showMaximized();
        if (AwaitSettled(frame, system, kSettleLimitMs) || system != WindowSystem::ManagedX11 || !screen)
            return;
        // A window manager that does not maximize: fit the frame into the
        // work area ourselves, its decorations included.
        const QRect frameRect = frame->frameGeometry(), client = frame->geometry();
        const QMargins decorations(client.left() - frameRect.left(), client.top() - frameRect.top(),
                                   frameRect.right() - client.right(), frameRect.bottom() - client.bottom());
        frame->setGeometry(screen->availableGeometry() - decorations);
        AwaitSettled(frame, system, kSettleLimitMs / 4);
        return;
    }
}

void ActivateFrame(QWidget* frame)
{
    if (!frame || !frame->isVisible())
        return;
    frame->activateWindow();
}

QSize ScreensExtent()
{
    if (OnOffscreen())
        return {};
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all = all.united(screen->geometry());
    return all.size();
}
