// CTablehostDlg: the base of the game dialog. The frame library creates it through
// CTablehostApp::CreateClientDialog and drives it:
//   CreateChatView, InitGameClient, the main view (sized 1000 x 700 at (0, 0) of the
//   top window) and its InitResource, ApplyServerAttribute; only then are game
//   messages delivered, one OnGameMessage call each, from the frame loop (never
//   inside SendData or SendMessage).
// The dialog is the application's main window: the view reaches it with
// AfxGetMainWnd()->SendMessage(WM_USER + n, 0, 0), which runs the handler of the
// dialog's message map before it returns. WM_CLOSE (sent or posted) ends the frame
// loop after the current frame; the dialog is destroyed after the loop has returned.
//
// Window timers of the dialog (SetTimer/KillTimer, ids 202..205) run on the frame
// clock and arrive as WM_TIMER through the message map. The game clock
// (SetGameTimer) calls OnGameTimer once a second with the seconds left, last with 0.
#pragma once

#include <string>

#include "platform/afx/CDialog.h"
#include "platform/tablehost/IPngBtnSink.h"
#include "platform/tablehost/ISplitterSink.h"
#include "platform/tablehost/tagServerAttribute.h"
#include "platform/tablehost/tagUserData.h"

class CChatWiew;
class CTablehostView;
class CZuvTablehostView;
class IGameChannel;

// Window timers the frame library starts on the dialog.
constexpr UINT IDT_START_GAME_CLOCK = 202;
constexpr UINT IDT_FRAME_TIMER_203 = 203;
constexpr UINT IDT_FRAME_TIMER_204 = 204;
constexpr UINT IDT_FRAME_TIMER_205 = 205;
// Main command of the game's messages.
constexpr WORD MDM_GF_GAME = 100;
// Chairs of a table in this frame.
constexpr WORD MAX_CHAIR = 8;
constexpr WORD INVALID_CHAIR = 0xffff;

class CTablehostDlg : public CDialog, public ISplitterSink, public IPngBtnSink {
public:
    explicit CTablehostDlg(CTablehostView* oldView);
    ~CTablehostDlg() override;

    // ---- Hooks the game overrides (in this order in the virtual table) ----
    // The chat pane; base: a plain CChatWiew.
    virtual CChatWiew* CreateChatView();
    // The room record is known (GetServerAttribute); base: nothing.
    virtual void ApplyServerAttribute();
    virtual bool InitGameClient();
    virtual void ResetGameClient();
    // The settings (F2); base: nothing.
    virtual void ShowGameOption();
    // The game clock ticked; false stops it.
    virtual bool OnGameTimer(WORD chair, UINT secondsLeft, UINT timerId);
    virtual void OnFrameNotify(DWORD a, DWORD b, DWORD c);
    // One game message; data is valid during the call only. Base: false.
    virtual bool OnGameMessage(WORD sub, const void* data, WORD size);
    // The game scene at (re)connection. Base: false.
    virtual bool OnGameScene(BYTE status, bool lookon, const void* data, WORD size);
    virtual void OnEventUserEnter(tagUserData* user, WORD chair, bool lookon);
    virtual void OnEventUserLeave(tagUserData* user, WORD chair, bool lookon);
    virtual void OnEventUserStatus(tagUserData* user, WORD chair, bool lookon);
    virtual bool CheckValidAddress();

    // ---- Frame behaviour the game inherits ----
    BOOL OnInitDialog() override;
    void OnOK() override;       // closes the client (WM_CLOSE posted)
    void OnCancel() override;   // closes the client (WM_CLOSE posted)
    virtual void RectifyControl(int width, int height);
    virtual bool OnFrameMessage(WORD sub, const void* data, WORD size);
    virtual void OnEventUserScore(tagUserData* user, WORD chair, bool lookon);
    virtual bool CreateHGE();
    virtual void Update();
    virtual void Draw();
    virtual WORD SwitchViewChairID(WORD chair);

