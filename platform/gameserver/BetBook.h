// The server's books: the player's gold, every bet accepted with its stake,
// settlement and claim, and the totals staked, awarded and paid.
//
// Gold only moves here: a stake leaves the balance when a bet is placed, a
// prize enters it when it is claimed; nothing else touches it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gameserver/BetRules.h"
#include "platform/gameserver/BookTotals.h"

struct BetEntry {
    uint32_t recordId = 0;      // 1, 2, 3 ... in the order accepted
    int64_t issueIndex = 0;
    std::string issueText;
    BetPlay play;
    int32_t count = 0;
    int32_t oddsHundredths = 0; // of the server's table when the bet was placed
    int64_t stake = 0;          // count * 10000
    int64_t prize = 0;          // count * 10000 * odds, once won
    std::string betTimeText;    // when it was placed, "MM-DD HH:MM:SS"
    bool drawn = false;
    bool won = false;
    bool claimed = false;
    std::string drawText;       // the digits drawn, once drawn
};

class BetBook {
public:
    static constexpr int64_t kBetPrice = 10000;   // gold per bet
    static constexpr int64_t kGoldFloor = 20000;  // gold that must remain after a bet
    static constexpr int64_t kGoldCeiling = 2147483647;

    enum class ClaimResult { Ok, Already, Unknown, NotDrawn, NotWon, GoldCeiling };

    explicit BetBook(int64_t startGold);

    int64_t Gold() const { return m_gold; }
    BookTotals Totals() const;
    const std::vector<BetEntry>& Entries() const { return m_entries; }

    // Whether the player can pay count bets and keep the floor.
    bool CanAfford(int64_t count) const;
    // Bets already placed on the same play of the same issue (for the ceilings).
    int64_t CountOnPlay(const BetPlay& play, int64_t issueIndex) const;
    // Books an accepted bet (the caller has checked it): takes the stake.
    uint32_t Place(BetEntry entry);

    // The (kind, issue) pairs with bets not settled yet.
    const std::set<std::pair<uint16_t, int64_t>>& Unsettled() const { return m_unsettled; }
    // Settles every bet of an issue on the drawn digits.
    void Settle(uint16_t kind, int64_t issueIndex, const std::vector<int>& draw);
    // The player's prizes on one issue.
    int64_t PrizeOn(uint16_t kind, int64_t issueIndex) const;

    // Pays the prize of a won bet of that kind into the gold, once.
    ClaimResult Claim(uint16_t kind, uint32_t recordId);

    // A page (from 1) of the player's bets of a kind, newest first; onlyWon: the
    // winning ones only.
    std::vector<const BetEntry*> Page(uint16_t kind, bool onlyWon, int page, int pageSize) const;
    // The player's bets on one issue in the order placed, the latest max of them.
    std::vector<const BetEntry*> OnIssue(uint16_t kind, int64_t issueIndex, size_t max) const;

private:
    using PlayKey = std::tuple<uint16_t, int64_t, uint16_t, uint16_t, uint16_t, std::string>;
    static PlayKey KeyOf(const BetPlay& play, int64_t issueIndex);

    int64_t m_startGold;
    int64_t m_gold;
    int64_t m_staked = 0;
    int64_t m_awarded = 0;
    int64_t m_paid = 0;
    std::vector<BetEntry> m_entries;
    std::map<std::pair<uint16_t, int64_t>, std::vector<size_t>> m_byIssue;  // entry positions
    std::map<uint16_t, std::vector<size_t>> m_byKind;
    std::map<PlayKey, int64_t> m_playCounts;
    std::set<std::pair<uint16_t, int64_t>> m_unsettled;
};
