// The base of a host window that draws controls windowless: owns the drawing manager and passes its
// repaint and background requests on unless drawing is suspended. Hosts override the host operations.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/core/IVQMemoryRCDrawingHandler.h"
#include "gui/core/IVQMemoryRCDrawingManager.h"
#include "gui/core/IVQMemoryRCDrawingManagerListener.h"

class CVQMemoryRCDrawingHandler : public IVQMemoryRCDrawingHandler, public IVQMemoryRCDrawingManagerListener {
public:
    static const BYTE kOptionReverseOrder = 0x1;
    static const UINT kFlagSuspended = 0x1;

    CVQMemoryRCDrawingHandler() = default;
    ~CVQMemoryRCDrawingHandler() override;
    CVQMemoryRCDrawingHandler(const CVQMemoryRCDrawingHandler&) = delete;
    CVQMemoryRCDrawingHandler& operator=(const CVQMemoryRCDrawingHandler&) = delete;

    // False when a manager exists (it stays).
    bool CreateDrawingManager(const BYTE* options) override;
    bool RegisterDrawer(IVQMemoryRCDrawer* drawer) override;
    bool UnregisterDrawer(IVQMemoryRCDrawer* drawer) override;
    IVQMemoryRCDrawer* GetHoverDrawer() override;
    // True, info untouched.
    bool QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) override;
    void SuspendDrawing() override;
    void ResumeDrawing() override;
    bool Paint(IVQMemoryRC* hostRC, const RECT* clip) override;
    IVQMemoryRCDrawer* RouteMouseMessage(tagsVQMemoryRCMouseEvent* event) override;
    void InvalidateHostRect(const RECT* rect) override;
    void InvalidateHost() override;
    void DrawHostBackground(CDC* dc, const RECT* rect) override;

    // As the manager's listener.
    void OnInvalidateRect(CVQ_Sender* sender, const RECT* rect) override;
    void OnDrawBackground(CVQ_Sender* sender, CDC* dc, const RECT* rect) override;
    bool OnQueryMemoryRCDrawing(CVQ_Sender* sender, tagsVQMemoryRCDrawingInfo* info) override;

    bool IsDrawingSuspended() const { return (m_nFlags & kFlagSuspended) != 0; }
    IVQMemoryRCDrawingManager* GetDrawingManager() const { return m_manager.Get(); }

private:
    CVQMemoryRCDrawingManagerListenerAccu* ManagerList() const;

    SmartPointer<IVQMemoryRCDrawingManager> m_manager;
    UINT m_nFlags = 0;
};
