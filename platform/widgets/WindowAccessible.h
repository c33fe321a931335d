#pragma once

// Private to the platform layer: includes Qt.

// Lets Qt's accessibility (AT-SPI on Linux) see a view as its window
// describes itself: the window and its parts with their names, places and
// states. Installed once; costs nothing until a listener asks.
void InstallWindowAccessibility();
