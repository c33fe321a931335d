#include "MoFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
// A catalogue of this program is a few tens of kilobytes; a file far larger
// is no catalogue of ours.
constexpr std::size_t kMostBytes = 16 * 1024 * 1024;

std::uint32_t Swap(std::uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

// The header's plural expression: "plural=EXPR;" in its Plural-Forms line.
std::string PluralExpression(const std::string& header)
{
    const auto line = header.find("Plural-Forms:");
    if (line == std::string::npos)
        return "n != 1";
    const auto start = header.find("plural=", line);
    const auto end = header.find_first_of(";\n", start);
    if (start == std::string::npos || end == std::string::npos)
        return "n != 1";
    return header.substr(start + 7, end - start - 7);
}

}  // namespace

bool MoFile::Read(const std::string& path)
{
    texts.clear();
    plural = PluralRule();
    // C's streams, not C++'s: the first C++ stream of the program sets up
    // its locale machinery, which nothing else at the start needs.
    std::FILE* in = std::fopen(path.c_str(), "rbe");
    if (!in)
        return false;
    std::string data;
    char buffer[16 * 1024];
    for (std::size_t got = 0; data.size() <= kMostBytes && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        data.append(buffer, got);
    std::fclose(in);
    if (data.size() < 28 || data.size() > kMostBytes)
        return false;
    const auto word = [&](std::size_t at, bool swapped) {
        std::uint32_t v = 0;
        std::memcpy(&v, data.data() + at, 4);
        return swapped ? Swap(v) : v;
    };
    const std::uint32_t magic = word(0, false);
    if (magic != kMagic && magic != kMagicSwapped)
        return false;
    const bool swapped = magic == kMagicSwapped;
    const std::size_t count = word(8, swapped), originals = word(12, swapped), translations = word(16, swapped);
    if (count > data.size() / 16 || originals > data.size() - count * 8 || translations > data.size() - count * 8)
        return false;
    // Each table entry: a length and an offset; the string stands whole
    // inside the file, followed by its NUL.
    const auto string = [&](std::size_t table, std::size_t i, std::string& out) {
        const std::size_t length = word(table + i * 8, swapped), offset = word(table + i * 8 + 4, swapped);
        if (offset > data.size() || length >= data.size() - offset)
            return false;
        out.assign(data, offset, length);
        return true;
    };
    std::unordered_map<std::string, std::string> read;
    read.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        std::string english, translated;
        if (!string(originals, i, english) || !string(translations, i, translated))
            return false;
        // A plural text is looked up by its singular.
        if (const auto nul = english.find('\0'); nul != std::string::npos)
            english.resize(nul);
        read[english] = std::move(translated);
    }
    const auto header = read.find("");
    plural = PluralRule(PluralExpression(header == read.end() ? std::string() : header->second));
    texts = std::move(read);
    return true;
}
