// A stand-in for the IDE, and the example to copy from: the pane above, and below it a list of the
// commands that the pane has sent.
//
//     host.exe [--library FILE] [--snapshot FILE.png]
//
// With --snapshot it plays the scene, prints the tree, saves a screenshot and ends.
#include "host/CPaneLibrary.h"
#include "host/Scene.h"
#include "host/Snapshot.h"
#include "host/Utf8.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int PANE_ID = 0; // the library's choice
constexpr int LOG_ID = 1;
constexpr int LOG_HEIGHT = 72;
constexpr UINT SCENE_TIMER = 1;
constexpr UINT SCENE_STEP_MS = 400;
constexpr UINT TITLE_CODE_PAGE = 936;

const CPaneLibrary* g_pLibrary = nullptr;
VerAzodLibInterface g_lib = {};
HWND g_hLog = nullptr;
int g_nSceneStep = 0;
const wchar_t* g_pszSnapshot = nullptr;
int g_nExitCode = 0;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return g_nExitCode = 1;
}

void Log(const std::string& line)
{
    const LRESULT nLine =
        SendMessageA(g_hLog, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    SendMessageA(g_hLog, LB_SETTOPINDEX, nLine, 0);
}

// A debugger would carry the command out here, or return non-zero to refuse it.
int __cdecl OnPaneCommand(int nCommand, DWORD dwThreadId, int nArgument)
{
    const char* pszCommand = nCommand == VERAZOD_CMD_SET_CURRENT_THREAD ? "set as current thread"
                             : nArgument                                ? "debug only this thread"
                                                                        : "debug all threads";
    Log("thread " + std::to_string(dwThreadId) + ": " + pszCommand);
    return 0;
}

bool OpenPane(HWND hWnd)
{
    const ParentWindowObject parent(hWnd);
    DockPaneInfo info;
    g_pLibrary->InitDockPane(&parent, &info);
    g_pLibrary->GetVQVerAzodLibInterface(&g_lib, OnPaneCommand);

    wchar_t szTitle[64] = {};
    MultiByteToWideChar(TITLE_CODE_PAGE, 0, info.pszTitle, -1, szTitle, std::size(szTitle) - 1);
    SetWindowTextW(hWnd, szTitle);

    // InitDockPane has no result: the pane's window is the sign of success.
    return GetDlgItem(hWnd, PANE_ID) != nullptr;
}

void OpenLog(HWND hWnd)
{
    g_hLog = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", nullptr,
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOSEL | LBS_NOINTEGRALHEIGHT,
                             0, 0, 0, 0, hWnd, reinterpret_cast<HMENU>(LOG_ID), nullptr, nullptr);
    SendMessageW(g_hLog, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    Log("Commands from the pane are listed here.");
}

void OnSize(HWND hWnd, int cx, int cy)
{
    const int cyPane = std::max(0, cy - LOG_HEIGHT);
    MoveWindow(GetDlgItem(hWnd, PANE_ID), 0, 0, cx, cyPane, TRUE);
    MoveWindow(g_hLog, 0, cyPane, cx, cy - cyPane, TRUE);
}

void OnSceneTimer(HWND hWnd)
{
    if (PlaySceneStep(g_lib, g_nSceneStep++))
        return;
    KillTimer(hWnd, SCENE_TIMER);
    if (!g_pszSnapshot)
        return;

    // A timer fires only when nothing is left to paint.
    std::fputs(ReadTree(FindTree(hWnd)).c_str(), stdout);
    if (!SaveScreenshot(hWnd, g_pszSnapshot))
        Fail("the screenshot could not be written");
    DestroyWindow(hWnd);
}

LRESULT CALLBACK HostWindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage)
    {
    case WM_SIZE:
        OnSize(hWnd, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_TIMER:
        OnSceneTimer(hWnd);
        return 0;
    case WM_DESTROY:
        // The parent window still exists here. No entry point may be called from now on.
        KillTimer(hWnd, SCENE_TIMER);
        g_pLibrary->ExitDockPane();
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hWnd, nMessage, wParam, lParam);
    }
}

HWND CreateHostWindow()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = HostWindowProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = L"StandInHost";
    RegisterClassW(&wc);
    return CreateWindowExW(0, wc.lpszClassName, nullptr, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                           CW_USEDEFAULT, CW_USEDEFAULT, 400, 360, nullptr, nullptr, nullptr,
                           nullptr);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const wchar_t* pszLibrary = CPaneLibrary::FILE_NAME;
    for (int i = 1; i < argc; i += 2)
    {
        const std::wstring_view option = argv[i];
        if (option == L"--library" && i + 1 < argc)
            pszLibrary = argv[i + 1];
        else if (option == L"--snapshot" && i + 1 < argc)
            g_pszSnapshot = argv[i + 1];
        else
            return Fail("usage: host.exe [--library FILE] [--snapshot FILE.png]");
    }

    const CPaneLibrary library(pszLibrary);
    if (!library.Error().empty())
        return Fail(ToUtf8(pszLibrary) + " " + library.Error());
    g_pLibrary = &library;

    const HWND hWnd = CreateHostWindow();
    if (!hWnd)
        return Fail("no window could be opened");
    if (!OpenPane(hWnd))
        return Fail("the library made no pane");
    OpenLog(hWnd);
    ShowWindow(hWnd, SW_SHOW);
    SetTimer(hWnd, SCENE_TIMER, SCENE_STEP_MS, nullptr);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return g_nExitCode;
}
