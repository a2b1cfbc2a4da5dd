/*
 * Prepares the library's frame to live as a child window. The menu handle is cleared before
 * creation; OnCreate then makes the bar manager and selects the theme, and returns -1 to stop
 * creation.
 */
#include "shell/CMainFrame.h"

#include "platform/kit/CXTPPaintManager.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.hMenu = nullptr; // for a child window, this is the child id
    return TRUE;
}

int CMainFrame::OnCreate(CREATESTRUCT* pCreate)
{
    if (CFrameWnd::OnCreate(pCreate) == -1)
        return -1;
    if (!InitCommandBars(RUNTIME_CLASS(CXTPCommandBars)))
        return -1;
    CXTPPaintManager::SetTheme(xtpThemeWhidbey);
    return 0;
}
