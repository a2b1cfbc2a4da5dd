// The model, driven through the host's table and seen through a recording display.
#include "interface/HostCallback.h"
#include "model/CTargetConnectionMgr.h"
#include "tests/unit/CRecordingDisplay.h"

namespace
{

struct Model
{
    // The registry is global and shared by the tests that use this fixture. It takes connections
    // only while it has a display, so SetDisplay comes before any Connect.
    Model()
    {
        GetVQVerAzodLibInterface(&lib, nullptr);
        g_connectionMgr.SetDisplay(&display);
    }
    // Runs before the display member is destroyed, and drops the connections, so that the next
    // test starts with an empty registry.
    ~Model() { g_connectionMgr.ForgetDisplay(&display); }

    // A name of 260 bytes fills its field and has no terminator.
    DWORD Connect(const std::string& project = "p", const std::string& description = "d",
                  int nState = 0)
    {
        // std::string::copy writes no terminator, so the zeroed record supplies it for names of up
        // to 259 bytes.
        DbgTargetDesc desc = {};
        project.copy(desc.szProject, sizeof desc.szProject);
        description.copy(desc.szDescription, sizeof desc.szDescription);
        return lib.AddConnection(1, &desc, nState);
    }

    DWORD ConnectWithThreads(std::initializer_list<DWORD> threadIds)
    {
        const DWORD h = Connect();
        for (const DWORD dwId : threadIds)
            lib.AddThread(h, dwId, 0);
        display.TakeCalls();
        return h;
    }

    int Send(int nItem, UINT nCode, LPARAM lParam)
    {
        return display.Object(nItem).Callback(nCode, lParam, 0);
    }

    // Answer 1 stands for an unknown connection in each of these six functions. An unknown thread
    // in a known connection answers 0 instead.
    void CheckUnknown(DWORD h)
    {
        CHECK(lib.SetConnectionState(h, 1) == 1);
        CHECK(lib.AddThread(h, 9, 0) == 1);
        CHECK(lib.SetThreadState(h, 5, 0, "x") == 1);
        CHECK(lib.SetCurrentThread(h, 5) == 1);
        CHECK(lib.RemoveThread(h, 5) == 1);
        CHECK(lib.RemoveConnection(h) == 1);
    }

    CRecordingDisplay display;
    VerAzodLibInterface lib = {};
};

} // namespace

TEST_CASE("each request for the table replaces the callback, also with no table to fill")
{
    const VerAzodHostCallback pfnAccept = [](int, DWORD, int) { return 0; };
    GetVQVerAzodLibInterface(nullptr, pfnAccept);
    CHECK((g_pfnHostCallback == pfnAccept));

    VerAzodLibInterface lib = {};
    GetVQVerAzodLibInterface(&lib, nullptr);
    CHECK((g_pfnHostCallback == nullptr));
    CHECK(lib.Reserved() == 0);
}

TEST_CASE("a connection's label is filled from its names and its state")
{
    const std::string longest(259, 'x');
    // The names aren't escaped, and the order of filling shows: in the project name
    // a{STATE}b{DESC} both marks are still filled, giving astoppedbd, while {PRJ} in either name
    // and {DESC} in the description stay as they are. Marks are case-sensitive. The states 2 and
    // -1 have no text, and a name without a terminator counts as empty.
    const struct
    {
        std::string project, description;
        int nState;
        std::string label;
    } cases[] = {
        {"demo", "board1", 0, "gdbserver-demo board1 connected"},
        {"", "", 1, "gdbserver-  stopped"},
        {"p", "d", 2, "gdbserver-p d "},
        {"p", "d", -1, "gdbserver-p d "},
        {"a{STATE}b{DESC}", "d", 1, "gdbserver-astoppedbd d stopped"},
        {"p{TCTYPE}{PRJ}", "{PRJ}{DESC}{state}", 0,
         "gdbserver-p{TCTYPE}{PRJ} {PRJ}{DESC}{state} connected"},
        {"%s%n", "\xCF\xDF\xB3\xCC", 0, "gdbserver-%s%n \xCF\xDF\xB3\xCC connected"},
        // In code page 936 this brace is the second half of a character.
        {"\xB0{STATE}", "d", 0, "gdbserver-\xB0{STATE} d connected"},
        {longest, longest, 0, "gdbserver-" + longest + " " + longest + " connected"},
        {longest + "x", "d", 0, "gdbserver- d connected"},
        {"p", longest + "x", 0, "gdbserver-p  connected"},
    };
    for (const auto& c : cases)
    {
        Model model;
        CHECK(model.Connect(c.project, c.description, c.nState) != 0);
        CHECK(model.display.Tree() == c.label + "\n");
    }
}

