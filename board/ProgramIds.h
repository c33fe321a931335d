#pragma once

#include "AfxDefs.h"

// Numbers and words that the resources, the tables and the shell must agree on,
// written once.

// The main frame's string, menu, accelerators and icon.
inline constexpr UINT IDR_MAINFRAME = 128;
// The about box's dialog template.
inline constexpr UINT IDD_ABOUTBOX = 100;
// The Help menu's second item (and F1): the keys and the labels.
inline constexpr UINT ID_HELP_KEYS = 0x8003;

// "SOUND" resources: each program's start chime and solved fanfare. The two
// programs number their clips differently, and 131 is a different clip in each.
inline constexpr UINT IDS_PRAVELL4_START_SOUND = 131;
inline constexpr UINT IDS_PRAVELL4_SOLVED_SOUND = 130;
inline constexpr UINT IDS_PRAVELL6_START_SOUND = 101;
inline constexpr UINT IDS_PRAVELL6_SOLVED_SOUND = 131;

// The year of the copyright notices (instructions, about box, version
// resource) and the version, from the project's one version source.
#include "PravellVersion.h"
#define PRAVELL_MAKER "Larkspur Puzzle Works"
