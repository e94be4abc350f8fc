// The conversations of the game protocol, driven through the server's channel
// with the client's own records: selection, polls, next issue, pushes.
#include <gtest/gtest.h>

#include "client/protocol/ReplyCodec.h"
#include "client/protocol/RequestCodec.h"
#include "tests/gameserver/ServerHarness.h"

namespace {

// The client's own acceptance ranges of an odds table.
bool ClientAcceptsOdds(const OddsTable& t)
{
    // Both ends count as inside, so 1 and the upper limit itself are accepted.
    auto in = [](int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; };
    bool ok = in(t.nDaXiao, 1, 200) && in(t.nDanZhu, 1, 1999) && in(t.nLiangMa, 1, 1999);
    // Every element has to pass, and one bad value keeps ok false for the rest. The 90000 expected
    // below for nDingWei[2] fits under 99999 but would fail the 19999 ceiling of the two tables
    // after it.
    for (int32_t v : t.nDingWei)
        ok = ok && in(v, 1, 99999);
    for (int32_t v : t.nZuSan)
        ok = ok && in(v, 1, 19999);
    for (int32_t v : t.nZuLiu)
        ok = ok && in(v, 1, 19999);
    return ok;
}

}  // namespace

// Fixes the order of the four answers to a selection. Other tests rely on it when they read
// replies[0] as the draw, replies[1] as the issue and replies[3] as the match time, so a change of
// order in the server breaks more than this test.
TEST(Conversation, SelectionIsAnsweredWithDrawIssueOddsAndMatchTime)
{
    ServerHarness h;
    h.Select(2);
    const std::vector<ServerMessage> replies = h.Take();
    // A fatal check, because the indexing below needs all four messages to be there.
    ASSERT_EQ(Subs(replies), (std::vector<uint16_t>{SUB_S_KIND_INFO, SUB_S_ISSUE_START, SUB_S_ODDS_TABLE,
                                                    SUB_S_SESSION_TIME}));
    EXPECT_EQ(h.server.SelectedKind(), 2);

    // The latest draw: issue -1 closed at the start and is still being drawn.
    const std::vector<tagKindInfo> info = protocol::DecodeKindInfoList(replies[0].data);
    // Also fatal, since info[0] is read next. Record 0 carries the draw, and the records after it
    // carry winners with their gold.
    ASSERT_GE(info.size(), 3u);  // the draw and at least two winners
    EXPECT_LE(info.size(), 11u);
    EXPECT_EQ(replies[0].data.size() % kKindInfoSize, 0u);
    EXPECT_EQ(Str(info[0].szIssue), "20150105049");
    EXPECT_EQ(Str(info[0].szNumbers), h.server.LatestDrawText(2));
    EXPECT_EQ(Str(info[0].szNumbers).size(), 9u);  // five digits joined by commas
    for (size_t i = 1; i < info.size(); ++i) {
        EXPECT_FALSE(info[i].szNumbers.IsEmpty());
        const std::string gold = Str(info[i].szWinGold);
        // The digit search on the next line returns npos for an empty string too, so without this
        // check a missing amount would pass as a good one.
        ASSERT_FALSE(gold.empty());
        EXPECT_EQ(gold.find_first_not_of("0123456789"), std::string::npos) << gold;
    }

    tagIssueStart start;
    ASSERT_TRUE(protocol::DecodeIssueStart(replies[1].data, start));
    EXPECT_EQ(Str(start.szIssue), "20150105051");
    EXPECT_EQ(Str(start.szLastIssue), "20150105050");
    // The clock stands at 0 and an issue lasts 30 seconds, so the whole countdown is left.
    EXPECT_EQ(start.nSeconds, 30);
    EXPECT_EQ(start.bBetClosed, 0);

    OddsTable odds;
    ASSERT_TRUE(protocol::DecodeOddsTable(replies[2].data, odds));
    EXPECT_TRUE(ClientAcceptsOdds(odds));
    EXPECT_EQ(odds.nDaXiao, 195);
    EXPECT_EQ(odds.nDanZhu, 350);
    EXPECT_EQ(odds.nDingWei[2], 90000);
    EXPECT_EQ(odds.nZuLiuPermit[0], 100);

    tagSessionTime session;
    ASSERT_TRUE(protocol::DecodeSessionTime(replies[3].data, session));
    // MakeBet copies this same tag into every bet, and the check below rules out zero as a tag.
    EXPECT_EQ(session.wSessionTag, h.server.SessionTag());
    EXPECT_NE(session.wSessionTag, 0);
    // The harness sets matchSeconds to 0, for which the server is expected to use its default
    // length.
    EXPECT_EQ(session.nRemainSeconds, GameServer::kDefaultMatchSeconds);
}

