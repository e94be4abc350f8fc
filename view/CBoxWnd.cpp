/*
 * Keeps and draws the rows of the bet list in two tables: new texts go into the made table, while
 * draw reads only the drawn one, so a change appears once it is copied across. InitResource comes
 * first, since it creates the image, font and buttons; UpdateLayout then fits the height to
 * RowCount. A delete shifts the texts and RowIndex together, which keeps each remaining row tied
 * to its index.
 */
#include "view/CBoxWnd.h"

#include "platform/tablehost/CGlobalUnits.h"

#include <algorithm>

CBoxWnd::CBoxWnd() = default;

CBoxWnd::~CBoxWnd() = default;

void CBoxWnd::InitResource()
{
    RowImage = Own(new ZuvHgeImage("Morvaleth/Image/ScrollWnd/tishiMid.png", true));
    for (int r = 0; r < kMaxRows; ++r) {
        DeleteButtons[r] = Own(new ZuvHgeButton(this, IDC_DEL, "Morvaleth/Image/ScrollWnd/bt_del.png", 565,
                                                11 + kRowPitch * r, true));
        DeleteButtons[r]->setVisible(false);
        for (int c = 0; c < kColumns; ++c) {
            MadeCell(r, c) = "";
            ShownCell(r, c) = "";
        }
    }
    RowFont = Own(new ZuvHgeFont("微软雅黑", 18, 0, 0, 1));
    RowFont->SetColor(gui::Color(0, 0, 0), -1);

    setWidth(RowImage->getWidth());
    setHeight(RowImage->getHeight() * (RowCount < kMinShownRows ? kMinShownRows : RowCount));
}

bool CBoxWnd::UpdateLayout()
{
    setVisible(true);
    RowCount = std::clamp(RowCount, 0, static_cast<int32_t>(kMaxRows));
    if (RowImage != nullptr) {
        setHeight(RowImage->getHeight() * std::max(RowCount, static_cast<int32_t>(kMinShownRows)));
        setWidth(RowImage->getWidth());
    }
    for (int r = 0; r < RowCount; ++r) {
        if (DeleteButtons[r] != nullptr) DeleteButtons[r]->setVisible(true);
    }
    return false;
}

void CBoxWnd::draw(gui::Graphics* graphics)
{
    const int rows = std::clamp(RowCount, 0, static_cast<int32_t>(kMaxRows));
    if (RowImage != nullptr) {
        const int h = RowImage->getHeight();
        for (int r = 0; r < rows; ++r) graphics->drawImage(RowImage, 0, r * h, true);
    }
    // Texts and buttons step by kRowPitch, the pictures by the image's own height, so they line up
    // only with a row image 68 pixels high.
    if (RowFont != nullptr) {
        static const int kColumnX[kColumns] = {73, 260, 450};
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < kColumns; ++c)
                RowFont->drawString(graphics, ShownCell(r, c).GetString(), kColumnX[c], 20 + kRowPitch * r, 1);
        }
    }
    ZuvHgeWindow::draw(graphics);
}

void CBoxWnd::OnCommand(int id)
{
    // The delete buttons share one id, so the row has to be found from the pointer.
    if (id != IDC_DEL) return;
    RowCount = std::clamp(RowCount, 0, static_cast<int32_t>(kMaxRows));

    // The row whose delete button is under the pointer; without one the list
    // stays as it is.
    int hit = -1;
    for (int r = 0; r < RowCount; ++r) {
        if (DeleteButtons[r] != nullptr && DeleteButtons[r]->isMouseOn()) {
            hit = r;
            break;
        }
    }
    if (hit < 0) return;

    DeletedRow = hit;
    RowCount -= 1;
    // UpdateLayout only shows buttons, so the one freed at the end is hidden here.
    if (DeleteButtons[RowCount] != nullptr) DeleteButtons[RowCount]->setVisible(false);

    // With four rows and row 1 deleted, RowCount is now 3: rows 2 and 3 move to 1 and 2, and row 3
    // is emptied.
    for (int r = DeletedRow; r < RowCount; ++r) {
        for (int c = 0; c < kColumns; ++c) MadeCell(r, c) = MadeCell(r + 1, c);
        RowIndex[r] = RowIndex[r + 1];
    }
    RowIndex[RowCount] = 0;
    for (int c = 0; c < kColumns; ++c) MadeCell(RowCount, c) = "";
    // Runs one row past the end so that the emptied row is cleared in the drawn table too.
    for (int r = 0; r <= RowCount && r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) ShownCell(r, c) = MadeCell(r, c);
    }
    UpdateLayout();
}

void CBoxWnd::mousePressed(gui::MouseEvent& /*mouseEvent*/)
{
}

void CBoxWnd::mouseMoved(gui::MouseEvent& /*mouseEvent*/)
{
}
