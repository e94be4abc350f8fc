/*
 * Gives CChongQingShiShiCai its methods by passing the object itself to functions in namespace
 * panels. The picks, odds and images therefore stay in the panel while the logic sits outside the
 * class. A change to one of those functions can reach the other panel classes that call it.
 */
#include "panels/CChongQingShiShiCai.h"

#include "panels/PanelDrawing.h"
#include "panels/PanelLogic.h"

CChongQingShiShiCai::CChongQingShiShiCai() = default;

// The panel's images and fonts go with it; then Resources and WinnerLines.
CChongQingShiShiCai::~CChongQingShiShiCai() { panels::ReleaseImages(*this); }

void CChongQingShiShiCai::LoadImages() { panels::LoadImages(*this); }

// The panels:: prefix is needed: inside the class, a plain Draw would find this member first and
// the call would not compile.
void CChongQingShiShiCai::Draw(gui::Graphics* g) { panels::Draw(*this, g); }

void CChongQingShiShiCai::InitData() { panels::InitData(*this); }

void CChongQingShiShiCai::DrawBetKinds(gui::Graphics* g) { panels::DrawBetKinds(*this, g); }

void CChongQingShiShiCai::DrawCountdown(gui::Graphics* g)
{
    if (g)
        panels::DrawCountdown(*this, g);
}

void CChongQingShiShiCai::DrawBetArea(gui::Graphics* g, BYTE tab) { panels::DrawBetArea(*this, g, tab); }

BYTE CChongQingShiShiCai::OnMouseMove(int x, int y) { return panels::OnMouseMove(*this, x, y); }

BYTE CChongQingShiShiCai::OnMousePressed(int x, int y) { return panels::OnMousePressed(*this, x, y); }

void CChongQingShiShiCai::TogglePick(BYTE kind, int row, int digit)
{
    // The conversion comes first because TogglePickKind expects a bet kind, not the tab index
    // received here.
    panels::TogglePickKind(*this, panels::KindOfTab<CChongQingShiShiCai>(kind), row, digit);
}

void CChongQingShiShiCai::ClearPicks() { panels::ClearPicks(*this); }

CString CChongQingShiShiCai::BuildBigSmallBetText() { return panels::BuildBigSmallBetText(*this); }

CString CChongQingShiShiCai::GetBigSmallLabel(int row, int column) { return panels::GetBigSmallLabel(*this, row, column); }

bool CChongQingShiShiCai::SetOddsTable(const OddsTable* table) { return panels::SetOddsTable(*this, table); }

bool CChongQingShiShiCai::UpdateOdds() { return panels::UpdateOdds(*this); }
