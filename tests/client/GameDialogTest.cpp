// The game dialog: construction, the dispatcher, the game clock, the scene, the
// frame's window timers, the room's page and the lottery selections.
#include "tests/client/ClientFixture.h"

#include <set>

#include "client/protocol/GameProtocol.h"
#include "platform/tablehost/CChatWiew.h"

namespace {

using GameDialog = ClientFixture;

// No room record has been given at this point, so kind 2 is what the view starts with. View and
// dialog must know each other from construction on, as the lookups in both directions show.
TEST_F(GameDialog, ConstructionRegistersTheViewAndStartsClean)
{
    EXPECT_EQ(dlg->GetZuvGameView(), &dlg->GameView);
    EXPECT_EQ(dlg->GameView.GetFrameDlg(), dlg);
    EXPECT_EQ(dlg->GetFrameDlgSizeType(), 1);
    EXPECT_EQ(dlg->BetLimitClass, 0);
    EXPECT_EQ(dlg->SessionTag, 0);
    EXPECT_EQ(dlg->GameView.ViewKind, 2);
    EXPECT_EQ(dlg->GetOldView(), &dlg->OldView);
    EXPECT_TRUE(dlg->OldView.IsTransparent());
    EXPECT_EQ(dlg->OldView.GetBitsPerPixel(), 24);
    EXPECT_TRUE(dlg->CheckValidAddress());
    EXPECT_TRUE(dlg->OldView.CheckValidAddress());
}

TEST_F(GameDialog, SubCommandsWithoutAHandlerAreAnsweredFalseAndChangeNothing)
{
    // These sub-commands have a handler and are left out of the sweep. A new handler must be added
    // here, or the loop will report its number.
    const std::set<int> handled = {0, 9, 10, 11, 12, 13, 14, 101, 102, 103, 105};
    unsigned char payload[256] = {};
    for (int sub = 0; sub <= 300; ++sub) {
        if (handled.count(sub) != 0)
            continue;
        // Several lengths are tried so that the refusal cannot depend on the size. The largest,
        // 168, still fits the 256-byte payload.
        for (WORD size : {WORD(0), WORD(4), WORD(48), WORD(168)})
            EXPECT_FALSE(dlg->OnGameMessage(static_cast<WORD>(sub), payload, size)) << sub;
    }
    EXPECT_TRUE(channel.sent.empty());
    EXPECT_EQ(dlg->GameView.ViewKind, 2);
    EXPECT_EQ(AfxPostedMessageCount(), 0);
}

// Compares the two answers with each other and not with a fixed value. The lengths 47, 48 and 49
// lie on both sides of 48, where a length check would change the answer.
TEST_F(GameDialog, SubCommand102IsAnsweredLike101)
{
    unsigned char payload[64] = {};
    for (WORD size : {WORD(0), WORD(47), WORD(48), WORD(49)})
        EXPECT_EQ(dlg->OnGameMessage(101, payload, size), dlg->OnGameMessage(102, payload, size)) << size;
}

// Walks through every value a BYTE can hold. The data is null with length 0, so the status alone
// decides the answer.
TEST_F(GameDialog, TheSceneIsAcceptedForStatus0And101Only)
{
    for (int status = 0; status < 256; ++status)
        EXPECT_EQ(dlg->OnGameScene(static_cast<BYTE>(status), false, nullptr, 0), status == 0 || status == 101)
            << status;
}

TEST_F(GameDialog, GameClockWarnsInItsLastFiveSecondsAndClosesAtZero)
{
    struct Case {
        UINT id, left;
        bool result;
        int sounds;
        bool closes;
    };
    // Only clock 200 warns and closes. It sounds from 5 seconds down to 1, not at 6 and not at 0,
    // where it returns false and asks for the close. Clock 201 at 0 and clock 100 at 3 do neither.
    const Case cases[] = {
        {200, 20, true, 0, false}, {200, 6, true, 0, false}, {200, 5, true, 1, false}, {200, 1, true, 1, false},
        {200, 0, false, 0, true},  {201, 0, true, 0, false}, {100, 3, true, 0, false},
    };
    for (const Case& c : cases) {
        // The counter keeps growing over the cases, so the difference is checked and not the
        // total.
        int soundsBefore = dlg->GetGameSoundCount();
        EXPECT_EQ(dlg->OnGameTimer(0, c.left, c.id), c.result) << c.id << " " << c.left;
        EXPECT_EQ(dlg->GetGameSoundCount() - soundsBefore, c.sounds) << c.id << " " << c.left;
        if (c.sounds > 0) {
            EXPECT_EQ(dlg->GetLastGameSound(), "Morvaleth/Sounds/GAME_WARN.mp3");
        }
        EXPECT_FALSE(dlg->IsCloseRequested());   // posted, not sent
        // Delivers the posted close request. The flag is cleared afterwards, or the next case
        // would start with the client already closing.
        AfxPumpPostedMessages();
        EXPECT_EQ(dlg->IsCloseRequested(), c.closes) << c.id << " " << c.left;
        dlg->ClearCloseRequest();
    }
}

// The window timer fires once, stops itself and hands over to game clock 200 with 20 seconds on
// it.
TEST_F(GameDialog, Timer202StartsTheTwentySecondClockAndStops)
{
    dlg->SetTimer(IDT_START_GAME_CLOCK, 1000);
    TimerService::Instance().Run(1000);
    EXPECT_FALSE(dlg->IsTimerRunning(IDT_START_GAME_CLOCK));
    EXPECT_TRUE(dlg->IsGameClockRunning());
    EXPECT_EQ(dlg->GetGameClockId(), 200u);
    EXPECT_EQ(dlg->GetGameClockLeft(), 20u);
    // The clock runs down and closes the client.
    for (uint64_t t = 1100; t <= 22000; t += 100)
        TimerService::Instance().Run(t);
    AfxPumpPostedMessages();
    EXPECT_TRUE(dlg->IsCloseRequested());
    EXPECT_EQ(dlg->GetGameSoundCount(), 5);
}

TEST_F(GameDialog, Timers203To205AreStoppedAndOthersLeft)
{
    // 206 is the control: it fires along with the others but has no case of its own, so it keeps
    // running.
    for (UINT id : {203u, 204u, 205u, 206u})
        dlg->SetTimer(id, 500);
    TimerService::Instance().Run(500);
    EXPECT_FALSE(dlg->IsTimerRunning(203));
    EXPECT_FALSE(dlg->IsTimerRunning(204));
    EXPECT_FALSE(dlg->IsTimerRunning(205));
    EXPECT_TRUE(dlg->IsTimerRunning(206));
    EXPECT_FALSE(dlg->IsGameClockRunning());
}

TEST_F(GameDialog, TheReadyRequestGoesToTheFrame)
{
    EXPECT_EQ(dlg->SendMessage(WM_SEND_READY, 0, 0), 0);
    // The request reaches the channel as a ready call and not as a game message, so the list of
    // sent messages stays empty.
    EXPECT_EQ(channel.ready, 1);
    EXPECT_TRUE(channel.sent.empty());
}

TEST_F(GameDialog, EachSelectionShowsTheLotteryPageAndSendsItsKind)
{
    // This also loads the resources, which creates the buttons used below.
    Room(2);
    const std::pair<UINT, int> selections[] = {{WM_SELECT_3DCAI, 1},       {WM_SELECT_CHONGQING, 2},
                                               {WM_SELECT_ZUVSHISHICAI, 3}, {WM_SELECT_SHANGHAI, 4},
                                               {WM_SELECT_PAILS, 5}};
    for (auto [message, kind] : selections) {
        channel.sent.clear();
        // A selection hides these buttons, so they are shown again each time; otherwise later
        // rounds would find them hidden already.
        dlg->GameView.bt_refer->setVisible(true);
        dlg->GameView.bt_3D->setVisible(true);
        EXPECT_EQ(dlg->SendMessage(message, 0, 0), 0);
        EXPECT_EQ(dlg->GameView.ViewKind, kind);
        ASSERT_EQ(channel.sent.size(), 1u);
        EXPECT_EQ(channel.sent[0].main, 100);
        EXPECT_EQ(channel.sent[0].sub, 9);
        // The kind travels as a two-byte word with the low byte first, so the second byte is 0 for
        // these kinds.
        EXPECT_EQ(channel.sent[0].bytes, (std::vector<unsigned char>{static_cast<unsigned char>(kind), 0}));
        auto& v = dlg->GameView;
        for (ZuvHgeButton* b : {v.bt_3D, v.bt_shishicai, v.bt_kuaisan, v.bt_myguess, v.bt_refer})
            EXPECT_FALSE(b->isVisible());
        for (ZuvHgeButton* b : {v.bt_mycaizirpa, v.bt_return, v.bt_BetOK, v.BT_WangQiHuigu, v.BT_WanFaShuoMing})
            EXPECT_TRUE(b->isVisible());
    }
}

TEST_F(GameDialog, InitGameClientSetsTheIconAndChat)
{
    CChatWiew* chat = dlg->CreateChatView();
    chat->InitResource();
    // Chat is switched off first, so that finding it on later can only come from InitGameClient.
    chat->SetChatUseAble(false);
    EXPECT_TRUE(dlg->InitGameClient());
    EXPECT_NE(dlg->GetIcon(TRUE), nullptr);
    EXPECT_EQ(dlg->GetIcon(TRUE), dlg->GetIcon(FALSE));
    EXPECT_TRUE(chat->IsChatUseAble());
    // Room only stores the record; ApplyServerAttribute acts on it, and for room kind 7 that turns
    // the chat off again.
    Room(7);
    dlg->ApplyServerAttribute();
    EXPECT_FALSE(chat->IsChatUseAble());
    // The test deletes the chat view itself, before TearDown deletes the dialog that created it.
    delete chat;
}

} // namespace
