#include "platform/tablehost/CTablehostApp.h"

#include <cstdio>
#include <string>

#include "platform/tablehost/CTablehostDlg.h"
#include "platform/tablehost/TablehostFrame.h"

CTablehostApp::CTablehostApp() = default;

CTablehostApp::~CTablehostApp()
{
    if (m_frame)
        m_frame->Stop();
    delete m_dialog;
}

CTablehostDlg* CTablehostApp::CreateClientDialog()
{
    return nullptr;
}

std::vector<std::string> CTablehostApp::StartupImages() const
{
    return {};
}

BOOL CTablehostApp::InitInstance()
{
    m_exitCode = 1;
    m_frame = std::make_unique<TablehostFrame>(m_options);
    m_frame->SetStartupImages(StartupImages());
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
