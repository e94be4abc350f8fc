/*
 * Builds a hidden pop-up whose text box sits in a scroll area over a background image.
 * InitResource creates the widgets and reads PosX and PosY once, so the owner sets both before
 * calling it. AddText then appends lines and keeps the newest in view, while the box's button
 * clears the text and hides it.
 */
#include "view/CTiShiScollWiew.h"

#include "platform/tablehost/CGlobalUnits.h"

CTiShiScollWiew::CTiShiScollWiew() = default;

CTiShiScollWiew::~CTiShiScollWiew() = default;

void CTiShiScollWiew::InitResource()
{
    BackgroundImage = Own(new ZuvHgeImage("Morvaleth/Image/BetInfoMation.png", true));
    ScrollBarImage = Own(new ZuvHgeImage(ScrollBarImagePath.GetString(), true));

    CloseButton = Own(new ZuvHgeButton(this, IDC_TISHI_CLOSE, "Morvaleth/Image/bt_BetInfoMation.png", 130, 160, true));
    CloseButton->setVisible(true);

    ResultTextBox = Own(new ZuvHgeTextBox());
    TextFont = Own(new ZuvHgeFont("宋体", 12, 0, 0, 0));
    TextFont->SetColor(gui::Color(0, 255, 0), -1);
    ResultTextBox->setFont(TextFont);

    ScrollArea = Own(new ZuvHgeScrollArea(ResultTextBox));
    ScrollArea->setSize(310, 75);
    ScrollArea->SetImg(ScrollBarImage);
    ScrollArea->mScrollRepeat = 5;
    // Read after setFont, so that one scroll step matches a line in the font the box really uses.
    ScrollArea->mScrollStep = ResultTextBox->GetLineHeight();
    add(ScrollArea, 25, 70);

    setSize(BackgroundImage->getWidth(), BackgroundImage->getHeight());
    setPosition(PosX, PosY);
    if (auto* top = CGlobalUnits::GetTopWindow()) top->add(this);
    setVisible(false);
}

void CTiShiScollWiew::AddText(CStringW text, gui::Color color)
{
    // Text that arrives before InitResource is dropped, because the box does not exist yet.
    if (ResultTextBox == nullptr) return;
    ResultTextBox->addStr(text.str(), color, 0, gui::Color(255, 255, 255, 255));
    // A new line is scrolled into view.
    if (ScrollArea != nullptr) ScrollArea->setVerticalScrollAmount(ScrollArea->getVerticalMaxScroll());
}

void CTiShiScollWiew::draw(gui::Graphics* graphics)
{
    // The background goes first; the base call then paints the children over it.
    if (BackgroundImage != nullptr) graphics->drawImage(BackgroundImage, 0, 0, true);
    ZuvHgeContainer::draw(graphics);
}

void CTiShiScollWiew::OnCommand(int id)
{
    if (id != IDC_TISHI_CLOSE) return;
    if (ResultTextBox != nullptr) ResultTextBox->setText(std::wstring());
    setVisible(false);
}

void CTiShiScollWiew::OnTimer(unsigned /*id*/)
{
}
