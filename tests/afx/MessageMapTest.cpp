/*
 * Drives windows, an application object and a dialog through the afx message layer, and checks
 * which handlers run, in what order and with what result. SendMessage runs a handler at once,
 * while PostMessage queues the message until AfxPumpPostedMessages delivers it. The window
 * handlers leave numbers in g_log or raise counters that the tests compare. The queue, the log,
 * the current application and the modal runner are shared by the whole process, so tests clear or
 * replace them to stay independent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/afx.h"

namespace {

// Numbers from 100 come from BaseWnd and from 200 from DerivedWnd; timer handlers add the timer id
// to 1000 or 2000. Timer 200 on a DerivedWnd thus logs 2200 and then 1200.
std::vector<int> g_log;

class BaseWnd : public CWnd {
public:
    int timerSeen = 0;
    // Returns the sum of both parameters, so a test can tell that each arrived: 3 and 4 give 7.
    LRESULT OnBaseOnly(WPARAM w, LPARAM l) { g_log.push_back(100); return static_cast<LRESULT>(w + static_cast<WPARAM>(l)); }
    LRESULT OnShared(WPARAM, LPARAM) { g_log.push_back(101); return 1; }
    void OnTimer(UINT_PTR id) { g_log.push_back(static_cast<int>(1000 + id)); timerSeen++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
    ON_WM_TIMER()
    ON_MESSAGE(WM_USER + 1, OnBaseOnly)
    ON_MESSAGE(WM_USER + 2, OnShared)
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
public:
    int closed = 0;
    void OnClose() { closed++; }
    // The map stops at the derived entry, so the base handler runs only because it is called here;
    // without the call timerSeen would stay 0.
    void OnTimer(UINT_PTR id) { g_log.push_back(static_cast<int>(2000 + id)); BaseWnd::OnTimer(id); }
    void Poster() { PostMessage(WM_USER + 1, 5, 0); }

private:
    LRESULT OnShared(WPARAM, LPARAM) { g_log.push_back(201); return 2; }
    // Posts the very message it is handling, which shows whether a pump also delivers what is
    // queued while it runs.
    LRESULT OnRepost(WPARAM, LPARAM) { g_log.push_back(202); PostMessage(WM_USER + 3, 0, 0); return 0; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
    ON_MESSAGE(WM_USER + 2, OnShared)
    ON_MESSAGE(WM_USER + 3, OnRepost)
    ON_WM_TIMER()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
protected:
    // The queue outlives a test, so leftovers are dropped both before and after; otherwise a
    // message could reach a later test.
    void SetUp() override { g_log.clear(); AfxDiscardPostedMessages(); }
    void TearDown() override { AfxDiscardPostedMessages(); }
};

TEST_F(MessageMapTest, DerivedEntryWinsAndBaseEntriesAreReachedThroughTheChain)
{
    DerivedWnd w;
    EXPECT_EQ(w.SendMessage(WM_USER + 2, 0, 0), 2);   // derived overrides
    EXPECT_EQ(w.SendMessage(WM_USER + 1, 3, 4), 7);   // only in the base
    w.SendMessage(WM_TIMER, 200, 0);                  // derived handler, calling the base
    EXPECT_EQ(g_log, (std::vector<int>{201, 100, 2200, 1200}));
    EXPECT_EQ(w.timerSeen, 1);

    BaseWnd b;
    EXPECT_EQ(b.SendMessage(WM_USER + 2, 0, 0), 1);
    EXPECT_EQ(b.SendMessage(WM_CLOSE, 0, 0), 0);      // not mapped in the base
}

TEST_F(MessageMapTest, UnmappedMessageReturnsZeroAndRunsNothing)
{
    DerivedWnd w;
    EXPECT_EQ(w.SendMessage(WM_USER + 0x65, 1, 2), 0);
    EXPECT_EQ(w.SendMessage(WM_USER + 0x66, 0, 0), 0);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(w.SendMessage(WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(w.closed, 1);
}

TEST_F(MessageMapTest, PostedMessagesWaitForThePumpAndArriveInOrder)
{
    DerivedWnd a, b;
    a.PostMessage(WM_USER + 2, 0, 0);
    b.PostMessage(WM_CLOSE, 0, 0);
    a.Poster();
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(AfxPostedMessageCount(), 3);
    EXPECT_EQ(AfxPumpPostedMessages(), 3);
    // Only two numbers for three messages: OnClose writes no log entry and is checked through
    // b.closed instead.
    EXPECT_EQ(g_log, (std::vector<int>{201, 100}));
    EXPECT_EQ(b.closed, 1);
    EXPECT_EQ(AfxPostedMessageCount(), 0);
    EXPECT_EQ(AfxPumpPostedMessages(), 0);
}

TEST_F(MessageMapTest, MessagePostedByAHandlerWaitsForTheNextPump)
{
    DerivedWnd w;
    w.PostMessage(WM_USER + 3, 0, 0);
    EXPECT_EQ(AfxPumpPostedMessages(), 1);
    EXPECT_EQ(AfxPostedMessageCount(), 1);
    EXPECT_EQ(AfxPumpPostedMessages(), 1);
    // One entry per pump. The second run has posted the message yet again, and TearDown discards
    // that one.
    EXPECT_EQ(g_log, (std::vector<int>{202, 202}));
}

TEST_F(MessageMapTest, DestroyedWindowLosesItsPostedMessages)
{
    DerivedWnd kept;
    {
        DerivedWnd gone;
        gone.PostMessage(WM_CLOSE, 0, 0);
        kept.PostMessage(WM_CLOSE, 0, 0);
    }
    // The destructor of gone has taken its message out of the queue, so only the one for kept is
    // counted and delivered.
    EXPECT_EQ(AfxPumpPostedMessages(), 1);
    EXPECT_EQ(kept.closed, 1);
}

// Deletes another window from inside a handler, while that window still has a message waiting in
// the queue being pumped.
class Destroyer : public CWnd {
public:
    DerivedWnd* victim = nullptr;
    DerivedWnd* reposter = nullptr;
    LRESULT OnGo(WPARAM, LPARAM)
    {
        delete victim;
        reposter->PostMessage(WM_CLOSE, 0, 0);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Destroyer, CWnd)
    ON_MESSAGE(WM_USER + 9, OnGo)
END_MESSAGE_MAP()

TEST_F(MessageMapTest, WindowDestroyedByAHandlerDuringThePump)
{
    Destroyer d;
    DerivedWnd kept;
    // The handler deletes this window during the first pump, so the test must not delete it or use
    // the pointer afterwards.
    d.victim = new DerivedWnd;
    d.reposter = &kept;
    d.PostMessage(WM_USER + 9, 0, 0);
    d.victim->PostMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(AfxPumpPostedMessages(), 1);  // the victim's message went with it
    EXPECT_EQ(kept.closed, 0);              // posted during the pump: next time
    EXPECT_EQ(AfxPumpPostedMessages(), 1);
    EXPECT_EQ(kept.closed, 1);
}

TEST_F(MessageMapTest, TimersFireWhenDueUntilKilled)
{
    DerivedWnd w;
    // Read before the timers are set, so their due times can't be earlier than start + 400 and
    // start + 1000; the checks at 450 and 1500 leave a margin for the time the calls take.
    uint64_t start = AfxTickCountMs();
    w.SetTimer(202, 1000);
    w.SetTimer(203, 400);
    w.SetTimer(203, 400);  // setting a running id again keeps one timer
    EXPECT_EQ(AfxFireDueTimersAt(start + 100), 0);
    EXPECT_EQ(AfxFireDueTimersAt(start + 450), 1);
    // Timer 203 has gone past more than one 400 ms period since it last fired, yet it fires once,
    // as does 202: two in all. Missed periods are not made up.
    EXPECT_EQ(AfxFireDueTimersAt(start + 1500), 2);
    EXPECT_TRUE(w.KillTimer(203));
    EXPECT_FALSE(w.KillTimer(203));
    EXPECT_EQ(AfxFireDueTimersAt(start + 5000), 1);
    EXPECT_EQ(g_log, (std::vector<int>{2203, 1203, 2202, 1202, 2203, 1203, 2202, 1202}));
}

// Each override sets its own bit in calls, so 7 means InitInstance, Run and ExitInstance ran, and
// 5 means Run was skipped.
class TestApp : public CWinApp {
public:
    BOOL initResult = TRUE;
    int calls = 0;
    BOOL InitInstance() override { calls |= 1; return initResult; }
    int Run() override { calls |= 2; return CWinApp::Run(); }
    int ExitInstance() override { calls |= 4; return 7; }
};

TEST(WinAppTest, AppRegistersItselfAndWinMainDrivesIt)
{
    // Holds only while no other CWinApp object is alive in the test program, a global one
    // included.
    EXPECT_EQ(AfxGetApp(), nullptr);
    EXPECT_EQ(AfxWinMain(), -1);
    {
        TestApp app;
        DerivedWnd main;
        app.m_pMainWnd = &main;
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(AfxGetMainWnd(), &main);
        // This 7 is the return value of ExitInstance; the 7 on the next line is the sum of the
        // three call bits.
        EXPECT_EQ(AfxWinMain(), 7);
        EXPECT_EQ(app.calls, 7);
        app.calls = 0;
        app.initResult = FALSE;
        EXPECT_EQ(AfxWinMain(), 7);
        EXPECT_EQ(app.calls, 5);  // no Run after a failed InitInstance
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

class OptionDialog : public CDialog {
public:
    OptionDialog() : CDialog(175) {}
    bool sound = true;
    bool lookon = false;
    int inits = 0;
    BOOL OnInitDialog() override { inits++; return CDialog::OnInitDialog(); }

protected:
    // The same calls serve both directions: members go to the check boxes when the dialog starts,
    // and come back on OK. Cancel skips the way back, which is why the third case below keeps
    // sound true.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Check(pDX, 1002, sound);
        DDX_Check(pDX, 1000, lookon);
    }
};

TEST(DialogTest, WithoutModalLoopDoModalCancels)
{
    // An empty runner means there is no modal loop: DoModal returns IDCANCEL without ever
    // initialising the dialog. The previous runner is put back at the end.
    AfxModalRunner previous = AfxSetModalRunner({});
    OptionDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.inits, 0);
    AfxSetModalRunner(previous);
}

TEST(DialogTest, RunnerDrivesInitAndButtonsThroughMessages)
{
    struct Case {
        int button;
        bool toggleSound;
        INT_PTR result;
        bool sound;
    } cases[] = {
        {IDOK, false, IDOK, true},
        {IDOK, true, IDOK, false},
        {IDCANCEL, true, IDCANCEL, true},  // Cancel keeps the members
    };
    for (const Case& c : cases) {
        AfxSetModalRunner([&](CDialog& d) -> INT_PTR {
            EXPECT_EQ(d.GetTemplateId(), 175u);
            d.SendMessage(WM_INITDIALOG, 0, 0);
            EXPECT_EQ(d.IsDlgButtonChecked(1002), static_cast<UINT>(BST_CHECKED));
            EXPECT_EQ(d.IsDlgButtonChecked(1000), static_cast<UINT>(BST_UNCHECKED));
            if (c.toggleSound)
                d.CheckDlgButton(1002, BST_UNCHECKED);
            EXPECT_FALSE(d.IsModalEnded());
            d.SendMessage(WM_COMMAND, static_cast<WPARAM>(c.button), 0);
            EXPECT_TRUE(d.IsModalEnded());
            return d.GetModalResult();
        });
        OptionDialog dlg;
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.inits, 1);
        EXPECT_EQ(dlg.sound, c.sound);
        EXPECT_FALSE(dlg.lookon);
    }
    // The runner refers to the loop variable c, which is gone by now, so it must not stay
    // installed for a later dialog.
    AfxSetModalRunner({});
}

TEST(AssertTest, FailedAssertLogsAndCarriesOn)
{
    int before = afx::AssertFailureCount();
    testing::internal::CaptureStderr();
    // This ASSERT only logs and counts, unlike a gtest assertion, so the test goes on. The checks
    // below look for the expression text and this file's name in the log, so renaming the file
    // breaks them.
    ASSERT(1 + 1 == 3);
    ASSERT(true);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(afx::AssertFailureCount(), before + 1);
    EXPECT_NE(err.find("1 + 1 == 3"), std::string::npos);
    EXPECT_NE(err.find("MessageMapTest.cpp:"), std::string::npos);
}

} // namespace
