#pragma once

#include "platform/framework/ModuleState.h"
#include "platform/framework/UniqueHandle.h"

class CBitmap
{
public:
    // Keeps the resource's own depth, and so its alpha channel.
    BOOL LoadBitmap(UINT nID)
    {
        m_bitmap.reset(
            static_cast<HBITMAP>(::LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCE(nID),
                                             IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        return m_bitmap != nullptr;
    }

    HBITMAP GetSafeHandle() const { return m_bitmap.get(); }

private:
    UniqueHandle<HBITMAP, ::DeleteObject> m_bitmap;
};
