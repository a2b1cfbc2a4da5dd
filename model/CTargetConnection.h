#pragma once

#include "interface/VQ_VerAzod.h"
#include "model/CThreadInfo.h"

#include <map>
#include <memory>

// One debug target connection: a root item and the threads below it. Deleting it deletes the
// threads and makes no display call.
class CTargetConnection final : public CTreeItemCallback
{
public:
    ~CTargetConnection();

    // These three show nothing by themselves. SetDisplay must precede the first RefreshItem.
    void SetDisplay(CDisplayIF* pDisplay) { m_pDisplay = pDisplay; }
    void SetNames(const DbgTargetDesc* pDesc);
    void SetState(int nState) { m_nState = nState; }

    DWORD GetHandle() const { return reinterpret_cast<DWORD>(this); }
    void RefreshItem();
    // The threads' items go with the root item, so only deletion may follow.
    void DeleteTreeItem();

    // An id that is unknown (for AddThread: known already) changes nothing.
    void AddThread(DWORD dwThreadId, int nStateCode);
    void RemoveThread(DWORD dwThreadId);
    void SetThreadState(DWORD dwThreadId, int nStateCode, LPCSTR pszState);
    void SetCurrentThread(DWORD dwThreadId);

    int Callback(UINT nCode, LPARAM lParam, LPARAM lReserved) override;

private:
    int OnSetCurrent();
    int OnGetKind(LPARAM lOut) const;
    int OnGetDrawState(LPARAM lOut) const;
    int OnSetDrawState(int nDrawState);
    int OnSetDebugOnly();

    int m_nType = 0;
    char m_szProject[sizeof(DbgTargetDesc::szProject)] = {};
    char m_szDesc[sizeof(DbgTargetDesc::szDescription)] = {};
    int m_nState = VERAZOD_CONNECTED;
    std::map<DWORD, std::unique_ptr<CThreadInfo>> m_mapThreads;
    int m_nNextThreadNo = 1;
    int m_nDrawState = DRAW_NORMAL;
    CDisplayIF* m_pDisplay = nullptr;
    HTREEITEM m_hItem = nullptr;
};
