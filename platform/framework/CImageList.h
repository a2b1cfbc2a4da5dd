#pragma once

#include "platform/framework/CBitmap.h"
#include "platform/framework/CObject.h"

#include <commctrl.h>

class CImageList : public CObject
{
public:
    void Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
    {
        m_list.reset(::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
    }

    // Copies the strip's pictures. The bitmap's pixels of the mask colour may turn black.
    void Add(CBitmap* pStrip, COLORREF crMask)
    {
        ::ImageList_AddMasked(m_list.get(), pStrip->GetSafeHandle(), crMask);
    }

    HIMAGELIST GetSafeHandle() const { return m_list.get(); }

private:
    UniqueHandle<HIMAGELIST, ::ImageList_Destroy> m_list;
};
