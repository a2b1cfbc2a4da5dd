#pragma once

#define IDC_THREAD_TREE 100

#define IDR_MAINFRAME 128 // the toolbar and its bitmap
#define IDB_TREE_IMAGES 310
#define IDR_THREAD_POPUP 312

#define ID_DEBUG_THIS_THREAD 32781
#define ID_SET_CURRENT_THREAD 32785
#define ID_DEBUG_ALL_THREADS 32788
