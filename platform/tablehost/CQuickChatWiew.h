// CQuickChatWiew: the quick-chat pop-up of the chat pane: ready-made lines, one
// list per gender (list 0 for unknown and male players, list 1 for female ones),
// and the quick-chat button, which is disabled for a cool-down after each line and
// enabled again when window timer IDT_QUICKCHAT_COOLDOWN ticks. A press on the
// button picks the next line of the list (PlayQuickChat).
#pragma once

#include <string>
#include <vector>

#include "platform/tablehost/IBtnDrawSink.h"
#include "platform/tablehost/ZuvHgeContainer.h"

namespace gui {
class Button;
}
class ZuvHgeFont;

struct tagQuickChatRes {
    std::string szText;   // GBK
};

constexpr unsigned IDT_QUICKCHAT_COOLDOWN = 11010;

class CQuickChatWiew : public ZuvHgeContainer, public IBtnDrawSink {
public:
    static constexpr int kListCount = 2;

    CQuickChatWiew();
    ~CQuickChatWiew() override;

    // Creates the quick-chat button and fills the lists.
    void InitResource() override;
    void OnTimer(unsigned id) override;
    void OnCommand(int id) override;
    virtual void EmptyQuickChatHook();
    // The player picked line n: base says it in the chat pane from list 0.
    virtual void PlayQuickChat(int n);

    // The lines of list i (0 <= i < kListCount); other values give list 0.
    const std::vector<tagQuickChatRes>& GetList(int i) const;
    std::vector<tagQuickChatRes>& GetList(int i);
    gui::Button* GetQuickChatButton() const { return m_button; }
    void action(const gui::ActionEvent& event) override;

protected:
    std::vector<tagQuickChatRes> m_lists[kListCount];
    gui::Button* m_button = nullptr;
    ZuvHgeFont* m_font = nullptr;
    int m_nextLine = 0;
};
