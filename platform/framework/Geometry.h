#pragma once

#include <windows.h>

struct CPoint : POINT
{
    CPoint(LONG xAt = 0, LONG yAt = 0) : POINT{xAt, yAt} {}

    // Two signed 16-bit halves, as messages carry a position.
    static CPoint Unpack(DWORD dwPoint) { return {SHORT(LOWORD(dwPoint)), SHORT(HIWORD(dwPoint))}; }
};

struct CSize : SIZE
{
    CSize(LONG nWidth = 0, LONG nHeight = 0) : SIZE{nWidth, nHeight} {}
};

struct CRect : RECT
{
    CRect() : RECT{} {}
};
