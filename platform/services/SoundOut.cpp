#include "SoundOut.h"

#include <pulse/simple.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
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
        if (!m_started)
        {
            m_started = true;
            std::thread([this] { Run(); }).detach();
        }
        m_wake.notify_one();
    }

private:
    struct Clip
    {
        pa_sample_spec format{};  // sample type, rate and channels
        std::vector<char> samples;
        std::string program;  // the name the sound server shows for us
    };

    bool NewerClipWaiting()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_next.has_value();
    }

    void Run()
    {
        const bool loaded = m_pulse.Load();
        for (;;)
        {
            Clip clip;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_next.has_value(); });
                clip = std::move(*m_next);
                m_next.reset();
            }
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
        // Until the server has played it all, or a newer clip arrives.
        while (!cut)
        {
            const pa_usec_t left = m_pulse.latency(stream, &error);
            if (left == static_cast<pa_usec_t>(-1) || left == 0)
                break;
            if (NewerClipWaiting())
                cut = true;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(std::min<pa_usec_t>(left / 1000 + 1, 20)));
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

bool AfxPlayWave(const void* image, std::size_t size, const char* program)
{
    WaveImage wave;
    if (!ParseWave(image, size, wave))
        return false;
    TheSoundThread().Post(wave, program);
    return true;
}
