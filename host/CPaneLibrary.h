#pragma once

#include "interface/VQ_VerAzod.h"

#include <string>

// The loaded DLL and its three exports.
class CPaneLibrary
{
public:
    static constexpr wchar_t FILE_NAME[] = L"VQ_VerAzod.dll";

    explicit CPaneLibrary(const wchar_t* pszPath = FILE_NAME) : m_hModule(LoadLibraryW(pszPath))
    {
        if (!m_hModule)
        {
            const DWORD dwError = GetLastError();
            m_error = "could not be loaded (Windows error " + std::to_string(dwError) + ")";
            return;
        }
        Find(InitDockPane, "InitDockPane");
        Find(ExitDockPane, "ExitDockPane");
        Find(GetVQVerAzodLibInterface, "GetVQVerAzodLibInterface");
    }
    ~CPaneLibrary()
    {
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    CPaneLibrary(const CPaneLibrary&) = delete;
    CPaneLibrary& operator=(const CPaneLibrary&) = delete;

    // Empty when the exports may be called.
    const std::string& Error() const { return m_error; }

    decltype(&::InitDockPane) InitDockPane = nullptr;
    decltype(&::ExitDockPane) ExitDockPane = nullptr;
    decltype(&::GetVQVerAzodLibInterface) GetVQVerAzodLibInterface = nullptr;

private:
    template <class Function>
    void Find(Function& pfnExport, const char* pszName)
    {
        pfnExport =
            reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(m_hModule, pszName)));
        if (!pfnExport && m_error.empty())
            m_error = std::string("does not export ") + pszName;
    }

    HMODULE m_hModule;
    std::string m_error;
};

// A host built on the application framework passes its own window object to InitDockPane.
// Any other host passes this: a window handle at the one place where the library looks.
struct ParentWindowObject
{
    explicit ParentWindowObject(HWND hParent) : hWnd(hParent) {}

    char unread[VERAZOD_PARENT_HWND_OFFSET] = {};
    HWND hWnd;
};
