// From real mouse input to the host's callback, and back to the marks on screen.
#include "host/Utf8.h"
#include "tests/pane/Pane.h"

namespace
{

// Positions count from 0 and include the separator, which takes position 1.
constexpr int MENU_SET_CURRENT = 0;
constexpr int MENU_DEBUG_THIS = 2;
constexpr int MENU_DEBUG_ALL = 3;

} // namespace

// The fixture's tree has six rows: 0 and 4 are the connections, 1, 3 and 5 the threads 11, 12 and
// 21, and 2 is the state of thread 11.
TEST_CASE_FIXTURE(Pane, "a click anywhere in a row selects it, and one below the rows does nothing")
{
    for (const int nRow : {0, 2, 5})
    {
        OnRow(Mouse::Click, nRow);
        CHECK(SelectedRow() == nRow);
    }

    RECT rightOfLabel = LabelRect(3);
    // Shrinks the rectangle to a vertical line at x = 300, whose centre is still at the middle of
    // row 3 but to the right of its text.
    rightOfLabel.left = rightOfLabel.right = 300;
    SendMouse(Mouse::Click, CentreOnScreen(Tree(), rightOfLabel));
    Pump();
    CHECK(SelectedRow() == 3);

    for (const Mouse action : {Mouse::Click, Mouse::DoubleClick, Mouse::RightClick})
        SendMouse(action, CentreOnScreen(Tree(), {100, 250, 100, 250}));
    Pump();
    // A click on empty space keeps the old selection instead of clearing it.
    CHECK(SelectedRow() == 3);
    CHECK(TakeCommands() == "");
}

TEST_CASE_FIXTURE(Pane, "a double-click asks for the current thread and never toggles a branch")
{
    lib.SetCurrentThread(hSecond, 21);
    OnRow(Mouse::DoubleClick, 0);
    CHECK(TakeCommands() == "");
    // One letter for each row: S for selected, C for the current thread. C wins where both apply,
    // as the next step shows on the row just clicked.
    CHECK(Colors() == "S....C");

    OnRow(Mouse::DoubleClick, 1);
    // A command is written as the callback's three arguments. The first is 1 for setting the
    // current thread and 2 for choosing what to debug; with 2, the last is 1 for this thread only
    // and 0 for all.
    CHECK(TakeCommands() == "(1 11 0)");
    CHECK(Colors() == ".CC..C");

    OnRow(Mouse::DoubleClick, 3);
    CHECK(TakeCommands() == "(1 12 0)");
    // The mark moves from thread 11 to 12 within the first connection, while the second keeps its
    // own current thread, 21.
    CHECK(Colors() == "...C.C");

    // Any answer but 0 refuses. The request for thread 11, made through its state row, still goes
    // out, but the current mark stays on thread 12.
    s_nAnswer = -1;
    OnRow(Mouse::DoubleClick, 2);
    CHECK(TakeCommands() == "(1 11 0)");
    CHECK(Colors() == ".SSC.C");
}

TEST_CASE_FIXTURE(Pane, "the menu and the toolbar send all three commands; marks move if accepted")
{
    // The test body runs once for each subcase. The menu finds a command by position and the
    // toolbar by id, so each way ignores the argument meant for the other.
    std::function<void(int, UINT, int)> give;
    SUBCASE("menu")
    {
        give = [&](int nRow, UINT, int nPosition) { ChooseFromMenu(nRow, nPosition); };
    }
    SUBCASE("toolbar")
    {
        give = [&](int nRow, UINT nCommand, int) {
            // A button acts on the selected thread, so the row has to be selected first.
            OnRow(Mouse::Click, nRow);
            OnButton(Mouse::Click, nCommand);
        };
    }
    // Only the marks of threads 11 and 12 vary. Thread 21 keeps its mark throughout, because
    // commands for one connection leave the other's marks alone.
    const auto treeWith = [](const std::string& mark11, const std::string& mark12) {
        return "gdbserver-a d connected\n  thread[1]:11 " + mark11 +
               "\n    running\n  thread[2]:12 " + mark12 +
               "\ngdbserver-b d connected\n  thread[1]:21  (Debug this only)\n";
    };
    const std::string only = " (Debug this only)";

    give(5, DEBUG_THIS, MENU_DEBUG_THIS);
    give(2, DEBUG_THIS, MENU_DEBUG_THIS);
    CHECK(Text() == treeWith(only, ""));
    give(3, DEBUG_THIS, MENU_DEBUG_THIS);
    give(3, SET_CURRENT, MENU_SET_CURRENT);
    // Debugging thread 12 alone takes the mark from thread 11, as a connection has at most one
    // such mark here.
    CHECK(TakeCommands() == "(2 21 1)(2 11 1)(2 12 1)(1 12 0)");
    CHECK(Text() == treeWith("", only));
    CHECK(Colors() == "...C..");

    // Refused commands are still sent, but only the selection changes on screen: rows 1 and 2 turn
    // to S.
    s_nAnswer = 1;
    give(1, SET_CURRENT, MENU_SET_CURRENT);
    give(1, DEBUG_THIS, MENU_DEBUG_THIS);
    give(1, DEBUG_ALL, MENU_DEBUG_ALL);
    CHECK(TakeCommands() == "(1 11 0)(2 11 1)(2 11 0)");
    CHECK(Text() == treeWith("", only));
    CHECK(Colors() == ".SSC..");

    s_nAnswer = 0;
    give(1, DEBUG_ALL, MENU_DEBUG_ALL);
    CHECK(TakeCommands() == "(2 11 0)");
    // Debugging all threads removes the mark in the first connection only.
    CHECK(Text() == treeWith("", ""));
}

