/*
 * Forwards the calls of CZuvShiShiCai to the functions in namespace panels, which work on the
 * panel's public fields. LoadImages comes first, then InitData, and only then the drawing and
 * mouse calls.
 */
#include "panels/CZuvShiShiCai.h"

#include "panels/PanelDrawing.h"
#include "panels/PanelLogic.h"

// The field defaults agree with one another: RangeChoice 2 matches the 2 in RangeStates[2], and
// QuickPickChoice 6 matches the 0 in QuickPickStates[6]. Change such pairs together.
CZuvShiShiCai::CZuvShiShiCai() = default;

// The panel's images and fonts go with it; then Resources and WinnerLines.
CZuvShiShiCai::~CZuvShiShiCai() { panels::ReleaseImages(*this); }

void CZuvShiShiCai::LoadImages() { panels::LoadImages(*this); }

void CZuvShiShiCai::Draw(gui::Graphics* g) { panels::Draw(*this, g); }

void CZuvShiShiCai::InitData() { panels::InitData(*this); }

void CZuvShiShiCai::DrawBetKinds(gui::Graphics* g) { panels::DrawBetKinds(*this, g); }

void CZuvShiShiCai::DrawCountdown(gui::Graphics* g)
{
    if (g)
        panels::DrawCountdown(*this, g);
}

void CZuvShiShiCai::DrawBetArea(gui::Graphics* g, BYTE tab) { panels::DrawBetArea(*this, g, tab); }

BYTE CZuvShiShiCai::OnMouseMove(int x, int y) { return panels::OnMouseMove(*this, x, y); }

BYTE CZuvShiShiCai::OnMousePressed(int x, int y) { return panels::OnMousePressed(*this, x, y); }

void CZuvShiShiCai::TogglePick(BYTE kind, int row, int digit)
{
    // Here firstKind is kDaXiao, so tab 0 is the grid page and the same index means another kind
    // than on a panel that starts at kDanZhu.
    panels::TogglePickKind(*this, panels::KindOfTab<CZuvShiShiCai>(kind), row, digit);
}

void CZuvShiShiCai::ClearPicks() { panels::ClearPicks(*this); }

CString CZuvShiShiCai::BuildBigSmallBetText() { return panels::BuildBigSmallBetText(*this); }

CString CZuvShiShiCai::GetBigSmallLabel(int row, int column) { return panels::GetBigSmallLabel(*this, row, column); }

bool CZuvShiShiCai::SetOddsTable(const OddsTable* table) { return panels::SetOddsTable(*this, table); }

bool CZuvShiShiCai::UpdateOdds() { return panels::UpdateOdds(*this); }
