// CBankView: the frame library's bank pane (deposit and withdraw through the
// platform); here it only holds its open button, since the simulated server
// keeps no bank.
#pragma once

#include "platform/tablehost/ZuvHgeContainer.h"

class ZuvHgeButton;

class CBankView : public ZuvHgeContainer {
public:
    CBankView();
    ~CBankView() override;

    // The frame's bank pane (made on first use).
    static CBankView* GetInstance();

    void InitResource() override;
    ZuvHgeButton* GetBankButton() const { return m_bankButton; }

private:
    ZuvHgeButton* m_bankButton = nullptr;
};
