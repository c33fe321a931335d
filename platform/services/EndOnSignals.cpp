#include "EndOnSignals.h"

#include "ProgramEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace {

int g_signalPipe[2] = {-1, -1};
void (*g_beforeEnd)() = nullptr;

// Only what is safe in a signal handler: the signal's number down the pipe,
// for the main thread to act on.
void PassOn(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t sent = ::write(g_signalPipe[1], &number, 1);
}

void EndFor(int signal)
{
    // Taken already by this thread, the program is on its way out and has
    // saved what it keeps: the signal ends it at once.
    if (AfxTakeProgramEnd())
    {
        AfxRunBeforeAbruptEnd();
        if (g_beforeEnd)
            g_beforeEnd();
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

int AfxEndOnSignals(void (*beforeEnd)())
{
    if (g_signalPipe[0] >= 0)
        return g_signalPipe[0];
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    g_beforeEnd = beforeEnd;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
    {
        struct sigaction before{};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        struct sigaction action{};
        action.sa_handler = PassOn;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
    return g_signalPipe[0];
}

void AfxEndForPendingSignal()
{
    unsigned char number = 0;
    if (g_signalPipe[0] >= 0 && ::read(g_signalPipe[0], &number, 1) == 1)
        EndFor(number);
}
