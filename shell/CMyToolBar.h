#pragma once

#include "platform/kit/CXTPToolBar.h"

// The pane's toolbar. Its tooltips work whatever the host's message loop does.
class CMyToolBar : public CXTPToolBar
{
protected:
    void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
