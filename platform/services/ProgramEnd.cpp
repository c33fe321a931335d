#include "ProgramEnd.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Held from the moment the end is taken until the process is gone; never
// destroyed, as exit handlers and other threads may still reach for it.
std::mutex& g_end = *new std::mutex;
std::atomic<std::thread::id> g_ending{};

// The actions are registered on the main thread and may be run from another
// (the one that heard the display go): one lock for both. A registration
// going away while its action runs waits for the action to finish.
std::mutex& g_actionsLock = *new std::mutex;
std::vector<std::function<void()>*>& g_actions = *new std::vector<std::function<void()>*>;

}  // namespace

bool AfxTakeProgramEnd()
{
    if (g_ending.load() == std::this_thread::get_id())
        return false;
    g_end.lock();  // never unlocked: the process ends in the holder's hands
    g_ending = std::this_thread::get_id();
    return true;
}

AfxBeforeAbruptEnd::AfxBeforeAbruptEnd(std::function<void()> action) : m_action(std::move(action))
{
    const std::lock_guard<std::mutex> lock(g_actionsLock);
    g_actions.push_back(&m_action);
}

AfxBeforeAbruptEnd::~AfxBeforeAbruptEnd()
{
    const std::lock_guard<std::mutex> lock(g_actionsLock);
    g_actions.erase(std::remove(g_actions.begin(), g_actions.end(), &m_action), g_actions.end());
}

void AfxRunBeforeAbruptEnd()
{
    const std::lock_guard<std::mutex> lock(g_actionsLock);
    for (auto action = g_actions.rbegin(); action != g_actions.rend(); ++action)
        (**action)();
}
