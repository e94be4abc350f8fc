// The busiest page of the client, set up once for the frame benchmarks: the
// Chongqing lottery (five digits) on its grid tab with a count typed into
// every cell and the gold to bet them, the bet list of the last issue open
// over it with all its rows. Drawn headless on the real drawing surface.
#pragma once

#include <SDL.h>

#include <memory>

class CZuvGameClientView;
class SdlDisplay;

class BusyPage
{
public:
    // Opens the display and sets the page up; the first call does the work.
    static BusyPage& Instance();

    // One frame of the client, as the frame library draws it: logic, draw,
    // the extra layer, into the frame picture.
    void ClientFrame();
    // The same frame's renderer calls, recorded from one client frame,
    // replayed straight on the renderer into a picture of the same size.
    void BareFrame();
    // Records the calls of one client frame for BareFrame (done once by
    // Instance; again after anything on the page changed).
    void Record();

    size_t RecordedCalls() const;
    size_t RecordedTextureCopies() const;

private:
    BusyPage();
    ~BusyPage();

    std::unique_ptr<SdlDisplay> mDisplay;
    std::unique_ptr<CZuvGameClientView> mView;
    SDL_Texture* mBareTarget = nullptr;
};
