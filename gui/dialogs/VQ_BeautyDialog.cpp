/*
 * Runs a skinned dialog from template to teardown: modal loop with restart, key and message
 * filtering, flag-driven frame removal, and its own caption buttons. SetDialogFlags is the centre:
 * it stores the flags and, once a window exists, strips the frame, measures the margins and
 * rebuilds the buttons, in that order. Clicks on those buttons return through OnUniButtonClicked
 * as system commands. OnCreate or OnInitDialog counts the live window, and OnDestroy releases the
 * look and uncounts it. Listeners can destroy the dialog during many of these calls, so a
 * LifeGuard is checked before members are used again. The live count has no lock and belongs to
 * the GUI thread.
 */
#include "gui/dialogs/VQ_BeautyDialog.h"

#include "gui/controls/VQDpiAdaptingDialog.h"
#include "gui/controls/button/VQ_UniButton.h"
#include "gui/dialogs/VQDialogDrivers.h"
#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQ_DIB.h"
#include "gui/markup/VQTexFontMapper.h"

#include <string>

namespace {

// Put on the stack before a call that may run listeners or pump messages. Once Destroyed() is
// true, only locals may be used and the method has to return.
typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

// Live skinned dialog windows (GUI thread only).
int g_liveDialogs = 0;

const DWORD kCaptionButtonStyle = 0x50000100;

// How the controls below read a parent's dialog flags when they decide on DPI adaption.
bool ReadDialogFlags(CWnd* window, UINT* flags) {
    // The cast gives null for a null window as well as for other window classes; flags is then
    // left untouched.
    const CVQ_BeautyDialog* dialog = dynamic_cast<const CVQ_BeautyDialog*>(window);
    if (dialog == nullptr) return false;
    *flags = dialog->GetDialogFlags();
    return true;
}

} // namespace

IMPLEMENT_DYNAMIC(CVQ_BeautyDialog, CDialog)

CVQ_BeautyDialog::CVQ_BeautyDialog(UINT templateId, CWnd* parent, int initMode)
    : CDialog(templateId, parent), m_nTemplateId(templateId), m_nInitMode(initMode) {
    SetDialogFlagsReader(&ReadDialogFlags);
    m_backgroundGeneric.borders = {10, 10, 10, 10};
    m_backgroundGeneric.left = m_backgroundGeneric.top = m_backgroundGeneric.right =
        m_backgroundGeneric.bottom = 1;
    m_backgroundGeneric.center = 1;
    m_backgroundGeneric.quality = 1;
    if (initMode & kInitDialogFont) {
        // Makes resource lookups in this block use this module's resources rather than the calling
        // program's.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        LPCSTR name = m_lpszTemplateName;
        HGLOBAL copy = NULL;
        void* initData = nullptr;
        HGLOBAL initHandle = NULL;
        if (ApplyDialogFont(&name, &copy, nullptr, &initData, &initHandle) && copy != NULL) {
            m_hTemplateCopy = copy;
            m_bTemplateCopy = true;
            m_bInitData = initData != nullptr;
            // CDialog loads the template resource by name when a name is set, so the name has to
            // be cleared for the memory copy in m_hDialogTemplate to be used.
            m_lpszTemplateName = NULL;
            m_hDialogTemplate = copy;
            m_lpDialogInit = initData;
        }
    }
}

CVQ_BeautyDialog::~CVQ_BeautyDialog() {
    FreeTemplateCopy();
    // With a window, DestroyWindow leads to OnDestroy, which calls ReleaseLook; without one,
    // ReleaseLook has to be called directly.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    else
        ReleaseLook();
}

