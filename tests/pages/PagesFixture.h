// A game dialog on a room page, set up as the frame leaves it, with the sends
// recorded and the dialog as the application's main window, so that the view's
// window messages reach its message map. Helpers build the server's replies.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "client/protocol/ReplyCodec.h"
#include "client/protocol/RequestCodec.h"
#include "platform/afx/CWinApp.h"
#include "tests/client/ClientFixture.h"

class PagesTest : public ClientFixture {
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

    // The view's resources and the room of a lottery kind, its selection sent and forgotten.
    // A second room starts from a new dialog.
    void OnRoom(int kind, int goldField = 0, int subKind = 0)
    {
        if (roomSet) {
            TearDown();
            SetUp();
        }
        roomSet = true;
        Room(kind, goldField, subKind);
        dlg->ApplyServerAttribute();
        channel.sent.clear();
    }

    // The last request sent, with its sub-command checked.
    const RecordingChannel::Sent& Last(WORD sub)
    {
        EXPECT_FALSE(channel.sent.empty());
        static RecordingChannel::Sent none{};
        if (channel.sent.empty())
            return none;
        EXPECT_EQ(channel.sent.back().main, 100);
        EXPECT_EQ(channel.sent.back().sub, sub);
        return channel.sent.back();
    }

    bool Deliver(WORD sub, const std::vector<BYTE>& bytes)
    {
        return dlg->OnGameMessage(sub, bytes.data(), static_cast<WORD>(bytes.size()));
    }

    CZuvGameClientView& View() { return dlg->GameView; }

    CWinApp app;
    bool roomSet = false;
};

// A valid own-bet record.
inline tagMyBetRecord MyBet(DWORD id, const char* issue, const char* numbers = "5", WORD type = 1)
{
    tagMyBetRecord r;
    r.dwRecordID = id;
    r.szBetTime.Set("12-19 08:30:15");
    r.szIssue.Set(issue);
    r.szNumbers.Set(numbers);
    r.wBetType = type;
    r.nAmount = 20000;
    r.nBetCount = 2;
    r.fOdds = 9.5f;
    return r;
}

inline tagDrawRecord DrawRecord(const char* issue, const char* numbers, const char* time)
{
    tagDrawRecord r;
    r.szIssue.Set(issue);
    r.szNumbers.Set(numbers);
    r.szDrawTime.Set(time);
    return r;
}

inline tagIssueBet IssueBet(const char* issue, const char* numbers, WORD type, int32_t count,
                            const char* draw = "")
{
    tagIssueBet r;
    r.szIssue.Set(issue);
    r.szNumbers.Set(numbers);
    r.wBetType = type;
    r.nBetCount = count;
    r.fOdds = 1.95f;
    r.szDrawNumbers.Set(draw);
    return r;
}

// The text of a 20-byte row field.
template <size_t N>
std::string FieldOf(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
