// A main view in the frame's top window with the resources of the build, on a
// chosen page, the way the frame leaves it before its first frame: a frame
// dialog as the application's main window that records the view's window
// messages and holds the player's record, and the frame's input delivery for
// presses that go through the widget tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/src/focushandler.h"
#include "gui/src/mouseevent.h"
#include "platform/afx/AfxTypes.h"
#include "platform/afx/CWinApp.h"
#include "platform/tablehost/CGlobalUnits.h"
#include "platform/tablehost/CTablehostDlg.h"
#include "platform/tablehost/InputDispatcher.h"
#include "platform/tablehost/TimerService.h"
#include "platform/tablehost/render/DataRoot.h"
#include "tests/support/RecordingGraphics.h"
#include "view/CZuvGameClientView.h"
#include "view/CZuvGameClientViewMessages.h"

// The game dialog as far as the view sees it: the window its messages go to.
class RecordingDialog : public CTablehostDlg {
public:
    RecordingDialog() : CTablehostDlg(nullptr) {}
    std::vector<UINT> messages;
    // What the view's flags were when a WM_PLACE_BETS arrived.
    struct BetCall {
        int continueFlag;
        int multiplyFlag;
        int32_t gold;
    };
    std::vector<BetCall> betCalls;
    CZuvGameClientView* view = nullptr;

    int Count(UINT message) const
    {
        int n = 0;
        for (UINT m : messages)
            n += m == message ? 1 : 0;
        return n;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_USER || message == WM_CLOSE)
            messages.push_back(message);
        if (message == WM_PLACE_BETS && view != nullptr)
            betCalls.push_back({view->ContinueBetFlag, view->MultiplyBetFlag, view->PlayerGold});
        return CTablehostDlg::WindowProc(message, wParam, lParam);
    }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DataRoot::Set(std::string(LOTTERY_BINARY_DIR) + "/Morvaleth");
        TimerService::Instance().Reset();
        CGlobalUnits::Reset();
        dialog = std::make_unique<RecordingDialog>();
        app.m_pMainWnd = dialog.get();
        view = std::make_unique<CZuvGameClientView>();
        dialog->view = view.get();
        CGlobalUnits::GetTopWindow()->add(view.get(), 0, 0);
        view->SetFrameDlg(dialog.get());
        tagUserData me{};
        me.lGold = 500000;
        me.lRoomGold = 700000;
        dialog->SetMeUser(0, me);
    }

    void TearDown() override
    {
        input.reset();
        CGlobalUnits::GetTopWindow()->remove(view.get());
        view.reset();
        app.m_pMainWnd = nullptr;
        dialog.reset();
        CGlobalUnits::Reset();
        TimerService::Instance().Reset();
    }

    // The view set up as the frame does it, on a page.
    void InitOnPage(int kind)
    {
        view->InitResource();
        view->SetViewKind(kind);
        view->ApplyKindLayout();
        // The room set-up of the dialog: Pai Lie San has no grid.
        if (kind == VIEW_PAILS)
            for (auto& row : view->GridCountEdits)
                for (ZuvHgeEdit* edit : row)
                    edit->setVisible(false);
        input = std::make_unique<InputDispatcher>(CGlobalUnits::GetTopWindow(), CGlobalUnits::GetFocusHandler());
        input->SetMainView(view.get());
    }

    // One frame of the page (the panel takes a pressed tab over when it draws).
    void Frame()
    {
        testsupport::RecordingGraphics g(1000, 700);
        view->draw(&g);
        view->drawExLayer(&g);
    }

    // A press on the page body, as the frame delivers it to the view.
    void BodyPress(int x, int y)
    {
        gui::MouseEvent event(view.get(), false, false, false, false, gui::MouseEvent::PRESSED,
                              gui::MouseEvent::LEFT, x, y, 1);
        view->mousePressed(event);
    }

    void BodyMove(int x, int y)
    {
        gui::MouseEvent event(view.get(), false, false, false, false, gui::MouseEvent::MOVED, 0, x, y, 0);
        view->mouseMoved(event);
    }

    // A press and release through the widget tree at a screen point.
    void Click(int x, int y)
    {
        input->MousePress(x, y, gui::MouseEvent::LEFT);
        input->MouseRelease(x, y, gui::MouseEvent::LEFT);
    }

    int VisibleGridEdits() const
    {
        int n = 0;
        for (auto& row : view->GridCountEdits)
            for (ZuvHgeEdit* edit : row)
                n += edit->isVisible() ? 1 : 0;
        return n;
    }

    int VisibleDigitEdits() const
    {
        int n = 0;
        for (ZuvHgeEdit* edit : view->DigitCountEdits)
            n += edit->isVisible() ? 1 : 0;
        return n;
    }

    CWinApp app;
    std::unique_ptr<RecordingDialog> dialog;
    std::unique_ptr<CZuvGameClientView> view;
    std::unique_ptr<InputDispatcher> input;
};
