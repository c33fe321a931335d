#pragma once

#include <string>

// "Print to File": the page's PDF written whole to the file the user chose,
// or nothing changed there. Never into a pipe or a device, which could hold
// the program until something reads it; through a link, to the file it
// names, as the user who chose the link expects. False, with `problem`
// saying why, when it cannot (a full disk among them).
bool WritePageFile(const std::string& chosen, const std::string& pdf, std::string& problem);
