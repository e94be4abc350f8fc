/*
 * Connects the frame's hooks and the window messages to the game view and the server. The room's
 * attributes pick a page; for a lottery room a synchronous selection message then sends the chosen
 * kind to the server, and the edits are laid out afterwards. Incoming game messages are routed by
 * sub-command to handlers that fill the same GameView the requests read from. The reply counters
 * shared with the bet sender are cleared here on a reset.
 */
#include "client/dialog/CGameClientDlg.h"

#include <cstdlib>
#include <ctime>

#include "client/dialog/CGameOption.h"
#include "client/dialog/CMyChatView.h"
#include "client/protocol/GameProtocol.h"
#include "client/protocol/RequestCodec.h"
#include "client/protocol/RequestRecords.h"
#include "platform/tablehost/AddressCheck.h"
#include "platform/tablehost/TablehostResources.h"
#include "resources/resource.h"

// The select entries serve two sources: messages raised by the view and the ones
// ApplyServerAttribute sends itself. Both therefore take the same path through SelectLottery.
BEGIN_MESSAGE_MAP(CGameClientDlg, CTablehostDlg)
    ON_WM_TIMER()
    ON_MESSAGE(WM_SEND_READY, OnUserReady)
    ON_MESSAGE(WM_SELECT_3DCAI, OnSel3DCai)
    ON_MESSAGE(WM_SELECT_SHANGHAI, OnSelShangHaiCai)
    ON_MESSAGE(WM_SELECT_CHONGQING, OnSelChongQing)
    ON_MESSAGE(WM_SELECT_ZUVSHISHICAI, OnSelZuvShiShiCai)
    ON_MESSAGE(WM_SELECT_PAILS, OnSelPaiLS)
    ON_MESSAGE(WM_QUERY_MY_BETS, OnQueryMyBets)
    ON_MESSAGE(WM_PLACE_BETS, OnBetRequest)
    ON_MESSAGE(WM_CLAIM_PRIZE, OnClaimPrize)
    ON_MESSAGE(WM_QUERY_DRAW_HISTORY, OnQueryDrawHistory)
    ON_MESSAGE(WM_QUERY_ISSUE_BETS, OnQueryIssueBets)
END_MESSAGE_MAP()

namespace {

// x of the grid cells of columns 1..6 (单 双 大 小 质 合) and y of rows 0..6.
constexpr int kGridCellX[6] = {153, 250, 347, 444, 541, 638};
// Columns are 97 apart, while the row steps alternate between 36 and 37, so the y values are
// looked up and not computed.
constexpr int kGridCellY[7] = {315, 352, 389, 425, 462, 498, 535};

// A null widget is skipped, so layout code can name widgets that a page has not created.
void Show(gui::Widget* widget, bool show)
{
    if (widget != nullptr)
        widget->setVisible(show);
}

void ShowButton(ZuvHgeButton* button, bool show)
{
    if (button != nullptr)
        button->setVisible(show);
}

} // namespace

// Base classes are built before members, so the base receives the address of an OldView that is
// not constructed yet. Its constructor may keep the pointer but must not use the object through
// it.
CGameClientDlg::CGameClientDlg() : CTablehostDlg(&OldView)
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // Inside a constructor a virtual call stops at this class, so a further override in a derived
    // dialog would not run here.
    ResetGameClient();
    SetZuvGameView(&GameView);
    SetFrameDlgSizeType(1);
    m_cbGameRender = 1;
    BetLimitClass = 0;
    SessionTag = 0;
}

CGameClientDlg::~CGameClientDlg() = default;

// ---- Hooks ------------------------------------------------------------------

CChatWiew* CGameClientDlg::CreateChatView()
{
    return new CMyChatView();
}

bool CGameClientDlg::InitGameClient()
{
    HICON icon = TablehostResources::LoadIcon(IDI_GAME_ICON);
    // TRUE sets the large icon and FALSE the small one; both share one handle.
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
    LoadBackMusic("Morvaleth/config/backmusic.xml");
    SetBgVolume(50.0f);
    if (CChatWiew* chat = CChatWiew::GetInstance())
        chat->SetChatUseAble(true);
    return true;
}

