// Each pop-up window open over a lottery page, drawn headless on the real
// drawing surface and written as a PNG beside the tests (popups-*.png), with a
// check that the window's area shows something the page alone does not.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/tablehost/CGlobalUnits.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/SdlDisplay.h"
#include "view/CZuvGameClientView.h"

namespace {

// Fixture that shows a whole view of kind 2 on a real SdlDisplay. A test shoots the bare page once
// and then compares each window's shot against it, so the page must not change between the shots.
class PopupScreenshot : public ::testing::Test {
protected:
    // The data root is set and the display opened before InitResource loads the view's resources,
    // and the view joins the top window only after Reset. The build supplies LOTTERY_BINARY_DIR.
    void SetUp() override
    {
        DataRoot::Set(std::string(LOTTERY_BINARY_DIR) + "/Morvaleth");
        ASSERT_TRUE(display.Open(true)) << display.Error();
        CGlobalUnits::Reset();
        view = std::make_unique<CZuvGameClientView>();
        CGlobalUnits::GetTopWindow()->add(view.get(), 0, 0);
        view->InitResource();
        view->SetViewKind(2);
        view->ApplyKindLayout();
    }

    // The view leaves the top window before it is destroyed, so the window never holds a pointer
    // to a deleted child. The display closes last, after what was drawn on it has gone.
    void TearDown() override
    {
        CGlobalUnits::GetTopWindow()->remove(view.get());
        view.reset();
        CGlobalUnits::Reset();
        display.Close();
    }

    // Draws one frame of the top window and writes it; returns the PNG's path.
    std::string Shoot(const std::string& name)
    {
        ZuvHgeWindow* top = CGlobalUnits::GetTopWindow();
        top->logic();
        gui::Graphics* g = display.BeginFrame();
        top->draw(g);
        // The extra layer is drawn after the ordinary one and so lands on top of it.
        top->drawExLayer(g);
        display.EndFrame();
        const std::string path = std::string(LOTTERY_BINARY_DIR) + "/popups-" + name + ".png";
        // A non-fatal check, because the ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(display.SaveScreenshot(path));
        return path;
    }

    // Pixels of the rectangle that differ between two screenshots.
    static int Differences(const std::string& a, const std::string& b, int x, int y, int w, int h)
    {
        // The count stays at -1 when either file cannot be loaded, which fails the caller's
        // comparison rather than passing as "no difference". Loops are clipped to the first
        // picture only, so both shots must have the same size and the rectangle must not start at
        // a negative position.
        SDL_Surface* sa = IMG_Load(a.c_str());
        SDL_Surface* sb = IMG_Load(b.c_str());
        int count = -1;
        if (sa != nullptr && sb != nullptr) {
            // Both pictures are brought to one format of four bytes a pixel, so that a pixel can
            // be compared as a single 32-bit value.
            SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_ARGB8888, 0);
            count = 0;
            for (int py = y; py < y + h && py < ca->h; ++py) {
                for (int px = x; px < x + w && px < ca->w; ++px) {
                    // The pitch is a row's length in bytes and may exceed its visible width. With
                    // a pitch of 4096, pixel 3 of row 2 is at index 2 * 4096 / 4 + 3 = 2051.
                    const uint32_t pa = static_cast<const uint32_t*>(ca->pixels)[py * ca->pitch / 4 + px];
                    const uint32_t pb = static_cast<const uint32_t*>(cb->pixels)[py * cb->pitch / 4 + px];
                    if (pa != pb) ++count;
                }
            }
            SDL_FreeSurface(ca);
            SDL_FreeSurface(cb);
        }
        if (sa != nullptr) SDL_FreeSurface(sa);
        if (sb != nullptr) SDL_FreeSurface(sb);
        return count;
    }

