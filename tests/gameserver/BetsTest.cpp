// Bets, settlement, claims and the pages of the player's bets, past draws and
// the bets of one issue, through the server's channel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "client/protocol/ReplyCodec.h"
#include "client/protocol/RequestCodec.h"
#include "platform/gameserver/BetBook.h"
#include "tests/gameserver/ServerHarness.h"

namespace {

// Changes the starting gold alone and keeps the harness defaults for the rest, so tests with other
// balances still run on the same clock and issue lengths.
GameServerOptions WithGold(int64_t gold)
{
    GameServerOptions o = ServerHarness::DefaultOptions();
    o.startGold = gold;
    return o;
}

constexpr uint16_t kDanZhu = BET_TYPE_DANZHU;
constexpr uint16_t kDingWei = BET_TYPE_DINGWEI;
constexpr uint16_t kZuSan = BET_TYPE_ZUSAN;
constexpr uint16_t kZuLiu = BET_TYPE_ZULIU;
constexpr uint16_t kLiangMa = BET_TYPE_LIANGMA;
constexpr uint16_t kDaXiao = BET_TYPE_DAXIAO;

}  // namespace

TEST(Bets, ABatchIsAnsweredOneCodePerBetInOrder)
{
    // The balance is chosen so that the accepted bets below use it up to the last allowed stake;
    // changing it or any accepted count shifts the gold results at the end of the list.
    ServerHarness h(WithGold(3000000));
    h.Select(2);
    // Drops what selecting the lottery sent, so that the replies counted later are bet results
    // alone.
    h.Take();
    // One second in, issue 050 is closed but its draw is still to come at 5000 ms, which gives the
    // closed-but-undrawn case below.
    h.AdvanceTo(1000);
    const std::string open = "20150105051";
    struct Step {
        BetMessage bet;
        int32_t code;
        const char* why;
    };
    // The order of the steps matters: each accepted bet lowers the gold and adds to the total of
    // its play, and later steps rely on both.
    std::vector<Step> steps;
    auto add = [&](BetMessage b, int32_t code, const char* why) { steps.push_back({b, code, why}); };
    add(h.MakeBet(2, open, "3", 5, kDanZhu, 1), BET_RESULT_OK, "a digit on the open issue");
    add(h.MakeBet(2, "20150105050", "3", 1, kDanZhu, 1), BET_RESULT_PLAYING, "closed, being drawn");
    add(h.MakeBet(2, "20150105040", "3", 1, kDanZhu, 1), BET_RESULT_PLAYING, "drawn long ago");
    add(h.MakeBet(2, "20150105062", "3", 1, kDanZhu, 1), BET_RESULT_PLAYING, "eleven issues ahead");
    // The furthest issue still accepted: 051 is open, so 061 is ten ahead and 062 in the step
    // before is one too many.
    add(h.MakeBet(2, "20150105061", "3", 1, kDanZhu, 1), BET_RESULT_OK, "ten issues ahead, as the picker offers");
    add(h.MakeBet(2, open, "3,", 1, kDanZhu, 1), BET_RESULT_BAD_INPUT, "malformed pick text");
    add(h.MakeBet(2, open, "3", 0, kDanZhu, 1), BET_RESULT_BAD_INPUT, "count 0");
    BetMessage wrongTag = h.MakeBet(2, open, "3", 1, kDanZhu, 1);
    // Adding one and cutting back to 16 bits gives a different tag for every value, also when the
    // real one is 65535 and wraps to 0.
    wrongTag.wSessionTag = static_cast<uint16_t>(h.server.SessionTag() + 1);
    add(wrongTag, BET_RESULT_BAD_INPUT, "wrong session tag");
    add(h.MakeBet(7, open, "3", 1, kDanZhu, 1), BET_RESULT_BAD_INPUT, "unknown kind");
    add(h.MakeBet(2, open, "3", 1, 9, 1), BET_RESULT_BAD_INPUT, "unknown type");
    add(h.MakeBet(2, open, "3", 1, kDanZhu, 0), BET_RESULT_BAD_INPUT, "no range on a five-digit lottery");
    add(h.MakeBet(2, open, "", 1, kDaXiao, 6, 5), BET_RESULT_BAD_INPUT, "the total has no 质 cell");
    add(h.MakeBet(2, open, "3", 1, kDanZhu, 1, 3), BET_RESULT_BAD_INPUT, "attribute on a digit");
    add(h.MakeBet(2, "abc", "3", 1, kDanZhu, 1), BET_RESULT_BAD_INPUT, "not an issue text");
    add(h.MakeBet(2, open, "2,8", 101, kLiangMa, 2), BET_RESULT_OVER_LIMIT, "two digits above 100");
    // The ceiling of 200 holds for all bets on one play of an issue together. 150 is taken, 51
    // more would make 201 and is refused, and since a refused bet adds nothing, 50 more still fits
    // exactly.
    add(h.MakeBet(2, open, "7", 150, kDanZhu, 1), BET_RESULT_OK, "150 on digit 7");
    add(h.MakeBet(2, open, "7", 51, kDanZhu, 1), BET_RESULT_OVER_LIMIT, "201 on digit 7 in all");
    add(h.MakeBet(2, open, "7", 50, kDanZhu, 1), BET_RESULT_OK, "200 on digit 7 in all");
    add(h.MakeBet(2, open, "7", 50, kDanZhu, 2), BET_RESULT_OK, "digit 7 of the middle three is another play");
    // 65535 stakes would also cost far more gold than is left, yet the answer is the limit code,
    // so the ceiling is tested ahead of the balance.
    add(h.MakeBet(2, open, "8", 65535, kDanZhu, 1), BET_RESULT_OVER_LIMIT, "absurd count");
    // 3 000 000 - 50 000 - 10 000 - 1 500 000 - 500 000 - 500 000 = 440 000 left.
    add(h.MakeBet(2, open, "8", 43, kDanZhu, 1), BET_RESULT_NO_GOLD, "10 000 would remain");
    // 42 stakes cost 420 000 of the 440 000 left. A bet that leaves 20 000 passes, while 43 stakes
    // would leave 10 000 and are refused, although the gold itself would cover them.
    add(h.MakeBet(2, open, "8", 42, kDanZhu, 1), BET_RESULT_OK, "exactly 20 000 remain");
    // One stake of 10 000 could be paid from the 20 000 left, but it would take the balance below
    // that same floor.
    add(h.MakeBet(2, open, "9", 1, kDanZhu, 1), BET_RESULT_NO_GOLD, "nothing left to stake");

    for (const Step& s : steps)
        h.Bet(s.bet);
    h.Send(SUB_C_BET, std::vector<uint8_t>(55, 1));  // a bet of the wrong size still gets its answer
    const std::vector<ServerMessage> replies = h.Take();
    // Fatal on purpose: the loop pairs reply i with step i, which makes sense only when there is
    // one reply per bet.
    ASSERT_EQ(replies.size(), steps.size() + 1);
    for (size_t i = 0; i < replies.size(); ++i) {
        ASSERT_EQ(replies[i].sub, SUB_S_BET_RESULT);
        // A start value that none of the steps expects, so a decoder that leaves the code
        // untouched cannot pass by chance.
        int32_t code = -99;
        ASSERT_TRUE(protocol::DecodeBetResult(replies[i].data, code));
        if (i < steps.size())
            EXPECT_EQ(code, steps[i].code) << steps[i].why;
        else
            EXPECT_EQ(code, BET_RESULT_BAD_INPUT);
    }

    // The accepted bets are 5, 1, 150, 50, 50 and 42 stakes, 298 in all, which at 10 000 each
    // makes the 2 980 000 staked below.
    EXPECT_EQ(h.server.Bets().size(), 6u);
    const BookTotals books = h.server.Books();
    EXPECT_EQ(books.staked, 2980000);
    EXPECT_EQ(books.balance, 20000);
    EXPECT_EQ(h.server.PlayerGold(), 20000);
    EXPECT_TRUE(books.Balanced());
}

