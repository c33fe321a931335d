/*
 * Wraps UTF-8 text by display columns. Characters decodes the text into code points with their
 * byte offsets, and a wide one counts two columns. WrapLine repeatedly takes the text that
 * remains, finds the first character that overflows, and cuts at the last allowed break before it.
 * DisplayColumns uses the same decoding and widths, so a measured line agrees with how it was
 * wrapped.
 */
#include "LineWrap.h"

#include <algorithm>
#include <cstdint>

namespace {

struct Character
{
    // A byte offset, so a cut made at a character never splits its UTF-8 sequence.
    std::size_t start;  // its first byte
    char32_t code;
};

std::vector<Character> Characters(const std::string& line)
{
    std::vector<Character> characters;
    for (std::size_t i = 0; i < line.size();)
    {
        const auto lead = static_cast<unsigned char>(line[i]);
        // The lead byte sets the length: below 0x80 one byte, from 0xC0 two, from 0xE0 three, from
        // 0xF0 four. A stray continuation byte (0x80 to 0xBF) becomes a one-byte character of its
        // own.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Keeps the lead's payload bits. For length 3, 0xFF >> 4 is 0x0F.
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        std::size_t k = 1;
        // Stops at the string's end or at a byte that is not a continuation, so a cut-short
        // sequence becomes a shorter character. i then advances by the bytes actually used. For C3
        // A9 the code is (0x03 << 6) | 0x29 = 0xE9.
        for (; k < length && i + k < line.size(); ++k)
        {
            const auto next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xC0) != 0x80)
                break;
            code = (code << 6) | (next & 0x3F);
        }
        characters.push_back({i, code});
        i += k;
    }
    return characters;
}

bool IsWide(char32_t c)
{
    // Code point ranges counted as two columns. 0x303F is excluded from the range around it.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Marks a line may not start with, and ones it may not end with.
bool ClosesText(char32_t c)
{
    static constexpr char32_t kClosing[] = {U'、', U'。', U'，', U'．', U'：', U'；', U'？', U'！', U'）', U'」',
                                             U'』', U'】', U'〕', U'〉', U'》', U'｝', U'ー', U'…', U'‥', U'・',
                                             U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ',
                                             U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U',', U'.',
                                             U')', U'!', U'?', U':', U';', U'”', U'’', U'»'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

bool OpensText(char32_t c)
{
    static constexpr char32_t kOpening[] = {U'（', U'「', U'『', U'【', U'〔', U'〈', U'《', U'｛', U'(', U'“', U'‘', U'«'};
    return std::find(std::begin(kOpening), std::end(kOpening), c) != std::end(kOpening);
}

}  // namespace

std::vector<std::string> WrapLine(const std::string& line, std::size_t columns)
{
    std::vector<std::string> lines;
    std::string rest = line;
    // With zero columns the loop never runs, and the whole line comes back as one line.
    while (columns > 0)
    {
        // Decoded again on every pass, because erasing the front shifts every byte offset.
        const std::vector<Character> characters = Characters(rest);
        // Where the first character that does not fit stands, and the last
        // place before it where the line may break.
        std::size_t width = 0, over = characters.size(), breakAt = 0;
        bool atSpace = false;
        for (std::size_t k = 0; k < characters.size(); ++k)
        {
            const char32_t c = characters[k].code;
            // A break stands before character k, so k == 0 is never one, and breakAt == 0 means no
            // break was found.
            if (k > 0)
            {
                const char32_t before = characters[k - 1].code;
                if (c == U' ')
                    breakAt = k, atSpace = true;
                else if (before != U' ' && (IsWide(before) || IsWide(c)) && !ClosesText(c) && !OpensText(before))
                    breakAt = k, atSpace = false;
            }
            width += IsWide(c) ? 2 : 1;
            // A space past the width does not overflow. It becomes the break, and the spaces there
            // are dropped. With columns 3, "abc d" gives breakAt 3 at the space and over 4 at "d",
            // so the line is "abc" and "d" remains.
            if (width > columns && c != U' ')
            {
                over = k;
                break;
            }
        }
        // Everything left fits, so it becomes the last line after the loop.
        if (over == characters.size())
            break;
        if (breakAt == 0)
        {
            // Nothing to break at: at the width, a character at the least.
            const std::size_t cut = characters[std::max<std::size_t>(over, 1)].start;
            lines.push_back(rest.substr(0, cut));
            rest.erase(0, cut);
            continue;
        }
        const std::size_t cut = characters[breakAt].start;
        // A break between wide characters drops nothing: the cut falls right before character
        // breakAt.
        if (!atSpace)
        {
            lines.push_back(rest.substr(0, cut));
            rest.erase(0, cut);
            continue;
        }
        // Trailing spaces before the cut are left off the line. If only spaces precede it, the
        // line is empty.
        const std::size_t kept = rest.find_last_not_of(' ', cut);
        lines.push_back(rest.substr(0, kept == std::string::npos ? 0 : kept + 1));
        const std::size_t next = rest.find_first_not_of(' ', cut);
        rest.erase(0, next == std::string::npos ? rest.size() : next);
    }
    // Always pushed, so the result has at least one line, empty for an empty input.
    lines.push_back(rest);
    return lines;
}

std::size_t DisplayColumns(const std::string& line)
{
    std::size_t columns = 0;
    for (const Character& c : Characters(line))
        columns += IsWide(c.code) ? 2 : 1;
    return columns;
}
