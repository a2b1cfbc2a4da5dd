// All that a host needs to use VQ_VerAzod.dll. This header can be copied on its own.
//
// Make every call on one thread: the one whose message loop serves the pane's parent window.
// The order of calls:
//
//   1. InitDockPane, once, before the first AddConnection.
//   2. GetVQVerAzodLibInterface, at any time while the library is loaded.
//   3. The entry points of VerAzodLibInterface, between InitDockPane and ExitDockPane.
//   4. Meanwhile the pane calls the VerAzodHostCallback whenever the user gives a command.
//   5. ExitDockPane, once, while the parent window still exists. No entry point follows it.
//
// Texts are zero-terminated and 8-bit, and are shown in the process's ANSI code page. The library
// copies what it keeps: no pointer to the host's memory outlives the call that passed it.
#pragma once

#include <windows.h>

#include <stddef.h>

// A host's compiler may be older than static_assert.
#ifdef __cpp_static_assert
#define VERAZOD_ASSERT(condition) static_assert(condition, #condition)
#else
#define VERAZOD_ASSERT(condition) typedef char VerAzodAssertion[(condition) ? 1 : -1]
#endif

// Connection states.
enum
{
    VERAZOD_CONNECTED = 0,
    VERAZOD_STOPPED = 1,
};

// Results of the entry points that take a connection handle. A thread id that is unknown (or, for
// AddThread, known already) changes nothing and still gives VERAZOD_DONE.
enum
{
    VERAZOD_DONE = 0,
    VERAZOD_UNKNOWN_HANDLE = 1,
};

// Commands that the pane sends to the host.
enum
{
    VERAZOD_CMD_SET_CURRENT_THREAD = 1, // argument 0
    VERAZOD_CMD_DEBUG_THREAD = 2,       // argument 1: only this thread; 0: all threads
};

// Returns 0 to accept the command; on any other value the pane changes nothing. It may call the
// entry points, but must not remove the thread named, its connection or the pane: after an
// accepted command the pane goes on with the same tree item.
typedef int(__cdecl* VerAzodHostCallback)(int nCommand, DWORD dwThreadId, int nArgument);

// A text that has no terminator within its field counts as empty.
struct DbgTargetDesc
{
    char szProject[260];
    char szDescription[260];
};
VERAZOD_ASSERT(sizeof(DbgTargetDesc) == 520);
VERAZOD_ASSERT(offsetof(DbgTargetDesc, szDescription) == 260);

struct VerAzodLibInterface
{
    // Returns the connection's handle, or 0 while there is no pane. The handle is good until
    // RemoveConnection or ExitDockPane; after that a new connection may get the same value.
    DWORD(__cdecl* AddConnection)(DWORD dwUnused, const DbgTargetDesc* pDesc, int nState);
    int(__cdecl* RemoveConnection)(DWORD hConnection);
    int(__cdecl* SetConnectionState)(DWORD hConnection, int nState);
    // The state code is accepted and has no effect, here and in SetThreadState.
    int(__cdecl* AddThread)(DWORD hConnection, DWORD dwThreadId, int nStateCode);
    int(__cdecl* RemoveThread)(DWORD hConnection, DWORD dwThreadId);
    // The text is shown under the thread; an empty or null text takes it away.
    int(__cdecl* SetThreadState)(DWORD hConnection, DWORD dwThreadId, int nStateCode,
                                 const char* pszState);
    // Does nothing and returns 0.
    int(__cdecl* Reserved)();
    // Each connection has a current thread of its own.
    int(__cdecl* SetCurrentThread)(DWORD hConnection, DWORD dwThreadId);
};
VERAZOD_ASSERT(sizeof(VerAzodLibInterface) == 32);
VERAZOD_ASSERT(offsetof(VerAzodLibInterface, AddConnection) == 0);
VERAZOD_ASSERT(offsetof(VerAzodLibInterface, RemoveConnection) == 4);
VERAZOD_ASSERT(offsetof(VerAzodLibInterface, SetConnectionState) == 8);
VERAZOD_ASSERT(offsetof(VerAzodLibInterface, AddThread) == 12);
VERAZOD_ASSERT(offsetof(VerAzodLibInterface, RemoveThread) == 16);
VERAZOD_ASSERT(offsetof(VerAzodLibInterface, SetThreadState) == 20);
VERAZOD_ASSERT(offsetof(VerAzodLibInterface, Reserved) == 24);
VERAZOD_ASSERT(offsetof(VerAzodLibInterface, SetCurrentThread) == 28);

// What InitDockPane tells the host. The three constants mean whatever the host takes them for.
struct DockPaneInfo
{
    int nKind; // 3
    DWORD dwReserved1;
    const char* pszTitle; // in code page 936; valid while the library is loaded
    DWORD dwReserved2;
    HWND hWndMain; // the calling thread's active window, or null; not the pane
    int nValue;    // 212
    int nFlag;     // 1
    DWORD dwReserved3;
    DWORD dwReserved4;
};
VERAZOD_ASSERT(sizeof(DockPaneInfo) == 36);
VERAZOD_ASSERT(offsetof(DockPaneInfo, pszTitle) == 8);
VERAZOD_ASSERT(offsetof(DockPaneInfo, hWndMain) == 16);
VERAZOD_ASSERT(offsetof(DockPaneInfo, nValue) == 20);
VERAZOD_ASSERT(offsetof(DockPaneInfo, nFlag) == 24);

// The pane's parent is passed as a window object (a CWnd) of the host's own application framework.
// The library reads its window handle, at this byte offset, and does nothing else with it.
// The offset comes from public descriptions of that framework's 32-bit layout; it could not be
// tried against a real host.
const size_t VERAZOD_PARENT_HWND_OFFSET = 32;

// The exports, to be found under these very names with GetProcAddress.
extern "C"
{
    // Creates the pane as a child of the parent's window, with child id 0 and an empty rectangle:
    // the host sizes it. Fills *pInfo, also when no pane could be made.
    void __cdecl InitDockPane(const void* pParentWnd, DockPaneInfo* pInfo);

    // Destroys the pane and, with it, the connections that it shows.
    void __cdecl ExitDockPane();

    // Fills the table and replaces the callback. While the callback is null no command is sent.
    void __cdecl GetVQVerAzodLibInterface(VerAzodLibInterface* pInterface,
                                          VerAzodHostCallback pfnCallback);
}
