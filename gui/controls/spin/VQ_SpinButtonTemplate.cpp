/*
 * Builds a spin button from a template record and fits its geometry and pictures together.
 * CreateFromTemplate gets the window first, settles DPI scaling and placement, then has InitLayout
 * measure the two parts and SetStateDib cut the bitmaps. That order matters, because a bitmap
 * takes the size its part has at the moment of cutting. InitLayout also adds up how far it grew
 * the window, and GetPositionRect subtracts that sum again.
 */
#include "gui/controls/spin/VQ_SpinButtonCtrl.h"

#include "gui/controls/VQDpiAdaptingDialog.h"
#include "gui/core/VQCoreSettings.h"
#include "gui/skins/VQStandardControlTemplates.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsUpIndex(int index) {
    return (index % 2) == 0;
}

bool IsZero(const RECT& r) {
    return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

} // namespace

// With neither subclassing nor creation asked for, the remaining steps apply to the window the
// object already has, if there is one. A bitmap that fails to load does not change the result,
// which is still 1.
int CVQ_SpinButtonCtrl::CreateFromTemplate(CWnd* parent, UINT id, const SpinButtonCtrlOptions* o) {
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return 0;
    if (o->options & VQSP_OPT_SUBCLASS) {
        if (::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) == NULL) return 0;
        if (!SubclassDlgItem(id, parent)) return 0;
    } else if (o->options & VQSP_OPT_CREATE) {
        if (!Create(o->creation.style, o->creation.rect, parent, id)) return 0;
    }
    // A new record starts a new sum; growth from an earlier one must not be subtracted from this
    // placement.
    m_rcGrowth = RECT{0, 0, 0, 0};
    ApplyDpiAdaption(parent, o->flags);
    if ((o->options & VQSP_OPT_MOVEWINDOW) && GetSafeHwnd() != NULL) {
        const RECT& r = o->creation.rect;
        SetWindowPos(NULL, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE | SWP_NOZORDER);
    }
    ScaleForDpi(0);
    if (o->options & VQSP_OPT_INIT) InitLayout(o->flags, &o->correction);
    if (o->options & VQSP_OPT_SETDIBS) {
        for (int i = 0; i < VQSP_DIB_COUNT; ++i) {
            // Index 3 gives state 1 and part 1, the pressed bitmap of the down part.
            const int state = i / 2, part = i % 2;
            SetStateDib(i, o->dibs[state][part], &o->placements[state][part], &o->borders[state][part]);
        }
    }
    return 1;
}

// Switches scaling on but not off: a refusal leaves the earlier setting as it was.
void CVQ_SpinButtonCtrl::ApplyDpiAdaption(CWnd* parent, UINT flags) {
    if (!VQCoreSettings().dpiAdaption || (flags & VQSP_FLAG_NO_DPI_ADAPTION) != 0) return;
    if (IsDpiAdaptingDialog(parent)) SetScaleWithDpi(1);
}

void CVQ_SpinButtonCtrl::InitLayout(UINT flags, const RECT* correction) {
    m_nSpinFlags = flags;
    // State bits live only while owner-drawn.
    if ((flags & VQSP_FLAG_OWNERDRAWN) == 0) m_nSpinState = 0;
    if (GetSafeHwnd() == NULL) return;
    if (correction != nullptr && !IsZero(*correction)) {
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof(placement);
        if (GetWindowPlacement(&placement)) {
            const RECT& r = placement.rcNormalPosition;
            const RECT& c = *correction;
            const int left = r.left - c.left, top = r.top - c.top;
            // The far edges move by their own correction, and the size is taken from the new
            // corner. A window (10, 10, 30, 50) corrected by (1, 2, 3, 4) goes to (9, 8) with
            // width 30 + 3 - 9 = 24 and height 50 + 4 - 8 = 46.
            SetWindowPos(NULL, left, top, r.right + c.right - left, r.bottom + c.bottom - top,
                         SWP_NOACTIVATE | SWP_NOZORDER);
            m_rcGrowth = RECT{m_rcGrowth.left + c.left, m_rcGrowth.top + c.top, m_rcGrowth.right + c.right,
                              m_rcGrowth.bottom + c.bottom};
        }
    }
    // Comes after the growth, since both the clipping and the parts are measured from the resized
    // window.
    if (flags & VQSP_FLAG_NOOVERLAP) ClipBuddy();
    GetClientRect(&m_rcClient);
    const RECT& c = m_rcClient;
    // An odd height gives its extra row to the down part: 25 rows split into 12 and 13.
    const int middle = c.top + (c.bottom - c.top) / 2;
    m_rcUp = RECT{c.left, c.top, c.right, middle};
    m_rcDown = RECT{c.left, middle, c.right, c.bottom};
}

