#pragma once

// Private to the platform layer: includes Qt.

#include "AfxDefs.h"

#include <QFont>

// Turns a font request into a Qt font. A face such as "Arial Bold" is a family
// and a style; fontconfig finds the real face (Liberation Sans Bold, where
// installed). A positive height is the character cell's height in pixels, a
// negative one the em height. Glyphs are never antialiased, so text holds
// only its own colour and cannot leak into a flood fill.
namespace FontMapper {

// nullptr asks for the device's default font, sized for its resolution.
QFont Realise(const LOGFONT* request, int logPixels);

}  // namespace FontMapper
