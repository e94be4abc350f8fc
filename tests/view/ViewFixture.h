// A main view in the frame's top window, as the frame library holds it, with
// the runtime files of the build.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/tablehost/CGlobalUnits.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "platform/tablehost/render/DataRoot.h"
#include "view/CZuvGameClientView.h"

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DataRoot::Set(std::string(LOTTERY_BINARY_DIR) + "/Morvaleth");
        CGlobalUnits::Reset();
        view = std::make_unique<CZuvGameClientView>();
        CGlobalUnits::GetTopWindow()->add(view.get(), 0, 0);
    }

    void TearDown() override
    {
        CGlobalUnits::GetTopWindow()->remove(view.get());
        view.reset();
        CGlobalUnits::Reset();
    }

    // The view set up as the frame does it, on a given page.
    void InitOnPage(int kind)
    {
        view->InitResource();
        view->SetViewKind(kind);
        view->ApplyKindLayout();
    }

    std::unique_ptr<CZuvGameClientView> view;
};
