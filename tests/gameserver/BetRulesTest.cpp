// Checking a bet's play and settling it on the drawn digits.
#include <gtest/gtest.h>

#include "platform/gameserver/BetRules.h"
#include "platform/gameserver/ServerOdds.h"

namespace {

// Runs a bet through BetRules::Parse and hands back the parsed play, which the settlement and odds
// tests then use as their input. The pick text comes before position and attribute here, unlike in
// Parse, so that plain bets can leave the last two out.
BetPlay Play(uint16_t kind, uint16_t type, const std::string& numbers, uint16_t position = 0, uint16_t attribute = 0)
{
    BetPlay play;
    // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and so need a
    // void function. After a refusal the test goes on with whatever the play holds, so read this
    // failure before any later one that comes from the same bet.
    EXPECT_TRUE(BetRules::Parse(kind, type, position, attribute, numbers, play))
        << "kind " << kind << " type " << type << " '" << numbers << "' pos " << position << " attr " << attribute;
    return play;
}

}  // namespace

TEST(BetRules, WellFormedBetsAreAcceptedInTheirUsualForm)
{
    // Group picks have no order, so Parse sorts them: 8,1,3 becomes 1,3,8. Two texts for the same
    // set of digits thus end up equal.
    BetPlay p = Play(1, BetRules::kTypeZuSan, "8,1,3");
    EXPECT_EQ(p.numbers, "1,3,8");
    EXPECT_EQ(p.picks, 3);
    // A bet by position keeps its order, because the place of each item carries meaning. A star is
    // stored as -1 in places and is not counted in picks, so 4,*,9 gives 4, -1, 9 and two picks.
    p = Play(2, BetRules::kTypeDingWei, "4,*,9", 2);
    EXPECT_EQ(p.picks, 2);
    EXPECT_EQ(p.places[0], 4);
    EXPECT_EQ(p.places[1], -1);
    EXPECT_EQ(p.places[2], 9);
    EXPECT_EQ(p.numbers, "4,*,9");
    // A grid bet is named by its row (position) and its attribute alone, so its pick text stays
    // empty.
    p = Play(3, BetRules::kTypeDaXiao, "", 6, 4);
    EXPECT_EQ(p.numbers, "");
    Play(1, BetRules::kTypeDaXiao, "", 7, 4);          // 百十个和数 大 小
    Play(4, BetRules::kTypeDaXiao, "", 4, 2);          // 百十和数 双
    Play(4, BetRules::kTypeZuSan, "0,1,2,3,4");        // Shanghai needs five digits
    Play(4, BetRules::kTypeZuLiu, "0,1,2,3");          // and four for group of six
    Play(5, BetRules::kTypeLiangMa, "3,7");
    // All ten digits are allowed for group of three on this kind.
    Play(1, BetRules::kTypeZuSan, "0,1,2,3,4,5,6,7,8,9");
    // Eight digits is the upper end for group of six here; the refusal table below has nine digits
    // failing.
    Play(2, BetRules::kTypeZuLiu, "0,1,2,3,4,5,6,7", 3);
}

