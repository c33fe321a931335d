#pragma once

// Private to the platform layer: includes Qt.

#include "AfxDefs.h"

#include <QIcon>
#include <QPixmap>

// Icon resources: type "ICON" holds the 32 x 32 picture, "ICON16" the 16 x 16
// one, each an XPM image. A null pixmap when the program carries none.
QPixmap AfxLoadIconPixmap(UINT id, int size);
QIcon AfxLoadIcon(UINT id);
