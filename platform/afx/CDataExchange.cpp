/*
 * Copies a check box's state to a member or back, in the direction set by m_bSaveAndValidate.
 */
#include "platform/afx/CDataExchange.h"

#include "platform/afx/CWnd.h"

void DDX_Check(CDataExchange* pDX, int controlId, int& value)
{
    if (!pDX || !pDX->m_pDlgWnd)
        return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(pDX->m_pDlgWnd->IsDlgButtonChecked(controlId));
    else
        pDX->m_pDlgWnd->CheckDlgButton(controlId, value ? BST_CHECKED : BST_UNCHECKED);
}

// Goes through the int overload, so the direction and null checks stay in one place. Without a
// dialog the value comes back unchanged, and a state other than BST_CHECKED reads as false.
void DDX_Check(CDataExchange* pDX, int controlId, bool& value)
{
    int state = value ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(pDX, controlId, state);
    value = state == BST_CHECKED;
}
