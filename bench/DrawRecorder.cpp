/*
 * Stands between the client and SDL's drawing functions: each wrapper passes its call on to the
 * real function, and while recording is on it first stores the arguments together with the
 * renderer's state at that moment. Keeping the state with each call lets Replay rebuild the frame
 * without a record of the state-setting calls in between. Replay uses the real functions directly,
 * so it can't add to the list it is walking. Textures are held as plain pointers, so a recording
 * can be replayed only while they exist. The order is Start, draw, Stop, then Replay as often as
 * wanted.
 */
#include "bench/DrawRecorder.h"

#include <cstring>

// The renderer's own drawing calls (the linker's --wrap gives them these names).
extern "C" {
int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderDrawRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderDrawLine(SDL_Renderer*, int, int, int, int);
int __real_SDL_RenderDrawPoint(SDL_Renderer*, int, int);
}

namespace
{
    // Must run before the real call, while the renderer still has the state that call will draw
    // with. The clip rectangle counts only when clipped is true.
    DrawRecorder::Call Prepared(SDL_Renderer* renderer, DrawRecorder::Kind kind)
    {
        DrawRecorder::Call call;
        call.kind = kind;
        call.clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
        SDL_RenderGetClipRect(renderer, &call.clip);
        SDL_GetRenderDrawColor(renderer, &call.color.r, &call.color.g, &call.color.b, &call.color.a);
        SDL_GetRenderDrawBlendMode(renderer, &call.blend);
        return call;
    }

    // The rectangle is copied, since the caller's may be gone by the time of the replay. A null
    // pointer means the whole target to SDL, so hasDst remembers it and Replay passes null again.
    void RecordRect(SDL_Renderer* renderer, DrawRecorder::Kind kind, const SDL_Rect* rect)
    {
        DrawRecorder& recorder = DrawRecorder::Instance();
        if (!recorder.Recording())
            return;
        DrawRecorder::Call call = Prepared(renderer, kind);
        call.hasDst = rect != nullptr;
        if (rect)
            call.dst = *rect;
        recorder.Add(renderer, call);
    }

    bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
    {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    }
}

extern "C" {
// Source and destination can each be null independently, so each has its own flag. The caller gets
// the real function's result whether or not the call was recorded.
int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst)
{
    DrawRecorder& recorder = DrawRecorder::Instance();
    if (recorder.Recording()) {
        DrawRecorder::Call call = Prepared(renderer, DrawRecorder::Kind::Copy);
        call.texture = texture;
        call.hasSrc = src != nullptr;
        call.hasDst = dst != nullptr;
        if (src)
            call.src = *src;
        if (dst)
            call.dst = *dst;
        recorder.Add(renderer, call);
    }
    return __real_SDL_RenderCopy(renderer, texture, src, dst);
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect)
{
    RecordRect(renderer, DrawRecorder::Kind::Fill, rect);
    return __real_SDL_RenderFillRect(renderer, rect);
}

int __wrap_SDL_RenderDrawRect(SDL_Renderer* renderer, const SDL_Rect* rect)
{
    RecordRect(renderer, DrawRecorder::Kind::Rect, rect);
    return __real_SDL_RenderDrawRect(renderer, rect);
}

int __wrap_SDL_RenderDrawLine(SDL_Renderer* renderer, int x1, int y1, int x2, int y2)
{
    DrawRecorder& recorder = DrawRecorder::Instance();
    if (recorder.Recording()) {
        DrawRecorder::Call call = Prepared(renderer, DrawRecorder::Kind::Line);
        // Holds two end points, not a size: a line from (10,20) to (30,20) is kept as
        // {10,20,30,20}. hasDst stays false, as Replay doesn't look at it for lines and points.
        call.dst = SDL_Rect{x1, y1, x2, y2};
        recorder.Add(renderer, call);
    }
    return __real_SDL_RenderDrawLine(renderer, x1, y1, x2, y2);
}

int __wrap_SDL_RenderDrawPoint(SDL_Renderer* renderer, int x, int y)
{
    DrawRecorder& recorder = DrawRecorder::Instance();
    if (recorder.Recording()) {
        DrawRecorder::Call call = Prepared(renderer, DrawRecorder::Kind::Point);
        call.dst = SDL_Rect{x, y, 0, 0};
        recorder.Add(renderer, call);
    }
    return __real_SDL_RenderDrawPoint(renderer, x, y);
}
}

DrawRecorder& DrawRecorder::Instance()
{
    static DrawRecorder recorder;
    return recorder;
}

// Clearing here makes a new recording replace the last one, while Stop leaves the list in place
// for Replay and the counts.
void DrawRecorder::Start()
{
    mCalls.clear();
    mRecording = true;
}

void DrawRecorder::Stop()
{
    mRecording = false;
}

// Doesn't test mRecording itself; the wrappers do that before they gather the state. The renderer
// is ignored, so calls on different renderers would share one list.
void DrawRecorder::Add(SDL_Renderer*, const Call& call)
{
    mCalls.push_back(call);
}

size_t DrawRecorder::Count(Kind kind) const
{
    size_t n = 0;
    for (const Call& c : mCalls)
        if (c.kind == kind)
            ++n;
    return n;
}

void DrawRecorder::Replay(SDL_Renderer* renderer) const
{
    bool clipped = false;
    SDL_Rect clip{};
    SDL_Color color{0, 0, 0, 0};
    // Not a mode that can be drawn with, so the first fill, rectangle, line or point sets its own.
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
    bool first = true;
    SDL_RenderSetClipRect(renderer, nullptr);
    for (const Call& c : mCalls) {
        // Rectangles are compared only for clipped calls. With clips A, A, none, the first call
        // sets A, the second sets nothing and the third turns clipping off.
        if (first || c.clipped != clipped || (c.clipped && !SameRect(c.clip, clip))) {
            SDL_RenderSetClipRect(renderer, c.clipped ? &c.clip : nullptr);
            clipped = c.clipped;
            clip = c.clip;
        }
        // SDL_RenderCopy takes its blending and tint from the texture, so the draw colour and
        // blend mode matter only to the other kinds.
        if (c.kind != Kind::Copy) {
            if (first || std::memcmp(&c.color, &color, sizeof color) != 0) {
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                color = c.color;
            }
            if (c.blend != blend) {
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
                blend = c.blend;
            }
        }
        first = false;
        switch (c.kind) {
        case Kind::Copy:
            __real_SDL_RenderCopy(renderer, c.texture, c.hasSrc ? &c.src : nullptr, c.hasDst ? &c.dst : nullptr);
            break;
        case Kind::Fill:
            __real_SDL_RenderFillRect(renderer, c.hasDst ? &c.dst : nullptr);
            break;
        case Kind::Rect:
            __real_SDL_RenderDrawRect(renderer, c.hasDst ? &c.dst : nullptr);
            break;
        case Kind::Line:
            // The width and height fields carry the second end point here.
            __real_SDL_RenderDrawLine(renderer, c.dst.x, c.dst.y, c.dst.w, c.dst.h);
            break;
        case Kind::Point:
            __real_SDL_RenderDrawPoint(renderer, c.dst.x, c.dst.y);
            break;
        }
    }
}
