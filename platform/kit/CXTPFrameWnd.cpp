/*
 * Creates a frame's command-bar manager from a runtime class and keeps ownership of it.
 */
#include "platform/kit/CXTPFrameWnd.h"

IMPLEMENT_DYNCREATE(CXTPCommandBars, CCmdTarget)

BOOL CXTPFrameWnd::InitCommandBars(const CRuntimeClass* pCommandBarsClass)
{
    m_pCommandBars.reset(pCommandBarsClass->CreateObject());
    return m_pCommandBars != nullptr;
}
