// What the framework and the kit promise and the pane alone can't show.
#include "platform/kit/CXTPPaintManager.h"
#include "platform/kit/CXTPToolBar.h"
#include "res/resource.h"
#include "tests/Desktop.h"

#include <doctest.h>

namespace
{

// This program has no resources; the DLL has.
struct ToolBarInDll
{
    ToolBarInDll() { REQUIRE(bar.CreateToolBar(WS_CHILD | WS_VISIBLE, &frame, 1)); }

    BOOL LoadFromDll()
    {
        const AFX_MODULE_STATE state = {dll.get(), nullptr};
        const AFX_MAINTAIN_STATE2 moduleState(&state);
        return bar.LoadToolBar(IDR_MAINFRAME, TRUE);
    }

    // A parent of our own, which reflects the bar's notifications.
    struct Parent : CWnd
    {
        explicit Parent(HWND hOuter)
        {
            const CWnd outer(hOuter);
            Create(RegisterPlainClass(), nullptr, WS_CHILD | WS_VISIBLE, {0, 0, 200, 50}, &outer,
                   1);
        }
    };

    UniqueHandle<HMODULE, ::FreeLibrary> dll{
        LoadLibraryEx("VQ_VerAzod.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    Window window = OpenWindow();
    Parent frame{window.get()};
    CXTPToolBar bar;
};

} // namespace

TEST_CASE_FIXTURE(ToolBarInDll,
                  "resources are found through the module state, while it is switched")
{
    CHECK_FALSE(bar.LoadToolBar(IDR_MAINFRAME, TRUE));
    CHECK(LoadFromDll());
    CHECK_FALSE(bar.LoadToolBar(IDR_MAINFRAME, TRUE));
    CHECK(bar.SendMessage(TB_BUTTONCOUNT) == 4);
}

TEST_CASE_FIXTURE(ToolBarInDll, "selecting a theme changes how an existing toolbar is painted")
{
    LoadFromDll();
    bar.MoveWindow(0, 0, 200, 24, TRUE);
    const auto paint = [&](XTPPaintTheme theme) {
        CXTPPaintManager::SetTheme(theme);
        bar.Invalidate(TRUE);
        Pump();
        return ReadPixels(bar.m_hWnd, {150, 0, 151, 24});
    };
    const Pixels plain = paint(xtpThemeNone);
    CHECK((paint(xtpThemeWhidbey) != plain));
}

TEST_CASE_FIXTURE(ToolBarInDll, "a window and its object may end in either order")
{
    const HWND hBar = bar.m_hWnd;
    CWnd(hBar).DestroyWindow();
    CHECK(IsWindow(hBar)); // it was only borrowed
    DestroyWindow(hBar);
    CHECK_FALSE(bar.m_hWnd);

    const HWND hOther = Parent(window.get()).m_hWnd;
    CHECK(hOther);
    CHECK_FALSE(IsWindow(hOther));
}
