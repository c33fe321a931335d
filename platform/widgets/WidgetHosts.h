#pragma once

#include "WindowHosts.h"

// The framework's windows as Qt widgets (FrameWidget, ViewWidget): the hosts
// a program hands to AfxWinMain, and the testing library wires in.
const AfxWindowHosts& AfxWidgetHosts();