// One server is asked for all five lotteries in turn at clock 0. Each new selection has to bring
// the full set of four replies again, including the match time already told.
TEST(Conversation, EachLotterySpeaksItsOwnIssueText)
{
    ServerHarness h;
    // Indexed by kind. Entry 0 only fills the gap, as the loop starts at 1.
    const char* expected[6] = {"", "2015005", "20150105051", "20150105251", "2015010510", "4023"};
    for (uint16_t kind = 1; kind <= 5; ++kind) {
        h.Select(kind);
        std::vector<ServerMessage> replies = h.Take();
        ASSERT_EQ(replies.size(), 4u);
        tagIssueStart start;
        ASSERT_TRUE(protocol::DecodeIssueStart(replies[1].data, start));
        EXPECT_EQ(Str(start.szIssue), expected[kind]);
        const std::vector<tagKindInfo> info = protocol::DecodeKindInfoList(replies[0].data);
        ASSERT_FALSE(info.empty());
        // Kinds 2 and 3 draw five digits, which with four commas make nine characters. Five
        // characters fit three digits and two commas.
        EXPECT_EQ(Str(info[0].szNumbers).size(), (kind == 2 || kind == 3) ? 9u : 5u);
    }
}

TEST(Conversation, MatchTimeCountsDownFromTheOption)
{
    GameServerOptions o = ServerHarness::DefaultOptions();
    o.matchSeconds = 100;
    ServerHarness h(o);
    // The time passes before anything is selected, so the countdown must run from the start of the
    // server and not from the selection.
    h.AdvanceTo(61500);
    h.Take();
    h.Select(4);
    std::vector<ServerMessage> replies = h.Take();
    ASSERT_EQ(replies.size(), 4u);
    tagSessionTime session;
    ASSERT_TRUE(protocol::DecodeSessionTime(replies[3].data, session));
    // 100 seconds less 61.5 leaves 38.5, which is rounded up to 39.
    EXPECT_EQ(session.nRemainSeconds, 39);
    // Once the match is over the client still gets one second, so it closes.
    h.AdvanceTo(500000);
    // Kind 4 is selected by now, so the long step has queued pushes. They must go first, or
    // replies[3] below would not be the match time.
    h.Take();
    h.Select(4);
    replies = h.Take();
    ASSERT_TRUE(protocol::DecodeSessionTime(replies[3].data, session));
    EXPECT_EQ(session.nRemainSeconds, 1);
}

// A draw request needs a selected lottery, the same kind in the request and the exact record size.
// Each part of the test breaks one of these and expects silence, not an error reply.
TEST(Conversation, DrawPollAnswersWithTheLatestDrawOfTheSelectedLotteryOnly)
{
    ServerHarness h;
    h.RequestDraw(2);  // nothing selected yet
    EXPECT_TRUE(h.Take().empty());
    h.Select(2);
    h.Take();
    h.RequestDraw(2);
    // TakeKindInfo also checks that this is the only message in the queue.
    std::vector<tagKindInfo> info = h.TakeKindInfo();
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(Str(info[0].szIssue), "20150105049");

    // Another lottery's draw would land on the page on screen: not answered.
    h.RequestDraw(3);
    EXPECT_TRUE(h.Take().empty());
    // Wrong sizes are ignored.
    h.Send(SUB_C_REQUEST_DRAW, {2});
    h.Send(SUB_C_REQUEST_DRAW, {2, 0, 0, 0});
    EXPECT_TRUE(h.Take().empty());
}

TEST(Conversation, NextIssueRequestAtTheCountdownsZeroGetsPositiveSeconds)
{
    ServerHarness h;
    h.Select(2);
    h.Take();
    h.AdvanceTo(29999);
    // Drops the draw pushed at 5000, because TakeIssueStart accepts exactly one message.
    h.Take();
    h.RequestIssue(2);
    tagIssueStart start = h.TakeIssueStart(SUB_S_ISSUE_START);
    EXPECT_EQ(Str(start.szIssue), "20150105051");
    // One millisecond is left of the issue. Rounding down would give 0, and the reply must stay
    // positive.
    EXPECT_EQ(start.nSeconds, 1);

    h.AdvanceTo(30000);  // the issue closes and the next opens at once
    // Drops the unasked opening of the new issue, so the reply to the request is seen alone.
    h.Take();
    h.RequestIssue(2);
    start = h.TakeIssueStart(SUB_S_ISSUE_START);
    EXPECT_EQ(Str(start.szIssue), "20150105052");
    EXPECT_EQ(Str(start.szLastIssue), "20150105051");
    EXPECT_EQ(start.nSeconds, 30);

    // The open issue runs from 30000 to 60000, so 15600 ms remain at this point.
    h.AdvanceTo(44400);
    h.Take();
    h.RequestIssue(2);
    start = h.TakeIssueStart(SUB_S_ISSUE_START);
    EXPECT_EQ(start.nSeconds, 16);  // 15.6 seconds left, rounded up

    h.RequestIssue(3);  // not the selected lottery
    h.Send(SUB_C_REQUEST_ISSUE, {2, 0});  // the kind must be 32 bits
    EXPECT_TRUE(h.Take().empty());
}

