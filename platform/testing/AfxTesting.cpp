/*
 * Drives views through real Qt events and reads back what Qt shows and holds. An event filter,
 * made on demand and installed on the application, copies the surface region each view paint puts
 * on the screen and counts paints; the shown-pixel and paint queries read from it. Key and mouse
 * helpers send Qt events to a window or its focus widget, while the accessibility, menu and
 * window-pixel helpers read Qt's own state. Print-to-PDF edits the active seams' print target, and
 * grabbing arms a quarter-second timer through Qt's pre-routines that saves the main window.
 */
#include "AfxTesting.h"

#include "KeyCodes.h"

#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "Resources.h"
#include "DeviceSurface.h"
#include "FrameWidget.h"
#include "PageRecording.h"
#include "PrintService.h"
#include "ViewWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPdfWriter>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Watches the paints of every view window and copies, just before each one,
// the part of the surface that the paint puts on the screen: what the screen
// shows, as opposed to what the surface holds.
class ShownCopies : public QObject
{
public:
    // Null for a widget never painted while copies were kept, or destroyed since.
    const QImage* Find(const QWidget* widget) const
    {
        const auto it = m_copies.find(widget);
        return it == m_copies.end() ? nullptr : &it->second;
    }
    int Paints(const QWidget* widget) const
    {
        const auto it = m_paints.find(widget);
        return it == m_paints.end() ? 0 : it->second;
    }

protected:
    // Sees every event of the application and always returns false, so nothing is swallowed or
    // changed for the widgets.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        auto* view = widget ? dynamic_cast<ViewWidget*>(widget) : nullptr;
        // Entries are keyed by address, so a destroyed widget's copy and count go with it; a later
        // widget at the same address starts fresh.
        if (event->type() == QEvent::Destroy)
            m_copies.erase(widget), m_paints.erase(widget);
        // Events other than paints, widgets that are not views, and views without a surface pass
        // through unrecorded.
        if (event->type() != QEvent::Paint || !view || !view->View()->Surface())
            return false;
        ++m_paints[widget];
        const DeviceSurface* surface = view->View()->Surface();
        QImage& shown = m_copies[widget];
        // A resized surface starts a fresh copy of the new size; until paints cover it, the copy's
        // pixels are not the surface's.
        if (shown.size() != surface->Image().size())
            shown = QImage(surface->Image().size(), QImage::Format_RGB32);
        // The paint rectangle is in logical client pixels; DeviceArea gives the same region in
        // surface pixels, copied to the same position so the copy lines up with the surface.
        const QRect device = surface->DeviceArea(static_cast<QPaintEvent*>(event)->rect());
        QPainter(&shown).drawImage(device.topLeft(), surface->Image(), device);
        return false;
    }

private:
    std::map<const QWidget*, QImage> m_copies;
    std::map<const QWidget*, int> m_paints;
};

ShownCopies* g_shownCopies = nullptr;

}  // namespace

// Turning it on twice keeps the first filter; turning it off drops every copy and count, so counts
// restart from zero.
void AfxTestKeepShownCopy(bool keep)
{
    if (keep && !g_shownCopies)
    {
        g_shownCopies = new ShownCopies;
        qApp->installEventFilter(g_shownCopies);
    }
    else if (!keep && g_shownCopies)
    {
        delete g_shownCopies;  // removes itself as a filter
        g_shownCopies = nullptr;
    }
}

int AfxTestShownPaints(CView* view)
{
    return g_shownCopies ? g_shownCopies->Paints(view->Widget()) : 0;
}

// The client point becomes the top-left of its device rectangle; the result is 0xFFFFFFFF without
// copies, a surface or a copy, or for a point off the copy, otherwise a COLORREF with red in the
// low byte.
unsigned AfxTestShownPixel(CView* view, int x, int y)
{
    const QImage* shown = g_shownCopies ? g_shownCopies->Find(view->Widget()) : nullptr;
    if (!shown || !view->Surface())
        return 0xFFFFFFFF;
    const QPoint device = view->Surface()->DeviceRect(x, y).topLeft();
    if (x < 0 || y < 0 || !shown->valid(device))
        return 0xFFFFFFFF;
    const QRgb c = shown->pixel(device);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// The clock is shared by every call and view and only grows: negative delays count as 0. With the
// default 1000 ms two presses are far apart; a second press sent with afterMs 100 is 100 ms after
// the first and can be taken for a double click.
void AfxTestSendMouse(CView* view, AfxTestMouse kind, int x, int y, int afterMs)
{
    static quint64 clock = 0;
    clock += static_cast<quint64>(std::max(afterMs, 0));
    QWidget* widget = view->Widget();
    if (!widget)
        return;
    // Half a pixel aims at the centre of the client pixel.
    const QPointF local(x + 0.5, y + 0.5);
    const QPointF global = widget->mapToGlobal(local);
    QEvent::Type type = QEvent::MouseButtonPress;
    Qt::MouseButtons buttons = Qt::LeftButton;
    // A release still names the left button as the one that changed, but with no buttons left
    // held.
    if (kind == AfxTestMouse::Release)
    {
        type = QEvent::MouseButtonRelease;
        buttons = Qt::NoButton;
    }
    else if (kind == AfxTestMouse::DoubleClick)
        type = QEvent::MouseButtonDblClick;
    QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    event.setTimestamp(clock);
    QApplication::sendEvent(widget, &event);
}

// The window lives on the stack: it is shown, painted once synchronously and destroyed on return.
void AfxBenchBareWindow(int width, int height)
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    window.resize(width, height);
    window.show();
    client->repaint();
}