// Both counters must be cleared together. The first bet of a batch copies RepliesDue into
// RepliesToSkip: with 3 results still due, the new batch would set 3 aside. After a reset it sets
// none aside.
void CGameClientDlg::ResetGameClient()
{
    RepliesDue = 0;
    RepliesToSkip = 0;
}

void CGameClientDlg::ShowGameOption()
{
    CGameOption option;
    option.SoundEnabled = IsEnableSound();
    option.LookonAllowed = IsAllowUserLookon();
    // The option fields are a working copy; leaving the dialog any other way than with OK drops
    // the changes.
    if (option.DoModal() == IDOK) {
        EnableSound(option.SoundEnabled);
        AllowUserLookon(0, option.LookonAllowed);
    }
}

bool CGameClientDlg::OnGameTimer(WORD chair, UINT secondsLeft, UINT timerId)
{
    (void)chair;
    // Ticks of other timers are accepted without any effect; only the game clock can close the
    // dialog.
    if (timerId != IDT_GAME_CLOCK)
        return true;
    if (secondsLeft == 0) {
        // The close is posted, not sent, so this hook returns to its caller before the window
        // starts to go away.
        PostMessage(WM_CLOSE, 0, 0);
        return false;
    }
    // Zero has been dealt with above, so the warning sounds for 5 down to 1 seconds left.
    if (secondsLeft <= 5)
        PlayHgeGameSound("Morvaleth/Sounds/GAME_WARN.mp3", false, 100, false);
    return true;
}

void CGameClientDlg::OnFrameNotify(DWORD a, DWORD b, DWORD c)
{
    (void)a;
    (void)b;
    (void)c;
}

// A handler's false means a wrong size or an unhandled message, and it is passed on unchanged. A
// new sub-command needs a case here, otherwise it is reported as not handled.
bool CGameClientDlg::OnGameMessage(WORD sub, const void* data, WORD size)
{
    switch (sub) {
    case SUB_S_SESSION_TIME: return OnSubSessionTime(data, size);
    case SUB_S_KIND_INFO: return OnSubKindInfo(data, size);
    case SUB_S_BET_RESULT: return OnSubBetResult(data, size);
    case SUB_S_MY_BETS: return OnSubMyBets(data, size);
    case SUB_S_DRAW_HISTORY: return OnSubDrawHistory(data, size);
    case SUB_S_CLAIM_RESULT: return OnSubClaimResult(data, size);
    case SUB_S_ISSUE_BETS: return OnSubIssueBets(data, size);
    case SUB_S_ISSUE_START:
    case SUB_S_ISSUE_START2: return OnSubIssueStart(data, size);
    case SUB_S_ISSUE_NUMBER: return OnSubIssueNumber(data, size);
    case SUB_S_ODDS_TABLE: return OnSubOddsTable(data, size);
    default: return false;
    }
}

// Only the status decides: 0 and 101 are accepted, others refused, and the scene payload is not
// read.
bool CGameClientDlg::OnGameScene(BYTE status, bool lookon, const void* data, WORD size)
{
    (void)lookon;
    (void)data;
    (void)size;
    return status == 0 || status == 101;
}

void CGameClientDlg::OnEventUserEnter(tagUserData* user, WORD chair, bool lookon)
{
    CTablehostDlg::OnEventUserEnter(user, chair, lookon);
}

void CGameClientDlg::OnEventUserLeave(tagUserData* user, WORD chair, bool lookon)
{
    CTablehostDlg::OnEventUserLeave(user, chair, lookon);
}

void CGameClientDlg::OnEventUserStatus(tagUserData* user, WORD chair, bool lookon)
{
    CTablehostDlg::OnEventUserStatus(user, chair, lookon);
}

bool CGameClientDlg::CheckValidAddress()
{
    // The size covers the whole object, including both views, because they are embedded members
    // and not pointers.
    return AddressCheck::IsValidReadWrite(this, sizeof(*this));
}

// ---- The room's page ----------------------------------------------------------

void CGameClientDlg::HideAllGridEdits()
{
    for (auto& row : GameView.GridCountEdits)
        for (ZuvHgeEdit* edit : row)
            Show(edit, false);
}

