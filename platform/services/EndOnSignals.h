#pragma once

// SIGTERM, SIGHUP and SIGINT (the session ending, the terminal closing,
// Ctrl+C) end the program as their default action would, with the exit
// status that says so, but first, on the main thread once it has taken the
// program's end, what must not be left half done (AfxBeforeAbruptEnd) and
// then `beforeEnd` (the profile saved). A signal the program was started with ignoring (SIGINT in
// a shell's background job) stays ignored. Needs the application object.
void AfxEndOnSignals(void (*beforeEnd)());
