#pragma once

#include "platform/framework/CCmdTarget.h"
#include "platform/framework/CDC.h"
#include "platform/framework/Geometry.h"

#include <memory>

struct CCreateContext;

constexpr UINT WM_INITIALUPDATE = 0x0364;

// A window as an object. An object that creates a window is tied to it from its first message to
// its last, and either may die first: the window's end clears m_hWnd, and the object's end
// destroys the window. An object that is only given a handle borrows it and gets no messages.
class CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)

public:
    explicit CWnd(HWND hBorrowed = nullptr) : m_hWnd(hBorrowed) {}
    ~CWnd() override;

    // A null class name is for PreCreateWindow to fill in. On failure PostNcDestroy has run.
    BOOL Create(LPCSTR pszClassName, LPCSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                const CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    // Does nothing to a borrowed window.
    BOOL DestroyWindow();

    // For a message loop, or the window itself, to call before a message is handled. TRUE means
    // that the message is used up.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Gives the window a tooltip control, which sees the mouse through PreTranslateMessage.
    void EnableToolTips();

    // Unties every window, so that none points into the library when it is unloaded.
    static void ReleaseAllWindows(bool bDestroy);

    template <class Param = LPARAM>
    LRESULT SendMessage(UINT nMessage, WPARAM wParam = 0, Param lParam = 0) const
    {
        return ::SendMessage(m_hWnd, nMessage, wParam, LPARAM(lParam));
    }
    void SendMessageToDescendants(UINT nMessage, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                  BOOL bOnlyPermanent) const;

    // A change to the border shows when the window is next sized.
    void ModifyStyleEx(DWORD dwRemove, DWORD dwAdd);
    void MoveWindow(int x, int y, int cx, int cy, BOOL bRepaint)
    {
        ::MoveWindow(m_hWnd, x, y, cx, cy, bRepaint);
    }
    void Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    void GetClientRect(RECT* pRect) const { ::GetClientRect(m_hWnd, pRect); }
    void ScreenToClient(POINT* pPoint) const { ::ScreenToClient(m_hWnd, pPoint); }
    void ClientToScreen(POINT* pPoint) const { ::ClientToScreen(m_hWnd, pPoint); }
    void ClientToScreen(RECT* pRect) const
    {
        ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(pRect), 2);
    }

    HWND m_hWnd;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& /*cs*/) { return TRUE; }
    // The window is gone, or never came to be. The object may delete itself here.
    virtual void PostNcDestroy() {}

    // The class of frames and views, registered in the current module.
    static LPCSTR RegisterPlainClass();
    // Has no effect while a window of that class exists.
    static void UnregisterPlainClass();

    // These two are for handlers: the message being handled, and the window's own response to it.
    static MSG GetCurrentMessage();
    LRESULT Default();

    int OnCreate(CREATESTRUCT* /*pCreate*/) { return Default(); }
    void OnDestroy() { Default(); }
    void OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/) { Default(); }
    void OnMouseMove(UINT /*nFlags*/, CPoint /*point*/) { Default(); }
    void OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/) { Default(); }

    // Null unless tooltips are enabled.
    const CWnd* GetToolTips() const { return m_pToolTips.get(); }

private:
    BOOL CreateTiedWindow(CREATESTRUCT cs);
    void Tie(HWND hWnd);
    void Untie();
    static CWnd* FromHandlePermanent(HWND hWnd);

    static LRESULT CALLBACK CreationHook(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT nMessage, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcDestroy();

    WNDPROC m_pfnSuper = nullptr; // the window's own procedure; null while not tied
    CWnd* m_pNextTied = nullptr;
    std::unique_ptr<CWnd> m_pToolTips;
};
