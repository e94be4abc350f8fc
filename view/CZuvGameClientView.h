// CZuvGameClientView: the client's one game window. It shows one page at a
// time (ViewKind): the page of one of the five lotteries, the empty Kuai San
// page or the my-guesses page, and owns everything shown on it: its common
// resources, the five betting panels, the three pop-up windows, its buttons,
// bet-count edits, images and fonts, the rows of the my-guesses page and of
// the draw-history overlay, and the state of the notice box.
//
// Every member is public data: the game dialog reads and writes them in place
// while it sends requests and decodes replies. Widget, image and font pointers
// are null until InitResource creates them.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/afx/CString.h"
#include "platform/tablehost/CZuvTablehostView.h"
#include "platform/tablehost/IAnimationSink.h"
#include "platform/tablehost/ZuvHgeAnimation.h"
#include "platform/tablehost/ZuvHgeButton.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/render/ZuvHgeFont.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

#include "panels/C3DCaiZirpa.h"
#include "panels/CChongQingShiShiCai.h"
#include "panels/CGameResource.h"
#include "panels/CPaiLSZirpa.h"
#include "panels/CShangHaiCaiZirpa.h"
#include "panels/CZuvShiShiCai.h"

#include "view/CControlWnd.h"
#include "view/CScrollWnd.h"
#include "view/CTiShiScollWiew.h"

// Size of the view: the whole game window.
constexpr int kViewWidth = 1000;
constexpr int kViewHeight = 700;

// Pages of the view (ViewKind). 1..5 are the lottery kinds.
constexpr int VIEW_3DCAI = 1;
constexpr int VIEW_CHONGQING = 2;
constexpr int VIEW_ZUVSHISHICAI = 3;
constexpr int VIEW_SHANGHAI = 4;
constexpr int VIEW_PAILS = 5;
constexpr int VIEW_KUAISAN = 6;
constexpr int VIEW_MYGUESS = 7;

// Command ids of the view's buttons.
constexpr int IDC_KAISHI = 100;
constexpr int IDC_CLOSE = 101;
constexpr int IDC_CLOSESM = 102;
constexpr int IDC_3D = 106;
constexpr int IDC_SHISHICAI = 107;
constexpr int IDC_KUAISAN = 108;
constexpr int IDC_MYGUESS = 109;
constexpr int IDC_RETURN = 110;
constexpr int IDC_BETOK = 111;
constexpr int IDC_WANGQIHUIGU = 112;
constexpr int IDC_WANFASHUOMING = 113;
constexpr int IDC_ACCOSEODDS = 114;
constexpr int IDC_REFER = 115;
constexpr int IDC_PAGEUP = 116;
constexpr int IDC_PAGEDOWN = 117;
constexpr int IDC_ACCEPTPRIZE = 118;
constexpr int IDC_BETINFO = 119;
constexpr int IDC_BEITOU = 122;
constexpr int IDC_YUTOU = 123;

// Window timers of the view.
constexpr unsigned IDT_CLOSE_3DCAI = 100;
constexpr unsigned IDT_CLOSE_CHONGQING = 101;
constexpr unsigned IDT_CLAIM_GUARD = 102;
constexpr unsigned IDT_PAGE_GUARD = 103;
constexpr unsigned IDT_CLOSE_ZUVSHISHICAI = 104;
constexpr unsigned IDT_CLOSE_SHANGHAI = 105;
constexpr unsigned IDT_CLOSE_PAILS = 106;
constexpr unsigned IDT_MATCH_END = 107;

// One row of the my-guesses page: the fields of the wire record of one own
// bet, in its order, except that the 20 bytes of the drawn-numbers text hold
// the drawn digits as integers (five for the five-digit lotteries, three for
// the others, the rest zero). A plain record: zeroing it with memset is fine.
struct tagMyBetRow {
    DWORD dwRecordID;
    char szBetTime[20];
    char szIssue[20];
    char szNumbers[20];
    WORD wBetType;
    int32_t nAmount;
    int32_t nBetCount;
    float fOdds;
    int32_t nDrawnDigits[5];
    WORD wDrawn;
    BYTE cbWon;
    BYTE cbClaimed;
    WORD wPosition;
    WORD wAttribute;
};
static_assert(sizeof(tagMyBetRow) == 108, "the same size as the wire record");
static_assert(std::is_trivially_copyable_v<tagMyBetRow>);

class CZuvGameClientView : public CZuvTablehostView, public IAnimationSink {
public:
    CZuvGameClientView();
    ~CZuvGameClientView() override;

    CZuvGameClientView(const CZuvGameClientView&) = delete;
    CZuvGameClientView& operator=(const CZuvGameClientView&) = delete;

