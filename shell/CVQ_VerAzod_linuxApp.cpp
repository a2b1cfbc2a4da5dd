/*
 * Defines the global application object, whose start-up always reports success.
 */
#include "shell/CVQ_VerAzod_linuxApp.h"

CVQ_VerAzod_linuxApp theApp;

BOOL CVQ_VerAzod_linuxApp::InitInstance()
{
    CWinApp::InitInstance();
    return TRUE;
}
