// The event scheme of the toolkit: listener base, event source and the listener list with its fire rule.
#pragma once

#include "foundation/ListenerAccu.h"
#include "platform/mfc/MfcString.h"

#include <utility>
#include <vector>

// Base of every listener interface; lists hold listeners through it and never own them.
class CVQ_Listener {
public:
    virtual ~CVQ_Listener() = default;
};

// The source of one event, built on the firing code's stack; listeners must not keep it.
class CVQ_Sender {
public:
    CVQ_Sender(void* object, INT_PTR controlID) : m_pObject(object), m_nControlID(controlID) {}
    virtual ~CVQ_Sender() = default;

    void* m_pObject;
    INT_PTR m_nControlID;
};

// Result rules of a fire. Each starts from the no-answer value, takes the listeners' answers one by one
// and says when the walk stops.
struct CVQ_NotifyRule {
    typedef void Result;
};

// Stops at the first listener that answers true.
struct CVQ_FirstTrueRule {
    typedef bool Result;
    explicit CVQ_FirstTrueRule(bool noAnswer) : m_result(noAnswer) {}
    bool Take(bool answer) {
        if (answer) m_result = true;
        return answer;
    }
    bool Get() const { return m_result; }
    bool m_result;
};

// Stops at the first listener that answers false (a veto).
struct CVQ_FirstFalseRule {
    typedef bool Result;
    explicit CVQ_FirstFalseRule(bool noAnswer) : m_result(noAnswer) {}
    bool Take(bool answer) {
        if (!answer) m_result = false;
        return !answer;
    }
    bool Get() const { return m_result; }
    bool m_result;
};

// Stops at the first listener that answers a non-empty text.
struct CVQ_FirstTextRule {
    typedef CString Result;
    explicit CVQ_FirstTextRule(const CString& noAnswer) : m_result(noAnswer) {}
    bool Take(const CString& answer) {
        if (answer.IsEmpty()) return false;
        m_result = answer;
        return true;
    }
    CString Get() const { return m_result; }
    CString m_result;
};

// Calls every listener; true when any of them answered true.
struct CVQ_AnyTrueRule {
    typedef bool Result;
    explicit CVQ_AnyTrueRule(bool noAnswer) : m_result(noAnswer) {}
    bool Take(bool answer) {
        if (answer) m_result = true;
        return false;
    }
    bool Get() const { return m_result; }
    bool m_result;
};

// Calls every listener; true when all answered true, the no-answer value when nobody answered.
struct CVQ_AllTrueRule {
    typedef bool Result;
    explicit CVQ_AllTrueRule(bool noAnswer) : m_noAnswer(noAnswer) {}
    bool Take(bool answer) {
        m_answered = true;
        m_all = m_all && answer;
        return false;
    }
    bool Get() const { return m_answered ? m_all : m_noAnswer; }
    bool m_noAnswer;
    bool m_answered = false;
    bool m_all = true;
};

// A listener list with a subscription mask per listener (0: all events) and the one fire rule of every
// event of every list.
class CVQ_ListenerAccu : public CListenerAccu<CVQ_Listener> {
public:
    CVQ_ListenerAccu() = default;
    CVQ_ListenerAccu(const CVQ_ListenerAccu&) = delete;

    // Copies the entries only (no masks, no firing state).
    CVQ_ListenerAccu& operator=(const CVQ_ListenerAccu& other) {
        CListenerAccu<CVQ_Listener>::operator=(other);
        return *this;
    }
    using CListenerAccu<CVQ_Listener>::operator=;

    void AddListener(CVQ_Listener* listener, UINT mask);
    // The mask stays stored: a later Add without a mask finds it again.
    void RemoveListener(CVQ_Listener* listener);
    UINT GetListenerMask(CVQ_Listener* listener) const;
    // A new pair is stored only for a mask other than 0.
    void SetListenerMask(CVQ_Listener* listener, UINT mask);
    bool IsEmpty() const;

protected:
    // The fire rule. guardWord: the list's re-entrancy word (bit eventBit guards the event), or null for
    // the list-wide firing flag. call(Iface*) delivers the event to one listener and gives its answer.
    // A re-entered or empty fire gives the no-answer value. The walk goes in list order over the entries
    // present when each is reached: one removed meanwhile is not called, one appended is, and the walk
    // stops at once when a listener destroys the list.
    template <class Iface, class Rule, class Call>
    typename Rule::Result Fire(UINT* guardWord, UINT eventBit, const typename Rule::Result& noAnswer,
                               Call call);
    // The notification without answers: false when a listener destroyed the list (and with it the object
    // the list belongs to), which must not be touched then.
    template <class Iface, class Call> bool Fire(UINT* guardWord, UINT eventBit, Call call);

private:
    // False when a listener destroyed the list.
    template <class Step> bool Walk(UINT* guardWord, UINT eventBit, Step step);
    // The first entry in list order that is not in done; null when there is none.
    CVQ_Listener* NextToCall(const std::vector<CVQ_Listener*>& done) const;
    bool GuardSet(const UINT* guardWord, UINT eventBit) const;
    void SetGuard(UINT* guardWord, UINT eventBit, bool on);

    bool m_bFiring = false;
    std::vector<std::pair<CVQ_Listener*, UINT>> m_masks;
};

template <class Step> bool CVQ_ListenerAccu::Walk(UINT* guardWord, UINT eventBit, Step step) {
    SetGuard(guardWord, eventBit, true);
    CLifeGuard life(*this);
    // Clears the guard however the walk ends (a listener may throw), unless the list is gone.
    struct GuardClear {
        CVQ_ListenerAccu* list;
        const CLifeGuard& life;
        UINT* word;
        UINT bit;
        ~GuardClear() {
            if (!life.Destroyed()) list->SetGuard(word, bit, false);
        }
    } clear{this, life, guardWord, eventBit};
    std::vector<CVQ_Listener*> done;
    while (CVQ_Listener* entry = NextToCall(done)) {
        done.push_back(entry);
        const UINT mask = GetListenerMask(entry);
        if (mask != 0 && (mask & eventBit) == 0) continue;
        const bool goOn = step(entry);
        if (life.Destroyed()) return false;
        if (!goOn) break;
    }
    return true;
}

template <class Iface, class Rule, class Call>
typename Rule::Result CVQ_ListenerAccu::Fire(UINT* guardWord, UINT eventBit,
                                             const typename Rule::Result& noAnswer, Call call) {
    if (GuardSet(guardWord, eventBit) || IsEmpty()) return noAnswer;
    Rule rule(noAnswer);
    static_cast<void>(Walk(guardWord, eventBit, [&](CVQ_Listener* entry) {
        Iface* target = dynamic_cast<Iface*>(entry);
        return target == nullptr || !rule.Take(call(target));
    }));
    return rule.Get();
}

template <class Iface, class Call> bool CVQ_ListenerAccu::Fire(UINT* guardWord, UINT eventBit, Call call) {
    if (GuardSet(guardWord, eventBit) || IsEmpty()) return true;
    return Walk(guardWord, eventBit, [&](CVQ_Listener* entry) {
        if (Iface* target = dynamic_cast<Iface*>(entry)) call(target);
        return true;
    });
}
