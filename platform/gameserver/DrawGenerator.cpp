/*
 * Derives digits and winner lines by hashing the seed with kind, index and a salt, so nothing has
 * to be stored and asking again gives the same answer. The one stored state is the map of forced
 * digits, which Digits consults first. Changing a salt or the mixing changes the results for every
 * seed.
 */
#include "platform/gameserver/DrawGenerator.h"

#include "client/protocol/DrawText.h"

namespace {

// Each step can be undone, so two different inputs never give the same output; unsigned overflow
// simply wraps.
uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Names the other winners go by (GBK).
const char* const kWinnerNames[] = {
    "幸运星", "金手指", "小财神", "彩霸天下", "好运来", "一发冲天", "开心果", "福满堂",
    "天天向上", "稳中求胜", "老张", "阿强", "月光宝盒", "红运当头", "步步高", "金多多",
};
constexpr int kWinnerNameCount = sizeof kWinnerNames / sizeof kWinnerNames[0];

// Prizes of one bet in hundredths of its stake, by the plays the others win with.
const int64_t kPrizeOdds[] = {195, 195, 195, 350, 350, 1700, 900, 9000, 5000, 1500, 3600, 750};
constexpr int kPrizeOddsCount = sizeof kPrizeOdds / sizeof kPrizeOdds[0];

}  // namespace

DrawGenerator::DrawGenerator(uint32_t seed) : m_seed(Mix(seed))
{
}

uint64_t DrawGenerator::Hash(uint16_t kind, int64_t index, uint64_t salt) const
{
    uint64_t h = Mix(m_seed ^ (static_cast<uint64_t>(kind) << 56));
    h = Mix(h ^ static_cast<uint64_t>(index));
    return Mix(h ^ salt);
}

uint64_t DrawGenerator::Value(uint64_t salt) const
{
    return Mix(m_seed ^ Mix(salt));
}

std::vector<int> DrawGenerator::Digits(uint16_t kind, int64_t index, int count) const
{
    // Forced digits count only when there are as many as asked for; otherwise the hashed ones are
    // used.
    auto forced = m_forced.find({kind, index});
    if (forced != m_forced.end() && static_cast<int>(forced->second.size()) == count)
        return forced->second;
    std::vector<int> digits;
    // Each place has its own salt, from 0x100 up, apart from those Winners uses.
    for (int i = 0; i < count; ++i)
        digits.push_back(static_cast<int>(Hash(kind, index, 0x100 + i) % 10));
    return digits;
}

void DrawGenerator::Force(uint16_t kind, int64_t index, const std::vector<int>& digits)
{
    m_forced[{kind, index}] = digits;
}

std::vector<WinnerLine> DrawGenerator::Winners(uint16_t kind, int64_t index) const
{
    std::vector<WinnerLine> lines;
    const int count = 2 + static_cast<int>(Hash(kind, index, 0x200) % 5);  // 2..6
    // At most 6 names are taken from 16, so wrapping round the list cannot repeat one.
    const int firstName = static_cast<int>(Hash(kind, index, 0x201) % kWinnerNameCount);
    for (int i = 0; i < count; ++i) {
        const uint64_t h = Hash(kind, index, 0x300 + i);
        WinnerLine line;
        // Distinct names: consecutive entries of the list from a random start.
        line.name = kWinnerNames[(firstName + i) % kWinnerNameCount];
        // Three bets at odds of 195 win 3 * 100 * 195 = 58500.
        const int64_t bets = 1 + static_cast<int64_t>(h % 50);
        line.gold = bets * 100 * kPrizeOdds[(h >> 16) % kPrizeOddsCount];
        lines.push_back(line);
    }
    return lines;
}

std::string DrawGenerator::DrawText(uint16_t kind, const std::vector<int>& digits)
{
    // The count is checked first because only a bare pointer is passed on.
    if (static_cast<int>(digits.size()) != protocol::DrawDigitCount(kind))
        return std::string();
    return protocol::BuildDrawText(kind, digits.data()).GetString();
}
