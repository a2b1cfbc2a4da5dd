/*
 * Paints toolbar bars and button faces in blends of system colours. SetTheme picks the painter and
 * GetCurrent hands it to the toolbars. Null leaves them with the control's own look.
 */
#include "platform/kit/CXTPPaintManager.h"

namespace
{

// nPercent of one system colour, and the rest of another.
COLORREF Blend(int nColor, int nOtherColor, int nPercent)
{
    const COLORREF a = ::GetSysColor(nColor);
    const COLORREF b = ::GetSysColor(nOtherColor);
    // Integer division rounds down: 30 percent of 0 with 70 percent of 255 gives 17850 / 100 =
    // 178.
    const auto mix = [=](int x, int y) { return (x * nPercent + y * (100 - nPercent)) / 100; };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
               mix(GetBValue(a), GetBValue(b)));
}

// A bar that darkens towards its lower edge, and flat, framed buttons, all in the user's colours.
class CXTPWhidbeyTheme final : public CXTPPaintManager
{
public:
    void FillBar(CDC& dc, const RECT& rect) const override
    {
        constexpr int SHADE_AT_BOTTOM = 40; // percent
        for (LONG y = rect.top; y < rect.bottom; ++y)
        {
            // The last row is pure shadow, as an edge line. On a bar 20 pixels high, row 10 gets
            // 40 * 10 / 20 = 20 percent.
            const int nShade = y + 1 == rect.bottom
                                   ? 100
                                   : SHADE_AT_BOTTOM * (y - rect.top) / (rect.bottom - rect.top);
            dc.FillSolidRect({rect.left, y, rect.right, y + 1},
                             Blend(COLOR_BTNSHADOW, COLOR_WINDOW, nShade));
        }
    }

    void FillButton(CDC& dc, const RECT& rect, bool bPressed) const override
    {
        dc.FillSolidRect(rect, ::GetSysColor(COLOR_HIGHLIGHT));
        // Leaves one pixel of the highlight on each side as the frame.
        dc.FillSolidRect({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1},
                         Blend(COLOR_HIGHLIGHT, COLOR_WINDOW, bPressed ? 50 : 30));
    }
};

constexpr CXTPWhidbeyTheme WHIDBEY_THEME;
const CXTPPaintManager* g_pCurrent = nullptr;

} // namespace

void CXTPPaintManager::SetTheme(XTPPaintTheme theme)
{
    g_pCurrent = theme == xtpThemeWhidbey ? &WHIDBEY_THEME : nullptr;
}

const CXTPPaintManager* CXTPPaintManager::GetCurrent()
{
    return g_pCurrent;
}
