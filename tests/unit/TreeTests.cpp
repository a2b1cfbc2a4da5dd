// The tree's answers, which can't be seen from outside the DLL.
#include "display/CDisplayTreeCtrl.h"
#include "model/CThreadInfo.h"
#include "tests/Desktop.h"

#include <doctest.h>

namespace
{

struct Tree : CDisplayTreeCtrl
{
    Tree()
    {
        const CWnd parent(window.get());
        REQUIRE(Create(WS_CHILD, CRect(), &parent, 1));
    }
    using CDisplayTreeCtrl::OnCustomDraw;

    CThreadInfo thread{1, 1, 0};
    Window window = OpenWindow();
};

} // namespace

TEST_CASE_FIXTURE(Tree, "only a branch expands, and no item is made under a missing parent")
{
    CHECK_FALSE(InsertThreadItem("thread", &thread, nullptr));
    CHECK_FALSE(InsertStateItem("state", &thread, nullptr));
    CHECK_FALSE(ExpandBranch(nullptr));

    const HTREEITEM hRoot = InsertTargetItem("root", &thread);
    CHECK_FALSE(ExpandBranch(hRoot));
    CHECK_FALSE(GetItemState(hRoot, TVIS_EXPANDED));
    InsertThreadItem("thread", &thread, hRoot);
    CHECK(ExpandBranch(hRoot));
    CHECK(ExpandBranch(hRoot));
}

TEST_CASE_FIXTURE(Tree, "an item's text is read back whole, wherever the first buffer would cut it")
{
    for (const size_t nLength : {0, 125, 126, 127, 128, 4000})
    {
        const std::string text = std::string(nLength, 'x') + "\xCF\xDF";
        CHECK(std::string(GetItemText(InsertTargetItem(text.c_str(), &thread))) == text);
    }
}

TEST_CASE_FIXTURE(Tree, "custom drawing answers by stage, and colours only what it should")
{
    constexpr LRESULT UNTOUCHED = 99;
    const struct
    {
        bool bOwn, bEnabled;
        DWORD dwStage;
        int nDrawState;
        LRESULT lResult;
        COLORREF background;
    } cases[] = {
        {false, true, CDDS_ITEMPREPAINT, 2, UNTOUCHED, UNTOUCHED},
        {true, false, CDDS_PREPAINT, 2, 0x20, UNTOUCHED},
        {true, true, CDDS_ITEMPREPAINT, 2, 0x10, 0xD8E9EC},
        {true, true, CDDS_ITEMPREPAINT, 7, 0x10, UNTOUCHED},
        {true, false, CDDS_ITEMPREPAINT, 2, 0, UNTOUCHED},
        {true, true, CDDS_ITEMPOSTPAINT, 2, 4, UNTOUCHED},
        {true, false, CDDS_ITEMPOSTPAINT, 2, 0, UNTOUCHED},
        {true, true, CDDS_POSTPAINT, 2, 0, UNTOUCHED},
    };
    const HTREEITEM hItem = InsertTargetItem("item", &thread);
    const UniqueHandle<HDC, ::DeleteDC> dc(CreateCompatibleDC(nullptr));
    for (const auto& c : cases)
    {
        CAPTURE(&c - cases);
        EnableWindow(m_hWnd, c.bEnabled);
        thread.Callback(TIC_SET_DRAW_STATE, c.nDrawState, 0);
        SetBkColor(dc.get(), UNTOUCHED);
        NMTVCUSTOMDRAW draw = {};
        draw.nmcd.hdr.hwndFrom = c.bOwn ? m_hWnd : window.get();
        draw.nmcd.dwDrawStage = c.dwStage;
        draw.nmcd.hdc = dc.get();
        draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(hItem);
        draw.clrTextBk = UNTOUCHED;

        LRESULT lResult = UNTOUCHED;
        OnCustomDraw(&draw.nmcd.hdr, &lResult);
        CHECK(lResult == c.lResult);
        CHECK(draw.clrTextBk == c.background);
        CHECK(GetBkColor(dc.get()) == c.background);
    }
}