TEST(BetRules, MalformedBetsAreRefused)
{
    // Position and attribute stand before the pick text, in the order Parse takes them, while the
    // helper Play puts them last.
    struct Case {
        uint16_t kind, type, position, attribute;
        const char* numbers;
        const char* why;
    };
    // The rows pin both ends of each range: kind 0 and 6 around 1 to 5, type 0 and 7 around 1 to
    // 6, grid row 0 and 8 around the seven rows of a three-digit lottery. When a rule changes, its
    // row here and the matching accepted bet above have to move together.
    const Case cases[] = {
        {0, 1, 0, 0, "3", "kind 0"},
        {6, 1, 0, 0, "3", "kind 6"},
        {1, 0, 0, 0, "3", "type 0"},
        {1, 7, 0, 0, "3", "type 7"},
        {1, 1, 0, 0, "", "no digit"},
        {1, 1, 0, 0, "33", "two characters"},
        {1, 1, 0, 0, "3,", "trailing comma"},
        {1, 1, 0, 0, "a", "letter"},
        {1, 1, 1, 0, "3", "position on a three-digit lottery"},
        {1, 1, 0, 2, "3", "attribute on a digit bet"},
        {2, 1, 0, 0, "3", "no range on a five-digit lottery"},
        {2, 1, 4, 0, "3", "range 4"},
        {1, 5, 0, 0, "3", "two digits with one"},
        {1, 5, 0, 0, "3,3", "two digits the same"},
        {1, 5, 0, 0, "1,2,3", "two digits with three"},
        {1, 2, 0, 0, "*,*,*", "no position used"},
        {1, 2, 0, 0, "1,2", "two positions given"},
        {1, 2, 0, 0, "1,2,3,4", "four positions given"},
        {1, 2, 0, 0, "1,x,3", "stray character"},
        {1, 2, 0, 0, "12,*,3", "two-digit position"},
        {1, 3, 0, 0, "1", "group of three with one digit"},
        {1, 3, 0, 0, "1,1,2", "repeated digit"},
        {4, 3, 0, 0, "1,2,3,4", "Shanghai group of three with four digits"},
        {4, 4, 0, 0, "1,2,3", "Shanghai group of six with three digits"},
        {1, 4, 0, 0, "1,2", "group of six with two digits"},
        {1, 4, 0, 0, "0,1,2,3,4,5,6,7,8", "group of six with nine digits"},
        {1, 3, 0, 0, "1,,2", "empty item"},
        {1, 6, 0, 1, "", "grid row 0"},
        {1, 6, 8, 1, "", "grid row past the last"},
        {1, 6, 4, 3, "", "two-digit sum has no 大"},
        {1, 6, 7, 5, "", "three-digit sum has no 质"},
        {1, 6, 1, 0, "", "grid attribute 0"},
        {1, 6, 1, 7, "", "grid attribute 7"},
        {2, 6, 7, 1, "", "five-digit grid has six rows"},
        {2, 6, 6, 6, "", "total has no 合"},
        {1, 6, 1, 1, "3", "grid with a pick text"},
        {5, 6, 1, 1, "", "Pai Lie San has no grid"},
    };
    // Parse is called directly, since the helper Play would report each refusal as a failure. The
    // why text is the one thing that tells which row went wrong.
    for (const Case& c : cases) {
        BetPlay play;
        EXPECT_FALSE(BetRules::Parse(c.kind, c.type, c.position, c.attribute, c.numbers, play)) << c.why;
    }
}

TEST(BetRules, ThresholdsStateWhereBigBegins)
{
    // bigFrom is the smallest value that counts as big. Three digits add up to 0 to 27, so 0 to 13
    // are small and 14 to 27 big, 14 values each. Two digits give 0 to 18, an odd number of
    // values, and the middle one, 9, goes to big.
    EXPECT_EQ(BetRules::Threshold(BetRules::kDigit).bigFrom, 5);
    EXPECT_EQ(BetRules::Threshold(BetRules::kSumOfTwo).bigFrom, 9);
    EXPECT_EQ(BetRules::Threshold(BetRules::kSumOfThree).bigFrom, 14);
    EXPECT_EQ(BetRules::Threshold(BetRules::kSumOfFive).bigFrom, 23);
    for (int d = 0; d <= 9; ++d) {
        // The lottery's own notion of prime, not the mathematical one: 1 counts as prime, while 0
        // falls to the other side. Each digit therefore has exactly one of the attributes 5 and 6.
        const bool prime = d == 1 || d == 2 || d == 3 || d == 5 || d == 7;
        EXPECT_EQ(BetRules::HasAttribute(d, BetRules::kDigit, 5), prime) << d;
        EXPECT_EQ(BetRules::HasAttribute(d, BetRules::kDigit, 6), !prime) << d;
        EXPECT_EQ(BetRules::HasAttribute(d, BetRules::kDigit, 3), d >= 5) << d;
        EXPECT_EQ(BetRules::HasAttribute(d, BetRules::kDigit, 4), d < 5) << d;
        EXPECT_EQ(BetRules::HasAttribute(d, BetRules::kDigit, 1), d % 2 == 1) << d;
        EXPECT_EQ(BetRules::HasAttribute(d, BetRules::kDigit, 2), d % 2 == 0) << d;
    }
    // The values on either side of the border are tried, 13 and 14 for three digits, then 22 and
    // 23 for five, so an off-by-one in the comparison shows up.
    EXPECT_FALSE(BetRules::HasAttribute(13, BetRules::kSumOfThree, 3));
    EXPECT_TRUE(BetRules::HasAttribute(14, BetRules::kSumOfThree, 3));
    EXPECT_TRUE(BetRules::HasAttribute(22, BetRules::kSumOfFive, 4));
    EXPECT_TRUE(BetRules::HasAttribute(23, BetRules::kSumOfFive, 3));
}

