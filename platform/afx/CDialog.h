// CDialog: a window built from a dialog template, run modally by DoModal.
//
// The modal loop belongs to the frame library, which installs it with
// AfxSetModalRunner. A runner receives the dialog, sends it WM_INITDIALOG,
// shows it, turns the user's button presses into WM_COMMAND(IDOK / IDCANCEL /
// control id), and returns GetModalResult() once IsModalEnded() is true.
// Without a runner DoModal says so and returns IDCANCEL.
#pragma once

#include <functional>

#include "platform/afx/CDataExchange.h"
#include "platform/afx/CWnd.h"

class CDialog;

using AfxModalRunner = std::function<INT_PTR(CDialog& dialog)>;

// Installs the modal loop (an empty function removes it); returns the previous one.
AfxModalRunner AfxSetModalRunner(AfxModalRunner runner);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    UINT GetTemplateId() const { return m_templateId; }
    CWnd* GetParent() const { return m_parent; }

    // Runs the dialog modally; IDOK, IDCANCEL or the value given to EndDialog.
    virtual INT_PTR DoModal();
    // Base: exchanges members -> controls (UpdateData(FALSE)); TRUE.
    virtual BOOL OnInitDialog();
    // Base: UpdateData(TRUE), then EndDialog(IDOK).
    virtual void OnOK();
    // Base: EndDialog(IDCANCEL).
    virtual void OnCancel();

    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void EndDialog(INT_PTR result);
    bool IsModalEnded() const { return m_ended; }
    INT_PTR GetModalResult() const { return m_result; }

protected:
    // Base: nothing.
    virtual void DoDataExchange(CDataExchange* pDX);

    DECLARE_MESSAGE_MAP()

private:
    LRESULT OnInitDialogMessage(WPARAM, LPARAM);

    UINT m_templateId;
    CWnd* m_parent;
    bool m_ended = false;
    INT_PTR m_result = IDCANCEL;
};
