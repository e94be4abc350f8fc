// Data from the server is outside input: game messages of every sub-command,
// of any size and content, fed to the real dialog on every page, between
// frames drawn into the recording graphics, bet batches, timer ticks and the
// player's commands. After every message the client's state must still be
// sound: a rejected message changes nothing the player can see, list counts
// stay within their caps, the bookkeeping of the bet batches within its
// arrays, and no text grows past what its source can give. The sanitizer
// build watches every read and write on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "gui/src/mouseevent.h"
#include "platform/afx/CWinApp.h"
#include "tests/client/ClientFixture.h"
#include "tests/hostile/ClientChecks.h"
#include "tests/hostile/ClientDriver.h"
#include "tests/hostile/HostileInput.h"
#include "tests/support/RecordingGraphics.h"
#include "view/CZuvGameClientViewPanels.h"

namespace {

using hostile::BrokenInvariants;
using hostile::Changed;
using hostile::Rng;
using hostile::Snapshot;
using hostile::TakeSnapshot;

// ---- The run ---------------------------------------------------------------

class HostileMessages : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        app.m_pMainWnd = dlg;
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        ClientFixture::TearDown();
    }
    CZuvGameClientView& View() { return dlg->GameView; }

    void Frame() { hostile::DrawFrame(View(), g, counts); }
    void CheckRequests(const std::string& where)
    {
        for (const std::string& bad : hostile::BadRequests(channel))
            ADD_FAILURE() << where << ": " << bad;
    }

    // Feeds `messages` hostile messages from one seed and checks every one.
    void Run(uint64_t seed, int messages)
    {
        Rng r(seed);
        for (int i = 0; i < messages; ++i) {
            const uint32_t v = r.Below(100);
            if (v < 6)
                hostile::ChangePage(View(), r);
            else if (v < 14)
                Frame();
            else if (v < 18)
                hostile::BetBatch(*dlg, r, counts);
            else if (v < 23)
                hostile::PlayerAction(*dlg, r, now);
            CheckRequests("seed " + std::to_string(seed) + " before message " + std::to_string(i));

            const WORD sub = hostile::HostileSub(r);
            const size_t size = hostile::HostileSize(r, sub);
            hostile::Fill fill;
            std::vector<BYTE> bytes = hostile::HostilePayload(r, sub, size, &fill);
            const hostile::Delivery d = hostile::DeliverChecked(*dlg, channel, sub, bytes);
            ++delivered;
            if (d.accepted && sub == SUB_S_ODDS_TABLE)
                ++oddsTaken;
            for (const std::string& b : d.bad)
                ADD_FAILURE() << "seed " << seed << " message " << i << ": sub " << sub << " size " << size << " fill "
                              << static_cast<int>(fill) << " page " << View().ViewKind << " tab " << View().MyBetsTab
                              << ": " << b;
            if (HasFailure())
                return;
        }
        Frame();
    }

    CWinApp app;
    testsupport::RecordingGraphics g{kViewWidth, kViewHeight};
    uint64_t now = 0;
    hostile::DriveCounts counts;
    int delivered = 0;
    int oddsTaken = 0;
};

// Every room kind the platform may start the client in, several seeds each.
TEST_F(HostileMessages, RandomMessagesOnEveryPageKeepTheClientSound)
{
    struct Room {
        int kind;
        int goldField;
        int subKind;
    };
    static constexpr Room kRooms[] = {{2, 0, 0}, {2, 3, 58}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {10, 0, 0}};
    uint64_t seed = 20151219;
    for (const Room& room : kRooms) {
        SCOPED_TRACE("room " + std::to_string(room.kind));
        TearDown();
        SetUp();
        ClientFixture::Room(room.kind, room.goldField, room.subKind);
        dlg->ApplyServerAttribute();
        for (int round = 0; round < 2; ++round) {
            Run(seed++, 500);
            if (HasFailure())
                return;
        }
    }
    // The run met what it was meant to meet.
    EXPECT_GT(counts.frames, 300);
    EXPECT_GT(counts.batches, 150);
    EXPECT_EQ(delivered, 7000);
    EXPECT_GT(counts.myGuessRowsDrawn, 5);
    EXPECT_GT(counts.listRowsDrawn, 2);
    EXPECT_GT(counts.historyRowsDrawn, 5);
    EXPECT_GT(counts.rebatches, 10);
    EXPECT_GT(oddsTaken, 20);
    std::cout << counts.frames << " frames, " << counts.batches << " batches (" << counts.rebatches << " re-bets), "
              << delivered << " messages, " << oddsTaken << " odds tables taken; rows drawn: my guesses "
              << counts.myGuessRowsDrawn << ", bet list " << counts.listRowsDrawn << ", history "
              << counts.historyRowsDrawn << "\n";
}

