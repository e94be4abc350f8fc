/*
 * Binds the C3DCaiZirpa class to the free functions in namespace panels, which do the work on the
 * object passed as *this. Results come back unchanged, so apart from the two methods with a step
 * of their own, a change in behaviour belongs in those functions.
 */
#include "panels/C3DCaiZirpa.h"

#include "panels/PanelDrawing.h"
#include "panels/PanelLogic.h"

C3DCaiZirpa::C3DCaiZirpa() = default;

// The panel's images and fonts go with it; then Resources and WinnerLines.
C3DCaiZirpa::~C3DCaiZirpa() { panels::ReleaseImages(*this); }

void C3DCaiZirpa::LoadImages() { panels::LoadImages(*this); }

void C3DCaiZirpa::Draw(gui::Graphics* g) { panels::Draw(*this, g); }

void C3DCaiZirpa::InitData() { panels::InitData(*this); }

void C3DCaiZirpa::DrawBetKinds(gui::Graphics* g) { panels::DrawBetKinds(*this, g); }

void C3DCaiZirpa::DrawCountdown(gui::Graphics* g)
{
    // A null g ends the call here; the other drawing methods hand g on as it is.
    if (g)
        panels::DrawCountdown(*this, g);
}

void C3DCaiZirpa::DrawBetArea(gui::Graphics* g, BYTE tab) { panels::DrawBetArea(*this, g, tab); }

BYTE C3DCaiZirpa::OnMouseMove(int x, int y) { return panels::OnMouseMove(*this, x, y); }

BYTE C3DCaiZirpa::OnMousePressed(int x, int y) { return panels::OnMousePressed(*this, x, y); }

void C3DCaiZirpa::TogglePick(BYTE kind, int row, int digit)
{
    // The panel type is spelled out because a bare tab index does not say which panel's numbering
    // it follows.
    panels::TogglePickKind(*this, panels::KindOfTab<C3DCaiZirpa>(kind), row, digit);
}

void C3DCaiZirpa::ClearPicks() { panels::ClearPicks(*this); }

CString C3DCaiZirpa::BuildBigSmallBetText() { return panels::BuildBigSmallBetText(*this); }

CString C3DCaiZirpa::GetBigSmallLabel(int row, int column) { return panels::GetBigSmallLabel(*this, row, column); }

bool C3DCaiZirpa::SetOddsTable(const OddsTable* table) { return panels::SetOddsTable(*this, table); }

bool C3DCaiZirpa::UpdateOdds() { return panels::UpdateOdds(*this); }
