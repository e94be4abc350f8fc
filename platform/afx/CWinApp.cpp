/*
 * Registers the application object in a file-wide pointer and runs the program through it. The
 * object must therefore exist before AfxWinMain is called.
 */
#include "platform/afx/CWinApp.h"

#include <cstdio>

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp()
{
    // There is one application object; a second one is a programming error.
    ASSERT(g_app == nullptr);
    if (g_app == nullptr)
        g_app = this;
}

CWinApp::~CWinApp()
{
    // An object that was not registered must leave the pointer to the first one intact.
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    AfxPumpPostedMessages();
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return 0;
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

int AfxWinMain()
{
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fprintf(stderr, "no application object\n");
        return -1;
    }
    // Run is skipped here, so ExitInstance has to be called directly to supply the exit code.
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}
