#pragma once

#include "platform/framework/CCmdTarget.h"

class CArchive;
class CView;

// The data behind one view. The two may be deleted in either order.
class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)

public:
    ~CDocument() override { RemoveView(); }

    virtual void Serialize(CArchive& ar) = 0;
    virtual BOOL OnNewDocument() { return TRUE; }

    void AddView(CView* pView);
    void RemoveView();

private:
    CView* m_pView = nullptr;
};
