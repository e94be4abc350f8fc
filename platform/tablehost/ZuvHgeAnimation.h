// ZuvHgeAnimation: a frame animation from one picture holding its frames in a grid
// (frameCount frames, columns x rows cells, left to right, top to bottom). The
// widget is one cell in size; it shows nothing until Play and after it ends.
#pragma once

#include <cstdint>
#include <string>

#include "gui/src/widget.h"
#include "gui/src/widgets/container.h"

class IAnimationSink;
class ZuvHgeImage;

class ZuvHgeAnimation : public gui::Widget {
public:
    ZuvHgeAnimation(gui::Container* parent, const std::string& imagePath, int frameCount, int columns, int rows,
                    int x, int y, float framesPerSecond, bool autoFree);
    ~ZuvHgeAnimation() override;

    void draw(gui::Graphics* graphics) override;
    void logic() override;

    void SetAniSink(IAnimationSink* sink) { mSink = sink; }
    // Plays from the first frame, loops times (0: until Stop).
    void Play(int loops = 1);
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    int GetFrame() const { return mFrame; }
    int GetFrameCount() const { return mFrameCount; }

private:
    ZuvHgeImage* mImage;
    IAnimationSink* mSink = nullptr;
    int mFrameCount;
    int mColumns;
    int mRows;
    float mFps;
    bool mPlaying = false;
    int mFrame = 0;
    int mLoops = 1;
    int mLoopsPlayed = 0;
    uint64_t mStartMs = 0;
};
