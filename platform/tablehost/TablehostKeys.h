// Key values that the frame library delivers to the widgets: gui::Key values.
#pragma once

#include "gui/src/key.h"

// Gives the gui::Key codes as plain compile-time int constants. Each value is taken straight from
// gui::Key, so the two stay equal if the library's numbering changes, and the constants can serve
// as case labels in a switch. No object is needed to read them.
struct TablehostKeys {
    static constexpr int Tab = gui::Key::TAB;
    static constexpr int Enter = gui::Key::ENTER;
    static constexpr int Space = gui::Key::SPACE;
    static constexpr int Escape = gui::Key::ESCAPE;
    static constexpr int Home = gui::Key::HOME;
    static constexpr int PageUp = gui::Key::PAGE_UP;
    static constexpr int Delete = gui::Key::DELETE;
    static constexpr int End = gui::Key::END;
    static constexpr int PageDown = gui::Key::PAGE_DOWN;
    static constexpr int Backspace = gui::Key::BACKSPACE;
    static constexpr int Left = gui::Key::LEFT;
    static constexpr int Right = gui::Key::RIGHT;
    static constexpr int Up = gui::Key::UP;
    static constexpr int Down = gui::Key::DOWN;
    static constexpr int F1 = gui::Key::F1;   // F1..F12 are F1 + 0..11
    static constexpr int F2 = gui::Key::F2;
};
