// Rendered texts, kept as textures of the one renderer: the pages draw dozens
// of strings every frame, nearly all of them the same as in the last frame.
// New texts keep coming with game time (winner lines, issues, amounts), so
// the cache is bounded by the pixels it holds (width x height x 4 bytes per
// text); the least recently used texts go first.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <tuple>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;
struct SDL_Renderer;
struct SDL_Texture;

class TextCache
{
public:
    struct Entry
    {
        SDL_Texture* texture = nullptr; // null for an empty or undrawable text
        int width = 0;
        int height = 0;
    };

    static TextCache& Instance();

    // Bytes. A page draws about 0.25 MiB of texts; a day of play brings some
    // 4 new texts (about 50 KiB) a minute, so the cache fills in a few hours
    // and then stays at this size: at most 8 MiB, and small enough that a
    // day's memory stays within 5 MiB of its first hour.
    static constexpr size_t kDefaultPixelBudget = 6u << 20;

    // The texture of one line of UTF-8 text in the font and colour (RGBA
    // packed as 0xRRGGBBAA), rendering it on the first request. The entry
    // stays valid until the next Get of a new text or until Clear. A text
    // bigger than the whole budget is not kept: it lives until the next Get.
    const Entry& Get(SDL_Renderer* renderer, TTF_Font* font, uint32_t rgba, const std::string& utf8);

    // Forgets every texture (before the renderer goes away).
    void Clear();

    // The kept textures hold at most this many bytes of pixels.
    void SetPixelBudget(size_t bytes);
    size_t PixelBudget() const { return mBudget; }
    size_t PixelBytes() const { return mBytes; }
    size_t Size() const { return mEntries.size(); }

    // Texts rendered so far (cache misses), for tests and diagnostics.
    uint64_t RenderCount() const { return mRenders; }

private:
    TextCache() = default;
    ~TextCache();

    using Key = std::tuple<SDL_Renderer*, TTF_Font*, uint32_t, std::string>;
    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };
    struct Slot
    {
        Entry entry;
        std::list<Key>::iterator age;
    };

    static size_t BytesOf(const Entry& entry);
    static void Destroy(Entry& entry);
    void Evict();
    void FitIn(size_t budget);

    std::unordered_map<Key, Slot, KeyHash> mEntries;
    std::list<Key> mAge; // most recently used first
    Entry mOversized;    // the last text too big to keep
    size_t mBudget = kDefaultPixelBudget;
    size_t mBytes = 0;
    uint64_t mRenders = 0;
};
