// A dialog template as the frame keeps its resources: the dialog's size in dialog
// units, its font, and its controls. Dialog units are turned into pixels with the
// font's base units: x * BaseUnitX / 4, y * BaseUnitY / 8.
#pragma once

#include "platform/afx/AfxTypes.h"

struct DialogControl {
    enum Kind { PushButton, DefPushButton, AutoCheckBox, GroupBox, Icon };
    Kind kind;
    int id;             // control id; -1 for a static control
    const char* text;   // GBK caption (null for the icon)
    int x, y, width, height;   // dialog units (the icon's size is its own)
    UINT iconId;        // Icon: the icon resource
};

struct DialogTemplate {
    UINT id;
    const char* face;   // GBK font face
    int pointSize;
    int width, height;  // dialog units
    const char* caption;   // GBK; null: none in the template
    const DialogControl* controls;
    int controlCount;
};

// An icon resource: ARGB pixels, row after row.
struct IconResource {
    UINT id;
    int width, height;
    const uint32_t* pixels;
};