TEST_CASE_FIXTURE(Pane, "without a selected thread, or without a callback, commands do nothing")
{
    const std::string before = Text();
    const auto pressAll = [&] {
        for (const UINT nCommand : {SET_CURRENT, DEBUG_ALL, DEBUG_THIS})
            OnButton(Mouse::Click, nCommand);
    };
    REQUIRE(SelectedRow() == -1);
    pressAll();

    // Row 4 is a connection: a right-click selects it but opens no menu.
    CHECK_FALSE(WithMenu(4, [](HMENU) { EndMenu(); }));
    CHECK(SelectedRow() == 4);
    pressAll();

    // Now a thread does get selected, but there is no callback to ask, so neither mark may appear.
    library.GetVQVerAzodLibInterface(&lib, nullptr);
    OnRow(Mouse::DoubleClick, 3);
    pressAll();

    CHECK(TakeCommands() == "");
    CHECK(Text() == before);
    CHECK(Colors() == "...S..");
}

TEST_CASE_FIXTURE(Pane, "the context menu opens at the cursor with its Chinese commands")
{
    std::string items;
    RECT popup = {};
    CHECK(WithMenu(3, [&](HMENU hMenu) {
        // #32768 is the system's window class for menus.
        GetWindowRect(FindVisiblePopup("#32768"), &popup);
        for (int i = 0; i < GetMenuItemCount(hMenu); ++i)
        {
            wchar_t szText[32] = {};
            GetMenuStringW(hMenu, i, szText, std::size(szText), MF_BYPOSITION);
            items += std::to_string(GetMenuItemID(hMenu, i)) + ToUtf8(szText) + " ";
        }
        EndMenu();
    }));
    // The separator has id 0 and no text, which gives the lone 0.
    CHECK(items == "32785设为当前线程 0 32781只调试该线程 32788调试所有线程 ");
    const POINT cursor = CentreOnScreen(Tree(), LabelRect(3));
    CHECK(popup.left == cursor.x);
    CHECK(popup.top == cursor.y);
    CHECK(TakeCommands() == "");
}

// The menu is opened on row 2, the state of thread 11. If the thread, its connection or the pane
// goes meanwhile, the command is dropped. If only the state row or another thread goes, thread 11
// is still there and gets it.
TEST_CASE("a command from the menu never reaches a thread other than the one it was opened for")
{
    const struct
    {
        const char* pszWhileOpen;
        void (*change)(Pane&);
        std::string commands;
    } cases[] = {
        {"its connection goes", [](Pane& p) { p.lib.RemoveConnection(p.hFirst); }, ""},
        {"its thread goes", [](Pane& p) { p.lib.RemoveThread(p.hFirst, 11); }, ""},
        {"the pane goes", [](Pane& p) { p.library.ExitDockPane(); }, ""},
        {"its state item goes", [](Pane& p) { p.lib.SetThreadState(p.hFirst, 11, 0, ""); },
         "(1 11 0)"},
        {"another thread goes", [](Pane& p) { p.lib.RemoveThread(p.hFirst, 12); }, "(1 11 0)"},
    };
    for (const auto& c : cases)
    {
        INFO(std::string(c.pszWhileOpen));
        // Each case needs a new pane, since its change takes away part of the last one.
        Pane pane;
        CHECK(pane.WithMenu(2, [&](HMENU hMenu) {
            c.change(pane);
            Pane::ClickInMenu(hMenu, MENU_SET_CURRENT);
        }));
        CHECK(Pane::TakeCommands() == c.commands);
    }
}

TEST_CASE_FIXTURE(Pane, "inside its callback the host may even take away the clicked state item")
{
    // The callback captures nothing, so it reaches the fixture through this static pointer, set
    // before the callback is installed.
    static Pane* pPane;
    pPane = this;
    library.GetVQVerAzodLibInterface(&lib, [](int, DWORD dwThreadId, int) {
        // Empty text removes the state row, and the result of that call serves as the host's
        // answer.
        return pPane->lib.SetThreadState(pPane->hFirst, dwThreadId, 0, "");
    });
    lib.SetCurrentThread(hFirst, 12);
    OnRow(Mouse::DoubleClick, 2);
    // Five rows are left, and thread 11 has become current although the clicked row vanished
    // during the command.
    CHECK(Colors() == ".C...");

    lib.SetThreadState(hFirst, 11, 0, "running");
    ChooseFromMenu(2, MENU_DEBUG_THIS);
    // Thread 12 directly after the marked line shows both that the state row is gone and that the
    // mark was set.
    CHECK(Text().find("thread[1]:11  (Debug this only)\n  thread[2]") != std::string::npos);
}

TEST_CASE_FIXTURE(Pane, "hovering over a button shows its tooltip, and a press takes it away")
{
    const std::pair<UINT, std::string> tips[] = {
        {SET_CURRENT, "设为当前线程"}, {DEBUG_THIS, "只调试该线程"}, {DEBUG_ALL, "调试所有线程"}};
    const auto shownTip = [] {
        wchar_t szText[128] = {};
        TTTOOLINFOW tool = {};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.lpszText = szText;
        // With no tooltip visible the window is null, the message goes nowhere and the text stays
        // empty.
        SendMessage(FindVisiblePopup(TOOLTIPS_CLASS), TTM_GETCURRENTTOOLW, 0,
                    reinterpret_cast<LPARAM>(&tool));
        return ToUtf8(szText);
    };
    for (const auto& tip : tips)
    {
        OnButton(Mouse::Move, tip.first);
        // The result can be ignored, because the check below fails with the actual text if the
        // wait runs out.
        WaitFor([&] { return shownTip() == tip.second; });
        CHECK(shownTip() == tip.second);
    }
    OnButton(Mouse::Click, DEBUG_ALL);
    // No wait here: the tip has to be gone once the click is handled, not after its own timeout.
    CHECK(shownTip() == "");
}
