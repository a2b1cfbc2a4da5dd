#pragma once

#include "platform/framework/CWnd.h"

class CWinThread : public CCmdTarget
{
public:
    // The thread's active window, or null. The object is good until the next call.
    CWnd* GetMainWnd();

private:
    CWnd m_wndActive;
};

// A library has exactly one, as a static object. Its InitInstance runs when the library is loaded,
// and FALSE from it makes the loading fail.
class CWinApp : public CWinThread
{
public:
    CWinApp();
    virtual BOOL InitInstance() { return TRUE; }
};
