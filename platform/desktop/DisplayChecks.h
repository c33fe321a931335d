#pragma once

// The program's life on a display: whether one answers before the program
// opens it, the end when it goes away, and the way out of main.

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

// The status main returns, or, on Wayland, the end of the process with it
// (Qt's teardown there can hang for good). Called as main ends.
int LeaveMainOnDisplay(int status);
