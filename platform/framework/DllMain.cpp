// The library's start-up and termination. The runtime constructs the static objects before the
// one and destroys them after the other.
#include "platform/framework/CWinApp.h"
#include "platform/framework/ModuleState.h"

namespace __gnu_cxx
{
void __freeres() noexcept;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, void* pProcessExiting)
{
    // Other threads come and go through here too, and must not touch the module state.
    if (dwReason != DLL_PROCESS_ATTACH && dwReason != DLL_PROCESS_DETACH)
        return TRUE;

    AFX_MODULE_STATE* pState = AfxGetStaticModuleState();
    const AFX_MAINTAIN_STATE2 moduleState(pState);
    if (dwReason == DLL_PROCESS_ATTACH)
    {
        pState->m_hInstance = hInstance;
        return pState->m_pApp->InitInstance();
    }

    // In an exiting process the host's code may be gone, so no message must reach it.
    CWnd::ReleaseAllWindows(!pProcessExiting);
    // The linked-in C++ runtime takes a reserve for exceptions at each load and never returns it.
    if (!pProcessExiting)
        __gnu_cxx::__freeres();
    return TRUE;
}
