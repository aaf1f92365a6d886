// Creation of the scroll bar from its template and the building of its five parts.
#include "gui/controls/scrollbar/VQ_ScrollBar.h"

#include "gui/controls/button/VQ_UniButtonFlags.h"
#include "gui/controls/fader/VQFaderFlags.h"
#include "gui/controls/static/VQStaticFlags.h"
#include "gui/skins/VQGUIUtils.h"

namespace {

const UINT kMoveOnly = SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE;

// The create and ex-style option bits of the three part families.
const UINT kCreatePart = 6;

RECT WindowInParent(CWnd* window) {
    RECT rect = {0, 0, 0, 0};
    if (window == nullptr || window->GetSafeHwnd() == NULL) return rect;
    window->GetWindowRect(&rect);
    const HWND parent = ::GetParent(window->GetSafeHwnd());
    if (parent != NULL) ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

void MoveTo(CWnd* window, int x, int y) {
    if (window != nullptr && window->GetSafeHwnd() != NULL) window->SetWindowPos(NULL, x, y, 0, 0, kMoveOnly);
}

bool HasWindow(const CWnd* window) {
    return window != nullptr && window->GetSafeHwnd() != NULL;
}

// A part record of the block's template (or the default one), set up for creation when asked.
template <class Record, class Block>
Record PartRecord(const Block& block, bool create, HWND parent, UINT* id) {
    Record record;
    // The record is a copy, so the changes made for creation never reach the template.
    if (block.templateOptions != nullptr) record = *block.templateOptions;
    *id = block.id;
    // Without creation block.id names a control already in the parent; a new control gets a free
    // id, so bars sharing one template do not collide.
    if (create) {
        record.options |= kCreatePart;
        *id = GetFreeControlId(parent);
    }
    return record;
}

} // namespace

// Works in a fixed order: window, placement, scaling, flags, parts. Parts are measured against the
// bar's window and the buttons, so each stage relies on the one before.
int CVQ_ScrollBar::CreateFromTemplate(CWnd* parent, UINT id, const ScrollBarOptions* o) {
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return 0;
    if (o->options & VQSB_OPT_SUBCLASS) {
        if (::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) == NULL) return 0;
        if (!SubclassDlgItem(id, parent)) return 0;
    } else if (o->options & VQSB_OPT_CREATE) {
        if (!Create(o->creation.style, o->creation.rect, parent, id)) return 0;
    }
    // From here on, messages sent by the steps can reach handlers that destroy the bar, so the
    // guard is checked between parts.
    CLife life(LifeList());
    if (o->options & VQSB_OPT_MOVEWINDOW) {
        const RECT& r = o->creation.rect;
        SetPosition(CVQPoint<int>(r.left, r.top));
        SetSize(CVQSize<int>(r.right - r.left, r.bottom - r.top));
    }
    ScaleForDpi(0);
    // Must come before the parts: it drops any existing ones, and BuildPart does nothing until
    // VQSB_FLAG_USEVQCONTROLS is stored.
    if (o->options & VQSB_OPT_INIT) SetScrollBarFlags(o->flags);
    if (life.Destroyed()) return 0;
    const bool create = (o->options & VQSB_OPT_CREATEVQCONTROLS) != 0;
    const HWND parentWindow = parent->GetSafeHwnd();
    auto buttonPart = [&](int kind, const VQCompanionBlock<UniButtonOptions>& block) {
        UINT partId = 0;
        UniButtonOptions record = PartRecord<UniButtonOptions>(block, create, parentWindow, &partId);
        // Area and styles matter for a new window only; otherwise the record goes on with the
        // template's own values.
        if (create) {
            record.rect = block.area;
            record.creationValue = block.style;
            record.styleEx = block.exStyle;
        }
        BuildPart(kind, partId, &record, block.offset);
    };
    auto staticPart = [&](int kind, const VQCompanionBlock<StaticOptions>& block) {
        UINT partId = 0;
        StaticOptions record = PartRecord<StaticOptions>(block, create, parentWindow, &partId);
        if (create) {
            record.rect = block.area;
            record.style = block.style;
            record.styleEx = block.exStyle;
        }
        BuildPart(kind, partId, &record, block.offset);
    };
    // Buttons are built first because the fader is fitted between them and the statics are placed
    // against them.
    if (o->options & VQSB_OPT_BUTTONLESS) buttonPart(VQSB_PART_BUTTONLESS, o->buttonLess);
    if (life.Destroyed()) return 0;
    if (o->options & VQSB_OPT_BUTTONMORE) buttonPart(VQSB_PART_BUTTONMORE, o->buttonMore);
    if (life.Destroyed()) return 0;
    if (o->options & VQSB_OPT_FADERSCROLL) {
        UINT partId = 0;
        FaderOptions record = PartRecord<FaderOptions>(o->faderScroll, create, parentWindow, &partId);
        if (create) {
            record.creation.rect = o->faderScroll.area;
            record.creation.style = o->faderScroll.style;
            record.creation.styleEx = o->faderScroll.exStyle;
            // Starting values until SetBarScrollInfo gives the fader the real range and position.
            record.maximum = 100;
            record.defaultValue = 50;
            record.value = 50;
            record.flags |= VQF_NO_DEFAULT_VALUE_VIA_DBL_CLICK;
            // Only an initialised fader reports its value, and it lies along the bar.
            record.options |= VQF_OPT_INIT;
            if (IsVertical())
                record.flags &= ~VQF_HORIZONTAL;
            else
                record.flags |= VQF_HORIZONTAL;
        }
        BuildPart(VQSB_PART_FADER, partId, &record, o->faderScroll.offset);
    }
    if (life.Destroyed()) return 0;
    // One option bit builds both end statics.
    if (o->options & VQSB_OPT_STATICLESS) {
        staticPart(VQSB_PART_STATICLESS, o->staticLess);
        if (life.Destroyed()) return 0;
        staticPart(VQSB_PART_STATICMORE, o->staticMore);
    }
    return life.Destroyed() ? 0 : 1;
}

