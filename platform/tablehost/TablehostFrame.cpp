/*
 * Runs the game client from set-up to close: it opens the display, joins the dialog to the
 * built-in server and turns the loop that feeds both. Open comes first, then Start, then Run; Stop
 * undoes them and the destructor calls it too. Input goes through the InputDispatcher to the
 * widgets, what the client sends goes straight to the server, and the server's answers wait until
 * a frame collects them. Modal dialogs run further frames inside the current one, so Frame and
 * what it calls must bear being entered again. The clock is read throughout and moved only at the
 * end of a frame.
 */
#include "platform/tablehost/TablehostFrame.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "gui/src/focushandler.h"
#include "gui/src/key.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"
#include "platform/gameserver/BetBook.h"
#include "platform/gameserver/GameServer.h"
#include "platform/hge/sdl/HgeSdl.h"
#include "platform/tablehost/CChatWiew.h"
#include "platform/tablehost/CGlobalUnits.h"
#include "platform/tablehost/CTablehostDlg.h"
#include "platform/tablehost/CZuvTablehostView.h"
#include "platform/tablehost/StartupTimes.h"
#include "platform/tablehost/DialogWindow.h"
#include "platform/tablehost/TablehostKeys.h"
#include "platform/tablehost/TablehostResources.h"
#include "platform/tablehost/TerminationSignals.h"
#include "platform/tablehost/TimerService.h"
#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/MissingImageReport.h"
#include "platform/tablehost/render/SdlDisplay.h"
#include "platform/tablehost/render/SdlSound.h"

namespace {

constexpr int kViewWidth = 1000;
constexpr int kViewHeight = 700;
constexpr unsigned kStartClockDelayMs = 1000;

// Gives 0 for a key that types a character. HandleEvent drops the 0, and the character comes once
// through SDL_TEXTINPUT; a code returned here for a digit key would enter that digit twice.
int KeyOfSdl(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return TablehostKeys::Enter;
    case SDLK_TAB: return TablehostKeys::Tab;
    case SDLK_ESCAPE: return TablehostKeys::Escape;
    case SDLK_BACKSPACE: return TablehostKeys::Backspace;
    case SDLK_DELETE: return TablehostKeys::Delete;
    case SDLK_HOME: return TablehostKeys::Home;
    case SDLK_END: return TablehostKeys::End;
    case SDLK_PAGEUP: return TablehostKeys::PageUp;
    case SDLK_PAGEDOWN: return TablehostKeys::PageDown;
    case SDLK_LEFT: return TablehostKeys::Left;
    case SDLK_RIGHT: return TablehostKeys::Right;
    case SDLK_UP: return TablehostKeys::Up;
    case SDLK_DOWN: return TablehostKeys::Down;
    default: break;
    }
    // SDL numbers F1 to F12 in a row, so the distance from F1 carries over: SDLK_F5 is 4 past
    // SDLK_F1 and gives TablehostKeys::F1 + 4.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12)
        return TablehostKeys::F1 + (key.sym - SDLK_F1);
    return 0;   // characters arrive as text input
}

// The resident memory of this process in kB (VmRSS), -1 when it cannot be read.
long ResidentKb()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return -1;
    long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            // strtol skips the blanks after the label and stops at the unit, so a line with 51200
            // kB gives 51200.
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

} // namespace

TablehostFrame::TablehostFrame(const TablehostOptions& options)
    : m_options(options),
      m_clock(std::make_unique<FrameClock>(options.headless, options.EffectiveFps()))
{
    // The dispatcher keeps working on m_top, which the class declares before m_input: m_top is
    // built earlier and destroyed later than the dispatcher that points to it.
    m_top.setSize(kViewWidth, kViewHeight);
    m_top._setFocusHandler(CGlobalUnits::GetFocusHandler());
    m_input = std::make_unique<InputDispatcher>(&m_top, CGlobalUnits::GetFocusHandler());
    CGlobalUnits::SetTopWindow(&m_top);
}

