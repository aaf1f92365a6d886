/*
 * Stores placement rules in numbered sets and moves windows by the rules of the current set. A
 * rule ties the edges of a control to edges of a reference window, of its parent or of the host's
 * client area, with the four anchors packed into one integer. AddRule records window pointers
 * together with their handles, and Apply checks the pair before each use, so a rule may outlive
 * its windows. Apply first places all controls without redrawing and then repaints them.
 */
#include "gui/core/VQLayoutManager.h"

#include "gui/core/VQ_ControlBase.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kRulesPerSet = 10;

// A left or right edge may only refer to vertical sides; an anchor of 0 passes and leaves the edge
// unanchored.
bool IsHorizontalAnchor(int anchor) {
    return !(anchor & (VQGUI_TOP | VQGUI_BOTTOM));
}

bool IsVerticalAnchor(int anchor) {
    return !(anchor & (VQGUI_LEFT | VQGUI_RIGHT));
}

// Each edge has one byte: anchors 1, 2, 4 and 8 for left, top, right and bottom pack to
// 0x01020408.
constexpr unsigned kLeft = 24, kTop = 16, kRight = 8, kBottom = 0;

} // namespace

// Compares what the rule says, not the handles. RECT is four LONGs without padding, so comparing
// its bytes is exact.
bool CVQLayoutRule::operator==(const CVQLayoutRule& o) const {
    return control == o.control && reference == o.reference && anchors == o.anchors && flags == o.flags &&
           std::memcmp(&offsets, &o.offsets, sizeof offsets) == 0;
}

// Set 0 exists from the start, so rules can be added to it at once.
CVQLayoutManager::CVQLayoutManager() {
    m_sets.emplace_back();
    m_sets.back().reserve(kRulesPerSet);
}

CVQLayoutManager::~CVQLayoutManager() = default;

unsigned int CVQLayoutManager::PackAnchors(int left, int top, int right, int bottom) {
    return (static_cast<unsigned int>(left) & 0xFF) << kLeft |
           (static_cast<unsigned int>(top) & 0xFF) << kTop |
           (static_cast<unsigned int>(right) & 0xFF) << kRight | (static_cast<unsigned int>(bottom) & 0xFF);
}

VQAnchors CVQLayoutManager::UnpackAnchors(unsigned int a) {
    return VQAnchors{static_cast<int>(a >> kLeft & 0xFF), static_cast<int>(a >> kTop & 0xFF),
                     static_cast<int>(a >> kRight & 0xFF), static_cast<int>(a >> kBottom & 0xFF)};
}

// Describes the same relation seen from the reference. If the control's left edge sits at the
// reference's right edge with offset 10, the mirror ties the reference's right edge to the
// control's left edge with offset -10. An edge whose anchor matches no row adds nothing to the
// mirror.
CVQLayoutRule CVQLayoutManager::MakeMirroredRule(const CVQLayoutRule& rule) {
    struct Row {
        unsigned shift;
        int anchor;
        LONG RECT::*offset;
        unsigned mirrorShift;
        int mirrorAnchor;
        LONG RECT::*mirrorOffset;
    };
    static const Row rows[] = {
        {kLeft, VQGUI_LEFT, &RECT::left, kLeft, VQGUI_LEFT, &RECT::left},
        {kLeft, VQGUI_RIGHT, &RECT::left, kRight, VQGUI_LEFT, &RECT::right},
        {kRight, VQGUI_RIGHT, &RECT::right, kRight, VQGUI_RIGHT, &RECT::right},
        {kRight, VQGUI_LEFT, &RECT::right, kLeft, VQGUI_RIGHT, &RECT::left},
        {kTop, VQGUI_TOP, &RECT::top, kTop, VQGUI_TOP, &RECT::top},
        {kTop, VQGUI_BOTTOM, &RECT::top, kBottom, VQGUI_TOP, &RECT::bottom},
        {kBottom, VQGUI_BOTTOM, &RECT::bottom, kBottom, VQGUI_BOTTOM, &RECT::bottom},
        {kBottom, VQGUI_TOP, &RECT::bottom, kTop, VQGUI_BOTTOM, &RECT::top},
    };
    CVQLayoutRule mirror;
    mirror.control = rule.reference;
    mirror.reference = rule.control;
    mirror.controlHandle = rule.referenceHandle;
    mirror.referenceHandle = rule.controlHandle;
    mirror.flags = rule.flags;
    for (const Row& row : rows) {
        if (static_cast<int>(rule.anchors >> row.shift & 0xFF) != row.anchor) continue;
        // Two rows can write the same mirror edge, for instance when left and right are both
        // anchored to the left side. The byte is cleared first, so that the later row replaces the
        // anchor instead of mixing with it.
        mirror.anchors = (mirror.anchors & ~(0xFFu << row.mirrorShift)) |
                         static_cast<unsigned int>(row.mirrorAnchor) << row.mirrorShift;
        mirror.offsets.*row.mirrorOffset = -(rule.offsets.*row.offset);
    }
    return mirror;
}

