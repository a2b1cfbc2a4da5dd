#include "platform/framework/CFrameWnd.h"

#include "platform/framework/CView.h"

constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CFrameWnd::~CFrameWnd()
{
    // Unloading doesn't unregister a library's class, and that can't be done while it has windows.
    DestroyWindow();
    UnregisterPlainClass();
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.lpszClass = RegisterPlainClass();
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

int CFrameWnd::OnCreate(CREATESTRUCT* pCreate)
{
    if (CWnd::OnCreate(pCreate) == -1)
        return -1;
    auto* pContext = static_cast<CCreateContext*>(pCreate->lpCreateParams);
    auto* pView = static_cast<CView*>(pContext->m_pNewViewClass->CreateObject());
    // A view whose creation fails deletes itself.
    const bool bCreated = pView && pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(),
                                                 this, AFX_IDW_PANE_FIRST, pContext);
    return bCreated ? 0 : -1;
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CWnd(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST)).MoveWindow(0, 0, cx, cy, TRUE);
}