TablehostFrame::~TablehostFrame()
{
    Stop();
    // Another frame may have registered its own top window since; only this frame's pointer is
    // cleared.
    if (CGlobalUnits::GetTopWindow() == &m_top)
        CGlobalUnits::SetTopWindow(nullptr);
}

bool TablehostFrame::Open(std::string& error)
{
    // The root has to stand before the first PrefetchImages below, which starts loading files at
    // once.
    if (!m_options.dataDir.empty())
        DataRoot::Set(TablehostOptions::DataRootOf(m_options.dataDir));
    if (!m_options.scriptPath.empty()) {
        if (!m_script.Load(m_options.scriptPath, error)) {
            // Marks a failure that lies in the command line, here and for the trace, so that
            // IsBadOption can tell it from a display that would not open.
            m_badOption = true;
            return false;
        }
        m_hasScript = true;
    }
    if (!m_options.tracePath.empty() && !m_trace.Open(m_options.tracePath, error)) {
        m_badOption = true;
        return false;
    }
    // The set-up's pictures decode on other threads while the display opens,
    // and the first image made waits for them. A window's display first asks a child
    // process which renderer to take, so there the workers start after it:
    // a process that forks has no other threads at work.
    if (m_options.headless)
        HgeSdl::Instance()->PrefetchImages(m_startupImages, true);
    StartupTimes::Scope timing(StartupTimes::Phase::SdlAndFonts);
    m_display = std::make_unique<SdlDisplay>();
    if (!m_display->Open(m_options.headless, "彩票竞猜")) {
        // A headless run has its decoders started by now, and no image will be made that would use
        // their work, so it is let go before the error return.
        HgeSdl::Instance()->ReleasePrefetch();
        error = "cannot open the display: " + m_display->Error();
        if (!m_options.headless)
            error += " (run with --headless where there is no screen)";
        return false;
    }
    if (!m_options.headless)
        HgeSdl::Instance()->PrefetchImages(m_startupImages, true);
    if (!m_options.headless)
        SDL_StartTextInput();
    // Headless runs make no sound; in a window the sound says itself when there is no device.
    SdlSound::Instance().Open(!m_options.headless);
    TimerService::Instance().Reset();
    // The runner holds a bare pointer to this frame. Stop puts an empty runner in its place, so no
    // dialog can call into a frame that is gone.
    AfxSetModalRunner([this](CDialog& dialog) { return RunModal(dialog); });
    return true;
}

bool TablehostFrame::Start(CTablehostDlg* dialog, std::string& error)
{
    // The images of the set-up are said together at its end.
    MissingImageReport::BeginSetUp();
    // The result is kept aside so that the report of missing images is ended and printed after a
    // failed set-up as well.
    const bool started = SetUp(dialog, error);
    std::fputs(MissingImageReport::EndSetUp().c_str(), stderr);
    return started;
}

