#pragma once

// --help and --version, answered from the program's resources on standard
// output before any display is opened; true when one was asked for (the
// program then ends with status 0).
bool AfxAnswerInfoSwitch(int argc, char** argv);
