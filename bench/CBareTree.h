#pragma once

#include "display/CDisplayIF.h"

// The yardstick for the framework layer: the pane's control calls and drawing, made straight on
// Win32, with nothing between the caller and the control.
class CBareTree final : public CDisplayIF
{
public:
    CBareTree(HWND hParent, const RECT& rect, HINSTANCE hPictures);
    ~CBareTree() override;

    HTREEITEM InsertTargetItem(LPCSTR pszText, CTreeItemCallback* pData) override;
    HTREEITEM InsertThreadItem(LPCSTR pszText, CTreeItemCallback* pData,
                               HTREEITEM hParent) override;
    HTREEITEM InsertStateItem(LPCSTR pszText, CTreeItemCallback* pData, HTREEITEM hParent) override;
    BOOL RemoveItem(HTREEITEM hItem) override;
    BOOL SetItemLabel(HTREEITEM hItem, LPCSTR pszText) override;
    BOOL ExpandBranch(HTREEITEM hItem) override;

    // For the parent window to call on NM_CUSTOMDRAW.
    static LRESULT OnCustomDraw(NMTVCUSTOMDRAW& draw);

private:
    HTREEITEM Insert(LPCSTR pszText, CTreeItemCallback* pData, HTREEITEM hParent, int nImage);

    HWND m_hTree;
    HIMAGELIST m_hImages;
};
