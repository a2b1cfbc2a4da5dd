#pragma once

#include <string>

// 8-bit text in the process's ANSI code page.
class CString
{
public:
    // A null pointer gives the empty text.
    CString(const char* psz = nullptr) : m_text(psz ? psz : "") {}

    operator const char*() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }

    void operator+=(const char* psz) { m_text += psz; }
    [[gnu::format(printf, 2, 3)]] void Format(const char* pszFormat, ...);

    // One pass from left to right; inserted text is not searched. pszOld must not be empty.
    void Replace(const char* pszOld, const char* pszNew);

private:
    std::string m_text;
};
