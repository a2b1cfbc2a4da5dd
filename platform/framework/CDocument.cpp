#include "platform/framework/CDocument.h"

#include "platform/framework/CView.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

void CDocument::AddView(CView* pView)
{
    m_pView = pView;
    pView->m_pDocument = this;
}

void CDocument::RemoveView()
{
    if (m_pView)
        m_pView->m_pDocument = nullptr;
    m_pView = nullptr;
}
