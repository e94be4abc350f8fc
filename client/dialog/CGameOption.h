// CGameOption: the settings dialog (template 175): sound effects and spectators.
#pragma once

#include "platform/drapekit/CSkinButton.h"
#include "platform/drapekit/CSkinDialogEx.h"

class CGameOption : public CSkinDialogEx {
public:
    CGameOption();
    ~CGameOption() override;

    // Both flags start on. OnInitDialog only checks boxes and never clears one, and leaving
    // without OK keeps the values the dialog opened with.
    bool SoundEnabled = true;
    bool LookonAllowed = true;
    CSkinButton OkButton;
    CSkinButton CancelButton;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
