// Building the pane and taking it away, in the right order and in wrong ones.
#include "tests/pane/Pane.h"

#include <array>
#include <bit>
#include <cstring>

namespace
{

// With a window that is gone the call fails and the zeroed buffer yields an empty string.
std::string ClassOf(HWND hWnd)
{
    char szClass[64] = {};
    GetClassName(hWnd, szClass, sizeof szClass);
    return szClass;
}

DockPaneInfo Garbage()
{
    DockPaneInfo info;
    // A field that the library leaves alone then reads 0xABABABAB, which can't pass for a zero
    // that it was meant to write.
    std::memset(&info, 0xAB, sizeof info);
    return info;
}

void CheckFilled(const DockPaneInfo& info)
{
    // The cast compiles only while the record is exactly nine DWORDs, 36 bytes. The third word is
    // compared with itself, so the first check accepts anything there. The fifth must equal the
    // window that is active now, so nothing may change the activation between InitDockPane and
    // this check.
    const auto words = std::bit_cast<std::array<DWORD, 9>>(info);
    const std::array<DWORD, 9> expected = {
        3, 0, words[2], 0, reinterpret_cast<DWORD>(GetActiveWindow()), 212, 1, 0, 0};
    REQUIRE((words == expected));
    CHECK(std::string(info.pszTitle) == "\xCF\xDF\xB3\xCC\xD0\xC5\xCF\xA2");
}

// The pane's windows, in the order of their creation.
enum
{
    // Each value is the number of child windows to let through before the refusal: 0 for FRAME, 3
    // for TOOLBAR.
    FRAME,
    VIEW,
    TREE,
    TOOLBAR,
};

// Calls InitDockPane while the system refuses to create one of them.
void InitWithout(int nRefused, const Host& host, DockPaneInfo* pInfo = nullptr)
{
    // The hook is a plain function pointer and can't capture, so its countdown is static and set
    // afresh on each call.
    static int nToGo;
    nToGo = nRefused;
    // A nonzero answer to HCBT_CREATEWND makes the creation fail. The countdown comes last in the
    // chain, so only child windows use it up: for VIEW it starts at 1, the frame finds 1 and
    // passes, the view finds 0 and is refused, and later ones find negative numbers and pass.
    const HOOKPROC refuse = [](int nCode, WPARAM, LPARAM lParam) CALLBACK -> LRESULT {
        return nCode == HCBT_CREATEWND &&
               (reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs->style & WS_CHILD) && nToGo-- == 0;
    };
    // Bound to this thread and removed on return, so an Init that follows builds a whole pane.
    const UniqueHandle<HHOOK, ::UnhookWindowsHookEx> hook(
        SetWindowsHookEx(WH_CBT, refuse, nullptr, GetCurrentThreadId()));
    host.Init(host.window.get(), pInfo);
}

// What the process holds. Wine's GetGuiResources always answers 0, so handles are counted by trying
// every index, which Wine accepts in place of a handle.
struct Holdings
{
    Holdings()
    {
        Pump();
        for (UINT_PTR i = 1; i < 0x1000; ++i)
        {
            nWindows += GetWindowThreadProcessId(reinterpret_cast<HWND>(i), nullptr) ==
                        GetCurrentThreadId();
            nGdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(i)) != 0;
        }
        HANDLE heaps[32];
        for (DWORD i = GetProcessHeaps(std::size(heaps), heaps); i-- > 0;)
        {
            // HeapWalk starts at the beginning of a heap when the entry is zeroed, and keeps its
            // place in it, so each heap needs a fresh one.
            PROCESS_HEAP_ENTRY entry = {};
            while (HeapWalk(heaps[i], &entry))
                nHeapBlocks += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        }
    }

    int nWindows = 0;
    int nGdiObjects = 0;
    int nHeapBlocks = 0;
};

void CheckLeavesNothing(int nRounds, const std::function<void()>& round)
{
    // The system fills its caches in the first rounds.
    round();
    round();
    const Holdings before;
    for (int i = 0; i < nRounds; ++i)
        round();
    const Holdings after;
    // Equal zeros would prove nothing, so the probing must have found at least one window.
    CHECK(before.nWindows > 0);
    CHECK(after.nWindows == before.nWindows);
    CHECK(after.nGdiObjects == before.nGdiObjects);
    CHECK(after.nHeapBlocks == before.nHeapBlocks);
}

} // namespace

TEST_CASE_FIXTURE(Host, "InitDockPane builds the windows inside the parent and fills the record")
{
    DockPaneInfo info = Garbage();
    Init(window.get(), &info);
    CheckFilled(info);
    CHECK(info.hWndMain == GetParent(window.get()));

    REQUIRE(Frame());
    CHECK(GetDlgCtrlID(Frame()) == 0);
    CHECK(GetWindowLong(Frame(), GWL_STYLE) == (WS_CHILD | WS_VISIBLE));
    CHECK(GetWindowLong(Frame(), GWL_EXSTYLE) == 0);
    const RECT rect = RectInParent(Frame());
    CHECK(IsRectEmpty(&rect));
    CHECK_FALSE(GetWindow(View(), GW_HWNDNEXT));
    CHECK(ClassOf(Tree()) == "SysTreeView32");
    CHECK(GetWindowLong(Tree(), GWL_STYLE) == 0x50010007);
    CHECK(ClassOf(ToolBar()) == "ToolbarWindow32");

    SUBCASE("a second call leaves the pane as it is, and may find no active window")
    {
        const HWND hTree = Tree();
        // Removing this connection at the end answers 0 only if the second Init kept it.
        const DWORD h = Connect("a", {});
        SetActiveWindow(nullptr);
        info = Garbage();
        Init(window.get(), &info);
        CheckFilled(info);
        CHECK_FALSE(info.hWndMain);
        CHECK(Tree() == hTree);
        CHECK_FALSE(GetWindow(Frame(), GW_HWNDNEXT));
        CHECK(lib.RemoveConnection(h) == 0);
    }
}

