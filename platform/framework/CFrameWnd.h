#pragma once

#include "platform/framework/CWnd.h"

// A window that builds the view named in its creation context and keeps it at its own size.
// Unlike the view it never deletes itself: whoever made it does.
class CFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CFrameWnd)

public:
    ~CFrameWnd() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    int OnCreate(CREATESTRUCT* pCreate);
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
