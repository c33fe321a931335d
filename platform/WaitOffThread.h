#pragma once

// Private to the platform layer: includes Qt.

#include <QCoreApplication>

#include <chrono>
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

// The same for work that may never end (a call into a library that waits on
// CUPS without a deadline): after `seconds` it gives up and returns nothing,
// leaving the work to finish, or not, on its own. The work must own what it
// uses: capture by value.
template <class Work>
auto AfxWaitOffThreadFor(double seconds, Work work) -> std::optional<decltype(work())>
{
    using Result = decltype(work());
    struct Shared
    {
        std::optional<Result> result;
        AfxDoneSignal done;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, work]() mutable {
        shared->result.emplace(work());
        shared->done.Set();
    }).detach();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!shared->done.IsSet())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        shared->done.WaitFor(std::chrono::milliseconds(10));
    }
    return std::move(shared->result);
}
