#include "shell/CMyToolBar.h"

BEGIN_MESSAGE_MAP(CMyToolBar, CXTPToolBar)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CMyToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // Tooltips see the mouse in pre-translation, which the host's loop doesn't run for our windows.
    MSG msg = GetCurrentMessage();
    PreTranslateMessage(&msg);
    CXTPToolBar::OnMouseMove(nFlags, point);
}
