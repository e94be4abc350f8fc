// Hostile and random traffic: the server answers what the protocol allows,
// never crashes, and its books always add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "client/protocol/ReplyCodec.h"
#include "client/protocol/RequestCodec.h"
#include "platform/gameserver/BetBook.h"
#include "tests/gameserver/ServerHarness.h"

namespace {

// What a reply of each sub must look like.
void ExpectWellFormed(const ServerMessage& m)
{
    // Lists each sub the server may send with its allowed size. A new reply has to be added here,
    // or the default branch reports it as a failure.
    switch (m.sub) {
    case SUB_S_SESSION_TIME: EXPECT_EQ(m.data.size(), kSessionTimeSize); break;
    case SUB_S_BET_RESULT:
    case SUB_S_CLAIM_RESULT: EXPECT_EQ(m.data.size(), kResultCodeSize); break;
    case SUB_S_ISSUE_START:
    case SUB_S_ISSUE_START2: {
        tagIssueStart start;
        // A fatal failure leaves only this helper. The caller runs on unless it asks
        // HasFatalFailure.
        ASSERT_TRUE(protocol::DecodeIssueStart(m.data, start));
        EXPECT_GT(start.nSeconds, 0);
        break;
    }
    case SUB_S_ODDS_TABLE: EXPECT_EQ(m.data.size(), kOddsTableSize); break;
    case SUB_S_KIND_INFO:
        EXPECT_EQ(m.data.size() % kKindInfoSize, 0u);
        // Draw information must hold at least one record, while the three lists below may be empty
        // and have only an upper limit.
        EXPECT_GE(m.data.size(), kKindInfoSize);
        EXPECT_LE(m.data.size(), kMaxKindInfoRecords * kKindInfoSize);
        break;
    case SUB_S_MY_BETS:
        EXPECT_EQ(m.data.size() % kMyBetRecordSize, 0u);
        EXPECT_LE(m.data.size(), kMaxMyBetRecords * kMyBetRecordSize);
        break;
    case SUB_S_DRAW_HISTORY:
        EXPECT_EQ(m.data.size() % kDrawRecordSize, 0u);
        EXPECT_LE(m.data.size(), kMaxDrawRecords * kDrawRecordSize);
        break;
    case SUB_S_ISSUE_BETS:
        EXPECT_EQ(m.data.size() % kIssueBetSize, 0u);
        EXPECT_LE(m.data.size(), kMaxIssueBetRecords * kIssueBetSize);
        break;
    default: ADD_FAILURE() << "unexpected sub " << m.sub;
    }
}

void ExpectBooksAddUp(const GameServer& server)
{
    // The totals the server keeps are compared with sums made afresh from its bets. A prize counts
    // as awarded once it is in the entry, but reaches the balance only when claimed. From 1000000
    // with 20000 staked and a prize of 39000, the balance is 980000 before the claim and 1019000
    // after it.
    const BookTotals books = server.Books();
    ASSERT_TRUE(books.Balanced()) << books.startGold << " - " << books.staked << " + " << books.paid
                                  << " != " << books.balance;
    ASSERT_EQ(server.PlayerGold(), books.balance);
    int64_t staked = 0, awarded = 0, paid = 0;
    for (const BetEntry& e : server.Bets()) {
        staked += e.stake;
        awarded += e.prize;
        if (e.claimed) {
            paid += e.prize;
            // Only a drawn and won bet may be marked as claimed.
            ASSERT_TRUE(e.drawn && e.won);
        }
        // A prize written before the draw would give the result away and raise the awarded total
        // too early.
        if (!e.drawn) {
            ASSERT_EQ(e.prize, 0);
        }
    }
    ASSERT_EQ(staked, books.staked);
    ASSERT_EQ(awarded, books.awarded);
    ASSERT_EQ(paid, books.paid);
}

// Makes the pick text of a play type, now and then a wrong one.
std::string RandomPick(std::mt19937& rng, uint16_t type)
{
    auto digit = [&] { return static_cast<char>('0' + rng() % 10); };
    std::string text;
    switch (type) {
    case 1: text = std::string(1, digit()); break;
    // Three places joined by commas, each a star one time in three, such as "4,*,7".
    case 2:
        for (int i = 0; i < 3; ++i) {
            if (i)
                text += ',';
            text += (rng() % 3 == 0) ? '*' : digit();
        }
        break;
    // Types 3 to 5 take different digits in rising order: exactly two for type 5, two to nine for
    // the others.
    case 3:
    case 4:
    case 5: {
        const int n = type == 5 ? 2 : static_cast<int>(2 + rng() % 8);
        std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Shuffling all ten digits and keeping the first n rules out repeats without any retry. If
        // 7, 2 and 5 come first and n is 3, the sorted text is "2,5,7". The standard does not fix
        // how shuffle uses the generator, so the same seed may give another run with another
        // library.
        std::shuffle(all.begin(), all.end(), rng);
        all.resize(n);
        std::sort(all.begin(), all.end());
        for (int i = 0; i < n; ++i) {
            if (i)
                text += ',';
            text += static_cast<char>('0' + all[i]);
        }
        break;
    }
    // Type 6 has no digits. Its pick is in the position and attribute that the caller sets, so the
    // text stays empty.
    default: break;
    }
    // About one text in twenty gets a trailing comma or an x, so the refusal of bad picks is
    // exercised too.
    if (rng() % 20 == 0)
        text += (rng() % 2) ? "," : "x";
    return text;
}

std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(rng());
    return bytes;
}

}  // namespace

