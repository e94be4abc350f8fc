// The bet sender: the records of every bet kind on every lottery, the checks
// with their notices, the batch bookkeeping and the re-bet path.
#include "tests/bets/BetFixture.h"

#include <cstring>
#include <initializer_list>
#include <limits>

#include "panels/PanelLogic.h"
#include "platform/afx/CWinApp.h"

namespace {

using BetSubmit = BetFixture;

// Turns the fixed twenty-character field into a std::string, so the checks compare its characters
// with a literal and a mismatch prints readably.
std::string Text(const FixedText<20>& field)
{
    return field.Text().str();
}

// Marks digits in row 0 and gives them one shared count. PickOrder is indexed by the digit and
// holds the digit plus one: 7 is stored as 8, and 0 as 1, which keeps it apart from a zeroed
// entry. Nothing is cleared first, so a test that reuses a panel calls ClearPicks before this.
template <class P>
void PickDigits(P& p, std::initializer_list<int> digits, int count = 1)
{
    for (int d : digits) {
        p.Picks[0][d] = 1;
        p.PickOrder[d] = static_cast<BYTE>(d + 1);
        p.DigitCounts[d] = count;
    }
}

// A whole pick ready to send: the digits of row 0 (or one digit per DingWei
// row, -1 for none), the typed count and the odds of the last frame.
template <class P>
void WholePick(P& p, int tab, std::initializer_list<int> digits, int count, int32_t odds = 5000)
{
    p.CurrentTab = static_cast<BYTE>(tab);
    p.TypedCount = count;
    p.CurrentOdds = odds;
    p.PicksReady = 1;
    // A whole pick takes its count from TypedCount, so the counts of the single digits stay at 0
    // here.
    PickDigits(p, digits, 0);
}

// Picks at most one digit per row. Unlike in PickDigits, PickOrder is indexed by the row: {4, -1,
// 9} stores 5 at index 0 and 10 at index 2 and leaves index 1 as it was. The caller must have
// cleared the panel, because a row given as -1 is skipped, not reset.
template <class P>
void DingWei(P& p, int tab, const int (&rows)[3], int count)
{
    p.CurrentTab = static_cast<BYTE>(tab);
    p.TypedCount = count;
    p.CurrentOdds = 90000;
    p.PicksReady = 1;
    for (int r = 0; r < 3; ++r) {
        if (rows[r] >= 0) {
            p.Picks[r][rows[r]] = 1;
            p.PickOrder[r] = static_cast<BYTE>(rows[r] + 1);
        }
    }
}

TEST_F(BetSubmit, ThreeDGridCellsGoOutInRowOrderWithTheirGroups)
{
    Page(1);
    dlg->SessionTag = 7;
    C3DCaiZirpa& p = View().Panel3D;
    p.IssueNumber = 2015001;
    p.CurrentTab = 0;
    p.CurrentOdds = 195;
    p.GridCounts[0][0] = 5;   // 百 单
    p.GridCounts[2][1] = 3;   // 个 双
    p.GridCounts[2][5] = 1;   // 个 合
    const auto bets = Place();
    ASSERT_EQ(bets.size(), 3u);
    // Position and attribute are the cell's row and column, both counted from 1: cell [2][5] goes
    // out as position 3, attribute 6. The cells are walked row by row, so [0][0] comes first and
    // the two cells of row 2 follow by column.
    const WORD positions[] = {1, 3, 3}, attributes[] = {1, 2, 6}, counts[] = {5, 3, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bets[i].wLotteryKind, 1);
        EXPECT_EQ(Text(bets[i].szIssue), "2015001");
        EXPECT_EQ(Text(bets[i].szNumbers), "");
        EXPECT_EQ(bets[i].wBetType, BET_TYPE_DAXIAO);
        EXPECT_EQ(bets[i].wPosition, positions[i]);
        EXPECT_EQ(bets[i].wAttribute, attributes[i]);
        EXPECT_EQ(bets[i].wBetCount, counts[i]);
        EXPECT_FLOAT_EQ(bets[i].fOdds, 195.0f);
        EXPECT_EQ(bets[i].wSessionTag, 7);
    }
    // A group is the run of sent cells in one row. GridGroupLast is the index of the last group,
    // not their number, so two groups give 1. GridGroupRow keeps rows counted from 0, while
    // GridSentColumns packs the sent columns from the left, counted from 1. GridSentCounts stays
    // addressed by the real cell, which is why the 1 is at [2][5] and not at [2][1].
    EXPECT_EQ(p.GridSentCount, 3);
    EXPECT_EQ(p.GridGroupLast, 1);
    EXPECT_EQ(p.GridGroupRow[0], 0);
    EXPECT_EQ(p.GridGroupSize[0], 1);
    EXPECT_EQ(p.GridGroupRow[1], 2);
    EXPECT_EQ(p.GridGroupSize[1], 2);
    EXPECT_EQ(p.GridSentColumns[0][0], 1);
    EXPECT_EQ(p.GridSentColumns[2][0], 2);
    EXPECT_EQ(p.GridSentColumns[2][1], 6);
    EXPECT_EQ(p.GridSentCounts[0][0], 5);
    EXPECT_EQ(p.GridSentCounts[2][1], 3);
    EXPECT_EQ(p.GridSentCounts[2][5], 1);
    EXPECT_EQ(dlg->BetLimitClass, 3);
    EXPECT_FALSE(NoticeUp());
    // The selection stays until the results come in.
    EXPECT_EQ(p.GridCounts[0][0], 5);
}

