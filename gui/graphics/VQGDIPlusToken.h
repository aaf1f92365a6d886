// Process-wide start-up of GDI+.
#pragma once

namespace vqlibs {
namespace graphics {

// Starts GDI+ once, without its background thread; true once a start was attempted.
bool EnsureGdiplusStarted();

} // namespace graphics
} // namespace vqlibs
