// Live statics for the contact sheet: a real static made from each static template, pictured in its
// states and, when it carries an animated icon of several frames, once per frame.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/graphics/VQ_DIB.h"

#include <string>
#include <vector>

struct ControlTemplateEntry;

struct LiveStaticPictures {
    std::string label;
    // Normal, active, disabled, then the icon's frames.
    std::vector<SmartPointer<CVQ_DIB>> pictures;
};

// Makes the static from a copy of the template's record, as the dialog designer does (created, placed,
// initialised with the section name as text), and pictures it; false for a section of another class or a
// static that cannot be made.
bool PictureLiveStatic(const ControlTemplateEntry& section, LiveStaticPictures* pictures);
