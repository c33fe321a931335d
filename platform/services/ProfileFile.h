#pragma once

#include <string>

// The profile: a small INI file of the user's own. It is read only from a
// regular file (a pipe or a device would stall or harm the program), and
// written whole to a temporary file beside it that then takes its place: a
// crash mid-write leaves the old profile, and a symbolic link in its place
// is replaced, never written through. Lines it does not know are kept.

// The value of `entry` in `[section]`; false when there is none or the file
// cannot be read as a profile (then `problem` says why, else it is empty).
bool ReadProfileValue(const std::string& path, const std::string& section, const std::string& entry,
                      std::string& value, std::string& problem);

// Sets `entry` in `[section]` to `value`, making the folder and the file as
// needed. False, with `problem`, when it cannot: the place is taken by
// something other than a file or a link (a pipe, a device, a folder), or the
// folder cannot be written.
bool WriteProfileValue(const std::string& path, const std::string& section, const std::string& entry,
                       const std::string& value, std::string& problem);

// The user's home folder: HOME when it is an absolute path, else the
// account's home in the password database; empty when neither is known.
std::string UserHomeFolder();
