#include "platform/tablehost/CTablehostApp.h"

#include <cstdio>
#include <string>

#include "platform/tablehost/CTablehostDlg.h"
#include "platform/tablehost/TablehostFrame.h"

namespace {

// What a run leaves when the process ends inside it. Plain pointers, never
// destroyed, so that what they hold stays reachable to the end of the process
// (volatile: the stores stay, though nothing reads them).
TablehostFrame* volatile g_leftFrame = nullptr;
CTablehostDlg* volatile g_leftDialog = nullptr;

} // namespace

CTablehostApp::CTablehostApp() = default;

CTablehostApp::~CTablehostApp()
{
    // Every ordinary way out tears the run down in ExitInstance. A frame still
    // here means the process is already inside exit(): called from the frame loop
    // (the display library does so when the display connection is lost), or main
    // returned after an exception left the loop. The statics the frame and the
    // dialog use (the focus handler, the timers, the sound, the fonts, the text
    // cache) were made after this object and are destroyed already, so a
    // teardown now would reach freed objects. Nothing is torn down: the operating
    // system takes it all back, and it is kept reachable until then.
    if (m_frame) {
        g_leftFrame = m_frame.release();
        g_leftDialog = m_dialog;
        m_dialog = nullptr;
    }
    delete m_dialog;
}

CTablehostDlg* CTablehostApp::CreateClientDialog()
{
    return nullptr;
}

BOOL CTablehostApp::InitInstance()
{
    m_exitCode = 1;
    m_frame = std::make_unique<TablehostFrame>(m_options);
    m_frame->SetStartupImages(m_startupImages);
    std::string error;
    if (!m_frame->Open(error)) {
        std::fprintf(stderr, "lottery-client: %s\n", error.c_str());
        if (m_frame->IsBadOption())
            m_exitCode = 2;
        return FALSE;
    }
    m_dialog = CreateClientDialog();
    if (!m_frame->Start(m_dialog, error)) {
        std::fprintf(stderr, "lottery-client: %s\n", error.c_str());
        return FALSE;
    }
    m_exitCode = 0;
    return TRUE;
}

int CTablehostApp::Run()
{
    m_exitCode = m_frame ? m_frame->Run() : 1;
    return ExitInstance();
}

int CTablehostApp::ExitInstance()
{
    // The dialog goes only after the frame loop has returned.
    if (m_frame)
        m_frame->Stop();
    delete m_dialog;
    m_dialog = nullptr;
    m_frame.reset();
    return m_exitCode;
}
