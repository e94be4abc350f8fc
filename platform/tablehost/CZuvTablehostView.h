// CZuvTablehostView: the base of a game's main view. The frame library sizes it to
// the whole window (1000 x 700 at (0, 0) of the top window), calls InitResource once,
// and every frame its logic, draw and drawExLayer; it delivers button commands,
// window timers and mouse events to it. The view is never moved, nor raised above
// the pop-up windows (which are children of the top window, added after the view).
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/tablehost/ITablehostView.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "platform/tablehost/tagUserData.h"

class CTablehostDlg;

class CZuvTablehostView : public ZuvHgeWindow, public ITablehostView {
public:
    CZuvTablehostView();
    ~CZuvTablehostView() override;

    void draw(gui::Graphics* graphics) override;
    void logic() override;
    void drawExLayer(gui::Graphics* graphics) override;
    void OnCommand(int id) override;
    void OnTimer(unsigned id) override;

    // Slot 48: creates the view's widgets. Base: nothing more to create.
    virtual void InitResource();
    // Slot 49: seats of a two-player table (none in this frame).
    virtual void InitTowPlayerDest();
    // Slot 50.
    virtual void EmptyViewHook();
    // Slot 51: the chair whose record GetUserInfo gives for the player; base 0.
    virtual WORD GetOwnChairID();
    // Slot 52: the frame was resized.
    virtual void RectifyControl(int width, int height);

    // ITablehostView.
    bool CheckValidAddress() override;

    // Mouse listener: the base handlers keep the hover state; they send nothing.
    void mouseExited(gui::MouseEvent& event) override;
    void mousePressed(gui::MouseEvent& event) override;
    void mouseReleased(gui::MouseEvent& event) override;
    void mouseClicked(gui::MouseEvent& event) override;
    void mouseMoved(gui::MouseEvent& event) override;
    void mouseDragged(gui::MouseEvent& event) override;

    // The record of the user on the chair, or null (no frame, nobody there). Both
    // gold balances (lGold at byte 168, lRoomGold at byte 172) follow the game
    // server's balance of the player.
    const tagUserData* GetUserInfo(WORD chair) const;
    // Sends one game message through the frame (as CTablehostDlg::SendData).
    bool SendData(WORD sub, const void* data, WORD size, WORD mainCmd = 100);

    // Whether the frame's confirm box answers the close button; stored only.
    void SetCyrmEnable(int kind, bool enable);
    int GetCyrmKind() const { return m_cyrmKind; }
    bool IsCyrmEnabled() const { return m_cyrmEnable; }

    // Set by CTablehostDlg::SetZuvGameView.
    void SetFrameDlg(CTablehostDlg* dlg) { m_frameDlg = dlg; }
    CTablehostDlg* GetFrameDlg() const { return m_frameDlg; }

    // Pointer position in view coordinates as last seen, or (-1, -1) outside.
    int GetMouseX() const { return m_mouseX; }
    int GetMouseY() const { return m_mouseY; }

private:
    CTablehostDlg* m_frameDlg = nullptr;
    int m_cyrmKind = 0;
    bool m_cyrmEnable = true;
    int m_mouseX = -1;
    int m_mouseY = -1;
};
