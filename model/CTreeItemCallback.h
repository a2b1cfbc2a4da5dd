#pragma once

#include <windows.h>

// Requests. "out" means that the argument is the address of the caller's variable.
enum : UINT
{
    TIC_SET_CURRENT = 0,     // non-zero sets the mark; a connection clears it on all its threads
    TIC_GET_KIND = 1,        // out: int
    TIC_GET_DRAW_STATE = 2,  // out: int
    TIC_SET_DRAW_STATE = 3,  // ignored by the current thread
    TIC_SET_DEBUG_ONLY = 4,  // like TIC_SET_CURRENT; calls the display before it returns
    TIC_GET_THREAD_ID = 5,   // out: DWORD; threads only
    TIC_GET_PARENT_ITEM = 6, // out: HTREEITEM; only threads that have a parent item
};

// Results. An unhandled request writes nothing and changes nothing.
enum : int
{
    TIC_HANDLED = 0,
    TIC_UNHANDLED = -1,
};

enum : int
{
    KIND_CONNECTION = 0,
    KIND_THREAD = 1,
};

enum : int
{
    DRAW_NORMAL = 0,
    DRAW_CURRENT = 1,
    DRAW_SELECTED = 2,
};

// The object behind a tree item. The tree knows it by these requests alone and never deletes it.
class CTreeItemCallback
{
public:
    virtual int Callback(UINT nCode, LPARAM lParam, LPARAM lReserved) = 0;

protected:
    CTreeItemCallback() = default;
    CTreeItemCallback(const CTreeItemCallback&) = delete; // its items hold its address
    CTreeItemCallback& operator=(const CTreeItemCallback&) = delete;
    ~CTreeItemCallback() = default;

    template <class T>
    static int Answer(LPARAM lOut, T value)
    {
        *reinterpret_cast<T*>(lOut) = value;
        return TIC_HANDLED;
    }
};
