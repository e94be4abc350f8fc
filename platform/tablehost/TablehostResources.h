// The game's resources as the frame keeps them (resources/): dialog templates and
// icons, found by id.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/tablehost/DialogTemplate.h"

namespace gui {
class Image;
}

class TablehostResources {
public:
    static const DialogTemplate* FindDialog(UINT id);
    static const IconResource* FindIcon(UINT id);
    // The icon as a window-icon handle (CWnd::SetIcon); null for an unknown id.
    static HICON LoadIcon(UINT id);
    // The icon of a handle from LoadIcon, or null.
    static const IconResource* IconOf(HICON icon);
    // A picture of the icon for drawing (made once, kept for the whole run); null for an unknown id.
    static gui::Image* IconImage(UINT id);
};