    // ---- Hooks the frame library calls ----------------------------------
    void draw(gui::Graphics* g) override;
    void logic() override;
    void OnCommand(int id) override;
    void OnTimer(unsigned id) override;
    void drawExLayer(gui::Graphics* g) override;
    void InitResource() override;
    void EmptyViewHook() override;
    WORD GetOwnChairID() override;
    void RectifyControl(int width, int height) override;
    virtual void ApplyKindLayout();

    // Mouse listener.
    void mouseExited(gui::MouseEvent& event) override;
    void mousePressed(gui::MouseEvent& event) override;
    void mouseReleased(gui::MouseEvent& event) override;
    void mouseClicked(gui::MouseEvent& event) override;
    void mouseMoved(gui::MouseEvent& event) override;
    void mouseDragged(gui::MouseEvent& event) override;

    // Animation sink: nothing in the client reacts to the animations.
    void OnAnimationEventA(int32_t a, int32_t b) override;
    void OnAnimationEventB(int32_t a) override;

    bool CheckValidAddress() override;

    // ---- Operations the dialog calls -------------------------------------
    void SetViewKind(int kind);
    void ShowBetInputs(bool show);
    void ClearBetSelection();
    void StartCountdown3D();
    void StartCountdownChongQing();
    void StartCountdownZuvShiShiCai();
    void StartCountdownShangHai();
    void StartCountdownPaiLS();
    void StartMatchEndCountdown();
    void OpenMyGuessPage();
    // Splits the close countdown of a lottery for display and starts its timer.
    void StartCountdown(int kind);

    // ---- Commands and mouse input -----------------------------------------
    // The return button: closes the client from a lottery page, goes back to
    // the room's lottery from the my-guesses page.
    void OnReturn();
    // Body clicks on the page of each lottery (one routine over a per-kind table).
    void OnClick3D(int x, int y);
    void OnClickChongQing(int x, int y);
    void OnClickZuvShiShiCai(int x, int y);
    void OnClickShangHai(int x, int y);
    void OnClickPaiLS(int x, int y);
    // Body click on the my-guesses page.
    void OnMyGuessPageClick(int x, int y);
    // The continue and multiply buttons of the bet list of the last issue.
    void OnContinueBet();
    void OnMultiplyBet();
    // Takes the issue chosen in the issue picker into the panel on screen.
    void TakePreBetIssue();
    // Re-reads PlayerGold from the player's record: with the Chongqing rule of
    // the confirm button, or the room's balance alone; a missing record keeps
    // the last value.
    void RefreshPlayerGold(bool chongQingRule);
    // Lays out bt_BetOK, bt_BeiTou, the issue picker and bt_YuTou for a tab
    // of a six-tab panel; the grid edits in use follow when asked.
    void PlaceTabButtons(int tab, bool withGridEdits);

    // ---- Parts of the frame ---------------------------------------------
    void CreateBetEdits();
    void DrawNoticeBox(gui::Graphics* g);
    void DrawMyGuessPage(gui::Graphics* g);
    // A click on the body of the my-guesses page: a lottery tab (0..3; the
    // answer, 255 for none) asks for its first page, a filter is marked.
    uint8_t HitTestMyGuessPage(int x, int y);
    void DrawKuaiSanPage(gui::Graphics* g);
    void Sync3DBetEdits();
    void SyncShangHaiBetEdits();
    void SyncChongQingBetEdits();
    void SyncZuvShiShiCaiBetEdits();
    void SyncPaiLSBetEdits();
    void DrawLotteryPage(gui::Graphics* g);
    void DrawIssueBox(gui::Graphics* g);
    void DrawHistoryTable(gui::Graphics* g, int kind);

    // A new count edit with the common set-up (size of the count frame, the
    // edit font, digits only, black colours), not yet added to the view.
    ZuvHgeEdit* NewCountEdit();
    // The player's gold of a user record: the room's gold selector picks the
    // field; the Chongqing page reads it the other way round.
    int32_t RoomGold(const tagUserData& user, bool chongQingRule) const;
    // The issue as the betting-closed notice names it ("第 yyyymmddNNN 期").
    static CString NoticeIssueText(int kind, int32_t date, int32_t seq);
    // Sends one of the view's window messages to the game dialog.
    static void SendToDialog(UINT message);

    // ---- My-guesses page images and marks --------------------------------
    uint8_t MyGuessTabMarks[4] = {};
    ZuvHgeImage* MyGuessTabImages[4] = {};
    ZuvHgeImage* MyGuessFilterImages[2] = {};
    uint8_t MyGuessFilterMarks[2] = {};
    ZuvHgeImage* MyGuessBallImage = nullptr;
    ZuvHgeImage* MyGuessClaimImage = nullptr;