// Every sub-command 0..255 on each page: the handled ones at every size up to
// 64 and at the sizes around every multiple of their record up to ~2000, the
// others at a few sizes; all-0xFF and random. Rejected ones change nothing.
std::vector<int> SizesFor(WORD sub)
{
    std::vector<int> sizes;
    if (!hostile::IsHandled(sub))
        return {0, 3, 48, 168, 2000};
    for (int n = 0; n <= 64; ++n)
        sizes.push_back(n);
    const int unit = static_cast<int>(hostile::FixedSize(sub) ? hostile::FixedSize(sub) : hostile::RecordSize(sub));
    for (int k = 1; k * unit <= 2100 && k <= 40; ++k)
        for (int d = -1; d <= 1; ++d)
            if (k * unit + d > 64)
                sizes.push_back(k * unit + d);
    return sizes;
}

TEST_F(HostileMessages, EverySubCommandAtTheSizesAroundItsRecordsOnEveryPage)
{
    ClientFixture::Room(2);
    dlg->ApplyServerAttribute();
    Rng r(7);
    for (int page = 1; page <= 7; ++page) {
        View().SetViewKind(page);
        if (page == VIEW_MYGUESS)
            View().MyBetsTab = static_cast<uint16_t>(r.Below(5));
        for (int sub = 0; sub < 256; ++sub) {
            for (int size : SizesFor(static_cast<WORD>(sub))) {
                std::vector<BYTE> bytes(static_cast<size_t>(size));
                for (BYTE& b : bytes)
                    b = (size + sub) % 2 ? 0xFF : static_cast<BYTE>(r.Next());
                std::unique_ptr<BYTE[]> exact(size ? new BYTE[size] : nullptr);
                if (size)
                    std::memcpy(exact.get(), bytes.data(), bytes.size());
                const size_t fixed = hostile::FixedSize(static_cast<WORD>(sub));
                const bool mustReject = !hostile::IsHandled(static_cast<WORD>(sub)) || (fixed != 0 && static_cast<size_t>(size) != fixed);
                const Snapshot before = mustReject ? TakeSnapshot(*dlg) : Snapshot{};
                channel.sent.clear();
                const bool accepted = dlg->OnGameMessage(static_cast<WORD>(sub), exact.get(), static_cast<WORD>(size));
                auto where = [&] {
                    return "page " + std::to_string(page) + " sub " + std::to_string(sub) + " size " + std::to_string(size);
                };
                if (mustReject) {
                    EXPECT_FALSE(accepted) << where();
                    const std::string diff = Changed(before, *dlg);
                    EXPECT_EQ(diff, "") << where();
                }
                for (const std::string& b : BrokenInvariants(*dlg))
                    ADD_FAILURE() << where() << ": " << b;
                if (HasFailure())
                    return;
            }
        }
        Frame();
    }
}

