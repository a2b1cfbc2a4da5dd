#pragma once

#include "display/CDisplayIF.h"
#include "model/CTreeItemCallback.h"
#include "platform/framework/CString.h"

// One thread of a connection: its item and, while it has a state text, the state item below.
// Both items carry this object. Deleting it makes no display call.
class CThreadInfo final : public CTreeItemCallback
{
public:
    CThreadInfo(int nNo, DWORD dwThreadId, int nStateCode);

    // Must precede the first RefreshItem.
    void SetDisplay(CDisplayIF* pDisplay, HTREEITEM hParentItem);
    void RefreshItem();
    void DeleteTreeItems();

    // These two show nothing by themselves.
    void SetState(int nStateCode, LPCSTR pszState);
    void SetCurrent(BOOL bCurrent);
    // Refreshes at once.
    void SetDebugOnly(BOOL bDebugOnly);
    DWORD GetThreadId() const { return m_dwThreadId; }

    int Callback(UINT nCode, LPARAM lParam, LPARAM lReserved) override;

private:
    CString BuildLabel() const;
    void RefreshStateItem();
    void DeleteItem(HTREEITEM& hItem);

    int m_nNo;
    DWORD m_dwThreadId;
    int m_nStateCode;
    CString m_strState;
    BOOL m_bCurrent = FALSE;
    int m_nDrawState = DRAW_NORMAL;
    BOOL m_bDebugOnly = FALSE;
    CDisplayIF* m_pDisplay = nullptr;
    HTREEITEM m_hItem = nullptr;
    HTREEITEM m_hParentItem = nullptr;
    HTREEITEM m_hStateItem = nullptr;
};
