// The game dialog as the frame leaves it before the first frame (resources
// created, the room given, the sends recorded), made the application's main
// window so that the view's timers reach it, on the virtual clock.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "client/protocol/Protocol.h"
#include "platform/afx/CWinApp.h"
#include "tests/client/ClientFixture.h"

class LiveStateTest : public ClientFixture {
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

    // One game message of the server, as the frame delivers it.
    bool Deliver(WORD sub, const std::vector<BYTE>& bytes)
    {
        return dlg->OnGameMessage(sub, bytes.empty() ? nullptr : bytes.data(), static_cast<WORD>(bytes.size()));
    }

    static std::vector<BYTE> IssueStart(const char* issue, const char* lastIssue, int32_t seconds, BYTE closed = 0)
    {
        tagIssueStart r;
        r.szIssue.Set(issue);
        r.szLastIssue.Set(lastIssue);
        r.nSeconds = seconds;
        r.bBetClosed = closed;
        return protocol::EncodeIssueStart(r);
    }

    // Record 0 the draw, then one record per winner (name, gold).
    static std::vector<BYTE> KindInfo(const char* issue, const char* numbers,
                                      const std::vector<std::pair<std::string, std::string>>& winners = {})
    {
        std::vector<tagKindInfo> records(1);
        records[0].szIssue.Set(issue);
        records[0].szNumbers.Set(numbers);
        for (const auto& w : winners) {
            tagKindInfo r;
            r.szNumbers.Set(w.first.c_str());
            r.szWinGold.Set(w.second.c_str());
            records.push_back(r);
        }
        return protocol::EncodeKindInfoList(records);
    }

    static std::vector<BYTE> SessionTime(WORD tag, int32_t seconds)
    {
        tagSessionTime r;
        r.wSessionTag = tag;
        r.nRemainSeconds = seconds;
        return protocol::EncodeSessionTime(r);
    }

    // Moves the virtual clock on by ms and runs the timers that are due.
    void Advance(uint64_t ms)
    {
        now += ms;
        TimerService::Instance().Run(now);
    }

    // The requests sent since the last call: (sub, lottery kind) pairs.
    struct Request {
        WORD sub;
        int kind;
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> TakeRequests()
    {
        std::vector<Request> out;
        for (const auto& s : channel.sent) {
            int kind = -1;
            if (s.bytes.size() == 2)
                kind = s.bytes[0] | (s.bytes[1] << 8);
            else if (s.bytes.size() == 4)
                kind = static_cast<int32_t>(s.bytes[0] | (s.bytes[1] << 8) | (s.bytes[2] << 16) |
                                            (uint32_t(s.bytes[3]) << 24));
            EXPECT_EQ(s.main, MAIN_CMD_GAME);
            if (s.sub == SUB_C_REQUEST_ISSUE) {
                EXPECT_EQ(s.bytes.size(), kRequestDate32Size);
            }
            if (s.sub == SUB_C_REQUEST_DRAW) {
                EXPECT_EQ(s.bytes.size(), kRequestDateSize);
            }
            out.push_back({s.sub, kind});
        }
        channel.sent.clear();
        return out;
    }

    CWinApp app;
    uint64_t now = 0;
};
