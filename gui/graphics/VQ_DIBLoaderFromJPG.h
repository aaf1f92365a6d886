// Loads a JPEG file through the JPEG library bound by ordinal.
#pragma once

#include "gui/graphics/VQ_DIBLoader.h"
#include "gui/graphics/VQ_DIBLoaderBMPReader.h"
#include "platform/mfc/Mfc.h"

class CVQ_DIBLoaderFromJPG : public IVQ_DIBLoader {
public:
    explicit CVQ_DIBLoaderFromJPG(const char* path) : m_path(path) {}
    bool Load(DIBDescriptor& descriptor) override;

private:
    CString m_path;
};

namespace vqlibs {
namespace graphics {

// Decodes a JPEG file into bottom-up 24-bit rows (DWORD-padded) and a 44-byte info header.
bool ReadJPEGFile(const char* path, const BMPMemory& memory, BITMAPINFO** header, BYTE** bits);

} // namespace graphics
} // namespace vqlibs
