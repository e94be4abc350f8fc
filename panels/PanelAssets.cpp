/*
 * Creates the panels' images and fonts through two function pointers held in one shared
 * AssetHooks, and draws text with them. CreateImage and CreateFont look the pointers up on every
 * call, so SetAssetHooks affects objects made after it and leaves existing ones alone. With the
 * defaults the results come from plain new and belong to the caller.
 */
#include "panels/PanelAssets.h"

#include "platform/tablehost/render/ZuvHgeFont.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

namespace panels
{
    namespace
    {
        ZuvHgeImage* DefaultCreateImage(const std::string& path) { return new ZuvHgeImage(path, true); }

        ZuvHgeFont* DefaultCreateFont(const std::string& face, int size, int flag1, int flag2, int flag3)
        {
            return new ZuvHgeFont(face, size, flag1, flag2, flag3);
        }

        AssetHooks& Hooks()
        {
            static AssetHooks hooks{DefaultCreateImage, DefaultCreateFont};
            return hooks;
        }
    }

    void SetAssetHooks(const AssetHooks& hooks)
    {
        AssetHooks& h = Hooks();
        // Nulls are replaced here so that CreateImage and CreateFont can call both pointers
        // without a check.
        h.createImage = hooks.createImage ? hooks.createImage : DefaultCreateImage;
        h.createFont = hooks.createFont ? hooks.createFont : DefaultCreateFont;
    }

    void ResetAssetHooks() { SetAssetHooks(AssetHooks{}); }

    ZuvHgeImage* CreateImage(const std::string& path) { return Hooks().createImage(path); }

    ZuvHgeFont* CreateFont(const std::string& face, int size, int flag1, int flag2, int flag3,
                           const gui::Color& color)
    {
        ZuvHgeFont* font = Hooks().createFont(face, size, flag1, flag2, flag3);
        // A hook may return null, which is then passed on uncoloured.
        if (font)
            font->SetColor(color, -1);
        return font;
    }

    void DrawText(ZuvHgeFont* font, gui::Graphics* g, const std::string& text, int x, int y, int alignment)
    {
        if (font == nullptr || g == nullptr)
            return;
        font->drawString(g, text, x, y, alignment);
    }
}
