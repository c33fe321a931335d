#pragma once

// Private to the platform layer: includes Qt.

#include <QCoreApplication>

#include <atomic>
#include <chrono>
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
