#include "platform/framework/CTreeCtrl.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, const CWnd* pParentWnd, UINT nID)
{
    const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_TREEVIEW_CLASSES};
    ::InitCommonControlsEx(&classes);
    return CWnd::Create(WC_TREEVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCSTR pszText)
{
    TVITEM item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = const_cast<LPSTR>(pszText);
    return SendMessage(TVM_SETITEM, 0, &item);
}

HTREEITEM CTreeCtrl::HitTest(CPoint point) const
{
    TVHITTESTINFO hit = {point, 0, nullptr};
    return Item(SendMessage(TVM_HITTEST, 0, &hit));
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    // The control doesn't tell a text's length, and may cut one off without a terminator or in
    // front of a double-byte character. Only a text that leaves room to spare is whole.
    for (size_t nRoom = 128;; nRoom *= 2)
    {
        std::string text(nRoom, '\0');
        GetItem(hItem, TVIF_TEXT, text);
        if (std::strlen(text.c_str()) + 2 < nRoom)
            return text.c_str();
    }
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, RECT* pRect, BOOL bTextOnly) const
{
    // The message takes the item in the rectangle's first bytes.
    pRect->left = reinterpret_cast<LONG>(hItem);
    return SendMessage(TVM_GETITEMRECT, bTextOnly, pRect);
}

TVITEM CTreeCtrl::GetItem(HTREEITEM hItem, UINT nMask, std::span<char> text) const
{
    TVITEM item = {};
    item.mask = nMask;
    item.hItem = hItem;
    item.pszText = text.data();
    item.cchTextMax = text.size();
    if (hItem)
        SendMessage(TVM_GETITEM, 0, &item);
    return item;
}
