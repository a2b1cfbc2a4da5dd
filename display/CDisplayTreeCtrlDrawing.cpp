// CDisplayTreeCtrl: the items' colours, and the selection that they follow.
#include "display/CDisplayTreeCtrl.h"

#include <optional>

namespace
{

constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF LIGHT_BEIGE = RGB(236, 233, 216);

struct Colors
{
    COLORREF background;
    COLORREF text;
};

std::optional<Colors> ColorsOf(int nDrawState)
{
    switch (nDrawState)
    {
    case DRAW_NORMAL:
        return Colors{WHITE, BLACK};
    case DRAW_CURRENT:
        return Colors{::GetSysColor(COLOR_HIGHLIGHT), ::GetSysColor(COLOR_HIGHLIGHTTEXT)};
    case DRAW_SELECTED:
        return Colors{LIGHT_BEIGE, BLACK};
    default:
        return std::nullopt;
    }
}

} // namespace

void CDisplayTreeCtrl::OnCustomDraw(NMHDR* pHeader, LRESULT* pResult)
{
    if (pHeader->hwndFrom != m_hWnd)
        return;

    auto& draw = *reinterpret_cast<NMTVCUSTOMDRAW*>(pHeader);
    const DWORD dwStage = draw.nmcd.dwDrawStage;
    if (dwStage == CDDS_PREPAINT)
    {
        *pResult = CDRF_NOTIFYITEMDRAW;
    }
    else if (dwStage == CDDS_ITEMPREPAINT && IsWindowEnabled() == TRUE)
    {
        DrawItemText(draw);
        *pResult = CDRF_NOTIFYPOSTPAINT;
    }
    else if (dwStage == CDDS_ITEMPOSTPAINT && IsWindowEnabled() == TRUE)
    {
        *pResult = CDRF_SKIPDEFAULT;
    }
    else
    {
        *pResult = CDRF_DODEFAULT;
    }
}

void CDisplayTreeCtrl::DrawItemText(NMTVCUSTOMDRAW& draw)
{
    const auto hItem = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
    int nDrawState = DRAW_NORMAL;
    Ask(hItem, TIC_GET_DRAW_STATE, &nDrawState);
    const std::optional<Colors> colors = ColorsOf(nDrawState);
    if (!colors)
        return;

    const CString strText = GetItemText(hItem);
    CRect rect;
    GetItemRect(hItem, &rect, TRUE);
    CDC dc(draw.nmcd.hdc);
    dc.SetBkColor(colors->background);
    dc.SetTextColor(colors->text);
    dc.DrawText(strText, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    // The control goes on to paint the label itself, in the record's colours.
    draw.clrTextBk = colors->background;
    draw.clrText = colors->text;
}

void CDisplayTreeCtrl::OnSelChanged(NMHDR* pHeader, LRESULT* pResult)
{
    const auto& change = *reinterpret_cast<NMTREEVIEW*>(pHeader);
    Ask(change.itemNew.hItem, TIC_SET_DRAW_STATE, DRAW_SELECTED);
    // A thread's item and its state item share one object.
    if (GetItemObject(change.itemOld.hItem) != GetItemObject(change.itemNew.hItem))
        Ask(change.itemOld.hItem, TIC_SET_DRAW_STATE, DRAW_NORMAL);
    Invalidate(TRUE);
    *pResult = 0;
}
