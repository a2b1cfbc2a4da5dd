/*
 * Fills the pane with a toolbar above the thread tree. OnCreate makes both and hands the tree to
 * the connection registry as its display, and OnSize places them. Button commands arrive here, at
 * the toolbar's parent, and go on to the tree.
 */
#include "shell/CVQ_VerAzod_linuxView.h"

#include "model/CTargetConnectionMgr.h"
#include "res/resource.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVQ_VerAzod_linuxView, CView)

BEGIN_MESSAGE_MAP(CVQ_VerAzod_linuxView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_COMMAND(ID_SET_CURRENT_THREAD, OnSetCurrentThread)
    ON_COMMAND(ID_DEBUG_THIS_THREAD, OnDebugThisThread)
    ON_COMMAND(ID_DEBUG_ALL_THREADS, OnDebugAllThreads)
END_MESSAGE_MAP()

int CVQ_VerAzod_linuxView::OnCreate(CREATESTRUCT* pCreate)
{
    if (CView::OnCreate(pCreate) == -1)
        return -1;

    constexpr DWORD CONTROL_STYLE = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    // An empty rectangle is enough, because OnSize sets the real one.
    m_wndTree.Create(CONTROL_STYLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(), this,
                     IDC_THREAD_TREE);
    g_connectionMgr.SetDisplay(&m_wndTree);

    m_wndToolBar.CreateToolBar(CONTROL_STYLE | CBRS_TOOLTIPS, this, AFX_IDW_TOOLBAR);
    m_wndToolBar.LoadToolBar(IDR_MAINFRAME, TRUE);
    return 0;
}

void CVQ_VerAzod_linuxView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (!m_wndToolBar.m_hWnd)
        return;

    const int cyBar = m_wndToolBar.CalcDockingLayout(cx, LM_HORZ | LM_HORZDOCK | LM_COMMIT, 0).cy;
    m_wndToolBar.MoveWindow(0, 0, cx, cyBar, TRUE);
    m_wndToolBar.Invalidate(FALSE);
    // In a view 20 pixels high with a 28-pixel bar, the tree gets height 0 instead of -8.
    m_wndTree.MoveWindow(0, cyBar, cx, std::max(0, cy - cyBar), TRUE);
}