TEST(Bets, ForcedResultCodesAnswerTheNextBetsAndCostNothing)
{
    ServerHarness h;
    h.Select(1);
    h.Take();
    // The forced codes are used up in order, one per bet. 77 is none of the named results and must
    // still reach the client unchanged.
    h.server.ForceBetResults({BET_RESULT_SPECIAL, 77});
    const BetMessage good = h.MakeBet(1, "2015005", "3", 1, kDanZhu);
    EXPECT_EQ(h.BetResult(good), BET_RESULT_SPECIAL);
    EXPECT_EQ(h.BetResult(good), 77);
    // A forced answer replaces the whole handling of the bet: nothing is booked and no gold is
    // taken, even though the bet itself is valid.
    EXPECT_TRUE(h.server.Bets().empty());
    EXPECT_EQ(h.server.PlayerGold(), 1000000);
    EXPECT_EQ(h.BetResult(good), BET_RESULT_OK);  // back to the rules
    EXPECT_EQ(h.server.PlayerGold(), 990000);
}

TEST(Bets, SettlementPaysNothingUntilClaimedAndAClaimPaysOnce)
{
    ServerHarness h(WithGold(10000000));
    h.Select(2);
    h.Take();
    const std::string open = "20150105051";
    // The digits are fixed while the issue is still open, so the bets placed afterwards have known
    // outcomes. The refused calls after this one must leave these digits in place, which the draw
    // at 35000 shows.
    ASSERT_TRUE(h.server.ForceDraw(2, open, {1, 2, 2, 8, 9}));
    EXPECT_FALSE(h.server.ForceDraw(2, "20150105049", {1, 2, 3, 4, 5}));  // drawn already
    EXPECT_FALSE(h.server.ForceDraw(2, open, {1, 2, 3}));                 // three digits on a five-digit lottery
    EXPECT_FALSE(h.server.ForceDraw(2, open, {1, 2, 3, 4, 10}));

    // The prize is the full payout for the bet's two stakes, before any claim.
    struct Placed {
        BetMessage bet;
        bool wins;
        int64_t prize;
    };
    // Each bet stakes 2 x 10 000, and the prize is that times the odds: 20 000 x 3.5 = 70 000 for
    // the digit, x 150 for the groups, x 90 for two positions, x 17 for two digits and x 1.95 for
    // the grid. The six prizes add up to 8 249 000.
    const std::vector<Placed> placed = {
        {h.MakeBet(2, open, "1", 2, kDanZhu, 1), true, 70000},            // 1 in 1,2,2
        {h.MakeBet(2, open, "1", 2, kDanZhu, 2), false, 0},               // not in 2,2,8
        {h.MakeBet(2, open, "1,2", 2, kZuSan, 1), true, 3000000},         // pair 2,2 with 1
        {h.MakeBet(2, open, "2,8,9", 2, kZuLiu, 3), true, 3000000},       // 2,8,9
        {h.MakeBet(2, open, "*,8,9", 2, kDingWei, 3), true, 1800000},     // two positions, 90 times
        {h.MakeBet(2, open, "2,8", 2, kLiangMa, 2), true, 340000},
        {h.MakeBet(2, open, "", 2, kDaXiao, 6, 4), true, 39000},          // total 22 小
        {h.MakeBet(2, open, "", 2, kDaXiao, 6, 3), false, 0},
        {h.MakeBet(2, "20150105052", "1", 2, kDanZhu, 1), false, 0},      // next issue, not drawn
    };
    // Placing them in list order gives placed[i] the record number i + 1, which the claims and the
    // row checks below build on.
    for (const Placed& p : placed)
        ASSERT_EQ(h.BetResult(p.bet), BET_RESULT_OK);
    EXPECT_EQ(h.server.PlayerGold(), 10000000 - 9 * 20000);

    // The last millisecond before the draw: the issue closed at 30000 and is drawn 5000 ms later.
    // Claims must still be turned down as not drawn.
    h.AdvanceTo(34999);
    h.Take();
    EXPECT_EQ(h.ClaimResult(2, 1), GameServer::kClaimNotDrawn);
    // The arguments are the lottery, the filter and the page. Filter 2 lists all bets, filter 1
    // the winning ones.
    h.QueryMyBets(2, 2, 1);
    std::vector<tagMyBetRecord> rows = h.TakeMyBets();
    ASSERT_EQ(rows.size(), 9u);
    // Newest first puts the first bet into the last of the nine rows.
    EXPECT_EQ(rows[8].dwRecordID, 1u);
    EXPECT_EQ(rows[8].wDrawn, 0);
    EXPECT_EQ(rows[8].nAmount, 20000);  // the stake while not won
    EXPECT_TRUE(rows[8].szDrawNumbers.IsEmpty());

    h.AdvanceTo(35000);  // the draw
    const std::vector<tagKindInfo> info = h.TakeKindInfo();
    ASSERT_GE(info.size(), 2u);
    // The first entry carries the draw itself. The entries after it reuse the same record for
    // winners, with the player's name in szNumbers and the prize in szWinGold.
    EXPECT_EQ(Str(info[0].szIssue), open);
    EXPECT_EQ(Str(info[0].szNumbers), "1,2,2,8,9");
    EXPECT_EQ(Str(info[1].szNumbers), "测试玩家");  // the player heads the winners
    // The sum of the player's six prizes on this issue, claimed or not.
    EXPECT_EQ(Str(info[1].szWinGold), "8249000");
    EXPECT_EQ(h.server.PlayerGold(), 10000000 - 9 * 20000);  // prizes wait for their claim

    EXPECT_EQ(h.ClaimResult(2, 1), CLAIM_RESULT_OK);
    EXPECT_EQ(h.server.PlayerGold(), 10000000 - 9 * 20000 + 70000);
    // The second claim gets its own code and the balance stays as it was, so a repeated request
    // cannot pay twice.
    EXPECT_EQ(h.ClaimResult(2, 1), CLAIM_RESULT_ALREADY);
    EXPECT_EQ(h.server.PlayerGold(), 10000000 - 9 * 20000 + 70000);
    // Record 2 was drawn and lost, while record 9 lies on the next issue and has no draw yet; the
    // two refusals have different codes.
    EXPECT_EQ(h.ClaimResult(2, 2), GameServer::kClaimNotWon);
    EXPECT_EQ(h.ClaimResult(2, 9), GameServer::kClaimNotDrawn);
    EXPECT_EQ(h.ClaimResult(2, 0), GameServer::kClaimUnknownRecord);
    EXPECT_EQ(h.ClaimResult(2, 999), GameServer::kClaimUnknownRecord);
    EXPECT_EQ(h.ClaimResult(3, 3), GameServer::kClaimUnknownRecord);  // another lottery's tab
    h.Send(SUB_C_CLAIM_PRIZE, {2, 0, 0, 0, 3, 0, 0});                 // wrong size: ignored
    EXPECT_TRUE(h.Take().empty());

    h.QueryMyBets(2, 2, 1);
    rows = h.TakeMyBets();
    ASSERT_EQ(rows.size(), 9u);
    // Row i holds record 9 - i, which is the bet at placed[8 - i]: row 0 is record 9, from
    // placed[8].
    for (size_t i = 0; i < rows.size(); ++i) {
        const tagMyBetRecord& r = rows[i];
        const Placed& p = placed[8 - i];  // newest first
        EXPECT_EQ(r.dwRecordID, 9u - i);
        EXPECT_EQ(Str(r.szIssue), Str(p.bet.szIssue));
        EXPECT_EQ(r.wBetType, p.bet.wBetType);
        EXPECT_EQ(r.wPosition, p.bet.wPosition);
        EXPECT_EQ(r.wAttribute, p.bet.wAttribute);
        EXPECT_EQ(r.nBetCount, 2);
        EXPECT_EQ(r.cbWon, p.wins ? 1 : 0) << r.dwRecordID;
        // One field with two meanings: the prize for a won bet, the stake for a lost or undrawn
        // one. cbWon has to be read first.
        EXPECT_EQ(r.nAmount, p.wins ? p.prize : 20000) << r.dwRecordID;
        EXPECT_EQ(r.cbClaimed, r.dwRecordID == 1 ? 1 : 0);
        EXPECT_EQ(Str(r.szBetTime), "01-05 10:00:00");
        // Record 9 is the one bet on issue 052, which is still open at 35000.
        if (r.dwRecordID == 9) {
            EXPECT_EQ(r.wDrawn, 0);
        } else {
            EXPECT_EQ(r.wDrawn, 1);
            EXPECT_EQ(Str(r.szDrawNumbers), "1,2,2,8,9");
        }
    }
    // Rows carry the odds as a plain factor, so 350 hundredths arrive as 3.5.
    EXPECT_FLOAT_EQ(rows[8].fOdds, 3.5f);
    EXPECT_FLOAT_EQ(rows[4].fOdds, 90.0f);   // record 5: two positions
    EXPECT_EQ(Str(rows[4].szNumbers), "*,8,9");
    EXPECT_EQ(Str(rows[2].szNumbers), "");   // record 7: a grid cell

    h.QueryMyBets(2, 1, 1);  // the winning ones
    rows = h.TakeMyBets();
    std::vector<uint32_t> ids;
    for (const tagMyBetRecord& r : rows)
        ids.push_back(r.dwRecordID);
    // Claimed prizes stay in the winning list, as record 1 shows. Records 2 and 8 lost and record
    // 9 is undrawn, so they are left out.
    EXPECT_EQ(ids, (std::vector<uint32_t>{7, 6, 5, 4, 3, 1}));

    const BookTotals books = h.server.Books();
    // Awarded counts all prizes won at the draw, paid just the one claimed so far. The books must
    // balance with the difference still owed to the player.
    EXPECT_EQ(books.staked, 180000);
    EXPECT_EQ(books.awarded, 8249000);
    EXPECT_EQ(books.paid, 70000);
    EXPECT_TRUE(books.Balanced());
}

