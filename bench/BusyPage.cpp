/*
 * Puts one client page into a fixed state and draws it in two ways: through the window tree, or by
 * replaying the renderer calls that one such frame made. The constructor does the set-up in order:
 * display, global units, view, panel and list data, target texture, warm-up frames and finally the
 * recording. Both ways use the display's one renderer. The replay draws with the textures the
 * client frame used, so the view has to live as long as its recording is replayed.
 */
#include "bench/BusyPage.h"

#include "bench/DrawRecorder.h"
#include "platform/tablehost/CGlobalUnits.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/SdlDisplay.h"
#include "view/CZuvGameClientView.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace
{
    std::string AssetFolder()
    {
        // An empty variable counts as unset, so both cases fall back to the folder under the build
        // directory.
        const char* folder = std::getenv("LOTTERY_BENCH_ASSETS");
        return folder != nullptr && *folder != '\0' ? folder : std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
    }

    // Bet-list rows of every kind the list shows.
    struct Row
    {
        const char* numbers;
        int count;
        uint16_t type, attribute, position;
    };
    // Twelve rows, which the constructor repeats in turn when the list holds more. The two rows of
    // type 6 have no pick text and are the only ones with a non-zero attribute.
    const Row kRows[] = {{"5", 2, 1, 0, 1},     {"1,2", 1, 5, 0, 2},   {"", 3, 6, 3, 6},     {"1,*,3", 1, 2, 0, 3},
                         {"1,2,3", 5, 4, 0, 1}, {"4,5", 1, 3, 0, 2},   {"7", 12, 1, 0, 4},   {"0,9", 4, 5, 0, 1},
                         {"", 8, 6, 1, 2},      {"2,*,8", 6, 2, 0, 1}, {"3,4,5", 9, 4, 0, 2}, {"6,7", 2, 3, 0, 3}};
}

// Built on the first call. If the constructor throws, the static stays unbuilt and the next call
// tries again.
BusyPage& BusyPage::Instance()
{
    static BusyPage page;
    return page;
}

BusyPage::BusyPage() : mDisplay(std::make_unique<SdlDisplay>())
{
    DataRoot::Set(AssetFolder());
    if (!mDisplay->Open(true))
        throw std::runtime_error("the headless display does not open: " + mDisplay->Error());
    CGlobalUnits::Reset();
    mView = std::make_unique<CZuvGameClientView>();
    // The window gets a plain pointer while mView keeps the ownership, which is why the destructor
    // removes the view before deleting it.
    CGlobalUnits::GetTopWindow()->add(mView.get(), 0, 0);
    mView->InitResource();
    // Kind 2 is Chongqing, so it has to agree with the panel filled below.
    mView->SetViewKind(2);
    mView->ApplyKindLayout();

    // The grid tab, a count in every cell the lottery uses, gold for all of them.
    auto& panel = mView->PanelChongQing;
    panel.CurrentTab = 0;
    // The counts below add up to 4281 bets, or 42,810,000 gold at 10000 a bet, well within this
    // sum.
    panel.PanelGold = 100000000;
    // Rows 0 to 4 have six cells and row 5 has four, 34 in all. Each count is different: row 2,
    // column 3 gets 100 + 20 + 3 = 123.
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < (r < 5 ? 6 : 4); ++c) {
            panel.GridMarks[r][c] = 1;
            panel.GridCounts[r][c] = 100 + 10 * r + c;
        }
    }
    mView->ShowBetInputs(true);

    // The bet list over it, every row filled.
    CScrollWnd& list = mView->BetListWnd;
    list.HeaderText = "20150105004";
    const int digits[5] = {3, 1, 4, 1, 5};
    for (int k = 0; k < 5; ++k)
        list.DrawnNumbers[k] = digits[k];
    list.DrawnKnown = 1;
    list.BoxWnd->RowCount = 0;
    for (int i = 0; i < CScrollWnd::kMaxRows; ++i) {
        const Row& r = kRows[i % (sizeof kRows / sizeof kRows[0])];
        // Zeroing the record first clears the fields not set here and leaves a terminator behind
        // the pick text, as strncpy copies at most one byte less than the array holds.
        std::memset(&list.BetTable[i], 0, sizeof list.BetTable[i]);
        std::strncpy(list.BetTable[i].szNumbers, r.numbers, sizeof list.BetTable[i].szNumbers - 1);
        list.BetTable[i].nBetCount = r.count;
        list.BetTable[i].wBetType = r.type;
        list.BetTable[i].wAttribute = r.attribute;
        list.BetTable[i].wPosition = r.position;
        list.BetTable[i].nRowNo = i;
        list.BoxWnd->RowCount += 1;
    }
    list.setVisible(true);
    list.BoxWnd->UpdateLayout();
    list.FillBetRows();

    // SDL can draw into a texture only if it was created with target access. The display's own
    // size lets replayed coordinates fall on the same pixels.
    mBareTarget = SDL_CreateTexture(mDisplay->Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    SdlDisplay::kWidth, SdlDisplay::kHeight);
    if (mBareTarget == nullptr)
        throw std::runtime_error(std::string("no picture for the bare frame: ") + SDL_GetError());

    // A few frames first, so that every text is rendered and every texture uploaded.
    for (int i = 0; i < 3; ++i)
        ClientFrame();
    Record();
    // To see what is measured.
    if (const char* shot = std::getenv("LOTTERY_BENCH_SCREENSHOT"); shot != nullptr && *shot != '\0')
        mDisplay->SaveScreenshot(shot);
}

// The texture goes while its renderer still exists, the view leaves the top window before it is
// deleted, and the display closes last.
BusyPage::~BusyPage()
{
    if (mBareTarget != nullptr)
        SDL_DestroyTexture(mBareTarget);
    CGlobalUnits::GetTopWindow()->remove(mView.get());
    mView.reset();
    CGlobalUnits::Reset();
    mDisplay->Close();
}

// The extra layer is drawn after the window tree and so lands on top of it. Record runs this same
// method, so the replayed calls come from the path that is timed.
void BusyPage::ClientFrame()
{
    ZuvHgeWindow* top = CGlobalUnits::GetTopWindow();
    top->logic();
    gui::Graphics* g = mDisplay->BeginFrame(0x000000);
    top->draw(g);
    top->drawExLayer(g);
    mDisplay->EndFrame();
}

void BusyPage::Record()
{
    DrawRecorder::Instance().Start();
    ClientFrame();
    DrawRecorder::Instance().Stop();
}

void BusyPage::BareFrame()
{
    // As the display begins and ends a headless frame.
    SDL_Renderer* renderer = mDisplay->Renderer();
    SDL_SetRenderTarget(renderer, mBareTarget);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawRecorder::Instance().Replay(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // SDL may queue drawing commands; the flush hands them over now, so their cost falls inside
    // this frame and not in a later one.
    SDL_RenderFlush(renderer);
}

size_t BusyPage::RecordedCalls() const
{
    return DrawRecorder::Instance().Calls().size();
}

size_t BusyPage::RecordedTextureCopies() const
{
    return DrawRecorder::Instance().Count(DrawRecorder::Kind::Copy);
}
