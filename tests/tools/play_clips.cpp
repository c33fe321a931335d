// Plays tones through the programs' sound thread, for the end-to-end test of
// what a listener hears of a clip:
//
//   play_clips short   a 0.3 s tone (8 bits, 11025 Hz, mono: the programs'
//                      own kind), then waits
//   play_clips cut     a 2 s tone, and 0.4 s later a 0.3 s one (16 bits,
//                      22050 Hz, stereo) that cuts it off, then waits
//
// The waits are long: a sink that nothing asks for a short latency (the test
// server's null sink) takes a clip in blocks of a second or more, and what a
// program still had in its streams when it ended is not heard.
//
// Exits with 2 when a clip is refused.

#include "SoundOut.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

void Put16(std::vector<unsigned char>& out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value & 0xff));
    out.push_back(static_cast<unsigned char>(value >> 8 & 0xff));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value)
{
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// A RIFF WAVE image of a sine tone at half of full scale.
std::vector<unsigned char> Tone(double seconds, int rate, int bits, int channels, double hertz)
{
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t bytesPerFrame = static_cast<std::uint32_t>(bits / 8 * channels);
    const std::uint32_t dataBytes = frames * bytesPerFrame;
    std::vector<unsigned char> out;
    for (const char c : {'R', 'I', 'F', 'F'})
        out.push_back(static_cast<unsigned char>(c));
    Put32(out, 36 + dataBytes);
    for (const char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        out.push_back(static_cast<unsigned char>(c));
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate) * bytesPerFrame);
    Put16(out, bytesPerFrame);
    Put16(out, static_cast<unsigned>(bits));
    for (const char c : {'d', 'a', 't', 'a'})
        out.push_back(static_cast<unsigned char>(c));
    Put32(out, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i)
    {
        const double level = 0.5 * std::sin(2 * M_PI * hertz * i / rate);
        for (int channel = 0; channel < channels; ++channel)
        {
            if (bits == 8)
                out.push_back(static_cast<unsigned char>(128 + std::lround(level * 127)));
            else
                Put16(out, static_cast<unsigned>(static_cast<std::int16_t>(std::lround(level * 32767))) & 0xffff);
        }
    }
    return out;
}

bool Play(const std::vector<unsigned char>& image)
{
    return AfxPlayWave(image.data(), image.size(), "play_clips");
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace std::chrono_literals;
    const bool cut = argc > 1 && std::strcmp(argv[1], "cut") == 0;
    if (!cut)
    {
        if (!Play(Tone(0.3, 11025, 8, 1, 440)))
            return 2;
        std::this_thread::sleep_for(3s);
        return 0;
    }
    if (!Play(Tone(2.0, 11025, 8, 1, 440)))
        return 2;
    std::this_thread::sleep_for(400ms);
    if (!Play(Tone(0.3, 22050, 16, 2, 660)))
        return 2;
    std::this_thread::sleep_for(3s);
    return 0;
}