// Takes x from GameView.DigitEditX, which ApplyServerAttribute must have filled first. Hidden
// edits are moved as well, so they are already in place when shown later.
void CGameClientDlg::PlaceDigitEdits(int y, bool show)
{
    for (int i = 0; i < 10; ++i) {
        if (ZuvHgeEdit* edit = GameView.DigitCountEdits[i]) {
            edit->setPosition(GameView.DigitEditX[i], y);
            edit->setVisible(show);
        }
    }
}

// Shows the full rectangle of cells first and then hides those the lottery does not offer. Seven
// rows give 42 cells, less 12 in rows 3 to 5 and 2 in row 6, leaving 28. Six rows give 36, less 2
// in the last row, leaving 34.
void CGameClientDlg::LayOutGrid(int kind, int digitY)
{
    bool sevenRows = kind == LOTTERY_3DCAI || kind == LOTTERY_SHANGHAI;
    int rows = sevenRows ? 7 : 6;
    if (GameView.bt_BetOK != nullptr)
        GameView.bt_BetOK->setPosition(460, 620);
    Show(GameView.CountEdit, false);
    PlaceDigitEdits(digitY, false);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 6; ++c)
            if (ZuvHgeEdit* edit = GameView.GridCountEdits[r][c]) {
                edit->setVisible(true);
                edit->setPosition(kGridCellX[c], kGridCellY[r]);
            }
    if (sevenRows) {
        for (int r = 3; r <= 5; ++r)
            for (int c = 2; c < 6; ++c)   // 大 小 质 合
                Show(GameView.GridCountEdits[r][c], false);
        Show(GameView.GridCountEdits[6][4], false);   // 质
        Show(GameView.GridCountEdits[6][5], false);   // 合
    } else {
        Show(GameView.GridCountEdits[5][4], false);
        Show(GameView.GridCountEdits[5][5], false);
        Show(GameView.CountEdit, false);
    }
}

void CGameClientDlg::ApplyServerAttribute()
{
    const tagServerAttribute* room = GetServerAttribute();
    if (CChatWiew* chat = CChatWiew::GetInstance())
        chat->SetChatUseAble(false);
    int kind = room->lRoomKind;
    GameView.ReturnKind = kind;
    GameView.RoomGoldField = room->wGoldField;
    GameView.RoomSubKind = room->lRoomSubKind;
    if (kind >= LOTTERY_3DCAI && kind <= LOTTERY_PAILS) {
        GameView.IssuePicker.Mode = kind;
        GameView.BetListWnd.ListKind = kind;
        // Must run before the switch, whose layout calls read these positions. The edits stand 57
        // apart, from 140 for digit 0 to 653 for digit 9.
        for (int i = 0; i < 10; ++i)
            GameView.DigitEditX[i] = 140 + 57 * i;
    }
    switch (kind) {
    case LOTTERY_3DCAI:
        GameView.SetViewKind(VIEW_3DCAI);
        // SendMessage returns only after the handler has run, so the page is set and the request
        // sent before the edits are laid out. Posting it instead would let SelectLottery run after
        // the layout.
        SendMessage(WM_SELECT_3DCAI, 0, 0);
        LayOutGrid(kind, 421);
        break;
    case LOTTERY_CHONGQING:
        if (GameView.RoomGoldField == 3) {
            SetShowCancelMsBox(false);
            ShowButton(GameView.bt_YuTou, false);
            ShowButton(GameView.bt_BeiTou, false);
        }
        GameView.SetViewKind(VIEW_CHONGQING);
        SendMessage(WM_SELECT_CHONGQING, 0, 0);
        LayOutGrid(kind, 461);
        break;
    case LOTTERY_ZUVSHISHICAI:
        GameView.SetViewKind(VIEW_ZUVSHISHICAI);
        SendMessage(WM_SELECT_ZUVSHISHICAI, 0, 0);
        LayOutGrid(kind, 461);
        break;
    case LOTTERY_SHANGHAI:
        GameView.SetViewKind(VIEW_SHANGHAI);
        SendMessage(WM_SELECT_SHANGHAI, 0, 0);
        LayOutGrid(kind, 421);
        break;
    case LOTTERY_PAILS:
        GameView.SetViewKind(VIEW_PAILS);
        SendMessage(WM_SELECT_PAILS, 0, 0);
        if (GameView.bt_BetOK != nullptr)
            GameView.bt_BetOK->setPosition(260, 584);
        // This page has no grid: the ten digit edits are shown at once, and the confirm button
        // gets a place of its own.
        PlaceDigitEdits(401, true);
        HideAllGridEdits();
        Show(GameView.CountEdit, false);
        break;
    // The my-guesses page takes no bets, so every bet input is hidden and no lottery selection is
    // sent.
    case 10:
        GameView.SetViewKind(VIEW_MYGUESS);
        GameView.OpenMyGuessPage();
        for (ZuvHgeEdit* edit : GameView.DigitCountEdits)
            Show(edit, false);
        HideAllGridEdits();
        Show(GameView.CountEdit, false);
        ShowButton(GameView.bt_BeiTou, false);
        ShowButton(GameView.bt_YuTou, false);
        break;
    default:
        break;
    }
}

