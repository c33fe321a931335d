#pragma once

#include <string>

// The text of a profile, apart from the file that holds it: `[section]` lines
// start sections, `entry=value` lines set entries, and any other line is kept
// as it is. Section and entry names match in any letter case.

// The value of `entry` in `[section]` (the first, if there are several), with
// the spaces around it taken off; false when there is none.
bool ProfileTextValue(const std::string& text, const std::string& section, const std::string& entry,
                      std::string& value);

// The text with `entry` in `[section]` set to `value`: the entry's first line
// replaced, else a new line at the end of the section's entries, else a new
// section at the end. Every other line is kept, each ending in a newline.
std::string ProfileTextWithValue(const std::string& text, const std::string& section, const std::string& entry,
                                 const std::string& value);