// Pins the layout of the record byte by byte, because a moved or resized field could still pass
// the checks by member name. Words are little-endian: the kind is at 0, the two 20-byte texts
// start at 2 and 22, the count is at 42, the odds are at 44, the type is at 48, position and
// attribute take 50 and 52, and the session tag is at 54.
TEST_F(BetSubmit, AGridBetIsTheSameFiftySixBytesOnTheWire)
{
    Page(1);
    dlg->SessionTag = 7;
    View().Panel3D.IssueNumber = 2015001;
    View().Panel3D.CurrentTab = 0;
    View().Panel3D.CurrentOdds = 195;
    View().Panel3D.GridCounts[0][0] = 5;
    Place();
    ASSERT_EQ(channel.sent.size(), 1u);
    // The zero fill stands for the high bytes of the words, the empty numbers text and the unused
    // tail of the issue text, so these must go out as zeros too.
    std::vector<unsigned char> golden(56, 0);
    golden[0] = 1;
    std::memcpy(&golden[2], "2015001", 7);
    golden[42] = 5;
    // The float starts at offset 44 with its low byte first, so its two zero bytes are at 44 and
    // 45 and need no line of their own.
    golden[46] = 0x43;   // 195.0f = 0x43430000
    golden[47] = 0x43;
    golden[48] = 6;
    golden[50] = 1;
    golden[52] = 1;
    golden[54] = 7;
    EXPECT_EQ(channel.sent[0].bytes, golden);
}

TEST_F(BetSubmit, OnlyTheCellsALotteryOffersAreSent)
{
    struct Case {
        int kind;
        size_t cells;
    };
    for (const Case c : {Case{1, 28}, Case{2, 34}, Case{3, 34}, Case{4, 28}}) {
        Page(c.kind);
        size_t sent = 0;
        // The generic lambda is compiled for the panel type of every lottery, while the kind is
        // known only at run time. The if constexpr drops the body for panels without a grid, whose
        // types need not have these fields.
        betting::WithPanel(View(), c.kind, [&](auto& p) {
            if constexpr (std::remove_reference_t<decltype(p)>::kTraits.gridRows > 0) {
                p.CurrentTab = 0;
                // Fills the whole array, including cells the lottery does not offer, so the number
                // sent shows which ones the sender left out.
                for (auto& row : p.GridCounts)
                    for (int32_t& count : row)
                        count = 1;
                sent = Place().size();
                // Never a cell of a column the row does not have.
                for (const BetMessage& m : SentBets()) {
                    const int row = m.wPosition - 1;
                    EXPECT_LE(m.wAttribute, panels::GridColumnsInRow(p.kTraits.gridRows, row)) << c.kind;
                }
                // With a count in every cell no row is passed over, so the index of the last group
                // plus one equals the number of rows.
                EXPECT_EQ(p.GridGroupLast + 1, p.kTraits.gridRows) << c.kind;
            }
        });
        EXPECT_EQ(sent, c.cells) << c.kind;
    }
    // 3D row 3 (百十和数) has no 大: a count typed there never goes out.
    Page(1);
    // The loop above filled this grid with ones. Clearing it leaves the count at [3][2] as the
    // only one, so an empty batch can only mean that this cell was skipped.
    std::memset(View().Panel3D.GridCounts, 0, sizeof(View().Panel3D.GridCounts));
    View().Panel3D.GridCounts[3][2] = 4;
    EXPECT_TRUE(Place().empty());
    EXPECT_FALSE(NoticeUp());
}

