#include "bench/CBareTree.h"

#include "model/CTreeItemCallback.h"
#include "res/resource.h"

namespace
{

TVITEM GetItem(HWND hTree, HTREEITEM hItem, UINT nMask, char* pszText = nullptr, int nRoom = 0)
{
    TVITEM item = {nMask, hItem, 0, 0, pszText, nRoom, 0, 0, 0, 0};
    SendMessage(hTree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    return item;
}

} // namespace

CBareTree::CBareTree(HWND hParent, const RECT& rect, HINSTANCE hPictures)
    : m_hTree(CreateWindow(WC_TREEVIEW, nullptr,
                           WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                           rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                           hParent, nullptr, nullptr, nullptr)),
      m_hImages(ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1))
{
    const HBITMAP hStrip = LoadBitmap(hPictures, MAKEINTRESOURCE(IDB_TREE_IMAGES));
    ImageList_AddMasked(m_hImages, hStrip, CLR_DEFAULT);
    DeleteObject(hStrip);
    SendMessage(m_hTree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(m_hImages));
}

CBareTree::~CBareTree()
{
    DestroyWindow(m_hTree);
    ImageList_Destroy(m_hImages);
}

HTREEITEM CBareTree::InsertTargetItem(LPCSTR pszText, CTreeItemCallback* pData)
{
    return Insert(pszText, pData, TVI_ROOT, 0);
}

HTREEITEM CBareTree::InsertThreadItem(LPCSTR pszText, CTreeItemCallback* pData, HTREEITEM hParent)
{
    return Insert(pszText, pData, hParent, 3);
}

HTREEITEM CBareTree::InsertStateItem(LPCSTR pszText, CTreeItemCallback* pData, HTREEITEM hParent)
{
    return Insert(pszText, pData, hParent, 5);
}

HTREEITEM CBareTree::Insert(LPCSTR pszText, CTreeItemCallback* pData, HTREEITEM hParent, int nImage)
{
    TVINSERTSTRUCT insert = {hParent, TVI_LAST, {}};
    insert.item = {TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                   nullptr,
                   0,
                   0,
                   const_cast<LPSTR>(pszText),
                   0,
                   nImage,
                   nImage,
                   0,
                   reinterpret_cast<LPARAM>(pData)};
    return TreeView_InsertItem(m_hTree, &insert);
}

BOOL CBareTree::RemoveItem(HTREEITEM hItem)
{
    return TreeView_DeleteItem(m_hTree, hItem);
}

BOOL CBareTree::SetItemLabel(HTREEITEM hItem, LPCSTR pszText)
{
    TVITEM item = {TVIF_TEXT, hItem, 0, 0, const_cast<LPSTR>(pszText), 0, 0, 0, 0, 0};
    return TreeView_SetItem(m_hTree, &item);
}

BOOL CBareTree::ExpandBranch(HTREEITEM hItem)
{
    if (!GetItem(m_hTree, hItem, TVIF_CHILDREN).cChildren)
        return FALSE;
    for (HTREEITEM h = TreeView_GetChild(m_hTree, hItem); h;
         h = TreeView_GetNextSibling(m_hTree, h))
        ExpandBranch(h);
    return (TreeView_GetItemState(m_hTree, hItem, TVIS_EXPANDED) & TVIS_EXPANDED) ||
           TreeView_Expand(m_hTree, hItem, TVE_EXPAND);
}

LRESULT CBareTree::OnCustomDraw(NMTVCUSTOMDRAW& draw)
{
    const HWND hTree = draw.nmcd.hdr.hwndFrom;
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    if (!(draw.nmcd.dwDrawStage & CDDS_ITEM) || !IsWindowEnabled(hTree))
        return CDRF_DODEFAULT;
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPOSTPAINT)
        return CDRF_SKIPDEFAULT;

    const auto hItem = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
    int nState = DRAW_NORMAL;
    reinterpret_cast<CTreeItemCallback*>(GetItem(hTree, hItem, TVIF_PARAM).lParam)
        ->Callback(TIC_GET_DRAW_STATE, reinterpret_cast<LPARAM>(&nState), 0);
    char szText[128];
    GetItem(hTree, hItem, TVIF_TEXT, szText, sizeof szText);
    RECT rect = {reinterpret_cast<LONG>(hItem), 0, 0, 0};
    SendMessage(hTree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));

    draw.clrTextBk = nState == DRAW_CURRENT ? GetSysColor(COLOR_HIGHLIGHT) : RGB(255, 255, 255);
    draw.clrText = nState == DRAW_CURRENT ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0);
    SetBkColor(draw.nmcd.hdc, draw.clrTextBk);
    SetTextColor(draw.nmcd.hdc, draw.clrText);
    DrawText(draw.nmcd.hdc, szText, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return CDRF_NOTIFYPOSTPAINT;
}
