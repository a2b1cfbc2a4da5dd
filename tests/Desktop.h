// The screen, the mouse and the message loop, as the tests use them.
#pragma once

#include "platform/framework/UniqueHandle.h"

#include <windows.h>

#include <functional>
#include <vector>

using Window = UniqueHandle<HWND, ::DestroyWindow>;

// A visible window to put things in, inside the active window.
Window OpenWindow();
// The visible window of that class, among the thread's top-level ones, or null.
HWND FindVisiblePopup(const char* pszClass);
// In the client coordinates of the window's parent.
RECT RectInParent(HWND hWnd);
POINT CentreOnScreen(HWND hWnd, const RECT& rect);

// The plainest of message loops: it only translates and dispatches, until the queue is empty.
void Pump();
// Pumps until the condition holds; false if the deadline comes first.
bool WaitFor(const std::function<bool()>& condition);

enum class Mouse
{
    Move,
    Click,
    DoubleClick,
    RightClick,
};
// Queues real input at a point of the screen.
void SendMouse(Mouse action, POINT point);

// What is on screen in a part of a window's client area, row by row. Repaints nothing.
using Pixels = std::vector<COLORREF>;
Pixels ReadPixels(HWND hWnd, const RECT& rect);
