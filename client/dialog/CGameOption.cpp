/*
 * Carries two on/off settings between the dialog's public flags and its check boxes. The flags are
 * read once while the window opens and written back only on OK, so a caller sets them beforehand
 * and reads them afterwards.
 */
#include "client/dialog/CGameOption.h"

#include "resources/resource.h"

CGameOption::CGameOption() : CSkinDialogEx(IDD_GAME_OPTION)
{
}

CGameOption::~CGameOption() = default;

void CGameOption::DoDataExchange(CDataExchange* pDX)
{
    CSkinDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, OkButton);
    DDX_Control(pDX, IDCANCEL, CancelButton);
}

BOOL CGameOption::OnInitDialog()
{
    CSkinDialogEx::OnInitDialog();
    SetWindowText("游戏配置");
    if (LookonAllowed)
        CheckDlgButton(IDC_ENABLE_LOOKON, BST_CHECKED);
    if (SoundEnabled)
        CheckDlgButton(IDC_ENABLE_SOUND, BST_CHECKED);
    return TRUE;
}

void CGameOption::OnOK()
{
    // Both boxes are read before the base handler, which ends the dialog.
    SoundEnabled = IsDlgButtonChecked(IDC_ENABLE_SOUND) == BST_CHECKED;
    LookonAllowed = IsDlgButtonChecked(IDC_ENABLE_LOOKON) == BST_CHECKED;
    CSkinDialogEx::OnOK();
}