void AfxBenchClearSurface(CView* view)
{
    if (DeviceSurface* surface = view->Surface())
        surface->Clear(RGB(255, 255, 255));
}

void AfxTestPressKey(CWnd* window, unsigned modifiers, unsigned key)
{
    QWidget* widget = window ? window->Widget() : nullptr;
    if (!widget)
        return;
    Qt::KeyboardModifiers qtModifiers;
    if (modifiers & FCONTROL)
        qtModifiers |= Qt::ControlModifier;
    if (modifiers & FSHIFT)
        qtModifiers |= Qt::ShiftModifier;
    if (modifiers & FALT)
        qtModifiers |= Qt::AltModifier;
    int qtKey = QtKeyFor(key);
    // Qt reports Shift+Tab as Backtab, so a plain Tab with Shift would not match shortcuts bound
    // to it.
    if (key == VK_TAB && (modifiers & FSHIFT))
        qtKey = Qt::Key_Backtab;  // what the keyboard sends for Shift+Tab
    // Making the window active first lets window-wide shortcuts fire and gives focusWidget a
    // meaning; the key then goes to the focus widget, or to the window itself when nothing has
    // focus.
    widget->activateWindow();
    QApplication::setActiveWindow(widget);
    QWidget* target = widget->focusWidget() ? widget->focusWidget() : widget;
    QTest::keyClick(target, static_cast<Qt::Key>(qtKey), qtModifiers);
}

// Renders just that one pixel now, including what the widget draws over its surface, unlike
// AfxTestShownPixel, which reads the last recorded paint.
unsigned AfxTestWindowPixel(CView* view, int x, int y)
{
    QWidget* widget = view->Widget();
    if (!widget || x < 0 || y < 0 || x >= widget->width() || y >= widget->height())
        return 0xFFFFFFFF;
    const QImage shown = widget->grab(QRect(x, y, 1, 1)).toImage();
    const QRgb c = shown.pixel(0, 0);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Reads only the window and its direct children, not their descendants.
std::vector<AfxAccessiblePart> AfxTestReadAccessible(CView* view)
{
    std::vector<AfxAccessiblePart> parts;
    QWidget* widget = view->Widget();
    QAccessibleInterface* window = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    if (!window)
        return parts;
    const auto describe = [&](QAccessibleInterface* item) {
        const QAccessible::Role role = item->role();
        const QRect r = item->rect();
        // Accessible rectangles are global; mapping the corner back gives client pixels, keeping
        // the width and height.
        const QPoint topLeft = widget->mapFromGlobal(r.topLeft());
        parts.push_back({CString(item->text(QAccessible::Name).toStdString()),
                         CString(item->text(QAccessible::Description).toStdString()),
                         role == QAccessible::Canvas   ? "canvas"
                         : role == QAccessible::Button ? "button"
                         : role == QAccessible::StaticText ? "label"
                         : role == QAccessible::Notification ? "notice"
                                                             : "other",
                         item->state().focused != 0, item->state().selected != 0,
                         CRect(topLeft.x(), topLeft.y(), topLeft.x() + r.width(), topLeft.y() + r.height()),
                         item->state().invisible != 0});
    };
    describe(window);
    for (int i = 0; i < window->childCount(); ++i)
        describe(window->child(i));
    return parts;
}

// Inside a frame, the frame's extra height (caption, menu bar) is kept: a frame 480 tall around a
// 400-pixel view has 80 extra, so asking for 300 makes the frame 380. The width is passed on
// unchanged.
void AfxTestResizeView(CView* view, int width, int height)
{
    QWidget* widget = view->Widget();
    if (!widget)
        return;
    QWidget* window = widget->window();
    if (window != widget)
        window->resize(width, height + (window->height() - widget->height()));
    else
        widget->resize(width, height);
}

namespace {

std::string g_grabPath;

// Runs from the timer; does nothing until the main window exists and is visible.
void GrabMainWindow()
{
    CWinApp* app = AfxGetApp();
    QWidget* frame = app && app->m_pMainWnd ? app->m_pMainWnd->Widget() : nullptr;
    if (!frame || !frame->isVisible())
        return;
    // Written beside and renamed, so a reader never sees half a file.
    const QString path = QString::fromStdString(g_grabPath);
    const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Each rename happens only when its file was written, so a failed write leaves the last good
    // picture and facts in place.
    if (shown.save(path + QStringLiteral(".new.png"), "PNG"))
        std::rename((g_grabPath + ".new.png").c_str(), g_grabPath.c_str());
    QFile facts(path + QStringLiteral(".txt.new"));
    if (facts.open(QIODevice::WriteOnly))
    {
        facts.write(QStringLiteral("%1x%2 %3 %4\n")
                        .arg(frame->width())
                        .arg(frame->height())
                        .arg(frame->isMaximized() ? QStringLiteral("maximized") : QStringLiteral("normal"))
                        .arg(frame->devicePixelRatioF())
                        .toUtf8());
        facts.close();
        std::rename((g_grabPath + ".txt.new").c_str(), (g_grabPath + ".txt").c_str());
    }
}

void StartGrabbing()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, GrabMainWindow);
    timer->start(250);
}

}  // namespace

