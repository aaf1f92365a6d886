// The gallery dialog of the sample skin: a dialog INI file with one control of every family (and the
// variants worth seeing) in a dialog of the sample skin's dialog template, with alignment rules.
#pragma once

#include <string>

// Width and height of the gallery dialog's client area.
const int kGalleryWidth = 620;
const int kGalleryHeight = 440;

// The text of "gallery.ini" for a skin file named skinFile in the same folder.
std::string SampleGalleryIniText(const char* skinFile = "sample.skin");
// Writes folder + "gallery.ini" (folder ends with a backslash); false when it cannot be written.
bool WriteSampleGallery(const std::string& folder);
