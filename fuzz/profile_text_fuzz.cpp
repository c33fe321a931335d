// Any text as a profile: reading it and setting the program's one entry never
// fail, and setting keeps what the profile says of everything else.
#include "ProfileText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// Entries a user's profile might hold beside the program's own.
constexpr const char* kOthers[][2] = {
    {"Settings", "Other"}, {"settings", "previewpages2"}, {"Recent File List", "File1"}, {"", "PreviewPages"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte picks the value written, as the program writes 0-2 and
    // anything a user typed is read back.
    const std::string value = size > 0 ? std::to_string(data[0] % 4) : "1";
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::string before;
    const bool had = ProfileTextValue(text, "Settings", "PreviewPages", before);
    Require(!had || before.find('\n') == std::string::npos);

    const std::string written = ProfileTextWithValue(text, "Settings", "PreviewPages", value);
    std::string after;
    Require(ProfileTextValue(written, "Settings", "PreviewPages", after) && after == value);
    // Set again, nothing changes: a second run never appends a second entry.
    Require(ProfileTextWithValue(written, "Settings", "PreviewPages", value) == written);
    // Every line of the profile is kept (the entry's own with its new value).
    const auto lines = [](const std::string& t) {
        return std::count(t.begin(), t.end(), '\n') + (!t.empty() && t.back() != '\n' ? 1 : 0);
    };
    Require(lines(written) >= lines(text));
    for (const auto& other : kOthers)
    {
        std::string was, is;
        const bool wasThere = ProfileTextValue(text, other[0], other[1], was);
        const bool isThere = ProfileTextValue(written, other[0], other[1], is);
        Require(wasThere == isThere && was == is);
    }
    return 0;
}
