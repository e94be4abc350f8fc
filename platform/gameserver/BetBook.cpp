/*
 * Keeps the bets in one growing list and reaches them by position: the maps by issue and by kind
 * hold indexes into it, and a record number is the position plus one. A bet goes through Place,
 * then Settle once its issue is drawn, then Claim if it won. Entries are never removed, so
 * positions stay valid, but the pointers from Page and OnIssue hold only until the next Place,
 * which may move the list.
 */
#include "platform/gameserver/BetBook.h"

#include <algorithm>

#include "platform/gameserver/DrawGenerator.h"

BetBook::BetBook(int64_t startGold)
    : m_startGold(std::clamp<int64_t>(startGold, 0, kGoldCeiling)), m_gold(m_startGold)
{
}

BookTotals BetBook::Totals() const
{
    BookTotals t;
    t.startGold = m_startGold;
    t.staked = m_staked;
    t.awarded = m_awarded;
    t.paid = m_paid;
    t.balance = m_gold;
    return t;
}

bool BetBook::CanAfford(int64_t count) const
{
    // With 50000 gold, 3 bets leave exactly the floor of 20000 and pass; 4 would leave 10000 and
    // are refused.
    return count >= 0 && m_gold - count * kBetPrice >= kGoldFloor;
}

BetBook::PlayKey BetBook::KeyOf(const BetPlay& play, int64_t issueIndex)
{
    return PlayKey(play.kind, issueIndex, play.type, play.position, play.attribute, play.numbers);
}

int64_t BetBook::CountOnPlay(const BetPlay& play, int64_t issueIndex) const
{
    auto it = m_playCounts.find(KeyOf(play, issueIndex));
    return it == m_playCounts.end() ? 0 : it->second;
}

uint32_t BetBook::Place(BetEntry entry)
{
    entry.recordId = static_cast<uint32_t>(m_entries.size() + 1);
    entry.stake = entry.count * kBetPrice;
    entry.drawn = entry.won = entry.claimed = false;
    entry.prize = 0;
    m_gold -= entry.stake;
    m_staked += entry.stake;
    m_playCounts[KeyOf(entry.play, entry.issueIndex)] += entry.count;
    const size_t position = m_entries.size();
    m_byIssue[{entry.play.kind, entry.issueIndex}].push_back(position);
    m_byKind[entry.play.kind].push_back(position);
    m_unsettled.insert({entry.play.kind, entry.issueIndex});
    // The entry is moved last, since the keys above are still read from it.
    m_entries.push_back(std::move(entry));
    return m_entries.back().recordId;
}

void BetBook::Settle(uint16_t kind, int64_t issueIndex, const std::vector<int>& draw)
{
    // Taking the pair out first makes a repeated call do nothing, so no prize is added twice.
    // Place puts the pair back, so bets must not be placed on an issue once it is settled.
    if (m_unsettled.erase({kind, issueIndex}) == 0)
        return;
    const std::string text = DrawGenerator::DrawText(kind, draw);
    for (size_t position : m_byIssue[{kind, issueIndex}]) {
        BetEntry& e = m_entries[position];
        e.drawn = true;
        e.drawText = text;
        // Two winning bets at odds of 350 hundredths get 2 * 100 * 350 = 70000.
        e.won = BetRules::Wins(e.play, draw);
        // count * 10000 * odds, the odds in hundredths.
        e.prize = e.won ? static_cast<int64_t>(e.count) * (kBetPrice / 100) * e.oddsHundredths : 0;
        m_awarded += e.prize;
    }
}

int64_t BetBook::PrizeOn(uint16_t kind, int64_t issueIndex) const
{
    auto it = m_byIssue.find({kind, issueIndex});
    if (it == m_byIssue.end())
        return 0;
    int64_t sum = 0;
    for (size_t position : it->second)
        sum += m_entries[position].prize;
    return sum;
}

BetBook::ClaimResult BetBook::Claim(uint16_t kind, uint32_t recordId)
{
    if (recordId == 0 || recordId > m_entries.size())
        return ClaimResult::Unknown;
    BetEntry& e = m_entries[recordId - 1];
    if (e.play.kind != kind)
        return ClaimResult::Unknown;
    if (!e.drawn)
        return ClaimResult::NotDrawn;
    if (!e.won)
        return ClaimResult::NotWon;
    if (e.claimed)
        return ClaimResult::Already;
    // A prize that would pass the ceiling leaves the bet unclaimed, so it can be claimed later
    // when the gold is lower.
    if (m_gold + e.prize > kGoldCeiling)
        return ClaimResult::GoldCeiling;
    e.claimed = true;
    m_gold += e.prize;
    m_paid += e.prize;
    return ClaimResult::Ok;
}

std::vector<const BetEntry*> BetBook::Page(uint16_t kind, bool onlyWon, int page, int pageSize) const
{
    std::vector<const BetEntry*> rows;
    auto it = m_byKind.find(kind);
    if (it == m_byKind.end() || page < 1 || pageSize < 1)
        return rows;
    const int64_t skip = static_cast<int64_t>(page - 1) * pageSize;
    int64_t matched = 0;
    for (auto p = it->second.rbegin(); p != it->second.rend(); ++p) {
        const BetEntry& e = m_entries[*p];
        if (onlyWon && !(e.drawn && e.won))
            continue;
        // Only rows that pass the filter count towards the pages before: page 3 of 10 rows skips
        // 20 matches.
        if (matched++ < skip)
            continue;
        rows.push_back(&e);
        if (static_cast<int>(rows.size()) == pageSize)
            break;
    }
    return rows;
}

std::vector<const BetEntry*> BetBook::OnIssue(uint16_t kind, int64_t issueIndex, size_t max) const
{
    std::vector<const BetEntry*> rows;
    auto it = m_byIssue.find({kind, issueIndex});
    if (it == m_byIssue.end())
        return rows;
    const std::vector<size_t>& all = it->second;
    // Of 5 bets with max 3 the walk starts at position 2, which drops the two oldest.
    const size_t first = all.size() > max ? all.size() - max : 0;
    for (size_t i = first; i < all.size(); ++i)
        rows.push_back(&m_entries[all[i]]);
    return rows;
}