// ---- Window timers ----------------------------------------------------------

void CGameClientDlg::OnTimer(UINT_PTR id)
{
    // A one-shot timer: its first tick starts the game clock at the own chair and then removes the
    // timer, so later ticks cannot restart the countdown.
    if (id == IDT_START_GAME_CLOCK) {
        SetGameTimer(GetMeChairID(), IDT_GAME_CLOCK, 20);
        KillTimer(IDT_START_GAME_CLOCK);
    } else if (id == IDT_FRAME_TIMER_203 || id == IDT_FRAME_TIMER_204 || id == IDT_FRAME_TIMER_205) {
        KillTimer(id);
    }
    // Every id is passed on to the base, including those just handled and killed.
    CTablehostDlg::OnTimer(id);
}

// ---- Requests -----------------------------------------------------------------

void CGameClientDlg::SelectLottery(int kind)
{
    GameView.SetViewKind(kind);
    ShowButton(GameView.bt_3D, false);
    ShowButton(GameView.bt_shishicai, false);
    ShowButton(GameView.bt_kuaisan, false);
    ShowButton(GameView.bt_myguess, false);
    ShowButton(GameView.bt_mycaizirpa, true);
    ShowButton(GameView.bt_return, true);
    ShowButton(GameView.bt_BetOK, true);
    ShowButton(GameView.BT_WangQiHuigu, true);
    ShowButton(GameView.BT_WanFaShuoMing, true);
    ShowButton(GameView.bt_refer, false);
    RequestDate request;
    request.wLotteryKind = static_cast<WORD>(kind);
    // The vector owns the encoded bytes, so it has to outlive the SendData call that reads them
    // through a raw pointer.
    std::vector<BYTE> bytes = protocol::EncodeRequestDate(request);
    SendData(SUB_C_SELECT_LOTTERY, bytes.data(), static_cast<WORD>(bytes.size()), MAIN_CMD_GAME);
}

LRESULT CGameClientDlg::OnUserReady(WPARAM, LPARAM)
{
    SendUserReady(nullptr, 0);
    return 0;
}

LRESULT CGameClientDlg::OnSel3DCai(WPARAM, LPARAM)
{
    SelectLottery(LOTTERY_3DCAI);
    return 0;
}

LRESULT CGameClientDlg::OnSelShangHaiCai(WPARAM, LPARAM)
{
    SelectLottery(LOTTERY_SHANGHAI);
    return 0;
}

LRESULT CGameClientDlg::OnSelChongQing(WPARAM, LPARAM)
{
    SelectLottery(LOTTERY_CHONGQING);
    return 0;
}

LRESULT CGameClientDlg::OnSelZuvShiShiCai(WPARAM, LPARAM)
{
    SelectLottery(LOTTERY_ZUVSHISHICAI);
    return 0;
}

LRESULT CGameClientDlg::OnSelPaiLS(WPARAM, LPARAM)
{
    SelectLottery(LOTTERY_PAILS);
    return 0;
}
