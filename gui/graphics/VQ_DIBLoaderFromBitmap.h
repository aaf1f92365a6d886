// Reads the pixels of a GDI bitmap handle.
#pragma once

#include "gui/graphics/VQ_DIBLoader.h"

namespace vqlibs {
namespace graphics {

class CVQ_DIBLoaderFromBitmap : public IVQ_DIBLoader {
public:
    explicit CVQ_DIBLoaderFromBitmap(HBITMAP bitmap) : m_bitmap(bitmap) {}
    bool Load(DIBDescriptor& descriptor) override;

private:
    HBITMAP m_bitmap;
};

} // namespace graphics
} // namespace vqlibs
