#include "platform/kit/CXTPToolBar.h"

#include "platform/kit/BitmapPixel.h"
#include "platform/kit/CXTPPaintManager.h"

#include <span>
#include <string>

namespace
{

constexpr WORD RT_TOOLBAR_ID = 241;
constexpr WORD TOOLBAR_VERSION = 1;
constexpr int MARGIN = 2; // pixels around the row of buttons

// A toolbar resource is 16-bit words: these, then one command id for each item (0: a separator).
enum
{
    WORD_VERSION,
    WORD_IMAGE_WIDTH,
    WORD_IMAGE_HEIGHT,
    WORD_ITEM_COUNT,
    WORD_FIRST_ITEM,
};

// Empty if the resource is missing or malformed.
std::span<const WORD> LoadToolBarWords(UINT nID)
{
    const HINSTANCE hModule = AfxGetInstanceHandle();
    const HRSRC hFound =
        ::FindResource(hModule, MAKEINTRESOURCE(nID), MAKEINTRESOURCE(RT_TOOLBAR_ID));
    if (!hFound)
        return {};
    const std::span words(static_cast<const WORD*>(::LockResource(::LoadResource(hModule, hFound))),
                          ::SizeofResource(hModule, hFound) / sizeof(WORD));
    if (words.size() < WORD_FIRST_ITEM || words[WORD_VERSION] != TOOLBAR_VERSION ||
        words.size() - WORD_FIRST_ITEM < words[WORD_ITEM_COUNT])
        return {};
    return words.first(WORD_FIRST_ITEM + words[WORD_ITEM_COUNT]);
}

// A command's string is a status-line prompt, a line feed and the tooltip. It stays wide, so that
// it shows under any code page.
std::wstring LoadToolTipText(UINT nCommand)
{
    const wchar_t* pText = L"";
    const int nLength =
        ::LoadStringW(AfxGetInstanceHandle(), nCommand, reinterpret_cast<LPWSTR>(&pText), 0);
    const std::wstring_view text(pText, nLength);
    const size_t nFeed = text.find(L'\n');
    return std::wstring(nFeed == text.npos ? L"" : text.substr(nFeed + 1));
}

} // namespace

IMPLEMENT_DYNAMIC(CXTPToolBar, CWnd)

BEGIN_MESSAGE_MAP(CXTPToolBar, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

BOOL CXTPToolBar::CreateToolBar(DWORD dwStyle, const CWnd* pParentWnd, UINT nID)
{
    const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&classes);
    const DWORD dwWindowStyle =
        (dwStyle & ~CBRS_TOOLTIPS) | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
    if (!Create(TOOLBARCLASSNAME, nullptr, dwWindowStyle | TBSTYLE_FLAT, CRect(), pParentWnd, nID))
        return FALSE;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SendMessage(TB_SETINDENT, MARGIN);
    if (dwStyle & CBRS_TOOLTIPS)
        EnableToolTips();
    return TRUE;
}

BOOL CXTPToolBar::LoadToolBar(UINT nID, BOOL bLoadImages)
{
    const std::span<const WORD> words = LoadToolBarWords(nID);
    if (!m_hWnd || words.empty())
        return FALSE;
    if (bLoadImages)
        LoadImages(nID, words[WORD_IMAGE_WIDTH]);

    int nImage = 0;
    for (const WORD nCommand : words.subspan(WORD_FIRST_ITEM))
    {
        TBBUTTON button = {};
        button.idCommand = nCommand;
        button.iBitmap = nCommand ? nImage++ : 0;
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = nCommand ? BTNS_BUTTON : BTNS_SEP;
        button.iString = -1;
        SendMessage(TB_ADDBUTTONS, 1, &button);
        if (nCommand)
            AddToolTip(nCommand);
    }
    return TRUE;
}

void CXTPToolBar::LoadImages(UINT nID, int nImageWidth)
{
    CBitmap strip;
    BITMAP info;
    if (!strip.LoadBitmap(nID) || !::GetObject(strip.GetSafeHandle(), sizeof info, &info))
        return;
    // The bitmap's height, not the resource's, which may be less and would cut the pictures off.
    // The mask is for versions of the control that ignore alpha.
    m_images.Create(nImageWidth, info.bmHeight, ILC_COLOR32 | ILC_MASK, 0, 1);
    m_images.Add(&strip, GetBitmapPixel(strip, CPoint(0, 0)));
    SendMessage(TB_SETIMAGELIST, 0, m_images.GetSafeHandle());
}

void CXTPToolBar::AddToolTip(UINT nCommand)
{
    if (!GetToolTips())
        return;
    std::wstring text = LoadToolTipText(nCommand);
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE; // the size that every version of the control takes
    tool.hwnd = m_hWnd;
    tool.uId = nCommand;
    tool.lpszText = text.data();
    SendMessage(TB_GETRECT, nCommand, &tool.rect); // buttons never move: the bar doesn't wrap
    GetToolTips()->SendMessage(TTM_ADDTOOLW, 0, &tool);
}

CSize CXTPToolBar::CalcDockingLayout(int /*nLength*/, DWORD /*dwMode*/, int /*nWidth*/) const
{
    CSize buttons;
    SendMessage(TB_GETMAXSIZE, 0, &buttons);
    return CSize(buttons.cx + 2 * MARGIN, buttons.cy + 2 * MARGIN);
}

void CXTPToolBar::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/)
{
    // A press takes the tooltip away, and no message loop can be relied on to tell it so.
    MSG msg = GetCurrentMessage();
    PreTranslateMessage(&msg);
    Default();
}

void CXTPToolBar::OnCustomDraw(NMHDR* pHeader, LRESULT* pResult)
{
    const CXTPPaintManager* pTheme = CXTPPaintManager::GetCurrent();
    if (!pTheme)
        return;
    const auto& draw = *reinterpret_cast<NMCUSTOMDRAW*>(pHeader);
    CDC dc(draw.hdc);
    if (draw.dwDrawStage == CDDS_PREPAINT)
    {
        CRect client;
        GetClientRect(&client);
        pTheme->FillBar(dc, client);
        *pResult = CDRF_NOTIFYITEMDRAW;
    }
    else if (draw.dwDrawStage == CDDS_ITEMPREPAINT)
    {
        if (draw.uItemState & (CDIS_HOT | CDIS_SELECTED))
            pTheme->FillButton(dc, draw.rc, draw.uItemState & CDIS_SELECTED);
        *pResult = TBCDRF_NOEDGES | TBCDRF_NOOFFSET | TBCDRF_NOBACKGROUND;
    }
}