// Follows the pushes along the clock. With issues of 30 seconds and a draw delay of 5, openings
// fall on multiples of 30000 and draws 5000 ms after each close.
TEST(Conversation, OpeningsAndDrawsOfTheSelectedLotteryArriveUnasked)
{
    ServerHarness h;
    h.Select(1);
    h.Take();
    // The last step is at 4900, just before the draw is due, so a push that comes early fails here
    // with its time in the message.
    for (int64_t ms = 0; ms < 5000; ms += 100) {
        h.AdvanceTo(ms);
        EXPECT_TRUE(h.Take().empty()) << ms;
    }
    h.AdvanceTo(5000);  // issue -1 drawn
    std::vector<tagKindInfo> info = h.TakeKindInfo();
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(Str(info[0].szIssue), "2015004");

    h.AdvanceTo(30000);  // issue 0 closes, issue 1 opens
    // Pushed openings use SUB_S_ISSUE_START2, while the answers to a selection or a request use
    // SUB_S_ISSUE_START.
    tagIssueStart start = h.TakeIssueStart(SUB_S_ISSUE_START2);
    EXPECT_EQ(Str(start.szIssue), "2015006");
    EXPECT_EQ(Str(start.szLastIssue), "2015005");
    EXPECT_EQ(start.nSeconds, 30);
    h.AdvanceTo(35000);
    info = h.TakeKindInfo();
    EXPECT_EQ(Str(info[0].szIssue), "2015005");

    // Another lottery's issues come and go without a word.
    h.AdvanceTo(40000);
    EXPECT_TRUE(h.Take().empty());

    // After a long step of the clock only the latest opening and draw are told.
    h.AdvanceTo(30000 * 10 + 2000);
    const std::vector<ServerMessage> news = h.Take();
    // The draw is queued before the opening, and the skipped issues add no messages of their own.
    ASSERT_EQ(Subs(news), (std::vector<uint16_t>{SUB_S_KIND_INFO, SUB_S_ISSUE_START2}));
    ASSERT_TRUE(protocol::DecodeIssueStart(news[1].data, start));
    EXPECT_EQ(Str(start.szIssue), "2015015");
    EXPECT_EQ(start.nSeconds, 28);
    info = protocol::DecodeKindInfoList(news[0].data);
    EXPECT_EQ(Str(info[0].szIssue), "2015013");  // 2015014 is still being drawn
}

TEST(Conversation, SwitchingLotteriesMovesThePushesToTheNewOne)
{
    ServerHarness h;
    h.Select(2);
    h.AdvanceTo(10000);
    h.Take();
    h.Select(4);
    h.Take();
    h.AdvanceTo(30000);
    // Both lotteries open an issue at 30000. TakeIssueStart wants a single message, so a push
    // still sent for kind 2 would fail here as well as a missing one for kind 4.
    const tagIssueStart start = h.TakeIssueStart(SUB_S_ISSUE_START2);
    EXPECT_EQ(Str(start.szIssue), "2015010511");
}

TEST(Conversation, UnknownSubCommandsAndBadSelectionsAreIgnored)
{
    ServerHarness h;
    const std::vector<uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8};
    // The eight bytes of junk stay the same, so the sub alone decides that these are ignored.
    for (uint16_t sub : {0, 3, 4, 5, 8, 15, 100, 101, 105, 65535})
        h.Send(sub, junk);
    // Kinds 0 and 6 lie just outside the valid 1 to 5. The next two records name the valid kind 2
    // in one and in three bytes, where a selection takes two, and the last call claims two bytes
    // behind a null pointer.
    h.Send(SUB_C_SELECT_LOTTERY, {0, 0});
    h.Send(SUB_C_SELECT_LOTTERY, {6, 0});
    h.Send(SUB_C_SELECT_LOTTERY, {2});
    h.Send(SUB_C_SELECT_LOTTERY, {2, 0, 0});
    h.server.OnClientMessage(SUB_C_SELECT_LOTTERY, nullptr, 2);
    EXPECT_TRUE(h.Take().empty());
    // 0 means that no lottery is selected, so none of the attempts above left a trace.
    EXPECT_EQ(h.server.SelectedKind(), 0);
}

