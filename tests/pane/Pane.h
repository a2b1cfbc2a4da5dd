#pragma once

#include "host/CPaneLibrary.h"
#include "tests/Desktop.h"

#include <commctrl.h>
#include <doctest.h>

// The tests spell out the numbers that hosts rely on, so that a change to one is caught.
constexpr UINT SET_CURRENT = 32785;
constexpr UINT DEBUG_THIS = 32781;
constexpr UINT DEBUG_ALL = 32788;

// A host, with the shipped DLL loaded and a window to put the pane in.
struct Host
{
    Host();
    ~Host();

    // Hands the library a parent object that is garbage but for its handle.
    void Init(HWND hParent, DockPaneInfo* pInfo = nullptr) const;
    DWORD Connect(const char* pszProject, std::initializer_list<DWORD> threadIds) const;

    HWND Frame() const { return GetWindow(window.get(), GW_CHILD); }
    HWND View() const { return GetWindow(Frame(), GW_CHILD); }
    HWND Tree() const { return GetDlgItem(View(), 100); }
    HWND ToolBar() const { return GetDlgItem(View(), 0xE800); }

    // The commands since this was last asked, each as "(code thread argument)".
    static std::string TakeCommands();
    static inline int s_nAnswer = 0;

    CPaneLibrary library;
    VerAzodLibInterface lib = {};
    Window window = OpenWindow();
};

// A pane on screen, with these rows:
//
//     0 gdbserver-a d connected
//     1   thread[1]:11
//     2     running
//     3   thread[2]:12
//     4 gdbserver-b d connected
//     5   thread[1]:21
struct Pane : Host
{
    Pane();

    std::string Text() const;
    // Counts the rows that are not hidden in a closed branch.
    HTREEITEM Row(int nRow) const;
    int SelectedRow() const;
    RECT LabelRect(int nRow) const;
    RECT ButtonRect(UINT nCommand) const;
    // Each row's colours on screen: '.' normal, 'C' current, 'S' selected, '?' anything else.
    std::string Colors() const;

    void OnRow(Mouse action, int nRow) const;
    void OnButton(Mouse action, UINT nCommand) const;
    // Right-clicks a row. If a menu opens, runs whileOpen, which must see to its closing.
    bool WithMenu(int nRow, const std::function<void(HMENU)>& whileOpen) const;
    static void ClickInMenu(HMENU hMenu, int nPosition);
    void ChooseFromMenu(int nRow, int nPosition) const;

    DWORD hFirst = 0;
    DWORD hSecond = 0;
};
