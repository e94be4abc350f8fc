/*
 * Maps texture handles to reference-counted pixel buffers, fills those buffers from files, memory
 * or SDL surfaces, and turns them into SDL textures on demand. A shared load looks in a weak list
 * keyed by path and colour-key choice, then decodes and lists what it did not find. Writing goes
 * through a lock or the colour key, both of which bring the CPU pixels back first, detach them
 * from other users second and modify them last. The changed flag carries the result to
 * GetSdlTexture, which uploads and may then release the CPU copy. Worker threads only decode into
 * their own slots; the maps are updated after they are joined.
 */
#include "platform/hge/sdl/HgeSdl.h"

#include "platform/hge/sdl/ImageAllocationLimit.h"
#include "platform/hge/sdl/PngDecoder.h"
#include "platform/tablehost/StartupTimes.h"
#include "platform/tablehost/render/DataFile.h"
#include "platform/tablehost/render/DataRoot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <functional>
#include <set>
#include <thread>

HgeSdl* HgeSdl::Instance()
{
    // Deliberately never destroyed: images released during exit still find it.
    static HgeSdl* instance = [] {
        ImageAllocationLimit::Install();
        return new HgeSdl();
    }();
    return instance;
}

// Returns this object even when another implementation keeps its place, so callers that need to
// know which one hgeCreate gives must ask IsInstalled.
HgeSdl* HgeSdl::Install()
{
    HgeSdl* self = Instance();
    if (hgeGetImplementation() == nullptr)
        hgeSetImplementation(self);
    return self;
}

// Asking creates the instance if nothing has yet, because the comparison goes through Instance().
bool HgeSdl::IsInstalled()
{
    return hgeGetImplementation() == Instance();
}

// Returns null for an unknown handle, 0 included. The pointer stays valid while other textures are
// added or freed, since map nodes do not move; it ends when this handle is erased.
HgeSdl::Texture* HgeSdl::Find(HTEXTURE tex)
{
    auto found = mTextures.find(tex);
    return found == mTextures.end() ? nullptr : &found->second;
}

const HgeSdl::Texture* HgeSdl::Find(HTEXTURE tex) const
{
    auto found = mTextures.find(tex);
    return found == mTextures.end() ? nullptr : &found->second;
}

// Both sides are widened before they are multiplied, so the pixel count is not computed in int.
// The new set starts unlisted, without an SDL texture and marked as changed, so its first draw
// uploads it.
std::shared_ptr<HgeSdl::Pixels> HgeSdl::NewPixels(int width, int height)
{
    auto pixels = std::make_shared<Pixels>();
    pixels->width = width;
    pixels->height = height;
    // Not filled: every caller writes each pixel next.
    pixels->data = std::make_unique_for_overwrite<DWORD[]>(static_cast<size_t>(width) * static_cast<size_t>(height));
    return pixels;
}

// Takes over one reference to the pixels. Sharing is nothing more than calling this with pixels
// that another handle already uses.
HTEXTURE HgeSdl::Add(std::shared_ptr<Pixels> pixels)
{
    HTEXTURE handle = mNextHandle++;
    // 0 is what a failed load returns, so the counter steps over it when it wraps.
    if (mNextHandle == 0)
        mNextHandle = 1;
    mTextures[handle].pixels = std::move(pixels);
    return handle;
}

HTEXTURE HgeSdl::Texture_Create(int width, int height)
{
    if (width <= 0 || height <= 0 || width > PngDecoder::kMaxSide || height > PngDecoder::kMaxSide)
        return 0;
    std::shared_ptr<Pixels> pixels = NewPixels(width, height);
    // Zero is transparent black in ARGB8888. These pixels have no file to come back from, so their
    // CPU copy stays after the upload.
    std::fill_n(pixels->data.get(), static_cast<size_t>(width) * static_cast<size_t>(height), DWORD(0));
    return Add(std::move(pixels));
}

