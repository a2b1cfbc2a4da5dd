/*
 * Gives tests a window, real mouse input, a message loop and the pixels on screen. SendMouse only
 * queues input, so its effect shows after Pump or WaitFor has dispatched it. ReadPixels copies
 * what is already painted, so pending paints must be pumped first.
 */
#include "tests/Desktop.h"

Window OpenWindow()
{
    const auto open = [](DWORD dwStyle, HWND hParent) {
        return CreateWindow(WC_DIALOG, "", dwStyle | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 500, 500,
                            hParent, nullptr, nullptr, nullptr);
    };
    // One top-level window serves all tests: without a window manager, closing one takes seconds.
    static const HWND hTopLevel = open(WS_POPUP, nullptr);
    SetForegroundWindow(hTopLevel);
    SetFocus(hTopLevel);
    // The caller owns just this child; the shared parent stays open for the next test.
    return Window(open(WS_CHILD, hTopLevel));
}

HWND FindVisiblePopup(const char* pszClass)
{
    HWND hWnd = nullptr;
    // Each search starts after the window found last, so hidden windows of the class are passed
    // over.
    do
        hWnd = FindWindowEx(nullptr, hWnd, pszClass, nullptr);
    while (hWnd && !IsWindowVisible(hWnd));
    return hWnd;
}

RECT RectInParent(HWND hWnd)
{
    RECT rect = {};
    GetWindowRect(hWnd, &rect);
    // Two points, so that both corners are converted.
    MapWindowPoints(nullptr, GetParent(hWnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT CentreOnScreen(HWND hWnd, const RECT& rect)
{
    // A rectangle without area names a single point: {100, 250, 100, 250} gives (100, 250).
    POINT point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    MapWindowPoints(hWnd, nullptr, &point, 1);
    return point;
}

void Pump()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

bool WaitFor(const std::function<bool()>& condition)
{
    const DWORD dwStart = GetTickCount();
    // Pumps before each check, so the condition sees the effect of input that is already queued.
    for (Pump(); !condition(); Pump())
    {
        // The unsigned difference stays right when the tick count wraps round to 0.
        if (GetTickCount() - dwStart > 60'000)
            return false;
        // Wakes for a message or after 20 ms, because some conditions, such as another process's
        // exit, send this thread no message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return true;
}

void SendMouse(Mouse action, POINT point)
{
    // The input carries its own time, so the machine's speed never decides what is a double-click.
    static DWORD dwTime = GetTickCount();
    // With a double-click time of 500 ms, successive calls lie 1000 ms apart, while both clicks of
    // a DoubleClick share one time and so form a pair.
    dwTime += 2 * GetDoubleClickTime();
    const auto send = [](DWORD dwFlags) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = dwFlags;
        input.mi.time = dwTime;
        SendInput(1, &input, sizeof input);
    };

    SetCursorPos(point.x, point.y);
    send(MOUSEEVENTF_MOVE);
    const bool bRight = action == Mouse::RightClick;
    const int nClicks = action == Mouse::Move ? 0 : action == Mouse::DoubleClick ? 2 : 1;
    for (int i = 0; i < nClicks; ++i)
    {
        send(bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
        send(bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    }
}

Pixels ReadPixels(HWND hWnd, const RECT& rect)
{
    const int cx = rect.right - rect.left;
    const int cy = rect.bottom - rect.top;
    BITMAPINFO format = {};
    // The negative height puts the top row first, and 32-bit pixels leave no padding between rows.
    format.bmiHeader = {sizeof format.bmiHeader, cx, -cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pBits = nullptr;
    const UniqueHandle<HBITMAP, ::DeleteObject> copy(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pBits, nullptr, 0));
    // Declared after the bitmap and so destroyed before it, which releases the bitmap for
    // deletion.
    const UniqueHandle<HDC, ::DeleteDC> copyDC(CreateCompatibleDC(nullptr));
    SelectObject(copyDC.get(), copy.get());
    const HDC hDC = GetDC(hWnd);
    BitBlt(copyDC.get(), 0, 0, cx, cy, hDC, rect.left, rect.top, SRCCOPY);
    ReleaseDC(hWnd, hDC);
    // GDI may hold drawing calls back in a batch, and the bits are read directly below.
    GdiFlush();

    Pixels pixels;
    for (int i = 0; i < cx * cy; ++i)
    {
        const RGBQUAD& pixel = static_cast<const RGBQUAD*>(pBits)[i];
        pixels.push_back(RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue));
    }
    return pixels;
}