// Sends 4 rounds of 21 subs with 131 sizes each, 11004 messages in all, and reads the queue only
// at the end. The fixed seed makes a failure repeatable.
TEST(Robustness, GarbageOfEverySizeOnEverySubNeverUpsetsTheServer)
{
    ServerHarness h;
    h.Select(2);
    h.Take();
    std::mt19937 rng(4242);
    size_t bets = 0, claims = 0;
    for (int round = 0; round < 4; ++round) {
        for (uint16_t sub = 0; sub <= 20; ++sub) {
            for (size_t size = 0; size <= 130; ++size) {
                h.Send(sub, RandomBytes(rng, size));
                // Counted at every size, because a bet gets an answer even when its length is
                // wrong. A claim is answered only at its exact size, so the next condition also
                // looks at the length.
                if (sub == SUB_C_BET)
                    ++bets;
                if (sub == SUB_C_CLAIM_PRIZE && size == kReceiveMessageSize)
                    ++claims;
            }
        }
    }
    h.Send(SUB_C_SELECT_LOTTERY, {0xFF, 0xFF});
    // A null pointer with a claimed length of 56 still counts as a bet and must get its answer.
    h.server.OnClientMessage(SUB_C_BET, nullptr, 56);
    ++bets;
    size_t betReplies = 0, claimReplies = 0;
    for (const ServerMessage& m : h.Take()) {
        ExpectWellFormed(m);
        if (m.sub == SUB_S_BET_RESULT) {
            ++betReplies;
            int32_t code = 0;
            ASSERT_TRUE(protocol::DecodeBetResult(m.data, code));
            // Random bytes must never become a bet, so any other code is a failure, a success
            // included.
            EXPECT_EQ(code, BET_RESULT_BAD_INPUT);
        }
        if (m.sub == SUB_S_CLAIM_RESULT)
            ++claimReplies;
    }
    EXPECT_EQ(betReplies, bets);  // every bet has its one answer
    EXPECT_EQ(claimReplies, claims);
    EXPECT_TRUE(h.server.Bets().empty());
    EXPECT_EQ(h.server.PlayerGold(), 1000000);
    ExpectBooksAddUp(h.server);
}