TEST(Bets, AClaimThatWouldOverflowTheBalanceFailsAndStaysClaimable)
{
    // Chosen close to the top of a signed 32-bit number, 2 147 483 647. After the stake 1 799 500
    // 000 is left, and the prize of 450 000 000 would bring it to 2 249 500 000.
    ServerHarness h(WithGold(1800000000));
    h.Select(1);
    h.Take();
    ASSERT_TRUE(h.server.ForceDraw(1, "2015005", {1, 2, 3}));
    ASSERT_EQ(h.BetResult(h.MakeBet(1, "2015005", "1,2,3", 50, kDingWei)), BET_RESULT_OK);  // wins 450 000 000
    h.AdvanceTo(35000);
    h.Take();
    EXPECT_EQ(h.ClaimResult(1, 1), GameServer::kClaimGoldCeiling);
    EXPECT_EQ(h.server.PlayerGold(), 1800000000 - 500000);
    // A failed claim must not mark the bet as claimed, or the prize would be lost; the second
    // claim further down depends on it.
    EXPECT_FALSE(h.server.Bets()[0].claimed);
    EXPECT_TRUE(h.server.Books().Balanced());
    // Once the player has spent enough, the prize can be had.
    for (int issue = 2015006; issue <= 2015011; ++issue) {
        // Ten digits on each of six issues at the ceiling of 200 stakes spend 10 x 6 x 200 x 10
        // 000 = 120 000 000. The bets have to be spread like this because the ceiling holds per
        // play and issue.
        for (int d = 0; d < 10; ++d)
            ASSERT_EQ(h.BetResult(h.MakeBet(1, std::to_string(issue), std::to_string(d), 200, kDanZhu)),
                      BET_RESULT_OK);
    }
    EXPECT_EQ(h.ClaimResult(1, 1), CLAIM_RESULT_OK);
    // The subtractions come first for a reason: these are int literals, and 1 800 000 000 + 450
    // 000 000 would overflow on the way. In this order the result, 2 129 500 000, still fits.
    EXPECT_EQ(h.server.PlayerGold(), 1800000000 - 500000 - 120000000 + 450000000);
    EXPECT_TRUE(h.server.Books().Balanced());
}

