#include "StandardError.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>

void AfxSayOnStandardError(const std::string& line)
{
    // A write of at most PIPE_BUF bytes to a pipe goes whole or not at all,
    // and poll's POLLOUT promises room for that much.
    const std::string text = line.substr(0, PIPE_BUF - 1) + "\n";
    pollfd target{STDERR_FILENO, POLLOUT, 0};
    if (poll(&target, 1, 0) != 1 || (target.revents & (POLLERR | POLLHUP | POLLNVAL)) || !(target.revents & POLLOUT))
        return;
    // A reader gone between the poll and the write raises SIGPIPE: held
    // back here, and taken if it came.
    sigset_t brokenPipe, before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    if (write(STDERR_FILENO, text.data(), text.size()) < 0 && errno == EPIPE)
    {
        const timespec now{};
        sigtimedwait(&brokenPipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}
