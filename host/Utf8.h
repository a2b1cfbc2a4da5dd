#pragma once

#include <windows.h>

#include <string>

inline std::string ToUtf8(const wchar_t* pszText)
{
    const int nLength = lstrlenW(pszText);
    std::string text(3 * nLength, '\0');
    text.resize(WideCharToMultiByte(CP_UTF8, 0, pszText, nLength, text.data(), text.size(), nullptr,
                                    nullptr));
    return text;
}