// Copies the surface's pixels and leaves the surface to the caller, who still has to free it.
// Gives null for a null, empty or oversized surface and for a failed conversion.
std::shared_ptr<HgeSdl::Pixels> HgeSdl::PixelsOfSurface(SDL_Surface* surface)
{
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > PngDecoder::kMaxSide ||
        surface->h > PngDecoder::kMaxSide)
        return nullptr;
    std::shared_ptr<Pixels> pixels = NewPixels(surface->w, surface->h);
    // Bytes per row of the destination, which has no padding: a width of 100 gives 400.
    const int pitch = surface->w * static_cast<int>(sizeof(DWORD));
    if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && !SDL_HasColorKey(surface)) {
        // Straight into the texture's pixels.
        SDL_LockSurface(surface);
        int failed = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                       surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels->data.get(), pitch);
        SDL_UnlockSurface(surface);
        return failed == 0 ? pixels : nullptr;
    }
    // Palettes and colour keys: SDL's own conversion, which makes the key transparent.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return nullptr;
    SDL_LockSurface(argb);
    const auto* src = static_cast<const unsigned char*>(argb->pixels);
    // Copied row by row because SDL may pad the rows of a surface: argb->pitch can be larger than
    // the packed row.
    for (int row = 0; row < argb->h; ++row)
        std::memcpy(pixels->data.get() + static_cast<size_t>(row) * static_cast<size_t>(argb->w),
                    src + static_cast<size_t>(row) * static_cast<size_t>(argb->pitch), static_cast<size_t>(pitch));
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return pixels;
}

HTEXTURE HgeSdl::Texture_FromSurface(SDL_Surface* surface)
{
    std::shared_ptr<Pixels> pixels = PixelsOfSurface(surface);
    return pixels ? Add(std::move(pixels)) : 0;
}

// Every call decodes anew and leaves the pixels unlisted, so the texture shares with no other load
// and keeps its CPU copy. With a non-zero size the bytes are read in place and must stay valid
// until the call returns.
HTEXTURE HgeSdl::Texture_Load(const char* filename, DWORD size, bool)
{
    StartupTimes::Scope timing(StartupTimes::Phase::Images);
    if (!filename)
        return 0;
    std::shared_ptr<Pixels> pixels;
    std::string why;
    if (size != 0) {
        pixels = DecodeWith([&] { return PngDecoder::Decode(filename, size); },
                            [&]() -> SDL_Surface* {
                                SDL_RWops* rw = SDL_RWFromConstMem(filename, static_cast<int>(size));
                                return rw ? ReadPng(rw) : nullptr;
                            },
                            false, nullptr, &why);
    } else {
        pixels = Decode(DataRoot::Resolve(filename), false, true, nullptr, &why);
    }
    if (!pixels) {
        mLastFailure = why;
        return 0;
    }
    ++mDecodes;
    return Add(std::move(pixels));
}

// Alpha is ignored in the comparison: 0xFFFF00FF and 0x80FF00FF both become 0, while 0xFFFF00FE
// stays as it is. The match is exact, so near-magenta edge pixels remain visible.
void HgeSdl::KeyColor(Pixels& pixels)
{
    DWORD* data = pixels.data.get();
    const size_t count = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height);
    for (size_t i = 0; i < count; ++i)
        if ((data[i] & 0x00FFFFFFu) == 0x00FF00FFu)
            data[i] = 0;
    pixels.colorKeyed = true;
    pixels.changed = true;
}

// The key is built from colorKeyed, so the flag must have its final value before this is called.
// The map holds a weak pointer: being listed does not keep pixels alive.
void HgeSdl::List(const std::shared_ptr<Pixels>& pixels, const std::string& file)
{
    pixels->file = file;
    mFiles[FileKey(file, pixels->colorKeyed)] = pixels;
}

void HgeSdl::Unlist(Pixels& pixels)
{
    if (pixels.file.empty())
        return;
    auto found = mFiles.find(FileKey(pixels.file, pixels.colorKeyed));
    // The entry is erased only if it still points to these pixels; another set may have been
    // listed under the same key since.
    if (found != mFiles.end() && found->second.lock().get() == &pixels)
        mFiles.erase(found);
    pixels.file.clear();
}

