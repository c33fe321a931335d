#include "X11Presenter.h"

#include "DeviceSurface.h"
#include "X11SharedPixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A band small enough to stay in the cache while it is copied, painted over
// and sent, and well under any server's request limit.
constexpr std::size_t kBandBytes = 256 * 1024;
constexpr std::size_t kPutImageHeader = 24;
constexpr std::uint32_t kWhite = 0xFFFFFF;

xcb_connection_t* Connection(void* c)
{
    return static_cast<xcb_connection_t*>(c);
}

bool HostIsLittleEndian()
{
    const std::uint16_t probe = 1;
    std::uint8_t first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 1;
}

// Our pixels are 32-bit words 0xffRRGGBB in the host's order; a server that
// keeps depth 24 (or 32) in 32-bit pixels of that byte order takes them as
// they are.
bool ServerTakesOurPixels(xcb_connection_t* c, std::uint8_t depth)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const std::uint8_t ourOrder = HostIsLittleEndian() ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != ourOrder)
        return false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == depth)
            return it.data->bits_per_pixel == 32;
    return false;
}

// The visual's depth when it is true colour with red, green and blue in the
// bytes our pixels have them; 0 otherwise.
std::uint8_t DepthOfOurVisual(xcb_connection_t* c, xcb_visualid_t visual)
{
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(c)); screens.rem; xcb_screen_next(&screens))
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths))
            for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                {
                    const bool ours = v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                                      v.data->green_mask == 0x00FF00 && v.data->blue_mask == 0x0000FF;
                    return ours ? depths.data->depth : 0;
                }
    return 0;
}

// The window's device pixels that a logical rectangle touches.
QRect DeviceCover(const QRect& logical, qreal ratio)
{
    return QRect(QPoint(int(std::floor(logical.left() * ratio)), int(std::floor(logical.top() * ratio))),
                 QPoint(int(std::ceil((logical.right() + 1) * ratio)) - 1, int(std::ceil((logical.bottom() + 1) * ratio)) - 1));
}

}  // namespace

std::unique_ptr<X11Presenter> X11Presenter::For(QWidget* widget)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || xcb_connection_has_error(c))
        return nullptr;
    // Qt gives a plain widget the screen's own visual; the window's real one
    // is checked again when it first shows.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::uint8_t depth = screen ? DepthOfOurVisual(c, screen->root_visual) : 0;
    if (!depth || !ServerTakesOurPixels(c, depth))
        return nullptr;
    return std::unique_ptr<X11Presenter>(new X11Presenter(widget, c, depth));
}

std::unique_ptr<X11Presenter> X11Presenter::Attach(QWidget* widget)
{
    auto presenter = For(widget);
    if (presenter)
    {
        // Its own window, without making its parents windows of their own.
        widget->setAttribute(Qt::WA_DontCreateNativeAncestors);
        widget->setAttribute(Qt::WA_NativeWindow);
        widget->setAttribute(Qt::WA_PaintOnScreen);
    }
    return presenter;
}

void X11Presenter::Detach(std::unique_ptr<X11Presenter>& presenter, QWidget* widget)
{
    presenter.reset();
    widget->setAttribute(Qt::WA_PaintOnScreen, false);
    widget->update();
}

X11Presenter::X11Presenter(QWidget* widget, void* connection, std::uint8_t depth)
    : m_widget(widget)
    , m_connection(connection)
    , m_depth(depth)
{
    const std::size_t serverLimit = std::size_t(xcb_get_maximum_request_length(Connection(m_connection))) * 4;
    m_maxRequestBytes = std::max<std::size_t>(serverLimit - kPutImageHeader, 4);
    m_maxBandBytes = std::min(kBandBytes, m_maxRequestBytes);
}

X11Presenter::~X11Presenter()
{
    // A window given back to Qt's painting is cleared by nobody again.
    if (m_serverClearsWhite)
        LetServerClearWhite(false);
    xcb_connection_t* c = Connection(m_connection);
    if (m_gc && !xcb_connection_has_error(c))
    {
        xcb_free_gc(c, m_gc);
        xcb_flush(c);
    }
}