TEST(Bets, MyBetsComeInPagesOfTenNewestFirst)
{
    ServerHarness h;
    h.Select(3);
    h.Take();
    const char* issues[3] = {"20150105251", "20150105252", "20150105253"};
    // Ten bets go on each of the first two issues and five on the third, each digit once per
    // issue. Record i + 1 belongs to bet i, so the pages can be checked by number alone.
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(h.BetResult(h.MakeBet(3, issues[i / 10], std::to_string(i % 10), 1, kDanZhu, 3)), BET_RESULT_OK);

    auto ids = [](const std::vector<tagMyBetRecord>& rows) {
        std::vector<uint32_t> v;
        for (const tagMyBetRecord& r : rows)
            v.push_back(r.dwRecordID);
        return v;
    };
    // 25 records make pages of 10, 10 and 5, numbered from 1 and counted back from record 25.
    h.QueryMyBets(3, 2, 1);
    EXPECT_EQ(ids(h.TakeMyBets()), (std::vector<uint32_t>{25, 24, 23, 22, 21, 20, 19, 18, 17, 16}));
    h.QueryMyBets(3, 2, 2);
    EXPECT_EQ(ids(h.TakeMyBets()), (std::vector<uint32_t>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));
    h.QueryMyBets(3, 2, 3);
    EXPECT_EQ(ids(h.TakeMyBets()), (std::vector<uint32_t>{5, 4, 3, 2, 1}));

    struct Empty {
        uint16_t kind, filter, page, pageSize;
        const char* why;
    };
    // Each of these queries is well formed in size, so the server replies, but with an empty list.
    // The client gets its answer either way.
    const Empty empties[] = {
        {3, 2, 4, 10, "past the last page"}, {3, 2, 0, 10, "page 0"},  {3, 1, 1, 10, "nothing won yet"},
        {3, 3, 1, 10, "unknown filter"},     {9, 2, 1, 10, "unknown kind"}, {2, 2, 1, 10, "no bets there"},
    };
    for (const Empty& e : empties) {
        h.QueryMyBets(e.kind, e.filter, e.page, e.pageSize);
        const ServerMessage m = h.TakeOne(SUB_S_MY_BETS);
        EXPECT_TRUE(m.data.empty()) << e.why;
    }
    // The page size moves the start of the page as well: with three to a page, page 2 skips 25, 24
    // and 23.
    h.QueryMyBets(3, 2, 2, 3);
    EXPECT_EQ(ids(h.TakeMyBets()), (std::vector<uint32_t>{22, 21, 20}));
    h.QueryMyBets(3, 2, 1, 0);  // no page size: ten
    EXPECT_EQ(h.TakeMyBets().size(), 10u);
    h.QueryMyBets(3, 2, 1, 500);  // never more than the client takes
    EXPECT_EQ(h.TakeMyBets().size(), 10u);
    // A request of the wrong size gets no reply at all, unlike the wrong values above.
    h.Send(SUB_C_QUERY_MY_BETS, std::vector<uint8_t>(11, 0));
    EXPECT_TRUE(h.Take().empty());
}

