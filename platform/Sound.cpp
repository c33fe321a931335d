/*
 * Plays WAVE clips from memory. The image is first checked for a PCM format chunk followed by a
 * data chunk. A valid image is then either passed whole to a sink set through AfxSetSoundSink, or
 * copied into a buffer and played on the default audio output. One player at a time does the
 * playing, and it stops the previous clip before it starts a new one.
 */
#include "Sound.h"

#include "AfxTesting.h"

#include <QAudioFormat>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>

#include <cstring>
#include <memory>

namespace {

AfxSoundSink g_sink;

struct WaveImage
{
    int rate = 0;
    int channels = 0;
    int bits = 0;
    const char* samples = nullptr;
    std::size_t length = 0;
};

// Little-endian, as RIFF stores its numbers.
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
        // Compared against the bytes left rather than by adding to pos, so a huge chunk size
        // cannot wrap the sum past the end.
        if (chunk > size - body)
            return false;
        if (std::memcmp(bytes + pos, "fmt ", 4) == 0 && chunk >= 16)
        {
            // Format tag 1 is uncompressed PCM.
            if (Read16(bytes + body) != 1)  // PCM only
                return false;
            wave.channels = Read16(bytes + body + 2);
            wave.rate = static_cast<int>(Read32(bytes + body + 4));
            // Bits per sample sit 14 bytes into the fmt body, after block alignment.
            wave.bits = Read16(bytes + body + 14);
            haveFormat = true;
        }
        else if (std::memcmp(bytes + pos, "data", 4) == 0)
        {
            wave.samples = reinterpret_cast<const char*>(bytes + body);
            wave.length = chunk;
            // Parsing ends at the data chunk, so a fmt chunk that follows it is never seen and the
            // image is refused.
            return haveFormat && wave.channels >= 1 && wave.channels <= 2 && wave.rate > 0 &&
                   (wave.bits == 8 || wave.bits == 16);
        }
        // Chunks are padded to an even length: a 9-byte chunk at 12 puts the next one at 12 + 8 +
        // 9 + 1 = 30.
        pos = body + chunk + (chunk & 1);
    }
    return false;
}

// The one clip playing now; a new one replaces it.
struct Player
{
    QByteArray data;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QAudioSink> sink;

    void Stop()
    {
        if (sink)
            sink->stop();
        sink.reset();
        buffer.reset();
    }
};

Player& ThePlayer()
{
    // The buffer and sink must outlive the call that starts playback, so they live here until the
    // next clip replaces them.
    static Player* player = new Player;  // lives as long as the process: clips may play to the end
    return *player;
}

}  // namespace

void AfxSetSoundSink(AfxSoundSink sink)
{
    g_sink = std::move(sink);
}

// The flags are not read; the call returns as soon as playback starts.
BOOL sndPlaySound(const void* image, std::size_t size, UINT)
{
    WaveImage wave;
    if (!ParseWave(image, size, wave))
        return FALSE;
    if (g_sink)
    {
        // The sink gets the original image after validation; no audio device is touched.
        g_sink(image, size);
        return TRUE;
    }

    Player& player = ThePlayer();
    // Stopped first because the buffer reads from player.data, which is replaced below; this
    // happens even if no device is found.
    player.Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return FALSE;
    QAudioFormat format;
    format.setSampleRate(wave.rate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(wave.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    // Copied, so the caller's image need not outlive playback.
    player.data = QByteArray(wave.samples, static_cast<qsizetype>(wave.length));
    player.buffer = std::make_unique<QBuffer>(&player.data);
    player.buffer->open(QIODevice::ReadOnly);
    player.sink = std::make_unique<QAudioSink>(device, format);
    player.sink->start(player.buffer.get());
    return player.sink->error() == QAudio::NoError ? TRUE : FALSE;
}
