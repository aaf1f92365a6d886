// Loads a ".bmp" file with the system's own parser.
#pragma once

#include "gui/graphics/VQ_DIBLoader.h"
#include "platform/mfc/Mfc.h"

namespace vqlibs {
namespace graphics {

class CVQ_DIBLoaderFromBMP : public IVQ_DIBLoader {
public:
    explicit CVQ_DIBLoaderFromBMP(const char* path) : m_path(path) {}
    bool Load(DIBDescriptor& descriptor) override;

private:
    CString m_path;
};

} // namespace graphics
} // namespace vqlibs
