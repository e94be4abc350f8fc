// CWinApp: the one application object. Its constructor registers it, so that
// AfxGetApp() reaches it from anywhere; AfxWinMain() drives it through
// InitInstance, Run and ExitInstance.
#pragma once

#include "platform/afx/CCmdTarget.h"
#include "platform/afx/CWnd.h"

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    // Set-up; FALSE ends the program (ExitInstance then runs).
    virtual BOOL InitInstance();
    // The main loop. Here: delivers the posted messages, then ExitInstance.
    virtual int Run();
    // Tear-down; its result is the program's exit code.
    virtual int ExitInstance();

    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// InitInstance, then Run; ExitInstance when InitInstance fails. -1 without an application object.
int AfxWinMain();
