#pragma once

#include "platform/framework/CBitmap.h"
#include "platform/framework/Geometry.h"

// CLR_INVALID when the bitmap has no such pixel.
inline COLORREF GetBitmapPixel(const CBitmap& bitmap, CPoint point)
{
    const UniqueHandle<HDC, ::DeleteDC> dc(::CreateCompatibleDC(nullptr));
    // Deleting the context lets go of the bitmap.
    return ::SelectObject(dc.get(), bitmap.GetSafeHandle()) ? ::GetPixel(dc.get(), point.x, point.y)
                                                            : CLR_INVALID;
}
