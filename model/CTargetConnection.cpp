#include "model/CTargetConnection.h"

#include <cstring>
#include <span>

namespace
{

const char* const g_pszTargetType[] = {"gdbserver", "simulator"};
const char* const g_pszConnState[] = {"connected", "stopped"};

const char* WordAt(std::span<const char* const> words, size_t nIndex)
{
    return nIndex < words.size() ? words[nIndex] : "";
}

// A source with no terminator within its field gives the empty text.
template <size_t N>
void CopyName(char (&szTo)[N], const char (&szFrom)[N])
{
    std::strcpy(szTo, std::memchr(szFrom, '\0', N) ? szFrom : "");
}

} // namespace

CTargetConnection::~CTargetConnection()
{
    for (auto& [dwId, pThread] : m_mapThreads)
        pThread.reset();
}

void CTargetConnection::SetNames(const DbgTargetDesc* pDesc)
{
    const DbgTargetDesc unnamed = {};
    const DbgTargetDesc& desc = pDesc ? *pDesc : unnamed;
    CopyName(m_szProject, desc.szProject);
    CopyName(m_szDesc, desc.szDescription);
}

void CTargetConnection::RefreshItem()
{
    // The order shows: a placeholder inside a name is filled by the passes after it.
    CString strLabel = "{TCTYPE}-{PRJ} {DESC} {STATE}";
    strLabel.Replace("{TCTYPE}", WordAt(g_pszTargetType, m_nType));
    strLabel.Replace("{PRJ}", m_szProject);
    strLabel.Replace("{DESC}", m_szDesc);
    strLabel.Replace("{STATE}", WordAt(g_pszConnState, m_nState));

    if (m_hItem)
        m_pDisplay->SetItemLabel(m_hItem, strLabel);
    else
        m_hItem = m_pDisplay->InsertTargetItem(strLabel, this);
    m_pDisplay->ExpandBranch(m_hItem);
}

void CTargetConnection::DeleteTreeItem()
{
    if (m_hItem)
        m_pDisplay->RemoveItem(m_hItem);
}

void CTargetConnection::AddThread(DWORD dwThreadId, int nStateCode)
{
    if (m_mapThreads.contains(dwThreadId))
        return;
    auto pThread = std::make_unique<CThreadInfo>(m_nNextThreadNo, dwThreadId, nStateCode);
    pThread->SetDisplay(m_pDisplay, m_hItem);
    const auto it = m_mapThreads.emplace(dwThreadId, std::move(pThread)).first;
    it->second->RefreshItem();
    ++m_nNextThreadNo;
}

void CTargetConnection::RemoveThread(DWORD dwThreadId)
{
    const auto it = m_mapThreads.find(dwThreadId);
    if (it == m_mapThreads.end())
        return;
    // Items first: removing one can move the selection, which calls back into its object.
    it->second->DeleteTreeItems();
    m_mapThreads.erase(it);
}

void CTargetConnection::SetThreadState(DWORD dwThreadId, int nStateCode, LPCSTR pszState)
{
    const auto it = m_mapThreads.find(dwThreadId);
    if (it == m_mapThreads.end())
        return;
    it->second->SetState(nStateCode, pszState);
    it->second->RefreshItem();
}

void CTargetConnection::SetCurrentThread(DWORD dwThreadId)
{
    if (!m_mapThreads.contains(dwThreadId))
        return;
    for (const auto& [dwId, pThread] : m_mapThreads)
    {
        pThread->SetCurrent(pThread->GetThreadId() == dwThreadId);
        pThread->RefreshItem();
    }
}

int CTargetConnection::Callback(UINT nCode, LPARAM lParam, LPARAM /*lReserved*/)
{
    switch (nCode)
    {
    case TIC_SET_CURRENT:
        return OnSetCurrent();
    case TIC_GET_KIND:
        return OnGetKind(lParam);
    case TIC_GET_DRAW_STATE:
        return OnGetDrawState(lParam);
    case TIC_SET_DRAW_STATE:
        return OnSetDrawState(lParam);
    case TIC_SET_DEBUG_ONLY:
        return OnSetDebugOnly();
    default:
        return TIC_UNHANDLED;
    }
}

int CTargetConnection::OnSetCurrent()
{
    for (const auto& [dwId, pThread] : m_mapThreads)
        pThread->SetCurrent(FALSE);
    return TIC_HANDLED;
}

int CTargetConnection::OnGetKind(LPARAM lOut) const
{
    return Answer<int>(lOut, KIND_CONNECTION);
}

int CTargetConnection::OnGetDrawState(LPARAM lOut) const
{
    return Answer(lOut, m_nDrawState);
}

int CTargetConnection::OnSetDrawState(int nDrawState)
{
    m_nDrawState = nDrawState;
    return TIC_HANDLED;
}

int CTargetConnection::OnSetDebugOnly()
{
    for (const auto& [dwId, pThread] : m_mapThreads)
        pThread->SetDebugOnly(FALSE);
    return TIC_HANDLED;
}
