#include "ServerDecorations.h"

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

bool AskCompositor()
{
    // The compositor Qt connected to: WAYLAND_DISPLAY, as Qt reads it.
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    if (wl_registry* registry = wl_display_get_registry(display))
    {
        wl_registry_add_listener(registry, &kListener, &offered);
        // One round trip: the registry announces every global before it ends.
        wl_display_roundtrip(display);
        wl_registry_destroy(registry);
    }
    wl_display_disconnect(display);
    return offered;
}

}  // namespace

bool CompositorDrawsDecorations()
{
    static const bool offered = AskCompositor();
    return offered;
}
