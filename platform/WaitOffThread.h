#pragma once

// Private to the platform layer: includes Qt.

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

// Runs work that may wait on another service (CUPS) on a thread of its own.
// Meanwhile the windows go on painting and answering the window system, but
// take no input: nothing starts a second job or changes the game under it.
template <class Work>
auto AfxWaitOffThread(Work work) -> decltype(work())
{
    std::optional<decltype(work())> result;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        result.emplace(work());
        done = true;
    });
    while (!done)
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
        std::atomic<bool> done{false};
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, work]() mutable {
        shared->result.emplace(work());
        shared->done = true;
    }).detach();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!shared->done)
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::move(shared->result);
}
