#pragma once

#include "platform/framework/CWnd.h"
#include "platform/framework/ModuleState.h"
#include "platform/framework/UniqueHandle.h"

#include <optional>

// Owns a menu that it loaded, and borrows a submenu.
class CMenu
{
public:
    BOOL LoadMenu(UINT nID)
    {
        m_hMenu = ::LoadMenu(AfxGetInstanceHandle(), MAKEINTRESOURCE(nID));
        m_loaded.reset(m_hMenu);
        return m_hMenu != nullptr;
    }

    // Good while this menu lives.
    std::optional<CMenu> GetSubMenu(int nPos) const
    {
        CMenu popup;
        popup.m_hMenu = ::GetSubMenu(m_hMenu, nPos);
        return popup.m_hMenu ? std::optional(std::move(popup)) : std::nullopt;
    }

    // Runs a message loop until the menu closes; the chosen command is posted to the owner.
    void TrackPopupMenu(UINT nFlags, int x, int y, const CWnd* pOwner) const
    {
        ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pOwner->m_hWnd, nullptr);
    }

private:
    HMENU m_hMenu = nullptr;
    UniqueHandle<HMENU, ::DestroyMenu> m_loaded;
};
