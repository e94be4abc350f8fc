// The game dialog on a lottery page, as the frame leaves it before the player
// bets: resources created, the page chosen, gold to spare, the sends recorded.
#pragma once

#include "tests/client/ClientFixture.h"

#include <string>
#include <vector>

#include "client/dialog/BetTables.h"
#include "client/protocol/GameProtocol.h"
#include "client/protocol/ReplyCodec.h"
#include "client/protocol/RequestCodec.h"
#include "client/tools/CTools.h"

class BetFixture : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        Room(2);
    }
    CZuvGameClientView& View() { return dlg->GameView; }

    // The page of a lottery with plenty of gold.
    void Page(int kind, int32_t gold = 1000000)
    {
        View().ViewKind = kind;
        View().PlayerGold = gold;
    }

    // WM_PLACE_BETS as the view sends it; the bets sent during the call.
    std::vector<BetMessage> Place()
    {
        channel.sent.clear();
        EXPECT_EQ(dlg->OnBetRequest(0, 0), 0);
        return SentBets();
    }
    std::vector<BetMessage> SentBets() const
    {
        std::vector<BetMessage> bets;
        for (const auto& s : channel.sent) {
            EXPECT_EQ(s.main, MAIN_CMD_GAME);
            EXPECT_EQ(s.sub, SUB_C_BET);
            EXPECT_EQ(s.bytes.size(), kBetMessageSize);
            BetMessage m;
            EXPECT_TRUE(protocol::DecodeBetMessage(s.bytes, m));
            bets.push_back(m);
        }
        return bets;
    }

    // One result code from the server, as the frame delivers it.
    bool Reply(int32_t code)
    {
        const std::vector<BYTE> bytes = protocol::EncodeResultCode(code);
        return dlg->OnGameMessage(SUB_S_BET_RESULT, bytes.data(), static_cast<WORD>(bytes.size()));
    }

    // The summary as the notice box shows it: wrapped to 290 pixels with the
    // width of "B" in the notice font (or the small one).
    std::string Wrapped(const char* text, bool small = false)
    {
        ZuvHgeFont* font = small ? View().NoticeSmallFont : View().NoticeFont;
        EXPECT_NE(font, nullptr);
        return CTools().WrapText(text, 290, font->getWidth("B")).str();
    }
    // No line feeds: the text as built, before wrapping.
    static std::string Unwrapped(const CString& text)
    {
        std::string s = text.str();
        std::erase(s, '\n');
        return s;
    }

    bool NoticeUp() { return View().NoticeShown != 0 && View().NoticeButton->isVisible(); }
    void DismissNotice()
    {
        View().NoticeShown = 0;
        View().NoticeText.Empty();
        View().NoticeButton->setVisible(false);
    }
};

// The bet list of the last issue, as the issue-bets reply leaves it.
inline void ListRows(CScrollWnd& list, int kind, const std::vector<tagBetRow>& rows)
{
    list.ListKind = kind;
    for (size_t i = 0; i < rows.size(); ++i) {
        list.BetTable[i] = rows[i];
        list.BetTable[i].nRowNo = static_cast<int32_t>(i);
    }
    list.BoxWnd->RowCount = static_cast<int32_t>(rows.size());
    list.FillBetRows();
}
