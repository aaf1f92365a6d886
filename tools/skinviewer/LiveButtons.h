// Live buttons for the contact sheet: a real button made from each button template, pictured in each of
// its states.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/graphics/VQ_DIB.h"

#include <string>
#include <vector>

struct ControlTemplateEntry;

struct LiveButtonPictures {
    std::string label;
    std::vector<SmartPointer<CVQ_DIB>> states;
};

// The names of the states, in the order of the pictures.
const std::vector<std::string>& LiveButtonStateNames();
// Makes the button from a copy of the template's record, as the dialog designer does (created, placed,
// initialised with the section name as caption), and pictures it; false for a section of another class
// or a button that cannot be made.
bool PictureLiveButton(const ControlTemplateEntry& section, LiveButtonPictures* pictures);
