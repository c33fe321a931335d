#pragma once

#include "AfxDefs.h"

// What a window tells assistive technology (screen readers, magnifiers) of
// itself and its parts. Number 0 is the window itself; 1..count are the
// things inside it that a listener can visit one by one.

enum class AccRole
{
    Client,   // the window's drawing area
    Button,   // a part that can be picked and acted on
    Label,    // a part that only tells something
    Notice,   // news a reader speaks as it appears (shown with AccEvent::Show)
};

// State flags of a part.
inline constexpr UINT ACC_STATE_FOCUSABLE = 0x1;
inline constexpr UINT ACC_STATE_FOCUSED = 0x2;   // the part the keyboard works on
inline constexpr UINT ACC_STATE_SELECTED = 0x4;  // picked up, chosen
inline constexpr UINT ACC_STATE_INVISIBLE = 0x8;

// What changed, for NotifyAccessible.
enum class AccEvent
{
    NameChange,
    DescriptionChange,
    Focus,  // the keyboard moved to the part; for the window, to the window
            // itself when none of its parts has the keyboard
    Show,   // the part appeared: a Notice part is spoken then
};
