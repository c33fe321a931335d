/*
 * Hosts a view on the offscreen platform and routes its message boxes and sounds into an event
 * list. The constructor installs the seams before creating and showing the view. The destructor
 * destroys the view before turning off the kept shown copy. Count and Repaint query the events and
 * redraw the view afterwards.
 */
#include "ViewHarness.h"

#include "ViewFactory.h"

#include <algorithm>

ViewHarness::ViewHarness(const PravellProgram& program, int depth, int width, int height)
{
    AfxSetResourceModule(&ResourcesFor(program));
    seams.viewSurfaceDepth = depth;
    AfxTestKeepShownCopy(true);
    seams.messageBox = [this](const CString& text, const CString&) {
        // What the board holds at that moment: drawn before the box, or not.
        events.push_back({"box", text.Str(), view ? Pixel(View().Layout().m_nBoardLeft, 200) : 0});
        // This 1 is the answer the box returns to its caller.
        return 1;
    };
    seams.sound = [this](const void* image, std::size_t) {
        const AfxResourceModule* module = AfxGetResourceModule();
        // A sound is identified by pointer identity against the current module's data entries. An
        // image not found among them records nothing.
        for (std::size_t i = 0; i < module->dataCount; ++i)
            if (module->data[i].data == image)
                events.push_back({"sound", std::to_string(module->data[i].id)});
    };
    view = NewView(program);
    AfxTestShowView(view.get(), width, height);
    AfxTestPumpMessages();
}

ViewHarness::~ViewHarness()
{
    // The view goes first, so anything it shows or plays while being destroyed still reaches the
    // seams and the event list.
    view.reset();
    AfxTestKeepShownCopy(false);
}

int ViewHarness::Count(const std::string& kind, const std::string& text) const
{
    // Both kind and text must match exactly.
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const Event& e) { return e.kind == kind && e.text == text; }));
}

void ViewHarness::Repaint()
{
    // Invalidate only marks the view; the pump does the actual painting.
    view->Invalidate();
    AfxTestPumpMessages();
}