// A digit that fails its check does not end the batch: 2 has no count and raises the notice, and 7
// still goes out after it.
TEST_F(BetSubmit, DigitBetsSkipTheFailedDigitAndShowItsNotice)
{
    Page(1);
    C3DCaiZirpa& p = View().Panel3D;
    p.CurrentTab = 1;
    p.CurrentOdds = 900;
    PickDigits(p, {2, 7});
    p.DigitCounts[2] = 0;
    p.DigitCounts[7] = 5;
    const auto bets = Place();
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(Text(bets[0].szNumbers), "7");
    EXPECT_EQ(bets[0].wBetCount, 5);
    EXPECT_EQ(bets[0].wBetType, BET_TYPE_DANZHU);
    EXPECT_EQ(bets[0].wPosition, 0);
    EXPECT_EQ(bets[0].wAttribute, 0);
    EXPECT_FLOAT_EQ(bets[0].fOdds, 900.0f);
    // The records are packed: the refused digit leaves no gap, so 7 is at index 0 although it was
    // the second digit picked.
    EXPECT_EQ(p.DigitSentCount, 1);
    EXPECT_EQ(p.DigitSentDigits[0], 7);
    EXPECT_EQ(p.DigitSentCounts[0], 5);
    EXPECT_EQ(p.DigitAnswerIndex, 0);
    EXPECT_TRUE(NoticeUp());
    EXPECT_EQ(View().NoticeText.str(), "请输入下注数");
    // NoticeRaised stays 0 although a notice is up, so it cannot be used to ask whether one is
    // showing.
    EXPECT_EQ(View().NoticeRaised, 0);
    EXPECT_EQ(View().NoticeSmall, 0);
}

// A bet costs 10000 a count and must leave at least 20000. With 50000 in gold, a count of 4 would
// leave 10000 and is refused, while 3 leaves exactly 20000 and passes.
TEST_F(BetSubmit, ThePriceFloorIsCheckedPerBetAndPassesAtEquality)
{
    Page(1, 20000 + 3 * 10000);
    C3DCaiZirpa& p = View().Panel3D;
    p.CurrentTab = 0;
    p.GridCounts[0][0] = 4;
    p.GridCounts[0][1] = 3;
    p.GridCounts[1][0] = 3;   // not cumulative: the gold is not lowered by the bets sent
    const auto bets = Place();
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(bets[0].wAttribute, 2);
    EXPECT_EQ(bets[1].wPosition, 2);
    EXPECT_EQ(View().NoticeText.str(), "下注后余额不能低于20000金币");
    // The first cell of row 0 was refused, yet the row still opens group 0 through its second
    // cell, so the first column recorded is 2.
    EXPECT_EQ(p.GridGroupRow[0], 0);
    EXPECT_EQ(p.GridGroupRow[1], 1);
    EXPECT_EQ(p.GridSentColumns[0][0], 2);
}

TEST_F(BetSubmit, EachCheckHasItsNoticeAndTheLastFailureShows)
{
    struct Case {
        int count;
        int32_t gold;
        const char* notice;   // nullptr: sent
    };
    // The limits are tried from both sides. 200 counts cost 2000000, so 2020000 in gold just
    // leaves the floor of 20000 and 2019999 does not; one count from 29999 would leave 19999. The
    // case of 201 has gold to spare, so only the ceiling can refuse it.
    const Case cases[] = {
        {0, 1000000, "请输入下注数"},
        {201, 5000000, "下注数不能超过200注"},
        {200, 5000000, nullptr},
        {200, 2019999, "下注后余额不能低于20000金币"},
        {200, 2020000, nullptr},
        {1, 29999, "下注后余额不能低于20000金币"},
        {1, -5, "下注后余额不能低于20000金币"},
        {65536, 1000000, "请输入下注数"},   // the low 16 bits are the count
    };
    for (const Case& c : cases) {
        // Takes down the notice of the previous case, so that NoticeUp below speaks for this one
        // alone.
        DismissNotice();
        Page(2, c.gold);
        CChongQingShiShiCai& p = View().PanelChongQing;
        panels::ClearPicks(p);
        p.CurrentTab = 1;
        PickDigits(p, {4}, c.count);
        const auto bets = Place();
        EXPECT_EQ(bets.size(), c.notice ? 0u : 1u) << c.count << " " << c.gold;
        EXPECT_EQ(NoticeUp(), c.notice != nullptr) << c.count;
        if (c.notice) {
            EXPECT_EQ(View().NoticeText.str(), c.notice);
        }
    }
    // Several failures in one grid batch: the box shows the last; a cell
    // without a count is passed over without a word.
    DismissNotice();
    Page(2);
    CChongQingShiShiCai& p = View().PanelChongQing;
    panels::ClearPicks(p);
    p.CurrentTab = 0;
    // 300 is over the ceiling and raises its notice, 2 is sent, and 65536 replaces the notice.
    // That last value is not zero, so the cell is not passed over as blank, but its low 16 bits
    // are, so it fails the count check.
    p.GridCounts[0][0] = 300;
    p.GridCounts[0][1] = 2;
    p.GridCounts[1][0] = 65536;
    EXPECT_EQ(Place().size(), 1u);
    EXPECT_EQ(View().NoticeText.str(), "请输入下注数");
}

