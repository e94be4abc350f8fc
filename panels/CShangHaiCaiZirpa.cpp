/*
 * Supplies the bodies of CShangHaiCaiZirpa, each a thin call into namespace panels with the object
 * as first argument. The class keeps the state between calls, and the functions read and change it
 * through that reference.
 */
#include "panels/CShangHaiCaiZirpa.h"

#include "panels/PanelDrawing.h"
#include "panels/PanelLogic.h"

CShangHaiCaiZirpa::CShangHaiCaiZirpa() = default;

// The panel's images and fonts go with it; then Resources and WinnerLines.
CShangHaiCaiZirpa::~CShangHaiCaiZirpa() { panels::ReleaseImages(*this); }

void CShangHaiCaiZirpa::LoadImages() { panels::LoadImages(*this); }

void CShangHaiCaiZirpa::Draw(gui::Graphics* g) { panels::Draw(*this, g); }

void CShangHaiCaiZirpa::InitData() { panels::InitData(*this); }

void CShangHaiCaiZirpa::DrawBetKinds(gui::Graphics* g) { panels::DrawBetKinds(*this, g); }

void CShangHaiCaiZirpa::DrawCountdown(gui::Graphics* g)
{
    // The check sits in the wrapper, so the countdown code is not entered without a graphics
    // object.
    if (g)
        panels::DrawCountdown(*this, g);
}

void CShangHaiCaiZirpa::DrawBetArea(gui::Graphics* g, BYTE tab) { panels::DrawBetArea(*this, g, tab); }

BYTE CShangHaiCaiZirpa::OnMouseMove(int x, int y) { return panels::OnMouseMove(*this, x, y); }

BYTE CShangHaiCaiZirpa::OnMousePressed(int x, int y) { return panels::OnMousePressed(*this, x, y); }

void CShangHaiCaiZirpa::TogglePick(BYTE kind, int row, int digit)
{
    // Row and digit pass through unchecked; only the tab index is translated, using this class as
    // the template argument.
    panels::TogglePickKind(*this, panels::KindOfTab<CShangHaiCaiZirpa>(kind), row, digit);
}

void CShangHaiCaiZirpa::ClearPicks() { panels::ClearPicks(*this); }

CString CShangHaiCaiZirpa::BuildBigSmallBetText() { return panels::BuildBigSmallBetText(*this); }

CString CShangHaiCaiZirpa::GetBigSmallLabel(int row, int column) { return panels::GetBigSmallLabel(*this, row, column); }

// The table pointer goes on as received, null included, and the bool is the shared function's own
// answer.
bool CShangHaiCaiZirpa::SetOddsTable(const OddsTable* table) { return panels::SetOddsTable(*this, table); }

bool CShangHaiCaiZirpa::UpdateOdds() { return panels::UpdateOdds(*this); }