// Makes the server first, then tells the dialog its room and its player, and only then calls the
// hooks that may send messages. On a false return m_started stays false and Run refuses to loop;
// the dialog may be connected already, and Stop lets go of it.
bool TablehostFrame::SetUp(CTablehostDlg* dialog, std::string& error)
{
    if (dialog == nullptr) {
        error = "the game dialog could not be made";
        return false;
    }
    m_dialog = dialog;
    StartupTimes::Scope timing(StartupTimes::Phase::ViewSetUp);

    GameServerOptions serverOptions;
    serverOptions.seed = m_options.seed;
    serverOptions.startGold = m_options.gold;
    serverOptions.startTime = m_options.startTime;
    // Zero is passed on here, while a negative value leaves the server's own default in place. For
    // the issue length below only a positive number replaces the default.
    if (m_options.matchSeconds >= 0)
        serverOptions.matchSeconds = m_options.matchSeconds;
    if (m_options.issueSeconds > 0)
        serverOptions.issueSeconds = m_options.issueSeconds;
    {
        StartupTimes::Scope serverTiming(StartupTimes::Phase::Server);
        m_server = std::make_unique<GameServer>(serverOptions);
    }

    // The room and the player.
    tagServerAttribute room{};
    room.wKindID = 1;
    room.wChairCount = 1;
    room.lRoomKind = m_options.roomKind;
    room.lRoomSubKind = m_options.subKind;
    room.wGoldField = static_cast<WORD>(m_options.goldField);
    std::snprintf(room.szKindName, sizeof room.szKindName, "%s", "彩票竞猜");
    std::snprintf(room.szServerName, sizeof room.szServerName, "%s", "竞猜房间");
    m_dialog->SetServerAttribute(room);
    tagUserData me{};
    me.dwUserID = 10001;
    me.dwGameID = 10001;
    me.cbGender = 1;
    std::snprintf(me.szName, sizeof me.szName, "%s", "玩家");
    // The player's gold is read back from the server, so the dialog and the books start from the
    // same sum.
    me.lGold = m_server->PlayerGold();
    me.lRoomGold = me.lGold;
    m_dialog->SetMeUser(0, me);
    // From here the dialog's messages arrive in SendGameMessage. The server exists already, so a
    // message sent from within one of the hooks below reaches it.
    m_dialog->SetChannel(this);
    m_dialog->OnEventUserEnter(&me, 0, false);
    if (AfxGetApp() != nullptr)
        AfxGetApp()->m_pMainWnd = m_dialog;

    // The hooks, in order.
    m_chat = m_dialog->CreateChatView();
    if (m_chat != nullptr)
        m_chat->InitResource();
    if (!m_dialog->InitGameClient()) {
        error = "the game refused to start (InitGameClient)";
        return false;
    }
    if (const IconResource* icon = TablehostResources::IconOf(m_dialog->GetIcon(TRUE))) {
        if (m_display && m_display->Window() != nullptr) {
            // The surface borrows the icon's pixels and does not copy them; the const_cast is
            // there because SDL takes a plain pointer. A row is width * 4 bytes, so 128 bytes for
            // an icon 32 wide. SDL_FreeSurface then frees the surface alone, and the window keeps
            // its own copy of the picture.
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon->pixels), icon->width,
                                                                icon->height, 32, icon->width * 4,
                                                                SDL_PIXELFORMAT_ARGB8888);
            if (s != nullptr) {
                SDL_SetWindowIcon(m_display->Window(), s);
                SDL_FreeSurface(s);
            }
        }
    }
    if (CZuvTablehostView* view = m_dialog->GetZuvGameView()) {
        view->setSize(kViewWidth, kViewHeight);
        // The view joins the tree and becomes the dispatcher's main view before its InitResource
        // runs, so that hook finds the view in place at its full size of 1000 by 700.
        m_top.add(view);
        view->setDimension(gui::Rectangle(0, 0, kViewWidth, kViewHeight));
        m_input->SetMainView(view);
        view->InitResource();
    }
    // Decoded files that no image took go now.
    HgeSdl::Instance()->ReleasePrefetch();
    m_dialog->ApplyServerAttribute();
    m_dialog->OnGameScene(0, false, nullptr, 0);
    if (m_options.startGameClock)
        m_dialog->SetTimer(IDT_START_GAME_CLOCK, kStartClockDelayMs);
    m_started = true;
    return true;
}

// May run more than once, and also when Open or Start failed or never ran: each pointer is tested
// or may be null, and is cleared after use. The dispatcher exists since the constructor. The
// dialog is only let go, not deleted; the chat view is deleted here. The server stays until the
// frame itself is destroyed.
void TablehostFrame::Stop()
{
    HgeSdl::Instance()->ReleasePrefetch();
    if (m_dialog != nullptr) {
        m_dialog->SetChannel(nullptr);
        if (CZuvTablehostView* view = m_dialog->GetZuvGameView())
            if (view->getParent() == &m_top)
                m_top.remove(view);
    }
    m_input->Forget();
    m_top.clear();
    delete m_chat;
    m_chat = nullptr;
    m_dialog = nullptr;
    if (AfxGetApp() != nullptr)
        AfxGetApp()->m_pMainWnd = nullptr;
    AfxSetModalRunner(AfxModalRunner());
    if (m_display) {
        m_display->Close();
        m_display.reset();
    }
}

