/*
 * Answers lookups by id from one built-in dialog template and one built-in icon, with null for
 * other ids. The icon's pixels are built from its character art on first use and then stay in a
 * static store. A handle is simply the address of that stored icon, which is how LoadIcon and
 * IconOf fit together, while IconImage copies the same pixels into a texture.
 */
#include "platform/tablehost/TablehostResources.h"

#include <map>
#include <memory>
#include <vector>

#include "gui/src/hge/hgeimage.h"
#include "platform/hge/sdl/HgeSdl.h"
#include "resources/Dialog175.h"
#include "resources/Icon128.h"

namespace {

struct IconStore {
    std::vector<uint32_t> pixels;
    IconResource icon{};
};

IconStore& Icon128()
{
    static IconStore store = [] {
        IconStore s;
        s.pixels.reserve(32 * 32);
        // Pixels are stored row by row, so the one at x 3, y 2 has index 2 * 32 + 3 = 67.
        for (const char* row : kIcon128Art)
            for (int x = 0; x < 32; ++x)
                s.pixels.push_back(Icon128Colour(row[x]));
        s.icon = IconResource{IDI_GAME_ICON, 32, 32, nullptr};
        return s;
    }();
    store.icon.pixels = store.pixels.data();
    return store;
}

} // namespace

const DialogTemplate* TablehostResources::FindDialog(UINT id)
{
    if (id == kDialog175.id)
        return &kDialog175;
    return nullptr;
}

const IconResource* TablehostResources::FindIcon(UINT id)
{
    if (id == IDI_GAME_ICON)
        return &Icon128().icon;
    return nullptr;
}

HICON TablehostResources::LoadIcon(UINT id)
{
    return const_cast<IconResource*>(FindIcon(id));
}

const IconResource* TablehostResources::IconOf(HICON icon)
{
    // Compares addresses without reading through the handle, so a null or foreign handle gives
    // null.
    const IconResource* known = FindIcon(IDI_GAME_ICON);
    return icon == static_cast<const void*>(known) ? known : nullptr;
}

gui::Image* TablehostResources::IconImage(UINT id)
{
    static std::map<UINT, std::unique_ptr<gui::HGEImage>> images;
    auto it = images.find(id);
    // The map owns the pictures, so callers must not delete what they get.
    if (it != images.end())
        return it->second.get();
    const IconResource* icon = FindIcon(id);
    if (icon == nullptr)
        return nullptr;
    HgeSdl* hge = HgeSdl::Install();
    HTEXTURE tex = hge->Texture_Create(icon->width, icon->height);
    if (DWORD* p = hge->Texture_Lock(tex, false)) {
        for (int i = 0; i < icon->width * icon->height; ++i)
            p[i] = icon->pixels[i];
        hge->Texture_Unlock(tex);
    }
    auto image = std::make_unique<gui::HGEImage>(tex, true);
    gui::Image* result = image.get();
    images[id] = std::move(image);
    return result;
}
