#include "ServerDecorations.h"

#include <wayland-client.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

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
        // Never closed: the library stays for the whole run, Qt's anyway.
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        const auto find = [library](auto& symbol, const char* name) {
            symbol = reinterpret_cast<std::remove_reference_t<decltype(symbol)>>(dlsym(library, name));
            return symbol != nullptr;
        };
        return find(connect, "wl_display_connect") && find(roundtrip, "wl_display_roundtrip") &&
               find(disconnect, "wl_display_disconnect") && find(marshal, "wl_proxy_marshal_flags") &&
               find(version, "wl_proxy_get_version") && find(addListener, "wl_proxy_add_listener") &&
               find(destroy, "wl_proxy_destroy") && find(registryInterface, "wl_registry_interface");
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
