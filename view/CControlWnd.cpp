/*
 * Shows a list of issues and records which one the pointer picks. InitControl loads the images,
 * then sizes and places the window; ShowIssueList rebuilds the rows from CurrentIssueText and
 * opens it. From then on mouseMoved sets HighlightRow, and mousePressed turns that row, not the
 * press position, into ChosenIssueText.
 */
#include "view/CControlWnd.h"

#include "platform/tablehost/CGlobalUnits.h"

#include <array>
#include <string>

#include "view/IssueList.h"

CControlWnd::CControlWnd() = default;

CControlWnd::~CControlWnd() = default;

void CControlWnd::InitControl()
{
    RowImage = Own(new ZuvHgeImage("Morvaleth/Image/tishiMid.png", true));
    HighlightImage = Own(new ZuvHgeImage("Morvaleth/Image/prompt.png", true));
    IssueBoxFont = Own(new ZuvHgeFont("微软雅黑", 14, 0, 0, 1));
    IssueBoxFont->SetColor(gui::Color(0x55, 0x1A, 0x03), -1);
    RowFont = Own(new ZuvHgeFont("微软雅黑", 14, 0, 0, 1));
    RowFont->SetColor(gui::Color(255, 255, 255), -1);

    RowTotal = kRowTotal;
    const int rowHeight = GetRowHeight();
    // The bottom edge lands at y 640 whatever the row height: rows 20 high give a top of 420 and a
    // height of 220.
    SetWndPos(320, 640 - kRowTotal * rowHeight);
    setWidth(RowImage->getWidth());
    setHeight(kRowTotal * rowHeight);
    setVisible(false);
    if (auto* top = CGlobalUnits::GetTopWindow()) top->add(this);
}

void CControlWnd::SetWndPos(int x, int y)
{
    WndPos.SetPoint(x, y);
    setX(x);
    setY(y);
}

bool CControlWnd::ShowIssueList()
{
    HighlightRow = kReturnRow;
    setVisible(true);
    if (RowImage != nullptr) {
        setHeight(RowImage->getHeight() * RowTotal);
        setWidth(RowImage->getWidth());
    }
    BuildIssueList(CurrentIssueText);
    return false;
}

void CControlWnd::BuildIssueList(CString current)
{
    // Set before the rows are built, so the choice holds even when BuildIssueList returns false
    // and the old row texts stay.
    ChosenIssueText = current;
    issuelist::Rows rows;
    if (!issuelist::BuildIssueList(Mode, current.str(), rows)) return;
    for (int i = 0; i < kRowTotal; ++i) RowTexts[i] = rows[i];
}

int CControlWnd::GetRowHeight() const
{
    return RowImage != nullptr ? RowImage->getHeight() : 0;
}

void CControlWnd::draw(gui::Graphics* graphics)
{
    if (RowImage != nullptr) {
        const int h = RowImage->getHeight();
        for (int i = 0; i < RowTotal; ++i) graphics->drawImage(RowImage, 0, i * h, true);
        if (HighlightImage != nullptr) graphics->drawImage(HighlightImage, 0, HighlightRow * h + 1, true);
        if (RowFont != nullptr) {
            for (int i = 0; i < RowTotal && i < kRowTotal; ++i)
                RowFont->drawString(graphics, RowTexts[i].GetString(), 5, i * h + 2, 0);
        }
    }
    ZuvHgeWindow::draw(graphics);
}

void CControlWnd::OnCommand(int /*id*/)
{
}

void CControlWnd::mouseMoved(gui::MouseEvent& mouseEvent)
{
    if (mouseEvent.getSource() != this || RowTotal == 0) return;
    const int x = mouseEvent.getX();
    const int y = mouseEvent.getY();
    const int h = GetRowHeight();
    int row = -1;
    // The bottom edge itself passes y <= getHeight(), but with eleven rows y / h is then 11 and
    // fails the row test. With h 20, y 65 gives row 3.
    if (h > 0 && y >= 0 && y <= getHeight() && x >= 0 && x <= getWidth() && y / h < RowTotal) row = y / h;
    // HighlightRow is a BYTE and cannot hold -1, so a pointer outside falls back to row 0.
    HighlightRow = row >= 0 ? static_cast<BYTE>(row) : 0;
}

void CControlWnd::mousePressed(gui::MouseEvent& mouseEvent)
{
    if (mouseEvent.getSource() != this) return;
    IssueChosen = 1;
    // A press without a move since ShowIssueList finds the return row highlighted and so takes the
    // current issue.
    if (HighlightRow == kReturnRow)
        ChosenIssueText = CurrentIssueText;
    else if (HighlightRow < kRowTotal)
        ChosenIssueText = RowTexts[HighlightRow];
}
