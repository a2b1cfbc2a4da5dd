// The module state says in which module resources and window classes are found. Outside a switch
// it is the process's own, so code that needs the library's resources must run inside one.
// All of this layer runs on one thread, so none of its state is kept per thread.
#pragma once

#include <windows.h>

class CWinApp;

struct AFX_MODULE_STATE
{
    HINSTANCE m_hInstance = nullptr;
    CWinApp* m_pApp = nullptr;
};

// The library's own state.
AFX_MODULE_STATE* AfxGetStaticModuleState();

// The module of the state that is in force.
HINSTANCE AfxGetInstanceHandle();

// Switches to a module state for as long as it lives.
class AFX_MAINTAIN_STATE2
{
public:
    explicit AFX_MAINTAIN_STATE2(const AFX_MODULE_STATE* pState);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    const AFX_MODULE_STATE* m_pPrevious;
};
