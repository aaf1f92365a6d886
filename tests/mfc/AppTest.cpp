/*
 * Exercises the framework's per-module state: running an application through attach and detach,
 * switching and searching module handles, routing message boxes through a hook, nesting wait
 * cursors and clearing temporary window objects at idle time. Much of that state outlives a single
 * test, so what is changed gets put back by a fixture, a scope or an explicit call. CRecordingApp
 * keeps the counts and handles that the attach tests read after each step.
 */
#include "MfcTestIds.h"
#include "MfcTestSupport.h"

namespace {

class CRecordingApp : public CWinApp {
public:
    explicit CRecordingApp(LPCSTR name) : CWinApp(name) {}
    BOOL InitInstance() override {
        ++inits;
        instanceSeen = AfxGetInstanceHandle();
        resourceSeen = AfxGetResourceHandle();
        // Thrown after the recording, so the count and the handles are set even when the start
        // fails.
        if (throwOnInit) AfxThrowResourceException();
        return answer;
    }
    int ExitInstance() override {
        ++exits;
        return CWinApp::ExitInstance();
    }
    BOOL answer = TRUE;
    bool throwOnInit = false;
    int inits = 0;
    int exits = 0;
    HINSTANCE instanceSeen = NULL;
    HINSTANCE resourceSeen = NULL;
};

// Runs the module's attach and detach against a test application, leaving the module as it was.
class ModuleAttachTest : public ::testing::Test {
protected:
    // Copies the whole state structure, so that TearDown can undo what the attach and UseApp wrote
    // into it. By then the test's local application is gone, and the module must not keep pointing
    // at it.
    void SetUp() override { saved = *AfxGetStaticModuleState(); }
    void TearDown() override { *AfxGetStaticModuleState() = saved; }
    // Makes app the module's current application. This comes before the attach, which then starts
    // that application.
    void UseApp(CWinApp* app) { AfxGetStaticModuleState()->m_pCurrentWinApp = app; }
    AFX_MODULE_STATE saved = {};
};

} // namespace

TEST_F(ModuleAttachTest, AttachRunsInitInstanceWithTheHandlesAndDetachExitInstanceOnce) {
    CRecordingApp app("RecordingApp");
    UseApp(&app);
    HINSTANCE module = ::GetModuleHandleA(NULL);
    ASSERT_TRUE(AfxModuleAttach(module));
    EXPECT_EQ(1, app.inits);
    EXPECT_EQ(module, app.instanceSeen);
    EXPECT_EQ(module, app.resourceSeen);
    EXPECT_EQ(module, app.m_hInstance);
    EXPECT_EQ(&app, AfxGetApp());
    EXPECT_STREQ("RecordingApp", AfxGetAppName());
    EXPECT_EQ(0, app.exits);
    AfxModuleDetach();
    EXPECT_EQ(1, app.exits);
    AfxModuleDetach();
    EXPECT_EQ(1, app.exits) << "a second detach does not exit again";
}

TEST_F(ModuleAttachTest, AFailedInitInstanceFailsTheAttach) {
    struct Case {
        const char* what;
        BOOL answer;
        bool throws;
    };
    // The throwing case answers TRUE, so just the exception can make that attach fail.
    for (const Case& c : {Case{"FALSE", FALSE, false}, Case{"an exception", TRUE, true}}) {
        CRecordingApp app(NULL);
        app.answer = c.answer;
        app.throwOnInit = c.throws;
        UseApp(&app);
        EXPECT_FALSE(AfxModuleAttach(::GetModuleHandleA(NULL))) << c.what;
        EXPECT_EQ(1, app.exits) << c.what << ": ExitInstance cleans up after the failed start";
        AfxModuleDetach();
        EXPECT_EQ(1, app.exits) << c.what << ": the detach that follows does not exit again";
        EXPECT_STRNE("", app.m_pszAppName) << "named after the module when constructed without a name";
        // TearDown runs once, after both passes, but app is destroyed at the end of each pass, so
        // these two fields are put back here.
        UseApp(saved.m_pCurrentWinApp);
        AfxGetStaticModuleState()->m_lpszCurrentAppName = saved.m_lpszCurrentAppName;
    }
}

TEST(ModuleState, ManageStateSwitchesHandlesForTheScope) {
    AFX_MODULE_STATE* own = AfxGetStaticModuleState();
    EXPECT_EQ(own, AfxGetModuleState());
    HINSTANCE instance = AfxGetInstanceHandle();
    EXPECT_EQ(::GetModuleHandleA(NULL), instance) << "before any attach, the module holding the code";

    // Apart from the instance handle everything stays zero, so the checks below see the fallbacks:
    // no application, and the instance handle in place of a resource handle. kernel32.dll is
    // already loaded in a Win32 process, so its handle needs no loading or freeing.
    AFX_MODULE_STATE other = {};
    other.m_hCurrentInstanceHandle = ::GetModuleHandleA("kernel32.dll");
    {
        AFX_MANAGE_STATE(&other);
        EXPECT_EQ(&other, AfxGetModuleState());
        EXPECT_EQ(other.m_hCurrentInstanceHandle, AfxGetInstanceHandle());
        EXPECT_EQ(other.m_hCurrentInstanceHandle, AfxGetResourceHandle()) << "the instance unless set";
        EXPECT_EQ(nullptr, AfxGetApp());
        {
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            EXPECT_EQ(instance, AfxGetInstanceHandle());
        }
        EXPECT_EQ(&other, AfxGetModuleState()) << "inner scopes restore the outer state";
    }
    EXPECT_EQ(own, AfxGetModuleState());
    EXPECT_EQ(instance, AfxGetInstanceHandle());
}