void AfxTestGrabMainWindow(const char* path)
{
    // A null or empty path arms no timer.
    g_grabPath = path ? path : "";
    if (!g_grabPath.empty())
        qAddPreRoutine(StartGrabbing);
}

// Enabled states are refreshed per menu before reading, so they match what opening the menu would
// show; top-level entries carry command 0 and are never separators.
std::vector<AfxMenuItemState> AfxTestDescribeMenu(CFrameWnd* frame)
{
    std::vector<AfxMenuItemState> items;
    auto* widget = static_cast<FrameWidget*>(frame->Widget());
    if (!widget)
        return items;
    for (QAction* top : widget->MenuBar()->actions())
    {
        items.push_back({CString(top->text().toStdString()), 0, top->isEnabled(), false});
        if (QMenu* menu = top->menu())
        {
            widget->RefreshEnabled(menu);
            for (QAction* action : menu->actions())
            {
                // As the menu shows it: the item's text, its key on the right.
                QString text = action->text();
                if (!action->shortcut().isEmpty())
                    text += QLatin1Char('\t') + action->shortcut().toString();
                items.push_back({CString(text.toStdString()), action->data().toUInt(), action->isEnabled(),
                                 action->isSeparator()});
            }
        }
    }
    return items;
}

void CTracingDC::OnTextOut(int x, int y, const char* text, int length, int fontHeight)
{
    texts.push_back({x, y, CString(text, length), fontHeight});
}

// Zero for no surface, a null image or an empty area. Only the low 24 bits are compared, so alpha
// is ignored: 25 matching pixels in a 10x10 device area give 0.25.
double AfxTestColourShare(CDC& dc, COLORREF colour, const CRect& area)
{
    const DeviceSurface* surface = dc.Surface();
    if (!surface || surface->Image().isNull() || area.Width() <= 0 || area.Height() <= 0)
        return 0.0;
    const QImage& image = surface->Image();
    const QRect device = surface->DeviceArea(QRect(area.left, area.top, area.Width(), area.Height()));
    if (device.isEmpty())
        return 0.0;
    const QRgb want = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)) & 0x00FFFFFF;
    std::size_t count = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = device.left(); x <= device.right(); ++x)
            count += (line[x] & 0x00FFFFFF) == want;
    }
    return static_cast<double>(count) / (static_cast<double>(device.width()) * device.height());
}

// The recording's units are taken as 1/600 inch, matching the writer's resolution: a 5100 by 6600
// page becomes 8.5 by 11 inches.
void AfxBenchPlayPageToPdf(const CPageDC& dc, const char* path)
{
    const PageRecording& page = dc.Recording();
    QPdfWriter pdf(QString::fromLocal8Bit(path));
    pdf.setResolution(600);
    pdf.setPageMargins(QMarginsF());
    pdf.setPageSize(QPageSize(QSizeF(page.Width() / 600.0, page.Height() / 600.0), QPageSize::Inch));
    QPainter painter(&pdf);
    page.Play(painter, Ink::AsIs(1.0));
}

void AfxTestPrintToPdf(const char* path, const char* paper, bool landscape, int dpi, double marginPoints)
{
    // On the seams in force; with none, on seams of its own, which a later
    // call with no path takes away again.
    static AfxSeams own;
    // Exchanging with null and straight back reads the seams in force without changing them.
    AfxSeams* active = AfxExchangeSeams(nullptr);
    AfxExchangeSeams(active);
    const bool any = path && *path;
    if (!active && any)
        AfxExchangeSeams(active = &own);
    if (!active)
        return;
    // Paper falls back to Letter when none is named.
    if (any)
        active->printToFile = AfxPrintToFile{path, paper ? paper : "Letter", landscape, dpi, marginPoints};
    else
        active->printToFile.reset();
    // Only the function's own seams are taken away; seams that were already in force just lose
    // their print target.
    if (active == &own && !any)
        AfxExchangeSeams(nullptr);
}
