// What the last skinned dialog closed hands back: the animation driver and the shared compose surface,
// each only when nothing else holds it.
#pragma once

// Releases the driver when only the process holds it and no animation runs, and the compose scratch
// when no surface uses it. GUI thread only.
void ReleaseIdleDialogDrivers();
