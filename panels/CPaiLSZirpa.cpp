/*
 * Implements the reduced panel by forwarding to the same panels functions as its larger relatives.
 * It has no grid, so the methods that clear picks or build big/small texts are absent here.
 */
#include "panels/CPaiLSZirpa.h"

#include "panels/PanelDrawing.h"
#include "panels/PanelLogic.h"

// The in-class initialisers set the starting state: images are null, tab 0 is selected and betting
// is allowed.
CPaiLSZirpa::CPaiLSZirpa() = default;

// The panel's images and fonts go with it; then Resources and WinnerLines.
CPaiLSZirpa::~CPaiLSZirpa() { panels::ReleaseImages(*this); }

void CPaiLSZirpa::LoadImages() { panels::LoadImages(*this); }

void CPaiLSZirpa::Draw(gui::Graphics* g) { panels::Draw(*this, g); }

void CPaiLSZirpa::InitData() { panels::InitData(*this); }

void CPaiLSZirpa::DrawBetKinds(gui::Graphics* g) { panels::DrawBetKinds(*this, g); }

void CPaiLSZirpa::DrawCountdown(gui::Graphics* g)
{
    if (g)
        panels::DrawCountdown(*this, g);
}

void CPaiLSZirpa::DrawBetArea(gui::Graphics* g, BYTE tab) { panels::DrawBetArea(*this, g, tab); }

BYTE CPaiLSZirpa::OnMouseMove(int x, int y) { return panels::OnMouseMove(*this, x, y); }

BYTE CPaiLSZirpa::OnMousePressed(int x, int y) { return panels::OnMousePressed(*this, x, y); }

void CPaiLSZirpa::TogglePick(BYTE kind, int row, int digit)
{
    // This panel's firstKind is kDanZhu, so tab 0 already means a digit bet.
    panels::TogglePickKind(*this, panels::KindOfTab<CPaiLSZirpa>(kind), row, digit);
}

bool CPaiLSZirpa::SetOddsTable(const OddsTable* table) { return panels::SetOddsTable(*this, table); }

bool CPaiLSZirpa::UpdateOdds() { return panels::UpdateOdds(*this); }
