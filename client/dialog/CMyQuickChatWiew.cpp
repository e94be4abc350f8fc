/*
 * Speaks a chosen quick-chat line through the chat pane, picking the list by the local player's
 * gender, then disables the quick-chat button and starts a cool-down timer. The button is also
 * hidden once the base has loaded its resources.
 */
#include "client/dialog/CMyQuickChatWiew.h"

#include "gui/src/widgets/button.h"
#include "platform/tablehost/CChatWiew.h"
#include "platform/tablehost/CGlobalUnits.h"

CMyQuickChatWiew::CMyQuickChatWiew() = default;

CMyQuickChatWiew::~CMyQuickChatWiew() = default;

void CMyQuickChatWiew::InitResource()
{
    CQuickChatWiew::InitResource();
    if (GetQuickChatButton() != nullptr)
        GetQuickChatButton()->setVisible(false);
}

void CMyQuickChatWiew::EmptyQuickChatHook()
{
}

void CMyQuickChatWiew::PlayQuickChat(int n)
{
    BYTE gender = CGlobalUnits::GetGender(CGlobalUnits::GetMeViewID());
    // Genders 0 and 1 both use list 0, gender 2 uses list 1.
    int list = gender > 1 ? gender - 1 : 0;
    // A gender the frame keeps no list for speaks from the first list.
    if (list >= kListCount)
        list = 0;
    const auto& lines = GetList(list);
    if (n >= 0 && n < static_cast<int>(lines.size()) && CChatWiew::GetInstance() != nullptr)
        CChatWiew::GetInstance()->PlaySay(2, lines[n].szText.c_str());
    // Starts even when n was out of range and nothing was said.
    SetTimer(IDT_QUICKCHAT_COOLDOWN, kCooldownMs);
    if (GetQuickChatButton() != nullptr)
        GetQuickChatButton()->setEnabled(false);
}
