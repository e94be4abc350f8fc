/*
 * Renders each distinct combination of renderer, font, colour and text once and hands the texture
 * out again on later requests. mEntries finds a text by key, mAge orders the same keys by last
 * use, and mBytes sums the pixels held; the three must change together. A miss renders, evicts
 * from the old end until the new text fits, then inserts.
 */
#include "platform/tablehost/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <functional>

TextCache& TextCache::Instance()
{
    static TextCache cache;
    return cache;
}

TextCache::~TextCache()
{
    // The renderer may be gone at exit; its textures went with it.
    mEntries.clear();
    mOversized = Entry();
}

size_t TextCache::KeyHash::operator()(const Key& key) const
{
    size_t h = std::hash<std::string>()(std::get<3>(key));
    h ^= std::hash<const void*>()(std::get<0>(key)) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<const void*>()(std::get<1>(key)) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<uint32_t>()(std::get<2>(key)) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

const TextCache::Entry& TextCache::Get(SDL_Renderer* renderer, TTF_Font* font, uint32_t rgba, const std::string& utf8)
{
    Key key(renderer, font, rgba, utf8);
    auto found = mEntries.find(key);
    if (found != mEntries.end()) {
        // Splicing moves the list node without copying it, so the stored iterator stays valid.
        mAge.splice(mAge.begin(), mAge, found->second.age);
        return found->second.entry;
    }

    Entry entry;
    if (font && !utf8.empty()) {
        SDL_Color color;
        color.r = static_cast<Uint8>(rgba >> 24);
        color.g = static_cast<Uint8>(rgba >> 16);
        color.b = static_cast<Uint8>(rgba >> 8);
        // Glyphs are rendered opaque and the alpha is put on the texture below: 0xFF800040 gives
        // red 255, green 128, blue 0 and alpha 64.
        color.a = 255;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), color);
        ++mRenders;
        if (surface) {
            entry.width = surface->w;
            entry.height = surface->h;
            if (renderer) {
                entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
                if (entry.texture) {
                    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureAlphaMod(entry.texture, static_cast<Uint8>(rgba & 0xFF));
                }
            }
            SDL_FreeSurface(surface);
        }
    }

    // Reached only on a miss, so a hit leaves the last oversized text alive.
    Destroy(mOversized);
    const size_t bytes = BytesOf(entry);
    if (bytes > mBudget) {
        mOversized = entry;
        return mOversized;
    }
    // The check above keeps this subtraction from wrapping below zero. Making room before
    // inserting means the new text cannot evict itself. Failed renders are kept too, at 0 bytes,
    // and so are not retried each frame.
    FitIn(mBudget - bytes);
    mAge.push_front(key);
    Slot& slot = mEntries[key];
    slot.entry = entry;
    slot.age = mAge.begin();
    mBytes += bytes;
    return slot.entry;
}

size_t TextCache::BytesOf(const Entry& entry)
{
    // Widened before multiplying, so the product is not computed in int; 200 x 30 gives 24000.
    return entry.texture ? static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4 : 0;
}

void TextCache::Destroy(Entry& entry)
{
    if (entry.texture)
        SDL_DestroyTexture(entry.texture);
    entry = Entry();
}

void TextCache::Evict()
{
    // Needs a non-empty mAge, which FitIn checks. The bytes are subtracted before Destroy, which
    // resets the entry and would make them count as 0.
    auto found = mEntries.find(mAge.back());
    if (found != mEntries.end()) {
        mBytes -= BytesOf(found->second.entry);
        Destroy(found->second.entry);
        mEntries.erase(found);
    }
    mAge.pop_back();
}

void TextCache::FitIn(size_t budget)
{
    while (mBytes > budget && !mAge.empty())
        Evict();
}

void TextCache::Clear()
{
    for (auto& entry : mEntries)
        Destroy(entry.second.entry);
    Destroy(mOversized);
    mEntries.clear();
    mAge.clear();
    mBytes = 0;
}

void TextCache::SetPixelBudget(size_t bytes)
{
    mBudget = bytes;
    // Shrinking evicts at once, so entries from earlier Get calls may be gone afterwards.
    FitIn(mBudget);
}
