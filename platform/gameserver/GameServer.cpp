/*
 * Plays the server side of the lottery game in memory: it decodes client requests, keeps the
 * clock, and queues encoded replies until TakeOutgoing collects them. Advance turns the caller's
 * milliseconds into time elapsed since its first call, and the issue on sale, the latest draw and
 * the seconds left are all worked out from that one value. Requests enter through OnClientMessage,
 * which picks a handler by sub-command. The handlers ask the schedule, calendar, draw generator,
 * odds and bet book for the facts and pass encoded bytes to Queue. The selected lottery and the
 * marks of what was last announced are shared between the handlers and PushNews, so that news is
 * not told twice.
 */
#include "platform/gameserver/GameServer.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "client/protocol/GameProtocol.h"
#include "client/protocol/ReplyCodec.h"
#include "client/protocol/RequestCodec.h"
#include "platform/gameserver/BetBook.h"
#include "platform/gameserver/BetRules.h"
#include "platform/gameserver/DrawGenerator.h"
#include "platform/gameserver/IssueSchedule.h"
#include "platform/gameserver/LotteryCalendar.h"
#include "platform/gameserver/ServerOdds.h"

namespace {

// At most maxBytes bytes of a GBK text, never half of a double-byte character.
std::string CutGbk(const std::string& text, size_t maxBytes)
{
    // Walks whole characters and stops before the one that would pass the limit. With maxBytes 5
    // and three double-byte characters, i goes 0, 2, 4; the third would end at 6, so 4 bytes are
    // kept. A zero byte ends the text early, and a lead byte with nothing after it counts as one
    // byte.
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0)
            break;
        const size_t width = (c >= 0x81 && c <= 0xFE && i + 1 < text.size()) ? 2 : 1;
        if (i + width > maxBytes)
            break;
        i += width;
    }
    return text.substr(0, i);
}

template <size_t N>
void SetText(FixedText<N>& field, const std::string& text)
{
    // One byte of the field is kept back for the terminating zero, hence N - 1. CutGbk has already
    // stopped at any zero byte, so c_str() loses nothing more.
    field.Set(CutGbk(text, N - 1).c_str());
}

template <size_t N>
std::string TextOf(const FixedText<N>& field)
{
    return std::string(field.bytes, static_cast<size_t>(field.Length()));
}

// About three centuries of clock.
constexpr uint64_t kMaxElapsedMs = 10000000000000ULL;

// Saturates instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would give a
// negative amount.
int32_t ToInt32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

int64_t GameServer::LongestMatchSeconds(int issueSeconds)
{
    // The schedule is built just to ask it for each kind's issue length. The shortest one sets the
    // limit, because that kind runs through its kMaxMatchIssues issues first.
    const IssueSchedule schedule(issueSeconds, -1);
    int fastest = IssueSchedule::kMaxIssueSeconds;
    for (uint16_t kind = 1; kind <= LotteryCalendar::kKindCount; ++kind)
        fastest = std::min(fastest, schedule.IssueSeconds(kind));
    return LotteryCalendar::kMaxMatchIssues * fastest;
}

GameServer::GameServer(const GameServerOptions& options) : m_options(options)
{
    // An invalid start time falls back to the CivilTime defaults, 5 January 2015 10:00:00. This
    // must come before the calendar is built, and the time texts later count from the same value.
    if (!m_options.startTime.IsValid())
        m_options.startTime = CivilTime();
    m_calendar = std::make_unique<LotteryCalendar>(m_options.startTime);
    m_schedule = std::make_unique<IssueSchedule>(m_options.issueSeconds, m_options.drawDelaySeconds);
    m_draws = std::make_unique<DrawGenerator>(m_options.seed);
    m_book = std::make_unique<BetBook>(m_options.startGold);
    m_odds = std::make_unique<ServerOdds>();
    // The remainder is 0..65534, so the tag is 1..65535: it fits 16 bits and is never 0. It needs
    // m_draws, so it comes after the generator is made.
    m_sessionTag = static_cast<uint16_t>(1 + m_draws->Value(0x5E55) % 65535);
}

// Defined here, where the owned classes are complete types, because destroying the unique_ptr
// members needs their full definitions.
GameServer::~GameServer() = default;

