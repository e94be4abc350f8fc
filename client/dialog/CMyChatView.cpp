/*
 * Adapts the frame's chat pane to the game. InitResource lets the base set itself up, then hides
 * the bank button and the pane's own buttons and gives the text box and the input edit one shared
 * font. This view owns that font, so the destructor detaches it from both widgets before deleting
 * it.
 */
#include "client/dialog/CMyChatView.h"

#include "gui/src/widgets/button.h"
#include "client/dialog/CMyQuickChatWiew.h"
#include "platform/tablehost/CBankView.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/ZuvHgeTextBox.h"
#include "platform/tablehost/render/ZuvHgeFont.h"

CMyChatView::CMyChatView() = default;

CMyChatView::~CMyChatView()
{
    // The widgets let go of the font before it goes.
    if (GetTextBox() != nullptr)
        GetTextBox()->setFont(nullptr);
    if (GetInputEdit() != nullptr)
        GetInputEdit()->setFont(nullptr);
    delete ChatFont;
}

void CMyChatView::draw(gui::Graphics* graphics)
{
    drawChildren(graphics);
}

void CMyChatView::InitResource()
{
    CChatWiew::InitResource();
    if (CBankView::GetInstance()->GetBankButton() != nullptr)
        CBankView::GetInstance()->GetBankButton()->setVisible(false);
    for (int i = 0; i < kButtonCount; ++i)
        if (GetButton(i) != nullptr)
            GetButton(i)->setVisible(false);
    // Created once: a repeated call reuses the font instead of leaking the one already handed out.
    if (ChatFont == nullptr)
        ChatFont = new ZuvHgeFont("宋体", 12, 0, 0, 0);
    if (ZuvHgeTextBox* box = GetTextBox()) {
        box->setFont(ChatFont);
        box->SetLineSpacing(3);
    }
    if (ZuvHgeEdit* edit = GetInputEdit()) {
        edit->setFont(ChatFont);
        // Sits 5 units above the bottom edge: a pane 200 high and an edit 20 high give y = 175.
        edit->setPosition(9, getHeight() - edit->getHeight() - 5);
        edit->setWidth(183);
    }
    SetTextColor(0, gui::Color(240, 202, 87, 255));
    SetTextColor(1, gui::Color(73, 127, 188, 255));
    SetTextColor(2, gui::Color(112, 228, 235, 255));
}

CQuickChatWiew* CMyChatView::CreateQuickChatView()
{
    return new CMyQuickChatWiew();
}
