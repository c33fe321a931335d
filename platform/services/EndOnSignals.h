#pragma once

// SIGTERM, SIGHUP and SIGINT (the session ending, the terminal closing,
// Ctrl+C) end the program as their default action would, with the exit
// status that says so, but first, on the main thread once it has taken the
// program's end, what must not be left half done (AfxBeforeAbruptEnd) and
// then `beforeEnd` (the profile saved). A signal the program was started
// with ignoring (SIGINT in a shell's background job) stays ignored.
//
// The handler only writes the signal down a pipe: the main thread's event
// loop watches the descriptor returned here (-1 when there is none) and calls
// AfxEndForPendingSignal when it can be read.
int AfxEndOnSignals(void (*beforeEnd)());
void AfxEndForPendingSignal();
