/*
 * Keeps the seat records, the game clock and the links between the dialog, its view and the server
 * channel, with default hook bodies for a derived dialog to replace. User events write into two
 * parallel arrays, m_users and m_seated, which the view reads through GetUserData. Outgoing
 * records go to the channel if one is set; incoming ones reach the OnGameMessage hook through
 * DeliverGameMessage. Timers live in the shared TimerService under two owner keys, the dialog for
 * window timers and the address of m_clockId for the game clock, so their ids cannot collide.
 */
#include "platform/tablehost/CTablehostDlg.h"

#include <cstdio>
#include <string>

#include "platform/tablehost/AddressCheck.h"
#include "platform/tablehost/CChatWiew.h"
#include "platform/tablehost/CGlobalUnits.h"
#include "platform/tablehost/CZuvTablehostView.h"
#include "platform/tablehost/IGameChannel.h"
#include "platform/tablehost/TimerService.h"
#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/SdlSound.h"

BEGIN_MESSAGE_MAP(CTablehostDlg, CDialog)
    ON_WM_TIMER()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CTablehostDlg::CTablehostDlg(CTablehostView* oldView) : CDialog(0), m_oldView(oldView)
{
}

CTablehostDlg::~CTablehostDlg()
{
    // Both owner keys are cleared, because the stored callbacks capture this and would otherwise
    // run on a destroyed dialog.
    TimerService::Instance().KillAll(this);
    TimerService::Instance().KillAll(&m_clockId);
    // A view that has since been linked to another dialog keeps that link.
    if (m_zuvView != nullptr && m_zuvView->GetFrameDlg() == this)
        m_zuvView->SetFrameDlg(nullptr);
}

// ---- Hooks ----------------------------------------------------------------

CChatWiew* CTablehostDlg::CreateChatView()
{
    return new CChatWiew();
}

void CTablehostDlg::ApplyServerAttribute()
{
}

bool CTablehostDlg::InitGameClient()
{
    return true;
}

void CTablehostDlg::ResetGameClient()
{
}

void CTablehostDlg::ShowGameOption()
{
}

bool CTablehostDlg::OnGameTimer(WORD chair, UINT secondsLeft, UINT timerId)
{
    (void)chair;
    (void)secondsLeft;
    (void)timerId;
    // True lets the clock go on; GameClockTick stops it when the hook answers false.
    return true;
}

void CTablehostDlg::OnFrameNotify(DWORD a, DWORD b, DWORD c)
{
    (void)a;
    (void)b;
    (void)c;
}

bool CTablehostDlg::OnGameMessage(WORD sub, const void* data, WORD size)
{
    (void)sub;
    (void)data;
    (void)size;
    return false;
}

bool CTablehostDlg::OnGameScene(BYTE status, bool lookon, const void* data, WORD size)
{
    (void)status;
    (void)lookon;
    (void)data;
    (void)size;
    return false;
}

void CTablehostDlg::OnEventUserEnter(tagUserData* user, WORD chair, bool lookon)
{
    // Spectators are turned away too, so one watching a chair never overwrites the record of the
    // player seated there.
    if (user == nullptr || chair >= MAX_CHAIR || lookon)
        return;
    m_users[chair] = *user;
    m_seated[chair] = true;
}

void CTablehostDlg::OnEventUserLeave(tagUserData* user, WORD chair, bool lookon)
{
    (void)user;
    if (chair >= MAX_CHAIR || lookon)
        return;
    // The user pointer is not read, so null is fine here. The record is reset along with the flag,
    // so no old data is left behind for the next occupant.
    m_seated[chair] = false;
    m_users[chair] = tagUserData{};
}

void CTablehostDlg::OnEventUserStatus(tagUserData* user, WORD chair, bool lookon)
{
    // An update for an empty chair is dropped: the entry event has to come first. Only the status
    // and table number are taken over; the rest of the stored record stays.
    if (user == nullptr || chair >= MAX_CHAIR || lookon || !m_seated[chair])
        return;
    m_users[chair].cbUserStatus = user->cbUserStatus;
    m_users[chair].wTableID = user->wTableID;
}