int GameServer::MatchSecondsTotal() const
{
    // Zero or a negative option selects the default length.
    return m_options.matchSeconds > 0 ? m_options.matchSeconds : kDefaultMatchSeconds;
}

// ---------------------------------------------------------------- the clock

void GameServer::Advance(int64_t nowMs)
{
    // The first call only sets the origin, so the caller's clock may start at any value. If the
    // first call passes 5000 and the next 7500, 2500 ms have elapsed.
    if (!m_clockStarted) {
        m_clockStarted = true;
        m_originMs = nowMs;
    }
    // A clock that runs back is held where it was; one that leaps is held to a
    // few centuries, far from any overflow of the issue arithmetic.
    if (nowMs > m_originMs) {
        // Subtracting as unsigned gives the exact distance even when the two signed values lie so
        // far apart that their signed difference would overflow.
        const uint64_t span = static_cast<uint64_t>(nowMs) - static_cast<uint64_t>(m_originMs);
        const int64_t elapsed = static_cast<int64_t>(std::min<uint64_t>(span, kMaxElapsedMs));
        if (elapsed > m_elapsedMs)
            m_elapsedMs = elapsed;
    }
    // Settling comes before the news because QueueKindInfo looks up the player's prize on the
    // latest draw. In the other order the announcement would go out without the player's own
    // winner line.
    SettleDue();
    PushNews();
}

void GameServer::SettleDue()
{
    // Unsettled() returns a reference to the book's own set. The due issues are copied out first,
    // so Settle is free to change that set once the iteration is over.
    std::vector<std::pair<uint16_t, int64_t>> due;
    for (const auto& issue : m_book->Unsettled()) {
        if (m_schedule->DrawMs(issue.first, issue.second) <= m_elapsedMs)
            due.push_back(issue);
    }
    // Info(kind) is used without a null test because EvaluateBet, which places the bets, refuses a
    // kind that has no info.
    for (const auto& [kind, index] : due)
        m_book->Settle(kind, index, m_draws->Digits(kind, index, LotteryCalendar::Info(kind)->drawDigits));
}

void GameServer::PushNews()
{
    const uint16_t kind = m_selected;
    // Also guards the arrays below, which are indexed by kind.
    if (!LotteryCalendar::IsKind(kind))
        return;
    const int64_t open = m_schedule->OpenIndexAt(kind, m_elapsedMs);
    const int64_t drawn = m_schedule->LatestDrawnAt(kind, m_elapsedMs);
    // The marks hold the highest index already announced for this kind. If the open mark is 12 and
    // the clock jumps to issue 15, one message for 15 goes out and 13 and 14 are passed over.
    const bool opened = open > m_lastOpenPushed[kind];
    const bool newDraw = drawn > m_lastDrawPushed[kind];
    m_lastOpenPushed[kind] = std::max(open, m_lastOpenPushed[kind]);
    m_lastDrawPushed[kind] = std::max(drawn, m_lastDrawPushed[kind]);
    // After a long step of the clock only the latest of each is worth telling,
    // in the order they happened.
    const bool drawFirst = m_schedule->DrawMs(kind, drawn) <= m_schedule->OpenMs(kind, open);
    // Equal times count as the draw first. If the latest draw came at 600000 ms and the open issue
    // began at 590000, the issue start is queued before the draw.
    if (newDraw && drawFirst)
        QueueKindInfo(kind);
    // Unasked announcements use SUB_S_ISSUE_START2; the answers to a selection or an issue request
    // use SUB_S_ISSUE_START.
    if (opened)
        QueueIssueStart(SUB_S_ISSUE_START2, kind);
    if (newDraw && !drawFirst)
        QueueKindInfo(kind);
}

std::vector<ServerMessage> GameServer::TakeOutgoing()
{
    std::vector<ServerMessage> out;
    // Swapping empties the queue in the same step, so each message is handed over once and in the
    // order it was queued.
    out.swap(m_outgoing);
    return out;
}

// ---------------------------------------------------------------- requests

