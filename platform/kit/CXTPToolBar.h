#pragma once

#include "platform/framework/CImageList.h"
#include "platform/framework/CWnd.h"

constexpr UINT AFX_IDW_TOOLBAR = 0xE800;

// The bar style, which shares a word with the window styles.
constexpr DWORD CBRS_TOOLTIPS = 0x10;

// Layout modes.
constexpr DWORD LM_HORZ = 0x02;
constexpr DWORD LM_HORZDOCK = 0x08;
constexpr DWORD LM_COMMIT = 0x40;

// The system's toolbar control, painted in the current theme. It never places itself, and sends
// its buttons' commands to its parent.
class CXTPToolBar : public CWnd
{
    DECLARE_DYNAMIC(CXTPToolBar)

public:
    ~CXTPToolBar() override { DestroyWindow(); } // before the images that it borrows

    BOOL CreateToolBar(DWORD dwStyle, const CWnd* pParentWnd, UINT nID);
    // Takes the buttons from the toolbar resource, their pictures from the bitmap with the same id
    // and their tooltips from the strings with the commands' ids.
    BOOL LoadToolBar(UINT nID, BOOL bLoadImages);
    // The bar is always one horizontal row, so the arguments don't change the answer.
    CSize CalcDockingLayout(int nLength, DWORD dwMode, int nWidth) const;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnCustomDraw(NMHDR* pHeader, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void LoadImages(UINT nID, int nImageWidth);
    void AddToolTip(UINT nCommand);

    CImageList m_images;
};
