/*
 * Wraps an integer key value and classifies it by fixed numeric ranges.
 */
#include "gui/src/key.h"

namespace gui
{
    Key::Key(int value) : mValue(value) {}

    // TAB (9) is let in although it lies below 32, while ENTER (10) and the special keys from 1000
    // up give false.
    bool Key::isCharacter() const
    {
        return (mValue >= 32 && mValue <= 126) || (mValue >= 162 && mValue <= 255) || mValue == 9;
    }

    bool Key::isNumber() const { return mValue >= 48 && mValue <= 57; }

    bool Key::isLetter() const
    {
        return ((mValue >= 65 && mValue <= 90) || (mValue >= 97 && mValue <= 122) ||
                (mValue >= 192 && mValue <= 255)) &&
               mValue != 215 && mValue != 247;
    }

    int Key::getValue() const { return mValue; }

    bool Key::operator==(const Key& key) const { return mValue == key.mValue; }
    bool Key::operator!=(const Key& key) const { return mValue != key.mValue; }
}