// The caller's pointer is null afterwards in either case. A set held by mPrefetched counts as
// used, so it survives here even when its last texture goes.
void HgeSdl::Drop(std::shared_ptr<Pixels>& pixels)
{
    if (pixels && pixels.use_count() == 1) {
        Unlist(*pixels);
        if (pixels->device)
            SDL_DestroyTexture(pixels->device);
        pixels->device = nullptr;
    }
    pixels.reset();
}

// Call it before changing pixels or colorKeyed: Unlist finds the entry through the flag's old
// value. The size never changes, so dimensions read earlier remain right.
void HgeSdl::MakeOwn(Texture& texture)
{
    Pixels& shared = *texture.pixels;
    if (texture.pixels.use_count() == 1) {
        // Alone with them, but later loads of the file must not get the write.
        Unlist(shared);
        return;
    }
    // The copy starts with changed set and no SDL texture, so it gets one of its own at its next
    // draw, while the other users keep theirs.
    std::shared_ptr<Pixels> own = NewPixels(shared.width, shared.height);
    std::memcpy(own->data.get(), shared.data.get(),
                static_cast<size_t>(shared.width) * static_cast<size_t>(shared.height) * sizeof(DWORD));
    own->colorKeyed = shared.colorKeyed;
    // The copy must be complete by now, as this gives up the reference through which `shared` was
    // kept alive. Other users remain, so nothing is destroyed.
    Drop(texture.pixels);
    texture.pixels = std::move(own);
}

SDL_Surface* HgeSdl::ReadPng(SDL_RWops* rw)
{
    // SDL2_image's PNG reader, and no other of its readers: IMG_Load would
    // guess the kind from the content and hand a file to whichever reader
    // claims it. While it reads, no surface larger than a picture is made.
    SDL_Surface* surface = nullptr;
    {
        const ImageAllocationLimit limit;
        surface = IMG_LoadPNG_RW(rw);
    }
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not a surface came
    // back.
    SDL_RWclose(rw);
    return surface;
}

std::shared_ptr<HgeSdl::Pixels> HgeSdl::Decode(const std::string& path, bool colorKey, bool sdlImageToo,
                                               bool* failed, std::string* why)
{
    // Left empty when SDL2_image may not be used; DecodeWith takes an empty function to mean that.
    std::function<SDL_Surface*()> sdlImage;
    if (sdlImageToo) {
        sdlImage = [&]() -> SDL_Surface* {
            // Opened again, as a data file again: it was a PNG a moment ago.
            DataFile file(path);
            FILE* stream = file.ReleaseStream();
            // SDL_TRUE hands the FILE over: closing the SDL_RWops closes it too. Only when no
            // SDL_RWops could be made does the stream have to be closed by hand.
            SDL_RWops* rw = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
            if (!rw) {
                if (stream)
                    std::fclose(stream);
                // DecodeWith reads IMG_GetError, which is SDL's own error text, so the reason set
                // here ends up in the failure message.
                SDL_SetError("%s", file.Missing() ? "it is gone" : file.Failure().c_str());
                return nullptr;
            }
            return ReadPng(rw);
        };
    }
    std::shared_ptr<Pixels> pixels =
        DecodeWith([&] { return PngDecoder::Decode(path); }, sdlImage, colorKey, failed, why);
    if (!pixels && why && !why->empty())
        *why = path + ": " + *why;
    return pixels;
}

