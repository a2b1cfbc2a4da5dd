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
    hItem = GetMainItem(hItem);
    if (!HostAccepts(VERAZOD_CMD_SET_CURRENT_THREAD, hItem, 0))
        return;
    MoveMark(hItem, TIC_SET_CURRENT, TRUE);
    Invalidate(TRUE); // this mark changes colours, but no label
}

void CDisplayTreeCtrl::RequestDebugThread(HTREEITEM hItem, BOOL bOnlyThisThread)
{
    hItem = GetMainItem(hItem);
    if (HostAccepts(VERAZOD_CMD_DEBUG_THREAD, hItem, bOnlyThisThread))
        MoveMark(hItem, TIC_SET_DEBUG_ONLY, bOnlyThisThread);
}

// For a state item, its thread's item: the host may take the state text away inside its callback.
HTREEITEM CDisplayTreeCtrl::GetMainItem(HTREEITEM hItem) const
{
    const HTREEITEM hParent = GetParentItem(hItem);
    return GetItemObject(hParent) == GetItemObject(hItem) ? hParent : hItem;
}

// Sends nothing without a callback, or for an item that has no thread.
bool CDisplayTreeCtrl::HostAccepts(int nCommand, HTREEITEM hItem, int nArgument) const
{
    DWORD dwThreadId = 0;
    return g_pfnHostCallback && Ask(hItem, TIC_GET_THREAD_ID, &dwThreadId) &&
           g_pfnHostCallback(nCommand, dwThreadId, nArgument) == 0;
}

// Clears the mark throughout the thread's connection, then gives the thread its own.
void CDisplayTreeCtrl::MoveMark(HTREEITEM hItem, UINT nMarkCode, BOOL bMark)
{
    HTREEITEM hConnection = nullptr;
    if (Ask(hItem, TIC_GET_PARENT_ITEM, &hConnection))
        Ask(hConnection, nMarkCode, FALSE);
    Ask(hItem, nMarkCode, bMark);
}
