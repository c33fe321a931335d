/*
 * Looks up and sets entries in a profile's text by splitting it into lines, trimming each, and
 * tracking the most recent `[section]` line as it goes. Reading returns the first matching entry's
 * trimmed value. Writing replaces that entry's line, or inserts one after the section's last
 * non-blank line, or appends a new section, then joins all lines back, each with a newline.
 */
#include "ProfileText.h"

#include <strings.h>

#include <vector>

namespace {

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    // For "  a=b \r" the first kept index is 2 and the last is 4, giving "a=b".
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Section and entry names match in any letter case, as the profile
// functions of the system these files come from have them.
bool SameName(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A trailing newline yields no empty last line: "a\nb\n" gives two lines, and empty text gives
    // none.
    while (start < text.size())
    {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

bool IsSectionLine(const std::string& line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// The line sets `entry` when its name, before the first '=', is the entry's.
bool SetsEntry(const std::string& line, const std::string& entry)
{
    const auto eq = line.find('=');
    return eq != std::string::npos && SameName(Trim(line.substr(0, eq)), entry);
}

}  // namespace

bool ProfileTextValue(const std::string& text, const std::string& section, const std::string& entry,
                      std::string& value)
{
    std::string current;
    for (const std::string& raw : SplitLines(text))
    {
        const std::string line = Trim(raw);
        // The header's inner text is not trimmed, so "[ x ]" names section " x ", which does not
        // match "x".
        if (IsSectionLine(line))
            current = line.substr(1, line.size() - 2);
        else if (SameName(current, section) && SetsEntry(line, entry))
        {
            // Everything after the first '=' is the value, so "a=b=c" gives "b=c".
            value = Trim(line.substr(line.find('=') + 1));
            return true;
        }
    }
    return false;
}

std::string ProfileTextWithValue(const std::string& text, const std::string& section, const std::string& entry,
                                 const std::string& value)
{
    std::vector<std::string> lines = SplitLines(text);
    std::string current;
    // Index just past the section's header or its last non-blank line; -1 until the section is
    // seen.
    int sectionEnd = -1;
    bool done = false;
    for (std::size_t i = 0; i < lines.size() && !done; ++i)
    {
        const std::string line = Trim(lines[i]);
        if (IsSectionLine(line))
        {
            current = line.substr(1, line.size() - 2);
            if (SameName(current, section))
                sectionEnd = static_cast<int>(i) + 1;
            continue;
        }
        if (!SameName(current, section))
            continue;
        if (SetsEntry(line, entry))
        {
            // The new line uses the entry name as passed and drops any spacing the old line had
            // around '='.
            lines[i] = entry + "=" + value;
            done = true;
        }
        else if (!line.empty())
            sectionEnd = static_cast<int>(i) + 1;
    }
    if (!done)
    {
        if (sectionEnd < 0)
        {
            // A new section is set off by a blank line unless the text already ends in one.
            if (!lines.empty() && !Trim(lines.back()).empty())
                lines.emplace_back();
            lines.push_back("[" + section + "]");
            sectionEnd = static_cast<int>(lines.size());
        }
        // With lines "[s]", "a=1", "", "[t]" and a new entry b, sectionEnd is 2, so "b=value" goes
        // before the blank line.
        lines.insert(lines.begin() + sectionEnd, entry + "=" + value);
    }
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}
