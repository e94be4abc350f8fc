/*
 * Runs InitSkinObject ahead of the base dialog's own set-up and leaves data exchange to CDialog.
 */
#include "platform/drapekit/CSkinDialogEx.h"

CSkinDialogEx::CSkinDialogEx(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
}

CSkinDialogEx::~CSkinDialogEx() = default;

BOOL CSkinDialogEx::OnInitDialog()
{
    InitSkinObject(this);
    return CDialog::OnInitDialog();
}

void CSkinDialogEx::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}