bool CTablehostDlg::CheckValidAddress()
{
    // The size is that of this class, so members added by a derived dialog lie outside the checked
    // range.
    return AddressCheck::IsValidReadWrite(this, sizeof(*this));
}

// ---- Inherited frame behaviour --------------------------------------------

BOOL CTablehostDlg::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

void CTablehostDlg::OnOK()
{
    // Posted, not sent, so the handler that asked for the close returns before OnClose runs.
    PostMessage(WM_CLOSE, 0, 0);
}

void CTablehostDlg::OnCancel()
{
    PostMessage(WM_CLOSE, 0, 0);
}

void CTablehostDlg::RectifyControl(int width, int height)
{
    if (m_zuvView != nullptr)
        m_zuvView->RectifyControl(width, height);
}

bool CTablehostDlg::OnFrameMessage(WORD sub, const void* data, WORD size)
{
    (void)sub;
    (void)data;
    (void)size;
    return false;
}

void CTablehostDlg::OnEventUserScore(tagUserData* user, WORD chair, bool lookon)
{
    if (user == nullptr || chair >= MAX_CHAIR || lookon || !m_seated[chair])
        return;
    m_users[chair].lScore = user->lScore;
    m_users[chair].lGold = user->lGold;
    m_users[chair].lRoomGold = user->lRoomGold;
}

bool CTablehostDlg::CreateHGE()
{
    return true;
}

void CTablehostDlg::Update()
{
}

void CTablehostDlg::Draw()
{
}

WORD CTablehostDlg::SwitchViewChairID(WORD chair)
{
    // The base maps each chair to itself. An override that turns the table also changes the view
    // id and gender slot set by SetMeUser.
    return chair;
}

// ---- Services -------------------------------------------------------------

bool CTablehostDlg::SendData(WORD sub, const void* data, WORD size, WORD mainCmd)
{
    if (m_channel == nullptr)
        return false;
    // A null pointer forces the length to 0, so the channel is never told to read bytes that do
    // not exist: a null record of size 12 goes out empty.
    if (data == nullptr)
        size = 0;
    m_channel->SendGameMessage(mainCmd, sub, data, size);
    return true;
}

bool CTablehostDlg::SendUserReady(const void* data, WORD size)
{
    if (m_channel == nullptr)
        return false;
    if (data == nullptr)
        size = 0;
    m_channel->SendUserReady(data, size);
    return true;
}

void CTablehostDlg::SetGameTimer(WORD chair, UINT timerId, UINT seconds)
{
    // There is one game clock, so a new call overwrites the chair, id and count of the one before.
    // With 3 seconds the hook gets 2, 1 and 0, the first after one second.
    m_clockRunning = true;
    m_clockChair = chair;
    m_clockId = timerId;
    m_clockLeft = seconds;
    TimerService::Instance().Set(&m_clockId, 0, 1000, [this](unsigned) { GameClockTick(); });
}

void CTablehostDlg::KillGameTimer(UINT timerId)
{
    // Id 0 stops whichever clock runs. Another id must match, so a late stop for an earlier clock
    // leaves the current one alone.
    if (m_clockRunning && (timerId == 0 || timerId == m_clockId)) {
        m_clockRunning = false;
        TimerService::Instance().Kill(&m_clockId, 0);
    }
}

void CTablehostDlg::GameClockTick()
{
    if (!m_clockRunning)
        return;
    // The count is unsigned; the test keeps a clock started with 0 seconds from wrapping round.
    if (m_clockLeft > 0)
        --m_clockLeft;
    // Copied before the hook is called, because OnGameTimer may start another clock and overwrite
    // the members.
    UINT left = m_clockLeft;
    UINT id = m_clockId;
    if (left == 0) {
        // The last call: the clock has run out whatever the game answers.
        m_clockRunning = false;
        TimerService::Instance().Kill(&m_clockId, 0);
    }
    // The members are tested again after the hook: if it started a clock with a different id, its
    // false answer must not stop that new clock.
    if (!OnGameTimer(m_clockChair, left, id) && m_clockRunning && m_clockId == id) {
        m_clockRunning = false;
        TimerService::Instance().Kill(&m_clockId, 0);
    }
}