void X11Presenter::LetServerClearWhite(bool white)
{
    xcb_connection_t* c = Connection(m_connection);
    const auto window = static_cast<xcb_window_t>(m_widget->internalWinId());
    if (!window || xcb_connection_has_error(c))
        return;
    // The pixel is white in the visual For() found on the screen, which Qt
    // gives a plain widget's window.
    const std::uint32_t value = white ? kWhite : std::uint32_t(XCB_BACK_PIXMAP_NONE);
    xcb_change_window_attributes(c, window, white ? XCB_CW_BACK_PIXEL : XCB_CW_BACK_PIXMAP, &value);
    m_serverClearsWhite = white;
}

bool X11Presenter::Ready()
{
    xcb_connection_t* c = Connection(m_connection);
    const auto window = static_cast<xcb_window_t>(m_widget->winId());
    if (window == m_gcWindow)
        return true;
    // First show on this window: it must really have our pixels' visual.
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    if (!attributes || DepthOfOurVisual(c, attributes->visual) != m_depth)
        return false;
    if (m_gc)
        xcb_free_gc(c, m_gc);
    m_gc = xcb_generate_id(c);
    const std::uint32_t values[] = {kWhite, 0};
    xcb_create_gc(c, m_gc, window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
    m_gcWindow = window;
    return true;
}

bool X11Presenter::Show(const DeviceSurface* surface, const QRect& area, const OverlayPainter& overlay)
{
    xcb_connection_t* c = Connection(m_connection);
    if (xcb_connection_has_error(c))
        return true;  // the display has gone: nothing to show anything on
    if (!Ready())
        return false;
    const qreal ratio = m_widget->devicePixelRatioF();
    const QRect logical = area.intersected(m_widget->rect());
    const QRect shown = surface ? logical.intersected(QRect(0, 0, surface->Width(), surface->Height())) : QRect();
    // White where the surface does not reach yet (a resize whose paint has
    // not run).
    for (const QRect& uncovered : QRegion(logical).subtracted(QRegion(shown)))
        FillWhite(uncovered);
    if (!shown.isEmpty())
    {
        if (qFuzzyCompare(ratio, surface->Scale()))
            Put(*surface, surface->DeviceArea(shown), overlay);
        else
            PutScaled(*surface, shown, overlay);
    }
    xcb_flush(c);
    return true;
}

bool X11Presenter::Paint(const QRect& area, const OverlayPainter& paint)
{
    xcb_connection_t* c = Connection(m_connection);
    if (xcb_connection_has_error(c))
        return true;
    if (!Ready())
        return false;
    const qreal ratio = m_widget->devicePixelRatioF();
    const QRect device = DeviceCover(area.intersected(m_widget->rect()), ratio);
    if (device.isEmpty())
        return true;
    const std::size_t rowBytes = std::size_t(device.width()) * 4;
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, m_maxBandBytes / rowBytes));
    m_band.resize(std::size_t(device.width()) * std::size_t(std::min(bandRows, device.height())));
    auto* band = reinterpret_cast<std::uint8_t*>(m_band.data());
    for (int top = device.top(); top <= device.bottom(); top += bandRows)
    {
        const int rows = std::min(bandRows, device.bottom() - top + 1);
        {
            QImage image(band, device.width(), rows, int(rowBytes), QImage::Format_RGB32);
            QPainter painter(&image);
            painter.translate(-device.left(), -top);
            painter.scale(ratio, ratio);
            paint(painter);
        }
        Send(band, QRect(device.left(), top, device.width(), rows));
    }
    xcb_flush(c);
    return true;
}

void X11Presenter::FillWhite(const QRect& logicalArea)
{
    const QRect deviceArea = DeviceCover(logicalArea, m_widget->devicePixelRatioF());
    const xcb_rectangle_t r{static_cast<std::int16_t>(deviceArea.x()), static_cast<std::int16_t>(deviceArea.y()),
                            static_cast<std::uint16_t>(deviceArea.width()),
                            static_cast<std::uint16_t>(deviceArea.height())};
    xcb_poly_fill_rectangle(Connection(m_connection), m_gcWindow, m_gc, 1, &r);
}