TEST(Conversation, RepliesAreQueuedNotDeliveredAndTakenOnce)
{
    ServerHarness h;
    h.Select(3);
    EXPECT_EQ(h.Take().size(), 4u);
    EXPECT_TRUE(h.Take().empty());
}

// Joins all output of a run into one byte string and compares runs. Any source of chance or time
// in the server other than the seed and the given clock could make the first comparison fail.
TEST(Conversation, SameSeedSameClockSameBytes)
{
    auto run = [](uint32_t seed) {
        GameServerOptions o = ServerHarness::DefaultOptions();
        o.seed = seed;
        ServerHarness h(o);
        std::vector<uint8_t> all;
        h.Select(3);
        // 400 seconds cover thirteen openings, and the history query every seventh second adds
        // replies between the pushes.
        for (int64_t ms = 0; ms <= 400000; ms += 1000) {
            h.AdvanceTo(ms);
            if (ms % 7000 == 0)
                h.QueryHistory(3, 1);
            for (const ServerMessage& m : h.Take()) {
                // The sub goes in as well as the data, so messages with equal bytes but different
                // subs would still be told apart.
                all.push_back(static_cast<uint8_t>(m.sub));
                all.insert(all.end(), m.data.begin(), m.data.end());
            }
        }
        return all;
    };
    EXPECT_EQ(run(11), run(11));
    // Shows that the seed really reaches the output. Without this a server that ignored it would
    // pass the line above.
    EXPECT_NE(run(11), run(12));
}

TEST(Conversation, AClockThatRunsBackOrLeapsFarIsHeld)
{
    GameServerOptions o = ServerHarness::DefaultOptions();
    GameServer server(o);
    server.Advance(0);
    server.Advance(-1000);
    EXPECT_EQ(server.ElapsedMs(), 0);
    server.Advance(5000);
    server.Advance(1000);
    EXPECT_EQ(server.ElapsedMs(), 5000);  // never back
    server.Advance(INT64_MAX);
    // The leap is capped and not taken in full: the bounds are about 35 years and 35700 years in
    // milliseconds.
    EXPECT_GT(server.ElapsedMs(), int64_t{1} << 40);
    EXPECT_LT(server.ElapsedMs(), int64_t{1} << 50);
    GameServer early(o);
    // The span from INT64_MIN to INT64_MAX does not fit in int64_t, so a plain subtraction would
    // overflow. This server must end at the same cap as the first.
    early.Advance(INT64_MIN);
    early.Advance(INT64_MAX);
    EXPECT_EQ(early.ElapsedMs(), server.ElapsedMs());
    // Kind 3 as two bytes, low byte first, written by hand because this test drives the server
    // without the harness.
    const uint8_t select[2] = {3, 0};
    server.OnClientMessage(SUB_C_SELECT_LOTTERY, select, 2);
    const std::vector<ServerMessage> replies = server.TakeOutgoing();
    ASSERT_FALSE(replies.empty());
    tagIssueStart start;
    bool found = false;
    // Searches by sub, so other messages may stand around the reply. Once found is true the
    // decoder is not called again and start keeps the first match.
    for (const ServerMessage& m : replies)
        found = found || (m.sub == SUB_S_ISSUE_START && protocol::DecodeIssueStart(m.data, start));
    ASSERT_TRUE(found);
    // Even at the cap the issue arithmetic must still give a usable countdown.
    EXPECT_GT(start.nSeconds, 0);
}

// The my-guesses room opens on a page of bets and never selects a lottery: its
// first query tells the match time too, once.
TEST(Conversation, AFirstQueryWithoutSelectionAlsoTellsTheMatchTimeOnce)
{
    ServerHarness h;
    h.QueryMyBets(3, 2, 1);
    EXPECT_EQ(Subs(h.Take()), (std::vector<uint16_t>{SUB_S_SESSION_TIME, SUB_S_MY_BETS}));
    h.QueryMyBets(3, 2, 1);
    EXPECT_EQ(Subs(h.Take()), (std::vector<uint16_t>{SUB_S_MY_BETS}));
}
