// CTablehostApp: the frame library's application. InitInstance opens the display
// (a window, or offscreen with --headless), takes the game dialog from
// CreateClientDialog, connects it to the built-in game server and calls the
// dialog's hooks; Run is the frame loop; ExitInstance destroys the dialog after
// the loop has returned and gives the exit code. Destroyed with the run still
// open (the process is ending inside exit()), it tears nothing down.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/CWinApp.h"
#include "platform/tablehost/TablehostOptions.h"

class CTablehostDlg;
class TablehostFrame;

class CTablehostApp : public CWinApp {
public:
    CTablehostApp();
    ~CTablehostApp() override;

    BOOL InitInstance() override;
    int Run() override;
    int ExitInstance() override;

    // The one operation the frame adds: the game dialog (null when it cannot be made).
    virtual CTablehostDlg* CreateClientDialog();

    // The command line, set before AfxWinMain.
    void SetOptions(const TablehostOptions& options) { m_options = options; }
    // The image files (as the code names them) that the dialog's set-up loads,
    // for the frame to decode ahead; none unless set.
    void SetStartupImages(std::vector<std::string> names) { m_startupImages = std::move(names); }
    const TablehostOptions& GetOptions() const { return m_options; }
    // The frame of the run (null before InitInstance and after ExitInstance).
    TablehostFrame* GetFrame() const { return m_frame.get(); }

private:
    TablehostOptions m_options;
    std::vector<std::string> m_startupImages;
    std::unique_ptr<TablehostFrame> m_frame;
    CTablehostDlg* m_dialog = nullptr;
    int m_exitCode = 0;
};