// Creates or attaches one part, then places it by the bar's rectangle in parent coordinates,
// because the parts are siblings of the bar and not its children. GetPart makes the object
// matching kind, which is what makes the casts here valid; record must likewise be the options
// type of that kind.
void CVQ_ScrollBar::BuildPart(int kind, UINT id, void* record, RECT offset) {
    if (!UsesParts() || record == nullptr || GetSafeHwnd() == NULL) return;
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    const RECT bar = WindowInParent(this);
    const bool vertical = IsVertical();
    CLife life(LifeList());
    switch (kind) {
    case VQSB_PART_BUTTONLESS:
    case VQSB_PART_BUTTONMORE: {
        CVQ_UniButton* button = static_cast<CVQ_UniButton*>(GetPart(kind, true));
        button->CreateFromTemplate(parent, id, static_cast<UniButtonOptions*>(record));
        if (life.Destroyed() || !HasWindow(button)) return;
        // The button is measured after creation, so its real size counts rather than the one in
        // the record.
        const RECT r = WindowInParent(button);
        if (kind == VQSB_PART_BUTTONLESS) {
            MoveTo(button, bar.left + offset.left, bar.top + offset.top);
        } else if (vertical) {
            // The far button is aligned to the end of the bar: a bar bottom of 300 and a height of
            // 17 put its top at 283.
            MoveTo(button, bar.left + offset.left, bar.bottom - (r.bottom - r.top) + offset.top);
        } else {
            MoveTo(button, bar.right - (r.right - r.left) + offset.left, bar.top + offset.top);
        }
        break;
    }
    case VQSB_PART_FADER: {
        // Starts as the whole bar and shrinks to the space between the buttons that exist: a
        // vertical bar from 0 to 300 with buttons of 17 leaves 17 to 283. The sides across the bar
        // are partly taken from the buttons too, so the fader lines up with them.
        RECT track = bar;
        if (HasWindow(m_pLess)) {
            const RECT b = WindowInParent(m_pLess);
            track.left = b.left;
            track.top = vertical ? b.bottom : b.top;
            if (!vertical) track.left = b.right;
        }
        if (HasWindow(m_pMore)) {
            const RECT b = WindowInParent(m_pMore);
            if (vertical) {
                track.right = b.right;
                track.bottom = b.top;
            } else {
                track.right = b.left;
                track.top = b.top;
            }
        }
        const int length = vertical ? track.bottom - track.top : track.right - track.left;
        // Buttons that use up the whole bar leave no track. No fader is made then, and the other
        // methods cope with a null m_pFader.
        if (length <= 0) return;
        FaderOptions* fader = static_cast<FaderOptions*>(record);
        // Here all four offsets apply, so right and bottom can stretch or shrink the track;
        // buttons and statics use just left and top. The caller's record is changed.
        fader->creation.rect = RECT{track.left + offset.left, track.top + offset.top, track.right + offset.right,
                                    track.bottom + offset.bottom};
        if (GetOptions() & VQSB_FLAG_NO_VQCONTROL_MESSAGES) fader->flags |= VQF_DISABLE_MESSAGES;
        // The rectangle was measured from live windows, so scaling it again would make the fader
        // miss the gap.
        fader->flags |= VQF_NO_DPI_ADAPTION;
        CVQ_Fader* part = static_cast<CVQ_Fader*>(GetPart(kind, true));
        part->CreateFromTemplate(parent, id, fader);
        break;
    }
    case VQSB_PART_STATICLESS:
    case VQSB_PART_STATICMORE: {
        CVQ_Static* part = static_cast<CVQ_Static*>(GetPart(kind, true));
        part->CreateFromTemplate(parent, static_cast<int>(id), static_cast<StaticOptions*>(record));
        if (life.Destroyed() || !HasWindow(part)) return;
        const RECT s = WindowInParent(part);
        // Statics sit outside the buttons: with the less button's top at 100 and a static 20 high,
        // the static goes to 80. Without the matching button window a static stays where its
        // record put it.
        if (kind == VQSB_PART_STATICLESS && HasWindow(m_pLess)) {
            const RECT b = WindowInParent(m_pLess);
            if (vertical)
                MoveTo(part, b.left + offset.left, b.top - (s.bottom - s.top) + offset.top);
            else
                MoveTo(part, b.left - (s.right - s.left) + offset.left, b.top + offset.top);
        } else if (kind == VQSB_PART_STATICMORE && HasWindow(m_pMore)) {
            const RECT b = WindowInParent(m_pMore);
            if (vertical)
                MoveTo(part, b.left + offset.left, b.bottom + offset.top);
            else
                MoveTo(part, b.right + offset.left, b.top + offset.top);
        }
        break;
    }
    default: break;
    }
}

