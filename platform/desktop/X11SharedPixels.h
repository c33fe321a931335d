#pragma once

// Private to the platform layer: includes Qt.

#include "PixelMemory.h"

#include <cstdint>

class QWidget;

// Memory for a view's surface that the X server reads itself (MIT-SHM), so
// that showing the board sends a request of a few bytes instead of every
// pixel through the connection: at 1280x1024 a first paint no longer copies
// 5 MB through the socket, at 3840x2160 33 MB.
//
// None (an empty source) where the widget is not on X11 or the server has no
// MIT-SHM. Memory the server turns out not to attach (a server on another
// machine) is shown through the connection, as ordinary memory is.
PixelMemorySource X11SharedPixelSource(QWidget* widget);

// The segment the server knows the memory by, when it is shared memory
// attached on this connection; 0 otherwise.
std::uint32_t X11SharedSegment(const PixelMemory* memory, const void* connection);
