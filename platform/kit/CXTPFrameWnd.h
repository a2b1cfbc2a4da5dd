#pragma once

#include "platform/framework/CFrameWnd.h"

// The manager of the bars that dock in a frame. No bar is ever docked, so it has no state.
class CXTPCommandBars : public CCmdTarget
{
    DECLARE_DYNCREATE(CXTPCommandBars)
};

class CXTPFrameWnd : public CFrameWnd
{
protected:
    // Creates the frame's manager from its class; FALSE if that class can't be created.
    BOOL InitCommandBars(const CRuntimeClass* pCommandBarsClass);

private:
    std::unique_ptr<CObject> m_pCommandBars;
};
