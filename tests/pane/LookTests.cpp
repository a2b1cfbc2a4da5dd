// What the pane shows: its items, pictures, colours and layout.
#include "tests/pane/Pane.h"

#include <algorithm>
#include <span>

namespace
{

// Empty unless the DLL has it in simplified Chinese.
std::span<const BYTE> Resource(LPCSTR pszType, WORD nID)
{
    // This looks the module up without holding it, so the returned span points into the DLL and is
    // good only while the fixture keeps it loaded.
    const HMODULE hDll = GetModuleHandleW(CPaneLibrary::FILE_NAME);
    const HRSRC hFound = FindResourceEx(hDll, pszType, MAKEINTRESOURCE(nID), 2052);
    if (!hFound)
        return {};
    return {static_cast<const BYTE*>(LoadResource(hDll, hFound)), SizeofResource(hDll, hFound)};
}

// Whether a picture of a bitmap resource stands whole, and with no teal, within a part of a window.
bool ShowsPicture(HWND hWnd, const RECT& rect, WORD nBitmap, int nPicture)
{
    constexpr COLORREF TEAL = RGB(0, 128, 128);
    const BYTE* pBitmap = Resource(RT_BITMAP, nBitmap).data();
    const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(pBitmap);
    const Pixels screen = ReadPixels(hWnd, rect);
    const int cx = rect.right - rect.left;

    const auto standsAt = [&](int xAt, int yAt) {
        for (int i = 0; i < 16 * 16; ++i)
        {
            const int x = i % 16, y = i / 16;
            // The rows are stored bottom-up, hence 15 - y, and have no padding at the widths used
            // here. In the strip that is 96 wide with 24 bits, x 2, y 0 of picture 3 is pixel 15 *
            // 96 + 48 + 2 = 1490, at byte 4470 after the header.
            const BYTE* p = pBitmap + sizeof header +
                            ((15 - y) * header.biWidth + 16 * nPicture + x) * header.biBitCount / 8;
            const COLORREF drawn = RGB(p[2], p[1], p[0]);
            const COLORREF shown = screen[(yAt + y) * cx + xAt + x];
            // Teal in the resource stands for transparent: whatever lies behind may show there,
            // except teal itself or black. Every other pixel has to match exactly.
            if (drawn == TEAL ? shown == TEAL || shown == RGB(0, 0, 0) : shown != drawn)
                return false;
        }
        return true;
    };
    // The picture may sit anywhere in the part, so each position is tried at which 16 by 16 pixels
    // still fit. A smaller part has none and gives false.
    for (int y = 0; y + 16 <= rect.bottom - rect.top; ++y)
    {
        for (int x = 0; x + 16 <= cx; ++x)
        {
            if (standsAt(x, y))
                return true;
        }
    }
    return false;
}

} // namespace

TEST_CASE_FIXTURE(Host, "the resources have the formats that their readers expect")
{
    const struct
    {
        WORD nID;
        LONG nWidth;
        WORD nBits;
        size_t nSize;
    } bitmaps[] = {{310, 96, 24, 4648}, {128, 48, 32, 3112}};
    for (const auto& expected : bitmaps)
    {
        const auto bitmap = Resource(RT_BITMAP, expected.nID);
        // The header is read next, so an absent resource has to stop the test here. The sizes are
        // 40 bytes of header plus the pixels, 96 * 16 * 3 + 40 = 4648 and 48 * 16 * 4 + 40 = 3112,
        // which leaves no room for a colour table or padding.
        REQUIRE(bitmap.size() == expected.nSize);
        const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(bitmap.data());
        CHECK(header.biWidth == expected.nWidth);
        CHECK(header.biHeight == 16);
        CHECK(header.biBitCount == expected.nBits);
    }

    const WORD toolBar[] = {1, 16, 15, 4, SET_CURRENT, 0, DEBUG_THIS, DEBUG_ALL};
    CHECK(std::ranges::equal(std::as_bytes(Resource(MAKEINTRESOURCE(241), 128)),
                             std::as_bytes(std::span(toolBar))));
}

TEST_CASE_FIXTURE(Pane, "rows and buttons show their own pictures, whole and without teal")
{
    // Rows 1 and 3 are both threads, and must show the same picture although only one of them is
    // selected.
    OnRow(Mouse::Click, 1);
    for (const auto& [nRow, nPicture] : {std::pair{0, 0}, {1, 3}, {2, 5}, {3, 3}})
    {
        CAPTURE(nRow);
        RECT label = LabelRect(nRow);
        // LabelRect counts from the top of the tree, but the picture is read from the view, where
        // the tree starts below the toolbar.
        OffsetRect(&label, 0, RectInParent(Tree()).top);
        CHECK(ShowsPicture(View(), {0, label.top - 1, label.left, label.bottom}, 310, nPicture));
    }
    int nPicture = 0;
    for (const UINT nCommand : {SET_CURRENT, DEBUG_THIS, DEBUG_ALL})
        CHECK(ShowsPicture(ToolBar(), ButtonRect(nCommand), 128, nPicture++));

    // The theme shades the bar from top to bottom; the control's own look is flat.
    const Pixels column = ReadPixels(ToolBar(), {300, 2, 301, 18});
    CHECK(column.front() != column.back());
}

