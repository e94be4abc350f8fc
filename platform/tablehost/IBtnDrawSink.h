// Asked to draw the face of an owner-drawn button (the quick-chat pop-up).
#pragma once

namespace gui {
class Graphics;
}

class IBtnDrawSink {
public:
    virtual void OnDrawButton(gui::Graphics* graphics, int id) { (void)graphics; (void)id; }

protected:
    ~IBtnDrawSink() = default;
};