void GameServer::OnClientMessage(uint16_t sub, const uint8_t* data, size_t size)
{
    // A null pointer is treated as an empty message, so the spans built by the handlers never
    // claim bytes behind a null address.
    if (!data)
        size = 0;
    switch (sub) {
    case SUB_C_REQUEST_ISSUE: HandleRequestIssue(data, size); break;
    case SUB_C_REQUEST_DRAW: HandleRequestDraw(data, size); break;
    case SUB_C_SELECT_LOTTERY: HandleSelect(data, size); break;
    case SUB_C_BET: HandleBet(data, size); break;
    case SUB_C_QUERY_MY_BETS: HandleMyBets(data, size); break;
    case SUB_C_QUERY_HISTORY: HandleHistory(data, size); break;
    case SUB_C_CLAIM_PRIZE: HandleClaim(data, size); break;
    case SUB_C_QUERY_ISSUE_BETS: HandleIssueBets(data, size); break;
    default: break;  // not a request of this game: no answer
    }
}

void GameServer::HandleSelect(const uint8_t* data, size_t size)
{
    RequestDate request;
    if (!protocol::DecodeRequestDate(std::span<const BYTE>(data, size), request))
        return;
    const uint16_t kind = request.wLotteryKind;
    if (!LotteryCalendar::IsKind(kind))
        return;
    // From here on the news, draw and issue requests, history and issue bets speak for this kind.
    // Placing a bet, listing the player's own bets and claiming go by the kind in the request
    // instead.
    m_selected = kind;
    // What the replies below tell is not news any more.
    m_lastOpenPushed[kind] = m_schedule->OpenIndexAt(kind, m_elapsedMs);
    m_lastDrawPushed[kind] = m_schedule->LatestDrawnAt(kind, m_elapsedMs);
    QueueKindInfo(kind);
    QueueIssueStart(SUB_S_ISSUE_START, kind);
    QueueOdds();
    QueueSessionTime();
}

void GameServer::HandleRequestDraw(const uint8_t* data, size_t size)
{
    RequestDate request;
    if (!protocol::DecodeRequestDate(std::span<const BYTE>(data, size), request))
        return;
    // Replies carry no kind: only the selected lottery is ever spoken of.
    if (request.wLotteryKind != m_selected || !LotteryCalendar::IsKind(m_selected))
        return;
    QueueKindInfo(m_selected);
}

void GameServer::HandleRequestIssue(const uint8_t* data, size_t size)
{
    RequestDate32 request;
    if (!protocol::DecodeRequestDate32(std::span<const BYTE>(data, size), request))
        return;
    // The field is compared before any narrowing to 16 bits, so a value such as 65537 cannot pass
    // for kind 1.
    if (request.nLotteryKind != m_selected || !LotteryCalendar::IsKind(m_selected))
        return;
    m_lastOpenPushed[m_selected] = m_schedule->OpenIndexAt(m_selected, m_elapsedMs);
    QueueIssueStart(SUB_S_ISSUE_START, m_selected);
}

void GameServer::HandleBet(const uint8_t* data, size_t size)
{
    int32_t code;
    // Codes queued by ForceBetResults are used up first, one per bet. The message is then not even
    // decoded: nothing is booked and no gold moves, whatever the code says. With two codes
    // waiting, the third bet is the first to be evaluated.
    if (m_forcedNext < m_forcedResults.size()) {
        code = m_forcedResults[m_forcedNext++];
        // After the last code the list and its position are reset together; clearing one alone
        // would make later forced codes be skipped or read from the wrong place.
        if (m_forcedNext == m_forcedResults.size()) {
            m_forcedResults.clear();
            m_forcedNext = 0;
        }
    } else {
        code = EvaluateBet(data, size);
    }
    const std::vector<BYTE> bytes = protocol::EncodeResultCode(code);
    Queue(SUB_S_BET_RESULT, bytes.data(), bytes.size());
}

