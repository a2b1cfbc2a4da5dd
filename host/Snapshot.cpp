#include "host/Snapshot.h"

#include "host/Utf8.h"

#include <commctrl.h>
#include <objidl.h>

#include <gdiplus.h>

namespace
{

std::string ReadItem(HWND hTree, HTREEITEM hItem)
{
    std::wstring wide(8192, L'\0');
    TVITEMW item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = wide.data();
    item.cchTextMax = wide.size();
    SendMessageW(hTree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return ToUtf8(item.pszText);
}

std::string ReadSiblings(HWND hTree, HTREEITEM hItem, const std::string& indent)
{
    std::string text;
    for (; hItem; hItem = TreeView_GetNextSibling(hTree, hItem))
    {
        text += indent + ReadItem(hTree, hItem) + "\n";
        text += ReadSiblings(hTree, TreeView_GetChild(hTree, hItem), indent + "  ");
    }
    return text;
}

bool SavePng(HBITMAP hBitmap, const wchar_t* pszPath)
{
    constexpr CLSID PNG_ENCODER = {
        0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    const bool bSaved =
        Gdiplus::Bitmap(hBitmap, nullptr).Save(pszPath, &PNG_ENCODER, nullptr) == Gdiplus::Ok;
    Gdiplus::GdiplusShutdown(token);
    return bSaved;
}

} // namespace

HWND FindTree(HWND hParent)
{
    HWND hTree = FindWindowExA(hParent, nullptr, WC_TREEVIEWA, nullptr);
    for (HWND hChild = GetWindow(hParent, GW_CHILD); hChild && !hTree;
         hChild = GetWindow(hChild, GW_HWNDNEXT))
        hTree = FindTree(hChild);
    return hTree;
}

std::string ReadTree(HWND hTree)
{
    return ReadSiblings(hTree, TreeView_GetRoot(hTree), "");
}

bool SaveScreenshot(HWND hWnd, const wchar_t* pszPath)
{
    RECT rect = {};
    GetClientRect(hWnd, &rect);
    const int cx = rect.right;
    const int cy = rect.bottom;

    const HDC hWindowDC = GetDC(hWnd);
    const HDC hCopyDC = CreateCompatibleDC(hWindowDC);
    const HBITMAP hCopy = CreateCompatibleBitmap(hWindowDC, cx, cy);
    SelectObject(hCopyDC, hCopy);
    const bool bCopied = BitBlt(hCopyDC, 0, 0, cx, cy, hWindowDC, 0, 0, SRCCOPY);
    DeleteDC(hCopyDC);
    ReleaseDC(hWnd, hWindowDC);

    const bool bSaved = bCopied && SavePng(hCopy, pszPath);
    DeleteObject(hCopy);
    return bSaved;
}