// The biggest payload a game message can carry, on every sub-command that
// takes a list, and a null payload with a size (a frame that lost its data).
TEST_F(HostileMessages, HugeAndNullPayloads)
{
    ClientFixture::Room(2);
    dlg->ApplyServerAttribute();
    Rng r(99);
    std::unique_ptr<BYTE[]> huge(new BYTE[65535]);
    for (int page = 1; page <= 7; ++page) {
        View().SetViewKind(page);
        for (WORD sub : hostile::kHandledSubs) {
            for (int i = 0; i < 65535; ++i)
                huge[i] = static_cast<BYTE>(r.Next());
            dlg->OnGameMessage(sub, huge.get(), 65535);
            std::memset(huge.get(), 0xFF, 65535);
            dlg->OnGameMessage(sub, huge.get(), 65535);
            // No data but a size: nothing is read, nothing changes.
            const Snapshot before = TakeSnapshot(*dlg);
            const size_t fixed = hostile::FixedSize(sub);
            const bool accepted = dlg->OnGameMessage(sub, nullptr, static_cast<WORD>(fixed ? fixed : 62 * 3));
            if (fixed != 0) {
                EXPECT_FALSE(accepted) << "sub " << sub;
                EXPECT_EQ(Changed(before, *dlg), "") << "sub " << sub;
            }
            for (const std::string& b : BrokenInvariants(*dlg))
                ADD_FAILURE() << "page " << page << " sub " << sub << ": " << b;
        }
        Frame();
    }
}

} // namespace

namespace {

// Runs of one letter longer than a field, or control bytes, in a text: the
// sign of a field read past its end into the next field of its record.
std::string ReadPastItsField(const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\n')
            return "control byte " + std::to_string(c);
    }
    for (char letter : {'t', 'i', 'n', 'g', 'h', 'd', 'q'}) {
        const std::string longer(21, letter);
        if (text.find(longer) != std::string::npos)
            return std::string("more than 20 of '") + letter + "'";
    }
    // A field directly followed by the next one of its record.
    for (const char* joined : {"ti", "i1", "hd", "dq", "ng"})
        if (text.find(joined) != std::string::npos)
            return std::string("fields joined: ") + joined;
    return "";
}

