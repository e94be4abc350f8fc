// A test script of input lines, played by the frame loop one step per frame:
//   click X Y        move to (X, Y), press and release the left button there
//   move X Y         move the pointer to (X, Y)
//   type TEXT        the characters of TEXT (the rest of the line) as key presses
//   key NAME         one key: ENTER, SPACE, TAB, BACKSPACE, DELETE, ESCAPE, LEFT, RIGHT,
//                    UP, DOWN, HOME, END, PAGEUP, PAGEDOWN, F1..F12, or one character
//   wait MS          let MS milliseconds of the clock pass
//   screenshot PATH  write the frame as PNG
// Empty lines and lines starting with '#' are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class InputScript {
public:
    // The largest script file read: far more lines than any test plays.
    static constexpr size_t kMaxBytes = 4 * 1024 * 1024;

    struct Step {
        enum class Kind { Click, Move, Type, Key, Wait, Screenshot };
        Kind kind = Kind::Wait;
        int x = 0;
        int y = 0;
        int key = 0;          // Key: the key value (see KeyValue)
        long long ms = 0;     // Wait
        std::string text;     // Type: the characters; Screenshot: the path
        int line = 0;         // line number in the script
    };

    // Reads the script, a regular file of at most kMaxBytes; false with the
    // reason when it is anything else, or with "file:line: reason" on the
    // first bad line.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, const std::string& name, std::string& error);

    const std::vector<Step>& Steps() const { return m_steps; }

    // Key values as the widgets receive them (gui::Key): printable characters as their code,
    // ENTER 10, TAB 9, SPACE 32, ESCAPE 1016, HOME 1011, PAGE_UP 1012, DELETE 1013,
    // END 1014, PAGE_DOWN 1015, BACKSPACE 1018, LEFT 1039, RIGHT 1040, UP 1041,
    // DOWN 1042, F1..F12 1019..1030. 0 for an unknown name.
    static int KeyValue(const std::string& name);

private:
    std::vector<Step> m_steps;
};
