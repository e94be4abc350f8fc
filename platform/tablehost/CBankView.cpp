/*
 * Builds, once, a small pane with a single button and the font of its caption, and hands out one
 * shared instance.
 */
#include "platform/tablehost/CBankView.h"

#include "gui/src/widgets/button.h"
#include "platform/tablehost/render/ZuvHgeFont.h"

CBankView::CBankView() = default;

CBankView::~CBankView()
{
    // The button goes before the font it was given.
    delete m_bankButton;
    delete m_font;
}

CBankView* CBankView::GetInstance()
{
    static CBankView* bank = [] {
        auto* b = new CBankView();   // lives until the process ends
        b->InitResource();
        return b;
    }();
    return bank;
}

void CBankView::InitResource()
{
    // The button marks a finished set-up; a second run would leak it and the font.
    if (m_bankButton != nullptr)
        return;
    setSize(60, 24);
    m_font = new ZuvHgeFont("宋体", 12, 0, 0, 0);
    m_font->SetColor(gui::Color(0, 0, 0, 255), -1);
    m_bankButton = new gui::Button("银行");
    m_bankButton->setSize(56, 20);
    m_bankButton->setFont(m_font);
    m_bankButton->setFocusable(false);
    add(m_bankButton, 2, 2);
}
