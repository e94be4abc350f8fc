/*
 * Holds the single definitions of the scale globals, starting neutral and switched off.
 */
#include "gui/src/displayscale.h"

namespace gui
{
    float gScaleX = 1.0f;
    float gScaleY = 1.0f;
    bool gUseScale = false;
}
