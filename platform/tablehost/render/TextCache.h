// Rendered texts, kept as textures of the one renderer: the pages draw dozens
// of strings every frame, nearly all of them the same as in the last frame.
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

    // The texture of one line of UTF-8 text in the font and colour (RGBA
    // packed as 0xRRGGBBAA), rendering it on the first request. The entry
    // stays valid until the next Get of a new text or until Clear.
    const Entry& Get(SDL_Renderer* renderer, TTF_Font* font, uint32_t rgba, const std::string& utf8);

    // Forgets every texture (before the renderer goes away).
    void Clear();

    // At most this many texts are kept; the least recently used go first.
    void SetCapacity(size_t capacity);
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

    void Evict();

    std::unordered_map<Key, Slot, KeyHash> mEntries;
    std::list<Key> mAge; // most recently used first
    size_t mCapacity = 4096;
    uint64_t mRenders = 0;
};
