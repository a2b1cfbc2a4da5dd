#include "platform/framework/CView.h"

#include "platform/framework/CDocument.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_NOTIFYFORMAT()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView();
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.lpszClass = RegisterPlainClass();
    return TRUE;
}

int CView::OnCreate(CREATESTRUCT* pCreate)
{
    if (CWnd::OnCreate(pCreate) == -1)
        return -1;
    static_cast<CCreateContext*>(pCreate->lpCreateParams)->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnPaint()
{
    PAINTSTRUCT paint;
    CDC dc(::BeginPaint(m_hWnd, &paint));
    OnDraw(&dc);
    ::EndPaint(m_hWnd, &paint);
}
