/*
 * Gives back the animation driver if it is idle, then the compose scratch in either case.
 */
#include "gui/dialogs/VQDialogDrivers.h"

#include "gui/animation/AnimationHelper.h"
#include "gui/graphics/VQPixelCompose.h"

void ReleaseIdleDialogDrivers() {
    using vqlibs::animation::AnimationHelper;
    bool idle = false;
    {
        SmartPointer<AnimationHelper> driver = AnimationHelper::FindInstance();
        // The process's share and this one.
        idle = driver && driver.GetRefCount() <= 2 && driver->GetManager() && driver->GetManager()->IsEmpty();
    }
    // The inner scope has ended, so the local share is already dropped here.
    if (idle) AnimationHelper::ReleaseInstance();
    vqlibs::graphics::ReleaseComposeScratch();
}
