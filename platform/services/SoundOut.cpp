#include "SoundOut.h"

#include "LoadedLibrary.h"

#include <pulse/pulseaudio.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct WaveImage
{
    int rate = 0;
    int channels = 0;
    int bits = 0;
    const char* samples = nullptr;
    std::size_t length = 0;
};

std::uint32_t Read32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Read16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Walks the chunks of the image, never past its end.
bool ParseWave(const void* image, std::size_t size, WaveImage& wave)
{
    const auto* bytes = static_cast<const unsigned char*>(image);
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= size)
    {
        const std::size_t chunk = Read32(bytes + pos + 4);
        const std::size_t body = pos + 8;
        if (chunk > size - body)
            return false;
        if (std::memcmp(bytes + pos, "fmt ", 4) == 0 && chunk >= 16)
        {
            if (Read16(bytes + body) != 1)  // PCM only
                return false;
            wave.channels = Read16(bytes + body + 2);
            wave.rate = static_cast<int>(Read32(bytes + body + 4));
            wave.bits = Read16(bytes + body + 14);
            haveFormat = true;
        }
        else if (std::memcmp(bytes + pos, "data", 4) == 0)
        {
            wave.samples = reinterpret_cast<const char*>(bytes + body);
            wave.length = chunk;
            return haveFormat && wave.channels >= 1 && wave.channels <= 2 && wave.rate > 0 &&
                   (wave.bits == 8 || wave.bits == 16);
        }
        pos = body + chunk + (chunk & 1);
    }
    return false;
}

// The sound library, loaded by the sound thread when the first clip comes: a
// program that never plays a sound never loads it, and the start sound's
// loading costs the window nothing. Absent, the program is silent. Its own
// main loop runs on the sound thread: no thread of the library's, and the
// stream asks the server nothing it does not need (no timing updates while
// it plays).
struct Pulse
{
    decltype(&pa_mainloop_new) newLoop = nullptr;
    decltype(&pa_mainloop_get_api) loopApi = nullptr;
    decltype(&pa_mainloop_iterate) iterate = nullptr;
    decltype(&pa_mainloop_wakeup) wakeUp = nullptr;
    decltype(&pa_context_new) newContext = nullptr;
    decltype(&pa_context_connect) connect = nullptr;
    decltype(&pa_context_get_state) contextState = nullptr;
    decltype(&pa_context_is_pending) contextPending = nullptr;
    decltype(&pa_context_unref) releaseContext = nullptr;
    decltype(&pa_stream_new) newStream = nullptr;
    decltype(&pa_stream_connect_playback) connectPlayback = nullptr;
    decltype(&pa_stream_get_state) streamState = nullptr;
    decltype(&pa_stream_writable_size) writable = nullptr;
    decltype(&pa_stream_write) write = nullptr;
    decltype(&pa_stream_drain) drain = nullptr;
    decltype(&pa_stream_disconnect) disconnectStream = nullptr;
    decltype(&pa_stream_unref) releaseStream = nullptr;
    decltype(&pa_operation_get_state) operationState = nullptr;
    decltype(&pa_operation_unref) releaseOperation = nullptr;

    bool Load()
    {
        const LoadedLibrary library("libpulse.so.0");
        return library.Find(newLoop, "pa_mainloop_new") && library.Find(loopApi, "pa_mainloop_get_api") &&
               library.Find(iterate, "pa_mainloop_iterate") && library.Find(wakeUp, "pa_mainloop_wakeup") &&
               library.Find(newContext, "pa_context_new") && library.Find(connect, "pa_context_connect") &&
               library.Find(contextState, "pa_context_get_state") &&
               library.Find(contextPending, "pa_context_is_pending") &&
               library.Find(releaseContext, "pa_context_unref") && library.Find(newStream, "pa_stream_new") &&
               library.Find(connectPlayback, "pa_stream_connect_playback") &&
               library.Find(streamState, "pa_stream_get_state") && library.Find(writable, "pa_stream_writable_size") &&
               library.Find(write, "pa_stream_write") && library.Find(drain, "pa_stream_drain") &&
               library.Find(disconnectStream, "pa_stream_disconnect") &&
               library.Find(releaseStream, "pa_stream_unref") &&
               library.Find(operationState, "pa_operation_get_state") &&
               library.Find(releaseOperation, "pa_operation_unref");
    }
};

