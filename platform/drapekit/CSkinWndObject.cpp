/*
 * Gives a skin its three fixed colours and keeps the window pointer handed to it.
 */
#include "platform/drapekit/CSkinWndObject.h"

CSkinWndObject::CSkinWndObject()
    : m_titleColor(RGB(120, 70, 30)), m_backColor(RGB(240, 228, 204)), m_textColor(RGB(40, 28, 16))
{
}

CSkinWndObject::~CSkinWndObject() = default;

void CSkinWndObject::InitSkinObject(CWnd* window)
{
    m_skinWindow = window;
}
