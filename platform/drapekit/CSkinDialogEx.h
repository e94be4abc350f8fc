// CSkinDialogEx: the skinned dialog. It runs like any dialog (DoModal through the
// frame's modal loop, which draws it from its template over the game); the skin
// gives it its colours.
#pragma once

#include "platform/afx/CDialog.h"
#include "platform/drapekit/CSkinWndObject.h"

class CSkinDialogEx : public CDialog, public CSkinWndObject {
public:
    explicit CSkinDialogEx(UINT templateId, CWnd* parent = nullptr);
    ~CSkinDialogEx() override;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
