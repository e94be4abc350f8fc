/*
 * Runs a dialog through a replaceable modal loop and turns its button commands into a result.
 * DoModal hands the dialog to the installed runner; messages then reach OnInitDialog, OnOK and
 * OnCancel through the message map. Those move data with UpdateData and finish with EndDialog,
 * which only records the result for the runner to pick up.
 */
#include "platform/afx/CDialog.h"

#include <cstdio>

namespace {

// A function-local static is built on first use, so a runner can be installed even during static
// initialization.
AfxModalRunner& modalRunner()
{
    static AfxModalRunner runner;
    return runner;
}

} // namespace

AfxModalRunner AfxSetModalRunner(AfxModalRunner runner)
{
    AfxModalRunner previous = std::move(modalRunner());
    modalRunner() = std::move(runner);
    return previous;
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, OnInitDialogMessage)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

INT_PTR CDialog::DoModal()
{
    // Clears the outcome of an earlier run, so the same object can be shown again.
    m_ended = false;
    m_result = IDCANCEL;
    AfxModalRunner& runner = modalRunner();
    if (!runner) {
        std::fprintf(stderr, "dialog %u: no modal loop is installed; the dialog is cancelled\n", m_templateId);
        return IDCANCEL;
    }
    return runner(*this);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    // The exchange object lives only for this call, so DoDataExchange must not keep the pointer.
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::EndDialog(INT_PTR result)
{
    m_result = result;
    m_ended = true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM)
{
    return OnInitDialog();
}
