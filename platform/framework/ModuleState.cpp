#include "platform/framework/ModuleState.h"

#include <utility>

namespace
{

// Ready before any constructor runs, and still there after the last destructor.
constinit AFX_MODULE_STATE g_libraryState;
constinit const AFX_MODULE_STATE* g_pCurrentState = nullptr;

} // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState()
{
    return &g_libraryState;
}

HINSTANCE AfxGetInstanceHandle()
{
    return g_pCurrentState ? g_pCurrentState->m_hInstance : ::GetModuleHandle(nullptr);
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(const AFX_MODULE_STATE* pState)
    : m_pPrevious(std::exchange(g_pCurrentState, pState))
{
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2()
{
    g_pCurrentState = m_pPrevious;
}
