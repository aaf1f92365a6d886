#include "gui/core/VQMemoryRCDrawingManager.h"

#include "gui/core/VQMemoryRCDrawer.h"

namespace {

// The drawer as a control; a drawer that is none is never painted, hit or invalidated through the host.
CVQ_ControlBase* AsControl(IVQMemoryRCDrawer* drawer) {
    return dynamic_cast<CVQ_ControlBase*>(drawer);
}

CVQMemoryRCDrawerListenerAccu* ListOf(IVQMemoryRCDrawer* drawer) {
    return dynamic_cast<CVQMemoryRCDrawerListenerAccu*>(drawer);
}

} // namespace

CVQMemoryRCDrawingManager::CVQMemoryRCDrawingManager(bool reverseOrder)
    : m_state(new CVQMemoryRCDrawingManagerState) {
    m_state->reverseOrder = reverseOrder;
}

CVQMemoryRCDrawingManager::~CVQMemoryRCDrawingManager() {
    if (m_state) {
        for (const SmartPointer<CVQMemoryRCDrawerEntry>& entry : m_state->entries)
            if (CVQMemoryRCDrawerListenerAccu* list = ListOf(entry->drawer)) list->RemoveListener(this);
    }
    m_state.Release();
}

CVQMemoryRCDrawerEntry* CVQMemoryRCDrawingManager::FindEntry(IVQMemoryRCDrawer* drawer) const {
    if (!m_state || drawer == nullptr) return nullptr;
    for (const SmartPointer<CVQMemoryRCDrawerEntry>& entry : m_state->entries)
        if (entry->drawer == drawer) return entry.Get();
    return nullptr;
}

// Reads the live list at every step, so that a drawer leaving during the walk is never reached.
template <class Visit> void CVQMemoryRCDrawingManager::ForEachDrawer(Visit visit) {
    SmartPointer<CVQMemoryRCDrawingManagerState> state(m_state);
    if (!state) return;
    const bool reverse = state->reverseOrder;
    for (size_t step = 0; step < state->entries.size(); ++step) {
        const size_t index = reverse ? state->entries.size() - 1 - step : step;
        IVQMemoryRCDrawer* drawer = state->entries[index]->drawer;
        if (drawer != nullptr && !visit(drawer)) return;
    }
}

void CVQMemoryRCDrawingManager::FireOwnInvalidateRect(const RECT& rect) {
    CVQ_Sender sender(static_cast<IVQMemoryRCDrawingManager*>(this), 0);
    static_cast<void>(FireInvalidateRect(&sender, &rect));
}

bool CVQMemoryRCDrawingManager::OnQueryManaged(IVQMemoryRCDrawer*, tagsVQMemoryRCDrawingInfo* info) {
    CVQ_Sender sender(static_cast<IVQMemoryRCDrawingManager*>(this), 0);
    return FireQueryMemoryRCDrawing(&sender, info);
}

void CVQMemoryRCDrawingManager::OnRectChanged(IVQMemoryRCDrawer* drawer, const RECT* rect) {
    CVQMemoryRCDrawerEntry* entry = FindEntry(drawer);
    if (entry != nullptr && rect != nullptr) entry->rect = *rect;
}

void CVQMemoryRCDrawingManager::OnInvalidate(IVQMemoryRCDrawer* drawer, const RECT* rect) {
    if (drawer == nullptr || rect == nullptr) return;
    const RECT newRect = *rect;
    // Render may destroy the drawer (its list tells) or the manager.
    CVQMemoryRCDrawerListenerAccu* list = ListOf(drawer);
    if (list == nullptr) {
        drawer->Render();
        return;
    }
    CVQMemoryRCDrawerEntry* entry = FindEntry(drawer);
    const RECT oldRect = entry != nullptr ? entry->rect : RECT{0, 0, 0, 0};
    const bool isControl = AsControl(drawer) != nullptr;
    CLifeGuard life(*this);
    CLifeGuard drawerLife(*list);
    drawer->Render();
    if (life.Destroyed() || !isControl) return;
    RECT repaint = {0, 0, 0, 0};
    if (drawerLife.Destroyed()) {
        // Gone while it drew: its places are repainted without it.
        ::UnionRect(&repaint, &oldRect, &newRect);
    } else if ((entry = FindEntry(drawer)) != nullptr) {
        ::UnionRect(&repaint, &entry->rect, &newRect);
        entry->rect = newRect;
    }
    FireOwnInvalidateRect(repaint);
}

void CVQMemoryRCDrawingManager::OnShow(IVQMemoryRCDrawer* drawer, bool) {
    if (CVQ_ControlBase* control = AsControl(drawer)) FireOwnInvalidateRect(VQDrawerRect(*control));
}

void CVQMemoryRCDrawingManager::OnDestroyed(IVQMemoryRCDrawer* drawer) {
    if (!m_state) return;
    IVQMemoryRCDrawer* outer = m_state->destroying;
    m_state->destroying = drawer;
    UnregisterDrawer(drawer);
    if (m_state) m_state->destroying = outer;
}

void CVQMemoryRCDrawingManager::OnDrawBackground(IVQMemoryRCDrawer*, CDC* dc, const RECT* rect) {
    CVQ_Sender sender(static_cast<IVQMemoryRCDrawingManager*>(this), 0);
    static_cast<void>(FireDrawBackground(&sender, dc, rect));
}

