/*
 * Fills one odds table on construction and answers lookups on it for a single play. OddsOf and
 * CeilingOf branch on the play's type: three types have one value each, the other three index an
 * array by the number of picks. Both accept the same types and pick counts and give 0 for the
 * rest.
 */
#include "platform/gameserver/ServerOdds.h"

#include <algorithm>

ServerOdds::ServerOdds()
{
    // The panels' defaults; the ceilings are the client's own: 200 per grid cell
    // and per single digit, 100 for two digits, 200 / 100 / 50 for one / two /
    // three positions, 100 for group-of-three with fewer than four digits and
    // group-of-six with three, else 200.
    m_table.nDaXiao = 195;
    m_table.nDaXiaoPermit = 200;
    m_table.nDanZhu = 350;
    m_table.nLiangMa = 1700;
    m_table.nDanZhuPermit = 200;
    m_table.nLiangMaPermit = 100;
    const int32_t dingWei[3] = {900, 9000, 90000};
    const int32_t dingWeiPermit[3] = {200, 100, 50};
    // Index 0 stands for two picks: three picks read zuSan[1], 5000 or 50.00, with the ceiling 100
    // from zuSanPermit[1].
    const int32_t zuSan[9] = {15000, 5000, 2500, 1500, 1000, 700, 500, 400, 320};
    const int32_t zuSanPermit[9] = {100, 100, 200, 200, 200, 200, 200, 200, 200};
    // The first entry is for three picks and the last for eight, so eight picks give 260.
    const int32_t zuLiu[6] = {15000, 3600, 1500, 750, 420, 260};
    const int32_t zuLiuPermit[6] = {100, 200, 200, 200, 200, 200};
    std::copy(dingWei, dingWei + 3, m_table.nDingWei);
    std::copy(dingWeiPermit, dingWeiPermit + 3, m_table.nDingWeiPermit);
    std::copy(zuSan, zuSan + 9, m_table.nZuSan);
    std::copy(zuSanPermit, zuSanPermit + 9, m_table.nZuSanPermit);
    std::copy(zuLiu, zuLiu + 6, m_table.nZuLiu);
    std::copy(zuLiuPermit, zuLiuPermit + 6, m_table.nZuLiuPermit);
}

int32_t ServerOdds::OddsOf(const BetPlay& play) const
{
    switch (play.type) {
    case BetRules::kTypeDaXiao: return m_table.nDaXiao;
    case BetRules::kTypeDanZhu: return m_table.nDanZhu;
    case BetRules::kTypeLiangMa: return m_table.nLiangMa;
    case BetRules::kTypeDingWei:
        // The range test keeps the index within 0..2; another count gives 0 without reading the
        // array.
        return play.picks >= 1 && play.picks <= 3 ? m_table.nDingWei[play.picks - 1] : 0;
    case BetRules::kTypeZuSan:
        return play.picks >= 2 && play.picks <= 10 ? m_table.nZuSan[play.picks - 2] : 0;
    case BetRules::kTypeZuLiu:
        return play.picks >= 3 && play.picks <= 8 ? m_table.nZuLiu[play.picks - 3] : 0;
    default: return 0;
    }
}

int32_t ServerOdds::CeilingOf(const BetPlay& play) const
{
    switch (play.type) {
    case BetRules::kTypeDaXiao: return m_table.nDaXiaoPermit;
    case BetRules::kTypeDanZhu: return m_table.nDanZhuPermit;
    case BetRules::kTypeLiangMa: return m_table.nLiangMaPermit;
    case BetRules::kTypeDingWei:
        return play.picks >= 1 && play.picks <= 3 ? m_table.nDingWeiPermit[play.picks - 1] : 0;
    case BetRules::kTypeZuSan:
        // The offset must match the one in OddsOf, or a play's odds and ceiling would come from
        // different rows.
        return play.picks >= 2 && play.picks <= 10 ? m_table.nZuSanPermit[play.picks - 2] : 0;
    case BetRules::kTypeZuLiu:
        return play.picks >= 3 && play.picks <= 8 ? m_table.nZuLiuPermit[play.picks - 3] : 0;
    default: return 0;
    }
}
