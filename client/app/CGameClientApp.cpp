#include "client/app/CGameClientApp.h"

#include <new>

#include "client/dialog/CGameClientDlg.h"

CGameClientApp theApp;

CGameClientApp::CGameClientApp()
{
    // The frame decodes the set-up's images ahead while the display opens.
    SetStartupImages(CGameClientDlg::StartupImages());
}

CGameClientApp::~CGameClientApp() = default;

CTablehostDlg* CGameClientApp::CreateClientDialog()
{
    return new (std::nothrow) CGameClientDlg();
}