int32_t GameServer::EvaluateBet(const uint8_t* data, size_t size)
{
    // Every bet gets its one answer, a malformed one too: the client counts them.
    BetMessage bet;
    if (!protocol::DecodeBetMessage(std::span<const BYTE>(data, size), bet))
        return BET_RESULT_BAD_INPUT;
    const uint16_t kind = bet.wLotteryKind;
    const LotteryKindInfo* info = LotteryCalendar::Info(kind);
    // The tag must be the one sent by QueueSessionTime. As that is never 0, a bet with an unset
    // tag of 0 is refused.
    if (!info || bet.wSessionTag != m_sessionTag || bet.wBetCount == 0)
        return BET_RESULT_BAD_INPUT;
    BetPlay play;
    if (!BetRules::Parse(kind, bet.wBetType, bet.wPosition, bet.wAttribute, TextOf(bet.szNumbers), play))
        return BET_RESULT_BAD_INPUT;
    int64_t index = 0;
    if (!m_calendar->ParseIssue(kind, TextOf(bet.szIssue), index))
        return BET_RESULT_BAD_INPUT;
    // The issue on sale is judged by the time of the last Advance, not by a clock read here.
    const int64_t open = m_schedule->OpenIndexAt(kind, m_elapsedMs);
    // Bets are taken for the open issue and up to pickAhead issues after it. With issue 40 open
    // and pickAhead 2, issues 40 to 42 pass while 39 and 43 are refused.
    if (index < open || index > open + info->pickAhead)
        return BET_RESULT_PLAYING;
    const int64_t count = bet.wBetCount;
    // The ceiling counts what is already placed on the same play and issue, and reaching it
    // exactly is allowed. With a ceiling of 100 and 95 placed, 5 more pass and 6 are refused, so
    // splitting a bet gains nothing.
    if (m_book->CountOnPlay(play, index) + count > m_odds->CeilingOf(play))
        return BET_RESULT_OVER_LIMIT;
    // Asked after the ceiling, so a bet that fails both tests is answered with the limit. At 10000
    // gold per bet and a floor of 20000, 3 bets need 50000 gold.
    if (!m_book->CanAfford(count))
        return BET_RESULT_NO_GOLD;
    BetEntry entry;
    entry.issueIndex = index;
    // The text is made again from the index rather than copied from the message, so the records
    // show the calendar's own form of the issue.
    entry.issueText = m_calendar->IssueText(kind, index);
    entry.play = play;
    entry.count = static_cast<int32_t>(count);
    entry.oddsHundredths = m_odds->OddsOf(play);
    entry.betTimeText = BetTimeText(m_elapsedMs);
    // The one step here that changes the book. Every refusal returns before it, so a refused bet
    // leaves gold and counts as they were.
    m_book->Place(std::move(entry));
    return BET_RESULT_OK;
}

void GameServer::HandleMyBets(const uint8_t* data, size_t size)
{
    QueryMessage query;
    if (!protocol::DecodeQueryMessage(std::span<const BYTE>(data, size), query))
        return;
    // The my-guesses room never selects a lottery: its first page of bets is
    // where it learns the match time.
    if (!m_sessionTold)
        QueueSessionTime();
    std::vector<tagMyBetRecord> records;
    // Filter 1 asks for the winning bets, 2 for all of them. An unknown kind or filter still gets
    // an answer, an empty list.
    const bool known = LotteryCalendar::IsKind(query.wLotteryKind) && (query.wFilter == 1 || query.wFilter == 2);
    if (known) {
        // A page size outside 1..kMaxMyBetRecords is replaced by the maximum, not rejected.
        const int pageSize = (query.wPageSize >= 1 && query.wPageSize <= kMaxMyBetRecords)
                                 ? query.wPageSize
                                 : static_cast<int>(kMaxMyBetRecords);
        // The pointers refer to entries the book owns. They are copied into records at once and
        // not kept, since a later bet may move the entries.
        for (const BetEntry* e : m_book->Page(query.wLotteryKind, query.wFilter == 1, query.wPage, pageSize)) {
            tagMyBetRecord r;
            r.dwRecordID = e->recordId;
            SetText(r.szBetTime, e->betTimeText);
            SetText(r.szIssue, e->issueText);
            SetText(r.szNumbers, e->play.numbers);
            r.wBetType = e->play.type;
            // One field serves two meanings: the prize of a won bet, the stake of any other. For 3
            // bets at odds of 950 hundredths it shows 30000 until the draw and 285000 after a win.
            r.nAmount = ToInt32(e->drawn && e->won ? e->prize : e->stake);
            r.nBetCount = e->count;
            r.fOdds = static_cast<float>(e->oddsHundredths / 100.0);
            SetText(r.szDrawNumbers, e->drawn ? e->drawText : std::string());
            r.wDrawn = e->drawn ? 1 : 0;
            r.cbWon = e->drawn && e->won ? 1 : 0;
            r.cbClaimed = e->claimed ? 1 : 0;
            r.wPosition = e->play.position;
            r.wAttribute = e->play.attribute;
            records.push_back(r);
        }
    }
    const std::vector<BYTE> bytes = protocol::EncodeMyBetList(records);
    Queue(SUB_S_MY_BETS, bytes.data(), bytes.size());
}

