// Loads any file GDI+ opens (".png" in the system) in a 24- or 32-bit format.
#pragma once

#include "gui/graphics/VQ_DIBLoader.h"
#include "platform/mfc/Mfc.h"

namespace vqlibs {
namespace graphics {

class CVQ_DIBLoaderFromGDIPlus : public IVQ_DIBLoader {
public:
    // Format codes: 6 premultiplied 32-bit, 2 plain 32-bit, anything else 24-bit.
    enum { eFormat24 = 0, eFormat32 = 2, eFormat32Premultiplied = 6 };

    CVQ_DIBLoaderFromGDIPlus(const char* path, int format) : m_path(path), m_format(format) {}
    bool Load(DIBDescriptor& descriptor) override;

private:
    CString m_path;
    int m_format;
};

} // namespace graphics
} // namespace vqlibs
