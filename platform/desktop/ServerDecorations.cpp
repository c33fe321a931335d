#include "ServerDecorations.h"

#include "LoadedLibrary.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace {

void OnGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void OnGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kListener = {OnGlobal, OnGlobalRemoved};

// The Wayland client library, looked up when the question comes, which is
// only on Wayland: Qt's Wayland plugin has it loaded by then, and on X11 the
// program never maps it (nor the library it brings along).
struct WaylandClient
{
    decltype(&wl_display_connect) connect = nullptr;
    decltype(&wl_display_roundtrip) roundtrip = nullptr;
    decltype(&wl_display_disconnect) disconnect = nullptr;
    decltype(&wl_proxy_marshal_flags) marshal = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    const wl_interface* registryInterface = nullptr;

    bool Load()
    {
        const LoadedLibrary library("libwayland-client.so.0");
        return library.Find(connect, "wl_display_connect") && library.Find(roundtrip, "wl_display_roundtrip") &&
               library.Find(disconnect, "wl_display_disconnect") && library.Find(marshal, "wl_proxy_marshal_flags") &&
               library.Find(version, "wl_proxy_get_version") && library.Find(addListener, "wl_proxy_add_listener") &&
               library.Find(destroy, "wl_proxy_destroy") && library.Find(registryInterface, "wl_registry_interface");
    }
};

bool AskCompositor()
{
    WaylandClient wl;
    if (!wl.Load())
        return false;
    // The compositor Qt connected to: WAYLAND_DISPLAY, as Qt reads it.
    wl_display* display = wl.connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    // What wl_display_get_registry, wl_registry_add_listener and
    // wl_registry_destroy do, through the library looked up.
    auto* const displayProxy = reinterpret_cast<wl_proxy*>(display);
    if (wl_proxy* registry = wl.marshal(displayProxy, WL_DISPLAY_GET_REGISTRY, wl.registryInterface,
                                        wl.version(displayProxy), 0, nullptr))
    {
        wl.addListener(registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&kListener)),
                       &offered);
        // One round trip: the registry announces every global before it ends.
        wl.roundtrip(display);
        wl.destroy(registry);
    }
    wl.disconnect(display);
    return offered;
}

}  // namespace

bool CompositorDrawsDecorations()
{
    static const bool offered = AskCompositor();
    return offered;
}
