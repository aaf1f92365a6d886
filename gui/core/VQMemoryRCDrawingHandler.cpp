#include "gui/core/VQMemoryRCDrawingHandler.h"

#include "gui/core/VQMemoryRCDrawingManager.h"

CVQMemoryRCDrawingHandler::~CVQMemoryRCDrawingHandler() {
    if (CVQMemoryRCDrawingManagerListenerAccu* list = ManagerList())
        list->RemoveListener(static_cast<IVQMemoryRCDrawingManagerListener*>(this));
    m_manager.Release();
}

CVQMemoryRCDrawingManagerListenerAccu* CVQMemoryRCDrawingHandler::ManagerList() const {
    return dynamic_cast<CVQMemoryRCDrawingManagerListenerAccu*>(m_manager.Get());
}

bool CVQMemoryRCDrawingHandler::CreateDrawingManager(const BYTE* options) {
    if (m_manager) return false;
    const bool reverse = options != nullptr && (*options & kOptionReverseOrder) != 0;
    m_manager = SmartPointer<IVQMemoryRCDrawingManager>(new CVQMemoryRCDrawingManager(reverse));
    if (CVQMemoryRCDrawingManagerListenerAccu* list = ManagerList())
        list->AddListener(static_cast<IVQMemoryRCDrawingManagerListener*>(this), 0);
    return true;
}

bool CVQMemoryRCDrawingHandler::RegisterDrawer(IVQMemoryRCDrawer* drawer) {
    return m_manager && m_manager->RegisterDrawer(drawer);
}

bool CVQMemoryRCDrawingHandler::UnregisterDrawer(IVQMemoryRCDrawer* drawer) {
    return m_manager && m_manager->UnregisterDrawer(drawer);
}

IVQMemoryRCDrawer* CVQMemoryRCDrawingHandler::GetHoverDrawer() {
    return m_manager ? m_manager->GetHoverDrawer() : nullptr;
}

bool CVQMemoryRCDrawingHandler::QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo*) {
    return true;
}

void CVQMemoryRCDrawingHandler::SuspendDrawing() {
    m_nFlags |= kFlagSuspended;
}

void CVQMemoryRCDrawingHandler::ResumeDrawing() {
    m_nFlags &= ~kFlagSuspended;
    InvalidateHost();
}

bool CVQMemoryRCDrawingHandler::Paint(IVQMemoryRC* hostRC, const RECT* clip) {
    return m_manager && m_manager->Paint(hostRC, clip);
}

// The manager stays alive through the call even when a drawer's event destroys this host.
IVQMemoryRCDrawer* CVQMemoryRCDrawingHandler::RouteMouseMessage(tagsVQMemoryRCMouseEvent* event) {
    SmartPointer<IVQMemoryRCDrawingManager> manager(m_manager);
    return manager ? manager->RouteMouseMessage(event) : nullptr;
}

void CVQMemoryRCDrawingHandler::InvalidateHostRect(const RECT*) {}

void CVQMemoryRCDrawingHandler::InvalidateHost() {}

void CVQMemoryRCDrawingHandler::DrawHostBackground(CDC*, const RECT*) {}

void CVQMemoryRCDrawingHandler::OnInvalidateRect(CVQ_Sender*, const RECT* rect) {
    if (IsDrawingSuspended() || rect == nullptr) return;
    RECT copy = *rect;
    InvalidateHostRect(&copy);
}

void CVQMemoryRCDrawingHandler::OnDrawBackground(CVQ_Sender*, CDC* dc, const RECT* rect) {
    if (!IsDrawingSuspended()) DrawHostBackground(dc, rect);
}

bool CVQMemoryRCDrawingHandler::OnQueryMemoryRCDrawing(CVQ_Sender*, tagsVQMemoryRCDrawingInfo* info) {
    return QueryMemoryRCDrawing(info);
}
