// The panel of a lottery page, for code that works the same on all five.
#pragma once

#include "view/CZuvGameClientView.h"
#include "view/ViewKindTable.h"

// Calls f(panel, info) with the panel and the table entry of a lottery page
// (ViewKind 1..5); returns false and calls nothing on any other page.
template <class View, class F>
bool WithViewPanel(View& view, int kind, F&& f)
{
    const ViewKindInfo* info = ViewKindInfoFor(kind);
    if (info == nullptr)
        return false;
    switch (kind) {
    case VIEW_3DCAI: f(view.Panel3D, *info); break;
    case VIEW_CHONGQING: f(view.PanelChongQing, *info); break;
    case VIEW_ZUVSHISHICAI: f(view.PanelZuvShiShiCai, *info); break;
    case VIEW_SHANGHAI: f(view.PanelShangHai, *info); break;
    case VIEW_PAILS: f(view.PanelPaiLS, *info); break;
    }
    return true;
}

// Panels with the big/small grid (all but Pai Lie San).
template <class Panel>
concept GridPanel = requires(Panel& p) {
    p.GridMarks[0][0];
    p.GridCounts[0][0];
    p.EditFocusGrid[0][0];
};

// Panels whose issue is a date and a sequence.
template <class Panel>
concept DateIssuePanel = requires(Panel& p) {
    p.IssueDate;
    p.IssueSeqShown;
};