// A given --seconds decides alone, even over a longer script: 2.5 ends the run at 2500 ms.
// Otherwise a headless run ends with its script, or at 5000 ms without one, and a run in a window
// has no time limit.
bool TablehostFrame::TimeIsUp() const
{
    if (m_options.seconds >= 0)
        return static_cast<double>(m_clock->NowMs()) >= m_options.seconds * 1000.0;
    if (m_options.headless) {
        if (m_hasScript)
            return m_scriptNext >= m_script.Steps().size() && m_clock->NowMs() >= m_scriptWaitUntil;
        return m_clock->NowMs() >= 5000;
    }
    return false;
}

bool TablehostFrame::IsEnding() const
{
    return m_quit || (m_dialog != nullptr && m_dialog->IsCloseRequested()) || TimeIsUp();
}

void TablehostFrame::Key(int key)
{
    // An open dialog has the first say. A key it does not handle goes on to the dispatcher, but F2
    // opens no second settings dialog while one is up.
    if (m_modalWindow != nullptr && m_modalWindow->HandleKey(key))
        return;
    if (key == TablehostKeys::F2 && m_modalDepth == 0) {
        // Only noted here; Frame opens the settings once the input is done. The dialog runs frames
        // of its own, which would otherwise start in the middle of the event loop or of a script
        // step.
        m_optionRequested = true;
        return;
    }
    // SDL's key-up events are not handled, so the release is sent together with the press and no
    // key stays down in the widgets.
    m_input->KeyPress(key);
    m_input->KeyRelease(key);
}

void TablehostFrame::HandleEvent(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        Quit();
        break;
    case SDL_MOUSEMOTION: {
        int x = e.motion.x;
        int y = e.motion.y;
        if (m_display)
            m_display->WindowToPage(x, y);
        m_input->MouseMove(x, y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int x = e.button.x;
        int y = e.button.y;
        if (m_display)
            m_display->WindowToPage(x, y);
        const unsigned button = e.button.button == SDL_BUTTON_LEFT    ? 1u
                                : e.button.button == SDL_BUTTON_RIGHT ? 2u
                                                                      : 3u;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            m_input->MousePress(x, y, button);
        else
            m_input->MouseRelease(x, y, button);
        break;
    }
    case SDL_MOUSEWHEEL:
        if (e.wheel.y != 0)
            m_input->MouseWheel(m_input->MouseX(), m_input->MouseY(), e.wheel.y > 0);
        break;
    case SDL_KEYDOWN: {
        int key = KeyOfSdl(e.key.keysym);
        if (key != 0)
            Key(key);
        break;
    }
    case SDL_TEXTINPUT: {
        // Typed characters (UTF-8): ASCII reaches the widgets; the edits of this game take digits.
        for (const char* p = e.text.text; *p != '\0'; ++p) {
            auto c = static_cast<unsigned char>(*p);
            // Each byte of a longer UTF-8 sequence is 128 or more, so such a character falls out
            // whole and leaves no stray ASCII key behind.
            if (c >= 32 && c < 127)
                Key(c);
        }
        break;
    }
    default:
        break;
    }
}

void TablehostFrame::Quit()
{
    // Posted, not sent: the dialog gets it when the frame pumps its messages, after the events,
    // the server and the timers. IsEnding then ends the loop through IsCloseRequested. Without a
    // dialog nobody could answer, so the flag ends the loop directly.
    if (m_dialog != nullptr)
        m_dialog->PostMessage(WM_CLOSE, 0, 0);
    else
        m_quit = true;
}

void TablehostFrame::PollEvents()
{
    // SIGINT and SIGTERM close the client as closing its window does.
    if (TerminationSignals::TakeRequest())
        Quit();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        // A headless run takes its input from the script only.
        if (m_options.headless && e.type != SDL_QUIT)
            continue;
        HandleEvent(e);
    }
}

