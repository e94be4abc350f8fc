#pragma once
// The bet-result box: the results of a re-bet batch, one coloured line per bet,
// in a scrolling text box, with an OK button that empties and closes it.

#include <cstdint>
#include <string>

#include "platform/afx/afx.h"
#include "platform/afx/CStringW.h"
#include "platform/tablehost/ZuvHgeContainer.h"
#include "platform/tablehost/ZuvHgeButton.h"
#include "platform/tablehost/ZuvHgeScrollArea.h"
#include "platform/tablehost/ZuvHgeTextBox.h"
#include "platform/tablehost/render/ZuvHgeFont.h"
#include "platform/tablehost/render/ZuvHgeImage.h"
#include "gui/src/color.h"
#include "gui/src/graphics.h"

class CTiShiScollWiew : public ZuvHgeContainer {
public:
    static constexpr int IDC_TISHI_CLOSE = 5;

    CTiShiScollWiew();
    ~CTiShiScollWiew() override;

    // Creates the images, the OK button, the text box in its scroll area, joins
    // the top window at (PosX, PosY) and stays hidden.
    void InitResource() override;
    // Appends one line in the given colour. The box does not show itself.
    void AddText(CStringW text, gui::Color color);

    void draw(gui::Graphics* graphics) override;
    // 5 empties the box and hides it.
    void OnCommand(int id) override;
    void OnTimer(unsigned id) override;

    int32_t PosX = 0;                          // position on the top window, set by the view
    int32_t PosY = 0;
    ZuvHgeButton* CloseButton = nullptr;       // id 5 bt_BetInfoMation.png at (130, 160)
    ZuvHgeImage* BackgroundImage = nullptr;    // Morvaleth/Image/BetInfoMation.png: the box's size
    ZuvHgeImage* ScrollBarImage = nullptr;     // from ScrollBarImagePath
    ZuvHgeTextBox* ResultTextBox = nullptr;    // the result lines
    ZuvHgeScrollArea* ScrollArea = nullptr;    // viewport around ResultTextBox
    ZuvHgeFont* TextFont = nullptr;            // 宋体 12, green
    CString ScrollBarImagePath = "Morvaleth/Image/ScrollWnd/srcoll2.png";
};