// Tries the direct decoder first, and the second only if the first neither gave pixels nor refused
// the input. Everything that allocates sits inside the try, the colour key included, so a worker
// thread gets a null result instead of an exception that would end the process.
std::shared_ptr<HgeSdl::Pixels> HgeSdl::DecodeWith(const std::function<PngDecoder::Picture()>& direct,
                                                   const std::function<SDL_Surface*()>& sdlImage, bool colorKey,
                                                   bool* failed, std::string* why)
{
    std::string failure;
    std::shared_ptr<Pixels> pixels;
    try {
        PngDecoder::Picture picture = direct();
        if (picture.pixels) {
            pixels = std::make_shared<Pixels>();
            pixels->width = picture.width;
            pixels->height = picture.height;
            // The decoder's buffer is taken over, not copied.
            pixels->data = std::move(picture.pixels);
        } else if (picture.result == PngDecoder::Result::Refused) {
            // A refused file goes to no other decoder: it is no PNG, or
            // SDL2_image would allocate the whole picture its header claims.
            failure = picture.why;
        } else if (!sdlImage) {
            // Left for a load that may use SDL2_image; nothing to say yet.
        } else if (SDL_Surface* loaded = sdlImage()) {
            // Owned from here on, so the surface is freed even if making the pixels throws.
            std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(loaded, SDL_FreeSurface);
            pixels = PixelsOfSurface(surface.get());
            if (!pixels)
                failure = "its pixels cannot be converted (" + std::string(SDL_GetError()) + ")";
        } else {
            failure = std::string("a PNG that cannot be decoded (") + IMG_GetError() + ")";
        }
        if (pixels && colorKey)
            KeyColor(*pixels);
    } catch (...) {
        // No memory for the picture, or any other fault of a decoder: the
        // file gives no pixels, as a damaged one gives none.
        if (failed)
            *failed = true;
        pixels.reset();
        failure = "no memory for its pixels";
    }
    // Success clears the text, so a caller that passes the same string again does not read an old
    // reason.
    if (why)
        *why = pixels ? std::string() : failure;
    return pixels;
}

// The work shared by the prefetch threads. Its vectors are sized before the first thread starts
// and do not change size while threads run, so each worker can write to its slots without a lock.
struct HgeSdl::Prefetch
{
    bool colorKey = true;
    std::vector<std::string> paths;
    std::vector<std::shared_ptr<Pixels>> results; // one slot per path, each written by one worker
    // A plain bool array, since std::vector<bool> packs its elements into shared words and two
    // workers writing neighbouring slots would then race.
    std::unique_ptr<bool[]> failed;               // the same: the decode of that path threw
    std::vector<std::string> why;                 // the same: why it gave no pixels
    // Each fetch-and-increment gives an index to exactly one worker. It ends past the number of
    // paths: with 5 paths and 4 workers the last value is 9, because every worker takes one index
    // too many before it stops.
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;

    void Work()
    {
        // SDL2_image is not for other threads: files it must read wait for their load.
        for (size_t i = next++; i < paths.size(); i = next++)
            results[i] = Decode(paths[i], colorKey, false, &failed[i], &why[i]);
    }
};

// Starts by finishing and releasing the previous batch, so at most one batch runs at a time. Paths
// already listed are skipped, and a path named twice is decoded once; otherwise two slots would
// hold the same file.
void HgeSdl::PrefetchImages(const std::vector<std::string>& names, bool colorKey)
{
    ReleasePrefetch();
    auto prefetch = std::make_unique<Prefetch>();
    prefetch->colorKey = colorKey;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        // The key the loads will use.
        std::string path = DataRoot::Resolve(name);
        if (mFiles.find(FileKey(path, colorKey)) == mFiles.end() && seen.insert(path).second)
            prefetch->paths.push_back(std::move(path));
    }
    if (prefetch->paths.empty())
        return;
    prefetch->results.resize(prefetch->paths.size());
    prefetch->failed = std::make_unique<bool[]>(prefetch->paths.size());
    prefetch->why.resize(prefetch->paths.size());
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // With 8 cores and 3 paths this gives 3 workers; with 8 cores and 20 paths it gives 4.
    const size_t count = std::min({cores, size_t{4}, prefetch->paths.size()});
    try {
        // Reserved up front so that push_back does not have to allocate after a thread has
        // started: destroying a thread that is still joinable ends the process.
        prefetch->workers.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            // The raw pointer stays good when the unique_ptr is moved to mPrefetch below, since
            // the object itself does not move. FinishPrefetch joins the workers before it destroys
            // the object.
            std::function<void()> work = [ahead = prefetch.get()] { ahead->Work(); };
            prefetch->workers.push_back(mWorkerStarter ? mWorkerStarter(std::move(work))
                                                       : std::thread(std::move(work)));
        }
    } catch (const std::exception&) {
        // No thread (or no memory) for this worker: the ones started take
        // every path between them, and the loads decode what they do not.
    }
    if (prefetch->workers.empty())
        return; // not one started: each load decodes its own file
    mPrefetch = std::move(prefetch);
}