bool IsSocket(const std::string& path)
{
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first bytes of a small regular file; empty for anything else. Plain
// reads: a C++ stream here would be the first in the program and set up its
// locale machinery for a few lines of configuration, at the start.
std::string SmallFile(const std::string& path)
{
    constexpr std::size_t kMostBytes = 64 * 1024;
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return text;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    {
        char buffer[4096];
        ssize_t got = 0;
        while (text.size() < kMostBytes && ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)))
            if (got > 0)
                text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

// Whether a client configuration names a server (default-server = ...).
bool NamesServer(const std::string& path)
{
    const std::string text = SmallFile(path);
    for (std::size_t start = 0; start < text.size();)
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t key = line.find_first_not_of(" \t");
        if (key == std::string::npos || line.compare(key, 14, "default-server") != 0)
            continue;
        const std::size_t equals = line.find('=', key + 14);
        if (equals != std::string::npos && line.find_first_not_of(" \t\r", equals + 1) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

bool SoundServerMayAnswer(bool mayStartOne)
{
    // Where the sound library looks for a server, in its order: one named in
    // the environment or in a client configuration, then the user's own
    // socket, then the system-wide one; failing those, it starts one itself
    // where it may. A socket of a server that is not running (a desktop's
    // session manager starts it on the first connection) counts.
    if (!Environment("PULSE_SERVER").empty())
        return true;
    const std::string home = Environment("HOME");
    const std::string config = Environment("XDG_CONFIG_HOME").empty() ? home + "/.config" : Environment("XDG_CONFIG_HOME");
    for (const std::string& conf : {Environment("PULSE_CLIENTCONFIG"), config + "/pulse/client.conf",
                                    home + "/.pulse/client.conf", std::string("/etc/pulse/client.conf")})
        if (!conf.empty() && NamesServer(conf))
            return true;
    std::string machine;
    for (const char* idFile : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    {
        machine = SmallFile(idFile);
        machine.erase(std::min(machine.find('\n'), machine.size()));
        if (!machine.empty())
            break;
    }
    std::vector<std::string> sockets = {"/run/pulse/native", "/var/run/pulse/native"};
    if (const std::string runtime = Environment("PULSE_RUNTIME_PATH"); !runtime.empty())
        sockets.push_back(runtime + "/native");
    if (const std::string runtime = Environment("XDG_RUNTIME_DIR"); !runtime.empty())
        sockets.push_back(runtime + "/pulse/native");
    // Without a runtime directory the library keeps its socket in a folder
    // that a link in the configuration names.
    if (!machine.empty() && !home.empty())
        for (const std::string& link : {config + "/pulse/" + machine + "-runtime", home + "/.pulse/" + machine + "-runtime"})
            sockets.push_back(link + "/native");
    for (const std::string& socket : sockets)
        if (IsSocket(socket))
            return true;
    return mayStartOne;
}

bool SoundServerMayAnswer()
{
    // The library starts a server only for a user other than root, and only
    // where the server is installed.
    return SoundServerMayAnswer(geteuid() != 0 && access("/usr/bin/pulseaudio", X_OK) == 0);
}

namespace {

// The sound thread. The user interface only hands clips over and never waits:
// connecting to the sound server and playing happen here, so a server that
// hangs (stopped, overloaded) leaves the program silent but responsive. The
// thread is never joined and its state never destroyed: a program may end
// while the thread still waits on a server that does not answer.
class SoundThread
{
public:
    void Post(const WaveImage& wave, const char* program)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Clip clip;
        clip.format.format = wave.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        clip.format.rate = static_cast<std::uint32_t>(wave.rate);
        clip.format.channels = static_cast<std::uint8_t>(wave.channels);
        clip.samples.assign(wave.samples, wave.samples + wave.length);
        clip.program = program ? program : "";  // copied: the sound thread touches nothing of the caller's
        m_next = std::move(clip);
        StartLocked();
        m_wake.notify_one();
        // A clip playing, or a server being waited for, gives way at once.
        if (pa_mainloop* loop = m_loop.load(std::memory_order_acquire))
            m_pulse.wakeUp(loop);
    }

    void Start(const char* program)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (program)
            m_early = program;
        StartLocked();
    }

private:
    struct Clip
    {
        pa_sample_spec format{};  // sample type, rate and channels
        std::vector<char> samples;
        std::string program;  // the name the sound server shows for us
    };

    void StartLocked()
    {
        if (!m_started)
        {
            m_started = true;
            std::thread([this] { Run(); }).detach();
        }
    }

    bool NewerClipWaiting()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_next.has_value();
    }

    bool Load()
    {
        if (!m_pulse.Load())
            return false;
        pa_mainloop* loop = m_pulse.newLoop();
        m_loop.store(loop, std::memory_order_release);  // after the library's functions: Post reads them through it
        return loop != nullptr;
    }

    void Run()
    {
        // At once, whether a clip came or the program only said one will:
        // the library is ready, and connected, by the time the first clip is.
        bool loaded = SoundServerMayAnswer() && Load();
        std::string early;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            early = m_early;
        }
        if (loaded && !early.empty())
            Connected(early);
        for (;;)
        {
            Clip clip;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_next.has_value(); });
                clip = std::move(*m_next);
                m_next.reset();
            }
            // No server anywhere: silence, without loading the library (a
            // few milliseconds of the start). One may come later; the next
            // clip looks again.
            if (!loaded && SoundServerMayAnswer())
                loaded = Load();
            if (loaded)
                Play(clip);
        }
    }

    // One turn of the library's loop: waits for the server or a new clip.
    bool Turn() { return m_pulse.iterate(m_loop.load(std::memory_order_relaxed), 1, nullptr) >= 0; }

    // The connection to the server, made with the first clip and kept for
    // the next; made again after the server went away. False while a newer
    // clip waits (it goes on waiting for the same connection) or where no
    // server answers.
    bool Connected(const std::string& program)
    {
        if (m_context && !PA_CONTEXT_IS_GOOD(m_pulse.contextState(m_context)))
        {
            m_pulse.releaseContext(m_context);
            m_context = nullptr;
        }
        if (!m_context)
        {
            pa_mainloop* loop = m_loop.load(std::memory_order_relaxed);
            m_context = m_pulse.newContext(m_pulse.loopApi(loop), program.c_str());
            if (!m_context)
                return false;
            if (m_pulse.connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            {
                m_pulse.releaseContext(m_context);
                m_context = nullptr;
                return false;
            }
        }
        for (;;)
        {
            const pa_context_state_t state = m_pulse.contextState(m_context);
            if (state == PA_CONTEXT_READY)
                return true;
            if (!PA_CONTEXT_IS_GOOD(state) || NewerClipWaiting() || !Turn())
                return false;
        }
    }

    // One clip on a stream of its own, until the server has played it all or
    // a newer clip cuts it off.
    void Play(const Clip& clip)
    {
        if (!Connected(clip.program))
            return;
        pa_stream* stream = m_pulse.newStream(m_context, "sound", &clip.format, nullptr);
        if (!stream)
            return;
        pa_operation* drained = nullptr;
        if (m_pulse.connectPlayback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) == 0)
        {
            std::size_t at = 0;
            while (!NewerClipWaiting())
            {
                const pa_stream_state_t state = m_pulse.streamState(stream);
                if (!PA_STREAM_IS_GOOD(state))
                    break;
                if (state == PA_STREAM_READY && at < clip.samples.size())
                {
                    // As much as the server's buffer takes; the rest as it asks.
                    const std::size_t room = m_pulse.writable(stream);
                    if (room == static_cast<std::size_t>(-1))
                        break;
                    const std::size_t take = std::min(room, clip.samples.size() - at);
                    if (take > 0)
                    {
                        if (m_pulse.write(stream, clip.samples.data() + at, take, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                            break;
                        at += take;
                        continue;
                    }
                }
                else if (state == PA_STREAM_READY && !drained)
                {
                    // All handed over: the drain also starts a clip shorter
                    // than what the server waits for before it plays.
                    if (!(drained = m_pulse.drain(stream, nullptr, nullptr)))
                        break;
                    continue;
                }
                else if (drained && m_pulse.operationState(drained) != PA_OPERATION_RUNNING)
                    break;
                if (!Turn())
                    break;
            }
        }
        if (drained)
            m_pulse.releaseOperation(drained);
        // A clip cut off goes with its stream: the server drops what it still
        // holds of it. The request is sent before the thread sleeps again.
        m_pulse.disconnectStream(stream);
        m_pulse.releaseStream(stream);
        while (PA_CONTEXT_IS_GOOD(m_pulse.contextState(m_context)) && m_pulse.contextPending(m_context) > 0 &&
               !NewerClipWaiting() && Turn())
        {
        }
    }

    Pulse m_pulse;  // filled by the sound thread before m_loop is set
    std::atomic<pa_mainloop*> m_loop{nullptr};
    pa_context* m_context = nullptr;  // the sound thread's alone
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Clip> m_next;
    std::string m_early;  // the name to connect with before the first clip
    bool m_started = false;
};

SoundThread& TheSoundThread()
{
    static auto* thread = new SoundThread;
    return *thread;
}

}  // namespace

bool AfxIsWave(const void* image, std::size_t size)
{
    WaveImage wave;
    return ParseWave(image, size, wave);
}

void AfxPrepareSound(const char* program)
{
    TheSoundThread().Start(program);
}

bool AfxPlayWave(const void* image, std::size_t size, const char* program)
{
    WaveImage wave;
    if (!ParseWave(image, size, wave))
        return false;
    TheSoundThread().Post(wave, program);
    return true;
}