TEST(Robustness, ALongRandomRunKeepsTheBooksBalanced)
{
    GameServerOptions o = ServerHarness::DefaultOptions();
    o.seed = 99;
    // Short issues and a short draw delay let many bets reach their draw, so the claims below find
    // prizes to collect.
    o.issueSeconds = 20;
    o.drawDelaySeconds = 3;
    o.startGold = 50000000;
    ServerHarness h(o);
    std::mt19937 rng(20151231);
    int64_t now = 0;
    size_t betsSent = 0, betReplies = 0, claimsSent = 0, claimReplies = 0;
    std::map<int32_t, int> codes;
    int claimsPaid = 0;

    // Empties the queue, checks each message and counts answers against what was sent. A fatal
    // failure inside returns from the lambda alone, so the main loop tests for it separately.
    auto drain = [&] {
        for (const ServerMessage& m : h.Take()) {
            ExpectWellFormed(m);
            if (m.sub == SUB_S_BET_RESULT) {
                // The start value is no result the server is expected to send, so it would stand
                // out in the counts.
                int32_t code = -99;
                ASSERT_TRUE(protocol::DecodeBetResult(m.data, code));
                ++codes[code];
                ++betReplies;
            } else if (m.sub == SUB_S_CLAIM_RESULT) {
                int32_t code = -99;
                ASSERT_TRUE(protocol::DecodeClaimResult(m.data, code));
                ++claimReplies;
                if (code == CLAIM_RESULT_OK)
                    ++claimsPaid;
            }
        }
    };

    // Out of 100 actions about 40 are bets, 15 claims, 16 queries or list requests and selections,
    // 4 draw or issue requests, 10 raw bytes, 2 forced results and 13 steps of the clock.
    for (int step = 0; step < 100000; ++step) {
        const int action = static_cast<int>(rng() % 100);
        const uint16_t kind = static_cast<uint16_t>(1 + rng() % 5);
        if (action < 40) {
            // A bet as the client would build it, with now and then a fault.
            const uint16_t type = static_cast<uint16_t>(1 + rng() % 6);
            std::string issue = h.server.OpenIssueText(kind);
            if (rng() % 4 == 0) {
                // A nearby issue: closed, open ahead or too far ahead.
                const long long base = std::stoll(issue);
                issue = std::to_string(base + static_cast<long long>(rng() % 14) - 2);
            }
            uint16_t position = 0, attribute = 0;
            // Type 6 needs both a position and an attribute. The other types need a position from
            // 1 to 3 for kinds 2 and 3 and leave both at 0 elsewhere.
            if (type == 6) {
                position = static_cast<uint16_t>(1 + rng() % 7);
                attribute = static_cast<uint16_t>(1 + rng() % 6);
            } else if (kind == 2 || kind == 3) {
                position = static_cast<uint16_t>(1 + rng() % 3);
            }
            // Mostly 1 to 30. One time in ten it is 0 to 399, which brings in both an empty bet
            // and very large ones.
            const uint16_t count = static_cast<uint16_t>(rng() % 10 == 0 ? rng() % 400 : 1 + rng() % 30);
            BetMessage bet = h.MakeBet(kind, issue, RandomPick(rng, type), count, type, position, attribute);
            if (rng() % 50 == 0)
                bet.wSessionTag ^= 0x55;
            const int64_t goldBefore = h.server.PlayerGold();
            const size_t before = h.server.Bets().size();
            h.Bet(bet);
            ++betsSent;
            // Whether a bet was taken is read from the list of bets and not from the reply, so the
            // gold is checked against the server's own record whatever code was answered.
            if (h.server.Bets().size() > before) {
                ASSERT_EQ(h.server.PlayerGold(), goldBefore - int64_t{count} * 10000);
                // A bet must leave at least 20000. With 100000 in hand a count of 8 costs 80000
                // and may pass, while 9 would leave 10000 and may not.
                ASSERT_GE(h.server.PlayerGold(), 20000);
            } else {
                ASSERT_EQ(h.server.PlayerGold(), goldBefore);
            }
        } else if (action < 55) {
            const uint32_t count = static_cast<uint32_t>(h.server.Bets().size());
            // Record ids start at 1, so id n is Bets()[n - 1]. The range 0 to count + 2 adds three
            // ids that do not exist: 0 and the two after the last.
            uint32_t id = static_cast<uint32_t>(rng() % (count + 3));
            uint16_t claimKind = kind;
            // Three times in four the claim names the bet's own lottery. Otherwise the random kind
            // stays and will often not match.
            if (id >= 1 && id <= count && rng() % 4 != 0)
                claimKind = h.server.Bets()[id - 1].play.kind;
            const int64_t goldBefore = h.server.PlayerGold();
            // Worked out before the claim is sent, because a successful claim changes the entry.
            // The id is tested first, which keeps the index inside the list.
            const bool claimable = id >= 1 && id <= count && h.server.Bets()[id - 1].drawn &&
                                   h.server.Bets()[id - 1].won && !h.server.Bets()[id - 1].claimed &&
                                   h.server.Bets()[id - 1].play.kind == claimKind;
            const int64_t prize = claimable ? h.server.Bets()[id - 1].prize : 0;
            h.Claim(claimKind, id);
            ++claimsSent;
            // The gold rises by exactly the prize or not at all, so a second claim of the same bet
            // must add nothing.
            ASSERT_EQ(h.server.PlayerGold(), goldBefore + prize);
        } else if (action < 60) {
            h.QueryMyBets(kind, static_cast<uint16_t>(rng() % 4), static_cast<uint16_t>(rng() % 30),
                          static_cast<uint16_t>(rng() % 15));
        } else if (action < 64) {
            h.QueryHistory(kind, static_cast<uint16_t>(rng() % 60), static_cast<uint16_t>(rng() % 15));
        } else if (action < 68) {
            h.QueryIssueBets(kind, rng() % 2 ? h.server.OpenIssueText(kind) : "");
        } else if (action < 71) {
            h.Select(kind);
        } else if (action < 75) {
            if (rng() % 2)
                h.RequestDraw(kind);
            else
                h.RequestIssue(kind);
        } else if (action < 85) {
            const uint16_t sub = static_cast<uint16_t>(rng() % 20);
            // One time in three any length below 120, otherwise one from the short list, so random
            // content often comes in the listed sizes.
            const size_t size = rng() % 3 == 0 ? rng() % 120 : std::vector<size_t>{0, 2, 4, 6, 8, 12, 22, 56}[rng() % 8];
            h.Send(sub, RandomBytes(rng, size));
            // Raw bytes sent as a bet or as a claim of the right size are answered too, so they
            // must enter the counts compared at the end.
            if (sub == SUB_C_BET)
                ++betsSent;
            if (sub == SUB_C_CLAIM_PRIZE && size == kReceiveMessageSize)
                ++claimsSent;
        } else if (action < 87) {
            // The forced code lies between -1 and 7.
            h.server.ForceBetResults({static_cast<int32_t>(rng() % 9) - 1});
        } else {
            // Time only moves forward. A quarter of the steps go up to a minute, nearly three
            // issues at once, and the rest stay under two seconds. The whole run covers roughly
            // thirty hours of server time.
            now += rng() % 4 == 0 ? rng() % 60000 : rng() % 2000;
            h.AdvanceTo(now);
        }
        drain();
        // The check walks through every bet made so far and grows slower as the run goes on, so it
        // is not done at each step.
        if (step % 97 == 0)
            ExpectBooksAddUp(h.server);
        // Stops at the first broken rule, including one found inside the helpers, before later
        // steps bury it.
        if (HasFatalFailure())
            return;
    }
    drain();
    ExpectBooksAddUp(h.server);
    EXPECT_EQ(betReplies, betsSent);
    EXPECT_EQ(claimReplies, claimsSent);
    // The run met every rule, not only the refusals.
    for (int32_t code : {BET_RESULT_OK, BET_RESULT_NO_GOLD, BET_RESULT_PLAYING, BET_RESULT_BAD_INPUT,
                         BET_RESULT_OVER_LIMIT})
        EXPECT_GT(codes[code], 0) << "code " << code;
    EXPECT_GT(claimsPaid, 0);
    EXPECT_GT(h.server.Books().awarded, 0);
}
