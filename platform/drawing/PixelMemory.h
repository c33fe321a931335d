#pragma once

// Private to the platform layer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// The memory a surface keeps its pixels in. Ordinary memory unless the window
// system offers memory it shares with the display, so that showing the
// surface copies nothing (X11's shared memory).
class PixelMemory
{
public:
    virtual ~PixelMemory() = default;
    virtual std::uint8_t* Bits() const = 0;
};

// Memory of at least `bytes`, or none when it cannot be had: the surface then
// keeps its pixels in ordinary memory.
using PixelMemorySource = std::function<std::unique_ptr<PixelMemory>(std::size_t bytes)>;
