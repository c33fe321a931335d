#include "X11SharedPixels.h"

#include <QGuiApplication>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <cstdlib>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older C libraries lack the name
#endif

namespace {

class X11SharedPixels final : public PixelMemory
{
public:
    X11SharedPixels(xcb_connection_t* connection, xcb_shm_seg_t segment, xcb_void_cookie_t attach, std::uint8_t* bits)
        : m_connection(connection)
        , m_segment(segment)
        , m_attach(attach)
        , m_bits(bits)
    {
    }

    ~X11SharedPixels() override
    {
        // The server lets go when it comes to this request, after every
        // image it was asked to read from here before; our own mapping can
        // go at once, the segment lives on until the server's goes.
        if (Attached())
        {
            xcb_shm_detach(m_connection, m_segment);
            xcb_flush(m_connection);
        }
        shmdt(m_bits);
    }

    std::uint8_t* Bits() const override { return m_bits; }
    xcb_connection_t* Connection() const { return m_connection; }
    // 0 where the server refused the memory: what is shown from it then goes
    // through the connection like any other.
    xcb_shm_seg_t Segment() const { return Attached() ? m_segment : 0; }

private:
    // The server's answer to the attach is taken when it is first needed,
    // by the first show: by then the server has answered (the surface was
    // cleared and drawn meanwhile), where waiting for it at once cost a
    // round trip behind whatever else the server had to do. Checked, so
    // that a refusal comes back here and never reaches Qt's error handler
    // (which would print it).
    bool Attached() const
    {
        if (!m_checked)
        {
            m_checked = true;
            xcb_generic_error_t* error = xcb_request_check(m_connection, m_attach);
            m_attached = !error;
            std::free(error);
        }
        return m_attached && !xcb_connection_has_error(m_connection);
    }

    xcb_connection_t* m_connection;
    xcb_shm_seg_t m_segment;
    xcb_void_cookie_t m_attach;
    std::uint8_t* m_bits;
    mutable bool m_checked = false;
    mutable bool m_attached = false;
};

std::unique_ptr<PixelMemory> Attach(xcb_connection_t* c, std::size_t bytes)
{
    if (xcb_connection_has_error(c))
        return nullptr;
    // A System V segment rather than a file descriptor: it works with every
    // server version, and a server on another machine simply refuses it
    // (passing a descriptor over TCP would break the connection instead).
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0)
        return nullptr;
    void* bits = shmat(id, nullptr, 0);
    if (bits == reinterpret_cast<void*>(-1))
    {
        shmctl(id, IPC_RMID, nullptr);
        return nullptr;
    }
    const xcb_shm_seg_t segment = xcb_generate_id(c);
    const xcb_void_cookie_t attach = xcb_shm_attach_checked(c, segment, std::uint32_t(id), 0);
    xcb_flush(c);
    // Marked for removal at once: the segment goes when the last one lets
    // go, so nothing is left behind however the program ends. Linux lets
    // the server attach a segment so marked while we still hold it.
    shmctl(id, IPC_RMID, nullptr);
    // Every page is written at once (the surface is cleared to white):
    // asking for them all in one call costs about half what a fault for
    // each does. A kernel before 5.14 says no, and they come by faults.
    madvise(bits, bytes, MADV_POPULATE_WRITE);
    return std::make_unique<X11SharedPixels>(c, segment, attach, static_cast<std::uint8_t*>(bits));
}

}  // namespace

PixelMemorySource X11SharedPixelSource(QWidget* widget)
{
    if (!widget || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || xcb_connection_has_error(c))
        return {};
    // Qt's platform plugin has asked for the extension already: no round trip.
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (!shm || !shm->present)
        return {};
    return [c](std::size_t bytes) { return Attach(c, bytes); };
}

std::uint32_t X11SharedSegment(const PixelMemory* memory, const void* connection)
{
    const auto* shared = dynamic_cast<const X11SharedPixels*>(memory);
    return shared && shared->Connection() == connection ? shared->Segment() : 0;
}
