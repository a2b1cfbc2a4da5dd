#pragma once

#include "display/CDisplayTreeCtrl.h"
#include "platform/framework/CView.h"
#include "shell/CMyToolBar.h"

// The toolbar on top and the tree below. The two cover the view, which draws nothing itself.
class CVQ_VerAzod_linuxView : public CView
{
    DECLARE_DYNCREATE(CVQ_VerAzod_linuxView)

protected:
    void OnDraw(CDC* /*pDC*/) override {}

    int OnCreate(CREATESTRUCT* pCreate);
    void OnDestroy() { CView::OnDestroy(); }
    BOOL OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }
    void OnSize(UINT nType, int cx, int cy);
    // The toolbar's commands.
    void OnSetCurrentThread() { m_wndTree.OnSetCurrentThread(); }
    void OnDebugThisThread() { m_wndTree.OnDebugThisThread(); }
    void OnDebugAllThreads() { m_wndTree.OnDebugAllThreads(); }
    DECLARE_MESSAGE_MAP()

private:
    CDisplayTreeCtrl m_wndTree;
    CMyToolBar m_wndToolBar;
};
