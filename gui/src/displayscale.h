#pragma once

// The process-wide display scale. The frame library sets it through
// gui::Widget::setScale; Widget::getAbsolutePosition and
// Rectangle::isPointInRect read it. Once gUseScale is on it stays on.
namespace gui
{
    extern float gScaleX;   // scale factor for x, 1.0 at start-up
    extern float gScaleY;   // scale factor for y, 1.0 at start-up
    extern bool gUseScale;  // the scale is active, false at start-up
}