void GameServer::HandleHistory(const uint8_t* data, size_t size)
{
    HistoryMessage query;
    if (!protocol::DecodeHistoryMessage(std::span<const BYTE>(data, size), query))
        return;
    std::vector<tagDrawRecord> records;
    const uint16_t kind = query.wLotteryKind;
    // Page numbers start at 1; page 0 would give a first index beyond the latest draw. A query
    // that fails this test gets an empty list.
    if (kind == m_selected && LotteryCalendar::IsKind(kind) && query.wPage >= 1) {
        const int pageSize = (query.wPageSize >= 1 && query.wPageSize <= kMaxDrawRecords)
                                 ? query.wPageSize
                                 : static_cast<int>(kMaxDrawRecords);
        const int digits = LotteryCalendar::Info(kind)->drawDigits;
        // Pages run backwards from the latest draw. With latest index 100, page 3 and a page size
        // of 10, first is 80 and the loop covers 80 down to 71.
        const int64_t first = m_schedule->LatestDrawnAt(kind, m_elapsedMs) -
                              static_cast<int64_t>(query.wPage - 1) * pageSize;
        for (int64_t i = first; i > first - pageSize && i >= IssueSchedule::EarliestIndex(); --i) {
            tagDrawRecord r;
            SetText(r.szIssue, m_calendar->IssueText(kind, i));
            // Past digits are not stored but produced again from the seed, the kind and the index,
            // so each query shows the same draw.
            SetText(r.szNumbers, DrawGenerator::DrawText(kind, m_draws->Digits(kind, i, digits)));
            SetText(r.szDrawTime, DrawTimeText(m_schedule->DrawMs(kind, i)));
            records.push_back(r);
        }
    }
    const std::vector<BYTE> bytes = protocol::EncodeDrawHistoryList(records);
    Queue(SUB_S_DRAW_HISTORY, bytes.data(), bytes.size());
}

void GameServer::HandleClaim(const uint8_t* data, size_t size)
{
    ReceiveMessage claim;
    if (!protocol::DecodeReceiveMessage(std::span<const BYTE>(data, size), claim))
        return;
    int32_t code = kClaimUnknownRecord;
    // Every claim that decodes gets exactly one result code. The kind is passed along with the
    // record number, and it need not be the selected lottery.
    switch (m_book->Claim(claim.wLotteryKind, claim.dwRecordID)) {
    case BetBook::ClaimResult::Ok: code = CLAIM_RESULT_OK; break;
    case BetBook::ClaimResult::Already: code = CLAIM_RESULT_ALREADY; break;
    case BetBook::ClaimResult::Unknown: code = kClaimUnknownRecord; break;
    case BetBook::ClaimResult::NotDrawn: code = kClaimNotDrawn; break;
    case BetBook::ClaimResult::NotWon: code = kClaimNotWon; break;
    case BetBook::ClaimResult::GoldCeiling: code = kClaimGoldCeiling; break;
    }
    const std::vector<BYTE> bytes = protocol::EncodeResultCode(code);
    Queue(SUB_S_CLAIM_RESULT, bytes.data(), bytes.size());
}

void GameServer::HandleIssueBets(const uint8_t* data, size_t size)
{
    BeiTouMessage query;
    if (!protocol::DecodeBeiTouMessage(std::span<const BYTE>(data, size), query))
        return;
    std::vector<tagIssueBet> records;
    const uint16_t kind = query.wLotteryKind;
    if (kind == m_selected && LotteryCalendar::IsKind(kind)) {
        int64_t index = 0;
        bool named = true;
        if (query.szIssue.IsEmpty())  // no issue named (Pai Lie San): the previous one
            index = m_schedule->OpenIndexAt(kind, m_elapsedMs) - 1;
        else
            named = m_calendar->ParseIssue(kind, TextOf(query.szIssue), index);
        // An issue text the calendar cannot read leaves the list empty, but the reply still goes
        // out.
        if (named) {
            for (const BetEntry* e : m_book->OnIssue(kind, index, kMaxIssueBetRecords)) {
                tagIssueBet r;
                SetText(r.szNumbers, e->play.numbers);
                r.nBetCount = e->count;
                r.wBetType = e->play.type;
                r.wAttribute = e->play.attribute;
                r.wPosition = e->play.position;
                r.fOdds = static_cast<float>(e->oddsHundredths / 100.0);
                SetText(r.szIssue, e->issueText);
                SetText(r.szDrawNumbers, e->drawn ? e->drawText : std::string());
                records.push_back(r);
            }
        }
    }
    const std::vector<BYTE> bytes = protocol::EncodeIssueBetList(records);
    Queue(SUB_S_ISSUE_BETS, bytes.data(), bytes.size());
}

