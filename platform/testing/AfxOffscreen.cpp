#include "AfxOffscreen.h"

#include "CView.h"
#include "DeviceSurface.h"
#include "WidgetHosts.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

void AfxTestInitialize()
{
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pravell-tests";
    static char* argv[] = {name, nullptr};
    // Deleted by AfxTestShutdown before static destruction begins: Qt's own
    // statics must outlive the application object.
    new QApplication(argc, argv);
    AfxSetWindowHosts(&AfxWidgetHosts());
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

void AfxTestShowView(CView* view, int width, int height)
{
    if (!view->Widget())
        view->CreateWindowFor(nullptr, nullptr);
    view->Widget()->resize(width, height);
    view->Widget()->show();
    view->OnInitialUpdate();
}

bool AfxTestSaveView(CView* view, const char* path)
{
    const DeviceSurface* surface = view ? view->Surface() : nullptr;
    return surface && surface->Image().save(QString::fromLocal8Bit(path), "PNG");
}