TEST_F(BetSubmit, WholePicksCarryTheirTextTypeAndClass)
{
    struct Case {
        int kind;
        int tab;
        std::vector<int> digits;   // row 0; DingWei: one digit per row, -1 none
        bool dingWei;
        int range;                 // RangeChoice of the five-digit lotteries
        const char* numbers;
        WORD type;
        WORD position;
        int limitClass;
    };
    // On a panel with a range the position is the range plus one, otherwise it is 0. The limit
    // class follows the pick: for DingWei three digits give 1, two give 2 and one gives 3; LiangMa
    // gives 2; ZuSan and ZuLiu give 2 for three digits and 3 for more. Kind 5 has its tabs one
    // lower than the others, so DingWei is on tab 2 there and on tab 3 elsewhere.
    const Case cases[] = {
        {1, 2, {3, 8}, false, 0, "3,8", BET_TYPE_LIANGMA, 0, 2},
        {1, 3, {4, -1, 9}, true, 0, "4,*,9", BET_TYPE_DINGWEI, 0, 2},
        {1, 3, {-1, 5, -1}, true, 0, "*,5,*", BET_TYPE_DINGWEI, 0, 3},
        {4, 3, {1, 2, 3}, true, 0, "1,2,3", BET_TYPE_DINGWEI, 0, 1},
        {1, 4, {1, 3, 8}, false, 0, "1,3,8", BET_TYPE_ZUSAN, 0, 2},
        {2, 4, {1, 3, 8}, false, 2, "1,3,8", BET_TYPE_ZUSAN, 3, 2},
        {2, 4, {1, 3, 5, 7, 8}, false, 2, "1,3,5,7,8", BET_TYPE_ZUSAN, 3, 3},
        {3, 5, {0, 1, 2, 3}, false, 0, "0,1,2,3", BET_TYPE_ZULIU, 1, 3},
        {3, 2, {0, 9}, false, 1, "0,9", BET_TYPE_LIANGMA, 2, 2},
        {4, 5, {2, 4, 6}, false, 0, "2,4,6", BET_TYPE_ZULIU, 0, 2},
        {5, 1, {4, 5}, false, 0, "4,5", BET_TYPE_LIANGMA, 0, 2},
        {5, 2, {-1, -1, 6}, true, 0, "*,*,6", BET_TYPE_DINGWEI, 0, 3},
        {5, 3, {1, 2, 3}, false, 0, "1,2,3", BET_TYPE_ZUSAN, 0, 2},
        {5, 4, {0, 1, 2, 3, 4, 5, 6, 7}, false, 0, "0,1,2,3,4,5,6,7", BET_TYPE_ZULIU, 0, 3},
        {1, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, 0, "0,1,2,3,4,5,6,7,8,9", BET_TYPE_ZUSAN, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + " tab " + std::to_string(c.tab) + " " + c.numbers);
        Page(c.kind);
        // No case expects class 0, so a class left over from an earlier case cannot pass for a
        // result of this one.
        dlg->BetLimitClass = 0;
        betting::WithPanel(View(), c.kind, [&](auto& p) {
            panels::ClearPicks(p);
            if (c.dingWei) {
                // A DingWei case must list three entries, with -1 for an empty row, because they
                // are read here without a check of the length.
                const int rows[3] = {c.digits[0], c.digits[1], c.digits[2]};
                DingWei(p, c.tab, rows, 7);
            } else {
                // An initializer_list cannot be built from a vector at run time, so the helper
                // gets an empty one and the loop below marks the digits.
                WholePick(p, c.tab, {}, 7, 1234);
                for (int d : c.digits) {
                    p.Picks[0][d] = 1;
                    p.PickOrder[d] = static_cast<BYTE>(d + 1);
                }
            }
            if constexpr (std::remove_reference_t<decltype(p)>::kTraits.hasRange)
                p.RangeChoice = static_cast<BYTE>(c.range);
        });
        const auto bets = Place();
        ASSERT_EQ(bets.size(), 1u);
        EXPECT_EQ(bets[0].wLotteryKind, c.kind);
        EXPECT_EQ(Text(bets[0].szNumbers), c.numbers);
        EXPECT_EQ(bets[0].wBetType, c.type);
        EXPECT_EQ(bets[0].wPosition, c.position);
        EXPECT_EQ(bets[0].wAttribute, 0);
        EXPECT_EQ(bets[0].wBetCount, 7);
        EXPECT_EQ(dlg->BetLimitClass, c.limitClass);
        EXPECT_FALSE(NoticeUp());
    }
}

