#include "client/app/CGameClientApp.h"

#include <new>

#include "client/dialog/CGameClientDlg.h"

CGameClientApp theApp;

CGameClientApp::CGameClientApp() = default;

CGameClientApp::~CGameClientApp() = default;

CTablehostDlg* CGameClientApp::CreateClientDialog()
{
    return new (std::nothrow) CGameClientDlg();
}

std::vector<std::string> CGameClientApp::StartupImages() const
{
    return CGameClientDlg::StartupImages();
}
