#pragma once

#include "platform/framework/CString.h"

#include <windows.h>

// A borrowed device context.
class CDC
{
public:
    explicit CDC(HDC hDC) : m_hDC(hDC) {}

    void SetBkColor(COLORREF color) { ::SetBkColor(m_hDC, color); }
    void SetTextColor(COLORREF color) { ::SetTextColor(m_hDC, color); }
    void DrawText(const CString& str, RECT* pRect, UINT nFormat)
    {
        ::DrawText(m_hDC, str, str.GetLength(), pRect, nFormat);
    }

    // Leaves the colour as the background colour.
    void FillSolidRect(const RECT& rect, COLORREF color)
    {
        SetBkColor(color);
        ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    }

private:
    HDC m_hDC;
};
