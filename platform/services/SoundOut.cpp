#include "SoundOut.h"

#include <pulse/simple.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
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
// loading costs the window nothing. Absent, the program is silent.
struct PulseSimple
{
    decltype(&pa_simple_new) create = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_get_latency) latency = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_free) destroy = nullptr;
    decltype(&pa_usec_to_bytes) bytesFor = nullptr;

    bool Load()
    {
        // Never closed: the thread and what it uses stay for the whole run.
        void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        const auto find = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        return find(create, "pa_simple_new") && find(write, "pa_simple_write") &&
               find(latency, "pa_simple_get_latency") && find(flush, "pa_simple_flush") &&
               find(destroy, "pa_simple_free") && find(bytesFor, "pa_usec_to_bytes");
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
    }

    void Start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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

    void Run()
    {
        // At once, whether a clip came or the program only said one will:
        // the library is ready by the time the first clip is.
        bool loaded = SoundServerMayAnswer() && m_pulse.Load();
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
                loaded = m_pulse.Load();
            if (loaded)
                Play(clip);
        }
    }

    // One clip on a stream of its own; a newer clip cuts it off.
    void Play(const Clip& clip)
    {
        int error = 0;
        pa_simple* stream = m_pulse.create(nullptr, clip.program.c_str(), PA_STREAM_PLAYBACK, nullptr, "sound",
                                           &clip.format, nullptr, nullptr, &error);
        if (!stream)
            return;  // no server, or none that answers: silence
        const std::size_t chunk = m_pulse.bytesFor(50 * 1000, &clip.format);
        bool cut = false;
        for (std::size_t at = 0; at < clip.samples.size() && !cut; at += chunk)
        {
            if (NewerClipWaiting())
                cut = true;
            else if (m_pulse.write(stream, clip.samples.data() + at, std::min(chunk, clip.samples.size() - at),
                                   &error) < 0)
                break;
        }
        // Until the server has played it all, or a newer clip arrives: asleep
        // for what is left (a new clip wakes it), not polling.
        while (!cut)
        {
            const pa_usec_t left = m_pulse.latency(stream, &error);
            if (left == static_cast<pa_usec_t>(-1) || left == 0)
                break;
            std::unique_lock<std::mutex> lock(m_mutex);
            cut = m_wake.wait_for(lock, std::chrono::microseconds(left + 1000), [this] { return m_next.has_value(); });
        }
        if (cut)
            m_pulse.flush(stream, &error);
        m_pulse.destroy(stream);
    }

    PulseSimple m_pulse;  // the sound thread's alone
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Clip> m_next;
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

void AfxPrepareSound()
{
    TheSoundThread().Start();
}

bool AfxPlayWave(const void* image, std::size_t size, const char* program)
{
    WaveImage wave;
    if (!ParseWave(image, size, wave))
        return false;
    TheSoundThread().Post(wave, program);
    return true;
}
