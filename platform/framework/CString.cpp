#include "platform/framework/CString.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string_view>

void CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, args);
    va_end(args);

    m_text.resize(nLength > 0 ? nLength : 0);
    va_start(args, pszFormat);
    std::vsnprintf(m_text.data(), m_text.size() + 1, pszFormat, args);
    va_end(args);
}

void CString::Replace(const char* pszOld, const char* pszNew)
{
    const std::string_view oldText = pszOld;
    const std::string_view newText = pszNew;
    for (size_t i = 0; i < m_text.size();)
    {
        if (m_text.compare(i, oldText.size(), oldText) == 0)
        {
            m_text.replace(i, oldText.size(), newText);
            i += newText.size();
        }
        else
        {
            // The second byte of a double-byte character can look like ASCII: never match there.
            i += ::IsDBCSLeadByte(m_text[i]) ? 2 : 1;
        }
    }
}
