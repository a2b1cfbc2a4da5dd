#pragma once

#include "platform/framework/CWinApp.h"

// Lives from the library's loading to its unloading, with or without a pane.
class CVQ_VerAzod_linuxApp : public CWinApp
{
public:
    BOOL InitInstance() override;
};

extern CVQ_VerAzod_linuxApp theApp;