TEST_CASE_FIXTURE(Pane, "the host's texts reach the control whole")
{
    const std::string longText(4000, 's');
    lib.RemoveConnection(hFirst);
    lib.SetThreadState(hSecond, 21, 0, longText.c_str());
    // The percent signs must not be taken for a format, the highest id shows as -1, and the code
    // page 936 bytes come back as the Chinese characters below, with the ampersand kept.
    lib.SetThreadState(Connect("%s%n", {0xFFFFFFFF}), 0xFFFFFFFF, 0, "\xCF\xDF\xB3\xCC & co");
    Pump();
    CHECK(Text() == "gdbserver-b d connected\n"
                    "  thread[1]:21 \n"
                    "    " +
                        longText +
                        "\n"
                        "gdbserver-%s%n d connected\n"
                        "  thread[1]:-1 \n"
                        "    线程 & co\n");
}

TEST_CASE_FIXTURE(Pane, "a change reopens what the user closed, and asks no open item to expand")
{
    // Closed from the bottom up, since Row counts only visible rows: closing row 0 first would
    // change what 1 and 4 mean.
    TreeView_Expand(Tree(), Row(4), TVE_COLLAPSE);
    TreeView_Expand(Tree(), Row(1), TVE_COLLAPSE);
    TreeView_Expand(Tree(), Row(0), TVE_COLLAPSE);
    CHECK(Colors() == "..");

    static int nExpands;
    nExpands = 0;
    const UniqueHandle<HHOOK, ::UnhookWindowsHookEx> spy(SetWindowsHookEx(
        WH_CALLWNDPROC,
        [](int, WPARAM, LPARAM lParam) CALLBACK -> LRESULT {
            nExpands += reinterpret_cast<CWPSTRUCT*>(lParam)->message == TVM_EXPAND;
            return 0;
        },
        nullptr, GetCurrentThreadId()));
    lib.SetCurrentThread(hFirst, 12);
    lib.SetConnectionState(hFirst, 1);
    // One for connection a and one for its thread 11, which were both closed. Connection b had no
    // change and stays closed, so five rows show.
    CHECK(nExpands == 2);
    CHECK(Colors() == "...C.");

    // An item that lost its only child shows the next one too.
    lib.SetThreadState(hFirst, 11, 0, "");
    lib.SetThreadState(hFirst, 11, 0, "again");
    CHECK(Colors() == "...C.");
}

TEST_CASE_FIXTURE(Pane, "the colours follow the draw states, with the tree focused or not")
{
    // Row 2 is the state text of thread 11 and shares that thread's draw state, so both rows
    // change colour together.
    OnRow(Mouse::Click, 2);
    REQUIRE(GetFocus() == Tree());
    SUBCASE("focused") {}
    SUBCASE("not focused")
    {
        SetFocus(window.get());
    }
    const auto select = [&](int nRow) {
        TreeView_SelectItem(Tree(), nRow < 0 ? nullptr : Row(nRow));
    };

    CHECK(Colors() == ".SS...");
    select(1);
    CHECK(Colors() == ".SS...");
    lib.SetCurrentThread(hFirst, 12); // clears the selected colours too
    CHECK(Colors() == "...C..");
    select(3);
    CHECK(Colors() == "...C..");
    select(4);
    CHECK(Colors() == "...CS.");
    // The mark moves from row 3 to rows 1 and 2. Row 4 belongs to the other connection, so its
    // selected colour survives.
    lib.SetCurrentThread(hFirst, 11);
    CHECK(Colors() == ".CC.S.");
    select(-1);
    CHECK(Colors() == ".CC...");

    select(1);
    lib.RemoveThread(hFirst, 11); // the control moves the selection on
    CHECK(Colors() == ".S..");
}

TEST_CASE_FIXTURE(Pane, "the controls share the view at any size, and the last row can be seen")
{
    const LONG cyBar = RectInParent(ToolBar()).bottom;
    CHECK(cyBar >= ButtonRect(DEBUG_ALL).bottom);
    // These 28 threads bring the tree to 34 rows, so the last one is row 33.
    for (DWORD dwId = 22; dwId < 50; ++dwId)
        lib.AddThread(hSecond, dwId, 0);

    // The first size is lower than the toolbar, which leaves the tree a height of 0. The last one,
    // 320 high, stays for the scrolling check below.
    for (const auto& [cx, cy] : {SIZE{40, 10}, {390, 100}, {120, 320}})
    {
        MoveWindow(Frame(), 5, 5, cx, cy, TRUE);
        const std::pair<HWND, RECT> places[] = {{View(), {0, 0, cx, cy}},
                                                {ToolBar(), {0, 0, cx, cyBar}},
                                                {Tree(), {0, cyBar, cx, std::max(cy, cyBar)}}};
        for (const auto& [hWnd, expected] : places)
        {
            const RECT actual = RectInParent(hWnd);
            CHECK(EqualRect(&actual, &expected));
        }
    }

    SendMessage(Tree(), WM_VSCROLL, SB_BOTTOM, 0);
    CHECK(cyBar + LabelRect(33).bottom <= 320);
}
