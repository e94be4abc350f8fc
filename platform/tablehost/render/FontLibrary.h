// The font files behind the game's face names, and the opened fonts shared by
// every font object of the same face, size and weight.
#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

class FontLibrary
{
public:
    struct FaceFile
    {
        std::string file;   // font file
        long index;         // face index inside a collection file
        std::string family; // the family it stands for, for messages
    };

    // "微软雅黑" and "黑体" (and any face not known) map to WenQuanYi Micro Hei,
    // "宋体" to WenQuanYi Micro Hei Mono: one collection file holds both.
    // The face name is GBK, as the client spells it.
    static FaceFile MapFace(const std::string& gbkFace);

    // The opened font, or null when the font file cannot be read (said once
    // on stderr, naming the file). Opened once per face, size and weight.
    static TTF_Font* Open(const std::string& gbkFace, int pixelSize, bool bold);

    // The collection file used for every face (default: Debian's
    // fonts-wqy-microhei). Changing it forgets every opened font.
    static void SetFontFile(const std::string& path);
    static const std::string& FontFile();

    // Closes every opened font (at exit; nothing may draw with them later).
    static void CloseAll();

    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

private:
    static FontLibrary& Instance();
    FontLibrary() = default;
    ~FontLibrary();
    void CloseFonts();

    std::string mFontFile = kDefaultFontFile;
    std::map<std::tuple<std::string, long, int, bool>, TTF_Font*> mOpen;
    std::map<std::string, bool> mReported;
};
