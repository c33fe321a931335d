#pragma once

#include <utility>
#include <vector>

// The scanline flood fill that the screen's surface and the printed page's
// recording share, on a grid of width x height from (seedX, seedY).
// `open(x, y)` says whether a pixel is still to be filled (inside the border
// and not yet filled); `fillRun(y, left, right)` fills the run of pixels from
// left to right on row y, after which `open` must be false for each of them.
// The stack holds one seed per run of open pixels on a neighbouring row, so
// it stays small whatever the shape.
template <class Open, class FillRun>
void ScanlineFill(int width, int height, int seedX, int seedY, Open open, FillRun fillRun)
{
    std::vector<std::pair<int, int>> stack{{seedX, seedY}};
    while (!stack.empty())
    {
        const auto [x, y] = stack.back();
        stack.pop_back();
        if (!open(x, y))
            continue;
        int left = x, right = x;
        while (left > 0 && open(left - 1, y))
            --left;
        while (right < width - 1 && open(right + 1, y))
            ++right;
        fillRun(y, left, right);
        for (const int ny : {y - 1, y + 1})
        {
            if (ny < 0 || ny >= height)
                continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i)
            {
                const bool o = open(i, ny);
                if (o && !inRun)
                    stack.emplace_back(i, ny);
                inRun = o;
            }
        }
    }
}
