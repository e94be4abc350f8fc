// The HGE interface on SDL2. A texture is a CPU buffer of ARGB8888 pixels,
// row after row with a pitch equal to its width; it becomes an SDL texture of
// the renderer when it is first drawn, and again after a writable lock has
// changed it. Image files are PNG files, read only when they are regular
// files (see DataFile): by PngDecoder, or by SDL2_image's PNG reader when
// PngDecoder leaves a PNG to it; a file PngDecoder refuses (no PNG, a PNG
// whose header claims more than PngDecoder::kMaxSide on a side, or a damaged
// one) is a failed load, as are textures larger than that; SDL2_image reads
// under an ImageAllocationLimit, so no file makes it allocate more.
//
// Textures of Texture_LoadShared share their pixels, and the SDL texture made
// of them, with every other live texture of the same file and the same
// colour-key choice: a file is decoded once however many images show it. The
// pixels are counted by their users and go with the last of them; a writable
// lock first gives the locking texture pixels of its own (copy on write).
//
// Pixels that are exactly their file's (shared ones nobody has written to)
// are kept once: once they are in the SDL texture, the CPU copy goes, and it
// is decoded from the file again only if a lock or a new renderer needs it.
//
// One object serves the whole process. Install() puts it in place for
// hgeCreate (0x180) unless another implementation (a test's fake) is already
// installed. It is never destroyed, so a Release or Texture_Free from an
// object destroyed at exit is always safe.
#pragma once

#include "platform/hge/hge.h"
#include "platform/hge/sdl/PngDecoder.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_RWops;

class HgeSdl : public HGE
{
public:
    static HgeSdl* Instance();
    // Installs the instance for hgeCreate when nothing else is installed;
    // returns the instance.
    static HgeSdl* Install();
    // Whether the installed implementation is this one.
    static bool IsInstalled();

    HTEXTURE Texture_Create(int width, int height) override;
    // Path names as the client spells them ("Morvaleth/Image/...") are found
    // under the data root. size non-zero: filename points to size bytes of
    // an image file in memory.
    HTEXTURE Texture_Load(const char* filename, DWORD size = 0, bool bMipmap = false) override;
    HTEXTURE Texture_LoadShared(const char* filename, bool colorKey) override;
    bool Texture_ApplyColorKey(HTEXTURE tex) override;
    void Texture_Free(HTEXTURE tex) override;
    int Texture_GetWidth(HTEXTURE tex, bool bOriginal = false) override;
    int Texture_GetHeight(HTEXTURE tex, bool bOriginal = false) override;
    DWORD* Texture_Lock(HTEXTURE tex, bool bReadOnly = true, int left = 0, int top = 0, int width = 0,
                        int height = 0) override;
    void Texture_Unlock(HTEXTURE tex) override;

    // Decodes the image files of those names (as the code spells them,
    // "Morvaleth/Image/...") on worker threads, with the colour key applied
    // or not, so that Texture_LoadShared finds those files decoded; no other
    // file is read. The next Texture_LoadShared or ReleasePrefetch waits for
    // the workers first; the decoded files are held until ReleasePrefetch
    // lets go of those that no texture took. A file whose decode failed (no
    // memory for it, a fault of the decoder) fails its next load, until
    // ReleasePrefetch. Nothing but these two calls touches the workers' results.
    // Decoding ahead only saves time: a worker that cannot be started (the
    // system gives no more threads, past a limit of processes) leaves the
    // files the started ones do not reach to their loads, and with no worker
    // at all each load decodes its own file.
    void PrefetchImages(const std::vector<std::string>& names, bool colorKey);
    void ReleasePrefetch();

    // How PrefetchImages starts a worker: a std::thread running the work, or
    // an exception (std::system_error when the system refuses the thread).
    // For tests, which refuse a start of their choice; null: std::thread.
    using WorkerStarter = std::function<std::thread(std::function<void()> work)>;
    void SetWorkerStarter(WorkerStarter starter) { mWorkerStarter = std::move(starter); }

    // Why the last Texture_Load or Texture_LoadShared that gave 0 failed, in
    // a few words naming the file ("<path>: not a regular file"); empty when
    // nothing was at the path.
    const std::string& LastFailure() const { return mLastFailure; }

    // A texture of an SDL surface (converted to ARGB8888); 0 for null.
    HTEXTURE Texture_FromSurface(SDL_Surface* surface);

    // The SDL texture of a texture for this renderer, uploaded now if it has
    // never been or has changed since; null for an unknown or empty texture
    // or without a renderer.
    SDL_Texture* GetSdlTexture(HTEXTURE tex, SDL_Renderer* renderer);

