// The stand-in host, as a program of its own.
#include "host/Snapshot.h"
#include "host/Utf8.h"
#include "tests/Desktop.h"

#include <commctrl.h>
#include <doctest.h>

#include <fstream>

namespace
{

// A missing file reads as empty. Text mode turns CR LF into the plain line feeds that the expected
// strings use.
std::string Contents(const char* pszPath)
{
    std::ifstream file(pszPath);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Runs the host with its output sent to a file and ends it on destruction, so a failed test leaves
// no host running. Each start empties the file, so its contents have to be checked before the next
// one.
class CHostProcess
{
public:
    explicit CHostProcess(const std::string& arguments)
    {
        // The handle must be inheritable, and CreateProcess must be told to pass handles on, or
        // the host couldn't write to the file.
        SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
        // Read sharing lets the test open the file even while a writer has it open. This copy of
        // the handle closes with the constructor; the host keeps its own.
        const UniqueHandle<HANDLE, ::CloseHandle> output(CreateFile(
            OUTPUT, GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr));
        STARTUPINFO startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = startup.hStdError = output.get();
        // CreateProcess takes the command line as a writable buffer, so a string literal won't do.
        std::string command = "host.exe " + arguments;
        PROCESS_INFORMATION started;
        REQUIRE(CreateProcess(nullptr, command.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS,
                              nullptr, nullptr, &startup, &started));
        // Closing the handle doesn't stop the thread. Only the process handle is needed, to wait
        // for the host and to end it.
        CloseHandle(started.hThread);
        m_process.reset(started.hProcess);
    }
    ~CHostProcess() { TerminateProcess(m_process.get(), 1); }

    DWORD WaitForExitCode() const
    {
        DWORD dwCode = 0;
        REQUIRE(WaitFor([&] {
            return GetExitCodeProcess(m_process.get(), &dwCode) && dwCode != STILL_ACTIVE;
        }));
        return dwCode;
    }

    static constexpr char OUTPUT[] = "host-output.txt";

private:
    UniqueHandle<HANDLE, ::CloseHandle> m_process;
};

} // namespace

TEST_CASE("the host names a missing DLL or export, and fails")
{
    // The second library does load, so the host gets as far as looking for the export.
    const std::pair<std::string, std::string> cases[] = {
        {"absent.dll", "error: absent.dll could not be loaded (Windows error 126)\n"},
        {"kernel32.dll", "error: kernel32.dll does not export InitDockPane\n"},
    };
    for (const auto& [file, message] : cases)
    {
        // The temporary process object is gone at the end of this statement, before the output is
        // read.
        CHECK(CHostProcess("--library " + file).WaitForExitCode() == 1);
        CHECK(Contents(CHostProcess::OUTPUT) == message);
    }
}

TEST_CASE("unattended, the host plays its scene, prints the tree and saves a screenshot")
{
    // A picture from an earlier run would otherwise satisfy the last check.
    DeleteFile("host.png");
    CHECK(CHostProcess("--snapshot host.png").WaitForExitCode() == 0);
    CHECK(Contents(CHostProcess::OUTPUT) == "gdbserver-demo board1 stopped\n"
                                            "  thread[1]:1234 \n"
                                            "    stopped at main.c:42\n"
                                            "  thread[2]:1235 \n"
                                            "    等待互斥锁\n"
                                            "  thread[4]:1237 \n"
                                            "gdbserver-gateway board2 connected\n"
                                            "  thread[1]:801 \n"
                                            "    running\n"
                                            "  thread[2]:802 \n");
    CHECK(Contents("host.png").starts_with("\x89PNG"));
}

TEST_CASE("the host bears the pane's title, lists the command that a click sends, and closes")
{
    const CHostProcess host("");
    HWND hWnd = nullptr;
    // The window can be there before its tree is filled, so the wait also asks for a second row,
    // which the click needs.
    REQUIRE(WaitFor([&] {
        hWnd = FindWindowW(L"StandInHost", L"线程信息");
        return hWnd && TreeView_GetCount(FindTree(hWnd)) > 1;
    }));

    // The second row is the first thread.
    const HWND hTree = FindTree(hWnd);
    const int cyRow = TreeView_GetItemHeight(hTree);
    SetWindowPos(hWnd, HWND_TOPMOST, 600, 20, 0, 0, SWP_NOSIZE); // clear of this program's window
    // With rows 18 pixels high, y runs from 18 to 36, and the click lands at 27, the middle of the
    // second row.
    SendMouse(Mouse::DoubleClick, CentreOnScreen(hTree, {80, cyRow, 80, 2 * cyRow}));
    // The count first: across processes, a line that arrives while it is being read comes back
    // empty.
    REQUIRE(WaitFor([&] { return SendDlgItemMessageW(hWnd, 1, LB_GETCOUNT, 0, 0) > 1; }));
    wchar_t szLine[128] = {};
    SendDlgItemMessageW(hWnd, 1, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(szLine));
    CHECK(ToUtf8(szLine) == "thread 1234: set as current thread");

    // Posted rather than sent, so the test doesn't block while the host closes; the wait below has
    // a deadline.
    PostMessage(hWnd, WM_CLOSE, 0, 0);
    CHECK(host.WaitForExitCode() == 0);
}
