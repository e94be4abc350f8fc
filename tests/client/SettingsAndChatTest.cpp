// The settings dialog through ShowGameOption, and the chat views.
#include "tests/client/ClientFixture.h"

#include "client/dialog/CGameOption.h"
#include "client/dialog/CMyChatView.h"
#include "client/dialog/CMyQuickChatWiew.h"
#include "gui/src/widgets/button.h"
#include "platform/afx/CDialog.h"
#include "platform/tablehost/CBankView.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/ZuvHgeTextBox.h"
#include "resources/resource.h"

namespace {

// A modal loop standing in for the frame's: it opens the dialog, notes what the
// player sees, optionally toggles boxes, and ends with OK or Cancel.
struct ScriptedRunner {
    bool pressOk = true;
    // Control ids of the boxes to flip, whatever state they opened in.
    std::vector<int> toggle;
    std::string title;
    bool soundBox = false;
    bool lookonBox = false;
    // The order matters: WM_INITDIALOG lets the dialog fill its boxes, the boxes are then read as
    // the player first sees them, and the toggles come after that. soundBox and lookonBox
    // therefore hold the opening state, not the toggled one.
    INT_PTR operator()(CDialog& d)
    {
        d.SendMessage(WM_INITDIALOG, 0, 0);
        title = d.GetWindowText().GetString();
        soundBox = d.IsDlgButtonChecked(IDC_ENABLE_SOUND) == BST_CHECKED;
        lookonBox = d.IsDlgButtonChecked(IDC_ENABLE_LOOKON) == BST_CHECKED;
        for (int id : toggle)
            d.CheckDlgButton(id, d.IsDlgButtonChecked(id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        // The dialog must handle the command before its result is read, since that result is what
        // ShowGameOption gets back from the modal run.
        d.SendMessage(WM_COMMAND, pressOk ? IDOK : IDCANCEL, 0);
        return d.GetModalResult();
    }
};

class Settings : public ClientFixture {
protected:
    void Run(ScriptedRunner& runner)
    {
        // The lambda holds the runner by reference, so that the title and box states land in the
        // caller's object. Passing the runner itself would store a copy and leave the caller's
        // fields at their defaults.
        AfxSetModalRunner([&runner](CDialog& d) { return runner(d); });
        dlg->ShowGameOption();
        // An empty runner replaces the lambda, which refers to a local of the test and must not be
        // called after that test has ended.
        AfxSetModalRunner(AfxModalRunner());
    }
};

// The two settings start with different values, so boxes wired to the wrong setting would be
// noticed.
TEST_F(Settings, SoundOnLookonOffShowsOnlyTheSoundBoxAndOkKeepsBoth)
{
    dlg->EnableSound(true);
    dlg->AllowUserLookon(0, false);
    ScriptedRunner runner;
    Run(runner);
    EXPECT_EQ(runner.title, "游戏配置");
    EXPECT_TRUE(runner.soundBox);
    EXPECT_FALSE(runner.lookonBox);
    EXPECT_TRUE(dlg->IsEnableSound());
    EXPECT_FALSE(dlg->IsAllowUserLookon());
}

TEST_F(Settings, OkAppliesTheBoxes)
{
    dlg->EnableSound(true);
    dlg->AllowUserLookon(0, false);
    ScriptedRunner runner;
    runner.toggle = {IDC_ENABLE_SOUND, IDC_ENABLE_LOOKON};
    Run(runner);
    EXPECT_FALSE(dlg->IsEnableSound());
    EXPECT_TRUE(dlg->IsAllowUserLookon());
}

// Both boxes are flipped before Cancel, so a dialog that wrote its boxes back regardless of the
// button would turn the sound on and lookon off.
TEST_F(Settings, CancelChangesNothing)
{
    dlg->EnableSound(false);
    dlg->AllowUserLookon(0, true);
    ScriptedRunner runner;
    runner.toggle = {IDC_ENABLE_SOUND, IDC_ENABLE_LOOKON};
    runner.pressOk = false;
    Run(runner);
    EXPECT_FALSE(runner.soundBox);
    EXPECT_TRUE(runner.lookonBox);
    EXPECT_FALSE(dlg->IsEnableSound());
    EXPECT_TRUE(dlg->IsAllowUserLookon());
}

// The two flags are true on a freshly built dialog, before any message. The buttons are checked
// after WM_INITDIALOG, the step the dialog is given to bind them to their control ids.
TEST_F(Settings, TheDialogBindsItsButtonsToOkAndCancel)
{
    CGameOption option;
    EXPECT_TRUE(option.SoundEnabled);
    EXPECT_TRUE(option.LookonAllowed);
    EXPECT_EQ(option.GetTemplateId(), 175u);
    option.SendMessage(WM_INITDIALOG, 0, 0);
    EXPECT_EQ(option.OkButton.GetControlId(), IDOK);
    EXPECT_EQ(option.CancelButton.GetControlId(), IDCANCEL);
    EXPECT_EQ(option.OkButton.GetDialog(), &option);
}

class Chat : public ClientFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it supplies dlg, which creates the chat view.
        ClientFixture::SetUp();
        chat = static_cast<CMyChatView*>(dlg->CreateChatView());
        chat->InitResource();
        quick = static_cast<CMyQuickChatWiew*>(chat->GetQuickChatView());
        ASSERT_NE(quick, nullptr);
        // The lists differ in text and in length, five lines against three, so a test can tell
        // which one was used by what is said and by whether index 4 exists.
        quick->GetList(0).assign(5, tagQuickChatRes{"男"});
        quick->GetList(1).assign(3, tagQuickChatRes{"女"});
        // Shown, so that isEnabled tells the button's own state.
        quick->setVisible(true);
    }
    void TearDown() override
    {
        // The fixture owns the view that CreateChatView returned and deletes it while the dialog
        // that made it still exists. quick was obtained from chat and is not deleted here.
        delete chat;
        ClientFixture::TearDown();
    }
    CMyChatView* chat = nullptr;
    CMyQuickChatWiew* quick = nullptr;
};

TEST_F(Chat, TheChatPaneIsTrimmedAndColoured)
{
    for (int i = 0; i < CChatWiew::kButtonCount; ++i)
        EXPECT_FALSE(chat->GetButton(i)->isVisible());
    EXPECT_FALSE(CBankView::GetInstance()->GetBankButton()->isVisible());
    EXPECT_EQ(chat->GetTextBox()->getFont(), chat->ChatFont);
    EXPECT_EQ(chat->GetTextBox()->GetLineSpacing(), 3);
    ZuvHgeEdit* edit = chat->GetInputEdit();
    EXPECT_EQ(edit->getFont(), chat->ChatFont);
    EXPECT_EQ(edit->getX(), 9);
    // The edit is placed from the bottom: its lower edge ends 5 above the lower edge of the pane,
    // whatever the two heights are.
    EXPECT_EQ(edit->getY(), chat->getHeight() - edit->getHeight() - 5);
    EXPECT_EQ(edit->getWidth(), 183);
    EXPECT_EQ(chat->GetTextColor(0), gui::Color(240, 202, 87, 255));
    EXPECT_EQ(chat->GetTextColor(1), gui::Color(73, 127, 188, 255));
    EXPECT_EQ(chat->GetTextColor(2), gui::Color(112, 228, 235, 255));
    EXPECT_FALSE(quick->GetQuickChatButton()->isVisible());
}

// The pane hides the quick chat button by default, as the test above checks. These tests show it
// again so that isEnabled reports the button's own state during the cool-down.
class ShownQuickChat : public Chat {
protected:
    void SetUp() override
    {
        Chat::SetUp();
        quick->GetQuickChatButton()->setVisible(true);
    }
};

TEST_F(ShownQuickChat, AQuickChatLineIsSaidAndStartsTheCoolDown)
{
    quick->PlayQuickChat(2);
    ASSERT_EQ(chat->GetTextBox()->GetLineCount(), 1u);
    EXPECT_EQ(chat->GetTextBox()->GetLine(0), L"\u7537");
    EXPECT_EQ(chat->GetTextBox()->GetLineColor(0), chat->GetTextColor(2));
    EXPECT_TRUE(quick->IsTimerRunning(IDT_QUICKCHAT_COOLDOWN));
    EXPECT_FALSE(quick->GetQuickChatButton()->isEnabled());
    // The cool-down lasts ten seconds: after 9999 ms the button is still disabled, and the next
    // run ends the timer and enables it.
    TimerService::Instance().Run(9999);
    EXPECT_FALSE(quick->GetQuickChatButton()->isEnabled());
    TimerService::Instance().Run(10000);
    EXPECT_TRUE(quick->GetQuickChatButton()->isEnabled());
    EXPECT_FALSE(quick->IsTimerRunning(IDT_QUICKCHAT_COOLDOWN));
}

TEST_F(ShownQuickChat, ALineOutsideTheListSaysNothingButStillCoolsDown)
{
    // Index 5 is the first one past the longer list of five lines, 7 lies further out and -1 lies
    // before the start, so none of them exists in either list.
    for (int n : {7, 5, -1}) {
        // Each pass begins with no timer and an enabled button; otherwise the cool-down left by
        // the previous index would satisfy the checks below.
        TimerService::Instance().Reset();
        quick->GetQuickChatButton()->setEnabled(true);
        quick->PlayQuickChat(n);
        EXPECT_EQ(chat->GetTextBox()->GetLineCount(), 0u) << n;
        EXPECT_TRUE(quick->IsTimerRunning(IDT_QUICKCHAT_COOLDOWN)) << n;
        EXPECT_FALSE(quick->GetQuickChatButton()->isEnabled()) << n;
    }
}

TEST_F(Chat, TheGenderPicksTheList)
{
    // Gender 2 alone picks the second list. 0, 1 and the out-of-range 3 all fall to the first one.
    const std::pair<BYTE, std::wstring> cases[] = {{0, L"\u7537"}, {1, L"\u7537"}, {2, L"\u5973"}, {3, L"\u7537"}};
    for (const auto& [gender, said] : cases) {
        CGlobalUnits::SetGender(CGlobalUnits::GetMeViewID(), gender);
        chat->GetTextBox()->setText(std::wstring());
        quick->PlayQuickChat(0);
        ASSERT_EQ(chat->GetTextBox()->GetLineCount(), 1u) << int(gender);
        EXPECT_EQ(chat->GetTextBox()->GetLine(0), said) << int(gender);
    }
    // Line 4 exists in the first list only.
    CGlobalUnits::SetGender(CGlobalUnits::GetMeViewID(), 2);
    chat->GetTextBox()->setText(std::wstring());
    quick->PlayQuickChat(4);
    EXPECT_EQ(chat->GetTextBox()->GetLineCount(), 0u);
}

} // namespace
