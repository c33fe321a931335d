#pragma once

// Private to the platform layer: Qt's key codes and the virtual keys of the
// framework, both ways.

#include "AfxDefs.h"

// The Qt key for a virtual key; 0 for one the framework does not know.
int QtKeyFor(UINT virtualKey);

// The virtual key for a Qt key; 0 for one the framework does not know.
UINT VirtualKeyFor(int qtKey);