TEST(BetRules, SettlementByPlayType)
{
    // Here position and attribute follow the pick text, in the order of the helper Play, not in
    // that of the refusal table above.
    struct Case {
        uint16_t kind, type;
        const char* numbers;
        uint16_t position, attribute;
        std::vector<int> draw;
        bool wins;
        const char* why;
    };
    // On a five-digit lottery the position of a non-grid bet picks three neighbouring digits. From
    // 1,2,2,8,9 range 1 takes 1,2,2, range 2 takes 2,2,8 and range 3 takes 2,8,9, so one draw
    // gives a pair in the first two ranges and three distinct digits in the last. For a grid bet
    // the same field is the row instead.
    const Case cases[] = {
        // Single digit: appears among the three.
        {1, 1, "5", 0, 0, {1, 5, 9}, true, "digit drawn"},
        {1, 1, "4", 0, 0, {1, 5, 9}, false, "digit not drawn"},
        // Five-digit lotteries look at the three digits the range names.
        {2, 1, "1", 1, 0, {1, 2, 2, 8, 9}, true, "front three"},
        {2, 1, "1", 2, 0, {1, 2, 2, 8, 9}, false, "middle three lack 1"},
        {2, 1, "9", 3, 0, {1, 2, 2, 8, 9}, true, "back three"},
        {3, 1, "9", 1, 0, {1, 2, 2, 8, 9}, false, "front three lack 9"},
        // Two digits: both appear.
        {1, 5, "3,7", 0, 0, {7, 0, 3}, true, "both drawn"},
        {1, 5, "3,7", 0, 0, {7, 0, 7}, false, "one drawn"},
        {2, 5, "2,8", 2, 0, {1, 2, 2, 8, 9}, true, "both in the middle three"},
        {2, 5, "1,8", 2, 0, {1, 2, 2, 8, 9}, false, "1 only in the front"},
        // Digits by position.
        {1, 2, "4,*,9", 0, 0, {4, 0, 9}, true, "both positions match"},
        {1, 2, "4,*,9", 0, 0, {4, 9, 0}, false, "9 in the wrong place"},
        {1, 2, "1,2,3", 0, 0, {1, 2, 3}, true, "all three"},
        {5, 2, "*,5,*", 0, 0, {5, 5, 5}, true, "one position"},
        {2, 2, "*,8,9", 3, 0, {1, 2, 2, 8, 9}, true, "back three positions"},
        {2, 2, "*,8,9", 1, 0, {1, 2, 2, 8, 9}, false, "front three positions"},
        // Group of three: a pair drawn, both its digits picked.
        {1, 3, "1,2", 0, 0, {2, 1, 2}, true, "pair 2, single 1"},
        {1, 3, "1,2", 0, 0, {1, 1, 2}, true, "pair 1, single 2"},
        {1, 3, "1,2", 0, 0, {2, 2, 2}, false, "a triple is no pair"},
        {1, 3, "1,2", 0, 0, {1, 2, 3}, false, "all distinct"},
        {1, 3, "1,3", 0, 0, {2, 1, 2}, false, "pair digit not picked"},
        {1, 3, "2,3,4,5", 0, 0, {2, 1, 2}, false, "single digit not picked"},
        {2, 3, "2,8", 2, 0, {1, 2, 2, 8, 9}, true, "pair in the middle three"},
        {2, 3, "2,8", 3, 0, {1, 2, 2, 8, 9}, false, "no pair in the back three"},
        // Group of six: three distinct digits, all picked.
        {1, 4, "1,2,3", 0, 0, {3, 1, 2}, true, "all three picked"},
        {1, 4, "1,2,3,4", 0, 0, {1, 1, 2}, false, "a pair"},
        {1, 4, "1,2,4", 0, 0, {1, 2, 3}, false, "3 not picked"},
        {2, 4, "2,8,9", 3, 0, {1, 2, 2, 8, 9}, true, "back three"},
        // Grid, three-digit lotteries: 百 十 个, the two-digit sums, the three-digit sum.
        {1, 6, "", 1, 1, {7, 0, 4}, true, "百 7 单"},
        {1, 6, "", 1, 5, {7, 0, 4}, true, "百 7 质"},
        {1, 6, "", 2, 6, {7, 0, 4}, true, "十 0 合"},
        {1, 6, "", 2, 5, {7, 0, 4}, false, "十 0 not 质"},
        {1, 6, "", 3, 4, {7, 0, 4}, true, "个 4 小"},
        {1, 6, "", 3, 3, {7, 0, 5}, true, "个 5 大"},
        {1, 6, "", 4, 1, {7, 0, 4}, true, "百十 7 单"},
        {1, 6, "", 5, 2, {7, 0, 5}, true, "百个 12 双"},
        {1, 6, "", 6, 1, {7, 0, 5}, true, "十个 5 单"},
        {1, 6, "", 6, 2, {7, 0, 5}, false, "十个 5 not 双"},
        {4, 6, "", 7, 3, {9, 0, 5}, true, "sum 14 大"},
        {4, 6, "", 7, 4, {9, 0, 4}, true, "sum 13 小"},
        {4, 6, "", 7, 3, {9, 0, 4}, false, "sum 13 not 大"},
        // Grid, five-digit lotteries: 万 千 百 十 个, the total.
        {2, 6, "", 1, 1, {1, 2, 2, 8, 9}, true, "万 1 单"},
        {2, 6, "", 4, 3, {1, 2, 2, 8, 9}, true, "十 8 大"},
        {2, 6, "", 5, 6, {1, 2, 2, 8, 9}, true, "个 9 合"},
        {2, 6, "", 6, 4, {1, 2, 2, 8, 9}, true, "total 22 小"},
        {2, 6, "", 6, 3, {1, 2, 2, 8, 9}, false, "total 22 not 大"},
        {3, 6, "", 6, 3, {1, 2, 3, 8, 9}, true, "total 23 大"},
        {3, 6, "", 6, 2, {1, 2, 3, 8, 9}, false, "total 23 not 双"},
    };
    for (const Case& c : cases) {
        // Play also checks that the bet parses, so a mistyped row fails there and is not mistaken
        // for a lost bet.
        const BetPlay play = Play(c.kind, c.type, c.numbers, c.position, c.attribute);
        EXPECT_EQ(BetRules::Wins(play, c.draw), c.wins) << c.why;
    }
}

