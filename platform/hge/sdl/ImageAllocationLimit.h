// A ceiling on what SDL allocates while SDL2_image reads a file. SDL2_image
// makes the whole surface that a file's header claims, and clears it, before
// it finds out whether the file holds its pixels: a file of a few dozen
// bytes claiming 30000 x 30000 would cost gigabytes. While an object of this
// class lives, SDL refuses its thread any allocation larger than the pixels
// of the largest picture that is read at all (PngDecoder::kMaxSide on a
// side, 4 bytes a pixel), so such a file is a failed load: nothing of that
// size is ever allocated. Other threads, and this one before and after, are
// not limited.
//
// The limit lies in SDL's memory functions, replaced once (Install, at the
// first use of the HGE object or of this class) by ones that hand every call
// on to those they replaced.
#pragma once

#include <cstddef>

class ImageAllocationLimit
{
public:
    // The largest allocation while limited: a surface of kMaxSide x kMaxSide
    // pixels of 4 bytes, with what SDL adds to align it.
    static const size_t kMaxBytes;

    // maxBytes: a lower ceiling, for tests of a reader whose allocation is
    // refused; a nested limit never raises the ceiling of the one around it.
    explicit ImageAllocationLimit(size_t maxBytes = kMaxBytes);
    ~ImageAllocationLimit();
    ImageAllocationLimit(const ImageAllocationLimit&) = delete;
    ImageAllocationLimit& operator=(const ImageAllocationLimit&) = delete;

    // Puts the limiting memory functions in place, the first time only
    // (best before SDL starts threads of its own).
    static void Install();

    // Whether the calling thread is limited now.
    static bool Active();

private:
    size_t mOuterMaxBytes;
};
