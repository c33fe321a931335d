#pragma once

// The framework on Qt's offscreen platform: views shown and saved without a
// display, and seams standing in for the user. What the tests, the
// benchmarks and the package's screenshots start from.

#include "AfxSeams.h"

class CView;

// Starts Qt on its offscreen platform, once per process.
void AfxTestInitialize();
// Ends Qt again; call it last in main.
void AfxTestShutdown();
// Runs every queued event, paints included, until none is left.
void AfxTestPumpMessages();
// Gives a view a window of its own with the given client size, and shows it.
void AfxTestShowView(CView* view, int width, int height);
// Saves what a view's surface holds as a PNG file; false when it cannot.
bool AfxTestSaveView(CView* view, const char* path);
// Shows a view inside a frame of width x height as the program draws its
// own where nobody draws one: our caption bar, the menu bar of a menu
// resource, and the view below them.
void AfxTestShowFramedView(CView* view, unsigned menuId, int width, int height);
// Saves that frame as a PNG file, the caption bar holding the caption, in the
// desktop's light palette or the one a dark desktop gets; false when it cannot.
bool AfxTestSaveFramedView(CView* view, const char* caption, bool dark, const char* path);

// Seams in force while this object lives: it starts as a copy of those in
// force when it is made (a harness's, say), so a test adds to them, and it
// puts those back as it goes, however its scope ends. Made and ended in
// nested order.
class AfxTestSeams : public AfxSeams
{
public:
    AfxTestSeams()
        : AfxSeams(AfxActiveSeams())
        , m_outer(AfxExchangeSeams(this))
    {
    }
    ~AfxTestSeams() { AfxExchangeSeams(m_outer); }
    AfxTestSeams(const AfxTestSeams&) = delete;
    AfxTestSeams& operator=(const AfxTestSeams&) = delete;

private:
    AfxSeams* m_outer;
};

// Seams for a run nobody watches: every box answered OK, every sound dropped.
class AfxQuietSeams : public AfxTestSeams
{
public:
    AfxQuietSeams()
    {
        messageBox = [](const CString&, const CString&) { return 1; };
        sound = [](const void*, std::size_t) {};
    }
};
