// Writes the sample skin: images drawn with GDI and a skin file with one template of every control
// class.
#pragma once

#include "platform/WinCommon.h"

#include <functional>
#include <string>
#include <vector>

// An image of the sample skin, drawn into a 24-bit DC of its size.
struct SampleImage {
    const char* file;
    int width;
    int height;
    std::function<void(HDC)> draw;
};

// One control family's share of the sample skin: its own images, the [general] keys that name them
// (lines ending in "\r\n") and its template sections. Each family's Sample<Family>.cpp registers one.
struct SampleSkinPart {
    int order = 0;
    std::vector<SampleImage> images;
    std::string generalKeys;
    std::string sections;
};

// A static object of this type in a family's file adds its part to the sample skin.
struct SampleSkinPartRegistration {
    explicit SampleSkinPartRegistration(SampleSkinPart (*make)());
};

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
