// Where the panels and CGameResource get their images and fonts from, and
// how they draw text. By default images are ZuvHgeImage objects loaded from
// their path and fonts ZuvHgeFont objects; a test may install other hooks
// (for instance images of chosen sizes that need no file) before the panels
// load.
#pragma once

#include <string>

#include "gui/src/color.h"

class ZuvHgeImage;
class ZuvHgeFont;
namespace gui
{
    class Graphics;
}

namespace panels
{
    struct AssetHooks
    {
        // Returns a new image for a path as the client spells it.
        ZuvHgeImage* (*createImage)(const std::string& path) = nullptr;
        // Returns a new font of a face (GBK), a size and three switches.
        ZuvHgeFont* (*createFont)(const std::string& face, int size, int flag1, int flag2, int flag3) = nullptr;
    };

    // Installs hooks; a null member selects the default for that member.
    void SetAssetHooks(const AssetHooks& hooks);
    // Back to the defaults.
    void ResetAssetHooks();

    // An image with the second constructor argument true.
    ZuvHgeImage* CreateImage(const std::string& path);
    // A font, coloured once with SetColor(colour, -1).
    ZuvHgeFont* CreateFont(const std::string& face, int size, int flag1, int flag2, int flag3,
                           const gui::Color& color);
    // A text (GBK) in a font with its top at y; alignment as the font's.
    // Nothing without a font.
    void DrawText(ZuvHgeFont* font, gui::Graphics* g, const std::string& text, int x, int y, int alignment = 0);
}
