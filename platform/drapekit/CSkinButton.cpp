/*
 * Links a button to its dialog and turns a click into a command message sent at once.
 */
#include "platform/drapekit/CSkinButton.h"

#include "platform/afx/CWnd.h"

CSkinButton::CSkinButton() = default;

CSkinButton::~CSkinButton() = default;

void CSkinButton::Attach(CWnd* dialog, int controlId)
{
    m_dialog = dialog;
    m_controlId = controlId;
}

void CSkinButton::Click()
{
    // Before Attach has supplied a dialog, a click does nothing.
    if (m_dialog != nullptr)
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(m_controlId), 0), 0);
}

void DDX_Control(CDataExchange* pDX, int controlId, CSkinButton& button)
{
    if (pDX != nullptr)
        button.Attach(pDX->m_pDlgWnd, controlId);
}