bool LayoutScrollBarsInFrame(CVQ_ScrollBar* horizontalBar, CVQ_ScrollBar* verticalBar, RECT* rect) {
    if (rect == nullptr) return false;
    RECT r = {0, 0, 0, 0};
    int h = 0, v = 0;
    if (horizontalBar != nullptr) {
        // The rectangle is in screen coordinates, but only its thickness is used. A bar without a
        // window gives 0 and takes no room.
        horizontalBar->GetBarRect(&r);
        h = r.bottom - r.top;
    }
    if (verticalBar != nullptr) {
        verticalBar->GetBarRect(&r);
        v = r.right - r.left;
    }
    // Both thicknesses come off before either bar is moved. A rectangle of 200 by 100 with two
    // bars of 17 becomes 183 by 83, and the 17 by 17 corner belongs to neither bar.
    rect->right -= v;
    rect->bottom -= h;
    // Moving the bar's window is enough for skinned bars too, as OnMove and OnSize carry the parts
    // along.
    if (horizontalBar != nullptr && horizontalBar->GetSafeHwnd() != NULL)
        horizontalBar->MoveWindow(rect->left, rect->bottom, rect->right - rect->left, h, TRUE);
    if (verticalBar != nullptr && verticalBar->GetSafeHwnd() != NULL)
        verticalBar->MoveWindow(rect->right, rect->top, v, rect->bottom - rect->top, TRUE);
    return horizontalBar != nullptr || verticalBar != nullptr;
}

int SetFrameRegion(CWnd* window, int mode, RECT* insets) {
    if (window == nullptr || window->GetSafeHwnd() == NULL || insets == nullptr) return 0;
    RECT c = {0, 0, 0, 0};
    window->GetClientRect(&c);
    // The client area widened by the insets, still in client coordinates, so left and top may be
    // negative.
    RECT r = {c.left - insets->left, c.top - insets->top, c.right + insets->right, c.bottom + insets->bottom};
    // Example with a client area of 200 by 100 and insets of 2: mode 0 pulls the bottom from 102
    // back to 100. After the shift to the window's corner the region is 204 by 102, and the lowest
    // 2 rows are cut off.
    if (mode == 0 || mode == 3) r.bottom = c.bottom - c.top;
    if (mode == 1 || mode == 3) r.right = c.right - c.left;
    ::OffsetRect(&r, -r.left, -r.top);
    HRGN region = ::CreateRectRgn(r.left, r.top, r.right, r.bottom);
    if (region == NULL) return 0;
    const int result = ::SetWindowRgn(window->GetSafeHwnd(), region, TRUE);
    // After a successful call the system owns the region and it must not be deleted; after a
    // failure it is still ours to free.
    if (result == 0) ::DeleteObject(region);
    return result;
}
