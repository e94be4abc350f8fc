#pragma once
// Small fixtures of the pop-up tests: mouse events, CString in failure
// messages, and the pictures and texts of a recorded drawing.

#include <ostream>
#include <string>
#include <vector>

#include "gui/src/font.h"
#include "gui/src/graphics.h"
#include "gui/src/image.h"
#include "gui/src/mouseevent.h"
#include "tests/support/RecordingGraphics.h"
#include "platform/afx/CString.h"

// Failure messages show the text of a CString (GBK bytes), not its address.
inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << text.str() << '"';
}

namespace popuptest {

inline gui::MouseEvent Mouse(gui::Widget* source, unsigned type, int x, int y, unsigned button = gui::MouseEvent::LEFT)
{
    return gui::MouseEvent(source, false, false, false, false, type, button, x, y, 1);
}

// The shared recording surface, with the pictures and texts drawn on it
// picked out, in surface coordinates and in drawing order.
class Recorder : public testsupport::RecordingGraphics {
public:
    struct ImageDraw {
        const gui::Image* image;
        int x, y;
        bool part;  // a part of the image (source rectangle below)
        int srcX, srcY, width, height;
        int order;
    };
    struct TextDraw {
        std::string text;
        const gui::Font* font;
        int x, y;
        int order;
    };

    Recorder() { _beginDraw(); }

    std::vector<ImageDraw> Images(const gui::Image* only = nullptr) const
    {
        std::vector<ImageDraw> found;
        const auto& all = calls();
        for (size_t i = 0; i < all.size(); ++i) {
            const testsupport::DrawCall& c = all[i];
            const bool part = c.kind == testsupport::DrawCall::DrawImagePart;
            if (c.kind != testsupport::DrawCall::DrawImage && !part) continue;
            if (only != nullptr && c.image != only) continue;
            found.push_back({c.image, c.absX, c.absY, part, c.srcX, c.srcY, c.width, c.height, static_cast<int>(i)});
        }
        return found;
    }
    std::vector<ImageDraw> ImagesOf(const gui::Image* image) const { return Images(image); }

    std::vector<TextDraw> Texts(const gui::Font* only = nullptr) const
    {
        std::vector<TextDraw> found;
        const auto& all = calls();
        for (size_t i = 0; i < all.size(); ++i) {
            const testsupport::DrawCall& c = all[i];
            if (c.kind != testsupport::DrawCall::DrawText) continue;
            if (only != nullptr && c.font != only) continue;
            found.push_back({c.text, c.font, c.absX, c.absY, static_cast<int>(i)});
        }
        return found;
    }
    std::vector<TextDraw> TextsOf(const gui::Font* font) const { return Texts(font); }
};

}  // namespace popuptest
