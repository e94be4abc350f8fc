/*
 * Defines a small value type that holds one integer for both characters and special keys. The
 * special values start far above 255, the highest value the character tests accept, so a special
 * key is never taken for text.
 */
#pragma once

namespace gui
{
    // A key: printable characters carry their character code, special keys
    // values from 1000 up. The frame library's input layer must deliver these.
    class Key
    {
    public:
        // Not explicit, so a plain enumerator converts by itself and key == Key::ENTER compiles.
        // The default 0 is neither character, number nor letter.
        Key(int value = 0);

        bool isCharacter() const;  // 32..126, 162..255 or 9
        bool isNumber() const;     // 48..57
        bool isLetter() const;     // 65..90, 97..122, 192..255 but not 215, 247
        int getValue() const;

        bool operator==(const Key& key) const;
        bool operator!=(const Key& key) const;

        enum
        {
            SPACE = ' ',
            TAB = '\t',
            ENTER = '\n',
            // Those below count up from here, so inserting or removing a name shifts the values
            // after it.
            LEFT_ALT = 1000,
            RIGHT_ALT,
            LEFT_SHIFT,
            RIGHT_SHIFT,
            LEFT_CONTROL,
            RIGHT_CONTROL,
            LEFT_META,
            RIGHT_META,
            LEFT_SUPER,
            RIGHT_SUPER,
            INSERT,      // 1010
            HOME,        // 1011
            PAGE_UP,     // 1012
            DELETE,      // 1013
            END,         // 1014
            PAGE_DOWN,   // 1015
            ESCAPE,
            CAPS_LOCK,
            BACKSPACE,   // 1018
            F1,
            F2,
            F3,
            F4,
            F5,
            F6,
            F7,
            F8,
            F9,
            F10,
            F11,
            F12,
            F13,
            F14,
            F15,
            PRINT_SCREEN,
            SCROLL_LOCK,
            PAUSE,
            NUM_LOCK,
            ALT_GR,
            LEFT,        // 1039
            RIGHT,       // 1040
            UP,          // 1041
            DOWN         // 1042
        };

    protected:
        int mValue;
    };
}
