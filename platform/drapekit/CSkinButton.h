// CSkinButton: a skinned push button of a dialog, bound to its control by
// DDX_Control in the dialog's DoDataExchange.
#pragma once

#include "platform/afx/CDataExchange.h"

class CWnd;

class CSkinButton {
public:
    CSkinButton();
    ~CSkinButton();

    void Attach(CWnd* dialog, int controlId);
    bool IsBound() const { return m_dialog != nullptr; }
    int GetControlId() const { return m_controlId; }
    CWnd* GetDialog() const { return m_dialog; }
    // Presses the button: the dialog receives WM_COMMAND(id).
    void Click();

private:
    CWnd* m_dialog = nullptr;
    int m_controlId = 0;
};

// Binds a skinned button to the dialog control of that id.
void DDX_Control(CDataExchange* pDX, int controlId, CSkinButton& button);
