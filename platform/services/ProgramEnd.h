#pragma once

#include <functional>

// The program ends once. Whatever ends it (the main thread leaving, a signal,
// a thread that hears the display has gone) first takes the end for its own
// thread: the last save of the profile and the last words happen there alone,
// and any other thread that comes to end the program meanwhile waits until the
// process has gone. So no two threads ever save at once, and no end cuts
// another's save short and leaves its temporary file behind.

// Takes the end for the calling thread. False when this thread holds it
// already (an end heard again while ending): it is then the caller's to
// finish. Called on a thread while another holds the end, it never returns.
bool AfxTakeProgramEnd();

// While one lives, its action runs when the program ends abruptly (a signal,
// the display lost), the latest made first, on the thread that ends it: what
// must not be left half done, such as a print job CUPS is still making.
class AfxBeforeAbruptEnd
{
public:
    explicit AfxBeforeAbruptEnd(std::function<void()> action);
    ~AfxBeforeAbruptEnd();
    AfxBeforeAbruptEnd(const AfxBeforeAbruptEnd&) = delete;
    AfxBeforeAbruptEnd& operator=(const AfxBeforeAbruptEnd&) = delete;

private:
    std::function<void()> m_action;
};

// Runs the actions of the AfxBeforeAbruptEnd alive now; for the thread that
// has taken the end.
void AfxRunBeforeAbruptEnd();
