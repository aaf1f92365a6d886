// A piece of laid-out markup text: a run of text, a blank, a line break, a link or a container.
#pragma once

#include "gui/markup/EntityFormat.h"
#include "gui/markup/IRenderTarget.h"
#include "foundation/ListenerAccu.h"
#include "foundation/SmartPointer.h"
#include "platform/WinCommon.h"

#include <functional>

class IGraphicalEntityActionEventListener {
public:
    virtual ~IGraphicalEntityActionEventListener() = default;
    virtual void onMouseEvent(const EntityMouseEvent& event) = 0;
    virtual void onActionEvent(const EntityActionEvent& event) = 0;
};

class IGraphicalEntity : public CListenerAccu<IGraphicalEntityActionEventListener> {
public:
    using CListenerAccu<IGraphicalEntityActionEventListener>::operator=;

    virtual void draw(SmartPointer<IRenderTarget> target, POINT origin) = 0;
    virtual RECT measure(SmartPointer<IRenderTarget> target) = 0;
    virtual RECT getSize() const = 0;
    virtual bool hitTest(const EntityMouseInput& input) const = 0;
    virtual bool handleMouse(const EntityMouseInput& input) = 0;
    virtual void setPosition(POINT position) = 0;
    virtual void setPosition(const int* x, const int* y) = 0;
    virtual POINT getPosition() const = 0;
    virtual int getDescent() const { return 0; }
    virtual bool isContainer() const { return false; }
    virtual bool isLineBreak() const { return false; }
    virtual void addChild(SmartPointer<IGraphicalEntity> /*child*/) {}
    virtual bool replaceChild(SmartPointer<IGraphicalEntity> /*child*/, unsigned /*index*/) { return false; }
    virtual bool removeChild(SmartPointer<IGraphicalEntity> /*child*/) { return false; }
    virtual void clearChildren() {}
    virtual SmartPointer<IGraphicalEntity> getChild(unsigned /*index*/) const {
        return SmartPointer<IGraphicalEntity>();
    }
    virtual unsigned getChildCount() const { return 0; }
    virtual IGraphicalEntity* getParent() const = 0;
    virtual void setParent(IGraphicalEntity* parent) = 0;
    // Tell the listeners, then the parent, which tells its own and so on up to the root.
    virtual void fireActionEvent(const EntityActionEvent& event);
    virtual void fireMouseEvent(const EntityMouseEvent& event);

protected:
    // Calls every listener under the list's firing protocol: the first firer holds the list lock
    // while it calls; firers that overlap it call without the lock.
    void NotifyListeners(const std::function<void(IGraphicalEntityActionEventListener*)>& call);
};
