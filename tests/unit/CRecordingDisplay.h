/*
 * Takes the place of a tree control, so that tests can check which calls the model makes and what
 * tree results. Inserting hands out rising numbers, cast to HTREEITEM, and removing takes the
 * item's whole branch with it. Each call is logged with the number it concerns, and TakeCalls
 * empties the log. Items keep a plain pointer to the model object, through which DrawStates and
 * Object reach back into it, so that object must live as long as its item is used.
 */
#pragma once

#include "display/CDisplayIF.h"
#include "model/CTreeItemCallback.h"

#include <doctest.h>

#include <map>
#include <string>
#include <utility>

// A display that keeps its tree in memory and logs every call. Items are numbered from 1.
class CRecordingDisplay final : public CDisplayIF
{
public:
    HTREEITEM InsertTargetItem(LPCSTR pszText, CTreeItemCallback* pData) override
    {
        return Insert("target", pszText, pData, nullptr);
    }
    HTREEITEM InsertThreadItem(LPCSTR pszText, CTreeItemCallback* pData, HTREEITEM hParent) override
    {
        return Insert("thread", pszText, pData, hParent);
    }
    HTREEITEM InsertStateItem(LPCSTR pszText, CTreeItemCallback* pData, HTREEITEM hParent) override
    {
        return Insert("state", pszText, pData, hParent);
    }
    BOOL RemoveItem(HTREEITEM hItem) override
    {
        // Logged once for the whole branch; Erase takes the children without a line of their own.
        Log("remove", Number(hItem));
        REQUIRE(m_items.contains(Number(hItem)));
        Erase(Number(hItem));
        return TRUE;
    }
    BOOL SetItemLabel(HTREEITEM hItem, LPCSTR pszText) override
    {
        Log("label", Number(hItem));
        m_items.at(Number(hItem)).text = pszText;
        return TRUE;
    }
    BOOL ExpandBranch(HTREEITEM hItem) override
    {
        Log("expand", Number(hItem));
        return TRUE;
    }

    // The calls since the last time this was asked.
    std::string TakeCalls() { return std::exchange(m_calls, {}); }

    std::string Tree(int nParent = 0, const std::string& indent = "") const
    {
        std::string text;
        for (const auto& [nItem, item] : m_items)
        {
            if (item.nParent == nParent)
                text += indent + item.text + "\n" + Tree(nItem, indent + "  ");
        }
        return text;
    }

    // Each item's draw state as one digit, in the order of insertion.
    std::string DrawStates() const
    {
        std::string states;
        for (const auto& [nItem, item] : m_items)
        {
            // An object that doesn't answer leaves -1, which then shows in the result.
            int nState = -1;
            item.pData->Callback(TIC_GET_DRAW_STATE, reinterpret_cast<LPARAM>(&nState), 0);
            states += std::to_string(nState);
        }
        return states;
    }

    CTreeItemCallback& Object(int nItem) const { return *m_items.at(nItem).pData; }

    bool m_bRefuseInserts = false;

private:
    struct Item
    {
        std::string text;
        CTreeItemCallback* pData;
        int nParent;
    };

    static int Number(HTREEITEM hItem) { return reinterpret_cast<int>(hItem); }

    void Log(const char* pszCall, int nItem)
    {
        m_calls += (m_calls.empty() ? "" : ", ") + (pszCall + (" " + std::to_string(nItem)));
    }

    HTREEITEM Insert(const char* pszKind, LPCSTR pszText, CTreeItemCallback* pData,
                     HTREEITEM hParent)
    {
        // A refused item is logged as 0, gets a null handle and uses up no number.
        const int nItem = m_bRefuseInserts ? 0 : ++m_nLastItem;
        Log(pszKind, nItem);
        if (nItem)
            m_items[nItem] = {pszText, pData, Number(hParent)};
        return reinterpret_cast<HTREEITEM>(nItem);
    }

    void Erase(int nItem)
    {
        // A child is inserted after its parent and so has a higher number, which makes it enough
        // to search upwards. Numbers are walked instead of the map, since the recursion erases
        // from it.
        for (int nChild = nItem + 1; nChild <= m_nLastItem; ++nChild)
        {
            if (m_items.contains(nChild) && m_items[nChild].nParent == nItem)
                Erase(nChild);
        }
        m_items.erase(nItem);
    }

    std::map<int, Item> m_items;
    int m_nLastItem = 0;
    std::string m_calls;
};
