// The client's game messages under the fuzzer. The input chooses a room, then
// is read as steps: a server message (any sub-command, size and bytes), a
// frame, a click or a key on the page, a player's command, a bet batch, a page
// change. Every input starts from a fresh dialog and view on the fake
// graphics, so that a finding reproduces from its input alone; after every
// step the client's state must be as sound as the hostile tests ask.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "fuzz/FuzzInput.h"
#include "gui/src/key.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"
#include "platform/tablehost/CGlobalUnits.h"
#include "platform/tablehost/InputDispatcher.h"
#include "platform/tablehost/TimerService.h"
#include "tests/hostile/ClientChecks.h"
#include "tests/hostile/ClientDriver.h"
#include "tests/support/FakeHGE.h"
#include "tests/support/RecordingChannel.h"
#include "tests/support/RecordingGraphics.h"

namespace {

struct Room {
    int kind;
    int goldField;
    int subKind;
};
// Every room kind the platform may start the client in.
constexpr Room kRooms[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {10, 0, 0}, {2, 3, 58}};

// The steps an input is read as.
enum Step : uint8_t { kMessage, kFrame, kClick, kKey, kCommand, kBetBatch, kPage, kStepCount };

// Keys the pages listen to, and the digits typed into the counts.
constexpr int kKeys[] = {gui::Key::ENTER, gui::Key::BACKSPACE, gui::Key::DELETE, gui::Key::TAB,   gui::Key::ESCAPE,
                         gui::Key::LEFT,  gui::Key::RIGHT,     gui::Key::HOME,   gui::Key::END,   gui::Key::UP,
                         gui::Key::DOWN,  '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '-', ' '};

// Every image the client loads is a small white square of the fake, so that
// a fresh view costs little; the layout is of those sizes.
class SquareImages : public testsupport::FakeHGE {
public:
    static constexpr int kSide = 16;
    HTEXTURE Texture_Load(const char* filename, DWORD, bool) override
    {
        ++loadCalls;
        return filename != nullptr ? addTexture(kSide, kSide, 0xffffffff) : 0;
    }
};

// Steps read past this many are ignored, so that a long input stays quick.
constexpr int kMaxSteps = 400;

[[noreturn]] void Fail(int step, const std::vector<std::string>& bad)
{
    for (const std::string& b : bad)
        std::fprintf(stderr, "step %d: %s\n", step, b.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Made for each input and gone after the dialog, so that an input leaves
    // nothing behind.
    SquareImages hge;
    fuzz::FuzzInput in(data, size);

    TimerService::Instance().Reset();
    AfxDiscardPostedMessages();
    CWinApp app;
    RecordingChannel channel;
    auto dlg = std::make_unique<CGameClientDlg>();
    dlg->SetChannel(&channel);
    tagUserData me{};
    me.lGold = 1000000;
    me.lRoomGold = 1000000;
    dlg->SetMeUser(0, me);
    const Room& room = in.Pick(kRooms);
    tagServerAttribute attribute{};
    attribute.lRoomKind = room.kind;
    attribute.wGoldField = static_cast<WORD>(room.goldField);
    attribute.lRoomSubKind = room.subKind;
    dlg->SetServerAttribute(attribute);
    CZuvGameClientView& view = dlg->GameView;
    view.InitResource();
    dlg->ApplyServerAttribute();
    app.m_pMainWnd = dlg.get();
    CGlobalUnits::GetTopWindow()->add(&view, 0, 0);
    InputDispatcher input(CGlobalUnits::GetTopWindow(), CGlobalUnits::GetFocusHandler());
    input.SetMainView(&view);

    testsupport::RecordingGraphics g{kViewWidth, kViewHeight};
    hostile::DriveCounts counts;
    uint64_t now = 0;
    for (int step = 0; step < kMaxSteps && !in.Empty(); ++step) {
        std::vector<std::string> bad;
        switch (in.Byte() % kStepCount) {
        case kMessage: {
            const fuzz::FuzzMessage m = fuzz::ReadMessage(in);
            bad = hostile::DeliverChecked(*dlg, channel, m.sub, m.bytes).bad;
            break;
        }
        case kFrame: hostile::DrawFrame(view, g, counts); break;
        case kClick: {
            const int x = static_cast<int>(in.Below(kViewWidth));
            const int y = static_cast<int>(in.Below(kViewHeight));
            input.MouseMove(x, y);
            input.MousePress(x, y, gui::MouseEvent::LEFT);
            input.MouseRelease(x, y, gui::MouseEvent::LEFT);
            break;
        }
        case kKey: input.KeyPress(in.Pick(kKeys)); break;
        case kCommand: hostile::PlayerAction(*dlg, in, now); break;
        case kBetBatch: hostile::BetBatch(*dlg, in, counts); break;
        case kPage: hostile::ChangePage(view, in); break;
        }
        AfxPumpPostedMessages();
        for (std::string& b : hostile::BrokenInvariants(*dlg))
            bad.push_back(std::move(b));
        for (std::string& b : hostile::BadRequests(channel))
            bad.push_back(std::move(b));
        if (!bad.empty())
            Fail(step, bad);
    }

    input.Forget();
    CGlobalUnits::GetTopWindow()->remove(&view);
    app.m_pMainWnd = nullptr;
    dlg.reset();
    AfxDiscardPostedMessages();
    TimerService::Instance().Reset();
    CGlobalUnits::Reset();
    return 0;
}
