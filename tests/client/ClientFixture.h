// A game dialog with its view set up as the frame leaves it before the first
// frame: resources created, the room record given, the sends recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "platform/afx/CWnd.h"
#include "platform/tablehost/CGlobalUnits.h"
#include "platform/tablehost/TimerService.h"
#include "platform/tablehost/render/DataRoot.h"
#include "tests/support/RecordingChannel.h"

class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        DataRoot::Set(std::string(LOTTERY_BINARY_DIR) + "/Morvaleth");
        TimerService::Instance().Reset();
        AfxDiscardPostedMessages();
        channel.sent.clear();
        channel.ready = 0;
        dlg = new CGameClientDlg();
        dlg->SetChannel(&channel);
        tagUserData me{};
        me.lGold = 1000000;
        me.lRoomGold = 1000000;
        dlg->SetMeUser(0, me);
    }
    void TearDown() override
    {
        delete dlg;
        AfxDiscardPostedMessages();
        TimerService::Instance().Reset();
        CGlobalUnits::Reset();
    }
    // The view's resources, then the room record of kind, gold selector and sub-kind.
    void Room(int kind, int goldField = 0, int subKind = 0, bool initResource = true)
    {
        tagServerAttribute room{};
        room.lRoomKind = kind;
        room.wGoldField = static_cast<WORD>(goldField);
        room.lRoomSubKind = subKind;
        dlg->SetServerAttribute(room);
        if (initResource)
            dlg->GameView.InitResource();
    }
    int VisibleGridCells() const
    {
        int n = 0;
        for (auto& row : dlg->GameView.GridCountEdits)
            for (ZuvHgeEdit* e : row)
                if (e != nullptr && e->isVisible())
                    ++n;
        return n;
    }

    CGameClientDlg* dlg = nullptr;
    RecordingChannel channel;
};
