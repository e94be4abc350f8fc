// The simulated game server of the lottery-guessing game. It runs in the same
// process as the client, behind the frame library's game channel (main
// command 100), and on the frame library's clock.
//
// The channel:
//  - OnClientMessage: one request of the client (sub-command and payload, as the
//    client's SendData gave them). Replies are never delivered from inside this
//    call: they are queued.
//  - Advance: the clock moved on. Issues open and close, draws are made and bets
//    are settled up to that moment; for the lottery selected last the server also
//    queues what it sends unasked (the new open issue, sub 102; the new draw and
//    winners, sub 9).
//  - TakeOutgoing: everything queued since the last call, in order; the frame loop
//    delivers each to the client's OnGameMessage(sub, data, size), one per call.
//
// The server keeps the player's gold (PlayerGold); the frame library's user
// record shows it. Everything is deterministic under the options' seed and the
// clock values passed to Advance.
//
// Pace: every lottery runs all the time, one issue after the other; betting on
// an issue lasts its betting time (3D 120 s, Chongqing 90 s, the platform's own
// 60 s, Shanghai 120 s, Pai Lie San 120 s, or options.issueSeconds for all),
// and it is drawn 10 s after it closes (with issueSeconds N: N / 4, 1 to 10 s).
// Bets are taken on the open issue and, except on Pai Lie San, on the ten after
// it (the issue picker's rows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gameserver/BookTotals.h"
#include "platform/gameserver/GameServerOptions.h"
#include "platform/gameserver/ServerMessage.h"

class LotteryCalendar;
class IssueSchedule;
class DrawGenerator;
class BetBook;
class ServerOdds;
struct BetEntry;

class GameServer {
public:
    static constexpr uint16_t kMainCommand = 100;  // MAIN_CMD_GAME
    // Default match time (sub 0) when the options give none.
    static constexpr int kDefaultMatchSeconds = 7200;
    // Claim failures besides CLAIM_RESULT_OK (0) and CLAIM_RESULT_ALREADY (-1).
    static constexpr int32_t kClaimUnknownRecord = 1;  // no such record of that lottery
    static constexpr int32_t kClaimNotDrawn = 2;       // the issue has not been drawn yet
    static constexpr int32_t kClaimNotWon = 3;         // the bet lost
    static constexpr int32_t kClaimGoldCeiling = 4;    // the balance would pass 2^31-1; stays claimable

    // The longest match whose issues the server numbers from any start time
    // from LotteryCalendar::kEarliestStart to kLatestStart: kMaxMatchIssues
    // issues of its fastest lottery at this pace (issueSeconds as in
    // GameServerOptions). A match ends the run: the client closes then.
    static int64_t LongestMatchSeconds(int issueSeconds);

    explicit GameServer(const GameServerOptions& options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // A request of the client. Outside input: any sub-command, size or content.
    void OnClientMessage(uint16_t sub, const uint8_t* data, size_t size);
    // The clock, in milliseconds. The first value passed is the moment of
    // options.startTime (until then the server stands at that moment); a value
    // below the last one is taken as the last one.
    void Advance(int64_t nowMs);
    // The replies and notices queued since the last call, oldest first.
    std::vector<ServerMessage> TakeOutgoing();

    // The player's gold.
    int32_t PlayerGold() const;
    // The lottery kind selected last (sub 9), 0 before any selection.
    uint16_t SelectedKind() const { return m_selected; }
    // The session tag announced in sub 0 and expected in every bet.
    uint16_t SessionTag() const { return m_sessionTag; }
    // Seconds of betting time of one issue of a kind (1..5) at this server's pace.
    int IssueSeconds(uint16_t kind) const;
    int DrawDelaySeconds(uint16_t kind) const;
    // The issue of a kind open for bets now, as issue text; "" for an unknown kind.
    std::string OpenIssueText(uint16_t kind) const;
    // Whole seconds until betting on the open issue of a kind closes (always >= 1).
    int32_t SecondsLeft(uint16_t kind) const;
    // The draw text of the latest drawn issue of a kind and that issue's text.
    std::string LatestDrawText(uint16_t kind) const;
    std::string LatestDrawnIssueText(uint16_t kind) const;
    // Milliseconds since the origin of the clock.
    int64_t ElapsedMs() const { return m_elapsedMs; }

    // ---- Test hooks ----
    // The next bets are answered with these codes, in order, whatever they hold
    // (e.g. 2 BET_RESULT_SPECIAL, or a value outside 0..5); such a bet is not
    // booked and costs nothing.
    void ForceBetResults(const std::vector<int32_t>& codes);
    // The digits a not yet drawn issue of a kind will be drawn with (three or five
    // digits 0..9 as its lottery draws). False if the issue text does not name an
    // issue of that kind that is still to be drawn, or the digits do not fit.
    bool ForceDraw(uint16_t kind, const std::string& issueText, const std::vector<int>& digits);
    // The books and every bet accepted so far, in the order received.
    BookTotals Books() const;
    const std::vector<BetEntry>& Bets() const;

private:
    void HandleSelect(const uint8_t* data, size_t size);
    void HandleRequestDraw(const uint8_t* data, size_t size);
    void HandleRequestIssue(const uint8_t* data, size_t size);
    void HandleBet(const uint8_t* data, size_t size);
    void HandleMyBets(const uint8_t* data, size_t size);
    void HandleHistory(const uint8_t* data, size_t size);
    void HandleClaim(const uint8_t* data, size_t size);
    void HandleIssueBets(const uint8_t* data, size_t size);

    int32_t EvaluateBet(const uint8_t* data, size_t size);
    void SettleDue();
    void QueueKindInfo(uint16_t kind);
    void QueueIssueStart(uint16_t sub, uint16_t kind);
    void QueueOdds();
    void QueueSessionTime();
    void Queue(uint16_t sub, const void* data, size_t size);
    void PushNews();
    std::string DrawTimeText(int64_t msFromOrigin) const;
    std::string BetTimeText(int64_t msFromOrigin) const;
    int MatchSecondsTotal() const;

    GameServerOptions m_options;
    std::unique_ptr<LotteryCalendar> m_calendar;
    std::unique_ptr<IssueSchedule> m_schedule;
    std::unique_ptr<DrawGenerator> m_draws;
    std::unique_ptr<BetBook> m_book;
    std::unique_ptr<ServerOdds> m_odds;
    std::vector<ServerMessage> m_outgoing;
    std::vector<int32_t> m_forcedResults;
    size_t m_forcedNext = 0;
    bool m_clockStarted = false;
    int64_t m_originMs = 0;
    int64_t m_elapsedMs = 0;
    uint16_t m_selected = 0;
    uint16_t m_sessionTag = 1;
    bool m_sessionTold = false;  // the match time has been told this session
    int64_t m_lastOpenPushed[6] = {};   // per kind: index of the last issue opening handled
    int64_t m_lastDrawPushed[6] = {};   // per kind: index of the last draw handled
};