// Runs at most one step per frame, so the timers, the server and the drawing get a turn between
// two steps.
void TablehostFrame::RunScriptStep()
{
    if (!m_hasScript || m_scriptNext >= m_script.Steps().size() || m_clock->NowMs() < m_scriptWaitUntil)
        return;
    // The index moves on before the step is carried out. If a click opens a modal dialog, its
    // nested frames come back here and go on with the following step; with the old index they
    // would repeat the click without end.
    const InputScript::Step& step = m_script.Steps()[m_scriptNext++];
    switch (step.kind) {
    case InputScript::Step::Kind::Move:
        m_input->MouseMove(step.x, step.y);
        break;
    case InputScript::Step::Kind::Click:
        // The move comes first, so the pointer stands on the widget before the button goes down,
        // as it does with a real mouse.
        m_input->MouseMove(step.x, step.y);
        m_input->MousePress(step.x, step.y, 1);
        m_input->MouseRelease(step.x, step.y, 1);
        break;
    case InputScript::Step::Kind::Type:
        for (unsigned char c : step.text)
            Key(c);
        break;
    case InputScript::Step::Kind::Key:
        Key(step.key);
        break;
    case InputScript::Step::Kind::Wait:
        m_scriptWaitUntil = m_clock->NowMs() + static_cast<uint64_t>(step.ms);
        break;
    case InputScript::Step::Kind::Screenshot:
        // Taken after this frame is drawn.
        break;
    }
}

void TablehostFrame::DeliverServerMessages()
{
    if (!m_server || m_dialog == nullptr)
        return;
    m_server->Advance(static_cast<int64_t>(m_clock->NowMs()));
    // The batch is taken out of the server before the first delivery. What a handler sends during
    // the loop is answered in a later batch, picked up by the next frame or by a nested one if the
    // handler opens a dialog.
    std::vector<ServerMessage> messages = m_server->TakeOutgoing();
    for (const ServerMessage& m : messages) {
        // Tested before each message because the handler of the one before may have closed the
        // dialog. The rest of the batch is then dropped.
        if (m_dialog == nullptr || m_dialog->IsCloseRequested())
            break;
        // Set before the delivery, so the handler already sees the server's present gold. It is
        // set once more after the loop, since handlers can place bets and a batch can be empty.
        m_dialog->SetMeGold(m_server->PlayerGold());
        ++m_messagesIn;
        m_trace.Record(m_clock->NowMs(), false, m.sub, m.data.data(), m.data.size());
        // A payload beyond what a game message can carry is cut to that size.
        WORD size = m.data.size() > 0xffff ? WORD(0xffff) : static_cast<WORD>(m.data.size());
        m_dialog->DeliverGameMessage(m.sub, m.data.empty() ? nullptr : m.data.data(), size);
    }
    if (m_dialog != nullptr)
        m_dialog->SetMeGold(m_server->PlayerGold());
}

void TablehostFrame::SendGameMessage(WORD mainCmd, WORD sub, const void* data, WORD size)
{
    // Traced and counted before the test below, so a message with another main command shows in
    // the trace and in the outgoing count although the server does not get it.
    m_trace.Record(m_clock->NowMs(), true, sub, data, size);
    ++m_messagesOut;
    if (mainCmd != MDM_GF_GAME || !m_server)
        return;
    m_server->OnClientMessage(sub, static_cast<const uint8_t*>(data), size);
}

void TablehostFrame::SendUserReady(const void* data, WORD size)
{
    (void)data;
    (void)size;   // the built-in server plays without a ready state
}

void TablehostFrame::Draw()
{
    if (!m_display)
        return;
    gui::Graphics* g = m_display->BeginFrame(0x000000);
    m_top.draw(g);
    m_top.drawExLayer(g);
    m_display->EndFrame();
}

