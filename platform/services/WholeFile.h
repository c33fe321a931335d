#pragma once

#include <string>

// Writes `bytes` as the whole of the file at `path`: into a temporary file
// beside it (".NAME.XXXXXX"), flushed to the disk, which then takes its place.
// A failure (a full disk, a folder that cannot be written) or a crash midway
// leaves what was there. The writer holds a lock on its temporary file until
// it has taken the file's place or gone, so that one nobody holds, left by a
// write that was killed, is told from one being written now: a later write
// removes it (as does AfxRemoveStrayTemporaries). The file keeps the
// permissions it had (for a link: those of the file it names, as the link is
// replaced); a new one gets what the user's umask gives a new file. False,
// with `problem` saying why, when it cannot.
bool AfxWriteWholeFile(const std::string& path, const std::string& bytes, std::string& problem);

// Removes the temporary files beside `path` that no write holds any more.
void AfxRemoveStrayTemporaries(const std::string& path);
