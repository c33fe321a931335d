#pragma once

// The generated sound clips (see make_sounds.cpp).
extern const unsigned char kPravell4StartClip[24886];
extern const unsigned char kPravell4SolvedClip[64200];
extern const unsigned char kPravell6StartClip[24886];
extern const unsigned char kPravell6SolvedClip[64200];