    // ---- Overlay, notice-box and page images -----------------------------
    ZuvHgeImage* HistoryImageSSC = nullptr;
    ZuvHgeImage* HistoryImage3D = nullptr;
    ZuvHgeImage* NoticeBoxImage = nullptr;
    ZuvHgeImage* ClosedImage = nullptr;
    ZuvHgeImage* IssueBoxImage = nullptr;

    // ---- Page and room state ---------------------------------------------
    int32_t PlayerGold = 0;
    int32_t ViewKind = VIEW_CHONGQING;
    int32_t ReturnKind = 0;
    uint16_t MyBetsTab = 0;
    uint16_t MyBetsFilter = 1;
    uint16_t MyBetsPage = 1;
    uint16_t MyBetsCount = 0;
    uint8_t MyBetsRequested = 0;
    uint16_t HistoryPage = 1;
    uint16_t HistoryCount = 0;
    uint8_t ClaimRow = 0;
    uint8_t ClaimAllowed = 0;
    int32_t ClaimGuardTicks = 0;
    uint8_t PagingAllowed = 0;
    int32_t PageGuardTicks = 0;
    uint16_t RoomGoldField = 0;
    int32_t RoomSubKind = 0;
    uint8_t ChongQingClosed = 0;

    // ---- Bookkeeping of the dialog's re-bet batch ------------------------
    int32_t BetQueueIndex = 0;
    int32_t BetQueueCount = 0;

    // ---- Embedded objects ------------------------------------------------
    CGameResource GameResource;
    C3DCaiZirpa Panel3D;
    CChongQingShiShiCai PanelChongQing;
    CZuvShiShiCai PanelZuvShiShiCai;
    CShangHaiCaiZirpa PanelShangHai;
    CPaiLSZirpa PanelPaiLS;
    tagMyBetRow MyBetRecords[10] = {};

    // ---- Bet-count edits -------------------------------------------------
    ZuvHgeEdit* CountEdit = nullptr;
    uint8_t CountTextRefresh = 1;
    ZuvHgeEdit* DigitCountEdits[10] = {};
    int32_t DigitEditX[10] = {};
    ZuvHgeEdit* GridCountEdits[7][6] = {};

    // ---- Pop-up windows --------------------------------------------------
    CControlWnd IssuePicker;
    CScrollWnd BetListWnd;
    CTiShiScollWiew ResultBox;

    // ---- Buttons ---------------------------------------------------------
    ZuvHgeButton* kaishi = nullptr;
    ZuvHgeButton* bt_3D = nullptr;
    ZuvHgeButton* bt_shishicai = nullptr;
    ZuvHgeButton* bt_kuaisan = nullptr;
    ZuvHgeButton* bt_myguess = nullptr;
    ZuvHgeButton* bt_mycaizirpa = nullptr;
    ZuvHgeButton* bt_return = nullptr;
    ZuvHgeButton* bt_BetOK = nullptr;
    ZuvHgeButton* BT_WangQiHuigu = nullptr;
    ZuvHgeButton* BT_WanFaShuoMing = nullptr;
    ZuvHgeButton* bt_AccoseOdds = nullptr;
    ZuvHgeButton* bt_refer = nullptr;
    ZuvHgeButton* bt_upPage = nullptr;
    ZuvHgeButton* bt_downPage = nullptr;
    ZuvHgeButton* AcceptPrizeButtons[10] = {};
    ZuvHgeButton* closeSM = nullptr;
    ZuvHgeButton* close = nullptr;
    ZuvHgeButton* bt_HisPageup = nullptr;
    ZuvHgeButton* bt_HisPagedown = nullptr;
    ZuvHgeButton* NoticeButton = nullptr;
    ZuvHgeButton* bt_BeiTou = nullptr;
    ZuvHgeButton* bt_YuTou = nullptr;

    // ---- Animations (never started) --------------------------------------
    ZuvHgeAnimation* ani_zimu = nullptr;
    ZuvHgeAnimation* touzi = nullptr;
    ZuvHgeAnimation* touzi_one = nullptr;

    // ---- Fonts -------------------------------------------------------------
    ZuvHgeFont* NoticeFont = nullptr;
    ZuvHgeFont* NoticeSmallFont = nullptr;

    // ---- Overlay and draw history ----------------------------------------
    uint8_t OverlayShown = 0;
    CString HistoryExtraTexts[11];
    CString HistoryNumberTexts[11];
    CString HistoryIssueTexts[11];

    // ---- Notice, pre-bet and re-bet state --------------------------------
    CString NoticeText;
    CString BetIssueText;
    uint8_t PreBetIssueChosen = 0;
    uint8_t NoticeShown = 0;
    uint8_t NoticeRaised = 0;
    uint8_t NoticeSmall = 0;
    uint8_t ClosingNoticeShown = 0;
    uint8_t MultiplyBetFlag = 0;
    uint8_t ContinueBetFlag = 0;
};
