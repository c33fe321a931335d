#pragma once

// Private to the platform layer: what the framework settles before it opens
// a display.

// --help and --version: printed on standard output; true when one was asked
// for (the program then ends with status 0 without opening a display).
bool AnswerInfoSwitch(int argc, char** argv);

// The window system the program will use, if any answers. False after one
// line on standard error naming the display and the reason.
bool DisplayAvailable(const char* program);

// From here on a fatal error of the window system (a display that goes away,
// one that refuses the connection) ends the program with one line on
// standard error and status 1, never an abort and a core file.
// A display lost while the program runs ends it the same way, after
// beforeLostDisplayEnd (saving what must be kept).
void EndQuietlyOnFatalErrors(const char* program, void (*beforeLostDisplayEnd)() = nullptr);

// Ends the program whose display went away while it ran: what must not be
// left half done (AfxBeforeAbruptEnd), beforeLostDisplayEnd, one line on
// standard error, status 1, nothing torn down. From any thread.
[[noreturn]] void EndForLostDisplay();
