#pragma once

// The generated icons (see make_icons.cpp): XPM images as bytes.
extern const unsigned char kPravell4Icon32[];
extern const unsigned char kPravell6Icon32[];
extern const unsigned char kApplicationIcon16[];
