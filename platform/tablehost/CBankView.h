// CBankView: the frame library's bank pane (deposit and withdraw through the
// platform); here it only holds its open button, since the simulated server
// keeps no bank.
#pragma once

#include "platform/tablehost/ZuvHgeContainer.h"

namespace gui {
class Button;
}
class ZuvHgeFont;

class CBankView : public ZuvHgeContainer {
public:
    CBankView();
    ~CBankView() override;

    // The frame's bank pane (made on first use).
    static CBankView* GetInstance();

    void InitResource() override;
    gui::Button* GetBankButton() const { return m_bankButton; }

private:
    gui::Button* m_bankButton = nullptr;
    ZuvHgeFont* m_font = nullptr;
};
