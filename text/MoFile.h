#pragma once

#include "PluralRule.h"

#include <string>
#include <unordered_map>

// A compiled gettext catalogue (a .mo file) held in memory: each English
// text (with its context, "context\4text", and for plural texts the
// singular alone) and its translation (for plural texts its forms, each
// ended by a NUL), and the plural rule of its header.
struct MoFile
{
    std::unordered_map<std::string, std::string> texts;
    PluralRule plural;

    // False, and nothing read, for a file that is missing, cut short or no catalogue.
    bool Read(const std::string& path);
};
