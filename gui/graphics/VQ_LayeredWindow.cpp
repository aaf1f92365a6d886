/*
 * Creates a layered popup and looks up the layered-window calls at run time from a User32 module
 * shared by the windows of this class. The first window to hold the module loads it, a count
 * tracks the holders and the last one frees it. Moves and resizes go through PlaceOverOwner, and
 * the stored position or size changes only when that succeeds. Painting is left to the listeners,
 * while opacity and colour key are refused here and left to derived classes.
 */
#include "gui/graphics/VQ_LayeredWindow.h"

namespace {

HMODULE g_user32 = NULL;
// Counts windows, not loads: with two windows, the first release takes it from 2 to 1 and keeps
// the module, the second reaches 0 and frees it.
int g_holders = 0;
LayeredLibraryCalls g_calls = {&::LoadLibraryA, &::FreeLibrary};

} // namespace

BEGIN_MESSAGE_MAP(CVQ_LayeredWindow, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CVQ_LayeredWindow::CVQ_LayeredWindow(CWnd* owner)
    : m_setLayeredWindowAttributes(NULL), m_updateLayeredWindow(NULL), m_self(NULL), m_supported(false),
      m_holdsLibrary(false), m_hOwner(owner ? owner->GetSafeHwnd() : NULL),
      LayeredSupported(&m_self, &CVQ_LayeredWindow::IsLayeredSupported),
      Position(&m_self, &CVQ_LayeredWindow::SetPosition, &CVQ_LayeredWindow::GetPosition),
      Size(&m_self, &CVQ_LayeredWindow::SetSize, &CVQ_LayeredWindow::GetSize),
      Opacity(&m_self, &CVQ_LayeredWindow::SetOpacity, &CVQ_LayeredWindow::GetOpacity),
      ColorKey(&m_self, &CVQ_LayeredWindow::SetColorKey, &CVQ_LayeredWindow::GetColorKey) {
    // The properties were built with the address of m_self, so they work only once it is set.
    m_self = this;
    BOOL created = FALSE;
    try {
        // MFC throws when the class cannot be registered. The exception ends here, leaving an
        // object without a window that never holds the library and reports layering as
        // unsupported.
        LPCSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(NULL, IDC_ARROW),
                                                 static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)),
                                                 ::LoadIconA(NULL, IDI_APPLICATION));
        created = CreateEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW, windowClass, "VQLayeredWindow",
                           WS_POPUP | WS_VISIBLE, 0, 0, 1, 1, m_hOwner, NULL, NULL);
    } catch (CException* e) {
        e->Delete();
    }
    if (created) HoldLibrary();
}

CVQ_LayeredWindow::~CVQ_LayeredWindow() {
    // The window goes first, while the function pointers taken from the library are still valid.
    DestroyWindow();
    ReleaseLibrary();
}

void CVQ_LayeredWindow::HoldLibrary() {
    if (g_user32 == NULL) {
        g_user32 = g_calls.load("User32.DLL");
        // Nothing is counted after a failed load, so the next window tries again.
        if (g_user32 == NULL) return;
    }
    ++g_holders;
    m_holdsLibrary = true;
    m_setLayeredWindowAttributes = reinterpret_cast<SetLayeredWindowAttributesProc>(
        reinterpret_cast<void*>(::GetProcAddress(g_user32, "SetLayeredWindowAttributes")));
    m_updateLayeredWindow = reinterpret_cast<UpdateLayeredWindowProc>(
        reinterpret_cast<void*>(::GetProcAddress(g_user32, "UpdateLayeredWindow")));
    // Depends on the first call alone; m_updateLayeredWindow may still be null and needs its own
    // test before use.
    m_supported = m_setLayeredWindowAttributes != NULL;
}

void CVQ_LayeredWindow::ReleaseLibrary() {
    // Makes a second call harmless and keeps windows that never held the library out of the count.
    if (!m_holdsLibrary) return;
    m_holdsLibrary = false;
    m_setLayeredWindowAttributes = NULL;
    m_updateLayeredWindow = NULL;
    m_supported = false;
    if (--g_holders > 0) return;
    g_calls.release(g_user32);
    g_user32 = NULL;
}

int CVQ_LayeredWindow::GetLibraryHolderCount() {
    return g_holders;
}

// Returns the calls in force before, so that they can be put back. Swap them while the holder
// count is 0, so that a module is released by the pair that loaded it.
LayeredLibraryCalls CVQ_LayeredWindow::SetLibraryCalls(const LayeredLibraryCalls& calls) {
    LayeredLibraryCalls previous = g_calls;
    g_calls = calls;
    return previous;
}

bool CVQ_LayeredWindow::CanSetAttributes() const {
    return m_supported && m_holdsLibrary && g_user32 != NULL && m_setLayeredWindowAttributes != NULL;
}

BOOL CVQ_LayeredWindow::PlaceOverOwner(int x, int y, int cx, int cy, UINT flags) {
    // Kept just over its owner, the system inserts the window after the one above the owner; when that
    // window (of any thread or process) goes meanwhile, the call fails, with an invalid handle or with no
    // error at all. Ask again; at last place it without touching the order: an owned window stays above
    // its owner anyway.
    const int kTries = 8;
    for (int i = 0; i < kTries; ++i) {
        if (::SetWindowPos(m_hWnd, m_hOwner, x, y, cx, cy, flags)) return TRUE;
        // Trying again cannot help once the window or its owner is gone.
        if (!::IsWindow(m_hWnd) || (m_hOwner != NULL && !::IsWindow(m_hOwner))) return FALSE;
    }
    return ::SetWindowPos(m_hWnd, NULL, x, y, cx, cy, flags | SWP_NOZORDER);
}

BOOL CVQ_LayeredWindow::SetPosition(CVQPoint<int> position) {
    // SWP_NOSIZE makes the system ignore the two zeros given as size; SetSize does the same for
    // the position with SWP_NOMOVE.
    BOOL moved = PlaceOverOwner(position.x, position.y, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE);
    if (moved) m_position = position;
    return moved;
}

CVQPoint<int> CVQ_LayeredWindow::GetPosition() {
    return m_position;
}

BOOL CVQ_LayeredWindow::SetSize(CVQSize<int> size) {
    BOOL resized = PlaceOverOwner(0, 0, size.cx, size.cy, SWP_NOACTIVATE | SWP_NOMOVE);
    if (resized) m_size = size;
    return resized;
}

CVQSize<int> CVQ_LayeredWindow::GetSize() {
    return m_size;
}

// The Opacity property holds a pointer to this virtual function, so a call through it reaches a
// derived class's override.
bool CVQ_LayeredWindow::SetOpacity(short) {
    return false;
}

short CVQ_LayeredWindow::GetOpacity() {
    return 255;
}

bool CVQ_LayeredWindow::SetColorKey(COLORREF) {
    return false;
}

COLORREF CVQ_LayeredWindow::GetColorKey() {
    return 0;
}

void CVQ_LayeredWindow::OnPaint() {
    CRect client;
    GetClientRect(&client);
    // Constructing the paint DC validates the update region, so painting ends even without
    // listeners.
    CPaintDC dc(this);
    FireEach([&](IVQ_LayeredWindowListener* listener) { listener->OnLayeredWindowPaint(dc, client); });
}

BOOL CVQ_LayeredWindow::OnEraseBkgnd(CDC*) {
    // Claims the erase without drawing, so the old content stays until OnPaint and does not
    // flicker.
    return TRUE;
}
