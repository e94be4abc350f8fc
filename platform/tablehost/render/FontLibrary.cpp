#include "platform/tablehost/render/FontLibrary.h"

#include "platform/tablehost/StartupTimes.h"
#include "platform/tablehost/render/TextCache.h"

#include "platform/tablehost/render/DataFile.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdio>

FontLibrary& FontLibrary::Instance()
{
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary()
{
    CloseFonts();
}

FontLibrary::FaceFile FontLibrary::MapFace(const std::string& gbkFace)
{
    const std::string& file = Instance().mFontFile;
    // The literals below are GBK, like the face names the client passes.
    if (gbkFace == "宋体")
        return {file, 1, "WenQuanYi Micro Hei Mono"};
    return {file, 0, "WenQuanYi Micro Hei"};
}

TTF_Font* FontLibrary::Open(const std::string& gbkFace, int pixelSize, bool bold)
{
    FontLibrary& self = Instance();
    FaceFile face = MapFace(gbkFace);
    if (pixelSize < 1)
        pixelSize = 1;
    auto key = std::make_tuple(face.file, face.index, pixelSize, bold);
    auto found = self.mOpen.find(key);
    if (found != self.mOpen.end())
        return found->second;

    StartupTimes::Scope timing(StartupTimes::Phase::SdlAndFonts);
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!self.mReported["ttf"]) {
            self.mReported["ttf"] = true;
            std::fprintf(stderr, "font: the font renderer does not start (%s); texts are measured by estimate and not drawn\n",
                         TTF_GetError());
        }
        self.mOpen[key] = nullptr;
        return nullptr;
    }

    // Read only when it is a regular file: a FIFO in its place is not waited on.
    DataFile file(face.file);
    TTF_Font* font = nullptr;
    std::string why;
    if (FILE* stream = file.ReleaseStream()) {
        SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
        if (rw) {
            // The font keeps the stream, and closes it with itself or on failure.
            font = TTF_OpenFontIndexRW(rw, 1, pixelSize, face.index);
            if (!font)
                why = TTF_GetError();
        } else {
            why = SDL_GetError();
            std::fclose(stream);
        }
    } else {
        why = file.Failure();
    }
    if (!font) {
        if (!self.mReported[face.file]) {
            self.mReported[face.file] = true;
            if (!file.Missing()) {
                // The file is there but damaged, no font or no file: it is not a missing package.
                std::fprintf(stderr,
                             "font: the font file %s cannot be read (%s) for %s; texts are measured by estimate "
                             "and not drawn\n",
                             face.file.c_str(), why.c_str(), face.family.c_str());
            } else {
                std::fprintf(stderr,
                             "font: cannot open %s (%s) for %s; texts are measured by estimate and not drawn "
                             "(install the package fonts-wqy-microhei)\n",
                             face.file.c_str(), why.c_str(), face.family.c_str());
            }
        }
    } else if (bold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    self.mOpen[key] = font;
    return font;
}

void FontLibrary::SetFontFile(const std::string& path)
{
    FontLibrary& self = Instance();
    if (path == self.mFontFile)
        return;
    // Rendered texts refer to the fonts about to close.
    TextCache::Instance().Clear();
    CloseAll();
    self.mFontFile = path.empty() ? std::string(kDefaultFontFile) : path;
}

const std::string& FontLibrary::FontFile()
{
    return Instance().mFontFile;
}

void FontLibrary::CloseAll()
{
    Instance().CloseFonts();
}

void FontLibrary::CloseFonts()
{
    // Once the font renderer has shut down, its handles can no longer be closed, so they are just
    // dropped.
    if (TTF_WasInit()) {
        for (auto& entry : mOpen)
            if (entry.second)
                TTF_CloseFont(entry.second);
    }
    mOpen.clear();
}
