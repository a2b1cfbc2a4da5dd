#include "display/CDisplayTreeCtrl.h"

#include "model/CTargetConnectionMgr.h"
#include "platform/kit/BitmapPixel.h"
#include "res/resource.h"

namespace
{

constexpr int IMAGE_SIZE = 16;
constexpr int IMAGE_CONNECTION = 0;
constexpr int IMAGE_THREAD = 3;
constexpr int IMAGE_STATE = 5;

} // namespace

IMPLEMENT_DYNAMIC(CDisplayTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CDisplayTreeCtrl, CTreeCtrl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRClick)
    ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDA, OnSelChanged)
    ON_WM_LBUTTONDBLCLK()
    ON_COMMAND(ID_DEBUG_THIS_THREAD, OnDebugThisThread)
    ON_COMMAND(ID_SET_CURRENT_THREAD, OnSetCurrentThread)
    ON_COMMAND(ID_DEBUG_ALL_THREADS, OnDebugAllThreads)
    ON_UPDATE_COMMAND_UI(ID_DEBUG_THIS_THREAD, OnUpdateDebugThisThread)
    ON_UPDATE_COMMAND_UI(ID_DEBUG_ALL_THREADS, OnUpdateDebugAllThreads)
    ON_UPDATE_COMMAND_UI(ID_SET_CURRENT_THREAD, OnUpdateSetCurrentThread)
END_MESSAGE_MAP()

CDisplayTreeCtrl::~CDisplayTreeCtrl()
{
    // The registry is given the tree even when its window could not be created.
    g_connectionMgr.ForgetDisplay(this);
}

int CDisplayTreeCtrl::OnCreate(CREATESTRUCT* pCreate)
{
    if (CTreeCtrl::OnCreate(pCreate) == -1)
        return -1;

    CBitmap strip;
    strip.LoadBitmap(IDB_TREE_IMAGES);
    m_pImageList = std::make_unique<CImageList>();
    m_pImageList->Create(IMAGE_SIZE, IMAGE_SIZE, ILC_COLOR32 | ILC_MASK, 0, 1);
    m_pImageList->Add(&strip, GetBitmapPixel(strip, CPoint(0, 0)));
    SetImageList(m_pImageList.get(), TVSIL_NORMAL);
    return 0;
}

void CDisplayTreeCtrl::OnDestroy()
{
    CTreeCtrl::OnDestroy();
    m_pImageList.reset();
}

void CDisplayTreeCtrl::PostNcDestroy()
{
    // Not sooner: the control may notify about its items until its last message.
    g_connectionMgr.ForgetDisplay(this);
}

HTREEITEM CDisplayTreeCtrl::InsertTargetItem(LPCSTR pszText, CTreeItemCallback* pData)
{
    return InsertLast(pszText, pData, TVI_ROOT, IMAGE_CONNECTION);
}

HTREEITEM CDisplayTreeCtrl::InsertThreadItem(LPCSTR pszText, CTreeItemCallback* pData,
                                             HTREEITEM hParent)
{
    return InsertLast(pszText, pData, hParent, IMAGE_THREAD);
}

HTREEITEM CDisplayTreeCtrl::InsertStateItem(LPCSTR pszText, CTreeItemCallback* pData,
                                            HTREEITEM hParent)
{
    return InsertLast(pszText, pData, hParent, IMAGE_STATE);
}

HTREEITEM CDisplayTreeCtrl::InsertLast(LPCSTR pszText, CTreeItemCallback* pData, HTREEITEM hParent,
                                       int nImage)
{
    // The control would put the child of a missing parent at the top level, where it would stay
    // after its connection, and with it its object, is deleted.
    if (!hParent)
        return nullptr;

    TVINSERTSTRUCT insert = {};
    insert.hParent = hParent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<LPSTR>(pszText);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nImage;
    insert.item.lParam = reinterpret_cast<LPARAM>(pData);
    return InsertItem(&insert);
}

BOOL CDisplayTreeCtrl::RemoveItem(HTREEITEM hItem)
{
    const CTreeItemCallback* pSelected = GetItemObject(GetSelectedItem());
    const BOOL bRemoved = DeleteItem(hItem);
    // An open context menu would now act on a thread that the user did not choose: close it.
    if (GetItemObject(GetSelectedItem()) != pSelected)
        SendMessage(WM_CANCELMODE);
    return bRemoved;
}

BOOL CDisplayTreeCtrl::SetItemLabel(HTREEITEM hItem, LPCSTR pszText)
{
    return SetItemText(hItem, pszText);
}

BOOL CDisplayTreeCtrl::ExpandBranch(HTREEITEM hItem)
{
    if (!ItemHasChildren(hItem))
        return FALSE;
    for (HTREEITEM hChild = GetChildItem(hItem); hChild; hChild = GetNextSiblingItem(hChild))
        ExpandBranch(hChild);
    // Wine repaints the tree for every request to expand, even when the item is open.
    return GetItemState(hItem, TVIS_EXPANDED) ? TRUE : Expand(hItem, TVE_EXPAND);
}