// The order of the steps matters: what server messages and timers post is pumped in the same
// frame, and the drawing comes after all of them and so shows their effect.
bool TablehostFrame::Frame()
{
    // The first frame ends the start-up.
    std::optional<StartupTimes::Scope> firstFrame;
    if (!StartupTimes::Instance().Finished())
        firstFrame.emplace(StartupTimes::Phase::FirstFrame);
    PollEvents();
    // The screenshot step is noted before RunScriptStep moves past it, under the same conditions
    // that RunScriptStep tests. The picture itself is taken after Draw and so shows the frame that
    // belongs to the step.
    const InputScript::Step* shotStep = nullptr;
    if (m_hasScript && m_scriptNext < m_script.Steps().size() && m_clock->NowMs() >= m_scriptWaitUntil &&
        m_script.Steps()[m_scriptNext].kind == InputScript::Step::Kind::Screenshot)
        shotStep = &m_script.Steps()[m_scriptNext];
    RunScriptStep();
    if (m_optionRequested && m_dialog != nullptr && m_modalDepth == 0) {
        // Cleared before the call, which returns only when the dialog is closed; one key press
        // thus opens the settings once.
        m_optionRequested = false;
        m_dialog->ShowGameOption();   // a nested loop while the dialog is up
    }
    {
        StartupTimes::Scope serverTiming(StartupTimes::Phase::Server);
        DeliverServerMessages();
    }
    TimerService::Instance().Run(m_clock->NowMs());
    AfxFireDueTimers();   // timers set through a plain CWnd (the frame's own run on TimerService)
    AfxPumpPostedMessages();
    m_input->Refresh();
    m_top.logic();
    Draw();
    if (firstFrame) {
        // The scope must end before Finish and Describe, so that the time of the first frame is
        // part of the start-up times that are printed.
        firstFrame.reset();
        StartupTimes::Instance().Finish();
        if (StartupTimes::Requested()) {
            std::fprintf(stderr, "%s\n", StartupTimes::Instance().Describe().c_str());
            const HgeSdl* hge = HgeSdl::Instance();
            std::fprintf(stderr, "start-up images: %lu decoded ahead, %lu by their loads\n", hge->AheadDecodeCount(),
                         hge->DecodeCount() - hge->AheadDecodeCount());
        }
    }
    SdlSound::Instance().Update();
    ReportMemoryWhenDue();
    if (shotStep != nullptr && !Screenshot(shotStep->text))
        m_exitCode = 1;
    // Decided before the clock moves on. The end and the time that Run prints thus belong to the
    // frame just drawn and not to the one that would follow.
    bool keepGoing = !IsEnding();
    m_lastFrameMs = m_clock->NowMs();
    m_clock->NextFrame();
    return keepGoing;
}

int TablehostFrame::Run()
{
    if (!m_started)
        return 1;
    while (Frame()) {
    }
    if (m_options.headless) {
        // Asked in this order because more than one can hold: a client that closes in the very
        // frame in which the time runs out is reported as closed.
        const char* reason = (m_dialog != nullptr && m_dialog->IsCloseRequested()) ? "the client closed"
                             : m_quit                                             ? "quit"
                                                                                  : "the time is up";
        std::printf("run ended at %llu ms of the clock: %s\n", static_cast<unsigned long long>(m_lastFrameMs), reason);
    }
    if (m_options.reportBooks)
        ReportBooks();
    // The display is still open, as only Stop closes it, so this saves the last frame drawn.
    if (!m_options.screenshotPath.empty() && !Screenshot(m_options.screenshotPath))
        m_exitCode = 1;
    return m_exitCode;
}

void TablehostFrame::ReportMemoryWhenDue()
{
    if (m_options.reportMemorySeconds <= 0)
        return;
    const uint64_t period = static_cast<uint64_t>(m_options.reportMemorySeconds) * 1000;
    // Zero stands for not yet set, so the first report comes after one full period and not at the
    // start.
    if (m_nextMemoryReportMs == 0)
        m_nextMemoryReportMs = period;
    if (m_clock->NowMs() < m_nextMemoryReportMs)
        return;
    // The present frame has not reached NextFrame yet, hence the + 1.
    std::printf("memory: %llu ms, %llu frames, rss %ld kB\n", static_cast<unsigned long long>(m_clock->NowMs()),
                static_cast<unsigned long long>(m_clock->FrameCount() + 1), ResidentKb());
    std::fflush(stdout);
    // Skips the periods already past. With a period of 10000, a clock that jumps to 35000 gives
    // one line and the next at 40000, not three lines in a row.
    while (m_nextMemoryReportMs <= m_clock->NowMs())
        m_nextMemoryReportMs += period;
}