TEST(Bets, HistoryComesInPagesOfElevenNewestFirstWithTheDrawTime)
{
    ServerHarness h;
    h.Select(2);
    h.Take();
    h.QueryHistory(2, 1);
    std::vector<tagDrawRecord> rows = h.TakeHistory();
    ASSERT_EQ(rows.size(), 11u);
    // The list starts at 049: issue 050 closed at the start of the run and has not been drawn yet.
    for (size_t i = 0; i < rows.size(); ++i) {
        char issue[16];
        std::snprintf(issue, sizeof issue, "20150105%03d", static_cast<int>(49 - i));
        EXPECT_EQ(Str(rows[i].szIssue), issue);
        // Five digits with four commas between them make nine characters.
        EXPECT_EQ(Str(rows[i].szNumbers).size(), 9u);
    }
    EXPECT_EQ(Str(rows[0].szNumbers), h.server.LatestDrawText(2));
    EXPECT_EQ(Str(rows[0].szDrawTime), "09:59:35 2015-01-05");  // closed 30 s before the start, drawn 5 s later
    EXPECT_EQ(Str(rows[1].szDrawTime), "09:59:05 2015-01-05");

    h.QueryHistory(2, 2);
    rows = h.TakeHistory();
    ASSERT_EQ(rows.size(), 11u);
    // Page 2 goes on right after the eleven rows 049 to 039 of the first page.
    EXPECT_EQ(Str(rows[0].szIssue), "20150105038");

    // 499 past draws are known at the start: 45 full pages and 4 more.
    h.QueryHistory(2, 46);
    EXPECT_EQ(h.TakeHistory().size(), 4u);
    h.QueryHistory(2, 47);
    EXPECT_TRUE(h.TakeOne(SUB_S_DRAW_HISTORY).data.empty());
    h.QueryHistory(2, 0);
    EXPECT_TRUE(h.TakeOne(SUB_S_DRAW_HISTORY).data.empty());
    h.QueryHistory(3, 1);  // not the lottery on screen
    EXPECT_TRUE(h.TakeOne(SUB_S_DRAW_HISTORY).data.empty());
    // A smaller page size is followed, while the 200 asked for below is cut to eleven.
    h.QueryHistory(2, 1, 5);
    EXPECT_EQ(h.TakeHistory().size(), 5u);
    h.QueryHistory(2, 1, 200);
    EXPECT_EQ(h.TakeHistory().size(), 11u);

    // New draws join the history, forced digits included.
    ASSERT_TRUE(h.server.ForceDraw(2, "20150105051", {9, 9, 9, 0, 0}));
    // Stopping here and emptying the queue first leaves the draw of 051 as the next lottery news,
    // so pushed[0] is sure to be that one.
    h.AdvanceTo(30000);
    h.Take();
    h.AdvanceTo(35000);
    const std::vector<tagKindInfo> pushed = h.TakeKindInfo();
    h.QueryHistory(2, 1);
    rows = h.TakeHistory();
    EXPECT_EQ(Str(rows[0].szIssue), "20150105051");
    EXPECT_EQ(Str(rows[0].szNumbers), "9,9,9,0,0");
    // Issue 051 closes at 10:00:30, 30 seconds after the start, and is drawn five seconds later.
    EXPECT_EQ(Str(rows[0].szDrawTime), "10:00:35 2015-01-05");
    EXPECT_EQ(Str(rows[1].szIssue), "20150105050");
    EXPECT_EQ(Str(pushed[0].szNumbers), "9,9,9,0,0");
}