// Moves the workers' results into the maps on the calling thread. Does nothing when no batch is
// pending, so it can be called before every shared load.
void HgeSdl::FinishPrefetch()
{
    if (!mPrefetch)
        return;
    // Joining also makes everything the workers wrote visible to this thread, so the slots are
    // read below without a lock.
    for (std::thread& worker : mPrefetch->workers)
        worker.join();
    for (size_t i = 0; i < mPrefetch->paths.size(); ++i) {
        std::shared_ptr<Pixels>& pixels = mPrefetch->results[i];
        if (mPrefetch->failed[i])
            mFailedAhead[FileKey(mPrefetch->paths[i], mPrefetch->colorKey)] = mPrefetch->why[i];
        if (!pixels)
            continue; // the load reads it, or says it cannot
        ++mDecodes;
        ++mAheadDecodes;
        // Texture_ApplyColorKey may have listed keyed pixels of the same file while the workers
        // ran. Those stay the shared set, and the duplicate goes with the batch.
        if (mFiles.find(FileKey(mPrefetch->paths[i], mPrefetch->colorKey)) == mFiles.end()) {
            // Listed before the move, because `pixels` refers to the slot that the move empties.
            List(pixels, mPrefetch->paths[i]);
            mPrefetched.push_back(std::move(pixels));
        }
    }
    mPrefetch.reset();
}

void HgeSdl::ReleasePrefetch()
{
    FinishPrefetch();
    // Clearing the vector alone would skip the clean-up in Drop, which unlists the pixels nobody
    // took and destroys any SDL texture made of them.
    for (std::shared_ptr<Pixels>& pixels : mPrefetched)
        Drop(pixels);
    mPrefetched.clear();
    mFailedAhead.clear();
}

HTEXTURE HgeSdl::Texture_LoadShared(const char* filename, bool colorKey)
{
    StartupTimes::Scope timing(StartupTimes::Phase::Images);
    if (!filename)
        return 0;
    // Has to come before the lookup: until the batch is finished its files are not in mFiles, and
    // they would be decoded a second time.
    FinishPrefetch();
    const std::string path = DataRoot::Resolve(filename);
    auto found = mFiles.find(FileKey(path, colorKey));
    if (found != mFiles.end()) {
        if (std::shared_ptr<Pixels> pixels = found->second.lock())
            return Add(std::move(pixels));
        mFiles.erase(found);
    }
    // A decode ahead that failed is this load's failure; a later load tries anew.
    auto failedAhead = mFailedAhead.find(FileKey(path, colorKey));
    if (failedAhead != mFailedAhead.end()) {
        mLastFailure = failedAhead->second;
        // Removed once reported, so the failure counts for one load and the next one decodes the
        // file itself.
        mFailedAhead.erase(failedAhead);
        return 0;
    }
    std::shared_ptr<Pixels> pixels = Decode(path, colorKey, true, nullptr, &mLastFailure);
    if (!pixels)
        return 0;
    ++mDecodes;
    // Listed before Add, which takes the pointer away.
    List(pixels, path);
    return Add(std::move(pixels));
}