TEST_CASE_FIXTURE(Model, "connections are added, relabelled and removed independently")
{
    const DWORD hFirst = Connect();
    // Without a description record both names are empty, which leaves two spaces in the label.
    const DWORD hSecond = lib.AddConnection(0, nullptr, 0);
    CHECK(display.TakeCalls() == "target 1, expand 1, target 2, expand 2");

    CHECK(lib.SetConnectionState(hFirst, 1) == 0);
    CHECK(display.TakeCalls() == "label 1, expand 1");
    CHECK(display.Tree() == "gdbserver-p d stopped\n"
                            "gdbserver-  connected\n");

    // The thread becomes item 3, below item 2. Removing the connection is still a single call, as
    // the display drops the whole branch.
    lib.AddThread(hSecond, 5, 0);
    display.TakeCalls();
    CHECK(lib.RemoveConnection(hSecond) == 0);
    CheckUnknown(hSecond);
    CheckUnknown(0);
    CHECK(display.TakeCalls() == "remove 2");
    CHECK(display.Tree() == "gdbserver-p d stopped\n");
}

TEST_CASE_FIXTURE(Model, "threads are numbered per connection, and no number is used twice")
{
    // The second 5 is ignored. Thread 5 is item 2 and number 1, 0xFFFFFFFF is item 3 and number 2.
    // When 5 comes back it is item 4 and number 3, as number 1 isn't given out again.
    const DWORD h = ConnectWithThreads({5, 5, 0xFFFFFFFF});
    CHECK(lib.RemoveThread(h, 5) == 0);
    CHECK(lib.AddThread(h, 5, 3) == 0);
    CHECK(display.TakeCalls() == "remove 2, thread 4, expand 1");
    ConnectWithThreads({5});
    CHECK(display.Tree() == "gdbserver-p d connected\n"
                            "  thread[2]:-1 \n"
                            "  thread[3]:5 \n"
                            "gdbserver-p d connected\n"
                            "  thread[1]:5 \n");
}

TEST_CASE_FIXTURE(Model, "an unknown or repeated thread id returns 0 and changes nothing")
{
    const DWORD h = ConnectWithThreads({5});
    // With thread 5 current, the failed attempt to mark thread 6 has to leave the mark where it
    // is, hence the final 1 in the draw states.
    lib.SetCurrentThread(h, 5);
    display.TakeCalls();
    CHECK(lib.AddThread(h, 5, 0) == 0);
    CHECK(lib.RemoveThread(h, 6) == 0);
    CHECK(lib.SetThreadState(h, 6, 0, "x") == 0);
    CHECK(lib.SetCurrentThread(h, 6) == 0);
    CHECK(display.TakeCalls() == "");
    CHECK(display.DrawStates() == "01");
}

TEST_CASE_FIXTURE(Model, "the state item comes and goes with the state text, which arrives whole")
{
    const DWORD h = ConnectWithThreads({5});
    const std::string longText(4000, 's');
    // Item 1 is the connection, 2 the thread, and the state text gets a new number each time it
    // reappears. Each step relabels the thread and expands the connection, but the thread is
    // expanded only while it has a state item below it. Null counts as an empty text.
    const struct
    {
        const char* pszText;
        std::string calls;
    } steps[] = {
        {"%s%n {TID} \xCF\xDF", "label 2, state 3, expand 1, expand 3"},
        {longText.c_str(), "label 2, label 3, expand 1, expand 3"},
        {"", "label 2, remove 3, expand 1"},
        {"", "label 2, expand 1"},
        {"again", "label 2, state 4, expand 1, expand 4"},
        {nullptr, "label 2, remove 4, expand 1"},
        {"last", "label 2, state 5, expand 1, expand 5"},
    };
    for (const auto& step : steps)
    {
        CHECK(lib.SetThreadState(h, 5, 7, step.pszText) == 0);
        CHECK(display.TakeCalls() == step.calls);
        const std::string text = step.pszText ? step.pszText : "";
        CHECK(display.Tree() == "gdbserver-p d connected\n  thread[1]:5 \n" +
                                    (text.empty() ? "" : "    " + text + "\n"));
    }
    lib.RemoveThread(h, 5);
    CHECK(display.TakeCalls() == "remove 5, remove 2");
}

