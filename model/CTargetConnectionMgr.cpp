#include "model/CTargetConnectionMgr.h"

// Built before the library's other objects and destroyed after them, whatever the link order.
[[gnu::init_priority(200)]] CTargetConnectionMgr g_connectionMgr;

void CTargetConnectionMgr::ForgetDisplay(const CDisplayIF* pDisplay)
{
    if (pDisplay != m_pDisplay)
        return;
    m_pDisplay = nullptr;
    DeleteConnections();
}

CTargetConnection* CTargetConnectionMgr::Find(DWORD hConnection) const
{
    const auto it = m_mapConnections.find(hConnection);
    return it == m_mapConnections.end() ? nullptr : it->second.get();
}

DWORD CTargetConnectionMgr::Add(DWORD /*dwUnused*/, const DbgTargetDesc* pDesc, int nState)
{
    if (!m_pDisplay)
        return 0;
    auto pConnection = std::make_unique<CTargetConnection>();
    pConnection->SetDisplay(m_pDisplay);
    pConnection->SetNames(pDesc);
    pConnection->SetState(nState);
    pConnection->RefreshItem();
    const DWORD hConnection = pConnection->GetHandle();
    m_mapConnections.emplace(hConnection, std::move(pConnection));
    return hConnection;
}

int CTargetConnectionMgr::Remove(DWORD hConnection)
{
    const auto it = m_mapConnections.find(hConnection);
    if (it == m_mapConnections.end())
        return 0;
    // Items first: removing them can move the selection, which calls back into their objects.
    it->second->DeleteTreeItem();
    m_mapConnections.erase(it);
    return 1;
}

void CTargetConnectionMgr::DeleteConnections()
{
    while (!m_mapConnections.empty())
        m_mapConnections.erase(m_mapConnections.begin());
}