TEST_F(BetSubmit, AWholePickThatIsNotReadyOrFailsACheckSendsNothingAndEndsTheCall)
{
    Page(1);
    C3DCaiZirpa& p = View().Panel3D;
    // Five digits on tab 4 make class 3. The class is set to 1 by hand below, so the two halves of
    // the test show on which side of the class assignment the call ended.
    WholePick(p, 4, {1, 2, 3, 4, 5}, 10);
    // WholePick has just set this flag, so it must be taken back after that call.
    p.PicksReady = 0;
    dlg->BetLimitClass = 1;
    EXPECT_TRUE(Place().empty());
    EXPECT_EQ(View().NoticeText.str(), "请选择好押注号码");
    EXPECT_TRUE(NoticeUp());
    EXPECT_EQ(dlg->BetLimitClass, 1);   // untouched

    // A failed check: the class has been set before it, nothing goes out.
    DismissNotice();
    p.PicksReady = 1;
    p.TypedCount = 0;
    EXPECT_TRUE(Place().empty());
    EXPECT_EQ(View().NoticeText.str(), "请输入下注数");
    EXPECT_EQ(dlg->BetLimitClass, 3);
}

TEST_F(BetSubmit, IssueTextsComeFromThePanelOnScreen)
{
    struct Case {
        int kind;
        int32_t numberOrDate;
        int32_t seq;
        const char* text;
    };
    // The plain-number lotteries, 1 and 5, print the number as it is. The dated ones append the
    // sequence with leading zeros, to three digits for kinds 2 and 3 and to two for kind 4:
    // 20150105 with 5 gives 20150105005, and 20151231 with 7 gives 2015123107.
    const Case cases[] = {
        {1, 2015123, 0, "2015123"},           {2, 20150105, 5, "20150105005"},
        {2, 20150105, 42, "20150105042"},     {2, 20150105, 120, "20150105120"},
        {3, 20150105, 9, "20150105009"},      {3, 20150105, 600, "20150105600"},
        {4, 20151231, 7, "2015123107"},       {4, 20151231, 21, "2015123121"},
        {5, 15321, 0, "15321"},
    };
    for (const Case& c : cases) {
        Page(c.kind);
        betting::WithPanel(View(), c.kind, [&](auto& p) {
            using P = std::remove_reference_t<decltype(p)>;
            if constexpr (P::kTraits.issueStyle == panels::IssueStyle::Date) {
                p.IssueDate = c.numberOrDate;
                p.IssueSeq = c.seq;
            } else {
                p.IssueNumber = c.numberOrDate;
            }
            panels::ClearPicks(p);
            // The tab for single digits is not the same on every lottery, so it is looked up by
            // kind. On a wrong tab the picked digit would not be read as a digit bet.
            p.CurrentTab = static_cast<BYTE>(betting::BetKindOf(c.kind).digitTab);
            PickDigits(p, {6}, 2);
        });
        const auto bets = Place();
        ASSERT_EQ(bets.size(), 1u) << c.kind;
        EXPECT_EQ(Text(bets[0].szIssue), c.text);
    }
}

