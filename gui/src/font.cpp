/*
 * Finds a byte index by measuring growing prefixes: with 8 units per byte, x = 10 in "abc" gives
 * 2.
 */
#include "gui/src/font.h"

namespace gui
{
    int Font::getStringIndexAt(const std::string& text, int x) const
    {
        for (std::string::size_type i = 0; i < text.size(); ++i)
        {
            if (getWidth(text.substr(0, i)) > x)
                return static_cast<int>(i);
        }
        return static_cast<int>(text.size());
    }
}