void CVQ_SpinButtonCtrl::GetPositionRect(RECT* rect) const {
    if (rect == nullptr) return;
    // The sum covers repeated InitLayout calls. A window now at (9, 8, 33, 54) with growth (1, 2,
    // 3, 4) answers (10, 10, 30, 50).
    const RECT w = WindowRectInParent();
    *rect = RECT{w.left + m_rcGrowth.left, w.top + m_rcGrowth.top, w.right - m_rcGrowth.right,
                 w.bottom - m_rcGrowth.bottom};
}

void CVQ_SpinButtonCtrl::ClipBuddy() {
    const HWND buddy = reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY));
    if (buddy == NULL || !::IsWindow(buddy)) return;
    RECT s = {0, 0, 0, 0}, b = {0, 0, 0, 0};
    GetWindowRect(&s);
    ::GetWindowRect(buddy, &b);
    int left = b.left, right = b.right;
    const DWORD style = GetStyle();
    if ((style & UDS_ALIGNRIGHT) && s.left < b.right) right = s.left;
    if ((style & UDS_ALIGNLEFT) && b.left < s.right) left = s.right;
    // A spin button wider than the buddy leaves nothing of it.
    right = std::max(left, right);
    // A window region counts from the window's own corner, hence the subtraction. A buddy from 100
    // to 200 with a right-aligned spin button starting at 184 keeps columns 0 to 84.
    HRGN region = ::CreateRectRgn(left - b.left, 0, right - b.left, b.bottom - b.top);
    // After a success the system owns the region and it must not be deleted; a refused one is
    // still ours to free.
    if (region != NULL && ::SetWindowRgn(buddy, region, FALSE) == 0) ::DeleteObject(region);
}

bool CVQ_SpinButtonCtrl::SetStateDib(int index, CVQ_DIBBase* skin, const RECT* source, const RECT* borders) {
    if (index < 0 || index >= VQSP_DIB_COUNT) return false;
    const RECT previous = m_rcSources[index];
    // A null source keeps the stored rectangle, so another skin can be cut with the same source.
    if (source != nullptr) m_rcSources[index] = *source;
    const RECT& r = m_rcSources[index];
    if (skin != nullptr &&
        (skin->IsEmpty() || r.left < 0 || r.top < 0 || r.right > skin->GetWidth() ||
         r.bottom > std::abs(skin->GetHeight()))) {
        m_rcSources[index] = previous;
        return false;
    }
    if (skin == nullptr) return true;
    if (!m_pStateDibs[index]) m_pStateDibs[index].reset(new CVQ_DIB);
    CVQ_DIB& dib = *m_pStateDibs[index];
    // The old picture is given up before the copy, so a failed copy does not bring it back.
    dib.Free();
    const RECT& part = IsUpIndex(index) ? m_rcUp : m_rcDown;
    const RECT noBorders = {0, 0, 0, 0};
    return dib.CopyFromEx(skin, &r, borders != nullptr ? borders : &noBorders, part.right - part.left,
                          part.bottom - part.top, VQDIB_IMG_STRETCH, nullptr, 1);
}
