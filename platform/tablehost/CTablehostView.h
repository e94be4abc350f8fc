// CTablehostView: the small window-side view that every game dialog hands to the
// CTablehostDlg constructor. The game's one derives from it and fills its hooks.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/tablehost/ITablehostView.h"

class CTablehostView : public ITablehostView {
public:
    // transparent: the view lets the frame's picture show through; bitsPerPixel: its colour depth.
    CTablehostView(bool transparent, int bitsPerPixel);
    virtual ~CTablehostView();

    virtual void EmptyViewHookA();
    virtual void EmptyViewHookB(DWORD a, DWORD b);
    virtual void EmptyViewHookC(DWORD a, DWORD b, DWORD c);
    bool CheckValidAddress() override;

    bool IsTransparent() const { return m_transparent; }
    int GetBitsPerPixel() const { return m_bitsPerPixel; }

private:
    bool m_transparent;
    int m_bitsPerPixel;
};
