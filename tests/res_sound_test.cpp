// The sound clips each program carries: complete RIFF WAVE images in the
// exact formats, found by id and type name in any case, and silence for an id
// that names no clip.
#include "AfxTesting.h"
#include "PravellView.h"
#include "ProgramResources.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::uint32_t Read32(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

TEST(SoundClips, ExactFormatsForBothPrograms)
{
    struct Case
    {
        const AfxResourceModule* module;
        UINT id;
        unsigned bits, dataBytes, total;
    };
    for (const Case& c : {Case{&kPravell4Resources, 131, 8, 24841, 24886}, Case{&kPravell4Resources, 130, 16, 64156, 64200},
                          Case{&kPravell6Resources, 101, 8, 24841, 24886}, Case{&kPravell6Resources, 131, 16, 64156, 64200}})
    {
        AfxSetResourceModule(c.module);
        const AfxDataResource* clip = AfxFindResource(c.id, "sound");
        ASSERT_NE(clip, nullptr) << c.id;
        EXPECT_EQ(AfxFindResource(c.id, "SoUnD"), clip);
        const unsigned char* b = clip->data;
        ASSERT_EQ(clip->size, c.total);
        EXPECT_EQ(std::memcmp(b, "RIFF", 4), 0);
        EXPECT_EQ(Read32(b + 4), c.total - 8);
        EXPECT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(Read32(b + 16), 16u);
        EXPECT_EQ(b[20] | b[21] << 8, 1) << "PCM";
        EXPECT_EQ(b[22] | b[23] << 8, 1) << "mono";
        EXPECT_EQ(Read32(b + 24), 11025u);
        EXPECT_EQ(static_cast<unsigned>(b[34] | b[35] << 8), c.bits);
        EXPECT_EQ(std::memcmp(b + 36, "data", 4), 0);
        EXPECT_EQ(Read32(b + 40), c.dataBytes);
        // Not silence: the samples move well away from the middle.
        int loud = 0;
        for (unsigned i = 44; i + 1 < 44 + c.dataBytes; i += c.bits / 8)
        {
            const int v = c.bits == 8 ? b[i] - 128 : static_cast<std::int16_t>(b[i] | b[i + 1] << 8) / 256;
            loud += std::abs(v) > 40;
        }
        EXPECT_GT(loud, 200) << c.id;
    }
}

TEST(SoundClips, PlayingHandsTheClipOverOrStaysSilent)
{
    AfxSetResourceModule(&kPravell6Resources);
    std::vector<const void*> played;
    AfxTestSeams seams;
    seams.sound = [&](const void* image, std::size_t) { played.push_back(image); };
    PlaySoundResource(131);
    PlaySoundResource(999);  // no such clip: silence
    PlaySoundResource(130);  // pravell4's id, not carried by pravell6
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], AfxFindResource(131, "SOUND")->data);
}

}  // namespace
