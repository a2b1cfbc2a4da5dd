#include "platform/framework/CWinApp.h"

#include "platform/framework/ModuleState.h"

CWnd* CWinThread::GetMainWnd()
{
    m_wndActive.m_hWnd = ::GetActiveWindow();
    return m_wndActive.m_hWnd ? &m_wndActive : nullptr;
}

CWinApp::CWinApp()
{
    AfxGetStaticModuleState()->m_pApp = this;
}
