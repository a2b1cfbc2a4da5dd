/*
 * Puts a test in the host's place: takes the library's function table, builds a pane, works it
 * with mouse input, and reads back the tree's text and the pixels on screen. Host brings the
 * library and records the commands it sends; Pane adds two connections and finds rows, buttons and
 * colours. The command callback and the menu timer receive no context of the test's own, so the
 * commands and the pending menu action sit in file-level variables. OnRow and OnButton pump
 * messages after the mouse action, so that its effects are there when the test looks.
 */
#include "tests/pane/Pane.h"

#include "host/Snapshot.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{

std::string g_commands;
std::function<void(HMENU)> g_whileMenuIsOpen;

int __cdecl OnCommand(int nCommand, DWORD dwThreadId, int nArgument)
{
    char szCommand[48];
    wsprintf(szCommand, "(%d %lu %d)", nCommand, dwThreadId, nArgument);
    g_commands += szCommand;
    return Host::s_nAnswer;
}

// A menu runs a loop of its own, in which only a timer gets a word in.
void CALLBACK WatchForMenu(HWND, UINT, UINT_PTR, DWORD)
{
    const HWND hPopup = FindVisiblePopup("#32768");
    // The function is taken out before it runs, because the timer may fire again during the call
    // and must not start it twice. Being empty also tells WithMenu that it ran.
    if (hPopup && g_whileMenuIsOpen)
        std::exchange(g_whileMenuIsOpen,
                      nullptr)(reinterpret_cast<HMENU>(SendMessage(hPopup, MN_GETHMENU, 0, 0)));
}

} // namespace

Host::Host()
{
    REQUIRE(library.Error() == "");
    library.GetVQVerAzodLibInterface(&lib, OnCommand);
    // The answer and the recorded commands are static and outlive a fixture, so each host starts
    // by clearing what the last test left.
    s_nAnswer = 0;
    g_commands.clear();
}

Host::~Host()
{
    // Runs before the members are destroyed, so the library can take the pane down while the DLL
    // is still loaded.
    library.ExitDockPane();
}

void Host::Init(HWND hParent, DockPaneInfo* pInfo) const
{
    std::array<DWORD, 9> object;
    object.fill(0xDEADBEEF);
    // Only word 8, at byte 32, holds something usable, and the comparison afterwards shows whether
    // the library wrote to the object.
    object[8] = reinterpret_cast<DWORD>(hParent);
    const auto before = object;
    library.InitDockPane(object.data(), pInfo);
    CHECK((object == before));
}

DWORD Host::Connect(const char* pszProject, std::initializer_list<DWORD> threadIds) const
{
    DbgTargetDesc desc = {"", "d"};
    lstrcpy(desc.szProject, pszProject);
    const DWORD h = lib.AddConnection(0, &desc, 0);
    for (const DWORD dwId : threadIds)
        lib.AddThread(h, dwId, 0);
    return h;
}

std::string Host::TakeCommands()
{
    return std::exchange(g_commands, {});
}

Pane::Pane()
{
    SendMouse(Mouse::Move, {0, 0});
    Init(window.get());
    REQUIRE(Tree());
    hFirst = Connect("a", {11, 12});
    hSecond = Connect("b", {21});
    lib.SetThreadState(hFirst, 11, 0, "running");
    MoveWindow(Frame(), 0, 0, 320, 320, TRUE);
    Pump();
}

std::string Pane::Text() const
{
    return ReadTree(Tree());
}

HTREEITEM Pane::Row(int nRow) const
{
    // A number past the last row gives null, which ends the loops in SelectedRow and Colors; a
    // negative one gives the first row.
    HTREEITEM hItem = TreeView_GetRoot(Tree());
    while (hItem && nRow-- > 0)
        hItem = TreeView_GetNextVisible(Tree(), hItem);
    return hItem;
}

int Pane::SelectedRow() const
{
    for (int nRow = 0; Row(nRow); ++nRow)
    {
        if (Row(nRow) == TreeView_GetSelection(Tree()))
            return nRow;
    }
    return -1;
}

RECT Pane::LabelRect(int nRow) const
{
    // The control expects the item's handle in the first field of the rectangle that it then
    // fills. TRUE limits the result to the text.
    RECT rect = {reinterpret_cast<LONG>(Row(nRow)), 0, 0, 0};
    REQUIRE(SendMessage(Tree(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)));
    return rect;
}

RECT Pane::ButtonRect(UINT nCommand) const
{
    RECT rect = {};
    REQUIRE(SendMessage(ToolBar(), TB_GETRECT, nCommand, reinterpret_cast<LPARAM>(&rect)));
    return rect;
}

std::string Pane::Colors() const
{
    const struct
    {
        char letter;
        COLORREF background, text;
    } looks[] = {
        {'.', RGB(255, 255, 255), RGB(0, 0, 0)},
        {'C', GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)},
        {'S', RGB(236, 233, 216), RGB(0, 0, 0)},
    };

    Pump();
    std::string colors;
    for (int nRow = 0; Row(nRow); ++nRow)
    {
        RECT rect = LabelRect(nRow);
        InflateRect(&rect, -1, -1); // inside the focus rectangle
        const Pixels pixels = ReadPixels(Tree(), rect);
        // Stays '?' unless a look's background covers more than half of the label and some pixel
        // differs by less than 64 from its text colour, in red and in green.
        colors += '?';
        for (const auto& look : looks)
        {
            // Smoothed letters only come close to their colour.
            const auto isText = [&](COLORREF pixel) {
                return std::abs(GetRValue(pixel) - GetRValue(look.text)) < 64 &&
                       std::abs(GetGValue(pixel) - GetGValue(look.text)) < 64;
            };
            if (std::ranges::count(pixels, look.background) > std::ssize(pixels) / 2 &&
                std::ranges::any_of(pixels, isText))
                colors.back() = look.letter;
        }
    }
    return colors;
}

void Pane::OnRow(Mouse action, int nRow) const
{
    SendMouse(action, CentreOnScreen(Tree(), LabelRect(nRow)));
    Pump();
}

void Pane::OnButton(Mouse action, UINT nCommand) const
{
    SendMouse(action, CentreOnScreen(ToolBar(), ButtonRect(nCommand)));
    Pump();
}

bool Pane::WithMenu(int nRow, const std::function<void(HMENU)>& whileOpen) const
{
    g_whileMenuIsOpen = whileOpen;
    const UINT_PTR nTimer = SetTimer(nullptr, 0, 20, WatchForMenu);
    // The menu's own loop runs inside this call, so it comes back only once the menu is closed.
    OnRow(Mouse::RightClick, nRow);
    KillTimer(nullptr, nTimer);
    // An action that is still pending means that no menu came, and it must not fire in a later
    // one.
    return !std::exchange(g_whileMenuIsOpen, nullptr);
}

void Pane::ClickInMenu(HMENU hMenu, int nPosition)
{
    RECT rect = {};
    GetMenuItemRect(nullptr, hMenu, nPosition, &rect);
    SendMouse(Mouse::Click, CentreOnScreen(nullptr, rect));
}

void Pane::ChooseFromMenu(int nRow, int nPosition) const
{
    CHECK(WithMenu(nRow, [=](HMENU hMenu) { ClickInMenu(hMenu, nPosition); }));
}