    // Destroys every SDL texture (the renderer is about to go away); the CPU
    // pixels stay and are uploaded again to the next renderer.
    void DropDeviceTextures();

    // Live textures, uploads made so far: for tests and diagnostics.
    size_t TextureCount() const { return mTextures.size(); }
    unsigned long UploadCount() const { return mUploads; }
    // Image files decoded so far; of them, those the prefetch workers decoded.
    unsigned long DecodeCount() const { return mDecodes; }
    unsigned long AheadDecodeCount() const { return mAheadDecodes; }
    // Bytes of CPU pixels held (each shared set once).
    size_t CpuPixelBytes() const;
    // Whether two textures use the very same pixels.
    bool SharePixels(HTEXTURE a, HTEXTURE b) const;
    bool IsLocked(HTEXTURE tex) const;

private:
    HgeSdl() = default;
    ~HgeSdl() override = default;

    // Pixels, and the SDL texture made of them, used by one texture or
    // shared by several.
    struct Pixels
    {
        int width = 0;
        int height = 0;
        std::unique_ptr<DWORD[]> data; // null once the SDL texture holds a file's pixels
        SDL_Texture* device = nullptr;
        SDL_Renderer* owner = nullptr;
        bool changed = true;
        bool colorKeyed = false; // magenta made transparent, and not written since
        int locks = 0; // textures that have these pixels locked
        // The file these pixels are listed under for sharing; empty: unlisted.
        std::string file;
    };
    struct Texture
    {
        std::shared_ptr<Pixels> pixels;
        bool locked = false;
        bool writable = false;
    };
    using FileKey = std::pair<std::string, bool>; // path, colour key applied

    // Pixels of that size whose contents are left to the caller.
    static std::shared_ptr<Pixels> NewPixels(int width, int height);
    static std::shared_ptr<Pixels> PixelsOfSurface(SDL_Surface* surface);
    // Pixels of an image file (colour keyed if asked), decoded by PngDecoder
    // or else, with sdlImageToo (GUI thread only) and unless PngDecoder
    // refused the file, by SDL2_image's PNG reader; null when none of them
    // reads it, with *why saying why ("<path>: ...", empty when nothing is
    // at the path, or when the file was left for SDL2_image without
    // sdlImageToo). Throws nothing: a decode that throws (no memory for the
    // picture) gives null and sets *failed. Without sdlImageToo safe on any
    // thread.
    static std::shared_ptr<Pixels> Decode(const std::string& path, bool colorKey, bool sdlImageToo,
                                          bool* failed = nullptr, std::string* why = nullptr);
    // Decode of whatever `direct` decodes with PngDecoder and `sdlImage`
    // reads with SDL2_image (empty: not tried); SDL2_image is not tried on
    // what PngDecoder refused.
    static std::shared_ptr<Pixels> DecodeWith(const std::function<PngDecoder::Picture()>& direct,
                                              const std::function<SDL_Surface*()>& sdlImage, bool colorKey,
                                              bool* failed, std::string* why);
    // SDL2_image's PNG reader on rw, under the allocation limit; closes rw.
    static SDL_Surface* ReadPng(SDL_RWops* rw);
    struct Prefetch;
    // Waits for the prefetch workers and lists what they decoded.
    void FinishPrefetch();
    static void KeyColor(Pixels& pixels);
    HTEXTURE Add(std::shared_ptr<Pixels> pixels);
    // Drops one user of the pixels; the last takes them off the file list
    // and destroys their SDL texture.
    void Drop(std::shared_ptr<Pixels>& pixels);
    void Unlist(Pixels& pixels);
    void List(const std::shared_ptr<Pixels>& pixels, const std::string& file);
    // Gives the texture pixels that no one else uses or will be given; they
    // must be in memory (Restore).
    void MakeOwn(Texture& texture);
    // Puts the CPU copy of the pixels back, from their file, if it went;
    // false when the file no longer gives them.
    static bool Restore(Pixels& pixels);

    Texture* Find(HTEXTURE tex);
    const Texture* Find(HTEXTURE tex) const;

    std::map<HTEXTURE, Texture> mTextures;
    std::map<FileKey, std::weak_ptr<Pixels>> mFiles;
    std::unique_ptr<Prefetch> mPrefetch;
    WorkerStarter mWorkerStarter;
    std::vector<std::shared_ptr<Pixels>> mPrefetched; // held until ReleasePrefetch
    std::map<FileKey, std::string> mFailedAhead;       // decodes ahead that failed, and why, until ReleasePrefetch
    std::string mLastFailure;
    HTEXTURE mNextHandle = 1;
    unsigned long mUploads = 0;
    unsigned long mDecodes = 0;
    unsigned long mAheadDecodes = 0;
};