CVQ_Sender CVQ_BeautyDialog::Sender() {
    return CVQ_Sender(this, GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
}

void CVQ_BeautyDialog::FreeTemplateCopy() {
    if (!m_bTemplateCopy) return;
    // The base class must not keep a handle to memory that is about to be freed, but a template
    // set by someone else is left in place.
    if (m_hDialogTemplate == m_hTemplateCopy) m_hDialogTemplate = NULL;
    ::GlobalFree(m_hTemplateCopy);
    m_hTemplateCopy = NULL;
    m_bTemplateCopy = false;
    m_bInitData = false;
    m_lpDialogInit = nullptr;
}

int CVQ_BeautyDialog::GetLiveDialogCount() {
    return g_liveDialogs;
}

// ---- Modal run -------------------------------------------------------------------------------------

INT_PTR CVQ_BeautyDialog::DoModal() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    LifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
    INT_PTR result = -1;
    do {
        // The restart bit is cleared before each run, so only a request made during that run
        // repeats the loop. The result returned is that of the last run.
        m_nState &= ~kStateRestart;
        result = CDialog::DoModal();
        // The loop condition reads m_nState, which is gone if the dialog was destroyed while it
        // ran; result is a local and can still be returned.
        if (life.Destroyed()) return result;
    } while (m_nState & kStateRestart);
    return result;
}

BOOL CVQ_BeautyDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Whichever of OnCreate and OnInitDialog comes first counts the window. m_bCounted keeps the
    // other from counting it again, and OnDestroy takes back exactly one.
    if (!m_bCounted) {
        m_bCounted = true;
        ++g_liveDialogs;
    }
    // The template copy stays: a restart runs the dialog on it again.
    if (m_nInitMode & kInitRescale) RescaleDialogFromDialogUnits(this);
    // Windowless drawing asked for by flags set in code before the window existed.
    if (QueryMemoryRCDrawing(nullptr) && GetDrawingManager() == nullptr) {
        const BYTE options = (GetDesignerFlags() & VQBDD_FLAG_USE_INI_Z_ORDER) ? kOptionReverseOrder : 0;
        CreateDrawingManager(&options);
    }
    return TRUE;
}

void CVQ_BeautyDialog::OnOK() {
    // The test sits in OnOK itself, so a click on an IDOK button is ignored just like Enter.
    if (m_nFlags & VQBDLG_FLG_DO_NOT_CLOSE_ON_ENTER) return;
    CDialog::OnOK();
}

void CVQ_BeautyDialog::OnCancel() {
    if (m_nFlags & VQBDLG_FLG_DO_NOT_CLOSE_ON_ESCAPE) return;
    CDialog::OnCancel();
}