// Say three textures share an unkeyed file. The first call copies the pixels, keys the copy and
// lists it; the second finds that copy and switches to it; the third does the same and, as the
// last user, drops the unkeyed set. Returns false for an unknown or locked texture, or when the
// pixels cannot be brought back.
bool HgeSdl::Texture_ApplyColorKey(HTEXTURE tex)
{
    Texture* texture = Find(tex);
    if (!texture || texture->locked)
        return false;
    if (texture->pixels->colorKeyed)
        return true;
    // A copy of the name, not a reference: Drop may destroy the pixels that hold it, and MakeOwn
    // may clear it.
    const std::string file = texture->pixels->file;
    if (!file.empty()) {
        auto found = mFiles.find(FileKey(file, true));
        if (found != mFiles.end()) {
            if (std::shared_ptr<Pixels> keyed = found->second.lock()) {
                Drop(texture->pixels);
                texture->pixels = std::move(keyed);
                return true;
            }
        }
    }
    // The CPU copy may have gone after an upload, and MakeOwn and KeyColor both read it.
    if (!Restore(*texture->pixels))
        return false;
    MakeOwn(*texture);
    KeyColor(*texture->pixels);
    // Only after KeyColor has set the flag, so that the pixels are listed under the keyed entry.
    if (!file.empty())
        List(texture->pixels, file);
    return true;
}

void HgeSdl::Texture_Free(HTEXTURE tex)
{
    auto found = mTextures.find(tex);
    if (found == mTextures.end())
        return;
    // Freeing a locked texture ends its lock. Without this, textures that share the pixels would
    // never release their CPU copy, as the count would not return to zero.
    if (found->second.locked)
        --found->second.pixels->locks;
    Drop(found->second.pixels);
    mTextures.erase(found);
}

bool HgeSdl::Restore(Pixels& pixels)
{
    if (pixels.data)
        return true;
    if (pixels.file.empty())
        return false;
    std::shared_ptr<Pixels> fresh = Decode(pixels.file, pixels.colorKeyed, true);
    // The handles and the SDL texture rely on the recorded size, so a file that has since been
    // replaced by one of another size is not accepted.
    if (!fresh || fresh->width != pixels.width || fresh->height != pixels.height)
        return false;
    pixels.data = std::move(fresh->data);
    return true;
}

// Two textures sharing 64 by 32 pixels count as 8192 bytes, not 16384, and pixels whose CPU copy
// was released count as nothing.
size_t HgeSdl::CpuPixelBytes() const
{
    std::set<const Pixels*> seen;
    size_t bytes = 0;
    for (const auto& entry : mTextures) {
        const Pixels* pixels = entry.second.pixels.get();
        if (pixels->data && seen.insert(pixels).second)
            bytes += static_cast<size_t>(pixels->width) * static_cast<size_t>(pixels->height) * sizeof(DWORD);
    }
    return bytes;
}

bool HgeSdl::SharePixels(HTEXTURE a, HTEXTURE b) const
{
    const Texture* first = Find(a);
    const Texture* second = Find(b);
    return first && second && first->pixels == second->pixels;
}

// Answers from the recorded size, so it works without decoding even when the CPU copy is gone. An
// unknown handle gives 0.
int HgeSdl::Texture_GetWidth(HTEXTURE tex, bool)
{
    const Texture* texture = Find(tex);
    return texture ? texture->pixels->width : 0;
}

int HgeSdl::Texture_GetHeight(HTEXTURE tex, bool)
{
    const Texture* texture = Find(tex);
    return texture ? texture->pixels->height : 0;
}

