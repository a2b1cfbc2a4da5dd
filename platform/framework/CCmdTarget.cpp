#include "platform/framework/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

constexpr MessageMapEntry NO_ENTRIES = {MapKind::End, 0, nullptr};
const MessageMap CCmdTarget::s_messageMap = {nullptr, &NO_ENTRIES};

bool CCmdTarget::CallHandler(MapKind kind, UINT nKey, WPARAM wParam, LPARAM lParam,
                             LRESULT& lResult)
{
    for (const MessageMap* pMap = GetMessageMap(); pMap; pMap = pMap->pBase)
    {
        for (const MessageMapEntry* pEntry = pMap->pEntries; pEntry->kind != MapKind::End; ++pEntry)
        {
            if (pEntry->nKey == nKey && pEntry->kind == kind)
            {
                lResult = pEntry->pfnCall(*this, wParam, lParam);
                return true;
            }
        }
    }
    return false;
}
