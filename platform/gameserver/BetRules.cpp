/*
 * Turns the raw fields of a bet into a checked BetPlay and later decides whether that play wins on
 * a draw. Parse and Wins split the same way: grid bets go through the row tables, which say which
 * drawn digits to add and which attributes exist, and the other types compare picked digits with
 * three drawn ones. Wins relies on what Parse guarantees, such as distinct digits and -1 for
 * unused places. Everything here is static and keeps no state; what differs between lotteries is
 * read from LotteryCalendar.
 */
#include "platform/gameserver/BetRules.h"

#include <algorithm>

#include "client/protocol/PickText.h"

namespace {

// The rows stand in the order of ValueClassId, because Threshold uses that number as the index.
const ValueClass kThresholds[BetRules::kValueClassCount] = {
    // name            max  big from  质/合
    {"digit",            9,  5, true},   // 5..9 big; 质 1 2 3 5 7, 合 0 4 6 8 9
    {"sum of two",      18,  9, false},  // half of 0..18 up
    {"sum of three",    27, 14, false},  // half of 0..27 up
    {"sum of five",     45, 23, false},  // half of 0..45 up
};

// Bit 0 of the mask is the first drawn digit, so 5u (binary 101) adds the first and the third. A
// bet's position minus one picks the row, so reordering the tables below would change what a bet
// means.
struct GridRow {
    int valueClass;
    unsigned digitMask;  // which drawn digits the value adds up
    int attributes;      // attributes 1..attributes are offered
};

// Three-digit lotteries: 百 十 个, 百十 百个 十个 sums, 百十个 sum.
const GridRow kThreeDigitRows[] = {
    {BetRules::kDigit, 1u, 6}, {BetRules::kDigit, 2u, 6}, {BetRules::kDigit, 4u, 6},
    {BetRules::kSumOfTwo, 3u, 2}, {BetRules::kSumOfTwo, 5u, 2}, {BetRules::kSumOfTwo, 6u, 2},
    {BetRules::kSumOfThree, 7u, 4},
};
// Five-digit lotteries: 万 千 百 十 个, the total.
const GridRow kFiveDigitRows[] = {
    {BetRules::kDigit, 1u, 6}, {BetRules::kDigit, 2u, 6}, {BetRules::kDigit, 4u, 6},
    {BetRules::kDigit, 8u, 6}, {BetRules::kDigit, 16u, 6}, {BetRules::kSumOfFive, 31u, 4},
};

const GridRow* Row(uint16_t kind, int row)
{
    // Null stands for a kind without grid or a row outside its table; GridCellOffered turns it
    // into "not offered".
    const LotteryKindInfo* info = LotteryCalendar::Info(kind);
    if (!info || !info->hasGrid || row < 0)
        return nullptr;
    if (info->drawDigits == 5)
        return row < 6 ? &kFiveDigitRows[row] : nullptr;
    return row < 7 ? &kThreeDigitRows[row] : nullptr;
}

bool IsPrimeDigit(int d)
{
    return d == 1 || d == 2 || d == 3 || d == 5 || d == 7;
}

// Splits "a,b,c" into its items; false on an empty item or a stray character.
bool SplitItems(const std::string& text, std::vector<std::string>& items)
{
    items.clear();
    std::string current;
    // Only commas are looked at here; the callers check what each item holds. "1,,2", "1," and an
    // empty text all fail.
    for (char c : text) {
        if (c == ',') {
            if (current.empty())
                return false;
            items.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (current.empty())
        return false;
    items.push_back(current);
    return true;
}

bool IsDigitItem(const std::string& item)
{
    return item.size() == 1 && item[0] >= '0' && item[0] <= '9';
}

// Distinct digits, count within [minCount, maxCount]; sorted into digits.
bool ParseDigitSet(const std::string& text, int minCount, int maxCount, std::vector<int>& digits)
{
    std::vector<std::string> items;
    if (!SplitItems(text, items))
        return false;
    if (static_cast<int>(items.size()) < minCount || static_cast<int>(items.size()) > maxCount)
        return false;
    // A repeated digit fails the whole text, so the item count checked above is also the number of
    // distinct digits.
    bool seen[10] = {};
    digits.clear();
    for (const std::string& item : items) {
        if (!IsDigitItem(item))
            return false;
        const int d = item[0] - '0';
        if (seen[d])
            return false;
        seen[d] = true;
        digits.push_back(d);
    }
    std::sort(digits.begin(), digits.end());
    return true;
}

std::string JoinDigits(const std::vector<int>& digits)
{
    return protocol::BuildPickDigits(digits).GetString();
}

bool Contains(const std::vector<int>& digits, int d)
{
    return std::find(digits.begin(), digits.end(), d) != digits.end();
}

}  // namespace

const ValueClass& BetRules::Threshold(int valueClass)
{
    // A class out of range gets the nearest row instead of reading outside the table.
    return kThresholds[std::clamp(valueClass, 0, kValueClassCount - 1)];
}

int BetRules::GridRows(uint16_t kind)
{
    const LotteryKindInfo* info = LotteryCalendar::Info(kind);
    if (!info || !info->hasGrid)
        return 0;
    return info->drawDigits == 5 ? 6 : 7;
}

bool BetRules::GridCellOffered(uint16_t kind, int row, int attribute)
{
    const GridRow* r = Row(kind, row);
    return r && attribute >= 1 && attribute <= r->attributes;
}

int BetRules::GridValueClass(uint16_t kind, int row)
{
    const GridRow* r = Row(kind, row);
    return r ? r->valueClass : kDigit;
}

int BetRules::GridValue(uint16_t kind, int row, const std::vector<int>& draw)
{
    const GridRow* r = Row(kind, row);
    if (!r)
        return 0;
    // With mask 5u a draw of 3, 8, 4 gives 3 + 4 = 7.
    int value = 0;
    for (size_t i = 0; i < draw.size() && i < 5; ++i) {
        if (r->digitMask & (1u << i))
            value += draw[i];
    }
    return value;
}

bool BetRules::HasAttribute(int value, int valueClass, int attribute)
{
    // For a sum of two the limit is 9, so 9 is odd and big while 8 is even and small. Attributes 5
    // and 6 are both false for sums.
    const ValueClass& vc = Threshold(valueClass);
    switch (attribute) {
    case 1: return value % 2 == 1;          // 单
    case 2: return value % 2 == 0;          // 双
    case 3: return value >= vc.bigFrom;     // 大
    case 4: return value < vc.bigFrom;      // 小
    case 5: return vc.primeComposite && IsPrimeDigit(value);   // 质
    case 6: return vc.primeComposite && !IsPrimeDigit(value);  // 合
    default: return false;
    }
}

bool BetRules::Parse(uint16_t kind, uint16_t type, uint16_t position, uint16_t attribute,
                     const std::string& numbers, BetPlay& play)
{
    const LotteryKindInfo* info = LotteryCalendar::Info(kind);
    if (!info)
        return false;
    // The play is built in a local, so the caller's object is untouched when a check fails.
    BetPlay p;
    p.kind = kind;
    p.type = type;
    p.position = position;
    p.attribute = attribute;

    if (type == kTypeDaXiao) {
        // The field counts rows from 1 and the tables from 0. A grid bet says everything by row
        // and attribute, so any pick text makes it malformed.
        if (!numbers.empty() || position < 1 || !GridCellOffered(kind, position - 1, attribute))
            return false;
        play = p;
        return true;
    }
    // Every other play: no attribute; the range of three digits on the
    // five-digit lotteries, no position on the others.
    if (attribute != 0)
        return false;
    if (info->hasRange ? (position < 1 || position > 3) : position != 0)
        return false;

    switch (type) {
    case kTypeDanZhu:
        if (!ParseDigitSet(numbers, 1, 1, p.digits))
            return false;
        break;
    case kTypeLiangMa:
        if (!ParseDigitSet(numbers, 2, 2, p.digits))
            return false;
        break;
    case kTypeZuSan:
        // The fewest picks depend on the lottery, while the most are fixed at 10 here and at 8 for
        // the type below.
        if (!ParseDigitSet(numbers, info->minZuSanPicks, 10, p.digits))
            return false;
        break;
    case kTypeZuLiu:
        if (!ParseDigitSet(numbers, info->minZuLiuPicks, 8, p.digits))
            return false;
        break;
    case kTypeDingWei: {
        std::vector<std::string> items;
        if (!SplitItems(numbers, items) || items.size() != 3)
            return false;
        int used = 0;
        // "*,5,*" gives the places -1, 5, -1 and one pick; "*,*,*" would match every draw and is
        // refused below.
        for (int i = 0; i < 3; ++i) {
            if (items[i] == "*") {
                p.places[i] = -1;
            } else if (IsDigitItem(items[i])) {
                p.places[i] = items[i][0] - '0';
                ++used;
            } else {
                return false;
            }
        }
        if (used == 0)
            return false;
        p.picks = used;
        // An accepted text can spell its places in one way only, so it is kept as received.
        p.numbers = numbers;
        play = p;
        return true;
    }
    default:
        return false;
    }
    p.picks = static_cast<int>(p.digits.size());
    // The digits are sorted by now, so "5,1,3" and "1,3,5" end up with the same text and BetBook
    // counts them as one play.
    p.numbers = JoinDigits(p.digits);
    play = p;
    return true;
}

std::vector<int> BetRules::BetDigits(const BetPlay& play, const std::vector<int>& draw)
{
    const LotteryKindInfo* info = LotteryCalendar::Info(play.kind);
    size_t first = 0;
    if (info && info->hasRange && play.position >= 1 && play.position <= 3)
        first = play.position - 1u;
    std::vector<int> three;
    // Position 2 starts at the second digit, so a draw of 1,2,3,4,5 gives 2,3,4. A draw that is
    // too short gives fewer than three digits, which Wins treats as lost.
    for (size_t i = first; i < first + 3 && i < draw.size(); ++i)
        three.push_back(draw[i]);
    return three;
}

bool BetRules::Wins(const BetPlay& play, const std::vector<int>& draw)
{
    const LotteryKindInfo* info = LotteryCalendar::Info(play.kind);
    // A draw with the wrong number of digits for the lottery loses rather than being matched in
    // part.
    if (!info || static_cast<int>(draw.size()) != info->drawDigits)
        return false;
    if (play.type == kTypeDaXiao) {
        const int row = play.position - 1;
        if (!GridCellOffered(play.kind, row, play.attribute))
            return false;
        return HasAttribute(GridValue(play.kind, row, draw), GridValueClass(play.kind, row), play.attribute);
    }
    const std::vector<int> d = BetDigits(play, draw);
    if (d.size() != 3)
        return false;
    switch (play.type) {
    case kTypeDanZhu:
        return play.digits.size() == 1 && Contains(d, play.digits[0]);
    case kTypeLiangMa:
        // Parse lets only two different digits through, so finding both means two separate places
        // of the draw.
        return play.digits.size() == 2 && Contains(d, play.digits[0]) && Contains(d, play.digits[1]);
    case kTypeDingWei:
        // Unused places hold -1 and are skipped, so "*,5,*" wins whenever the middle one of the
        // three digits is 5.
        for (int i = 0; i < 3; ++i) {
            if (play.places[i] >= 0 && play.places[i] != d[i])
                return false;
        }
        return play.picks > 0;
    case kTypeZuSan: {
        // A pair drawn (two equal, the third different), both its digits picked.
        int pair = -1, single = -1;
        // A draw of 5,2,5 gives pair 5 and single 2. Three equal digits fit none of these lines,
        // leave pair at -1 and lose.
        if (d[0] == d[1] && d[1] != d[2]) { pair = d[0]; single = d[2]; }
        else if (d[0] == d[2] && d[0] != d[1]) { pair = d[0]; single = d[1]; }
        else if (d[1] == d[2] && d[0] != d[1]) { pair = d[1]; single = d[0]; }
        return pair >= 0 && Contains(play.digits, pair) && Contains(play.digits, single);
    }
    case kTypeZuLiu:
        // All three digits must differ, so a draw with a pair loses here even when its digits are
        // all picked.
        return d[0] != d[1] && d[0] != d[2] && d[1] != d[2] && Contains(play.digits, d[0]) &&
               Contains(play.digits, d[1]) && Contains(play.digits, d[2]);
    default:
        return false;
    }
}