TEST(ModuleState, ResourceHandleAndFinding) {
    HINSTANCE saved = AfxGetResourceHandle();
    HINSTANCE kernel = ::GetModuleHandleA("kernel32.dll");
    // kernel32.dll serves as a resource module without the test dialog. The search then finds the
    // dialog in the instance, and for 1234, which neither module has, it hands back the resource
    // handle.
    AfxSetResourceHandle(kernel);
    EXPECT_EQ(kernel, AfxGetResourceHandle());
    EXPECT_EQ(AfxGetInstanceHandle(), AfxFindResourceHandle(MAKEINTRESOURCEA(IDD_MFC_TEST), RT_DIALOG))
        << "the instance holds what the resource module lacks";
    EXPECT_EQ(kernel, AfxFindResourceHandle(MAKEINTRESOURCEA(1234), RT_DIALOG)) << "found nowhere";
    AfxSetResourceHandle(saved);
    EXPECT_EQ(saved, AfxFindResourceHandle(MAKEINTRESOURCEA(IDD_MFC_TEST), RT_DIALOG));
}

TEST(MessageBoxSeam, EveryBoxGoesThroughTheHook) {
    MessageBoxLog::Reset();
    MessageBoxLog::answer = IDRETRY;
    EXPECT_EQ(IDRETRY, AfxMessageBox("direct text", MB_RETRYCANCEL));
    EXPECT_EQ(1, MessageBoxLog::calls);
    EXPECT_EQ("direct text", MessageBoxLog::text);
    EXPECT_EQ(std::string(AfxGetAppName()), MessageBoxLog::caption);
    EXPECT_EQ(static_cast<UINT>(MB_RETRYCANCEL), MessageBoxLog::type);

    EXPECT_EQ(IDRETRY, AfxMessageBox(IDS_MFC_PROMPT, MB_OK));
    EXPECT_EQ("Prompt from the string table", MessageBoxLog::text);

    CWnd owner;
    ASSERT_NE(nullptr, CreateTopLevel(owner));
    owner.MessageBox("from a window", "Caption", MB_YESNO);
    EXPECT_EQ(owner.m_hWnd, MessageBoxLog::owner);
    EXPECT_EQ("Caption", MessageBoxLog::caption);
    // One call each from the plain text, the string id and the window make 3.
    EXPECT_EQ(3, MessageBoxLog::calls);

    // The previous hook comes back, and NULL stands for the system's box.
    AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(NULL);
    EXPECT_EQ(&MessageBoxLog::Hook, previous);
    // Setting a hook returns the one it replaces, so this line both reads what NULL installed and
    // puts the log's hook back. No box may be opened between the two calls, since a real one would
    // wait for a user.
    EXPECT_EQ(reinterpret_cast<AFX_MESSAGEBOX_HOOK>(::MessageBoxA), AfxSetMessageBoxHook(previous));
}

TEST(CWaitCursor, NestsAndRestores) {
    HCURSOR arrow = ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW));
    HCURSOR wait = ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_WAIT));
    ::SetCursor(arrow);
    {
        CWaitCursor outer;
        EXPECT_EQ(wait, ::GetCursor());
        {
            CWaitCursor inner;
            ::SetCursor(arrow);
            // Restore shows the wait cursor again after something else has changed it while the
            // object is alive.
            inner.Restore();
            EXPECT_EQ(wait, ::GetCursor());
        }
        EXPECT_EQ(wait, ::GetCursor()) << "the outer one still waits";
    }
    // The end of the outer object brings back the cursor that was current when it was made.
    EXPECT_EQ(arrow, ::GetCursor());
}

TEST(CWinThread, IdleDeletesTemporariesOnlyWhenNothingHoldsThem) {
    // The window comes from the plain API, so no permanent CWnd belongs to it and FromHandle has
    // to create a temporary one.
    HWND foreign = ::CreateWindowExA(0, "STATIC", "foreign", 0, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(nullptr, foreign);
    size_t before = AfxGetTempObjectCount();
    CWnd* temp = CWnd::FromHandle(foreign);
    EXPECT_EQ(before + 1, AfxGetTempObjectCount());
    AfxLockTempMaps();
    AfxGetThread()->OnIdle(0);
    EXPECT_EQ(before + 1, AfxGetTempObjectCount()) << "locked";
    EXPECT_EQ(temp, CWnd::FromHandle(foreign));
    AfxUnlockTempMaps(FALSE);
    EXPECT_EQ(before + 1, AfxGetTempObjectCount()) << "unlocked without deleting";
    AfxGetThread()->OnIdle(0);
    // Idle deletes all temporaries and not just this one, hence 0 and not the earlier count. The
    // pointer temp is dangling from here on and must not be used.
    EXPECT_EQ(0u, AfxGetTempObjectCount());
    EXPECT_TRUE(::IsWindow(foreign)) << "deleting a temporary leaves its window";
    ::DestroyWindow(foreign);
}