void X11Presenter::Put(const DeviceSurface& surface, const QRect& deviceArea, const OverlayPainter& overlay)
{
    const QImage& image = surface.Image();
    const QRect area = deviceArea.intersected(image.rect());
    if (area.isEmpty())
        return;
    const int width = area.width();
    const std::size_t rowBytes = std::size_t(width) * 4;
    // Pixels the server shares with us: it reads them where they are. Not
    // once a copy of the image was written to, which gave the image bits of
    // its own.
    const std::uint32_t segment = X11SharedSegment(surface.Memory(), m_connection);
    if (!overlay && segment && image.constBits() == surface.Memory()->Bits())
    {
        xcb_shm_put_image(Connection(m_connection), m_gcWindow, m_gc, static_cast<std::uint16_t>(image.width()),
                          static_cast<std::uint16_t>(image.height()), static_cast<std::uint16_t>(area.x()),
                          static_cast<std::uint16_t>(area.y()), static_cast<std::uint16_t>(width),
                          static_cast<std::uint16_t>(area.height()), static_cast<std::int16_t>(area.x()),
                          static_cast<std::int16_t>(area.y()), m_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
        return;
    }
    if (!overlay && area.width() == image.width() && std::size_t(image.bytesPerLine()) == rowBytes)
    {
        // Whole rows lie one after another in the surface: straight from it,
        // in as few requests as the server takes (a first paint is one or two).
        const int requestRows = static_cast<int>(std::max<std::size_t>(1, m_maxRequestBytes / rowBytes));
        for (int top = area.top(); top <= area.bottom(); top += requestRows)
            Send(image.constScanLine(top), QRect(0, top, width, std::min(requestRows, area.bottom() - top + 1)));
        return;
    }
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, m_maxBandBytes / rowBytes));
    m_band.resize(std::size_t(width) * std::size_t(std::min(bandRows, area.height())));
    for (int top = area.top(); top <= area.bottom(); top += bandRows)
    {
        const int rows = std::min(bandRows, area.bottom() - top + 1);
        auto* band = reinterpret_cast<std::uint8_t*>(m_band.data());
        for (int r = 0; r < rows; ++r)
            std::memcpy(band + std::size_t(r) * rowBytes, image.constScanLine(top + r) + std::size_t(area.left()) * 4,
                        rowBytes);
        if (overlay)
        {
            QImage over(band, width, rows, int(rowBytes), QImage::Format_RGB32);
            QPainter painter(&over);
            painter.translate(-area.left(), -top);
            painter.scale(surface.Scale(), surface.Scale());
            overlay(painter);
        }
        Send(band, QRect(area.left(), top, width, rows));
    }
}

void X11Presenter::PutScaled(const DeviceSurface& surface, const QRect& area, const OverlayPainter& overlay)
{
    // Only while a window moves between screens of different density, until
    // the surface is made again for the new one.
    const qreal ratio = m_widget->devicePixelRatioF();
    const QRect device = DeviceCover(area, ratio);
    QImage scaled(device.size(), QImage::Format_RGB32);
    {
        QPainter painter(&scaled);
        painter.translate(-device.left(), -device.top());
        painter.scale(ratio, ratio);
        painter.drawImage(QRectF(area), surface.Image(), QRectF(surface.DeviceArea(area)));
        if (overlay)
            overlay(painter);
    }
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, m_maxBandBytes / std::size_t(scaled.bytesPerLine())));
    for (int top = 0; top < scaled.height(); top += bandRows)
        Send(scaled.constScanLine(top),
             QRect(device.left(), device.top() + top, device.width(), std::min(bandRows, scaled.height() - top)));
}

void X11Presenter::Send(const std::uint8_t* rows, const QRect& deviceArea)
{
    const std::uint32_t bytes = std::uint32_t(deviceArea.width()) * std::uint32_t(deviceArea.height()) * 4;
    xcb_put_image(Connection(m_connection), XCB_IMAGE_FORMAT_Z_PIXMAP, m_gcWindow, m_gc,
                  static_cast<std::uint16_t>(deviceArea.width()), static_cast<std::uint16_t>(deviceArea.height()),
                  static_cast<std::int16_t>(deviceArea.x()), static_cast<std::int16_t>(deviceArea.y()), 0, m_depth,
                  bytes, rows);
}
