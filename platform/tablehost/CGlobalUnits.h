// CGlobalUnits: what the frame knows of the session, reachable from anywhere.
//
// GetTopWindow is the window that holds everything on screen: the main view first
// (1000 x 700 at (0, 0)), then the pop-up windows, which add themselves to it
// (CGlobalUnits::GetTopWindow()->add(this)) so that they are drawn above the view
// and receive input before it. It is never null: without a running frame (tests) a
// top window of 1000 x 700 with its own focus handler is made on first use.
#pragma once

#include "platform/afx/AfxTypes.h"

class ZuvHgeWindow;
namespace gui {
class FocusHandler;
}

class CGlobalUnits {
public:
    static ZuvHgeWindow* GetTopWindow();
    // The focus handler of the top window's widget tree.
    static gui::FocusHandler* GetFocusHandler();
    // The player's view chair.
    static WORD GetMeViewID();
    // Gender of the user on the view chair: 0 unknown, 1 male, 2 female.
    static BYTE GetGender(WORD viewId);

    // Frame side: the player's chair and gender (the frame sets them from the user record).
    static void SetMeViewID(WORD viewId);
    static void SetGender(WORD viewId, BYTE gender);
    // Frame side: replaces the top window (null: back to the built-in one).
    static void SetTopWindow(ZuvHgeWindow* window);
    // Tests: forgets genders and chair, empties the built-in top window.
    static void Reset();
};
