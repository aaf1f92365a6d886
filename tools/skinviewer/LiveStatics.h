// Live statics for the contact sheet: a static template built as a window and drawn in its states, and
// the frames of its animated icon side by side.
#pragma once

#include "gui/graphics/VQ_DIB.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <memory>
#include <vector>

// The template's static drawn normal, active and disabled, then once per frame of an icon of several
// frames. Empty for another class or when the static cannot be made in host.
std::vector<std::unique_ptr<CVQ_DIB>> DrawLiveStatic(const ControlTemplateEntry& section, CWnd* host);
