// The frame library's picture: an image file loaded through the HGE
// interface. Names are spelled as the client spells them
// ("Morvaleth/Image/...") and found under the data root (DataRoot).
//
// A file that cannot be read is told to MissingImageReport, which names it
// once on stderr (or sums up a data folder without any image), and the
// image becomes a visible placeholder of kPlaceholderWidth x
// kPlaceholderHeight; an image object is therefore always usable.
//
// The hot spot (SetHotSpot) belongs to the image object: the drawing surface
// puts the hot spot, not the top left corner, on the point it is given.
#pragma once

#include "gui/src/hge/hgeimage.h"

#include <string>

class ZuvHgeImage : public gui::HGEImage
{
public:
    static constexpr int kPlaceholderWidth = 64;
    static constexpr int kPlaceholderHeight = 32;

    // convert true: convertToDisplayFormat at once (magenta turns transparent).
    ZuvHgeImage(const std::string& path, bool convert);
    ~ZuvHgeImage() override;

    void SetHotSpot(float x, float y);
    float GetHotSpotX() const { return mHotX; }
    float GetHotSpotY() const { return mHotY; }

    const std::string& GetPath() const { return mPath; }
    // True when the file could not be read and the placeholder stands in.
    bool IsPlaceholder() const { return mPlaceholder; }

private:
    struct Loaded
    {
        HTEXTURE texture;
        bool placeholder;
    };
    static Loaded Load(const std::string& path, bool convert);
    static HTEXTURE MakePlaceholder(HGE* hge);
    ZuvHgeImage(const Loaded& loaded, const std::string& path, bool convert);

    std::string mPath;
    bool mPlaceholder;
    float mHotX;
    float mHotY;
};
