#include "platform/framework/CWnd.h"

#include "platform/framework/ModuleState.h"
#include "platform/framework/UniqueHandle.h"

#include <commctrl.h>

#include <utility>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace
{

constexpr char PLAIN_CLASS[] = "FrameworkWindow";

// Every message looks its object up here. The windows are few, so a list beats asking the system.
CWnd* g_pFirstTied = nullptr;

// The object that waits for its window. The hook clears it when it ties the two.
CWnd** g_ppCreating = nullptr;

// The innermost message being handled. Its time and position are fetched only on request.
const MSG* g_pCurrentMessage = nullptr;

} // namespace

CWnd::~CWnd()
{
    if (m_pfnSuper && !DestroyWindow())
        Untie();
}

BOOL CWnd::Create(LPCSTR pszClassName, LPCSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                  const CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    CREATESTRUCT cs = {};
    cs.lpCreateParams = pContext;
    cs.hMenu = reinterpret_cast<HMENU>(nID);
    cs.hwndParent = pParentWnd->m_hWnd;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = dwStyle;
    cs.lpszName = pszWindowName;
    cs.lpszClass = pszClassName;
    return CreateTiedWindow(cs);
}

BOOL CWnd::CreateTiedWindow(CREATESTRUCT cs)
{
    HWND hWnd = nullptr;
    CWnd* pWaiting = this;
    if (PreCreateWindow(cs))
    {
        // Only a hook sees a system control before its WM_CREATE.
        const UniqueHandle<HHOOK, ::UnhookWindowsHookEx> hook(
            ::SetWindowsHookEx(WH_CBT, CreationHook, nullptr, ::GetCurrentThreadId()));
        if (hook)
        {
            g_ppCreating = &pWaiting;
            hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y,
                                    cs.cx, cs.cy, cs.hwndParent, cs.hMenu, AfxGetInstanceHandle(),
                                    cs.lpCreateParams);
            g_ppCreating = nullptr;
        }
    }
    // A window that failed after it was tied has had its WM_NCDESTROY, which may have deleted this.
    if (pWaiting)
        PostNcDestroy();
    return hWnd != nullptr;
}

LRESULT CALLBACK CWnd::CreationHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    // Taken first, because the other hooks may create windows of their own, or refuse this one.
    CWnd** ppWaiting = nCode == HCBT_CREATEWND ? std::exchange(g_ppCreating, nullptr) : nullptr;
    const LRESULT lRefused = ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    if (ppWaiting && !lRefused)
        std::exchange(*ppWaiting, nullptr)->Tie(reinterpret_cast<HWND>(wParam));
    return lRefused;
}

void CWnd::Tie(HWND hWnd)
{
    m_hWnd = hWnd;
    m_pNextTied = std::exchange(g_pFirstTied, this);
    // The wide form, which the system's controls use, so that no message has to be converted.
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongW(hWnd, GWL_WNDPROC, reinterpret_cast<LONG>(WindowProc)));
}

void CWnd::Untie()
{
    ::SetWindowLongW(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG>(m_pfnSuper));
    CWnd** ppLink = &g_pFirstTied;
    while (*ppLink != this)
        ppLink = &(*ppLink)->m_pNextTied;
    *ppLink = m_pNextTied;
    m_pfnSuper = nullptr;
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    CWnd* pWnd = g_pFirstTied;
    while (pWnd && pWnd->m_hWnd != hWnd)
        pWnd = pWnd->m_pNextTied;
    return pWnd;
}

BOOL CWnd::DestroyWindow()
{
    return m_pfnSuper && ::DestroyWindow(m_hWnd);
}

void CWnd::ReleaseAllWindows(bool bDestroy)
{
    while (CWnd* pWnd = g_pFirstTied)
    {
        if (!bDestroy || !pWnd->DestroyWindow())
            pWnd->Untie();
    }
}

LPCSTR CWnd::RegisterPlainClass()
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = PLAIN_CLASS;
    ::RegisterClass(&wc); // refused, harmlessly, when it is registered already
    return PLAIN_CLASS;
}

void CWnd::UnregisterPlainClass()
{
    ::UnregisterClass(PLAIN_CLASS, AfxGetStaticModuleState()->m_hInstance);
}

LRESULT CALLBACK CWnd::WindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProcW(hWnd, nMessage, wParam, lParam);

    const AFX_MAINTAIN_STATE2 moduleState(AfxGetStaticModuleState());
    const MSG msg = {hWnd, nMessage, wParam, lParam, 0, {}};
    const MSG* pOuter = std::exchange(g_pCurrentMessage, &msg);
    const LRESULT lResult = pWnd->Dispatch(nMessage, wParam, lParam);
    g_pCurrentMessage = pOuter;
    return lResult;
}

LRESULT CWnd::Dispatch(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    switch (nMessage)
    {
    case WM_NCDESTROY:
        return OnNcDestroy();
    case WM_COMMAND:
        if (CallHandler(MapKind::Command, LOWORD(wParam), wParam, lParam, lResult))
            return 0;
        break;
    case WM_NOTIFY: {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        CWnd* pSender = FromHandlePermanent(pHeader->hwndFrom);
        if (pSender && pSender->CallHandler(MapKind::Reflected, pHeader->code, 0, lParam, lResult))
            return lResult;
        break;
    }
    default:
        if (CallHandler(MapKind::Message, nMessage, wParam, lParam, lResult))
            return lResult;
    }
    return Default();
}

LRESULT CWnd::OnNcDestroy()
{
    m_pToolTips.reset();
    const LRESULT lResult = Default();
    Untie();
    PostNcDestroy();
    return lResult;
}

MSG CWnd::GetCurrentMessage()
{
    MSG msg = *g_pCurrentMessage;
    msg.time = ::GetMessageTime();
    msg.pt = CPoint::Unpack(::GetMessagePos());
    return msg;
}

LRESULT CWnd::Default()
{
    const MSG& msg = *g_pCurrentMessage;
    return ::CallWindowProcW(m_pfnSuper, m_hWnd, msg.message, msg.wParam, msg.lParam);
}

void CWnd::EnableToolTips()
{
    // No owner: that would be the top-level window of the moment, which a pane may outlive.
    CREATESTRUCT cs = {};
    cs.lpszClass = TOOLTIPS_CLASS;
    cs.style = static_cast<LONG>(WS_POPUP | TTS_ALWAYSTIP);
    cs.dwExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    m_pToolTips = std::make_unique<CWnd>();
    m_pToolTips->CreateTiedWindow(cs);
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    // The control picks out the mouse messages itself.
    if (m_pToolTips)
        m_pToolTips->SendMessage(TTM_RELAYEVENT, 0, pMsg);
    return FALSE;
}

void CWnd::SendMessageToDescendants(UINT nMessage, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPermanent) const
{
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        const CWnd child(hChild);
        if (!bOnlyPermanent || FromHandlePermanent(hChild))
            child.SendMessage(nMessage, wParam, lParam);
        if (bDeep)
            child.SendMessageToDescendants(nMessage, wParam, lParam, bDeep, bOnlyPermanent);
    }
}

void CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd)
{
    const DWORD dwStyle = ::GetWindowLong(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, (dwStyle & ~dwRemove) | dwAdd);
}
