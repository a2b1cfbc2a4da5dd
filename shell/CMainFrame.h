#pragma once

#include "platform/kit/CXTPFrameWnd.h"

// The window that the library places inside the host's. Its only child is the view.
class CMainFrame : public CXTPFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    int OnCreate(CREATESTRUCT* pCreate);
    DECLARE_MESSAGE_MAP()
};
