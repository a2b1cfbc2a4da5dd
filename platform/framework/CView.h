#pragma once

#include "platform/framework/CWnd.h"

class CDocument;

// Tells a frame, as its window is created, which view to build and for which document.
struct CCreateContext
{
    const CRuntimeClass* m_pNewViewClass; // derived from CView
    CDocument* m_pCurrentDoc;
};

// The window that fills a frame. It deletes itself when its window is gone.
class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)

protected:
    ~CView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override { delete this; }
    virtual void OnDraw(CDC* pDC) = 0;

    int OnCreate(CREATESTRUCT* pCreate);
    // Message maps name the 8-bit notifications, though every tied window is a wide one.
    LRESULT OnNotifyFormat() { return NFR_ANSI; }
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