TEST(Bets, TheBetsOfTheLastIssueCanBePlacedAgain)
{
    ServerHarness h;
    h.Select(2);
    h.Take();
    const std::string first = "20150105051";
    ASSERT_EQ(h.BetResult(h.MakeBet(2, first, "4", 3, kDanZhu, 1)), BET_RESULT_OK);
    ASSERT_EQ(h.BetResult(h.MakeBet(2, first, "1,3,8", 7, kZuSan, 3)), BET_RESULT_OK);
    ASSERT_EQ(h.BetResult(h.MakeBet(2, first, "", 2, kDaXiao, 6, 3)), BET_RESULT_OK);
    // Passes the draw of 050 and clears its messages, so that the stop at 30000 brings the start
    // of the next issue, which names 051 as the last one.
    h.AdvanceTo(5000);  // the draw of the issue before
    h.Take();
    h.AdvanceTo(30000);
    const tagIssueStart start = h.TakeIssueStart(SUB_S_ISSUE_START2);
    ASSERT_EQ(Str(start.szLastIssue), first);

    h.QueryIssueBets(2, Str(start.szLastIssue));
    std::vector<tagIssueBet> rows = h.TakeIssueBets();
    ASSERT_EQ(rows.size(), 3u);
    // Unlike the player's own list, the bets of one issue come in the order they were placed.
    EXPECT_EQ(Str(rows[0].szNumbers), "4");
    EXPECT_EQ(rows[0].nBetCount, 3);
    EXPECT_EQ(rows[0].wPosition, 1);
    EXPECT_FLOAT_EQ(rows[0].fOdds, 3.5f);
    EXPECT_EQ(Str(rows[1].szNumbers), "1,3,8");
    // Three picks in a group of three pay 50 times.
    EXPECT_FLOAT_EQ(rows[1].fOdds, 50.0f);
    EXPECT_EQ(rows[2].wBetType, kDaXiao);
    EXPECT_EQ(rows[2].wAttribute, 3);
    for (const tagIssueBet& r : rows) {
        EXPECT_EQ(Str(r.szIssue), first);
        EXPECT_TRUE(r.szDrawNumbers.IsEmpty());  // drawn five seconds after the close
    }

    // The client sends the rows back on the issue now open, odds in hundredths.
    for (const tagIssueBet& r : rows) {
        // Builds the bet from the row's own fields with twice the stakes: 3, 7 and 2 become 6, 14
        // and 4. It goes on the issue now open, since the row's issue has closed.
        BetMessage again = h.MakeBet(2, Str(start.szIssue), Str(r.szNumbers), static_cast<uint16_t>(r.nBetCount * 2),
                                     r.wBetType, r.wPosition, r.wAttribute);
        // The row has the factor and the bet wants hundredths, so 3.5 is sent back as 350.
        again.fOdds = static_cast<float>(r.fOdds * 100.0);
        EXPECT_EQ(h.BetResult(again), BET_RESULT_OK);
    }

    h.AdvanceTo(35000);
    h.Take();
    h.QueryIssueBets(2, first);
    rows = h.TakeIssueBets();
    ASSERT_EQ(rows.size(), 3u);
    // The same query as before now carries the digits, because 051 was drawn at 35000.
    EXPECT_EQ(Str(rows[0].szDrawNumbers), h.server.LatestDrawText(2));

    h.QueryIssueBets(3, first);  // not the lottery on screen
    EXPECT_TRUE(h.TakeOne(SUB_S_ISSUE_BETS).data.empty());
    h.QueryIssueBets(2, "no issue");
    EXPECT_TRUE(h.TakeOne(SUB_S_ISSUE_BETS).data.empty());
    h.QueryIssueBets(2, "20150105040");  // no bets there
    EXPECT_TRUE(h.TakeOne(SUB_S_ISSUE_BETS).data.empty());
}

