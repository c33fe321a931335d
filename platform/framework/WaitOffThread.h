#pragma once

// Private to the platform layer: includes Qt.

#include <QCoreApplication>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// Set once by the worker; the waiting thread wakes the moment it is, not at
// the end of its next pause.
class AfxDoneSignal
{
public:
    void Set()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
    }
    bool IsSet()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_done;
    }
    // True once set; waits at most `most` for it.
    bool WaitFor(std::chrono::milliseconds most)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, most, [this] { return m_done; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
};

// Runs work that may wait on another service (CUPS) on a thread of its own.
// Meanwhile the windows go on painting and answering the window system, but
// take no input: nothing starts a second job or changes the game under it.
template <class Work>
auto AfxWaitOffThread(Work work) -> decltype(work())
{
    std::optional<decltype(work())> result;
    AfxDoneSignal done;
    std::thread worker([&] {
        result.emplace(work());
        done.Set();
    });
    while (!done.IsSet())
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        done.WaitFor(std::chrono::milliseconds(10));
    }
    worker.join();
    return std::move(*result);
}

// How many times the thread `tid` of this process has been put to sleep and
// woken, or preempted: a thread blocked on a socket adds one each time an
// answer wakes it. Nothing when the system does not tell.
inline std::optional<unsigned long long> AfxThreadWakeups(pid_t tid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/status", static_cast<int>(tid));
    std::FILE* file = std::fopen(path, "re");
    if (!file)
        return std::nullopt;
    unsigned long long total = 0;
    int found = 0;
    char line[256];
    while (std::fgets(line, sizeof line, file))
    {
        unsigned long long count = 0;
        if (std::sscanf(line, "voluntary_ctxt_switches: %llu", &count) == 1 ||
            std::sscanf(line, "nonvoluntary_ctxt_switches: %llu", &count) == 1)
            total += count, ++found;
    }
    std::fclose(file);
    return found == 2 ? std::optional(total) : std::nullopt;
}

// The same for work that may never end (a call into a library that asks CUPS
// several things, each without a deadline). It gives up and returns nothing
// once the work's thread has not woken for `silence` seconds (no answer came),
// or after `most` in all: a slow CUPS that keeps answering is waited for, one
// that stopped is not. Where the system does not tell when a thread wakes, it
// gives up after twice `silence`. The work is left to finish, or not, on its
// own, so it must own what it uses: capture by value.
template <class Work>
auto AfxWaitOffThreadWhileAnswered(double silence, double most, Work work) -> std::optional<decltype(work())>
{
    using Result = decltype(work());
    using Clock = std::chrono::steady_clock;
    struct Shared
    {
        std::optional<Result> result;
        AfxDoneSignal done;
        std::atomic<pid_t> thread{0};
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, work]() mutable {
        shared->thread = static_cast<pid_t>(::syscall(SYS_gettid));
        shared->result.emplace(work());
        shared->done.Set();
    }).detach();
    const auto seconds = [](double s) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)); };
    const auto started = Clock::now();
    auto heard = started;
    std::optional<unsigned long long> wakeupsBefore;
    bool told = true;
    while (!shared->done.IsSet())
    {
        const auto now = Clock::now();
        if (const pid_t thread = shared->thread; thread != 0 && told)
        {
            const auto wakeups = AfxThreadWakeups(thread);
            told = wakeups.has_value();
            if (wakeups && wakeupsBefore && *wakeups != *wakeupsBefore)
                heard = now;
            wakeupsBefore = wakeups;
        }
        const auto patience = told ? seconds(silence) : seconds(2 * silence) - (heard - started);
        if (now - heard >= patience || now - started >= seconds(most))
            return std::nullopt;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        shared->done.WaitFor(std::chrono::milliseconds(10));
    }
    return std::move(shared->result);
}
