#pragma once

#include <windows.h>

#include <commctrl.h>

class CTreeItemCallback;

// How the model shows itself. Texts are copied. An item's data is borrowed and must outlive the
// item. An insert that makes no item returns null.
class CDisplayIF
{
public:
    virtual ~CDisplayIF() = default;

    virtual HTREEITEM InsertTargetItem(LPCSTR pszText, CTreeItemCallback* pData) = 0;
    virtual HTREEITEM InsertThreadItem(LPCSTR pszText, CTreeItemCallback* pData,
                                       HTREEITEM hParent) = 0;
    virtual HTREEITEM InsertStateItem(LPCSTR pszText, CTreeItemCallback* pData,
                                      HTREEITEM hParent) = 0;

    // Removes the descendants too. May send requests to the items' objects before it returns.
    virtual BOOL RemoveItem(HTREEITEM hItem) = 0;
    virtual BOOL SetItemLabel(HTREEITEM hItem, LPCSTR pszText) = 0;

    // Opens the item and all below it, children first. FALSE for an item without children.
    virtual BOOL ExpandBranch(HTREEITEM hItem) = 0;
};