TEST(Bets, AtMostTwentyBetsOfAnIssueTheLatestOnes)
{
    ServerHarness h(WithGold(100000000));
    h.Select(4);
    h.Take();
    // The digit is i % 10 and the stakes are 1 + i / 10, so the two together tell which bet a row
    // came from.
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(h.BetResult(h.MakeBet(4, "2015010510", std::to_string(i % 10), 1 + i / 10, kDanZhu)),
                  BET_RESULT_OK);
    h.QueryIssueBets(4, "2015010510");
    const ServerMessage m = h.TakeOne(SUB_S_ISSUE_BETS);
    // Checked on the raw message, so the limit of twenty is seen as sent and not as decoded.
    ASSERT_EQ(m.data.size(), 20 * kIssueBetSize);
    const std::vector<tagIssueBet> rows = protocol::DecodeIssueBetList(m.data);
    // The five oldest bets are dropped and the rest stay in placing order: row 0 is i = 5 with
    // digit 5, and row 19 is i = 24 with 1 + 24 / 10 = 3 stakes.
    EXPECT_EQ(Str(rows[0].szNumbers), "5");  // bets 6 .. 25
    EXPECT_EQ(rows[19].nBetCount, 3);
}

TEST(Bets, PaiLieSanNamesNoIssueAndGetsThePreviousOne)
{
    ServerHarness h;
    h.Select(5);
    h.Take();
    ASSERT_EQ(h.BetResult(h.MakeBet(5, "4023", "2,6", 4, kLiangMa)), BET_RESULT_OK);
    // This kind takes bets on the open issue alone; even the very next one is refused, while kind
    // 2 accepts ten ahead.
    EXPECT_EQ(h.BetResult(h.MakeBet(5, "4024", "2,6", 4, kLiangMa)), BET_RESULT_PLAYING);  // no issue picker
    h.AdvanceTo(30000);
    h.Take();
    // At 30000 issue 4023 has just closed. An empty issue text stands for the one before the open
    // issue, so its bet is found without being named.
    h.QueryIssueBets(5, "");
    const std::vector<tagIssueBet> rows = h.TakeIssueBets();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Str(rows[0].szIssue), "4023");
    EXPECT_EQ(Str(rows[0].szNumbers), "2,6");
}