// ---------------------------------------------------------------- replies

void GameServer::Queue(uint16_t sub, const void* data, size_t size)
{
    ServerMessage message;
    message.sub = sub;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    // The bytes are copied, because the callers pass local buffers that end with their function.
    // An empty payload is still queued, as a message with its sub-command alone.
    if (bytes && size)
        message.data.assign(bytes, bytes + size);
    m_outgoing.push_back(std::move(message));
}

void GameServer::QueueKindInfo(uint16_t kind)
{
    const LotteryKindInfo* info = LotteryCalendar::Info(kind);
    if (!info)
        return;
    const int64_t latest = m_schedule->LatestDrawnAt(kind, m_elapsedMs);
    // Record 0 carries the issue and the drawn digits; the records after it are winner lines.
    std::vector<tagKindInfo> records(1);
    SetText(records[0].szIssue, m_calendar->IssueText(kind, latest));
    SetText(records[0].szNumbers, DrawGenerator::DrawText(kind, m_draws->Digits(kind, latest, info->drawDigits)));
    std::vector<WinnerLine> winners;
    // The player's line goes in first so that the cap below can never cut it off. With ten other
    // winners, it is the last of those that is dropped.
    const int64_t own = m_book->PrizeOn(kind, latest);
    if (own > 0)
        winners.push_back(WinnerLine{m_options.playerName, own});
    for (const WinnerLine& line : m_draws->Winners(kind, latest))
        winners.push_back(line);
    for (size_t i = 0; i < winners.size() && i < static_cast<size_t>(DrawGenerator::kMaxWinners); ++i) {
        tagKindInfo r;
        // In a winner line szNumbers holds the winner's name instead of digits, and the gold
        // travels as text.
        SetText(r.szNumbers, winners[i].name);
        SetText(r.szWinGold, std::to_string(winners[i].gold));
        records.push_back(r);
    }
    const std::vector<BYTE> bytes = protocol::EncodeKindInfoList(records);
    Queue(SUB_S_KIND_INFO, bytes.data(), bytes.size());
}

void GameServer::QueueIssueStart(uint16_t sub, uint16_t kind)
{
    const int64_t open = m_schedule->OpenIndexAt(kind, m_elapsedMs);
    tagIssueStart r;
    SetText(r.szIssue, m_calendar->IssueText(kind, open));
    SetText(r.szLastIssue, m_calendar->IssueText(kind, open - 1));
    r.nSeconds = SecondsLeft(kind);
    r.bBetClosed = 0;
    const std::vector<BYTE> bytes = protocol::EncodeIssueStart(r);
    Queue(sub, bytes.data(), bytes.size());
}

void GameServer::QueueOdds()
{
    const std::vector<BYTE> bytes = protocol::EncodeOddsTable(m_odds->Table());
    Queue(SUB_S_ODDS_TABLE, bytes.data(), bytes.size());
}

void GameServer::QueueSessionTime()
{
    // Elapsed time is cut to whole seconds, so a started second still counts as remaining: of a
    // 3600 second match, 3599 are left after 1500 ms.
    tagSessionTime r;
    r.wSessionTag = m_sessionTag;
    // A match that is over still gets one second, so the client closes.
    r.nRemainSeconds = ToInt32(std::max<int64_t>(1, MatchSecondsTotal() - m_elapsedMs / 1000));
    const std::vector<BYTE> bytes = protocol::EncodeSessionTime(r);
    Queue(SUB_S_SESSION_TIME, bytes.data(), bytes.size());
    // Remembered so that HandleMyBets does not send the match time again with each page.
    m_sessionTold = true;
}

