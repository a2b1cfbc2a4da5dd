#pragma once

#include "platform/framework/CImageList.h"
#include "platform/framework/CWnd.h"

#include <span>

// The system's tree-view control.
class CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, const CWnd* pParentWnd, UINT nID);

    // The list is borrowed.
    void SetImageList(const CImageList* pList, int nType)
    {
        SendMessage(TVM_SETIMAGELIST, nType, pList->GetSafeHandle());
    }

    HTREEITEM InsertItem(const TVINSERTSTRUCT* pInsert)
    {
        return Item(SendMessage(TVM_INSERTITEM, 0, pInsert));
    }
    BOOL DeleteItem(HTREEITEM hItem) { return SendMessage(TVM_DELETEITEM, 0, hItem); }
    BOOL Expand(HTREEITEM hItem, UINT nAction) { return SendMessage(TVM_EXPAND, nAction, hItem); }
    void SelectItem(HTREEITEM hItem) { SendMessage(TVM_SELECTITEM, TVGN_CARET, hItem); }
    BOOL SetItemText(HTREEITEM hItem, LPCSTR pszText);

    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
    // Any part of an item's row counts as a hit.
    HTREEITEM HitTest(CPoint point) const;

    CString GetItemText(HTREEITEM hItem) const;
    BOOL GetItemRect(HTREEITEM hItem, RECT* pRect, BOOL bTextOnly) const;
    // These two answer 0 for a null item.
    LPARAM GetItemData(HTREEITEM hItem) const { return GetItem(hItem, TVIF_PARAM).lParam; }
    BOOL ItemHasChildren(HTREEITEM hItem) const
    {
        return GetItem(hItem, TVIF_CHILDREN).cChildren != 0;
    }
    UINT GetItemState(HTREEITEM hItem, UINT nMask) const
    {
        return SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nMask) & nMask;
    }

private:
    static HTREEITEM Item(LRESULT lResult) { return reinterpret_cast<HTREEITEM>(lResult); }
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nRelation) const
    {
        return Item(SendMessage(TVM_GETNEXTITEM, nRelation, hItem));
    }
    TVITEM GetItem(HTREEITEM hItem, UINT nMask, std::span<char> text = {}) const;
};
