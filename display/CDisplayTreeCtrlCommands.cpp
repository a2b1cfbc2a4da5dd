// CDisplayTreeCtrl: from the user's clicks and commands to the host's callback.
#include "display/CDisplayTreeCtrl.h"

#include "interface/HostCallback.h"
#include "platform/framework/CMenu.h"
#include "res/resource.h"

bool CDisplayTreeCtrl::GetCursorInClient(CPoint& point) const
{
    if (!::GetCursorPos(&point))
        return false;
    ScreenToClient(&point);
    return true;
}

void CDisplayTreeCtrl::OnClick(NMHDR* /*pHeader*/, LRESULT* pResult)
{
    CPoint cursor;
    if (!GetCursorInClient(cursor))
        return;
    if (const HTREEITEM hItem = HitTest(cursor))
        SelectItem(hItem);
    *pResult = 0;
}

void CDisplayTreeCtrl::OnRClick(NMHDR* /*pHeader*/, LRESULT* pResult)
{
    CPoint cursor;
    if (!GetCursorInClient(cursor))
        return;
    const HTREEITEM hItem = HitTest(cursor);
    int nKind = KIND_CONNECTION;
    if (Ask(hItem, TIC_GET_KIND, &nKind))
    {
        SelectItem(hItem);
        if (nKind == KIND_THREAD)
            ShowThreadMenu(cursor);
    }
    *pResult = 0;
}

// The host runs while the menu is open, so the item and even the tree may be gone afterwards.
void CDisplayTreeCtrl::ShowThreadMenu(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    ClientToScreen(&point);

    CMenu menu;
    if (!::PtInRect(&client, point) || !menu.LoadMenu(IDR_THREAD_POPUP))
        return;
    if (const auto popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CDisplayTreeCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint cursor;
    if (!GetCursorInClient(cursor))
        return;
    const HTREEITEM hItem = HitTest(cursor);
    int nKind = KIND_CONNECTION;
    if (!Ask(hItem, TIC_GET_KIND, &nKind))
    {
        CTreeCtrl::OnLButtonDblClk(nFlags, point);
        return;
    }
    // The control doesn't see this double-click, so the branch does not toggle.
    SelectItem(hItem);
    if (nKind == KIND_THREAD)
        RequestSetCurrent(hItem);
}

void CDisplayTreeCtrl::OnSetCurrentThread()
{
    if (const HTREEITEM hItem = GetSelectedItem())
        RequestSetCurrent(hItem);
}

void CDisplayTreeCtrl::OnDebugThisThread()
{
    if (const HTREEITEM hItem = GetSelectedItem())
        RequestDebugThread(hItem, TRUE);
}

void CDisplayTreeCtrl::OnDebugAllThreads()
{
    if (const HTREEITEM hItem = GetSelectedItem())
        RequestDebugThread(hItem, FALSE);
}

void CDisplayTreeCtrl::RequestSetCurrent(HTREEITEM hItem)
{
    if (Request(hItem, VERAZOD_CMD_SET_CURRENT_THREAD, 0, TIC_SET_CURRENT, TRUE))
        Invalidate(TRUE); // this mark changes colours, but no label
}

void CDisplayTreeCtrl::RequestDebugThread(HTREEITEM hItem, BOOL bOnlyThisThread)
{
    Request(hItem, VERAZOD_CMD_DEBUG_THREAD, bOnlyThisThread, TIC_SET_DEBUG_ONLY, bOnlyThisThread);
}

// Sends the command for the item's thread, if it has one and there is a callback. When the host
// accepts, clears the mark throughout the connection, gives the thread its own and returns true.
bool CDisplayTreeCtrl::Request(HTREEITEM hItem, int nCommand, int nArgument, UINT nMarkCode,
                               BOOL bMark)
{
    // From a state item, go on with its thread's: the host may clear the state in its callback.
    const HTREEITEM hParent = GetParentItem(hItem);
    if (GetItemObject(hParent) == GetItemObject(hItem))
        hItem = hParent;

    DWORD dwThreadId = 0;
    if (!g_pfnHostCallback || !Ask(hItem, TIC_GET_THREAD_ID, &dwThreadId) ||
        g_pfnHostCallback(nCommand, dwThreadId, nArgument) != 0)
        return false;

    HTREEITEM hConnection = nullptr;
    if (Ask(hItem, TIC_GET_PARENT_ITEM, &hConnection))
        Ask(hConnection, nMarkCode, FALSE);
    Ask(hItem, nMarkCode, bMark);
    return true;
}
