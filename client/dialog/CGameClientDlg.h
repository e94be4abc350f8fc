// CGameClientDlg: the game dialog. It owns the whole client state (the main view,
// and through it the panels and the pop-up windows), answers the frame's hooks,
// dispatches every game message to its handler and runs the request senders from
// its window-message map when the view raises a request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/dialog/COldTablehostView.h"
#include "platform/afx/CString.h"
#include "platform/tablehost/CTablehostDlg.h"
#include "view/CZuvGameClientView.h"
#include "view/CZuvGameClientViewMessages.h"

namespace betting {
enum class BetPath : int;
}

// The frame's game clock.
constexpr UINT IDT_GAME_CLOCK = 200;

class CGameClientDlg : public CTablehostDlg {
public:
    CGameClientDlg();
    ~CGameClientDlg() override;

    CGameClientDlg(const CGameClientDlg&) = delete;
    CGameClientDlg& operator=(const CGameClientDlg&) = delete;

    // ---- Hooks of the frame ----
    CChatWiew* CreateChatView() override;
    void ApplyServerAttribute() override;
    bool InitGameClient() override;
    void ResetGameClient() override;
    void ShowGameOption() override;
    bool OnGameTimer(WORD chair, UINT secondsLeft, UINT timerId) override;
    void OnFrameNotify(DWORD a, DWORD b, DWORD c) override;
    bool OnGameMessage(WORD sub, const void* data, WORD size) override;
    bool OnGameScene(BYTE status, bool lookon, const void* data, WORD size) override;
    void OnEventUserEnter(tagUserData* user, WORD chair, bool lookon) override;
    void OnEventUserLeave(tagUserData* user, WORD chair, bool lookon) override;
    void OnEventUserStatus(tagUserData* user, WORD chair, bool lookon) override;
    bool CheckValidAddress() override;

    // The image files (as the code names them) that the set-up loads, in the
    // order it first loads them: the frame decodes them ahead.
    static const std::vector<std::string>& StartupImages();

    // ---- Members ----
    int32_t BetLimitClass = 0;     // ceiling class of the last bet sent
    CString ResultText;            // summary of the current bet batch
    CString PieceText;             // one success entry of the summary
    CString BetItemText;           // the failure texts of the summary
    CString BetListText;           // one entry or line of a result text
    CString CodeTexts[6];          // per bet result code, the grid cells answered with it
    // Bet results still due for the bets sent, and how many of them answer the
    // batches before the last one that sent a bet; that batch's path and page.
    int32_t RepliesDue = 0;
    int32_t RepliesToSkip = 0;
    betting::BetPath BatchPath{};
    int BatchViewKind = 0;
    CString LastIssueText;         // szLastIssue of the last issue start
    WORD SessionTag = 0;           // wSessionTag of the last session time
    COldTablehostView OldView;
    CZuvGameClientView GameView;

    // ---- Game messages (payload and size; false: wrong size or not handled) ----
    bool OnSubSessionTime(const void* data, WORD size);
    bool OnSubKindInfo(const void* data, WORD size);
    bool OnSubBetResult(const void* data, WORD size);
    bool OnSubMyBets(const void* data, WORD size);
    bool OnSubDrawHistory(const void* data, WORD size);
    bool OnSubClaimResult(const void* data, WORD size);
    bool OnSubIssueBets(const void* data, WORD size);
    bool OnSubIssueStart(const void* data, WORD size);
    bool OnSubIssueNumber(const void* data, WORD size);
    bool OnSubOddsTable(const void* data, WORD size);

    // ---- Window messages (both parameters ignored; 0) ----
    void OnTimer(UINT_PTR id);
    LRESULT OnUserReady(WPARAM wParam, LPARAM lParam);
    LRESULT OnSel3DCai(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelShangHaiCai(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelChongQing(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelZuvShiShiCai(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelPaiLS(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryMyBets(WPARAM wParam, LPARAM lParam);
    LRESULT OnBetRequest(WPARAM wParam, LPARAM lParam);
    LRESULT OnClaimPrize(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryDrawHistory(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryIssueBets(WPARAM wParam, LPARAM lParam);

private:
    // The five lottery selections: the page of kind, then sub-command 9 with the kind.
    void SelectLottery(int kind);
    // The grid and digit edits of kinds 1..4 (rows in use: 7 for kinds 1 and 4, 6 for 2 and 3).
    void LayOutGrid(int kind, int digitY);
    void PlaceDigitEdits(int y, bool show);
    void HideAllGridEdits();

    DECLARE_MESSAGE_MAP()
};