TEST_F(BetSubmit, FiveDigitDigitBetsCarryTheChosenThreeDigits)
{
    for (int kind : {2, 3}) {
        for (int range : {0, 1, 2}) {
            Page(kind);
            betting::WithPanel(View(), kind, [&](auto& p) {
                if constexpr (std::remove_reference_t<decltype(p)>::kTraits.hasRange) {
                    panels::ClearPicks(p);
                    p.CurrentTab = 1;
                    p.RangeChoice = static_cast<BYTE>(range);
                    // 0 and 9 are the two ends of the digit range; both must go out as text and
                    // share the position of the chosen range.
                    PickDigits(p, {0, 9}, 3);
                }
            });
            const auto bets = Place();
            ASSERT_EQ(bets.size(), 2u);
            EXPECT_EQ(Text(bets[0].szNumbers), "0");
            EXPECT_EQ(Text(bets[1].szNumbers), "9");
            for (const BetMessage& m : bets)
                EXPECT_EQ(m.wPosition, range + 1) << kind;
        }
    }
}

// This panel takes its digit bets on tab 0, where the other lotteries have their grid. Both flags
// are set, yet the picked digits go out and BetQueueCount stays 0, which shows that the list of
// past bets was not read.
TEST_F(BetSubmit, PaiLieSanBetsDigitsOnTabZeroAndIgnoresTheReBetFlags)
{
    Page(5);
    View().MultiplyBetFlag = 1;
    View().ContinueBetFlag = 1;
    CPaiLSZirpa& p = View().PanelPaiLS;
    p.IssueNumber = 15001;
    p.CurrentTab = 0;
    PickDigits(p, {3, 8}, 4);
    const auto bets = Place();
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(bets[0].wLotteryKind, 5);
    EXPECT_EQ(bets[0].wBetType, BET_TYPE_DANZHU);
    EXPECT_EQ(p.DigitSentCount, 2);
    EXPECT_EQ(View().BetQueueCount, 0);
}

// Builds one row of the bet list. The row starts zeroed and strncpy leaves the last byte alone, so
// a long text is cut but still terminated. The odds are in whole units here and are multiplied by
// 100 when sent. The issue is fixed, so a test can tell it from the issue of the panel.
tagBetRow Row(const char* numbers, int32_t count, WORD type, float odds = 2.5f, WORD position = 0,
              WORD attribute = 0)
{
    tagBetRow r{};
    std::strncpy(r.szNumbers, numbers, sizeof(r.szNumbers) - 1);
    r.nBetCount = count;
    r.wBetType = type;
    r.wPosition = position;
    r.wAttribute = attribute;
    r.fOdds = odds;
    std::strcpy(r.szIssue, "2015001");
    return r;
}

TEST_F(BetSubmit, ReBetsSendTheListedRowsWithCappedDoubledCounts)
{
    struct Case {
        tagBetRow row;
        bool multiply;
        WORD sent;
        int limitClass;
    };
    // Multiply doubles the count and cuts it to the ceiling of the class: 50 for class 1, 100 for
    // class 2, 200 for class 3. So 30 on three DingWei digits becomes 50, not 60. Continue repeats
    // the count without that cut, as the 150 in class 2 shows. A count of -1 doubles to -2, which
    // is huge as an unsigned number and ends at 200. With a ceiling of 0 the row is still sent,
    // with a count of 0.
    const Case cases[] = {
        {Row("*,5,*", 150, BET_TYPE_DINGWEI), true, 200, 3},
        {Row("1,2,3", 30, BET_TYPE_DINGWEI), true, 50, 1},
        {Row("1,*,3", 30, BET_TYPE_DINGWEI), true, 60, 2},
        {Row("3,8", 150, BET_TYPE_LIANGMA), false, 150, 2},
        {Row("3,8", 80, BET_TYPE_LIANGMA), true, 100, 2},
        {Row("1,3,8", 60, BET_TYPE_ZUSAN), true, 100, 2},
        {Row("1,3,5,8", 60, BET_TYPE_ZULIU), true, 120, 3},
        {Row("7", 120, BET_TYPE_DANZHU), true, 200, 3},
        {Row("", 99, BET_TYPE_DAXIAO, 1.95f, 2, 3), true, 198, 3},
        {Row("*,*,*", 20, BET_TYPE_DINGWEI), true, 0, 9},   // no position: ceiling 0, class kept
        {Row("1", 20, 9), true, 0, 9},                      // unknown type: the same
        {Row("1", -1, BET_TYPE_DANZHU), true, 200, 3},      // unsigned comparison
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row.szNumbers) + " " + std::to_string(c.row.nBetCount));
        Page(4);
        View().PanelShangHai.IssueDate = 20151231;
        View().PanelShangHai.IssueSeq = 21;
        ListRows(View().BetListWnd, 4, {c.row});
        View().MultiplyBetFlag = c.multiply ? 1 : 0;
        View().ContinueBetFlag = c.multiply ? 0 : 1;
        // 9 is not a class that any known type sets, so finding it again proves that the class was
        // left alone.
        dlg->BetLimitClass = 9;
        const auto bets = Place();
        ASSERT_EQ(bets.size(), 1u);
        EXPECT_EQ(bets[0].wBetCount, c.sent);
        EXPECT_EQ(dlg->BetLimitClass, c.limitClass);
        EXPECT_EQ(Text(bets[0].szIssue), "2015123121");   // the panel's, not the row's
        EXPECT_EQ(Text(bets[0].szNumbers), c.row.szNumbers);
        EXPECT_EQ(bets[0].wBetType, c.row.wBetType);
        EXPECT_EQ(bets[0].wPosition, c.row.wPosition);
        EXPECT_EQ(bets[0].wAttribute, c.row.wAttribute);
        // The product is formed in double and narrowed once at the end; multiplying in float could
        // round differently.
        EXPECT_FLOAT_EQ(bets[0].fOdds, static_cast<float>(static_cast<double>(c.row.fOdds) * 100.0));
        EXPECT_EQ(View().BetQueueCount, 1);
        EXPECT_FALSE(NoticeUp());
    }
}

