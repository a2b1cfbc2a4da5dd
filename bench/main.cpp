// Times one workload three ways: in the shipped DLL's pane, on a bare Win32 tree, and on a display
// that does nothing. The last two use this program's own copy of the model.
#include "bench/CBareTree.h"
#include "host/CPaneLibrary.h"
#include "model/CTargetConnectionMgr.h"
#include "res/resource.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{

constexpr int ROUNDS = 3;
constexpr int PANE_SIZE = 320;
constexpr char STATE_TEXT[] = "stopped at main.c:42";

class CNullDisplay final : public CDisplayIF
{
public:
    HTREEITEM InsertTargetItem(LPCSTR, CTreeItemCallback*) override { return TVI_ROOT; }
    HTREEITEM InsertThreadItem(LPCSTR, CTreeItemCallback*, HTREEITEM) override { return TVI_ROOT; }
    HTREEITEM InsertStateItem(LPCSTR, CTreeItemCallback*, HTREEITEM) override { return TVI_ROOT; }
    BOOL RemoveItem(HTREEITEM) override { return TRUE; }
    BOOL SetItemLabel(HTREEITEM, LPCSTR) override { return TRUE; }
    BOOL ExpandBranch(HTREEITEM) override { return TRUE; }
};

struct Result
{
    double Total() const { return msAdd + msState + msCurrent; }

    double msAdd = 0;
    double msState = 0;
    double msCurrent = 0;
    size_t nHeapBytes = 0;
};

// The library allocates from the C runtime's heap; the control keeps its items elsewhere.
size_t HeapBytes()
{
    size_t nBytes = 0;
    _HEAPINFO block = {};
    while (_heapwalk(&block) == _HEAPOK)
        nBytes += block._useflag == _USEDENTRY ? block._size : 0;
    return nBytes;
}

// Includes the painting that the work leaves to the message loop.
template <class Work>
double Milliseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    for (MSG msg; PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessage(&msg);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

Result Run(const VerAzodLibInterface& lib, DWORD nThreads)
{
    DWORD h = 0;
    Milliseconds([&] { h = lib.AddConnection(0, nullptr, VERAZOD_CONNECTED); });
    const size_t nHeapBefore = HeapBytes();

    Result result;
    result.msAdd = Milliseconds([&] {
        for (DWORD dwId = 1; dwId <= nThreads; ++dwId)
            lib.AddThread(h, dwId, 0);
    });
    result.msState = Milliseconds([&] {
        for (DWORD dwId = 1; dwId <= nThreads; ++dwId)
            lib.SetThreadState(h, dwId, 0, STATE_TEXT);
    });
    result.msCurrent = Milliseconds([&] { lib.SetCurrentThread(h, 1); });
    result.nHeapBytes = HeapBytes() - nHeapBefore;
    return result;
}

Result RunOn(CDisplayIF&& display, DWORD nThreads)
{
    VerAzodLibInterface lib;
    GetVQVerAzodLibInterface(&lib, nullptr);
    g_connectionMgr.SetDisplay(&display);
    const Result result = Run(lib, nThreads);
    g_connectionMgr.ForgetDisplay(&display);
    return result;
}

// Also tells where the pane puts its tree.
Result RunInPane(const CPaneLibrary& library, HWND hWnd, DWORD nThreads, RECT& treeRect)
{
    const ParentWindowObject parent(hWnd);
    VerAzodLibInterface lib;
    library.InitDockPane(&parent, nullptr);
    library.GetVQVerAzodLibInterface(&lib, nullptr);
    const HWND hFrame = GetDlgItem(hWnd, 0);
    MoveWindow(hFrame, 0, 0, PANE_SIZE, PANE_SIZE, TRUE);
    GetWindowRect(GetDlgItem(GetWindow(hFrame, GW_CHILD), IDC_THREAD_TREE), &treeRect);
    MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&treeRect), 2);

    const Result result = Run(lib, nThreads);
    library.ExitDockPane();
    return result;
}

LRESULT CALLBACK WindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == NM_CUSTOMDRAW)
        return CBareTree::OnCustomDraw(*reinterpret_cast<NMTVCUSTOMDRAW*>(lParam));
    return DefWindowProc(hWnd, nMessage, wParam, lParam);
}

Result PrintFastest(DWORD nThreads, const char* pszWhere, const Result (&rounds)[ROUNDS])
{
    const Result best = std::ranges::min(rounds, {}, &Result::Total);
    std::printf("%7lu  %-11s %9.2f %9.2f %9.2f %9.2f\n", nThreads, pszWhere, best.msAdd,
                best.msState, best.msCurrent, best.Total());
    return best;
}

} // namespace

int main()
{
    const CPaneLibrary library;
    if (!library.Error().empty())
    {
        std::fprintf(stderr, "error: the DLL %s\n", library.Error().c_str());
        return 1;
    }
    WNDCLASS wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.lpszClassName = "Bench";
    RegisterClass(&wc);
    const HWND hWnd = CreateWindow(wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, PANE_SIZE,
                                   PANE_SIZE, nullptr, nullptr, nullptr, nullptr);
    const HINSTANCE hDll = GetModuleHandleW(CPaneLibrary::FILE_NAME);

    std::printf("Milliseconds, the fastest of %d rounds.\n\n", ROUNDS);
    std::printf("threads  where         add all    states   current     total\n");
    for (const DWORD nThreads : {50, 100, 200})
    {
        Result panes[ROUNDS], bares[ROUNDS], models[ROUNDS];
        for (int i = 0; i < ROUNDS; ++i)
        {
            RECT treeRect;
            panes[i] = RunInPane(library, hWnd, nThreads, treeRect);
            bares[i] = RunOn(CBareTree(hWnd, treeRect, hDll), nThreads);
            models[i] = RunOn(CNullDisplay(), nThreads);
        }
        const Result pane = PrintFastest(nThreads, "pane", panes);
        const Result bare = PrintFastest(nThreads, "bare Win32", bares);
        const Result model = PrintFastest(nThreads, "model alone", models);
        std::printf("         pane/bare %.2f, model/pane %.2f%%, heap %u bytes a thread\n\n",
                    pane.Total() / bare.Total(), 100 * model.Total() / pane.Total(),
                    static_cast<unsigned>(pane.nHeapBytes / nThreads));
    }
}
