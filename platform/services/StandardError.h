#pragma once

#include <string>

// Writes one line on standard error without ever waiting for it: a reader
// that does not read (a full pipe) costs the line, not the program, and one
// that has gone costs it too instead of ending the program by SIGPIPE.
void AfxSayOnStandardError(const std::string& line);
