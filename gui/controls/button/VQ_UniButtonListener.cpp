/*
 * Delivers a button's events to its subscribed listeners, one event at a time for the whole list.
 * The Fire methods wrap the listener call in a lambda and pass it, with the event's mask bit, to
 * Notify for plain events or to Ask for events with an answer. Both test m_bReentry, raise it
 * through a ReentryScope and leave the walk over the listeners to Fire. An event raised from
 * inside a handler of the same list is dropped, not queued.
 */
#include "gui/controls/button/VQ_UniButtonListener.h"

namespace {
typedef CVQ_UniButtonListener L;
}

// Sets the list-wide flag for one event and clears it however the event ends (a listener may throw),
// unless a listener destroyed the list.
class CVQ_UniButtonListenerAccu::ReentryScope {
public:
    // The flag is raised in the body, after m_life is built: if building the guard threw, no
    // destructor would run to clear the flag again.
    explicit ReentryScope(CVQ_UniButtonListenerAccu& list) : m_list(list), m_life(list) {
        list.m_bReentry = 1;
    }
    ~ReentryScope() {
        // The guard belongs to this scope and not to the list, so it can still be asked once the
        // list is gone.
        if (!m_life.Destroyed()) m_list.m_bReentry = 0;
    }
    // The destructor of a copy would clear the flag while the first scope is still delivering.
    ReentryScope(const ReentryScope&) = delete;
    ReentryScope& operator=(const ReentryScope&) = delete;

private:
    CVQ_UniButtonListenerAccu& m_list;
    CLifeGuard m_life;
};

// The list-wide flag is the guard word (bit 1) of every event; the event's own bit only picks the
// listeners by their masks.
template <class Call> CStillAlive CVQ_UniButtonListenerAccu::Notify(UINT bit, Call call) {
    // True means alive: no listener has run, so nothing could have destroyed the list. The test
    // must come before the scope is built, or a nested event would clear the flag of the outer one
    // on its way out.
    if (m_bReentry != 0 || IsEmpty()) return true;
    ReentryScope scope(*this);
    UINT guard = 0;
    return Fire<L>(&guard, bit, call);
}

// Rule decides how the answers combine; noAnswer is returned when nobody is asked. If a mouse move
// is being delivered, a nested FireQueryPress gives true (press allowed) and a nested FireMove
// gives false (not handled).
template <class Rule, class Call> bool CVQ_UniButtonListenerAccu::Ask(UINT bit, bool noAnswer, Call call) {
    if (m_bReentry != 0 || IsEmpty()) return noAnswer;
    ReentryScope scope(*this);
    UINT guard = 0;
    return Fire<L, Rule>(&guard, bit, noAnswer, call);
}

bool CVQ_UniButtonListenerAccu::FirePreTranslateMessage(CVQ_Sender* sender, MSG* msg) {
    return Ask<CVQ_AnyTrueRule>(L::kPreTranslateMessage, false,
                                [&](L* l) { return l->OnUniButtonPreTranslateMessage(sender, msg); });
}

// The subscribed listeners share one POINT, so a change written through the pointer is seen by
// later listeners and by the caller.
CStillAlive CVQ_UniButtonListenerAccu::FirePressed(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    return Notify(L::kPressed, [&](L* l) { l->OnUniButtonPressed(sender, keyFlags, point); });
}

CStillAlive CVQ_UniButtonListenerAccu::FireReleased(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    return Notify(L::kReleased, [&](L* l) { l->OnUniButtonReleased(sender, keyFlags, point); });
}

CStillAlive CVQ_UniButtonListenerAccu::FireDoubleClick(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    return Notify(L::kDoubleClick, [&](L* l) { l->OnUniButtonDoubleClick(sender, keyFlags, point); });
}

bool CVQ_UniButtonListenerAccu::FireMove(CVQ_Sender* sender, int x, int y) {
    return Ask<CVQ_AnyTrueRule>(L::kMove, false, [&](L* l) { return l->OnUniButtonMove(sender, x, y); });
}

CStillAlive CVQ_UniButtonListenerAccu::FireRButtonDown(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    return Notify(L::kRButtonDown, [&](L* l) { l->OnUniButtonRButtonDown(sender, keyFlags, point); });
}

CStillAlive CVQ_UniButtonListenerAccu::FireRButtonUp(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    return Notify(L::kRButtonUp, [&](L* l) { l->OnUniButtonRButtonUp(sender, keyFlags, point); });
}

CStillAlive CVQ_UniButtonListenerAccu::FireClicked(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    return Notify(L::kClicked, [&](L* l) { l->OnUniButtonClicked(sender, keyFlags, point); });
}

CStillAlive CVQ_UniButtonListenerAccu::FireBackgroundDrawn(CVQ_Sender* sender, CDC* dc, RECT* client) {
    return Notify(L::kBackgroundDrawn, [&](L* l) { l->OnUniButtonBackgroundDrawn(sender, dc, client); });
}

CStillAlive CVQ_UniButtonListenerAccu::FireMouseMove(CVQ_Sender* sender, POINT* point) {
    return Notify(L::kMouseMove, [&](L* l) { l->OnUniButtonMouseMove(sender, point); });
}

CStillAlive CVQ_UniButtonListenerAccu::FireMouseEnter(CVQ_Sender* sender, POINT* point, UINT keyFlags) {
    return Notify(L::kMouseEnter, [&](L* l) { l->OnUniButtonMouseEnter(sender, point, keyFlags); });
}

CStillAlive CVQ_UniButtonListenerAccu::FireMouseLeave(CVQ_Sender* sender) {
    return Notify(L::kMouseLeave, [&](L* l) { l->OnUniButtonMouseLeave(sender); });
}

CStillAlive CVQ_UniButtonListenerAccu::FirePressAborted(CVQ_Sender* sender) {
    return Notify(L::kPressAborted, [&](L* l) { l->OnUniButtonPressAborted(sender); });
}

bool CVQ_UniButtonListenerAccu::FireQueryPress(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    // The no-answer value is true here, unlike the other two questions, because false is a veto: a
    // button without listeners must stay pressable.
    return Ask<CVQ_FirstFalseRule>(L::kQueryPress, true,
                                   [&](L* l) { return l->OnUniButtonQueryPress(sender, keyFlags, point); });
}

CStillAlive CVQ_UniButtonListenerAccu::FireSetFocus(CVQ_Sender* sender, CWnd* lost) {
    return Notify(L::kSetFocus, [&](L* l) { l->OnUniButtonSetFocus(sender, lost); });
}

// If a listener moves the focus away inside OnUniButtonSetFocus and this is called before that
// delivery ends, the kill-focus event is dropped.
CStillAlive CVQ_UniButtonListenerAccu::FireKillFocus(CVQ_Sender* sender, CWnd* gets) {
    return Notify(L::kKillFocus, [&](L* l) { l->OnUniButtonKillFocus(sender, gets); });
}