void CVQMemoryRCDrawingManager::OnMouseEvent(IVQMemoryRCDrawer*, tagsVQMemoryRCMouseEvent* event) {
    Dispatch(event, false);
}

bool CVQMemoryRCDrawingManager::RegisterDrawer(IVQMemoryRCDrawer* drawer) {
    if (!m_state || drawer == nullptr || FindEntry(drawer) != nullptr) return false;
    SmartPointer<CVQMemoryRCDrawerEntry> entry(new CVQMemoryRCDrawerEntry{drawer, RECT{0, 0, 0, 0}});
    m_state->entries.push_back(entry);
    if (CVQMemoryRCDrawerListenerAccu* list = ListOf(drawer)) list->AddListener(this, 0);
    return true;
}

bool CVQMemoryRCDrawingManager::UnregisterDrawer(IVQMemoryRCDrawer* drawer) {
    if (!m_state || drawer == nullptr) return false;
    std::vector<SmartPointer<CVQMemoryRCDrawerEntry>>& entries = m_state->entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->drawer != drawer) continue;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        if (m_state->hover == drawer) m_state->hover = nullptr;
        if (m_state->capture == drawer) m_state->capture = nullptr;
        // A drawer that stays would otherwise report to this manager after it is gone.
        if (drawer != m_state->destroying)
            if (CVQMemoryRCDrawerListenerAccu* list = ListOf(drawer)) list->RemoveListener(this);
        return true;
    }
    return false;
}

void CVQMemoryRCDrawingManager::GetRect(RECT* rect) {
    if (rect != nullptr) *rect = RECT{0, 0, 0, 0};
}

IVQMemoryRCDrawer* CVQMemoryRCDrawingManager::HitTest(CVQPoint<int> point) {
    IVQMemoryRCDrawer* result = nullptr;
    CLifeGuard life(*this);
    ForEachDrawer([&](IVQMemoryRCDrawer* drawer) {
        CVQ_ControlBase* control = AsControl(drawer);
        if (control == nullptr || control->GetVisibility() != VQ_VISIBLE || control->GetEnabled() == 0)
            return true;
        if (drawer->HitTest(point)) result = drawer;
        return !life.Destroyed();
    });
    return result;
}

// A drawer's event may destroy the manager (the host went away) or the drawer itself.
IVQMemoryRCDrawer* CVQMemoryRCDrawingManager::Dispatch(tagsVQMemoryRCMouseEvent* event, bool allowCapture) {
    if (!m_state || event == nullptr) return nullptr;
    CLifeGuard life(*this);
    IVQMemoryRCDrawer* target = HitTest(event->parentPoint);
    if (life.Destroyed()) return nullptr;
    if (allowCapture && event->kind == VQMRC_MOUSE_BUTTONDOWN) m_state->capture = target;
    if (target != nullptr) {
        target->OnMemoryRCMouseEvent(event, true);
    } else if (event->kind == VQMRC_MOUSE_BUTTONUP && m_state->capture != nullptr) {
        IVQMemoryRCDrawer* capture = m_state->capture;
        m_state->capture = nullptr;
        capture->OnMemoryRCMouseEvent(event, true);
    }
    if (life.Destroyed()) return nullptr;
    IVQMemoryRCDrawer* hover = m_state->hover;
    if (hover != nullptr && hover != target && event->kind == VQMRC_MOUSE_MOVE) {
        event->kind = VQMRC_MOUSE_LEAVE;
        hover->OnMemoryRCMouseEvent(event, true);
        if (life.Destroyed()) return nullptr;
    }
    // A drawer that went away meanwhile is nobody's target.
    if (FindEntry(target) == nullptr) target = nullptr;
    if (event->kind == VQMRC_MOUSE_MOVE || event->kind == VQMRC_MOUSE_LEAVE) m_state->hover = target;
    return target;
}

IVQMemoryRCDrawer* CVQMemoryRCDrawingManager::RouteMouseMessage(tagsVQMemoryRCMouseEvent* event) {
    return Dispatch(event, true);
}

IVQMemoryRCDrawer* CVQMemoryRCDrawingManager::GetHoverDrawer() {
    return m_state ? m_state->hover : nullptr;
}

void CVQMemoryRCDrawingManager::PaintDrawer(IVQMemoryRCDrawer* drawer, CDC* dc, const RECT& clip) {
    CVQ_ControlBase* control = AsControl(drawer);
    if (control == nullptr || control->GetVisibility() != VQ_VISIBLE) return;
    const RECT rect = VQDrawerRect(*control);
    RECT common;
    if (!::IntersectRect(&common, &rect, &clip)) return;
    IVQMemoryRC* rc = drawer->GetMemoryRC();
    if (rc == nullptr) return;
    const tagsVQMemoryRCBlitParams params = {
        rc->IsTransparent() ? VQMEMRC_BLIT_ALPHABLEND : VQMEMRC_BLIT_STRETCH, control->GetAlpha()};
    rc->Blit(dc, &rect, &params);
}

bool CVQMemoryRCDrawingManager::Paint(IVQMemoryRC* hostRC, const RECT* clip) {
    if (!m_state || hostRC == nullptr || clip == nullptr) return true;
    CDC* dc = hostRC->GetDC();
    if (dc == nullptr) return true;
    const RECT area = *clip;
    ForEachDrawer([&](IVQMemoryRCDrawer* drawer) {
        PaintDrawer(drawer, dc, area);
        return true;
    });
    return true;
}