UINT_PTR CTablehostDlg::SetTimer(UINT_PTR id, UINT elapseMs, void* unused)
{
    (void)unused;
    if (id == 0)
        return 0;
    TimerService::Instance().Set(this, static_cast<unsigned>(id), elapseMs,
                                 [this](unsigned tickId) { SendMessage(WM_TIMER, tickId, 0); });
    return id;
}

BOOL CTablehostDlg::KillTimer(UINT_PTR id)
{
    // Asked before the kill, as the answer tells whether there was a timer to stop.
    bool running = TimerService::Instance().IsRunning(this, static_cast<unsigned>(id));
    TimerService::Instance().Kill(this, static_cast<unsigned>(id));
    return running ? TRUE : FALSE;
}

bool CTablehostDlg::IsTimerRunning(UINT_PTR id) const
{
    return TimerService::Instance().IsRunning(this, static_cast<unsigned>(id));
}

const tagUserData* CTablehostDlg::GetUserData(WORD chair) const
{
    if (chair >= MAX_CHAIR || !m_seated[chair])
        return nullptr;
    // Points into m_users, so later events change what the caller sees through it.
    return &m_users[chair];
}

bool CTablehostDlg::PlayHgeGameSound(const char* path, bool loop, int volume, bool stopOthers)
{
    (void)stopOthers;
    if (path == nullptr || !m_enableSound)
        return false;
    // Recorded before playing, so requests that then fail to play count as well; those refused
    // above do not.
    m_lastSound = path;
    ++m_soundCount;
    return SdlSound::Instance().PlaySound(path, loop, volume);
}

bool CTablehostDlg::LoadBackMusic(const char* listPath)
{
    if (listPath == nullptr)
        return false;
    return SdlSound::Instance().LoadBackMusic(listPath);
}

void CTablehostDlg::SetBgVolume(float volume)
{
    SdlSound::Instance().SetBgVolume(volume);
}

void CTablehostDlg::EnableSound(bool enable)
{
    // This flag stops effects in PlayHgeGameSound; SdlSound is told separately because music does
    // not pass that test.
    m_enableSound = enable;
    SdlSound::Instance().EnableSound(enable);
}

void CTablehostDlg::AllowUserLookon(DWORD userId, bool allow)
{
    (void)userId;   // 0: every spectator
    m_allowLookon = allow;
}

void CTablehostDlg::SetZuvGameView(CZuvTablehostView* view)
{
    // The old view is released before the new one is stored, so two views never both point here
    // through this call. Passing null just unlinks.
    if (m_zuvView != nullptr && m_zuvView != view && m_zuvView->GetFrameDlg() == this)
        m_zuvView->SetFrameDlg(nullptr);
    m_zuvView = view;
    if (view != nullptr)
        view->SetFrameDlg(this);
}

// ---- Frame side -----------------------------------------------------------

void CTablehostDlg::SetMeUser(WORD chair, const tagUserData& user)
{
    if (chair >= MAX_CHAIR)
        return;
    m_meChair = chair;
    m_users[chair] = user;
    // The chair argument wins over the number in the record, so wChairID agrees with the array
    // index.
    m_users[chair].wChairID = chair;
    m_seated[chair] = true;
    CGlobalUnits::SetMeViewID(SwitchViewChairID(chair));
    CGlobalUnits::SetGender(SwitchViewChairID(chair), user.cbGender);
}

void CTablehostDlg::SetMeGold(LONG gold)
{
    if (m_meChair >= MAX_CHAIR)
        return;
    m_users[m_meChair].lGold = gold;
    m_users[m_meChair].lRoomGold = gold;
}

bool CTablehostDlg::DeliverGameMessage(WORD sub, const void* data, WORD size)
{
    return OnGameMessage(sub, data, size);
}

void CTablehostDlg::OnTimer(UINT_PTR id)
{
    (void)id;
}

void CTablehostDlg::OnClose()
{
    m_closeRequested = true;
}
