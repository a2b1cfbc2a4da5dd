#include "model/CThreadInfo.h"

CThreadInfo::CThreadInfo(int nNo, DWORD dwThreadId, int nStateCode)
    : m_nNo(nNo), m_dwThreadId(dwThreadId), m_nStateCode(nStateCode)
{
}

void CThreadInfo::SetDisplay(CDisplayIF* pDisplay, HTREEITEM hParentItem)
{
    m_pDisplay = pDisplay;
    m_hParentItem = hParentItem;
}

void CThreadInfo::RefreshItem()
{
    const CString strLabel = BuildLabel();
    if (m_hItem)
        m_pDisplay->SetItemLabel(m_hItem, strLabel);
    else
        m_hItem = m_pDisplay->InsertThreadItem(strLabel, this, m_hParentItem);

    RefreshStateItem();

    m_pDisplay->ExpandBranch(m_hParentItem);
    if (m_hStateItem)
        m_pDisplay->ExpandBranch(m_hStateItem);
}

CString CThreadInfo::BuildLabel() const
{
    CString strLabel = "thread[{NO}]:{TID} {STATE}";
    CString strNumber;
    strNumber.Format("%d", m_nNo);
    strLabel.Replace("{NO}", strNumber);
    strNumber.Format("%d", static_cast<int>(m_dwThreadId));
    strLabel.Replace("{TID}", strNumber);
    // The state text has an item of its own; the blank in front of it stays.
    strLabel.Replace("{STATE}", "");
    if (m_bDebugOnly)
        strLabel += " (Debug this only)";
    return strLabel;
}

void CThreadInfo::RefreshStateItem()
{
    if (m_strState.IsEmpty())
        DeleteItem(m_hStateItem);
    else if (m_hStateItem)
        m_pDisplay->SetItemLabel(m_hStateItem, m_strState);
    else
        m_hStateItem = m_pDisplay->InsertStateItem(m_strState, this, m_hItem);
}

void CThreadInfo::DeleteTreeItems()
{
    DeleteItem(m_hStateItem);
    DeleteItem(m_hItem);
}

void CThreadInfo::DeleteItem(HTREEITEM& hItem)
{
    if (hItem)
        m_pDisplay->RemoveItem(hItem);
    hItem = nullptr;
}

void CThreadInfo::SetState(int nStateCode, LPCSTR pszState)
{
    m_nStateCode = nStateCode;
    m_strState = pszState;
}

void CThreadInfo::SetCurrent(BOOL bCurrent)
{
    m_bCurrent = bCurrent;
    m_nDrawState = bCurrent ? DRAW_CURRENT : DRAW_NORMAL;
}

void CThreadInfo::SetDebugOnly(BOOL bDebugOnly)
{
    m_bDebugOnly = bDebugOnly;
    RefreshItem();
}

int CThreadInfo::Callback(UINT nCode, LPARAM lParam, LPARAM /*lReserved*/)
{
    switch (nCode)
    {
    case TIC_SET_CURRENT:
        SetCurrent(lParam);
        return TIC_HANDLED;
    case TIC_GET_KIND:
        return Answer<int>(lParam, KIND_THREAD);
    case TIC_GET_DRAW_STATE:
        return Answer(lParam, m_nDrawState);
    case TIC_SET_DRAW_STATE:
        if (!m_bCurrent)
            m_nDrawState = lParam;
        return TIC_HANDLED;
    case TIC_SET_DEBUG_ONLY:
        SetDebugOnly(lParam);
        return TIC_HANDLED;
    case TIC_GET_THREAD_ID:
        return Answer(lParam, m_dwThreadId);
    case TIC_GET_PARENT_ITEM:
        return m_hParentItem ? Answer(lParam, m_hParentItem) : TIC_UNHANDLED;
    default:
        return TIC_UNHANDLED;
    }
}
