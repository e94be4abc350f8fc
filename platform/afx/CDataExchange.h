// CDataExchange: the direction of one data exchange between a dialog's members
// and its controls (DoDataExchange), and the DDX_ routines.
#pragma once

#include "platform/afx/AfxTypes.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate;  // TRUE: controls -> members; FALSE: members -> controls
    CWnd* m_pDlgWnd;
};

// A check box and an int (BST_UNCHECKED / BST_CHECKED).
void DDX_Check(CDataExchange* pDX, int controlId, int& value);
// A check box and a bool.
void DDX_Check(CDataExchange* pDX, int controlId, bool& value);
