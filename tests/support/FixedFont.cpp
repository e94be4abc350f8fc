/*
 * Appends each request to drawn, in call order, ignoring the graphics.
 */
#include "tests/support/FixedFont.h"

namespace testsupport
{
    void FixedFont::drawString(gui::Graphics* graphics, const std::string& text, int x, int y)
    {
        (void)graphics;
        drawn.push_back(Drawn{text, x, y});
    }
}