void TablehostFrame::ReportBooks() const
{
    if (!m_server) {
        std::printf("books: no server\n");
        return;
    }
    // The totals must follow from the bets the server accepted, one by one.
    const BookTotals books = m_server->Books();
    int64_t staked = 0;
    int64_t awarded = 0;
    int64_t paid = 0;
    // A won bet counts as awarded at once and as paid only when it is claimed. A stake of 100 that
    // won 900 and is not claimed yet adds 100 to staked, 900 to awarded and nothing to paid.
    for (const BetEntry& bet : m_server->Bets()) {
        staked += bet.stake;
        if (bet.won)
            awarded += bet.prize;
        if (bet.claimed)
            paid += bet.prize;
    }
    const bool balanced = books.Balanced() && books.staked == staked && books.awarded == awarded &&
                          books.paid == paid && books.balance == m_server->PlayerGold();
    std::printf("books: frames=%llu bets=%zu messages=%llu (in %llu, out %llu) start=%lld staked=%lld "
                "awarded=%lld paid=%lld balance=%lld balanced=%s\n",
                static_cast<unsigned long long>(m_clock->FrameCount()), m_server->Bets().size(),
                static_cast<unsigned long long>(m_messagesIn + m_messagesOut),
                static_cast<unsigned long long>(m_messagesIn), static_cast<unsigned long long>(m_messagesOut),
                static_cast<long long>(books.startGold), static_cast<long long>(books.staked),
                static_cast<long long>(books.awarded), static_cast<long long>(books.paid),
                static_cast<long long>(books.balance), balanced ? "yes" : "no");
    std::fflush(stdout);
}

bool TablehostFrame::Screenshot(const std::string& path)
{
    if (!m_display)
        return false;
    if (!m_display->SaveScreenshot(path))
        return false;
    if (m_options.headless)
        std::printf("screenshot written to %s\n", path.c_str());
    return true;
}

// Blocks its caller until the dialog ends, while the whole frame goes on through nested calls of
// Frame. Dialogs may open dialogs: each call keeps the outer window and input root in locals and
// puts them back at the end.
INT_PTR TablehostFrame::RunModal(CDialog& dialog)
{
    const DialogTemplate* t = TablehostResources::FindDialog(dialog.GetTemplateId());
    if (t == nullptr) {
        std::fprintf(stderr, "dialog %u: no such dialog template; the dialog is cancelled\n",
                     dialog.GetTemplateId());
        return IDCANCEL;
    }
    // Sent before any window exists. A dialog that ends itself while it is being set up returns
    // its result here and never appears.
    dialog.SendMessage(WM_INITDIALOG, 0, 0);
    if (dialog.IsModalEnded())
        return dialog.GetModalResult();
    DialogWindow window(dialog, *t);
    // Centred on the page: a window of 400 by 300 stands at (300, 200). It lives on this
    // function's stack, so it has to leave m_top before the return.
    m_top.add(&window, (kViewWidth - window.getWidth()) / 2, (kViewHeight - window.getHeight()) / 2);
    DialogWindow* outerWindow = m_modalWindow;
    gui::Widget* outerRoot = m_input->GetModalRoot();
    m_modalWindow = &window;
    ++m_modalDepth;
    if (gui::FocusHandler* focus = CGlobalUnits::GetFocusHandler())
        focus->focusNone();
    m_input->SetModalRoot(&window);
    // The frame goes on underneath: drawing, timers and server messages; only the dialog takes input.
    while (!dialog.IsModalEnded()) {
        if (!Frame()) {
            // The run is ending under the dialog. A result it set in this last frame is kept;
            // otherwise it counts as cancelled. The cause still holds in the outer frame, whose
            // own IsEnding then ends the outer loop.
            if (!dialog.IsModalEnded())
                dialog.EndDialog(IDCANCEL);
            break;
        }
    }
    m_input->SetModalRoot(outerRoot);
    m_modalWindow = outerWindow;
    --m_modalDepth;
    m_top.remove(&window);
    m_input->Refresh();
    return dialog.GetModalResult();
}
