#pragma once

// A view on the offscreen platform with its message boxes and sounds recorded.

#include "AfxTesting.h"
#include "CDC.h"
#include "PravellView.h"
#include "Resources.h"

#include <memory>
#include <string>
#include <vector>

struct ViewHarness
{
    struct Event
    {
        std::string kind;  // "box" or "sound"
        std::string text;  // the box's text, or the sound's resource id
        COLORREF frameShown = 0;  // the board's frame pixel at that moment
    };

    // First, so it goes last: the view may still play or say something as it goes.
    AfxTestSeams seams;

    explicit ViewHarness(const PravellProgram& program, int depth = 32, int width = 800, int height = 560);
    ~ViewHarness();

    CPravellView& View() { return *view; }
    COLORREF Pixel(int x, int y) { return CClientDC(view.get()).GetPixel(x, y); }
    COLORREF Nearest(COLORREF c) { return CClientDC(view.get()).GetNearestColor(c); }
    int Count(const std::string& kind, const std::string& text) const;
    void Repaint();

    std::unique_ptr<CPravellView> view;
    std::vector<Event> events;
};
