// Message maps: constant tables that name a class's handlers and chain to its base class's table.
#pragma once

#include <windows.h>

class CCmdTarget;
class CCmdUI;

enum class MapKind
{
    End,
    Message,       // key: the message
    Command,       // key: the command id
    UpdateCommand, // key: the command id; never sent, because this layer disables no command
    Reflected,     // key: the code of a notification that the window sent to its parent
};

struct MessageMapEntry
{
    MapKind kind;
    UINT nKey;
    LRESULT (*pfnCall)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);
};

struct MessageMap
{
    const MessageMap* pBase;
    const MessageMapEntry* pEntries;
};

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const MessageMap s_messageMap;                                                          \
    const MessageMap* GetMessageMap() const override                                               \
    {                                                                                              \
        return &s_messageMap;                                                                      \
    }

// The entries stand inside the member's initialiser, and so may call protected handlers.
// clang-format off
#define BEGIN_MESSAGE_MAP(Class, Base)                                                             \
    const MessageMap Class::s_messageMap = {&Base::s_messageMap, [] {                              \
        using ThisClass [[maybe_unused]] = Class;                                                  \
        static constexpr MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                          \
            {MapKind::End, 0, nullptr}};                                                           \
        return entries;                                                                            \
    }()};
// clang-format on

// The body sees self, wParam and lParam, and may set lResult. A handler can delete its object, so
// nothing may use self after the call.
#define MESSAGE_MAP_ENTRY(kind, key, ...)                                                          \
    {MapKind::kind, static_cast<UINT>(key),                                                        \
     [](CCmdTarget& target, [[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam) {      \
         auto& self = static_cast<ThisClass&>(target);                                             \
         LRESULT lResult = 0;                                                                      \
         __VA_ARGS__;                                                                              \
         return lResult;                                                                           \
     }},

#define ON_COMMAND(id, Handler) MESSAGE_MAP_ENTRY(Command, id, self.Handler())
#define ON_UPDATE_COMMAND_UI(id, Handler)                                                          \
    MESSAGE_MAP_ENTRY(UpdateCommand, id, self.Handler(reinterpret_cast<CCmdUI*>(lParam)))
#define ON_NOTIFY_REFLECT(code, Handler)                                                           \
    MESSAGE_MAP_ENTRY(Reflected, code, self.Handler(reinterpret_cast<NMHDR*>(lParam), &lResult))

#define ON_WM_CREATE()                                                                             \
    MESSAGE_MAP_ENTRY(Message, WM_CREATE,                                                          \
                      lResult = self.OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam)))
#define ON_WM_DESTROY() MESSAGE_MAP_ENTRY(Message, WM_DESTROY, self.OnDestroy())
#define ON_WM_NOTIFYFORMAT()                                                                       \
    MESSAGE_MAP_ENTRY(Message, WM_NOTIFYFORMAT, lResult = self.OnNotifyFormat())
#define ON_WM_PAINT() MESSAGE_MAP_ENTRY(Message, WM_PAINT, self.OnPaint())
#define ON_WM_SIZE()                                                                               \
    MESSAGE_MAP_ENTRY(Message, WM_SIZE, self.OnSize(wParam, LOWORD(lParam), HIWORD(lParam)))
#define ON_WM_ERASEBKGND()                                                                         \
    MESSAGE_MAP_ENTRY(Message, WM_ERASEBKGND, CDC dc(reinterpret_cast<HDC>(wParam));               \
                      lResult = self.OnEraseBkgnd(&dc))

#define ON_MOUSE_MESSAGE(message, Handler)                                                         \
    MESSAGE_MAP_ENTRY(Message, message, self.Handler(wParam, CPoint::Unpack(lParam)))
#define ON_WM_MOUSEMOVE() ON_MOUSE_MESSAGE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() ON_MOUSE_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONDBLCLK() ON_MOUSE_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
