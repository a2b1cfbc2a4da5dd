// Reads back what is on screen, for runs that nobody watches. A real host needs none of this.
#pragma once

#include <windows.h>

#include <string>

// The first tree-view control anywhere below a window, or null.
HWND FindTree(HWND hParent);

// The tree's items in UTF-8, one to a line, each level indented by two blanks.
std::string ReadTree(HWND hTree);

// Writes the window's client area as a PNG file.
bool SaveScreenshot(HWND hWnd, const wchar_t* pszPath);
