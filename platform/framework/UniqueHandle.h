#pragma once

#include <memory>
#include <type_traits>

template <auto Release>
struct HandleReleaser
{
    void operator()(auto hHandle) const { Release(hHandle); }
};

// The one owner of a Win32 handle, as in UniqueHandle<HMENU, ::DestroyMenu>.
template <class Handle, auto Release>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleReleaser<Release>>;
