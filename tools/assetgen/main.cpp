// assetgen --out DIR: writes the client's placeholder pictures, sounds and
// configuration files under DIR (the folder that plays Morvaleth/).
#include "tools/assetgen/AssetGenerator.h"
#include "tools/assetgen/AssetPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <cstring>
#include <string>

// Exit codes: 0 when the run succeeds or help is asked for, 1 when SDL does not start or
// GenerateAll reports failures, 2 for a wrong command line.
int main(int argc, char** argv)
{
    std::string out;
    std::string font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    for (int i = 1; i < argc; ++i) {
        // An option without its value falls through to the unknown-option branch: a lone --out at
        // the end prints the error and returns 2.
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
            font = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: assetgen --out DIR [--font FILE]\n"
                        "Writes the placeholder pictures, sounds and configuration files of the client under DIR.\n");
            return 0;
        } else {
            std::fprintf(stderr, "assetgen: unknown option %s (try --help)\n", argv[i]);
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "assetgen: --out DIR is required\n");
        return 2;
    }
    // Surfaces only: no video, no window.
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "assetgen: SDL does not start: %s\n", SDL_GetError());
        return 1;
    }
    AssetPainter::OpenFonts(font);
    AssetGenerator generator(out);
    int failed = generator.GenerateAll();
    AssetPainter::CloseFonts();
    // SDL_ttf needs its fonts closed before TTF_Quit, so CloseFonts comes first and SDL_Quit last.
    // The failure count is looked at afterwards, so both outcomes clean up.
    if (TTF_WasInit())
        TTF_Quit();
    SDL_Quit();
    if (failed) {
        std::fprintf(stderr, "assetgen: %d file(s) could not be written\n", failed);
        return 1;
    }
    return 0;
}
