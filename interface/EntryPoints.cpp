// The host's way into the model. Nothing here needs the library's module state.
#include "interface/HostCallback.h"
#include "model/CTargetConnectionMgr.h"

VerAzodHostCallback g_pfnHostCallback = nullptr;

namespace
{

template <class Step>
int WithConnection(DWORD hConnection, Step step)
{
    CTargetConnection* pConnection = g_connectionMgr.Find(hConnection);
    if (!pConnection)
        return VERAZOD_UNKNOWN_HANDLE;
    step(*pConnection);
    return VERAZOD_DONE;
}

DWORD __cdecl AddConnection(DWORD dwUnused, const DbgTargetDesc* pDesc, int nState)
{
    return g_connectionMgr.Add(dwUnused, pDesc, nState);
}

int __cdecl RemoveConnection(DWORD hConnection)
{
    return g_connectionMgr.Remove(hConnection) ? VERAZOD_DONE : VERAZOD_UNKNOWN_HANDLE;
}

int __cdecl SetConnectionState(DWORD hConnection, int nState)
{
    return WithConnection(hConnection, [=](CTargetConnection& connection) {
        connection.SetState(nState);
        connection.RefreshItem();
    });
}

int __cdecl AddThread(DWORD hConnection, DWORD dwThreadId, int nStateCode)
{
    return WithConnection(hConnection, [=](CTargetConnection& connection) {
        connection.AddThread(dwThreadId, nStateCode);
    });
}

int __cdecl RemoveThread(DWORD hConnection, DWORD dwThreadId)
{
    return WithConnection(
        hConnection, [=](CTargetConnection& connection) { connection.RemoveThread(dwThreadId); });
}

int __cdecl SetThreadState(DWORD hConnection, DWORD dwThreadId, int nStateCode,
                           const char* pszState)
{
    return WithConnection(hConnection, [=](CTargetConnection& connection) {
        connection.SetThreadState(dwThreadId, nStateCode, pszState);
    });
}

int __cdecl Reserved()
{
    return 0;
}

int __cdecl SetCurrentThread(DWORD hConnection, DWORD dwThreadId)
{
    return WithConnection(hConnection, [=](CTargetConnection& connection) {
        connection.SetCurrentThread(dwThreadId);
    });
}

} // namespace

void __cdecl GetVQVerAzodLibInterface(VerAzodLibInterface* pInterface,
                                      VerAzodHostCallback pfnCallback)
{
    if (pInterface)
    {
        *pInterface = {AddConnection, RemoveConnection, SetConnectionState, AddThread,
                       RemoveThread,  SetThreadState,   Reserved,           SetCurrentThread};
    }
    g_pfnHostCallback = pfnCallback;
}
