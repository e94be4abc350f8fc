/*
 * Lays out a pane with a scrolled text box, an input edit and a row of buttons, and handles their
 * events in action. A line sent from the edit goes to PlaySay, which turns it from GBK into wide
 * characters, adds it in the colour of its kind and scrolls to the end. The constructor records
 * the object in a file-wide pointer, through which GetInstance finds it. The widgets exist only
 * after InitResource, which PlaySay calls itself if need be.
 */
#include "platform/tablehost/CChatWiew.h"

#include "gui/src/actionevent.h"
#include "gui/src/graphics.h"
#include "gui/src/widgets/button.h"
#include "platform/tablehost/CQuickChatWiew.h"
#include "platform/tablehost/WideGbk.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/ZuvHgeScrollArea.h"
#include "platform/tablehost/ZuvHgeTextBox.h"
#include "platform/tablehost/render/ZuvHgeFont.h"

namespace {
CChatWiew* g_chat = nullptr;
constexpr int kEditHeight = 20;
constexpr int kButtonWidth = 40;
}

CChatWiew::CChatWiew()
{
    // Set here and not in InitResource, so colours changed before the set-up survive it.
    m_colors[0] = gui::Color(255, 255, 0, 255);
    m_colors[1] = gui::Color(255, 255, 255, 255);
    m_colors[2] = gui::Color(0, 255, 0, 255);
    g_chat = this;
}

CChatWiew::~CChatWiew()
{
    // A pane made later may have taken over the pointer, so only the recorded one clears it.
    if (g_chat == this)
        g_chat = nullptr;
    delete m_quickChat;
    delete m_scroll;
    delete m_textBox;
    delete m_inputEdit;
    for (auto*& b : m_buttons)
        delete b;
    delete m_buttonFont;
}

CChatWiew* CChatWiew::GetInstance()
{
    return g_chat;
}

void CChatWiew::InitResource()
{
    if (m_textBox != nullptr)
        return;
    // If either side is zero, both are replaced.
    if (getWidth() == 0 || getHeight() == 0)
        setSize(220, 200);
    int w = getWidth();
    int h = getHeight();
    m_buttonFont = new ZuvHgeFont("宋体", 12, 0, 0, 0);
    m_buttonFont->SetColor(gui::Color(0, 0, 0, 255), -1);

    m_textBox = new ZuvHgeTextBox();
    m_textBox->SetMaxLines(200);
    m_scroll = new ZuvHgeScrollArea(m_textBox);
    // At 220 x 200 the scroll area is 150 high and the edit 88 wide, at (4, 176).
    m_scroll->setSize(w, h - kEditHeight - 30);
    add(m_scroll, 0, 0);

    m_inputEdit = new ZuvHgeEdit();
    m_inputEdit->setSize(w - 3 * kButtonWidth - 12, kEditHeight);
    m_inputEdit->SetMaxLength(120);
    m_inputEdit->setForegroundColor(gui::Color(255, 255, 255, 255));
    m_inputEdit->addActionListener(this);
    add(m_inputEdit, 4, h - kEditHeight - 4);

    static const char* const captions[kButtonCount] = {"发送", "清除", "快捷"};
    for (int i = 0; i < kButtonCount; ++i) {
        m_buttons[i] = new gui::Button(captions[i]);
        m_buttons[i]->setSize(kButtonWidth - 2, kEditHeight);
        m_buttons[i]->setFont(m_buttonFont);
        m_buttons[i]->setFocusable(false);
        m_buttons[i]->addActionListener(this);
        // Counted from the right edge: at width 220 the buttons stand at x 100, 140 and 180.
        add(m_buttons[i], w - (kButtonCount - i) * kButtonWidth, h - kEditHeight - 4);
    }
    m_quickChat = CreateQuickChatView();
    // A derived class may return null; the pane then works without the pop-up, and action tests
    // for it too.
    if (m_quickChat != nullptr) {
        m_quickChat->InitResource();
        m_quickChat->setVisible(false);
    }
}

void CChatWiew::draw(gui::Graphics* graphics)
{
    graphics->setColor(gui::Color(30, 20, 12, 200));
    graphics->fillRectangle(gui::Rectangle(0, 0, getWidth(), getHeight()));
    drawChildren(graphics);
}

CQuickChatWiew* CChatWiew::CreateQuickChatView()
{
    return new CQuickChatWiew();
}

void CChatWiew::OnCommand(int id)
{
    (void)id;
}

void CChatWiew::action(const gui::ActionEvent& event)
{
    gui::Widget* source = event.getSource();
    if (source == m_inputEdit || source == m_buttons[kSendButton]) {
        // With chat off or an empty edit the event ends here, and any typed text stays in the
        // edit.
        if (m_inputEdit != nullptr && m_usable && !m_inputEdit->getText().empty()) {
            // Said before the edit is cleared, since the text is read from it.
            PlaySay(2, m_inputEdit->getText().c_str());
            m_inputEdit->setText("");
        }
    } else if (source == m_buttons[kClearButton]) {
        if (m_textBox != nullptr)
            m_textBox->setText(std::wstring());
    } else if (source == m_buttons[kQuickButton]) {
        if (m_quickChat != nullptr)
            m_quickChat->setVisible(!m_quickChat->isVisible());
    } else {
        ZuvHgeContainer::action(event);
    }
}

void CChatWiew::PlaySay(int kind, const char* text)
{
    if (text == nullptr)
        return;
    if (kind < 0 || kind >= kSayKinds)
        kind = 0;
    if (m_textBox == nullptr)
        InitResource();
    m_textBox->addStr(WideGbk::FromGbk(text), m_colors[kind], 0, gui::Color(255, 255, 255, 255));
    // Keep the newest line in view.
    m_scroll->setVerticalScrollAmount(m_scroll->getVerticalMaxScroll());
}

// A kind out of range changes nothing here, while GetTextColor answers it with the colour of kind
// 0.
void CChatWiew::SetTextColor(int kind, const gui::Color& color)
{
    if (kind >= 0 && kind < kSayKinds)
        m_colors[kind] = color;
}

const gui::Color& CChatWiew::GetTextColor(int kind) const
{
    // The reference points into m_colors, so a later SetTextColor shows through it.
    return m_colors[(kind >= 0 && kind < kSayKinds) ? kind : 0];
}