TEST_CASE_FIXTURE(Host,
                  "a pane that can't be built leaves the record filled and the library usable")
{
    // The temporary owner ends with this statement, so hDead keeps the value of a handle whose
    // window is gone.
    const HWND hDead = OpenWindow().get();
    const std::function<void(DockPaneInfo*)> attempts[] = {
        [&](DockPaneInfo* pInfo) { library.InitDockPane(nullptr, pInfo); },
        [&](DockPaneInfo* pInfo) { Init(nullptr, pInfo); },
        [&](DockPaneInfo* pInfo) { Init(hDead, pInfo); },
        [&](DockPaneInfo* pInfo) { InitWithout(FRAME, *this, pInfo); },
        [&](DockPaneInfo* pInfo) { InitWithout(VIEW, *this, pInfo); },
    };
    for (const auto& attempt : attempts)
    {
        CAPTURE(&attempt - attempts);
        DockPaneInfo info = Garbage();
        attempt(&info);
        CheckFilled(info);
        CHECK_FALSE(Frame());
        CHECK(Connect("a", {}) == 0);

        // After each failure a normal Init must still work. The rounds below then repeat the
        // failure alone, with a null record, and look for leftovers.
        Init(window.get());
        CHECK(Connect("a", {}) != 0);
        library.ExitDockPane();
        CheckLeavesNothing(2, [&] {
            attempt(nullptr);
            library.ExitDockPane();
        });
    }
}

TEST_CASE_FIXTURE(Host, "a pane that lacks one of its controls still comes and goes safely")
{
    for (const int nMissing : {TREE, TOOLBAR})
    {
        InitWithout(nMissing, *this);
        REQUIRE(View());
        CHECK_FALSE((nMissing == TREE ? Tree() : ToolBar()));
        // Makes the view lay out its children while one of them is missing.
        MoveWindow(Frame(), 0, 0, 100, 100, TRUE);
        const DWORD h = Connect("a", {11});
        library.ExitDockPane();
        CHECK(lib.AddThread(h, 12, 0) == 1);
        CHECK(Connect("a", {}) == 0);
    }
}

TEST_CASE_FIXTURE(Pane, "connections end with the tree's window, and a new pane starts empty")
{
    OnRow(Mouse::Click, 1);
    SUBCASE("ExitDockPane, twice")
    {
        library.ExitDockPane();
        library.ExitDockPane();
        CHECK_FALSE(Frame());
    }
    SUBCASE("the parent goes first")
    {
        // The assignment destroys the old parent with the pane inside it, and ExitDockPane isn't
        // called before the next Init.
        window = OpenWindow();
    }
    SUBCASE("the tree alone goes")
    {
        DestroyWindow(Tree());
        CHECK(lib.AddThread(hFirst, 13, 0) == 1);
        library.ExitDockPane();
    }
    CHECK(Connect("c", {}) == 0);

    Init(window.get());
    // The old handles are tried while the new pane has no connection yet, so they can't match one
    // by chance.
    CHECK(lib.SetCurrentThread(hFirst, 11) == 1);
    CHECK(lib.RemoveConnection(hSecond) == 1);
    Connect("c", {31});
    CHECK(Text() == "gdbserver-c d connected\n"
                    "  thread[1]:31 \n");
}

TEST_CASE_FIXTURE(Host, "a hundred panes leave nothing behind")
{
    CheckLeavesNothing(100, [&] {
        Init(window.get());
        lib.SetThreadState(Connect("a", {11, 12}), 11, 0, "a text long enough for the heap");
        library.ExitDockPane();
    });
}

TEST_CASE("ten loadings leave nothing behind, whether or not the host calls ExitDockPane")
{
    const Window window = OpenWindow();
    for (const bool bExit : {true, false})
    {
        CAPTURE(bExit);
        CheckLeavesNothing(10, [&] {
            HMODULE hDll = nullptr;
            std::string frameClass;
            WNDCLASS wc;
            {
                // Declared first, so destroyed last: the DLL is unloaded after the parent object
                // is gone. With bExit false, unloading alone has to take the pane down.
                const CPaneLibrary library;
                const ParentWindowObject parent(window.get());
                VerAzodLibInterface lib;
                library.InitDockPane(&parent, nullptr);
                library.GetVQVerAzodLibInterface(&lib, nullptr);
                CHECK(lib.AddThread(lib.AddConnection(0, nullptr, 0), 11, 0) == 0);

                hDll = GetModuleHandleW(CPaneLibrary::FILE_NAME);
                frameClass = ClassOf(GetWindow(window.get(), GW_CHILD));
                CHECK(GetClassInfo(hDll, frameClass.c_str(), &wc));
                if (bExit)
                    library.ExitDockPane();
            }
            CHECK_FALSE(GetModuleHandleW(CPaneLibrary::FILE_NAME));
            // The handle is stale here and serves only as the key under which the class was
            // registered. The same question succeeded while the DLL was loaded.
            CHECK_FALSE(GetClassInfo(hDll, frameClass.c_str(), &wc));
        });
    }
}