    // More than a quarter of the window's area must differ: a 200 by 100 window needs over 5000
    // changed pixels. The window's position is relative to its parent, so it serves as a picture
    // position only for windows placed directly on the top window.
    void ExpectDrawnOverThePage(const std::string& page, const std::string& shot, const gui::Widget& window)
    {
        const int area = window.getWidth() * window.getHeight();
        ASSERT_GT(area, 0);
        const int changed = Differences(page, shot, window.getX(), window.getY(), window.getWidth(), window.getHeight());
        EXPECT_GT(changed, area / 4) << shot;
    }

    // Declared before the view, so it is also destroyed after it.
    SdlDisplay display;
    std::unique_ptr<CZuvGameClientView> view;
};

TEST_F(PopupScreenshot, EachWindowOpenOverTheChongQingPage)
{
    // Taken while the pop-ups are still hidden; it is the reference for the three comparisons
    // below.
    const std::string page = Shoot("page");

    // The issue picker, opened on the placeholder issue, the pointer on row 3.
    CControlWnd& picker = view->IssuePicker;
    picker.ShowIssueList();
    // Set after ShowIssueList, which puts the highlight on the return row.
    picker.HighlightRow = 3;
    const std::string pickerShot = Shoot("picker");
    ExpectDrawnOverThePage(page, pickerShot, picker);
    // Hidden again so that the next shot shows only its own window over the page.
    picker.setVisible(false);

    // The bet list with six bets of the last issue and its draw.
    CScrollWnd& list = view->BetListWnd;
    list.HeaderText = "20150105004";
    const int digits[5] = {3, 1, 4, 1, 5};
    for (int k = 0; k < 5; ++k) list.DrawnNumbers[k] = digits[k];
    list.DrawnKnown = 1;
    struct Row {
        const char* numbers;
        int count;
        uint16_t type, attribute, position;
    };
    // Between them the rows use each bet type from 1 to 6 once, with number texts that are single,
    // paired, empty or hold a star.
    const Row rows[] = {{"5", 2, 1, 0, 1}, {"1,2", 1, 5, 0, 2}, {"", 3, 6, 3, 6},
                        {"1,*,3", 1, 2, 0, 3}, {"1,2,3", 5, 4, 0, 1}, {"4,5", 1, 3, 0, 2}};
    list.BoxWnd->RowCount = 0;
    for (const Row& r : rows) {
        const int i = list.BoxWnd->RowCount;
        // Clearing the record first zeroes the fields not set below and supplies the terminator:
        // strncpy writes at most size - 1 bytes, so the last one stays zero.
        std::memset(&list.BetTable[i], 0, sizeof list.BetTable[i]);
        std::strncpy(list.BetTable[i].szNumbers, r.numbers, sizeof list.BetTable[i].szNumbers - 1);
        list.BetTable[i].nBetCount = r.count;
        list.BetTable[i].wBetType = r.type;
        list.BetTable[i].wAttribute = r.attribute;
        list.BetTable[i].wPosition = r.position;
        list.BetTable[i].nRowNo = i;
        list.BoxWnd->RowCount += 1;
    }
    list.ListClosingSoon = 1;
    list.ListClosingSeconds = 8;
    list.setVisible(true);
    // The table is written directly here, so the layout and the rows are refreshed only once
    // RowCount and BetTable are complete.
    list.BoxWnd->UpdateLayout();
    list.FillBetRows();
    const std::string listShot = Shoot("betlist");
    ExpectDrawnOverThePage(page, listShot, list);
    list.OnCommand(CScrollWnd::IDC_SCROLL_CLOSE);

    // The result box after a re-bet batch of three.
    CTiShiScollWiew& box = view->ResultBox;
    const gui::Color colour(0x54, 0x35, 0x08, 0xFF);
    box.AddText(CStringW(CString("投注单码:前三位,5号2注成功;")), colour);
    box.AddText(CStringW(CString("投注两码:中三位,1,2号1注失败:余额不足;")), colour);
    box.AddText(CStringW(CString("投注大小:总和,大3注成功;")), colour);
    // AddText alone leaves the box hidden, so it has to be shown before the shot.
    box.setVisible(true);
    const std::string boxShot = Shoot("resultbox");
    ExpectDrawnOverThePage(page, boxShot, box);
}

}  // namespace
