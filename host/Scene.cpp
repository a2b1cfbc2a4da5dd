#include "host/Scene.h"

namespace
{

constexpr DbgTargetDesc BOARD = {"demo", "board1"};
constexpr DbgTargetDesc GATEWAY = {"gateway", "board2"};

// "等待互斥锁" (waiting for a mutex) in code page 936.
constexpr char WAITING_FOR_MUTEX[] = "\xB5\xC8\xB4\xFD\xBB\xA5\xB3\xE2\xCB\xF8";

DWORD g_hBoard = 0;
DWORD g_hGateway = 0;

} // namespace

bool PlaySceneStep(const VerAzodLibInterface& lib, int nStep)
{
    switch (nStep)
    {
    case 0: // A program starts, and starts its workers.
        g_hBoard = lib.AddConnection(0, &BOARD, VERAZOD_CONNECTED);
        for (DWORD dwThreadId = 1234; dwThreadId <= 1237; ++dwThreadId)
            lib.AddThread(g_hBoard, dwThreadId, 0);
        lib.SetThreadState(g_hBoard, 1234, 0, "running");
        return true;
    case 1: // A second target joins.
        g_hGateway = lib.AddConnection(0, &GATEWAY, VERAZOD_CONNECTED);
        lib.AddThread(g_hGateway, 801, 0);
        lib.AddThread(g_hGateway, 802, 0);
        lib.SetThreadState(g_hGateway, 801, 0, "running");
        return true;
    case 2: // One worker ends and another blocks.
        lib.RemoveThread(g_hBoard, 1236);
        lib.SetThreadState(g_hBoard, 1235, 0, WAITING_FOR_MUTEX);
        return true;
    case 3: // A breakpoint is hit.
        lib.SetConnectionState(g_hBoard, VERAZOD_STOPPED);
        lib.SetThreadState(g_hBoard, 1234, 0, "stopped at main.c:42");
        lib.SetCurrentThread(g_hBoard, 1234);
        return true;
    default:
        return false;
    }
}
