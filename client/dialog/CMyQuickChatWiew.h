// CMyQuickChatWiew: the game's quick-chat pop-up: the line from the list of the
// player's gender, and a cool-down of ten seconds on the quick-chat button.
#pragma once

#include "platform/tablehost/CQuickChatWiew.h"

class CMyQuickChatWiew : public CQuickChatWiew {
public:
    static constexpr unsigned kCooldownMs = 10000;

    CMyQuickChatWiew();
    ~CMyQuickChatWiew() override;

    void InitResource() override;
    void EmptyQuickChatHook() override;
    void PlayQuickChat(int n) override;
};
