// The two exports that build the pane and take it away.
#include "interface/VQ_VerAzod.h"
#include "shell/CMainFrame.h"
#include "shell/CVQ_VerAzod_linuxApp.h"
#include "shell/CVQ_VerAzod_linuxDoc.h"
#include "shell/CVQ_VerAzod_linuxView.h"

#include <cstring>

namespace
{

// "线程信息" (thread information) in code page 936.
constexpr char PANE_TITLE[] = "\xCF\xDF\xB3\xCC\xD0\xC5\xCF\xA2";

// What these mean is the host's business.
constexpr int PANE_KIND = 3;
constexpr int PANE_VALUE = 212;
constexpr int PANE_FLAG = 1;

std::unique_ptr<CMainFrame> g_pMainFrame;
std::unique_ptr<CVQ_VerAzod_linuxDoc> g_pDoc;

// The object comes from the host's copy of the framework, so none of our classes describes it.
HWND WindowOfHostObject(const void* pHostWnd)
{
    HWND hWnd = nullptr;
    if (pHostWnd)
        std::memcpy(&hWnd, static_cast<const char*>(pHostWnd) + VERAZOD_PARENT_HWND_OFFSET,
                    sizeof hWnd);
    return hWnd;
}

void DeletePane()
{
    g_pDoc.reset();
    g_pMainFrame.reset();
}

void CreatePane(const CWnd& parent)
{
    auto pDoc = std::make_unique<CVQ_VerAzod_linuxDoc>();
    CCreateContext context = {RUNTIME_CLASS(CVQ_VerAzod_linuxView), pDoc.get()};

    g_pMainFrame = std::make_unique<CMainFrame>();
    if (!g_pMainFrame->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), &parent, 0,
                              &context))
    {
        g_pMainFrame.reset();
        return;
    }
    g_pMainFrame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    pDoc->OnNewDocument();
    g_pMainFrame->SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    g_pDoc = std::move(pDoc);
}

void Describe(DockPaneInfo& info)
{
    const CWnd* pMainWnd = theApp.GetMainWnd();
    info = {};
    info.nKind = PANE_KIND;
    info.pszTitle = PANE_TITLE;
    info.hWndMain = pMainWnd ? pMainWnd->m_hWnd : nullptr;
    info.nValue = PANE_VALUE;
    info.nFlag = PANE_FLAG;
}

} // namespace

void __cdecl InitDockPane(const void* pParentWnd, DockPaneInfo* pInfo)
{
    const AFX_MAINTAIN_STATE2 moduleState(AfxGetStaticModuleState());

    // A pane whose windows went with their parent is no pane any more.
    if (g_pMainFrame && !g_pMainFrame->m_hWnd)
        DeletePane();

    const CWnd parent(WindowOfHostObject(pParentWnd));
    if (!g_pMainFrame && ::IsWindow(parent.m_hWnd))
        CreatePane(parent);
    if (pInfo)
        Describe(*pInfo);
}

void __cdecl ExitDockPane()
{
    const AFX_MAINTAIN_STATE2 moduleState(AfxGetStaticModuleState());
    DeletePane();
}
