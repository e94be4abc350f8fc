#include "platform/tablehost/render/ZuvHgeImage.h"

#include "platform/hge/sdl/HgeSdl.h"
#include "platform/hge/hgesprite.h"
#include "platform/tablehost/render/MissingImageReport.h"

ZuvHgeImage::ZuvHgeImage(const std::string& path, bool convert) : ZuvHgeImage(Load(path, convert), path, convert) {}

ZuvHgeImage::ZuvHgeImage(const Loaded& loaded, const std::string& path, bool convert)
    : gui::HGEImage(loaded.texture, true), mPath(path), mPlaceholder(loaded.placeholder), mHotX(0), mHotY(0)
{
    if (convert)
        convertToDisplayFormat();
}

ZuvHgeImage::~ZuvHgeImage() {}

ZuvHgeImage::Loaded ZuvHgeImage::Load(const std::string& path, bool convert)
{
    HgeSdl::Install();
    HGE* hge = hgeCreate(HGE_VERSION);
    Loaded loaded{0, false};
    if (!hge)
        return loaded; // the base class reports the missing interface
    // The name as the client spells it; the HGE back-end finds it under the
    // data root and shares the pixels among the images of one file.
    loaded.texture = hge->Texture_LoadShared(path.c_str(), convert);
    if (loaded.texture) {
        MissingImageReport::Loaded(path);
    } else {
        MissingImageReport::Missing(path, HgeSdl::IsInstalled() ? HgeSdl::Instance()->LastFailure() : std::string());
        loaded.texture = MakePlaceholder(hge);
        loaded.placeholder = true;
    }
    hge->Release();
    return loaded;
}

HTEXTURE ZuvHgeImage::MakePlaceholder(HGE* hge)
{
    const int w = kPlaceholderWidth;
    const int h = kPlaceholderHeight;
    HTEXTURE texture = hge->Texture_Create(w, h);
    if (!texture)
        return 0;
    DWORD* pixels = hge->Texture_Lock(texture, false);
    if (pixels) {
        // Dark red with a yellow border and a yellow cross: plainly not art.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                bool cross = x * h / w == y || (w - 1 - x) * h / w == y;
                DWORD color = (border || cross) ? 0xFFFFD200u : 0xFF8C1C1Cu;
                pixels[y * w + x] = color;
            }
        }
        hge->Texture_Unlock(texture);
    }
    return texture;
}

void ZuvHgeImage::SetHotSpot(float x, float y)
{
    mHotX = x;
    mHotY = y;
    if (mHGESprite)
        mHGESprite->SetHotSpot(x, y);
}