// Records whose texts fill their fields to the last byte with no terminator,
// the next field right behind: whatever the client shows must stop at the
// field's end. (Reading on would stay inside the record, where the address
// sanitizer cannot see it.)
TEST_F(HostileMessages, TextsThatFillTheirFieldsAreReadToTheirEndAndNoFurther)
{
    ClientFixture::Room(2);
    dlg->ApplyServerAttribute();
    using hostile::PutText;
    const std::string t(20, 't'), i20(20, 'i'), n(20, 'n'), gold(20, 'g'), h(20, 'h'), d(20, 'd'), q(20, 'q');
    const std::string numbers = "1,2,3,4,5,6,7,8,9,0,";

    std::vector<tagKindInfo> kinds(11);
    for (tagKindInfo& k : kinds) {
        k.wReserved = 0x0101;
        PutText(k.szIssue, i20);
        PutText(k.szNumbers, n);
        PutText(k.szWinGold, gold);
    }
    std::vector<tagMyBetRecord> mine(10);
    for (tagMyBetRecord& m : mine) {
        m.dwRecordID = 0x01010101;
        PutText(m.szBetTime, t);
        PutText(m.szIssue, i20);
        PutText(m.szNumbers, numbers);
        m.wBetType = 1;
        m.nAmount = 20000;
        m.nBetCount = 2;
        m.fOdds = 9.5f;
        PutText(m.szDrawNumbers, "1,2,3,4,5,6,7,8,9,0,");
        m.wDrawn = 1;
        m.cbWon = 1;
    }
    std::vector<tagDrawRecord> draws(11);
    for (tagDrawRecord& r : draws) {
        PutText(r.szIssue, h);
        PutText(r.szNumbers, d);
        PutText(r.szDrawTime, q);
    }
    std::vector<tagIssueBet> bets(20);
    for (size_t k = 0; k < bets.size(); ++k) {
        PutText(bets[k].szNumbers, numbers);
        bets[k].nBetCount = 0x01010101;
        bets[k].wBetType = static_cast<WORD>(1 + k % 6);
        bets[k].wAttribute = 0x0101;
        bets[k].wPosition = 0x0101;
        bets[k].fOdds = 1.95f;
        PutText(bets[k].szIssue, i20);
        PutText(bets[k].szDrawNumbers, "9,9,9,9,9,9,9,9,9,9,");
    }
    tagIssueStart start;
    PutText(start.szIssue, "20151219023999999999");
    PutText(start.szLastIssue, "20151219022999999999");
    start.nSeconds = 90;

    auto deliver = [this](WORD sub, const std::vector<BYTE>& bytes) {
        std::unique_ptr<BYTE[]> exact(new BYTE[bytes.size()]);
        std::memcpy(exact.get(), bytes.data(), bytes.size());
        EXPECT_TRUE(dlg->OnGameMessage(sub, exact.get(), static_cast<WORD>(bytes.size()))) << "sub " << sub;
    };
    auto check = [this](const std::string& where) {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const std::string& s : g.texts())
            texts.emplace_back("drawn", s);
        const CZuvGameClientView& v = View();
        for (const CString& s : v.HistoryIssueTexts)
            texts.emplace_back("history issue", s.str());
        for (const CString& s : v.HistoryExtraTexts)
            texts.emplace_back("history time", s.str());
        texts.emplace_back("bet list header", v.BetListWnd.HeaderText.str());
        texts.emplace_back("picker", v.IssuePicker.CurrentIssueText.str());
        texts.emplace_back("last issue", dlg->LastIssueText.str());
        if (v.BetListWnd.BoxWnd != nullptr)
            for (const CString& s : v.BetListWnd.BoxWnd->RowCells)
                texts.emplace_back("bet list cell", s.str());
        for (int k = 0; k < 20; ++k)
            texts.emplace_back("row text", v.BetListWnd.GetRowText(k).str());
        WithViewPanel(View(), v.ViewKind, [&](auto& p, const ViewKindInfo&) {
            for (const CString& s : p.WinnerLines)
                texts.emplace_back("winner line", s.str());
        });
        for (const auto& [what, text] : texts) {
            const std::string fault = ReadPastItsField(text);
            EXPECT_EQ(fault, "") << where << ", " << what << ": \"" << text << "\"";
        }
    };

    int checked = 0;
    for (int page = 1; page <= 7; ++page) {
        for (int tab = 0; tab < (page == VIEW_MYGUESS ? 5 : 1); ++tab) {
            const std::string where = "page " + std::to_string(page) + " tab " + std::to_string(tab);
            View().SetViewKind(page);
            View().MyBetsTab = static_cast<uint16_t>(tab);
            View().MyBetsRequested = 1;   // the page shows the rows of an answered query
            View().BetListWnd.ListKind = page <= VIEW_PAILS ? page : 0;
            deliver(SUB_S_ISSUE_START, protocol::EncodeIssueStart(start));
            deliver(SUB_S_KIND_INFO, protocol::EncodeKindInfoList(kinds));
            deliver(SUB_S_MY_BETS, protocol::EncodeMyBetList(mine));
            deliver(SUB_S_DRAW_HISTORY, protocol::EncodeDrawHistoryList(draws));
            deliver(SUB_S_ISSUE_BETS, protocol::EncodeIssueBetList(bets));
            View().IssuePicker.ShowIssueList();
            View().OverlayShown = 1;
            View().BetListWnd.setVisible(true);
            Frame();
            View().DrawMyGuessPage(&g);
            ASSERT_GT(g.texts().size(), 5u) << where;
            // The full fields are there to be read past.
            auto drawnWith = [this](const std::string& part) {
                for (const std::string& s : g.texts())
                    if (s.find(part) != std::string::npos)
                        return true;
                return false;
            };
            if (page == VIEW_MYGUESS) {
                EXPECT_TRUE(g.hasText(t)) << where;
                EXPECT_TRUE(drawnWith(i20)) << where;
            }
            if (page <= VIEW_PAILS) {
                EXPECT_TRUE(drawnWith(h)) << where;
                EXPECT_EQ(View().HistoryIssueTexts[0], CString(h.c_str())) << where;
            }
            if (page <= VIEW_SHANGHAI) {
                EXPECT_TRUE(drawnWith(n)) << where;   // the winners' names
                EXPECT_NE(View().BetListWnd.GetRowText(0).Find(numbers.c_str()), -1) << where;
            }
            check(where);
            ++checked;
            if (HasFailure())
                return;
        }
    }
    EXPECT_EQ(checked, 11);
}

} // namespace