TEST(BetRules, ADrawOfTheWrongLengthNeverWins)
{
    // The digit 5 fills the two wrong-sized draws below, so the bet would win on the digits alone;
    // the length is what has to make it lose. The empty draw checks that nothing is read from a
    // draw without digits.
    const BetPlay play = Play(1, BetRules::kTypeDanZhu, "5");
    EXPECT_FALSE(BetRules::Wins(play, {5, 5}));
    EXPECT_FALSE(BetRules::Wins(play, {5, 5, 5, 5, 5}));
    EXPECT_FALSE(BetRules::Wins(play, {}));
}

TEST(ServerOdds, OddsAndCeilingsFollowThePlayAndItsPickCount)
{
    const ServerOdds odds;
    // Odds are in hundredths, so 350 pays 3.5 times the stake. The ceiling is a number of stakes,
    // not an amount of gold.
    struct Case {
        uint16_t kind, type;
        const char* numbers;
        uint16_t position, attribute;
        int32_t odds, ceiling;
    };
    // By position, each further filled place multiplies the odds by ten, from 900 to 9000 to
    // 90000, while the ceiling drops from 200 to 100 to 50. In the groups more picks cover more
    // draws and so pay less: two digits make 2 pair-and-single combinations at 15000, three make 6
    // at 5000, four make 12 at 2500.
    const Case cases[] = {
        {1, 6, "", 1, 1, 195, 200},
        {1, 1, "3", 0, 0, 350, 200},
        {1, 5, "3,4", 0, 0, 1700, 100},
        {1, 2, "3,*,*", 0, 0, 900, 200},
        {1, 2, "3,4,*", 0, 0, 9000, 100},
        {1, 2, "3,4,5", 0, 0, 90000, 50},
        {1, 3, "1,2", 0, 0, 15000, 100},
        {1, 3, "1,2,3", 0, 0, 5000, 100},
        {1, 3, "1,2,3,4", 0, 0, 2500, 200},
        {1, 3, "0,1,2,3,4,5,6,7,8,9", 0, 0, 320, 200},
        {1, 4, "1,2,3", 0, 0, 15000, 100},
        {1, 4, "1,2,3,4", 0, 0, 3600, 200},
        {1, 4, "1,2,3,4,5,6,7,8", 0, 0, 260, 200},
        {4, 3, "1,2,3,4,5", 0, 0, 1500, 200},
    };
    for (const Case& c : cases) {
        // The lookups take the parsed play, so they depend on its pick count: 3,*,* must count as
        // one pick to get 900.
        const BetPlay play = Play(c.kind, c.type, c.numbers, c.position, c.attribute);
        EXPECT_EQ(odds.OddsOf(play), c.odds) << c.numbers;
        EXPECT_EQ(odds.CeilingOf(play), c.ceiling) << c.numbers;
    }
}
