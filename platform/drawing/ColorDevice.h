#pragma once

#include "AfxDefs.h"

#include <cstdint>

// How a display of a given depth shows a colour. At 32 bits it shows every
// colour as it is; at 16 bits it keeps 5, 6 and 5 bits of red, green and blue
// (so the guide's grey (92, 92, 92) shows as (90, 93, 90));
// at 8 bits it picks the nearest of a small fixed palette, as a palette display
// does for a program that brings no palette of its own.
class ColorDevice
{
public:
    explicit ColorDevice(int depth = 32);

    int Depth() const { return m_depth; }
    COLORREF Nearest(COLORREF color) const;

private:
    int m_depth;
};
