#pragma once
// The row list of the bet list: one row per listed bet with its play label,
// numbers text and stake, and a delete button per row. Shown inside the bet
// list's scroll area.

#include <cstdint>
#include <string>

#include "platform/afx/afx.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "platform/tablehost/ZuvHgeButton.h"
#include "platform/tablehost/render/ZuvHgeFont.h"
#include "platform/tablehost/render/ZuvHgeImage.h"
#include "gui/src/graphics.h"
#include "gui/src/mouseevent.h"

class CBoxWnd : public ZuvHgeWindow {
public:
    static constexpr int kMaxRows = 20;
    static constexpr int kColumns = 3;              // play label, numbers text, stake
    static constexpr int kShownCells = kMaxRows * kColumns;  // offset of the drawn table
    static constexpr int kMinShownRows = 5;         // the list is never shorter than five rows
    static constexpr int kRowPitch = 68;            // delete buttons and texts step by this
    static constexpr int IDC_DEL = 6;

    CBoxWnd();
    ~CBoxWnd() override;

    // Loads the row image, creates the hidden delete buttons and the font, and
    // sizes the list to five rows. Called once by the bet list.
    void InitResource();
    // Shows the list, fits its height to max(RowCount, 5) rows and shows the
    // first RowCount delete buttons. Always false.
    bool UpdateLayout();

    // Cell of the made table (what FillBetRows wrote) and of the drawn table.
    CString& MadeCell(int row, int column) { return RowCells[kColumns * row + column]; }
    CString& ShownCell(int row, int column) { return RowCells[kShownCells + kColumns * row + column]; }
    const CString& MadeCell(int row, int column) const { return RowCells[kColumns * row + column]; }
    const CString& ShownCell(int row, int column) const { return RowCells[kShownCells + kColumns * row + column]; }

    void draw(gui::Graphics* graphics) override;
    // 6: deletes the row whose delete button is under the pointer.
    void OnCommand(int id) override;
    void mousePressed(gui::MouseEvent& mouseEvent) override;
    void mouseMoved(gui::MouseEvent& mouseEvent) override;

    ZuvHgeImage* RowImage = nullptr;              // Morvaleth/Image/ScrollWnd/tishiMid.png
    ZuvHgeButton* DeleteButtons[kMaxRows] = {};   // id 6 at (565, 11 + 68 r)
    int32_t RowCount = 0;                         // rows in the list, 0..20
    int32_t DeletedRow = 0;                       // row removed by the last delete
    CString RowCells[2 * kShownCells];            // made table, then drawn table
    int32_t RowIndex[kMaxRows] = {};              // BetTable index of each row
    ZuvHgeFont* RowFont = nullptr;                // 微软雅黑 18, black
};
