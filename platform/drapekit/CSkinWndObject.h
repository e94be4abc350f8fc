// CSkinWndObject: the skin of a skinned window: the colours its frame draws with.
#pragma once

#include "platform/afx/AfxTypes.h"

class CWnd;

class CSkinWndObject {
public:
    CSkinWndObject();
    virtual ~CSkinWndObject();

    // Binds the skin to its window (the skinned dialog does this itself).
    void InitSkinObject(CWnd* window);
    CWnd* GetSkinWindow() const { return m_skinWindow; }

    COLORREF GetTitleColor() const { return m_titleColor; }
    COLORREF GetBackColor() const { return m_backColor; }
    COLORREF GetTextColor() const { return m_textColor; }

private:
    CWnd* m_skinWindow = nullptr;
    COLORREF m_titleColor;
    COLORREF m_backColor;
    COLORREF m_textColor;
};
