/*
 * Drives the Qt-backed views and frames from tests and benchmarks without a display. An offscreen
 * application is created once, views are shown, and synthetic mouse and key events are sent to
 * them. Results are read back pixel by pixel from the widget's ShownCopy image. AfxTestInitialize
 * has to come before anything that builds a widget, and AfxTestShutdown deletes the application
 * again. AfxTestPumpMessages delivers what queued input caused. The two bench functions build a
 * bare Qt main window for comparison.
 */
#include "AfxTesting.h"

#include "CFrameWnd.h"
#include "CView.h"
#include "Resources.h"
#include "DeviceSurface.h"
#include "ViewWidget.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

void AfxTestInitialize()
{
    // A second call does nothing, so every test may call it.
    if (QApplication::instance())
        return;
    // Set before the application is constructed so that Qt loads the offscreen platform and needs
    // no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps referring to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "pravell-tests";
    static char* argv[] = {name, nullptr};
    // Deleted by AfxTestShutdown before static destruction begins: Qt's own
    // statics must outlive the application object.
    new QApplication(argc, argv);
}

void AfxTestShutdown()
{
    delete QApplication::instance();
}

void AfxTestPumpMessages()
{
    // Zero-time timers (queued paints and commands) may queue more; a few
    // rounds settle everything a test can cause.
    for (int round = 0; round < 10; ++round)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void AfxTestSetSurfaceDepth(int depth)
{
    CView::SetSurfaceDepthOverride(depth);
}

void AfxTestShowView(CView* view, int width, int height)
{
    // The widget is created only on first use, but OnInitialUpdate below runs on every call.
    if (!view->Widget())
        view->CreateWindowFor(nullptr, nullptr);
    view->Widget()->resize(width, height);
    view->Widget()->show();
    view->OnInitialUpdate();
}

void AfxTestKeepShownCopy(bool keep)
{
    ViewWidget::SetKeepShownCopy(keep);
}

unsigned AfxTestShownPixel(CView* view, int x, int y)
{
    auto* widget = dynamic_cast<ViewWidget*>(view->Widget());
    if (!widget || !view->Surface())
        return 0xFFFFFFFF;
    const QImage& shown = widget->ShownCopy();
    // Logical view coordinates go through the surface's DeviceRect to a pixel of the shown image;
    // 0xFFFFFFFF reports that there is no such pixel.
    const QPoint device = view->Surface()->DeviceRect(x, y).topLeft();
    if (x < 0 || y < 0 || !shown.valid(device))
        return 0xFFFFFFFF;
    const QRgb c = shown.pixel(device);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

void AfxTestSendMouse(CView* view, AfxTestMouse kind, int x, int y)
{
    QWidget* widget = view->Widget();
    if (!widget)
        return;
    // Half a pixel in puts the point inside pixel (x, y) rather than on its corner.
    const QPointF local(x + 0.5, y + 0.5);
    const QPointF global = widget->mapToGlobal(local);
    QEvent::Type type = QEvent::MouseButtonPress;
    Qt::MouseButtons buttons = Qt::LeftButton;
    if (kind == AfxTestMouse::Release)
    {
        type = QEvent::MouseButtonRelease;
        // A release reports no buttons still held, while the button that changed stays the left
        // one.
        buttons = Qt::NoButton;
    }
    else if (kind == AfxTestMouse::DoubleClick)
        type = QEvent::MouseButtonDblClick;
    QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void AfxBenchBareWindow(int width, int height)
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    window.resize(width, height);
    window.show();
    // repaint paints at once rather than queuing, so the paint is done when the call returns.
    client->repaint();
}

void AfxBenchClearSurface(CView* view)
{
    if (DeviceSurface* surface = view->Surface())
        surface->Clear(RGB(255, 255, 255));
}

void AfxTestPressKey(CFrameWnd* frame, unsigned modifiers, unsigned key)
{
    QWidget* widget = frame ? frame->Widget() : nullptr;
    if (!widget)
        return;
    Qt::KeyboardModifiers qtModifiers;
    if (modifiers & FCONTROL)
        qtModifiers |= Qt::ControlModifier;
    if (modifiers & FSHIFT)
        qtModifiers |= Qt::ShiftModifier;
    if (modifiers & FALT)
        qtModifiers |= Qt::AltModifier;
    // Keys without a case keep their code, which for letters and digits equals Qt's key code.
    int qtKey = static_cast<int>(key);
    switch (key)
    {
    case VK_BACK: qtKey = Qt::Key_Backspace; break;
    case VK_INSERT: qtKey = Qt::Key_Insert; break;
    case VK_DELETE: qtKey = Qt::Key_Delete; break;
    case VK_F6: qtKey = Qt::Key_F6; break;
    case VK_ESCAPE: qtKey = Qt::Key_Escape; break;
    default: break;
    }
    // Activating first lets shortcuts bound to the window, which Qt fires only in the active
    // window, see the key.
    widget->activateWindow();
    QApplication::setActiveWindow(widget);
    QTest::keyClick(widget, static_cast<Qt::Key>(qtKey), qtModifiers);
}

void AfxTestResizeView(CView* view, int width, int height)
{
    QWidget* widget = view->Widget();
    if (!widget)
        return;
    QWidget* window = widget->window();
    // The window is grown by the height of whatever else it holds, such as the menu bar, so that
    // the view itself ends up height tall.
    if (window != widget)
        window->resize(width, height + (window->height() - widget->height()));
    else
        widget->resize(width, height);
}

int AfxBenchBareWindowMain(int argc, char** argv)
{
    // Unlike AfxBenchBareWindow, which shows, paints once and returns, this runs the event loop
    // until File > Exit quits.
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    window.showMaximized();
    return app.exec();
}
