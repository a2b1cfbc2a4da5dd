#pragma once

#include "model/CTargetConnection.h"

// The registry: owns every connection, filed under its handle.
class CTargetConnectionMgr
{
public:
    // Makes no display call.
    ~CTargetConnectionMgr() { DeleteConnections(); }

    // Reaches only the connections that are added afterwards.
    void SetDisplay(CDisplayIF* pDisplay) { m_pDisplay = pDisplay; }
    // For a display whose items are gone. If it is the registry's, the registry forgets it and
    // deletes its connections without calling it.
    void ForgetDisplay(const CDisplayIF* pDisplay);

    CTargetConnection* Find(DWORD hConnection) const;
    // Returns the new handle, or 0 while there is no display.
    DWORD Add(DWORD dwUnused, const DbgTargetDesc* pDesc, int nState);
    // Returns 1 when it removed a connection and 0 for an unknown handle.
    int Remove(DWORD hConnection);

private:
    void DeleteConnections();

    std::map<DWORD, std::unique_ptr<CTargetConnection>> m_mapConnections;
    CDisplayIF* m_pDisplay = nullptr;
};

extern CTargetConnectionMgr g_connectionMgr;
