// Anchoring rules that tie control windows to reference windows, applied on request (dialog resize).
#pragma once

#include "gui/core/VQPlacement.h"

#include <vector>

// The windows of a rule are only compared, never touched, unless their handles still name them.
struct CVQLayoutRule {
    CWnd* control = nullptr;   // placed, not owned
    CWnd* reference = nullptr; // not owned; null: the control's parent
    HWND controlHandle = NULL; // the windows' handles when the rule was made
    HWND referenceHandle = NULL;
    unsigned int anchors = 0; // left << 24 | top << 16 | right << 8 | bottom
    int flags = 0;
    RECT offsets = {0, 0, 0, 0};

    bool operator==(const CVQLayoutRule& o) const;
};

class CVQLayoutManager {
public:
    // Options: rules without a reference are placed relative to the control's parent.
    static constexpr int kRelativeToParent = 0x2;

    CVQLayoutManager();
    virtual ~CVQLayoutManager();
    CVQLayoutManager(const CVQLayoutManager&) = delete;
    CVQLayoutManager& operator=(const CVQLayoutManager&) = delete;

    // Places every rule of the current set in the order the rules were added, then redraws the
    // placed windows when asked. Always true.
    virtual bool Apply();

    // Adds a rule to set `set` (equal to the number of sets: a new set). False for a vertical anchor in
    // a horizontal place (or the reverse) or a set beyond the next one. An identical rule is kept once.
    bool AddRule(unsigned int set, CWnd* reference, CWnd* control, int left, int top, int right, int bottom,
                 int flags, const RECT* offsets);
    // Drops every rule (of every set) that places window or is placed against it; the number dropped.
    // A control's owner calls it when the control goes.
    size_t RemoveRules(const CWnd* window);
    bool SetCurrentSet(unsigned int set);
    unsigned int GetCurrentSet() const { return m_nCurrentSet; }
    size_t GetSetCount() const { return m_sets.size(); }
    // The rules of a set in the order added; with mirrors, each rule is followed by its mirror.
    std::vector<CVQLayoutRule> GetRules(unsigned int set) const;

    void SetHostWindow(CWnd* host) {
        m_pHostWindow = host;
        m_hHostWindow = host ? host->GetSafeHwnd() : NULL;
    }
    void SetRedrawAfterApply(bool redraw) { m_bRedraw = redraw; }
    void SetBidirectional(bool bidirectional) { m_bBidirectional = bidirectional; }
    void SetOptions(int options) { m_nOptions = options; }

    static unsigned int PackAnchors(int left, int top, int right, int bottom);
    static VQAnchors UnpackAnchors(unsigned int anchors);
    // The same relation seen from the reference window.
    static CVQLayoutRule MakeMirroredRule(const CVQLayoutRule& rule);

private:
    // A rule together with its mirror: two rules sharing one mirror stay two entries.
    struct Entry {
        CVQLayoutRule rule;
        CVQLayoutRule mirror;
        bool hasMirror;
    };

    void Place(const CVQLayoutRule& rule) const;
    static void Redraw(CWnd* window, HWND handle);
    // window while handle is still its live window, else null (the object may be gone).
    static CWnd* Live(CWnd* window, HWND handle);

    CWnd* m_pHostWindow = nullptr;
    HWND m_hHostWindow = NULL;
    std::vector<std::vector<Entry>> m_sets;
    unsigned int m_nCurrentSet = 0;
    bool m_bRedraw = true;
    bool m_bBidirectional = true;
    int m_nOptions = 1 | kRelativeToParent;
};
