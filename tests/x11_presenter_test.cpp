// The view's surface put straight onto an X11 window: what the window holds
// afterwards, read back from the X server, is the surface pixel for pixel,
// with the overlay on it where it was painted and white where the surface
// does not reach; from ordinary memory and from memory the server shares.
// Run in a real X server (xvfb-run), at device pixel ratios 1 and 1.5, and
// at 16 bits, where no presenter may be made at all.
#include "DeviceSurface.h"
#include "Desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

int RootDepth()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root_depth;
}

// A window of its own that Qt never paints, as the view's.
class Window : public QWidget
{
public:
    Window()
    {
        setAttribute(Qt::WA_NoSystemBackground);
        resize(320, 600);
    }
    QPaintEngine* paintEngine() const override
    {
        return testAttribute(Qt::WA_PaintOnScreen) ? nullptr : QWidget::paintEngine();
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Every device pixel different from its neighbours, so that a band sent to
// the wrong rows or columns shows.
void FillPattern(DeviceSurface& surface)
{
    QImage& image = surface.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 3) & 0xFF, (x + y) & 0xFF));
}

// The window's device pixels, as the X server holds them.
QImage ReadWindow(QWidget& window)
{
    const QSize size = window.size() * window.devicePixelRatioF();
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(Connection(),
                            xcb_get_image(Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(window.winId()),
                                          0, 0, static_cast<std::uint16_t>(size.width()),
                                          static_cast<std::uint16_t>(size.height()), ~0u),
                            nullptr);
    if (!reply)
        return {};
    QImage image(xcb_get_image_data(reply), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32);
    QImage copy = image.copy();
    std::free(reply);
    return copy;
}

void ShowAndWait(QWidget& window)
{
    window.show();
    QElapsedTimer timer;
    timer.start();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
    {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_LT(timer.elapsed(), 5000) << "the window was never shown";
    }
}

// Where the overlay paints, in logical pixels: across band boundaries, and
// aliased, so the expected picture is exact.
const QRect kOverlayBox(40, 150, 200, 300);
void PaintOverlay(QPainter& painter)
{
    painter.fillRect(kOverlayBox, QColor(255, 0, 255));
}

// Every device pixel of the window against what it should show; the first
// wrong one named.
void ExpectWindowShows(QWidget& window, const QImage& expected)
{
    const QImage shown = ReadWindow(window);
    ASSERT_EQ(shown.size(), expected.size());
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF) && !wrong++)
                first = QPoint(x, y);
    EXPECT_EQ(wrong, 0) << "first wrong device pixel at " << first.x() << "," << first.y();
}

