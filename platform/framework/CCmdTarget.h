#pragma once

#include "platform/framework/CObject.h"
#include "platform/framework/MessageMap.h"

// An object with a message map.
class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

protected:
    static const MessageMap s_messageMap;
    virtual const MessageMap* GetMessageMap() const { return &s_messageMap; }

    // Runs the handler of the most derived class that has one; false if none has. The object may
    // be gone when this returns true.
    bool CallHandler(MapKind kind, UINT nKey, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
};
