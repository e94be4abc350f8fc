/*
 * Fills two lists of ready-made lines and steps through the first with one button. A click reaches
 * action, which picks an index and passes it to PlayQuickChat; that says the line through the chat
 * pane's PlaySay, or does nothing when no pane exists.
 */
#include "platform/tablehost/CQuickChatWiew.h"

#include "gui/src/actionevent.h"
#include "gui/src/widgets/button.h"
#include "platform/tablehost/CChatWiew.h"
#include "platform/tablehost/render/ZuvHgeFont.h"

CQuickChatWiew::CQuickChatWiew() = default;

CQuickChatWiew::~CQuickChatWiew()
{
    delete m_button;
    delete m_font;
}

void CQuickChatWiew::InitResource()
{
    // The button marks a finished set-up, so the lists are filled once and later changes to them
    // are kept.
    if (m_button != nullptr)
        return;
    static const char* const male[] = {"大家好，很高兴见到各位！", "快点下注吧，时间不多了！", "这期手气不错！",
                                       "再来一期！", "谢谢，下次再见！"};
    static const char* const female[] = {"大家好呀！", "快下注吧，要截止了！", "好运气来了！", "再来一期吧！",
                                         "谢谢大家，再见！"};
    // Lines put in through GetList before the set-up are dropped here.
    m_lists[0].clear();
    m_lists[1].clear();
    for (const char* line : male)
        m_lists[0].push_back(tagQuickChatRes{line});
    for (const char* line : female)
        m_lists[1].push_back(tagQuickChatRes{line});
    setSize(60, 24);
    m_font = new ZuvHgeFont("宋体", 12, 0, 0, 0);
    m_font->SetColor(gui::Color(0, 0, 0, 255), -1);
    m_button = new gui::Button("快捷");
    m_button->setSize(56, 20);
    m_button->setFont(m_font);
    m_button->setFocusable(false);
    m_button->addActionListener(this);
    add(m_button, 2, 2);
}

void CQuickChatWiew::OnTimer(unsigned id)
{
    if (id == IDT_QUICKCHAT_COOLDOWN) {
        // The timer is ended at its first tick; other ids are ignored.
        KillTimer(IDT_QUICKCHAT_COOLDOWN);
        if (m_button != nullptr)
            m_button->setEnabled(true);
    }
}

void CQuickChatWiew::OnCommand(int id)
{
    (void)id;
}

void CQuickChatWiew::action(const gui::ActionEvent& event)
{
    if (m_button != nullptr && event.getSource() == m_button) {
        int count = static_cast<int>(m_lists[0].size());
        // The remainder wraps the click count: with five lines, the sixth click gives 5 % 5 = 0.
        // An empty list must not reach the division and gives 0, which PlayQuickChat turns down.
        PlayQuickChat(count > 0 ? m_nextLine++ % count : 0);
        return;
    }
    ZuvHgeContainer::action(event);
}

void CQuickChatWiew::EmptyQuickChatHook()
{
}

void CQuickChatWiew::PlayQuickChat(int n)
{
    const auto& list = GetList(0);
    if (n >= 0 && n < static_cast<int>(list.size()) && CChatWiew::GetInstance() != nullptr)
        CChatWiew::GetInstance()->PlaySay(1, list[n].szText.c_str());
}

const std::vector<tagQuickChatRes>& CQuickChatWiew::GetList(int i) const
{
    return m_lists[(i >= 0 && i < kListCount) ? i : 0];
}

std::vector<tagQuickChatRes>& CQuickChatWiew::GetList(int i)
{
    return m_lists[(i >= 0 && i < kListCount) ? i : 0];
}