TEST_F(BetSubmit, ReBetOddsFromTheServerAreSentInHundredthsEvenWhenAbsurd)
{
    const struct {
        float odds;
        float sent;
    } cases[] = {
        {1.95f, 195.0f},
        {0.0f, 0.0f},
        {-3.5f, -350.0f},
        {std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.odds);
        Page(4);
        ListRows(View().BetListWnd, 4, {Row("7", 10, BET_TYPE_DANZHU, c.odds)});
        View().ContinueBetFlag = 1;
        View().MultiplyBetFlag = 0;
        const auto bets = Place();
        ASSERT_EQ(bets.size(), 1u);
        EXPECT_EQ(bets[0].fOdds, c.sent);
    }
}

TEST_F(BetSubmit, ReBetsFollowTheListAfterADeletionAndOverrideTheTab)
{
    // An ordinary bet with no gold would fail the floor check, so the rows sent below also show
    // that this path skips it.
    Page(1, 0);   // no gold: re-bets are not checked
    View().Panel3D.CurrentTab = 0;
    View().Panel3D.GridCounts[0][0] = 5;   // the grid would be sent without the flags
    CScrollWnd& list = View().BetListWnd;
    ListRows(list, 1, {Row("1", 1, BET_TYPE_DANZHU), Row("2", 2, BET_TYPE_DANZHU), Row("3", 3, BET_TYPE_DANZHU)});
    // The delete command leaves rows 0 and 2.
    list.BoxWnd->RowCount = 2;
    list.BoxWnd->RowIndex[1] = 2;
    View().ContinueBetFlag = 1;
    const auto bets = Place();
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(Text(bets[0].szNumbers), "1");
    EXPECT_EQ(Text(bets[1].szNumbers), "3");
    EXPECT_EQ(bets[1].wBetCount, 3);
    EXPECT_EQ(View().BetQueueCount, 2);
    EXPECT_EQ(View().Panel3D.GridSentCount, 0);

    // A row index that names no bet ends the batch there.
    list.BoxWnd->RowCount = 3;
    // Only three bets are stored, so 25 is out of range. The sender stops at that line instead of
    // skipping it, and the third line is never reached.
    list.BoxWnd->RowIndex[1] = 25;
    EXPECT_EQ(Place().size(), 1u);
    EXPECT_EQ(View().BetQueueCount, 1);
    // An empty list sends nothing and raises nothing.
    list.BoxWnd->RowCount = 0;
    EXPECT_TRUE(Place().empty());
    EXPECT_FALSE(NoticeUp());
}

TEST_F(BetSubmit, TheBetListsButtonsPlaceTheRowsThroughTheMessageMap)
{
    Page(4);
    CScrollWnd& list = View().BetListWnd;
    ListRows(list, 4, {Row("2,7", 40, BET_TYPE_LIANGMA), Row("9", 150, BET_TYPE_DANZHU)});
    CWinApp app;
    // The handlers are called directly here, without Place, so the test sets the main window and
    // clears the recorded sends itself. The pointer is taken back at the end because app is local
    // and does not own the dialog.
    app.m_pMainWnd = dlg;
    channel.sent.clear();
    View().OnMultiplyBet();   // WM_PLACE_BETS, sent to the dialog
    const auto bets = SentBets();
    ASSERT_EQ(bets.size(), 2u);
    // Each row is cut by its own class: 40 doubles to 80, under the 100 of LiangMa, while 150
    // doubles to 300 and is cut to the 200 of a single digit.
    EXPECT_EQ(bets[0].wBetCount, 80);
    EXPECT_EQ(bets[1].wBetCount, 200);
    EXPECT_EQ(View().MultiplyBetFlag, 1);
    EXPECT_EQ(View().BetQueueCount, 2);

    // Continue is refused while a notice is up; multiply is not.
    View().MultiplyBetFlag = 0;
    betting::RaiseNotice(View(), "x");
    channel.sent.clear();
    View().OnContinueBet();
    EXPECT_TRUE(channel.sent.empty());
    app.m_pMainWnd = nullptr;
}