bool CVQLayoutManager::AddRule(unsigned int set, CWnd* reference, CWnd* control, int left, int top, int right,
                               int bottom, int flags, const RECT* offsets) {
    if (!IsHorizontalAnchor(left) || !IsHorizontalAnchor(right) || !IsVerticalAnchor(top) ||
        !IsVerticalAnchor(bottom))
        return false;
    // Sets are added one at a time without gaps: with sets 0 and 1 present, 2 creates a new one
    // and 3 is refused.
    if (set > m_sets.size()) return false;
    if (set == m_sets.size()) {
        m_sets.emplace_back();
        m_sets.back().reserve(kRulesPerSet);
    }
    Entry entry;
    entry.rule.control = control;
    entry.rule.reference = reference;
    // Kept beside the pointer so that Live can later tell whether the window still exists.
    entry.rule.controlHandle = control ? control->GetSafeHwnd() : NULL;
    entry.rule.referenceHandle = reference ? reference->GetSafeHwnd() : NULL;
    entry.rule.anchors = PackAnchors(left, top, right, bottom);
    entry.rule.flags = flags;
    if (offsets) entry.rule.offsets = *offsets;
    entry.hasMirror = m_bBidirectional;
    if (entry.hasMirror) entry.mirror = MakeMirroredRule(entry.rule);
    std::vector<Entry>& rules = m_sets[set];
    // Adding an equal rule again succeeds without storing it twice.
    for (const Entry& e : rules)
        if (e.rule == entry.rule) return true;
    rules.push_back(entry);
    return true;
}

size_t CVQLayoutManager::RemoveRules(const CWnd* window) {
    // Rules without a reference hold null there, so a null window would match and remove them all.
    if (window == nullptr) return 0;
    size_t dropped = 0;
    for (std::vector<Entry>& rules : m_sets) {
        const size_t before = rules.size();
        // A mirror is stored in its rule's entry and goes with it; the result counts entries, not
        // mirrors.
        rules.erase(std::remove_if(rules.begin(), rules.end(),
                                   [window](const Entry& e) {
                                       return e.rule.control == window || e.rule.reference == window;
                                   }),
                    rules.end());
        dropped += before - rules.size();
    }
    return dropped;
}

bool CVQLayoutManager::SetCurrentSet(unsigned int set) {
    if (set >= m_sets.size()) return false;
    m_nCurrentSet = set;
    return true;
}

// Each mirror follows directly after its rule. Apply uses only the rules themselves.
std::vector<CVQLayoutRule> CVQLayoutManager::GetRules(unsigned int set) const {
    std::vector<CVQLayoutRule> out;
    if (set >= m_sets.size()) return out;
    for (const Entry& e : m_sets[set]) {
        out.push_back(e.rule);
        if (e.hasMirror) out.push_back(e.mirror);
    }
    return out;
}

// The pointer is compared but never followed, so it may belong to a deleted object. The permanent
// handle map must still lead from the handle to this same object, which rules out a handle that
// was reused for another window.
CWnd* CVQLayoutManager::Live(CWnd* window, HWND handle) {
    if (window == nullptr || handle == NULL || !::IsWindow(handle)) return nullptr;
    return CWnd::FromHandlePermanent(handle) == window ? window : nullptr;
}

void CVQLayoutManager::Place(const CVQLayoutRule& rule) const {
    const VQAnchors anchors = UnpackAnchors(rule.anchors);
    const POINT shift = {rule.offsets.left, rule.offsets.top};
    CWnd* control = Live(rule.control, rule.controlHandle);
    if (control == nullptr) return;
    if (rule.reference) {
        // If the named reference is gone the control stays where it is; it does not fall back to
        // the parent or the host.
        if (CWnd* reference = Live(rule.reference, rule.referenceHandle))
            PlaceWindowRelative(control, reference, anchors, rule.flags, rule.offsets, SWP_NOREDRAW, &shift);
    } else if (m_nOptions & kRelativeToParent) {
        // The parent is looked up at each placement, so a control that was moved to another parent
        // follows the new one.
        HWND parent = ::GetParent(rule.controlHandle);
        if (parent)
            PlaceWindowRelative(control, CWnd::FromHandle(parent), anchors, rule.flags, rule.offsets,
                                SWP_NOREDRAW, &shift);
    } else {
        PlaceWindowInClient(control, Live(m_pHostWindow, m_hHostWindow), anchors, rule.flags, rule.offsets,
                            SWP_NOREDRAW, &shift);
    }
}

void CVQLayoutManager::Redraw(CWnd* window, HWND handle) {
    // Checked again because handlers that ran during placement may have destroyed the window.
    window = Live(window, handle);
    if (window == nullptr) return;
    const HWND h = handle;
    // Rule windows are the designer's own controls, never a host's objects.
    if (CVQ_ControlBase* control = dynamic_cast<CVQ_ControlBase*>(window)) {
        control->RedrawNow();
        return;
    }
    // A parent that clips its children does not paint their areas, so they are invalidated with it
    // and updated at once. Otherwise the window is only marked and repaints with its next paint
    // message.
    if (::GetWindowLongA(h, GWL_STYLE) & WS_CLIPCHILDREN)
        ::RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    else
        ::InvalidateRect(h, nullptr, FALSE);
}

bool CVQLayoutManager::Apply() {
    // A current set that does not exist counts as nothing to do, not as an error.
    if (m_nCurrentSet >= m_sets.size()) return true;
    // A copy: a placed window's handlers may add rules.
    const std::vector<Entry> rules = m_sets[m_nCurrentSet];
    // Rules run in the order they were added, and a later one sees the positions set by earlier
    // ones. A control that serves as a reference should therefore be placed before those that
    // depend on it.
    for (const Entry& e : rules)
        Place(e.rule);
    // Placement suppresses drawing, so without this flag the repaint is left to the caller. Doing
    // it after all moves avoids showing half-finished layouts.
    if (m_bRedraw)
        for (const Entry& e : rules)
            Redraw(e.rule.control, e.rule.controlHandle);
    return true;
}