    // ---- Services ----
    // Sends one record to the game server; false without a connection.
    bool SendData(WORD sub, const void* data = nullptr, WORD size = 0, WORD mainCmd = MDM_GF_GAME);
    bool SendUserReady(const void* data, WORD size);
    // The game clock: OnGameTimer(chair, seconds left, id) every second, last with 0.
    void SetGameTimer(WORD chair, UINT timerId, UINT seconds);
    void KillGameTimer(UINT timerId);
    UINT GetGameClockId() const { return m_clockId; }
    UINT GetGameClockLeft() const { return m_clockLeft; }
    bool IsGameClockRunning() const { return m_clockRunning; }
    // Window timers of the dialog on the frame clock (WM_TIMER through the map).
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);
    bool IsTimerRunning(UINT_PTR id) const;

    WORD GetMeChairID() const { return m_meChair; }
    const tagUserData* GetUserData(WORD chair) const;
    const tagUserData* GetMeUserData() const { return GetUserData(m_meChair); }
    const tagServerAttribute* GetServerAttribute() const { return &m_serverAttribute; }

    // Sound: an effect, the music list and volume, the sound switch.
    bool PlayHgeGameSound(const char* path, bool loop, int volume, bool stopOthers);
    bool LoadBackMusic(const char* listPath);
    void SetBgVolume(float volume);
    bool IsEnableSound() const { return m_enableSound; }
    void EnableSound(bool enable);
    bool IsAllowUserLookon() const { return m_allowLookon; }
    // The last effect asked for with PlayHgeGameSound, and how many were asked for.
    const std::string& GetLastGameSound() const { return m_lastSound; }
    int GetGameSoundCount() const { return m_soundCount; }
    void AllowUserLookon(DWORD userId, bool allow);

    void SetZuvGameView(CZuvTablehostView* view);
    CZuvTablehostView* GetZuvGameView() const { return m_zuvView; }
    CTablehostView* GetOldView() const { return m_oldView; }
    void SetFrameDlgSizeType(int type) { m_sizeType = type; }
    int GetFrameDlgSizeType() const { return m_sizeType; }
    // Whether closing asks for confirmation first; stored only.
    void SetShowCancelMsBox(bool show) { m_showCancelBox = show; }
    bool GetShowCancelMsBox() const { return m_showCancelBox; }

    // ---- Frame side ----
    void SetChannel(IGameChannel* channel) { m_channel = channel; }
    void SetServerAttribute(const tagServerAttribute& attribute) { m_serverAttribute = attribute; }
    // Seats the player on chair (0 .. MAX_CHAIR - 1) with the record given.
    void SetMeUser(WORD chair, const tagUserData& user);
    // Both gold balances of the player's record follow the server's balance.
    void SetMeGold(LONG gold);
    // Delivers one message of the server (the frame loop calls it).
    bool DeliverGameMessage(WORD sub, const void* data, WORD size);
    // WM_CLOSE arrived: the frame loop ends after this frame.
    bool IsCloseRequested() const { return m_closeRequested; }
    void ClearCloseRequest() { m_closeRequested = false; }

protected:
    // WM_TIMER: the frame's own handling of its timers (202..205 are the game's to stop).
    void OnTimer(UINT_PTR id);
    void OnClose();

    DECLARE_MESSAGE_MAP()

protected:
    // A switch of the frame that the game sets to 1 at construction: the game draws
    // through the frame's render loop.
    BYTE m_cbGameRender = 0;

private:
    void GameClockTick();

    CTablehostView* m_oldView;
    CZuvTablehostView* m_zuvView = nullptr;
    IGameChannel* m_channel = nullptr;
    tagServerAttribute m_serverAttribute{};
    tagUserData m_users[MAX_CHAIR]{};
    bool m_seated[MAX_CHAIR]{};
    WORD m_meChair = 0;
    bool m_enableSound = true;
    bool m_allowLookon = false;
    int m_sizeType = 0;
    bool m_showCancelBox = true;
    bool m_closeRequested = false;
    bool m_clockRunning = false;
    WORD m_clockChair = 0;
    UINT m_clockId = 0;
    UINT m_clockLeft = 0;
    std::string m_lastSound;
    int m_soundCount = 0;
};
