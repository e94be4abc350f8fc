// CZuvGameClientView: the my-guesses page (page 7), its opening and the frame
// of the page: background, gold, lottery tabs, filters and page number.
#include "platform/afx/CWinApp.h"

#include "view/CZuvGameClientView.h"
#include "view/CZuvGameClientViewMessages.h"
#include "view/CZuvGameClientViewText.h"
#include "view/ViewKindTable.h"

namespace {

// The tab of the my-guesses page for the page on screen: tabs 0..4 list the
// lottery kinds 3, 2, 4, 1 and 5.
uint16_t MyBetsTabForPage(int viewKind)
{
    if (const ViewKindInfo* info = ViewKindInfoFor(viewKind))
        return static_cast<uint16_t>(info->myBetsTab);
    if (viewKind == VIEW_MYGUESS)
        return 0;
    return viewKind < VIEW_3DCAI ? 3 : 2;
}

void SetShown(ZuvHgeButton* button, bool shown)
{
    if (button != nullptr)
        button->setVisible(shown);
}

// Draws the left or the right half of a two-state image.
void DrawImageHalf(gui::Graphics* g, ZuvHgeImage* image, int x, int y, bool rightHalf)
{
    if (image == nullptr)
        return;
    const int half = image->getWidth() / 2;
    g->drawImage(image, static_cast<float>(x), static_cast<float>(y), half, image->getHeight(),
                 rightHalf ? half : 0, 0, true);
}

} // namespace

void CZuvGameClientView::SendToDialog(UINT message)
{
    if (CWnd* dialog = AfxGetMainWnd())
        dialog->SendMessage(message, 0, 0);
}

void CZuvGameClientView::OpenMyGuessPage()
{
    ShowBetInputs(false);
    IssuePicker.setVisible(false);
    bt_return->setPosition(907, 5);

    for (uint8_t& mark : MyGuessTabMarks)
        mark = 0;
    MyBetsTab = MyBetsTabForPage(ViewKind);
    MyGuessFilterMarks[0] = 0;
    MyGuessFilterMarks[1] = 1;
    MyBetsFilter = 1;
    MyBetsPage = 1;
    // The Pai Lie San tab (4) has no tab image and no mark.
    if (MyBetsTab <= 3)
        MyGuessTabMarks[MyBetsTab] = 1;

    SendToDialog(WM_QUERY_MY_BETS);
    SetViewKind(VIEW_MYGUESS);

    SetShown(bt_3D, false);
    SetShown(bt_shishicai, false);
    SetShown(bt_kuaisan, false);
    SetShown(bt_myguess, false);
    SetShown(bt_return, true);
    SetShown(bt_mycaizirpa, false);
    SetShown(bt_BetOK, false);
    SetShown(BT_WangQiHuigu, false);
    SetShown(BT_WanFaShuoMing, false);
    SetShown(bt_AccoseOdds, false);
    SetShown(bt_refer, true);
    SetShown(bt_upPage, true);
    SetShown(bt_downPage, true);
    bt_upPage->setEnabled(true);
    bt_downPage->setEnabled(true);
    ClaimAllowed = 1;
    PagingAllowed = 1;
    SetShown(bt_YuTou, false);
    SetShown(bt_BeiTou, false);
}

void CZuvGameClientView::DrawMyGuessPage(gui::Graphics* g)
{
    if (GameResource.BG_MG != nullptr)
        g->drawImage(GameResource.BG_MG, 0, 0, true);

    // The player's gold; on the Chongqing tab the room's selector decides the field.
    if (const tagUserData* user = GetUserInfo(GetOwnChairID())) {
        if (RoomGoldField == 5)
            PlayerGold = user->lRoomGold;
        else if (MyBetsTab == 1)
            PlayerGold = RoomGoldField != 0 ? user->lRoomGold : user->lGold;
        else
            PlayerGold = user->lGold;
        CString gold;
        gold.Format("%d", PlayerGold);
        ViewDrawText(GameResource.TitleFont, g, gold, 740, 15, 0);
    }

    // Lottery tabs: the left half for the marked tab, the right half for the others.
    for (int i = 0; i < 4; ++i) {
        const bool marked = MyGuessTabMarks[i] != 0;
        DrawImageHalf(g, MyGuessTabImages[i], 5 + 142 * i, 74, !marked);
        if (marked)
            MyBetsTab = static_cast<uint16_t>(i);
    }

    // Filters: the right half for the marked filter, the left half for the other.
    DrawImageHalf(g, MyGuessFilterImages[0], 66, 171, MyGuessFilterMarks[0] != 0);
    DrawImageHalf(g, MyGuessFilterImages[1], 196, 171, MyGuessFilterMarks[1] != 0);

    CString page;
    page.Format("%d", MyBetsPage);
    ViewDrawText(GameResource.WhiteFont18, g, page, MyBetsPage > 9 ? 445 : 450, 675, 0);

    if (!MyBetsRequested)
        return;
    // The record rows of the page come with the page's list work.
}
