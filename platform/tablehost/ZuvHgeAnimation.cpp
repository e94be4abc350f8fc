/*
 * Plays a grid of frames by deriving the current frame from the TimerService clock, so speed does
 * not depend on how often logic runs. Play notes the start time, logic works out finished loops
 * and the frame and tells the sink, and draw cuts that cell from the picture.
 */
#include "platform/tablehost/ZuvHgeAnimation.h"

#include "gui/src/graphics.h"
#include "platform/tablehost/IAnimationSink.h"
#include "platform/tablehost/TimerService.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

// Counts below 1 become 1, which keeps the divisions here, in logic and in draw from dividing by
// zero.
ZuvHgeAnimation::ZuvHgeAnimation(gui::Container* parent, const std::string& imagePath, int frameCount, int columns,
                                 int rows, int x, int y, float framesPerSecond, bool autoFree)
    : mImage(new ZuvHgeImage(imagePath, autoFree)),
      mFrameCount(frameCount > 0 ? frameCount : 1),
      mColumns(columns > 0 ? columns : 1),
      mRows(rows > 0 ? rows : 1),
      mFps(framesPerSecond > 0.0f ? framesPerSecond : 1.0f)
{
    setFocusable(false);
    setSize(mImage->getWidth() / mColumns, mImage->getHeight() / mRows);
    if (parent != nullptr)
        parent->add(this, x, y);
    else
        setPosition(x, y);
}

ZuvHgeAnimation::~ZuvHgeAnimation()
{
    delete mImage;
}

void ZuvHgeAnimation::Play(int loops)
{
    mPlaying = true;
    mFrame = 0;
    mLoops = loops < 0 ? 1 : loops;
    mLoopsPlayed = 0;
    mStartMs = TimerService::Instance().Now();
}

void ZuvHgeAnimation::Stop()
{
    mPlaying = false;
}

void ZuvHgeAnimation::logic()
{
    if (!mPlaying)
        return;
    uint64_t elapsed = TimerService::Instance().Now() - mStartMs;
    // At 10 frames per second with 8 frames, 1000 ms give total 10: one finished loop and frame 2.
    long long total = static_cast<long long>(static_cast<double>(elapsed) * mFps / 1000.0);
    int loop = static_cast<int>(total / mFrameCount);
    int frame = static_cast<int>(total % mFrameCount);
    // A late call reports every loop finished since the last one, in order.
    while (mLoopsPlayed < loop) {
        ++mLoopsPlayed;
        if (mSink != nullptr)
            mSink->OnAnimationEventA(mFrameCount - 1, mLoopsPlayed);
        if (mLoops > 0 && mLoopsPlayed >= mLoops) {
            // Cleared before the sink is told, so the sink can call Play again; the return then
            // leaves the new run untouched.
            mPlaying = false;
            if (mSink != nullptr)
                mSink->OnAnimationEventB(mLoopsPlayed);
            return;
        }
    }
    mFrame = frame;
}

void ZuvHgeAnimation::draw(gui::Graphics* graphics)
{
    if (!mPlaying)
        return;
    int w = getWidth();
    int h = getHeight();
    // With 4 columns and 2 rows, frame 5 is column 1, row 1.
    int col = mFrame % mColumns;
    int row = (mFrame / mColumns) % mRows;
    graphics->drawImage(mImage, 0.0f, 0.0f, w, h, col * w, row * h, true);
}
