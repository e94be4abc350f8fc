// CGameClientApp: the application object of the game client (one: theApp).
#pragma once

#include "platform/tablehost/CTablehostApp.h"

class CGameClientApp : public CTablehostApp {
public:
    CGameClientApp();
    ~CGameClientApp() override;

    // A new game dialog; null when it cannot be made.
    CTablehostDlg* CreateClientDialog() override;
};

extern CGameClientApp theApp;
