#pragma once

#include "display/CDisplayIF.h"
#include "model/CTreeItemCallback.h"
#include "platform/framework/CTreeCtrl.h"

// The tree that shows the model, and turns the user's clicks and commands into calls of the host.
// Its code lies in three files: the items, the user's input (Commands) and the colours (Drawing).
class CDisplayTreeCtrl : public CTreeCtrl, public CDisplayIF
{
    DECLARE_DYNAMIC(CDisplayTreeCtrl)

public:
    ~CDisplayTreeCtrl() override;

    HTREEITEM InsertTargetItem(LPCSTR pszText, CTreeItemCallback* pData) override;
    HTREEITEM InsertThreadItem(LPCSTR pszText, CTreeItemCallback* pData,
                               HTREEITEM hParent) override;
    HTREEITEM InsertStateItem(LPCSTR pszText, CTreeItemCallback* pData, HTREEITEM hParent) override;
    BOOL RemoveItem(HTREEITEM hItem) override;
    BOOL SetItemLabel(HTREEITEM hItem, LPCSTR pszText) override;
    BOOL ExpandBranch(HTREEITEM hItem) override;

    // These act on the selected item, and do nothing unless it belongs to a thread.
    void OnSetCurrentThread();
    void OnDebugThisThread();
    void OnDebugAllThreads();

protected:
    void PostNcDestroy() override;

    int OnCreate(CREATESTRUCT* pCreate);
    void OnDestroy();
    void OnCustomDraw(NMHDR* pHeader, LRESULT* pResult);
    void OnSelChanged(NMHDR* pHeader, LRESULT* pResult);
    void OnClick(NMHDR* pHeader, LRESULT* pResult);
    void OnRClick(NMHDR* pHeader, LRESULT* pResult);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    // The commands are always enabled.
    void OnUpdateSetCurrentThread(CCmdUI* /*pCmdUI*/) {}
    void OnUpdateDebugThisThread(CCmdUI* /*pCmdUI*/) {}
    void OnUpdateDebugAllThreads(CCmdUI* /*pCmdUI*/) {}
    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM InsertLast(LPCSTR pszText, CTreeItemCallback* pData, HTREEITEM hParent, int nImage);

    // Null for a null item.
    CTreeItemCallback* GetItemObject(HTREEITEM hItem) const
    {
        return reinterpret_cast<CTreeItemCallback*>(GetItemData(hItem));
    }

    // Sends a request, with a value or the address for its answer; true if it was handled.
    template <class Argument>
    bool Ask(HTREEITEM hItem, UINT nCode, Argument argument) const
    {
        CTreeItemCallback* pObject = GetItemObject(hItem);
        return pObject && pObject->Callback(nCode, LPARAM(argument), 0) == TIC_HANDLED;
    }

    bool GetCursorInClient(CPoint& point) const;
    void ShowThreadMenu(CPoint point);
    void RequestSetCurrent(HTREEITEM hItem);
    void RequestDebugThread(HTREEITEM hItem, BOOL bOnlyThisThread);
    bool Request(HTREEITEM hItem, int nCommand, int nArgument, UINT nMarkCode, BOOL bMark);

    void DrawItemText(NMTVCUSTOMDRAW& draw);

    std::unique_ptr<CImageList> m_pImageList;
};