TEST_CASE_FIXTURE(Model, "the current mark moves within one connection and outranks the selection")
{
    // Items 1 to 3 are this connection and its threads, 4 and 5 the other connection and its
    // thread. In the draw states, 1 is current and 2 is selected.
    const DWORD h = ConnectWithThreads({0xFFFFFFFF, 1});
    lib.SetCurrentThread(ConnectWithThreads({1}), 1);
    Send(2, TIC_SET_DRAW_STATE, DRAW_SELECTED);
    CHECK(display.DrawStates() == "02001");
    display.TakeCalls();

    CHECK(lib.SetCurrentThread(h, 1) == 0);
    CHECK(display.TakeCalls() == "label 3, expand 1, label 2, expand 1"); // unsigned id order
    // Accepted with 0, but a current thread still reports 1. Item 2 lost its selected state when
    // the mark moved.
    CHECK(Send(3, TIC_SET_DRAW_STATE, DRAW_SELECTED) == 0);
    CHECK(display.DrawStates() == "00101");

    // Sent to a connection, this takes the mark from its threads, while the other connection keeps
    // its own. Sent to a thread, as next, it answers 0 and marks nothing.
    CHECK(Send(1, TIC_SET_CURRENT, 1) == 0);
    CHECK(display.DrawStates() == "00001");
    CHECK(Send(2, TIC_SET_CURRENT, 1) == 0);
    CHECK(Send(1, TIC_SET_DRAW_STATE, 7) == 0);
    CHECK(display.DrawStates() == "71001");
    CHECK(display.TakeCalls() == "");
}

TEST_CASE_FIXTURE(Model, "the debug-only mark is a suffix that the connection clears")
{
    ConnectWithThreads({5, 6});
    const std::string unmarked = display.Tree();
    CHECK(Send(3, TIC_SET_DEBUG_ONLY, 1) == 0);
    CHECK(display.Tree() == "gdbserver-p d connected\n"
                            "  thread[1]:5 \n"
                            "  thread[2]:6  (Debug this only)\n");
    // The value is 1 here too, but a connection takes the code as an order to clear the mark from
    // its threads.
    CHECK(Send(1, TIC_SET_DEBUG_ONLY, 1) == 0);
    CHECK(display.Tree() == unmarked);
}

TEST_CASE_FIXTURE(Model, "objects answer the questions of their kind and write nothing otherwise")
{
    lib.SetThreadState(ConnectWithThreads({1234}), 1234, 0, "running");
    // No connection owns this thread. It is asked only code 6, which a thread inside a connection
    // answers and this one can't.
    CThreadInfo orphan(1, 1, 0);
    CTreeItemCallback& connection = display.Object(1);
    CTreeItemCallback& thread = display.Object(2);
    // A thread's item and its state item share one object, so item 3 needs no cases of its own.
    CHECK(&display.Object(3) == &thread);

    constexpr int UNTOUCHED = 99;
    const struct
    {
        CTreeItemCallback& object;
        UINT nCode;
        int nAnswer;
    } cases[] = {
        {connection, 1, 0},
        {connection, 5, UNTOUCHED},
        {connection, 6, UNTOUCHED},
        {connection, 7, UNTOUCHED},
        {connection, ~0u, UNTOUCHED},
        {thread, 1, 1},
        {thread, 5, 1234},
        {thread, 6, 1},
        {thread, 7, UNTOUCHED},
        {thread, ~0u, UNTOUCHED},
        {orphan, 6, UNTOUCHED},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.nCode);
        int nAnswer = UNTOUCHED;
        // A result of 0 goes with a written answer, -1 with an untouched one.
        CHECK(c.object.Callback(c.nCode, reinterpret_cast<LPARAM>(&nAnswer), 0) ==
              (c.nAnswer == UNTOUCHED ? -1 : 0));
        CHECK(nAnswer == c.nAnswer);
    }
}

TEST_CASE_FIXTURE(Model, "an item that the display refused is inserted at the next refresh")
{
    display.m_bRefuseInserts = true;
    const DWORD h = Connect();
    display.m_bRefuseInserts = false;
    lib.SetConnectionState(h, 1);

    // Both the thread and its state text are refused, so one refresh has to insert the two, parent
    // first.
    display.m_bRefuseInserts = true;
    lib.AddThread(h, 5, 0);
    lib.SetThreadState(h, 5, 0, "running");
    display.m_bRefuseInserts = false;
    lib.SetCurrentThread(h, 5);
    CHECK(display.Tree() == "gdbserver-p d stopped\n"
                            "  thread[1]:5 \n"
                            "    running\n");
}

TEST_CASE_FIXTURE(Model, "a registry that loses its display drops its connections silently")
{
    const DWORD h = ConnectWithThreads({5});
    const CRecordingDisplay other;
    // A display that isn't the registry's own is ignored, so the connection stays.
    g_connectionMgr.ForgetDisplay(&other);
    CHECK(g_connectionMgr.Find(h));

    g_connectionMgr.ForgetDisplay(&display);
    CheckUnknown(h);
    CHECK(Connect() == 0);
    CHECK(display.TakeCalls() == "");
}

TEST_CASE("a registry that is destroyed makes no display call")
{
    CRecordingDisplay display;
    {
        // A registry apart from the global one, so that the block decides when it ends. The
        // display is declared outside and can still be asked afterwards.
        CTargetConnectionMgr registry;
        registry.SetDisplay(&display);
        registry.Find(registry.Add(0, nullptr, 0))->AddThread(5, 0);
        display.TakeCalls();
    }
    CHECK(display.TakeCalls() == "");
}