TEST(X11Presenter, WindowHoldsTheSurfaceWithTheOverlayOnTopAndWhiteBeyond)
{
    Window window;
    auto presenter = X11Presenter::Attach(&window);
    if (RootDepth() != 24)
    {
        EXPECT_EQ(presenter, nullptr) << "a presenter for a " << RootDepth() << "-bit screen";
        return;
    }
    ASSERT_NE(presenter, nullptr);
    ShowAndWait(window);
    const qreal ratio = window.devicePixelRatioF();

    struct Memory
    {
        const char* what;
        PixelMemorySource source;
    };
    const PixelMemorySource shared = X11SharedPixelSource(&window);
    ASSERT_TRUE(shared) << "Xvfb offers MIT-SHM";
    for (const Memory& memory : {Memory{"ordinary memory", {}}, Memory{"memory shared with the server", shared}})
    {
        SCOPED_TRACE(memory.what);
        // The surface leaves the window's bottom 100 logical rows uncovered.
        DeviceSurface surface(window.width(), window.height() - 100, 32, ratio, memory.source);
        EXPECT_EQ(surface.Memory() != nullptr, bool(memory.source)) << "the server attached our memory";
        FillPattern(surface);

        struct Case
        {
            const char* what;
            bool overlay;
        };
        for (const Case& c : {Case{"straight from the surface", false}, Case{"through the bands", true}})
        {
            SCOPED_TRACE(c.what);
            ASSERT_TRUE(presenter->Show(&surface, window.rect(),
                                        c.overlay ? X11Presenter::OverlayPainter(PaintOverlay) : nullptr));
            QImage expected(window.size() * ratio, QImage::Format_RGB32);
            expected.fill(Qt::white);
            {
                QPainter painter(&expected);
                painter.drawImage(0, 0, surface.Image());
                if (c.overlay)
                {
                    painter.scale(ratio, ratio);
                    PaintOverlay(painter);
                }
            }
            ExpectWindowShows(window, expected);
        }
        // A part of the surface drawn again, shown alone: that part changes in
        // the window, nothing else does (the rings of the last paint stay until
        // their own paint, as any part not asked for).
        const QImage before = ReadWindow(window);
        const QRect part(100, 300, 37, 41);
        surface.Image().fill(Qt::black);
        ASSERT_TRUE(presenter->Show(&surface, part, nullptr));
        QImage expected = before.copy();
        {
            QPainter painter(&expected);
            painter.fillRect(surface.DeviceArea(part), Qt::black);
        }
        ExpectWindowShows(window, expected);

        // The overlay reached the window only: the surface is as it was drawn.
        const QPoint inside = surface.DeviceRect(kOverlayBox.center().x(), kOverlayBox.center().y()).topLeft();
        EXPECT_EQ(surface.Image().pixel(inside) & 0xFFFFFF, 0u);

        // A copy of the image taken while it is drawn on gives the surface
        // bits of its own: what is shown is still what was drawn last.
        const QImage held = surface.Image();
        surface.Image().fill(Qt::red);
        ASSERT_TRUE(presenter->Show(&surface, window.rect(), nullptr));
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, surface.Image());
        }
        ExpectWindowShows(window, expected);
        EXPECT_EQ(held.pixel(0, 0) & 0xFFFFFF, 0u) << "the copy kept its pixels";
    }
}

// The server's own clearing, before the view's first paint: white as the
// window maps with nothing of ours shown, and after it nothing, so that what
// the server clears (an expose) keeps the board until it is shown again.
TEST(X11Presenter, ServerClearsWhiteOnlyUntilTheFirstPaint)
{
    Window window;
    auto presenter = X11Presenter::Attach(&window);
    if (!presenter)
        return;  // a 16-bit screen: the first test holds that there is none
    window.winId();  // the window made, not yet mapped
    presenter->LetServerClearWhite(true);
    EXPECT_TRUE(presenter->ServerClearsWhite());
    ShowAndWait(window);
    const qreal ratio = window.devicePixelRatioF();
    QImage white(window.size() * ratio, QImage::Format_RGB32);
    white.fill(Qt::white);
    {
        SCOPED_TRACE("mapped, nothing shown");
        ExpectWindowShows(window, white);
    }

    DeviceSurface surface(window.width(), window.height(), 32, ratio, {});
    FillPattern(surface);
    const auto clearWhole = [&window] {
        xcb_clear_area(Connection(), 0, static_cast<xcb_window_t>(window.winId()), 0, 0, 0, 0);
        // A round trip: the clearing is done once the answer is here.
        std::free(xcb_get_input_focus_reply(Connection(), xcb_get_input_focus(Connection()), nullptr));
    };
    ASSERT_TRUE(presenter->Show(&surface, window.rect(), nullptr));
    clearWhole();
    {
        SCOPED_TRACE("cleared while the server still clears white");
        ExpectWindowShows(window, white);
    }

    presenter->LetServerClearWhite(false);
    EXPECT_FALSE(presenter->ServerClearsWhite());
    ASSERT_TRUE(presenter->Show(&surface, window.rect(), nullptr));
    clearWhole();
    SCOPED_TRACE("cleared after the first paint");
    ExpectWindowShows(window, surface.Image());
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
    {
        std::fprintf(stderr, "no X server (DISPLAY): run under xvfb-run\n");
        return 1;
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
