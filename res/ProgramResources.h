#pragma once

#include "Resources.h"

// Each program's resource module, handed to the framework before it starts.
extern const AfxResourceModule& kPravell4Resources;
extern const AfxResourceModule& kPravell6Resources;
