#pragma once

// Private to the platform layer: includes Qt.

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class DeviceSurface;
class QPainter;
class QWidget;

// Puts a view's surface straight onto its own X11 window, so that the pixels
// the game draws and reads back are the only full-size copy of the board in
// the program: Qt's window buffer never holds the view's part of the window.
//
// A surface in memory the server shares (X11SharedPixels) is read by the
// server where it is. Otherwise whole rows go out straight from the surface.
// Anything else, and whatever has something laid over it, goes a band of
// rows at a time through a small reused buffer, where what the view lays
// over the board (rings, labels) is painted on the way: the surface itself
// never holds them.
class X11Presenter
{
public:
    // Lays things over the board, in the view's logical pixels.
    using OverlayPainter = std::function<void(QPainter&)>;

    // A presenter for the widget, or none where the window's pixels are not
    // the surface's own (no X11, another pixel format, another byte order):
    // the widget then paints through Qt as any other.
    static std::unique_ptr<X11Presenter> For(QWidget* widget);
    // The same, and the widget made a window of its own that Qt never
    // paints (its paintEngine must then return none).
    static std::unique_ptr<X11Presenter> Attach(QWidget* widget);
    // Gives the widget back to Qt's painting, when Show or Paint found its
    // window not to take the surface's pixels after all.
    static void Detach(std::unique_ptr<X11Presenter>& presenter, QWidget* widget);
    ~X11Presenter();

    // Shows the logical area of the surface on the widget's window; what lies
    // outside the surface (a resize whose paint has not run yet) shows white.
    // No surface shows all white. False when the window turns out not to
    // take the surface's pixels: the widget must paint through Qt instead.
    bool Show(const DeviceSurface* surface, const QRect& area, const OverlayPainter& overlay);

    // Paints the logical area of the window with `paint`, a band at a time,
    // in the widget's logical pixels: for a widget whose picture is made as
    // it is shown, never held whole.
    bool Paint(const QRect& area, const OverlayPainter& paint);

    // While true, the X server clears the window to white itself, as it maps
    // and wherever it is exposed: for the time before the view's first
    // paint, when there is nothing of ours to show, and a fill of our own
    // would be one more change of the screen for a compositor (and anyone
    // grabbing the screen) to take in before the board's. Afterwards the
    // server clears nothing, Qt's way, so an exposed board is not flashed
    // white before it is shown again. Set it before the window maps.
    void LetServerClearWhite(bool white);
    bool ServerClearsWhite() const { return m_serverClearsWhite; }

private:
    X11Presenter(QWidget* widget, void* connection, std::uint8_t depth);
    bool Ready();
    void FillWhite(const QRect& logicalArea);
    void Put(const DeviceSurface& surface, const QRect& deviceArea, const OverlayPainter& overlay);
    void PutScaled(const DeviceSurface& surface, const QRect& area, const OverlayPainter& overlay);
    void Send(const std::uint8_t* rows, const QRect& deviceArea);

    QWidget* m_widget;
    void* m_connection;
    std::uint8_t m_depth;
    std::uint32_t m_gc = 0;
    std::uint32_t m_gcWindow = 0;
    bool m_serverClearsWhite = false;
    std::size_t m_maxRequestBytes;
    std::size_t m_maxBandBytes;
    std::vector<std::uint32_t> m_band;
};
