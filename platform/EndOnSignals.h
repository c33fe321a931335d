#pragma once

// SIGTERM, SIGHUP and SIGINT (the session ending, the terminal closing,
// Ctrl+C) end the program as their default action would, with the exit
// status that says so, but first `beforeEnd` runs on the main thread (the
// profile saved). A signal the program was started with ignoring (SIGINT in
// a shell's background job) stays ignored. Needs the application object.
void AfxEndOnSignals(void (*beforeEnd)());
