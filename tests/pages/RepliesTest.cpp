// The answers to the queries: a page of own bets, a page of past draws, a claim
// result and the bets of the previous issue, decoded into the view's rows.
#include "tests/pages/PagesFixture.h"

namespace {

using Replies = PagesTest;

// Feeds encoded answers to the dialog's message handler and reads back what the view holds. A test
// puts the view on a page or tab with OnRoom, builds records, encodes them and delivers them under
// sub-command 11, 12, 13 or 14; no server takes part. The page or tab on screen decides how an
// answer is decoded and whether it is stored. List answers are cut to whole records and to the
// rows there are, and a new one replaces the last; a claim result must have its exact size.
std::vector<BYTE> MyBets(const std::vector<tagMyBetRecord>& records)
{
    return protocol::EncodeMyBetList(records);
}

// ---- Own bets (sub-command 11) ------------------------------------------------

TEST_F(Replies, MyBetsFillTheRowsAndSkipRecordsWithoutTimeOrIssue)
{
    OnRoom(10);
    std::vector<tagMyBetRecord> records;
    for (int i = 0; i < 10; ++i)
        records.push_back(MyBet(100 + i, "20261219042"));
    // The refused record keeps its place: row 2 stays empty, record 3 still lands in row 3, and
    // the count is 9. A used row can therefore lie beyond the count, and the rows have to be
    // walked by index up to ten.
    records[2].szIssue.Set("7");   // one character: refused
    View().MyBetsTab = 1;
    ASSERT_TRUE(Deliver(11, MyBets(records)));
    CZuvGameClientView& v = View();
    EXPECT_EQ(v.MyBetsCount, 9);
    for (int i = 0; i < 10; ++i) {
        if (i == 2) {
            const tagMyBetRow empty{};
            // The whole row is compared as bytes, so a record that was copied in part before it
            // was refused would show.
            EXPECT_EQ(std::memcmp(&v.MyBetRecords[2], &empty, sizeof empty), 0);
            continue;
        }
        EXPECT_EQ(v.MyBetRecords[i].dwRecordID, 100u + i) << i;
        EXPECT_EQ(FieldOf(v.MyBetRecords[i].szIssue), "20261219042") << i;
    }

    // A bet time of one character is refused the same way.
    records[2].szIssue.Set("20261219042");
    records[5].szBetTime.Set("8");
    // The second answer moves the gap from row 2 to row 5. Row 5 held record 105 before, so its
    // zero id shows that old rows are cleared and not just skipped.
    ASSERT_TRUE(Deliver(11, MyBets(records)));
    EXPECT_EQ(v.MyBetsCount, 9);
    EXPECT_EQ(v.MyBetRecords[2].dwRecordID, 102u);
    EXPECT_EQ(v.MyBetRecords[5].dwRecordID, 0u);
}

TEST_F(Replies, MyBetRowTakesEveryFieldAndTheDrawnDigitsAsNumbers)
{
    OnRoom(10);
    // The values differ from field to field, so that two fields swapped in decoding would be
    // noticed. The id has its top bit set and the amount is negative, which checks the unsigned
    // and the signed reading.
    tagMyBetRecord r = MyBet(0xA1B2C3D4, "2026353", "1,*,7", 2);
    // Nineteen characters and the terminator fill the 20-byte field exactly.
    r.szBetTime.Set("2026-12-19 08:30:15");
    r.nAmount = -5;
    r.nBetCount = 200;
    r.fOdds = 1.95f;
    r.szDrawNumbers.Set("1,4,7");
    r.wDrawn = 1;
    r.cbWon = 1;
    r.cbClaimed = 1;
    r.wPosition = 3;
    r.wAttribute = 6;
    View().MyBetsTab = 3;
    ASSERT_TRUE(Deliver(11, MyBets({r})));
    const tagMyBetRow& row = View().MyBetRecords[0];
    EXPECT_EQ(row.dwRecordID, 0xA1B2C3D4u);
    EXPECT_EQ(FieldOf(row.szBetTime), "2026-12-19 08:30:15");
    EXPECT_EQ(FieldOf(row.szIssue), "2026353");
    EXPECT_EQ(FieldOf(row.szNumbers), "1,*,7");
    EXPECT_EQ(row.wBetType, 2);
    EXPECT_EQ(row.nAmount, -5);
    EXPECT_EQ(row.nBetCount, 200);
    EXPECT_FLOAT_EQ(row.fOdds, 1.95f);
    EXPECT_EQ(row.wDrawn, 1);
    EXPECT_EQ(row.cbWon, 1);
    EXPECT_EQ(row.cbClaimed, 1);
    EXPECT_EQ(row.wPosition, 3);
    EXPECT_EQ(row.wAttribute, 6);
    // The text 1,4,7 becomes three numbers, and the two places that a three-digit draw does not
    // use read zero.
    EXPECT_EQ((std::vector<int>(row.nDrawnDigits, row.nDrawnDigits + 5)), (std::vector<int>{1, 4, 7, 0, 0}));
    EXPECT_EQ(View().MyBetsCount, 1);
}

TEST_F(Replies, MyBetDrawnDigitsFollowTheTabAndThePaiLieSanTabKeepsNoAttribute)
{
    const struct {
        int tab;
        std::vector<int> digits;
        WORD attribute;
    } cases[] = {{0, {1, 2, 3, 4, 5}, 3}, {1, {1, 2, 3, 4, 5}, 3}, {2, {1, 2, 3, 0, 0}, 3},
                 {3, {1, 2, 3, 0, 0}, 3}, {4, {1, 2, 3, 0, 0}, 0}};
    OnRoom(10);
    for (const auto& c : cases) {
        tagMyBetRecord r = MyBet(1, "20261219042");
        r.szDrawNumbers.Set("1,2,3,4,5");
        r.wAttribute = 3;
        View().MyBetsTab = static_cast<uint16_t>(c.tab);
        ASSERT_TRUE(Deliver(11, MyBets({r})));
        const tagMyBetRow& row = View().MyBetRecords[0];
        EXPECT_EQ(std::vector<int>(row.nDrawnDigits, row.nDrawnDigits + 5), c.digits) << c.tab;
        EXPECT_EQ(row.wAttribute, c.attribute) << c.tab;
    }
}

TEST_F(Replies, MyBetsAreCutToTenWholeRecords)
{
    OnRoom(10);
    std::vector<tagMyBetRecord> records;
    for (int i = 0; i < 12; ++i)
        records.push_back(MyBet(i + 1, "2026001"));
    std::vector<BYTE> bytes = MyBets(records);
    ASSERT_TRUE(Deliver(11, bytes));
    // Twelve records arrive for ten rows; the first ten are kept in order, so the last row holds
    // id 10.
    EXPECT_EQ(View().MyBetsCount, 10);
    EXPECT_EQ(View().MyBetRecords[9].dwRecordID, 10u);

    // Two records and a remainder of 107 bytes: two rows.
    bytes.resize(2 * 108 + 107);
    ASSERT_TRUE(Deliver(11, bytes));
    EXPECT_EQ(View().MyBetsCount, 2);
    EXPECT_EQ(View().MyBetRecords[2].dwRecordID, 0u);

    // Nothing at all.
    EXPECT_TRUE(dlg->OnGameMessage(11, nullptr, 0));
    EXPECT_TRUE(Deliver(11, {}));
    EXPECT_EQ(View().MyBetsCount, 0);
}

TEST_F(Replies, EveryMyBetsAnswerMakesThePageAnew)
{
    // The server answering twice, or unasked: the count stays that of one page.
    OnRoom(10);
    std::vector<tagMyBetRecord> records;
    for (int i = 0; i < 10; ++i)
        records.push_back(MyBet(i + 1, "2026001"));
    ASSERT_TRUE(Deliver(11, MyBets(records)));
    ASSERT_TRUE(Deliver(11, MyBets(records)));
    EXPECT_EQ(View().MyBetsCount, 10);
    // A shorter page after a full one: row 1 must lose its old bet, or it would still be there
    // behind a count of 1.
    ASSERT_TRUE(Deliver(11, MyBets({MyBet(55, "2026002")})));
    EXPECT_EQ(View().MyBetsCount, 1);
    EXPECT_EQ(View().MyBetRecords[0].dwRecordID, 55u);
    EXPECT_EQ(View().MyBetRecords[1].dwRecordID, 0u);
}

TEST_F(Replies, MyBetsOnAnUnknownTabStoreNothing)
{
    OnRoom(10);
    View().MyBetsTab = 6;
    // A mark left in the first row. It survives the answer, so on a tab outside the known ones the
    // rows are neither filled nor cleared, though the message still counts as handled.
    View().MyBetRecords[0].dwRecordID = 9;
    EXPECT_TRUE(Deliver(11, MyBets({MyBet(1, "2026001")})));
    EXPECT_EQ(View().MyBetRecords[0].dwRecordID, 9u);
    EXPECT_EQ(View().MyBetsCount, 0);
}

TEST_F(Replies, MyBetTextsThatFillTheirFieldAreKeptWithinIt)
{
    OnRoom(10);
    tagMyBetRecord r = MyBet(1, "x");
    // With all 20 bytes used there is no end mark, so the text has to be read by the field's
    // length. FieldOf stops at that length too.
    std::memset(r.szIssue.bytes, '9', 20);      // no terminator
    std::memset(r.szBetTime.bytes, 'T', 20);
    ASSERT_TRUE(Deliver(11, MyBets({r})));
    const tagMyBetRow& row = View().MyBetRecords[0];
    EXPECT_EQ(FieldOf(row.szIssue), std::string(20, '9'));
    EXPECT_EQ(FieldOf(row.szBetTime), std::string(20, 'T'));
    // The neighbouring text is still its own, so the full fields did not run over into it.
    EXPECT_EQ(FieldOf(row.szNumbers), "5");
    EXPECT_EQ(View().MyBetsCount, 1);
}

// ---- Past draws (sub-command 12) ---------------------------------------------

TEST_F(Replies, HistoryShowsElevenDrawsAndTheFirstFiveCharactersOfTheDrawTime)
{
    OnRoom(2);
    std::vector<tagDrawRecord> records;
    // Issues 100 to 111 are sent for eleven rows: index 10 shows 110, and 111 is dropped.
    for (int i = 0; i < 12; ++i)
        records.push_back(DrawRecord(("20261219" + std::to_string(100 + i)).c_str(), "1,2,3,4,5", "08:30:45"));
    ASSERT_TRUE(Deliver(12, protocol::EncodeDrawHistoryList(records)));
    CZuvGameClientView& v = View();
    EXPECT_EQ(v.HistoryCount, 11);
    EXPECT_EQ(v.HistoryIssueTexts[0], "20261219100");
    EXPECT_EQ(v.HistoryIssueTexts[10], "20261219110");
    EXPECT_EQ(v.HistoryNumberTexts[3], "1.2.3.4.5");
    // The time 08:30:45 is cut to hours and minutes.
    EXPECT_EQ(v.HistoryExtraTexts[10], "08:30");
}

TEST_F(Replies, HistoryRowsFollowTheLotteryOnScreen)
{
    const struct {
        int kind;
        const char* numbers;
        const char* shown;
        const char* extra;
    } cases[] = {{1, "3,0,9", "3.0.9", ""},           {2, "1,2,3,4,5", "1.2.3.4.5", "21:05"},
                 {3, "9,8,7,6,5", "9.8.7.6.5", "21:05"}, {4, "4,4,4", "4.4.4", "21:05"},
                 {5, "0,0,1", "0.0.1", ""},           {2, "3,4", "3.4.0.0.0", "21:05"},
                 {1, "x", "0.0.0", ""},               {3, "", "0.0.0.0.0", "21:05"}};
    for (const auto& c : cases) {
        // From the second case on, OnRoom starts from a new dialog, so no text of the case before
        // can pass for a result.
        OnRoom(c.kind);
        ASSERT_TRUE(Deliver(12, protocol::EncodeDrawHistoryList(
                                    std::vector<tagDrawRecord>{DrawRecord("2026001", c.numbers, "21:05:00")})));
        EXPECT_EQ(View().HistoryNumberTexts[0], c.shown) << c.kind << " " << c.numbers;
        EXPECT_EQ(View().HistoryExtraTexts[0], c.extra) << c.kind;
        EXPECT_EQ(View().HistoryIssueTexts[0], "2026001");
        EXPECT_EQ(View().HistoryCount, 1);
    }
}

TEST_F(Replies, HistoryOffTheLotteryPagesIsNotStored)
{
    OnRoom(2);
    // Neither page has a history to fill. The answer is taken as handled, but count and texts stay
    // empty.
    for (int page : {6, 7}) {
        View().SetViewKind(page);
        EXPECT_TRUE(Deliver(12, protocol::EncodeDrawHistoryList(
                                    std::vector<tagDrawRecord>{DrawRecord("2026001", "1,2,3", "21:05")})));
        EXPECT_EQ(View().HistoryCount, 0);
        EXPECT_TRUE(View().HistoryIssueTexts[0].IsEmpty());
    }
}

TEST_F(Replies, EveryHistoryAnswerCountsItsOwnRows)
{
    OnRoom(4);
    const std::vector<tagDrawRecord> page(11, DrawRecord("2026121901", "1,2,3", "08:00"));
    ASSERT_TRUE(Deliver(12, protocol::EncodeDrawHistoryList(page)));
    ASSERT_TRUE(Deliver(12, protocol::EncodeDrawHistoryList(page)));
    // The count is that of the latest answer, 11 and not 22.
    EXPECT_EQ(View().HistoryCount, 11);
    ASSERT_TRUE(Deliver(12, {}));
    EXPECT_EQ(View().HistoryCount, 0);
}

TEST_F(Replies, HistoryTextsWithoutTerminatorStayWithinTheirField)
{
    OnRoom(3);
    tagDrawRecord r;
    std::memset(r.szIssue.bytes, '2', 20);
    std::memset(r.szNumbers.bytes, '1', 20);
    std::memset(r.szDrawTime.bytes, ':', 20);
    ASSERT_TRUE(Deliver(12, protocol::EncodeDrawHistoryList(std::vector<tagDrawRecord>{r})));
    // Twenty characters without an end mark are kept whole, and nothing is read past them.
    EXPECT_EQ(View().HistoryIssueTexts[0], CString(std::string(20, '2').c_str()));
    // The cut goes by position and does not check that the text is a time.
    EXPECT_EQ(View().HistoryExtraTexts[0], ":::::");
}

// ---- Claim results (sub-command 13) --------------------------------------------

TEST_F(Replies, ClaimResultOfAnotherSizeIsRefusedWhole)
{
    OnRoom(10);
    // A result is one 32-bit code, so the accepted size is four bytes. Unlike the lists, where a
    // remainder is ignored, a longer message is refused as a whole, with no notice shown.
    for (size_t size : {0u, 2u, 3u, 5u, 8u}) {
        std::vector<BYTE> bytes(size, 0);
        EXPECT_FALSE(Deliver(13, bytes)) << size;
    }
    EXPECT_EQ(View().NoticeShown, 0);
    EXPECT_TRUE(View().NoticeText.IsEmpty());
}

TEST_F(Replies, ClaimResultsBecomeNoticesAndASuccessMarksTheRow)
{
    const struct {
        int32_t code;
        const char* text;
        // Code 0 is success and -1 means the prize was claimed before; any other value tried here,
        // positive or negative, gives the general error text.
        bool claimed;
    } cases[] = {{0, "已成功领取", true}, {-1, "已经领取过", false}, {1, "异常", false},
                 {3, "异常", false},       {-2, "异常", false}};
    OnRoom(10);
    CZuvGameClientView& v = View();
    for (int tab = 0; tab < 4; ++tab) {
        for (const auto& c : cases) {
            // Each case starts from the opposite of what it expects: no notice, its button hidden,
            // both layout flags set, the row unclaimed with a usable button. What is found
            // afterwards was done by this answer.
            v.MyBetRecords[7].cbClaimed = 0;
            v.NoticeShown = 0;
            v.NoticeText.Empty();
            v.MyBetsTab = static_cast<uint16_t>(tab);
            // The answer holds a code and no row; the row it applies to is the one noted when the
            // claim was made.
            v.ClaimRow = 7;
            v.AcceptPrizeButtons[7]->setVisible(true);
            v.AcceptPrizeButtons[7]->setEnabled(true);
            v.NoticeButton->setVisible(false);
            v.NoticeSmall = v.NoticeRaised = 1;
            ASSERT_TRUE(Deliver(13, protocol::EncodeResultCode(c.code)));
            EXPECT_EQ(v.NoticeText, c.text) << tab << " " << c.code;
            EXPECT_EQ(v.NoticeShown, 1);
            EXPECT_TRUE(v.NoticeButton->isVisible());
            EXPECT_EQ(v.NoticeSmall, 0);
            EXPECT_EQ(v.NoticeRaised, 0);
            // Only success hides and disables the button. After -1 the row also stays unmarked and
            // its button usable.
            EXPECT_EQ(v.AcceptPrizeButtons[7]->isVisible(), !c.claimed);
            EXPECT_EQ(v.AcceptPrizeButtons[7]->isEnabled(), !c.claimed);
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(v.MyBetRecords[i].cbClaimed, i == 7 && c.claimed ? 1 : 0) << i;
        }
    }
}

TEST_F(Replies, ClaimResultOnThePaiLieSanTabChangesNothing)
{
    OnRoom(10);
    CZuvGameClientView& v = View();
    // A success code is sent, the one that would mark the row on tabs 0 to 3; here it is accepted
    // without a mark or a notice.
    for (int tab : {4, 5}) {
        v.MyBetsTab = static_cast<uint16_t>(tab);
        v.ClaimRow = 1;
        EXPECT_TRUE(Deliver(13, protocol::EncodeResultCode(0)));
        EXPECT_EQ(v.MyBetRecords[1].cbClaimed, 0);
        EXPECT_EQ(v.NoticeShown, 0);
        EXPECT_TRUE(v.NoticeText.IsEmpty());
    }
}

// ---- Bets of the previous issue (sub-command 14) ---------------------------------

TEST_F(Replies, IssueBetsFillTheBetListAndItsRows)
{
    OnRoom(1);
    // The last record has another issue than the first two, which shows which of them gives the
    // header.
    std::vector<tagIssueBet> records = {IssueBet("2026352", "", 6, 3), IssueBet("2026352", "3,*,5", 2, 1),
                                        IssueBet("2026353", "1,2", 4, 7)};
    records[0].wPosition = 1;
    records[0].wAttribute = 1;
    records[2].fOdds = 3.2f;
    CScrollWnd& list = View().BetListWnd;
    list.setVisible(true);   // as the view shows it with the query
    ASSERT_TRUE(Deliver(14, protocol::EncodeIssueBetList(records)));
    EXPECT_EQ(list.BoxWnd->RowCount, 3);
    EXPECT_EQ(list.HeaderText, "2026353");   // the last record's issue
    EXPECT_EQ(list.BetTable[0].wBetType, 6);
    EXPECT_EQ(list.BetTable[0].wPosition, 1);
    EXPECT_EQ(list.BetTable[0].wAttribute, 1);
    EXPECT_EQ(list.BetTable[0].nBetCount, 3);
    EXPECT_EQ(FieldOf(list.BetTable[1].szNumbers), "3,*,5");
    EXPECT_EQ(FieldOf(list.BetTable[2].szIssue), "2026353");
    EXPECT_FLOAT_EQ(list.BetTable[2].fOdds, 3.2f);
    EXPECT_EQ(FieldOf(list.BetTable[2].szDrawNumbers), "");
    for (int i = 0; i < 3; ++i) {
        // Row number and index both count from 0 in the order of the records.
        EXPECT_EQ(list.BetTable[i].nRowNo, i);
        EXPECT_EQ(list.BoxWnd->RowIndex[i], i);
    }
    // The list was laid out and its rows made.
    EXPECT_TRUE(list.BoxWnd->isVisible());
    EXPECT_TRUE(list.BoxWnd->DeleteButtons[2]->isVisible());
    EXPECT_EQ(list.BoxWnd->ShownCell(0, 0), "大小");
    EXPECT_EQ(list.BoxWnd->ShownCell(0, 1), "百位,单");
    EXPECT_EQ(list.BoxWnd->ShownCell(1, 1), "二字定位:百位3号;个位5号;");
    // Seven bets at 10000 each.
    EXPECT_EQ(list.BoxWnd->ShownCell(2, 2), "70000");
}

TEST_F(Replies, IssueBetsDrawnNumbersComeFromTheLastRecord)
{
    const struct {
        int kind;
        const char* lastDraw;
        BYTE known;
        std::vector<int> numbers;
    } cases[] = {{2, "", 0, {0, 0, 0, 0, 0, 0, 0, 0}},
                 {2, "1,2,3,4,5", 1, {1, 2, 3, 4, 5, 0, 0, 0}},
                 {3, "9,8,7,6,5", 1, {9, 8, 7, 6, 5, 0, 0, 0}},
                 {1, "4,5,6", 1, {0, 0, 0, 0, 0, 4, 5, 6}},
                 {4, "7,8,9", 1, {0, 0, 0, 0, 0, 7, 8, 9}},
                 {4, "", 0, {0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const auto& c : cases) {
        OnRoom(c.kind);
        CScrollWnd& list = View().BetListWnd;
        std::vector<tagIssueBet> records = {IssueBet("1", "1", 1, 1, ""), IssueBet("1", "2", 1, 1, c.lastDraw)};
        ASSERT_TRUE(Deliver(14, protocol::EncodeIssueBetList(records)));
        EXPECT_EQ(list.DrawnKnown, c.known) << c.kind << " " << c.lastDraw;
        EXPECT_EQ(std::vector<int>(list.DrawnNumbers, list.DrawnNumbers + 8), c.numbers) << c.kind;
    }

    // A draw on an earlier record does not count when the last has none.
    OnRoom(2);
    // The first record has a full draw, so a decoder that took any draw it met would set the flag.
    std::vector<tagIssueBet> records = {IssueBet("1", "1", 1, 1, "1,1,1,1,1"), IssueBet("1", "2", 1, 1, "")};
    ASSERT_TRUE(Deliver(14, protocol::EncodeIssueBetList(records)));
    EXPECT_EQ(View().BetListWnd.DrawnKnown, 0);
}

TEST_F(Replies, IssueBetsAreCutToTwentyRowsAndCountedAfresh)
{
    OnRoom(3);
    std::vector<tagIssueBet> records;
    for (int i = 0; i < 25; ++i)
        records.push_back(IssueBet("20261219001", "1", 1, i + 1));
    CScrollWnd& list = View().BetListWnd;
    list.setVisible(true);
    ASSERT_TRUE(Deliver(14, protocol::EncodeIssueBetList(records)));
    EXPECT_EQ(list.BoxWnd->RowCount, 20);
    // The first twenty of the 25 are kept: index 19 holds the record with count 20.
    EXPECT_EQ(list.BetTable[19].nBetCount, 20);
    // The same answer again does not count its rows twice.
    ASSERT_TRUE(Deliver(14, protocol::EncodeIssueBetList(records)));
    EXPECT_EQ(list.BoxWnd->RowCount, 20);
    // A remainder is ignored; nothing at all still lays the list out.
    std::vector<BYTE> bytes = protocol::EncodeIssueBetList(records);
    // That is 151 bytes: one record of 76 and a rest of 75, one byte short of the next.
    bytes.resize(76 + 75);
    ASSERT_TRUE(Deliver(14, bytes));
    EXPECT_EQ(list.BoxWnd->RowCount, 1);
    // Hidden first, so that being visible afterwards can come from nothing but the empty answer.
    list.BoxWnd->setVisible(false);
    ASSERT_TRUE(Deliver(14, {}));
    EXPECT_EQ(list.BoxWnd->RowCount, 0);
    EXPECT_TRUE(list.BoxWnd->isVisible());
}

TEST_F(Replies, PaiLieSanIssueBetsLandInAtMostTenRowsOfThePage)
{
    OnRoom(5);
    std::vector<tagIssueBet> records;
    for (int i = 0; i < 15; ++i) {
        // The last record carries the draw for the list, although it lies beyond the ten rows of
        // the page.
        records.push_back(IssueBet("2026352", "1,2,3", 4, i + 1, i == 14 ? "3,5,7" : ""));
        records.back().wPosition = 2;
        records.back().fOdds = 0.5f + i;
    }
    records[3].szDrawNumbers.Set("9,9,9");
    CZuvGameClientView& v = View();
    // A digit that no draw in this test contains, so a row that was written can be told from one
    // left alone.
    for (tagMyBetRow& row : v.MyBetRecords)
        row.nDrawnDigits[0] = 4;
    ASSERT_TRUE(Deliver(14, protocol::EncodeIssueBetList(records)));
    CScrollWnd& list = v.BetListWnd;
    EXPECT_EQ(list.BoxWnd->RowCount, 15);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(FieldOf(v.MyBetRecords[i].szIssue), "2026352") << i;
        EXPECT_EQ(FieldOf(v.MyBetRecords[i].szNumbers), "1,2,3");
        EXPECT_EQ(v.MyBetRecords[i].wBetType, 4);
        EXPECT_EQ(v.MyBetRecords[i].nBetCount, i + 1);
        EXPECT_EQ(v.MyBetRecords[i].wPosition, 2);
        // Without a draw the digits are left as they were.
        EXPECT_EQ(v.MyBetRecords[i].nDrawnDigits[0], i == 3 ? 9 : 4);
    }
    for (int i = 0; i < 15; ++i) {
        // On this page the list's table receives the odds of all fifteen records, while counts and
        // number texts go to the page's rows and stay empty in the table.
        EXPECT_FLOAT_EQ(list.BetTable[i].fOdds, 0.5f + i);
        EXPECT_EQ(list.BetTable[i].nBetCount, 0);
        EXPECT_EQ(FieldOf(list.BetTable[i].szNumbers), "");
    }
    EXPECT_EQ(list.DrawnKnown, 1);
    EXPECT_EQ(list.HeaderText, "2026352");
}

TEST_F(Replies, IssueBetsOffTheLotteryPagesAreNotStored)
{
    OnRoom(3);
    CScrollWnd& list = View().BetListWnd;
    list.setVisible(true);
    for (int page : {6, 7}) {
        View().SetViewKind(page);
        list.BoxWnd->setVisible(false);
        EXPECT_TRUE(Deliver(14, protocol::EncodeIssueBetList(std::vector<tagIssueBet>{IssueBet("9", "1", 1, 1, "1,2,3,4,5")})));
        EXPECT_EQ(list.BoxWnd->RowCount, 0);
        EXPECT_EQ(list.BetTable[0].nBetCount, 0);
        // The flag follows the draw in the answer even though no row is stored, so it must not be
        // read as a sign that the list has bets.
        EXPECT_EQ(list.DrawnKnown, 1);
        // Without stored rows the list is not laid out either, so the box hidden above stays
        // hidden.
        EXPECT_FALSE(list.BoxWnd->isVisible());
        EXPECT_EQ(View().MyBetRecords[0].szIssue[0], 0);
    }
}

TEST_F(Replies, AnAnswerLandsOnThePageOnScreenWhenItArrives)
{
    // Asked on the Chongqing page, answered on the 3D page.
    OnRoom(2);
    View().HistoryPage = 1;
    dlg->SendMessage(WM_QUERY_DRAW_HISTORY, 0, 0);
    // The page changes between question and answer. The five numbers and the time that arrive are
    // then cut to the 3D layout: three numbers and no time.
    dlg->SendMessage(WM_SELECT_3DCAI, 0, 0);
    ASSERT_TRUE(Deliver(12, protocol::EncodeDrawHistoryList(
                                std::vector<tagDrawRecord>{DrawRecord("20261219001", "1,2,3,4,5", "08:00")})));
    EXPECT_EQ(View().HistoryNumberTexts[0], "1.2.3");
    EXPECT_TRUE(View().HistoryExtraTexts[0].IsEmpty());
}

} // namespace
