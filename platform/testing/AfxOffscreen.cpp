#include "AfxOffscreen.h"

#include "CView.h"
#include "Catalogue.h"
#include "DeviceSurface.h"
#include "Desktop.h"
#include "Resources.h"
#include "WidgetHosts.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QVBoxLayout>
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

void AfxTestShowFramedView(CView* view, unsigned menuId, int width, int height)
{
    if (!view->Widget())
        view->CreateWindowFor(nullptr, nullptr);
    // Owned by the view's widget's new parent: lives as long as the process.
    auto* frame = new QWidget;
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CaptionBar(frame));
    auto* menuBar = new QMenuBar;
    if (const AfxMenuResource* menu = AfxFindMenu(menuId))
        for (std::size_t i = 0; i < menu->count; ++i)
            if (menu->entries[i].kind == AfxMenuEntry::Popup)
                menuBar->addMenu(QString::fromUtf8(text::Tr(menu->entries[i].text)));
    column->addWidget(menuBar);
    column->addWidget(view->Widget(), 1);
    frame->setFixedSize(width, height);
    frame->show();
    frame->activateWindow();
    view->OnInitialUpdate();
}

bool AfxTestSaveFramedView(CView* view, const char* caption, bool dark, const char* path)
{
    QWidget* frame = view && view->Widget() ? view->Widget()->window() : nullptr;
    if (!frame)
        return false;
    frame->setWindowTitle(QString::fromUtf8(caption));
    QPalette palette = dark ? DesktopColourScheme::DarkPalette() : QApplication::palette();
    // The frame as the active window shows it, whichever the offscreen
    // platform takes for active.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    frame->setPalette(palette);
    AfxTestPumpMessages();
    return frame->grab().toImage().save(QString::fromLocal8Bit(path), "PNG");
}