TEST_F(BetSubmit, EveryCallStartsANewBatch)
{
    Page(3);
    CZuvShiShiCai& p = View().PanelZuvShiShiCai;
    // Plants leftovers of an earlier batch, also on two panels that are not on screen, because the
    // reset at the start of a call reaches beyond the current page.
    View().BetQueueIndex = 3;
    View().BetQueueCount = 4;
    View().NoticeRaised = 1;
    View().NoticeSmall = 1;
    View().Panel3D.DigitSuccessCount = 2;
    View().PanelPaiLS.DigitSuccessCount = 2;
    p.DigitSuccessCount = 2;
    dlg->ResultText = "x";
    dlg->PieceText = "x";
    dlg->BetItemText = "x";
    dlg->BetListText = "x";
    for (CString& t : dlg->CodeTexts)
        t = "x";
    // The old count of 5 must be dropped before the new digit is recorded; otherwise the check
    // below would find 6 instead of 1.
    p.DigitSentCount = 5;
    p.DigitAnswerIndex = 2;
    p.CurrentTab = 1;
    PickDigits(p, {4}, 2);
    EXPECT_EQ(Place().size(), 1u);
    EXPECT_EQ(View().BetQueueIndex, 0);
    EXPECT_EQ(View().BetQueueCount, 0);
    EXPECT_EQ(View().NoticeRaised, 0);
    EXPECT_EQ(View().NoticeSmall, 0);
    EXPECT_EQ(View().Panel3D.DigitSuccessCount, 0);
    EXPECT_EQ(View().PanelPaiLS.DigitSuccessCount, 0);
    EXPECT_EQ(p.DigitSuccessCount, 0);
    EXPECT_EQ(p.DigitSentCount, 1);
    EXPECT_EQ(p.DigitAnswerIndex, 0);
    EXPECT_TRUE(dlg->ResultText.IsEmpty() && dlg->PieceText.IsEmpty() && dlg->BetItemText.IsEmpty() &&
                dlg->BetListText.IsEmpty());
    for (CString& t : dlg->CodeTexts)
        EXPECT_TRUE(t.IsEmpty());
}

TEST_F(BetSubmit, PagesWithoutALotterySendNothing)
{
    for (int kind : {0, 6, 7, 8, -1}) {
        Page(kind);
        // With the flag set, the re-bet path is asked for as well, so neither it nor a panel may
        // send on these pages.
        View().ContinueBetFlag = 1;
        EXPECT_TRUE(Place().empty()) << kind;
        EXPECT_FALSE(NoticeUp());
    }
}

TEST_F(BetSubmit, AFailedCheckHidesTheCountEditsWhileANotReadyPickKeepsThem)
{
    Page(1);
    C3DCaiZirpa& p = View().Panel3D;
    p.CurrentTab = 1;
    View().ShowBetInputs(true);
    // Makes sure the edit is showing beforehand; without this the check that it was hidden would
    // pass on an edit that never appeared.
    ASSERT_TRUE(View().DigitCountEdits[0]->isVisible());
    PickDigits(p, {1}, 0);
    Place();
    EXPECT_TRUE(NoticeUp());
    EXPECT_FALSE(View().DigitCountEdits[0]->isVisible());

    DismissNotice();
    panels::ClearPicks(p);
    p.CurrentTab = 2;
    View().ShowBetInputs(true);
    ASSERT_TRUE(View().CountEdit->isVisible());
    // Tab 2 takes a whole pick, and one that is not ready ends the call before the count is
    // checked. The notice goes up as before, but the edits are not hidden, so the player can
    // finish the pick.
    p.PicksReady = 0;
    Place();
    EXPECT_TRUE(NoticeUp());
    EXPECT_TRUE(View().CountEdit->isVisible());
}

} // namespace
