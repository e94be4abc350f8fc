// Records what a frame asks of SDL's renderer (texture copies, fills, lines,
// rectangles and points, each with its clip, colour and blend mode) and
// replays it straight on the renderer: the bare cost of the same pixels,
// without the client's widgets, fonts and images in between.
//
// The bench is linked with --wrap for the renderer's drawing calls, so every
// call the client makes passes through here; while recording, each is kept.
#pragma once

#include <SDL.h>

#include <vector>

class DrawRecorder
{
public:
    enum class Kind { Copy, Fill, Rect, Line, Point };

    struct Call
    {
        Kind kind = Kind::Copy;
        SDL_Texture* texture = nullptr;
        bool hasSrc = false;
        bool hasDst = false;
        SDL_Rect src{};
        SDL_Rect dst{};  // for a line: x, y from; w, h to
        bool clipped = false;
        SDL_Rect clip{};
        SDL_Color color{};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    };

    static DrawRecorder& Instance();

    void Start();
    void Stop();
    bool Recording() const { return mRecording; }
    void Add(SDL_Renderer* renderer, const Call& call);
    const std::vector<Call>& Calls() const { return mCalls; }

    // Replays the recorded calls on the renderer's current target, setting
    // the clip, colour and blend mode only where they change.
    void Replay(SDL_Renderer* renderer) const;

    // Counts by kind, for the report.
    size_t Count(Kind kind) const;

private:
    DrawRecorder() = default;

    bool mRecording = false;
    std::vector<Call> mCalls;
};