std::string GameServer::DrawTimeText(int64_t msFromOrigin) const
{
    // Draws listed in the history can lie before the origin, so the division must round down. With
    // a start of 10:00:00, -1500 ms becomes -2 seconds and shows 09:59:58; plain division would
    // give 09:59:59.
    const CivilTime t = m_options.startTime.Plus(CivilTime::FloorDiv(msFromOrigin, 1000));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d %04d-%02d-%02d", t.hour, t.minute, t.second, t.year,
                  t.month, t.day);
    return buffer;
}

std::string GameServer::BetTimeText(int64_t msFromOrigin) const
{
    // Month and day come first and the year is left out, unlike the draw time. From a start on 5
    // January at 10:00:00, 65000 ms gives "01-05 10:01:05".
    const CivilTime t = m_options.startTime.Plus(CivilTime::FloorDiv(msFromOrigin, 1000));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d-%02d %02d:%02d:%02d", t.month, t.day, t.hour, t.minute, t.second);
    return buffer;
}

// ---------------------------------------------------------------- state

int32_t GameServer::PlayerGold() const
{
    return ToInt32(m_book->Gold());
}

int GameServer::IssueSeconds(uint16_t kind) const
{
    return m_schedule->IssueSeconds(kind);
}

int GameServer::DrawDelaySeconds(uint16_t kind) const
{
    return m_schedule->DrawDelaySeconds(kind);
}

std::string GameServer::OpenIssueText(uint16_t kind) const
{
    if (!LotteryCalendar::IsKind(kind))
        return std::string();
    return m_calendar->IssueText(kind, m_schedule->OpenIndexAt(kind, m_elapsedMs));
}

int32_t GameServer::SecondsLeft(uint16_t kind) const
{
    // 0 stands for an unknown kind; a known one always gets at least 1.
    if (!LotteryCalendar::IsKind(kind))
        return 0;
    const int64_t open = m_schedule->OpenIndexAt(kind, m_elapsedMs);
    const int64_t leftMs = m_schedule->CloseMs(kind, open) - m_elapsedMs;  // 1 .. P * 1000
    // Rounds up to whole seconds: 1 ms and 1000 ms left both give 1, 1001 ms gives 2. The client
    // is therefore not told that time is up while the issue still takes bets.
    return ToInt32(std::max<int64_t>(1, (leftMs + 999) / 1000));
}

std::string GameServer::LatestDrawText(uint16_t kind) const
{
    const LotteryKindInfo* info = LotteryCalendar::Info(kind);
    if (!info)
        return std::string();
    return DrawGenerator::DrawText(
        kind, m_draws->Digits(kind, m_schedule->LatestDrawnAt(kind, m_elapsedMs), info->drawDigits));
}

std::string GameServer::LatestDrawnIssueText(uint16_t kind) const
{
    if (!LotteryCalendar::IsKind(kind))
        return std::string();
    return m_calendar->IssueText(kind, m_schedule->LatestDrawnAt(kind, m_elapsedMs));
}

void GameServer::ForceBetResults(const std::vector<int32_t>& codes)
{
    // New codes join the end of those still waiting, so earlier ones are used first.
    m_forcedResults.insert(m_forcedResults.end(), codes.begin(), codes.end());
}

bool GameServer::ForceDraw(uint16_t kind, const std::string& issueText, const std::vector<int>& digits)
{
    const LotteryKindInfo* info = LotteryCalendar::Info(kind);
    int64_t index = 0;
    if (!info || !m_calendar->ParseIssue(kind, issueText, index))
        return false;
    // The digits can be fixed only while the draw lies ahead. SettleDue treats a draw time equal
    // to the elapsed time as due, and the same moment is refused here, so a draw already settled
    // or announced cannot change.
    if (static_cast<int>(digits.size()) != info->drawDigits || m_schedule->DrawMs(kind, index) <= m_elapsedMs)
        return false;
    // All digits are checked before Force is called, so a refused list leaves the generator
    // untouched.
    for (int d : digits) {
        if (d < 0 || d > 9)
            return false;
    }
    m_draws->Force(kind, index, digits);
    return true;
}

BookTotals GameServer::Books() const
{
    return m_book->Totals();
}

const std::vector<BetEntry>& GameServer::Bets() const
{
    // This is the live list, not a copy. A later bet may reallocate it, so callers should not hold
    // pointers or iterators into it across requests.
    return m_book->Entries();
}