BOOL CVQ_BeautyDialog::PreTranslateMessage(MSG* msg) {
    if (msg == nullptr) return FALSE;
    if (msg->message == WM_KEYDOWN && (m_nFlags & VQBDLG_FLG_HANDLE_KEYS)) {
        LifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
        const bool handled = OnDialogKey(static_cast<int>(msg->wParam));
        // TRUE ends the handling of the message. That is also needed after destruction, since the
        // lines below read m_nFlags.
        if (handled || life.Destroyed()) return TRUE;
    }
    // Going straight to CWnd bypasses CDialog's keyboard handling, so keys such as Tab, Enter and
    // Escape reach the focused control instead of being used for dialog navigation.
    if (m_nFlags & VQBDLG_FLG_DONOTSWALLOWKEYS) return CWnd::PreTranslateMessage(msg);
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE &&
        (m_nFlags & VQBDLG_FLG_DO_NOT_CLOSE_ON_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

LRESULT CVQ_BeautyDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Lets a child dialog act as part of its parent's surface for hit tests and non-client mouse
    // messages. The parameters go on unchanged because these messages carry screen coordinates. A
    // parent with the same flag passes them further up; messages forwarded this way do not reach
    // this dialog's own listeners.
    if (m_nFlags & VQBDLG_FLG_PARENT_NOTIFY_HITTEST) {
        switch (message) {
        case WM_NCHITTEST:
        case WM_NCMOUSEMOVE:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONUP:
        case WM_NCRBUTTONDOWN:
        case WM_NCRBUTTONUP: {
            CWnd* parent = GetParent();
            // FromHandlePermanent creates no temporary wrapper, so a parent window without a
            // permanent MFC object gives null and the message takes the normal route below.
            if (auto* dialog =
                    dynamic_cast<CVQ_BeautyDialog*>(CWnd::FromHandlePermanent(parent->GetSafeHwnd())))
                return dialog->WindowProc(message, wParam, lParam);
            break;
        }
        default:
            break;
        }
    }
    if (m_nFlags & VQBDLG_FLG_NOTIFY_WINDOW_PROC) {
        LifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
        CVQ_Sender sender = Sender();
        LRESULT result = 0;
        const bool handled = FireWindowProc(&sender, &result, message, wParam, lParam);
        // A listener that destroyed the dialog ends the handling: nothing of it may be touched now.
        if (life.Destroyed()) return result;
        // A listener that handles the message supplies the result, and the default handling is
        // skipped.
        if (handled) return result;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

INT_PTR CVQ_BeautyDialog::OnToolHitTest(CPoint point, TOOLINFOA* info) const {
    // GW_CHILD starts at the top of the Z order, so of overlapping children the uppermost one
    // under the point is reported.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child)) continue;
        const int id = ::GetDlgCtrlID(child);
        // An id of -1 is common for static labels and would look the same as the "nothing hit"
        // result.
        if (id == -1) continue;
        RECT rect = {};
        ::GetWindowRect(child, &rect);
        // point is in client coordinates, so the child's screen rectangle has to be converted
        // before the test.
        ScreenToClient(&rect);
        if (!::PtInRect(&rect, point)) continue;
        if (info != nullptr && info->cbSize >= 64) {
            info->hwnd = m_hWnd;
            info->uId = reinterpret_cast<UINT_PTR>(child);
            // Tells the tooltip that uId holds a window handle and not a plain number.
            info->uFlags |= TTF_IDISHWND;
            // The text is not supplied here; the tooltip asks for it by notification when it is
            // about to show.
            info->lpszText = LPSTR_TEXTCALLBACKA;
            if ((::SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) == 0)
                info->uFlags |= TTF_CENTERTIP | TTF_NOTBUTTON;
        }
        return id;
    }
    return -1;
}

// ---- Errors and keys -------------------------------------------------------------------------------

int CVQ_BeautyDialog::ReportError(int handled, UINT how, const char* head, const char* text) {
    // A non-zero handled means the error is already dealt with: nothing is shown or closed. In
    // how, bit 0x1 shows the message and bit 0x2 ends the dialog, so 3 does both in that order.
    if (handled != 0) return 1;
    if (how & 0x1) {
        // Head and text whole, however long.
        std::string joined = std::string(head ? head : "") + (text ? text : "");
        LifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
        MessageBox(joined.c_str(), NULL, MB_OK);
        // The message box pumps messages, so the dialog may be gone by the time it returns.
        if (life.Destroyed()) return 0;
    }
    if (how & 0x2) EndDialog(IDCANCEL);
    return 0;
}

bool CVQ_BeautyDialog::IsSizableStyle() const {
    // SetDialogFlags can strip WS_THICKFRAME from the live window, so the saved style is asked
    // first; it still tells whether the dialog was sizable. Without a saved style or a window the
    // answer is false.
    const UINT style = m_bStyleSaved ? m_nSavedStyle : (GetSafeHwnd() != NULL ? GetStyle() : 0);
    return (style & WS_THICKFRAME) != 0;
}

bool CVQ_BeautyDialog::IsSizable() {
    if (GetSafeHwnd() != NULL && IsZoomed()) return false;
    return IsSizableStyle();
}

bool CVQ_BeautyDialog::OnDialogKey(int key) {
    if (key != VK_SPACE) return false;
    CWnd* focus = GetFocus();
    // Passes the id of the focused control, or 0 when GetFocus finds none. The result decides
    // whether PreTranslateMessage swallows the key.
    return OnSpaceKey(focus != nullptr ? static_cast<UINT>(focus->GetDlgCtrlID()) : 0);
}

bool CVQ_BeautyDialog::OnSpaceKey(UINT) {
    return false;
}

// ---- Flags and setters -----------------------------------------------------------------------------

void CVQ_BeautyDialog::SetDialogFlags(UINT flags, COLORREF backgroundColor, CVQ_DIBBase* background,
                                      const RECT* placement) {
    // Flags, colour and background are stored even without a window; everything after the handle
    // check needs one.
    m_nFlags = flags;
    SetBackgroundColor(backgroundColor);
    if (background != nullptr) SetBackgroundDIB(background, placement, 0);
    if (GetSafeHwnd() == NULL) return;
    // The frame's removal and the region resize and move the window: its listeners may end the dialog.
    LifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
    if (flags & VQBDLG_FLG_APPWINDOW) ModifyStyleEx(0, WS_EX_APPWINDOW);
    if (flags & VQBDLG_FLG_NO_DLGFRAME) {
        // The client size is taken before the frame goes and becomes the new window size. A dialog
        // with a 400 by 300 client area ends up as a 400 by 300 window, so its controls keep their
        // room.
        RECT client = {};
        GetClientRect(&client);
        ClientToScreen(&client);
        // Only the first call saves the styles; a later one would read the window already stripped
        // and lose the original frame bits.
        if (!m_bStyleSaved) {
            m_nSavedStyle = GetStyle();
            m_nSavedExStyle = GetExStyle();
            m_bStyleSaved = true;
        }
        ModifyStyle(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME, 0);
        // SWP_FRAMECHANGED makes Windows recalculate the frame; changing the style bits alone
        // would leave the old client area in force.
        ModifyStyleEx(WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, 0, SWP_FRAMECHANGED);
        SetWindowPos(nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (life.Destroyed()) return;
    }
    // Comes after the frame's removal, so the margins are those the window still has.
    if (flags & VQBDLG_FLG_NO_NONCLIENT) MeasureNonClient();
    if (life.Destroyed()) return;
    if (flags & VQBDLG_FLG_CREATE_DECORATIONWINDOW) CreateDarkenWindow(this);
    if (QueryMemoryRCDrawing(nullptr) && GetDrawingManager() == nullptr) {
        const BYTE options = (GetDesignerFlags() & VQBDD_FLAG_USE_INI_Z_ORDER) ? kOptionReverseOrder : 0;
        CreateDrawingManager(&options);
    }
    CreateCaptionButtons();
    // Read again after the changes above, so both members describe the frame the window has now,
    // not the saved one.
    const DWORD style = GetStyle();
    const DWORD exStyle = GetExStyle();
    m_bHasCaption = (style & (WS_CAPTION | WS_SYSMENU)) != 0;
    m_bHasFrame = (style & (WS_CAPTION | WS_THICKFRAME | DS_MODALFRAME)) != 0 ||
                  (exStyle & (WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)) != 0;
}

UINT CVQ_BeautyDialog::ModifyFlags(UINT bits, bool clear) {
    // Returns the earlier state of just the asked bits. With flags 0x5, clearing 0x4 returns 0x4
    // and leaves 0x1. Only the stored value changes; frame and buttons are not updated here.
    const UINT before = m_nFlags & bits;
    if (clear)
        m_nFlags &= ~bits;
    else
        m_nFlags |= bits;
    return before;
}

bool CVQ_BeautyDialog::SetCaptionBarHeight(int height) {
    RECT client = {};
    if (GetSafeHwnd() != NULL) GetClientRect(&client);
    // Without a window the client rectangle is empty, so 0 is the only height accepted.
    if (height < 0 || height > client.bottom - client.top) return false;
    m_nCaptionBar = height;
    return true;
}

RECT CVQ_BeautyDialog::SetDialogBorders(const RECT& borders) {
    const RECT previous = m_borders;
    m_borders = borders;
    return previous;
}

void CVQ_BeautyDialog::SetCaptionButtonOffset(int x, int y) {
    m_closeOffset = {x, y};
}

bool CVQ_BeautyDialog::GetCaptionButton(UINT which, CWnd** button, int* id) const {
    CVQ_UniButton* found = nullptr;
    switch (which) {
    case VQBDLG_CAPTION_CLOSE:
        found = m_pClose.get();
        break;
    case VQBDLG_CAPTION_MAXIMIZE:
        found = m_pMaximize.get();
        break;
    case VQBDLG_CAPTION_RESTORE:
        found = m_pRestore.get();
        break;
    case VQBDLG_CAPTION_MINIMIZE:
        found = m_pMinimize.get();
        break;
    default:
        return false;
    }
    // which doubles as a flag bit, so a button not asked for gives false and leaves both outputs
    // alone. True does not promise an object: a flagged button that was not created comes back as
    // null with id 0.
    if ((m_nFlags & which) == 0) return false;
    if (button != nullptr) *button = found;
    if (id != nullptr) *id = found != nullptr && found->GetSafeHwnd() != NULL ? found->GetDlgCtrlID() : 0;
    return true;
}

void CVQ_BeautyDialog::GetOuterWindowRect(RECT* rect) const {
    if (rect == nullptr) return;
    *rect = RECT{0, 0, 0, 0};
    if (GetSafeHwnd() == NULL) return;
    GetWindowRect(rect);
    // Takes off the margins measured by MeasureNonClient. With margins 8, 30, 8, 8 a window at
    // 100, 100, 500, 400 is reported as 108, 130, 492, 392.
    if (m_nFlags & VQBDLG_FLG_NO_NONCLIENT) {
        rect->left += m_nonClient.left;
        rect->top += m_nonClient.top;
        rect->right -= m_nonClient.right;
        rect->bottom -= m_nonClient.bottom;
    }
}

BOOL CVQ_BeautyDialog::SetOuterWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
    if (GetSafeHwnd() == NULL) return FALSE;
    // The inverse of GetOuterWindowRect. With the same margins, position 108, 130 and size 384 by
    // 262 become 100, 100 and 400 by 300 for the real window.
    if (m_nFlags & VQBDLG_FLG_NO_NONCLIENT) {
        x -= m_nonClient.left;
        y -= m_nonClient.top;
        cx += m_nonClient.left + m_nonClient.right;
        cy += m_nonClient.top + m_nonClient.bottom;
    }
    return SetWindowPos(after, x, y, cx, cy, flags);
}

void CVQ_BeautyDialog::MeasureNonClient() {
    if (GetSafeHwnd() == NULL) return;
    RECT window = {};
    RECT client = {};
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    // The four members hold margin widths, not coordinates: the distance from each window edge to
    // the client area.
    m_nonClient = {client.left - window.left, client.top - window.top, window.right - client.right,
                   window.bottom - client.bottom};
    // The client area relative to the window's top left corner, which is the coordinate system
    // SetWindowRgn expects.
    RECT inWindow = {m_nonClient.left, m_nonClient.top, m_nonClient.left + (client.right - client.left),
                     m_nonClient.top + (client.bottom - client.top)};
    // An unchanged client area needs no new region. ReleaseLook zeroes the remembered rectangle,
    // so a new window is not skipped because of the old one.
    if (::EqualRect(&inWindow, &m_lastClientInWindow)) return;
    m_lastClientInWindow = inWindow;
    m_nonClientRegion.DeleteObject();
    if (!m_nonClientRegion.CreateRectRgnIndirect(&inWindow)) return;
    // SetWindowRgn takes ownership of the region it is given, so the window gets a copy and
    // m_nonClientRegion stays ours.
    HRGN copy = ::CreateRectRgn(0, 0, 0, 0);
    if (copy != NULL && ::CombineRgn(copy, m_nonClientRegion, NULL, RGN_COPY) != ERROR &&
        SetWindowRgn(copy, TRUE))
        return;
    // Reached only when the window did not take the copy, which therefore still has to be deleted
    // here.
    if (copy != NULL) ::DeleteObject(copy);
}

// ---- Caption buttons -------------------------------------------------------------------------------

CVQ_UniButton* CVQ_BeautyDialog::MakeCaptionButton(int rightFrom, int rightTo) {
    RECT client = {};
    GetClientRect(&client);
    // Both arguments are distances from the right client edge. For 30 and 20 in a client area 400
    // wide, the button spans 370 to 380, and 5 to 15 vertically.
    const RECT rect = {client.right - rightFrom, client.top + 5, client.right - rightTo, client.top + 15};
    std::unique_ptr<CVQ_UniButton> button(new CVQ_UniButton);
    const UINT id = GetFreeControlId(m_hWnd);
    // On failure the unique_ptr deletes the button. On success ownership goes to the caller, which
    // puts the pointer into its own unique_ptr.
    if (!button->CWnd::Create("Button", NULL, kCaptionButtonStyle, rect, this, id)) return nullptr;
    button->InitControl(id, "", 0, 0);
    button->OnCreated();
    button->CVQ_UniButtonListenerAccu::AddListener(static_cast<CVQ_UniButtonListener*>(this), 0);
    return button.release();
}

void CVQ_BeautyDialog::DestroyCaptionButtons() {
    // Moved out first: a button's last messages must not find itself half-released here.
    std::unique_ptr<CVQ_UniButton> buttons[] = {std::move(m_pClose), std::move(m_pMaximize),
                                                std::move(m_pRestore), std::move(m_pMinimize)};
    for (auto& button : buttons) {
        if (!button) continue;
        // Unregistered before deletion, so the dying button no longer holds a pointer to this
        // dialog as its listener.
        button->CVQ_UniButtonListenerAccu::RemoveListener(static_cast<CVQ_UniButtonListener*>(this));
        button.reset();
    }
}

void CVQ_BeautyDialog::CreateCaptionButtons() {
    // Always starts from nothing, so a repeated SetDialogFlags neither doubles buttons nor keeps
    // one whose flag was cleared.
    DestroyCaptionButtons();
    if (GetSafeHwnd() == NULL) return;
    if (m_nFlags & VQBDLG_FLG_CLOSE_BUTTON) m_pClose.reset(MakeCaptionButton(30, 20));
    // Maximize and restore come only as a pair. They share one spot, and the zoom state decides
    // which of them is visible.
    if ((m_nFlags & VQBDLG_FLG_MAXIMIZE_BUTTON) && (m_nFlags & VQBDLG_FLG_RESTORE_BUTTON)) {
        m_pMaximize.reset(MakeCaptionButton(40, 30));
        m_pRestore.reset(MakeCaptionButton(40, 30));
        if (m_pRestore) m_pRestore->ShowWindow(IsZoomed() ? SW_SHOW : SW_HIDE);
        if (m_pMaximize) m_pMaximize->ShowWindow(IsZoomed() ? SW_HIDE : SW_SHOW);
    }
    if (m_nFlags & VQBDLG_FLG_MINIMIZE_BUTTON) m_pMinimize.reset(MakeCaptionButton(50, 40));
}

void CVQ_BeautyDialog::PlaceCaptionButtons() {
    if (GetSafeHwnd() == NULL) return;
    RECT client = {};
    GetClientRect(&client);
    CVQ_UniButton* anchor = nullptr;
    if (m_pClose && m_pClose->GetSafeHwnd() != NULL) {
        RECT own = {};
        m_pClose->GetWindowRect(&own);
        const int width = own.right - own.left;
        // The offset counts inward from the top right corner: client width 400, offset 8 and
        // button width 20 put the left edge at 372.
        m_pClose->SetWindowPos(nullptr, client.right - m_closeOffset.x - width, client.top + m_closeOffset.y,
                               0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        anchor = m_pClose.get();
    }
    const POINT none = {0, 0};
    // Both take the close button as anchor because only one of them shows at a time. Without a
    // close button they stay where they are.
    for (CVQ_UniButton* button : {m_pRestore.get(), m_pMaximize.get()}) {
        if (button != nullptr && button->GetSafeHwnd() != NULL && anchor != nullptr)
            AttachWindowEdges(button, anchor, VQGUI_LEFT | VQGUI_TOP, VQGUI_RIGHT | VQGUI_TOP, false, &none);
    }
    // Minimize follows the restore button when the pair exists, otherwise the close button.
    CWnd* minimiseAnchor = (m_pRestore && m_pMaximize) ? static_cast<CWnd*>(m_pRestore.get()) : anchor;
    if (m_pMinimize && m_pMinimize->GetSafeHwnd() != NULL && minimiseAnchor != nullptr)
        AttachWindowEdges(m_pMinimize.get(), minimiseAnchor, VQGUI_LEFT | VQGUI_TOP, VQGUI_RIGHT | VQGUI_TOP,
                          false, &none);
}

void CVQ_BeautyDialog::OnUniButtonClicked(CVQ_Sender* sender, UINT, POINT*) {
    if (sender == nullptr || GetSafeHwnd() == NULL) return;
    const INT_PTR id = sender->m_nControlID;
    auto idOf = [](const std::unique_ptr<CVQ_UniButton>& button) -> INT_PTR {
        // A missing button gives -1, so it is not confused with the id 0 that Sender uses for a
        // dialog without a window.
        return button && button->GetSafeHwnd() != NULL ? button->GetDlgCtrlID() : -1;
    };
    LifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
    if (id == idOf(m_pClose)) {
        // Posted, not sent: the button's click handling returns before the dialog starts to close.
        PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    } else if (id == idOf(m_pMaximize)) {
        m_pMaximize->ShowWindow(SW_HIDE);
        ShowWindow(SW_SHOWMAXIMIZED);
        // The buttons may have been rebuilt or the dialog closed meanwhile: look them up again.
        if (life.Destroyed()) return;
        if (m_pRestore) m_pRestore->ShowWindow(SW_SHOW);
        PlaceCaptionButtons();
    } else if (id == idOf(m_pRestore)) {
        m_pRestore->ShowWindow(SW_HIDE);
        // Sent, so the restore has happened, with all its listeners, before the next line; hence
        // the check.
        SendMessage(WM_SYSCOMMAND, SC_RESTORE);
        if (life.Destroyed()) return;
        if (m_pMaximize) m_pMaximize->ShowWindow(SW_SHOW);
        PlaceCaptionButtons();
    } else if (id == idOf(m_pMinimize)) {
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    } else {
        // The id belongs to none of the caption buttons. Another button of the dialog may still
        // close it if it carries the close flag.
        HWND window = ::GetDlgItem(m_hWnd, static_cast<int>(id));
        auto* other = dynamic_cast<CVQ_UniButton*>(CWnd::FromHandlePermanent(window));
        if (other != nullptr && (other->GetExtendedFlags() & VQB_XFLG_CLOSEBUTTON))
            PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    }
}

// ---- Control base ----------------------------------------------------------------------------------

CVQPoint<int> CVQ_BeautyDialog::GetPosition() const {
    // Screen coordinates; without a window the result is 0, 0.
    RECT rect = {};
    if (GetSafeHwnd() != NULL) GetWindowRect(&rect);
    return CVQPoint<int>(rect.left, rect.top);
}

void CVQ_BeautyDialog::SetPosition(CVQPoint<int> position) {
    if (GetSafeHwnd() == NULL) return;
    // The window is moved without repainting or copying its old pixels, so the caller has to
    // redraw.
    SetWindowPos(nullptr, position.x, position.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
}

CVQSize<int> CVQ_BeautyDialog::GetSize() const {
    RECT rect = {};
    if (GetSafeHwnd() != NULL) GetWindowRect(&rect);
    return CVQSize<int>(rect.right - rect.left, rect.bottom - rect.top);
}

void CVQ_BeautyDialog::SetSize(CVQSize<int> size) {
    if (GetSafeHwnd() == NULL) return;
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
}

// ---- Lifetime --------------------------------------------------------------------------------------

void CVQ_BeautyDialog::ReleaseLook() {
    // Runs from OnDestroy, and from the destructor when no window is left, so it can run twice.
    // Each handle and pointer is cleared as it is freed, and a second run finds nothing to
    // release.
    DropLayout();
    m_region.DeleteObject();
    if (m_hBackgroundBrush != NULL) {
        ::DeleteObject(m_hBackgroundBrush);
        m_hBackgroundBrush = NULL;
    }
    m_nonClientRegion.DeleteObject();
    m_lastClientInWindow = RECT{0, 0, 0, 0};
    m_pCache.reset();
    DestroyCaptionButtons();
    for (size_t i = 0; i < kBackgrounds; ++i) {
        m_backgrounds[i].reset();
        m_placements[i] = RECT{0, 0, 0, 0};
    }
    m_pCaptionFont.reset();
    m_pRegionDib.reset();
    // Depends on the flag as it is now, so it must still be set at teardown for the darken window
    // to be destroyed.
    if (m_nFlags & VQBDLG_FLG_CREATE_DECORATIONWINDOW) DestroyDarkenWindow();
}

int CVQ_BeautyDialog::OnCreate(LPCREATESTRUCT) {
    if (!m_bCounted) {
        m_bCounted = true;
        ++g_liveDialogs;
    }
    // Default passes the message to the window procedure below; its result is returned because -1
    // would stop the creation.
    return static_cast<int>(Default());
}

void CVQ_BeautyDialog::OnDestroy() {
    // Done while the dialog's handle still exists, so the caption buttons go before their parent
    // window does.
    ReleaseLook();
    CDialog::OnDestroy();
    if (m_bCounted) {
        m_bCounted = false;
        // Only the last counted dialog to close gives back the shared drivers; with others open
        // they may still be needed.
        if (--g_liveDialogs == 0) ReleaseIdleDialogDrivers();
    }
}
