// CChatWiew: the frame library's chat pane: a text box of said lines, an input
// edit and three buttons (send, clear, quick chat; captioned toolkit buttons). A line said with PlaySay
// appears in the text box in the colour of its kind. Only one exists at a time
// (GetInstance); the frame asks the game dialog for it (CreateChatView).
#pragma once

#include <string>

#include "gui/src/color.h"
#include "platform/tablehost/ZuvHgeContainer.h"

namespace gui {
class Button;
}
class ZuvHgeEdit;
class ZuvHgeFont;
class ZuvHgeTextBox;
class ZuvHgeScrollArea;
class CQuickChatWiew;

class CChatWiew : public ZuvHgeContainer {
public:
    // Kinds of said lines and the colour each is shown in.
    static constexpr int kSayKinds = 3;   // 0 system, 1 other players, 2 the player
    static constexpr int kSendButton = 0;
    static constexpr int kClearButton = 1;
    static constexpr int kQuickButton = 2;
    static constexpr int kButtonCount = 3;

    CChatWiew();
    ~CChatWiew() override;

    // The chat pane of the frame, or null when none exists.
    static CChatWiew* GetInstance();

    // Creates the text box, the edit and the buttons; 220 x 200 unless already sized.
    void InitResource() override;
    // A dark pane behind the lines, then the widgets.
    void draw(gui::Graphics* graphics) override;
    void OnCommand(int id) override;
    // The buttons' clicks and Enter in the input edit.
    void action(const gui::ActionEvent& event) override;
    // Slot after InitResource: the quick-chat pop-up. Base: a plain CQuickChatWiew.
    virtual CQuickChatWiew* CreateQuickChatView();

    // Chat allowed: when false, lines typed by the player are not sent (PlaySay still shows lines).
    void SetChatUseAble(bool usable) { m_usable = usable; }
    bool IsChatUseAble() const { return m_usable; }
    // Shows one line of kind 0..2 (GBK text). Kind out of range: kind 0.
    void PlaySay(int kind, const char* text);

    ZuvHgeTextBox* GetTextBox() const { return m_textBox; }
    ZuvHgeEdit* GetInputEdit() const { return m_inputEdit; }
    gui::Button* GetButton(int i) const { return (i >= 0 && i < kButtonCount) ? m_buttons[i] : nullptr; }
    CQuickChatWiew* GetQuickChatView() const { return m_quickChat; }
    void SetTextColor(int kind, const gui::Color& color);
    const gui::Color& GetTextColor(int kind) const;

protected:
    ZuvHgeTextBox* m_textBox = nullptr;
    ZuvHgeScrollArea* m_scroll = nullptr;
    ZuvHgeEdit* m_inputEdit = nullptr;
    gui::Button* m_buttons[kButtonCount] = {};
    ZuvHgeFont* m_buttonFont = nullptr;
    CQuickChatWiew* m_quickChat = nullptr;
    gui::Color m_colors[kSayKinds];
    bool m_usable = true;
};
