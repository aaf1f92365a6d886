// Writes the sample skin: images drawn with GDI and a skin file with one template of every control
// class.
#pragma once

#include "platform/WinCommon.h"

#include <functional>
#include <string>

// Draws into a 24-bit device context of width x height and writes it as a bottom-up BMP file.
bool WriteDrawnBitmap(const std::string& path, int width, int height, const std::function<void(HDC)>& draw);

// The images and the skin file "sample.skin" in folder (which ends with a backslash). False when a
// file cannot be written.
bool WriteSampleSkin(const std::string& folder);
// The text of the sample skin file.
std::string SampleSkinText();
// A skin text of count template sections of the common classes, each based on an earlier one, for
// load measurements; its images are those of the sample skin.
std::string GeneratedSkinText(int count);
