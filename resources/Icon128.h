// Icon resource 128: the window icon, 32 x 32 (a lottery ball), drawn from text art.
#pragma once

#include <cstdint>

#include "platform/tablehost/DialogTemplate.h"
#include "resources/resource.h"

// . transparent, K outline, R/r ball, H highlight, W face, G figure.
inline constexpr const char* kIcon128Art[32] = {
    "................................",
    "...........KKKKKKKKKK...........",
    "........KKKRRRRRRRRRRKKK........",
    ".......KKRRRRRRRRRRRRRRKK.......",
    "......KRRRRRRRRRRRRRRRRRRK......",
    ".....KRRRRRRRRRRRRRRRRRRRRK.....",
    "....KRRRRRRRRRRRRRRRRRRRRRRK....",
    "...KRRRRRHHHHRRRRRRRRRRRRRRRK...",
    "..KKRRRRHHHHWWWWWWWWRRRRRRRRKK..",
    "..KRRRRRHHHWWWWGGWWWWRRRRRRRRK..",
    "..KRRRRRHHWWWWGGGGWWWWRRRRRRRK..",
    ".KRRRRRRHWWWWGGWWGGWWWWRRRRRrrK.",
    ".KRRRRRRWWWWWGWWWWGWWWWWRRRrrrK.",
    ".KRRRRRRWWWWWGWWWWGWWWWWRRrrrrK.",
    ".KRRRRRRWWWWWGGWWGGWWWWWRrrrrrK.",
    ".KRRRRRRWWWWWWGGGGWWWWWWrrrrrrK.",
    ".KRRRRRRWWWWWWGGGGWWWWWWrrrrrrK.",
    ".KRRRRRRWWWWWGGGGGGWWWWWrrrrrrK.",
    ".KRRRRRRWWWWWGWWWWGWWWWWrrrrrrK.",
    ".KRRRRRRWWWWWGWWWWGWWWWWrrrrrrK.",
    ".KRRRRRRRWWWWGWWWWGWWWWrrrrrrrK.",
    "..KRRRRRRRWWWGGGGGGWWWrrrrrrrK..",
    "..KRRRRRRRRWWWGGGGWWWrrrrrrrrK..",
    "..KKRRRRRRRRWWWWWWWWrrrrrrrrKK..",
    "...KRRRRRRRRRRRrrrrrrrrrrrrrK...",
    "....KRRRRRRRRRrrrrrrrrrrrrrK....",
    ".....KRRRRRRRrrrrrrrrrrrrrK.....",
    "......KRRRRRrrrrrrrrrrrrrK......",
    ".......KKRRrrrrrrrrrrrrKK.......",
    "........KKKrrrrrrrrrrKKK........",
    "...........KKKKKKKKKK...........",
    "................................",
};

// Maps one character of kIcon128Art to a 32-bit colour with alpha in the top byte: '.' gives
// 0x00000000, fully transparent, while 'K' gives 0xff3a1a08, fully opaque. The match is
// case-sensitive, since 'R' and 'r' are two shades of the ball: 0xffd02020 and the darker
// 0xffa01010. A new letter in the art needs a line here as well, or its pixels come out
// transparent.
inline constexpr uint32_t Icon128Colour(char c)
{
    if (c == '.') return 0x00000000u;
    if (c == 'K') return 0xff3a1a08u;
    if (c == 'R') return 0xffd02020u;
    if (c == 'r') return 0xffa01010u;
    if (c == 'W') return 0xfffff4e0u;
    if (c == 'G') return 0xffe8b020u;
    if (c == 'H') return 0xffff8080u;
    // A character outside the legend becomes transparent like '.', so a mistyped letter in the art
    // shows as a hole in the icon and not as an error.
    return 0u;
}
