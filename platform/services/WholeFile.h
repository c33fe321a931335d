#pragma once

#include <string>

// Writes `bytes` as the whole of the file at `path`: into a temporary file
// beside it (".NAME.XXXXXX"), flushed to the disk, which then takes its place.
// A failure (a full disk, a folder that cannot be written) or a crash midway
// leaves what was there, and a temporary file of a write that was killed is
// removed by a later write once it is over a minute old. The file keeps the
// permissions it had (for a link: those of the file it names, as the link is
// replaced); a new one gets what the user's umask gives a new file. False,
// with `problem` saying why, when it cannot.
bool AfxWriteWholeFile(const std::string& path, const std::string& bytes, std::string& problem);
