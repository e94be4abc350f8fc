// One run of the frame: the display, the clock, the top window with the game's
// view, the input, the built-in game server and the test hooks (script, trace,
// screenshot). CTablehostApp drives it; tests may drive one headless directly.
//
// A frame, in order: the user's input (window events, or the next script step);
// the game server moves to the clock and its messages are delivered to the dialog
// one OnGameMessage each; the window timers and the game clock tick; the posted
// messages are delivered; the widget tree's logic; the drawing (each window's base
// pass, then its extra pass); the clock moves on. One clock drives everything:
// real time in a window, virtual time headless (one frame period per frame, as
// fast as the machine allows).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/AfxTypes.h"
#include "platform/tablehost/FrameClock.h"
#include "platform/tablehost/IGameChannel.h"
#include "platform/tablehost/InputDispatcher.h"
#include "platform/tablehost/InputScript.h"
#include "platform/tablehost/TablehostDesktop.h"
#include "platform/tablehost/TablehostOptions.h"
#include "platform/tablehost/TraceLog.h"

class CChatWiew;
class CDialog;
class CTablehostDlg;
class DialogWindow;
class GameServer;
class SdlDisplay;
union SDL_Event;

class TablehostFrame : public IGameChannel {
public:
    explicit TablehostFrame(const TablehostOptions& options);
    ~TablehostFrame() override;
    TablehostFrame(const TablehostFrame&) = delete;
    TablehostFrame& operator=(const TablehostFrame&) = delete;

    // The image files (as the code names them) that the dialog's set-up will
    // load; Open decodes them ahead on other threads. Set before Open.
    void SetStartupImages(std::vector<std::string> names) { m_startupImages = std::move(names); }
    // The data root, the display, the script and the trace; false with a reason.
    bool Open(std::string& error);
    // Connects the dialog and calls its hooks in order (CreateChatView,
    // InitGameClient, the view and its InitResource, ApplyServerAttribute).
    bool Start(CTablehostDlg* dialog, std::string& error);
    // The frame loop: until WM_CLOSE, the end of --seconds (or of the script when
    // headless), or the window is closed. Writes --screenshot at the end.
    // Returns the exit code (0, or 1 when the screenshot could not be written).
    int Run();
    // One frame; false when the run should end.
    bool Frame();
    // Lets go of the dialog (before it is destroyed) and closes the display.
    void Stop();

    // The modal loop of CDialog::DoModal (installed while the frame runs).
    INT_PTR RunModal(CDialog& dialog);

    // IGameChannel: to the built-in server, traced; answers come in a later frame.
    void SendGameMessage(WORD mainCmd, WORD sub, const void* data, WORD size) override;
    void SendUserReady(const void* data, WORD size) override;

    // One key of the user (gui::Key value): F2 opens the settings, Enter and Escape
    // answer a modal dialog, everything else goes to the focused widget.
    void Key(int key);

    FrameClock& Clock() { return *m_clock; }
    InputDispatcher& Input() { return *m_input; }
    TablehostDesktop& Top() { return m_top; }
    GameServer* Server() { return m_server.get(); }
    // The display (null before Open and after Stop).
    SdlDisplay* Display() { return m_display.get(); }
    CTablehostDlg* Dialog() { return m_dialog; }
    CChatWiew* Chat() { return m_chat; }
    DialogWindow* ModalWindow() { return m_modalWindow; }
    bool Screenshot(const std::string& path);
    // The end of the run was asked for (WM_CLOSE, time, window closed).
    bool IsEnding() const;
    // Open failed on what the command line named (the script, the trace file).
    bool IsBadOption() const { return m_badOption; }

private:
    // Start's work, between the collecting of the missing images and their report.
    bool SetUp(CTablehostDlg* dialog, std::string& error);
    // The window's events, and a termination signal taken (TerminationSignals).
    void PollEvents();
    // What closing the window asks: WM_CLOSE to the dialog, else the end of the loop.
    void Quit();
    void HandleEvent(const SDL_Event& event);
    void RunScriptStep();
    void DeliverServerMessages();
    void Draw();
    bool TimeIsUp() const;
    // --report-memory and --report-books.
    void ReportMemoryWhenDue();
    void ReportBooks() const;

    TablehostOptions m_options;
    std::vector<std::string> m_startupImages;
    std::unique_ptr<FrameClock> m_clock;
    std::unique_ptr<SdlDisplay> m_display;
    TablehostDesktop m_top;
    std::unique_ptr<InputDispatcher> m_input;
    std::unique_ptr<GameServer> m_server;
    InputScript m_script;
    size_t m_scriptNext = 0;
    uint64_t m_scriptWaitUntil = 0;
    bool m_hasScript = false;
    TraceLog m_trace;
    CTablehostDlg* m_dialog = nullptr;
    CChatWiew* m_chat = nullptr;
    DialogWindow* m_modalWindow = nullptr;
    int m_modalDepth = 0;
    bool m_quit = false;
    bool m_optionRequested = false;
    bool m_started = false;
    int m_exitCode = 0;
    uint64_t m_lastFrameMs = 0;
    bool m_badOption = false;
    uint64_t m_messagesIn = 0;     // game messages delivered to the dialog
    uint64_t m_messagesOut = 0;    // game messages the client sent
    uint64_t m_nextMemoryReportMs = 0;
};