// Returns a pointer to the first requested pixel inside the full buffer, so the caller must step
// by the texture's whole width from row to row, not by the width asked for. A texture takes one
// lock at a time; a second one gets null until Texture_Unlock.
DWORD* HgeSdl::Texture_Lock(HTEXTURE tex, bool bReadOnly, int left, int top, int width, int height)
{
    Texture* texture = Find(tex);
    if (!texture || texture->locked)
        return nullptr;
    // No size means the whole texture, so the offsets given with it are ignored.
    if (width == 0 && height == 0) {
        left = 0;
        top = 0;
    }
    const int texWidth = texture->pixels->width;
    const int texHeight = texture->pixels->height;
    if (left < 0 || top < 0 || left >= texWidth || top >= texHeight || width < 0 || height < 0 ||
        left + width > texWidth || top + height > texHeight)
        return nullptr;
    // Must come before MakeOwn, which copies from the CPU pixels.
    if (!Restore(*texture->pixels))
        return nullptr;
    if (!bReadOnly) {
        MakeOwn(*texture);
        // What the lock writes may be magenta again: the next colour key keys anew.
        texture->pixels->colorKeyed = false;
    }
    texture->locked = true;
    texture->writable = !bReadOnly;
    // Counted on the pixels the texture has after MakeOwn. While the count is above zero, an
    // upload does not release the buffer the caller is pointing into.
    ++texture->pixels->locks;
    // At left 3 and top 2 in a texture 64 wide, this is 2 * 64 + 3 = 131 pixels from the start.
    return texture->pixels->data.get() + static_cast<size_t>(top) * static_cast<size_t>(texWidth) +
           static_cast<size_t>(left);
}

void HgeSdl::Texture_Unlock(HTEXTURE tex)
{
    Texture* texture = Find(tex);
    if (!texture || !texture->locked)
        return;
    // A read-only lock causes no new upload.
    if (texture->writable)
        texture->pixels->changed = true;
    texture->locked = false;
    texture->writable = false;
    --texture->pixels->locks;
}

bool HgeSdl::IsLocked(HTEXTURE tex) const
{
    const Texture* texture = Find(tex);
    return texture && texture->locked;
}

// Device and flag belong to the shared pixels, so one upload serves every texture that uses them.
// The returned SDL texture stays owned by the pixels: callers must not destroy it, or keep it
// beyond the next change of renderer.
SDL_Texture* HgeSdl::GetSdlTexture(HTEXTURE tex, SDL_Renderer* renderer)
{
    Texture* found = Find(tex);
    if (!found || !renderer)
        return nullptr;
    Pixels* texture = found->pixels.get();
    // An SDL texture can be drawn only by the renderer that made it.
    if (texture->device && texture->owner != renderer) {
        SDL_DestroyTexture(texture->device);
        texture->device = nullptr;
    }
    if (!texture->device) {
        texture->device = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            texture->width, texture->height);
        if (!texture->device)
            return nullptr;
        texture->owner = renderer;
        // A new SDL texture has no defined contents, so it needs an upload even if the pixels were
        // not written to.
        texture->changed = true;
    }
    if (texture->changed) {
        if (!Restore(*texture))
            return nullptr;
        SDL_UpdateTexture(texture->device, nullptr, texture->data.get(),
                          texture->width * static_cast<int>(sizeof(DWORD)));
        // A picture without a translucent pixel is copied, not blended: the
        // same pixels at a fraction of the software renderer's cost.
        const DWORD* first = texture->data.get();
        const DWORD* last = first + static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height);
        // One pixel with an alpha below 255, such as 0xFE000000, is enough to turn blending on for
        // the whole texture.
        const bool opaque = std::all_of(first, last, [](DWORD pixel) { return (pixel >> 24) == 0xFFu; });
        SDL_SetTextureBlendMode(texture->device, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        texture->changed = false;
        ++mUploads;
        // A file's pixels need no second copy: the file gives them again.
        if (!texture->file.empty() && texture->locks == 0)
            texture->data.reset();
    }
    return texture->device;
}

// Call it while the renderer still exists, since SDL_DestroyRenderer destroys its textures itself
// and the pointers kept here would then be stale.
void HgeSdl::DropDeviceTextures()
{
    for (auto& entry : mTextures) {
        Pixels& pixels = *entry.second.pixels;
        if (pixels.device)
            SDL_DestroyTexture(pixels.device);
        // Shared pixels are reached once for each texture that uses them; the null pointer keeps
        // later visits from destroying the same SDL texture again.
        pixels.device = nullptr;
        pixels.owner = nullptr;
        // The next renderer's texture starts empty, so GetSdlTexture must upload again, reading
        // the file first if the CPU copy was released.
        pixels.changed = true;
    }
}
