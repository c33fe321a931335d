#pragma once

#include <functional>

// SIGTERM, SIGHUP and SIGINT (the session ending, the terminal closing,
// Ctrl+C) end the program as their default action would, with the exit
// status that says so, but first `beforeEnd` runs on the main thread (the
// profile saved). A signal the program was started with ignoring (SIGINT in
// a shell's background job) stays ignored. Needs the application object.
void AfxEndOnSignals(void (*beforeEnd)());

// While one lives, its action runs on the main thread when such a signal
// ends the program, before `beforeEnd` (the latest made first): what must not
// be left half done, such as a print job CUPS is still receiving.
class AfxBeforeSignalEnd
{
public:
    explicit AfxBeforeSignalEnd(std::function<void()> action);
    ~AfxBeforeSignalEnd();
    AfxBeforeSignalEnd(const AfxBeforeSignalEnd&) = delete;
    AfxBeforeSignalEnd& operator=(const AfxBeforeSignalEnd&) = delete;

private:
    std::function<void()> m_action;
};
