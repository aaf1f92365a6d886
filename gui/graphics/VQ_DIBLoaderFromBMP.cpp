/*
 * Opens the file and runs the shared BMP parser over it through a small byte-source adapter. The
 * parser allocates with the counted-memory functions, which the descriptor's Free needs to release
 * the blocks later. A failure at any step leaves the descriptor empty.
 */
#include "gui/graphics/VQ_DIBLoaderFromBMP.h"

#include "foundation/VqFile.h"
#include "gui/graphics/CountedMemory.h"
#include "gui/graphics/VQ_DIBLoaderBMPReader.h"

namespace vqlibs {
namespace graphics {

namespace {

class FileSource : public IDIBByteSource {
public:
    explicit FileSource(VqOSAL::VqFile& file) : m_file(file) {}
    bool ReadAll(void* buffer, size_t bytes) override {
        unsigned long done = 0;
        // The range is tested before the cast: in a 64-bit build 0x100000010 bytes would shrink to
        // 16 and a short read would pass as whole.
        return bytes <= 0xFFFFFFFFu &&
               m_file.Read(buffer, static_cast<unsigned long>(bytes), &done) == VqOSAL::VqFile::eOk &&
               done == bytes;
    }
    bool SeekTo(long long offset) override {
        // Offsets from the file's start fit the interface's rule because the BMP header is read at
        // offset 0.
        return m_file.Seek(offset, VqOSAL::VqFile::eSeekBegin) == VqOSAL::VqFile::eOk;
    }

private:
    VqOSAL::VqFile& m_file;
};

} // namespace

bool CVQ_DIBLoaderFromBMP::Load(DIBDescriptor& descriptor) {
    descriptor.flags |= DIBDescriptor::eOwns;
    if (m_path.IsEmpty()) {
        descriptor.Free();
        return false;
    }
    VqOSAL::VqFile file(VqOSAL::VqPath(m_path.GetString()));
    if (file.Open(VqOSAL::VqFile::eModeRead | VqOSAL::VqFile::eModeOpenExisting) != VqOSAL::VqFile::eOk) {
        descriptor.Free();
        return false;
    }
    FileSource source(file);
    const BMPMemory memory = {&AllocCountedMemory, &FreeCountedMemory};
    if (ReadBMP(source, memory, &descriptor.header, &descriptor.bits) != eBMPOk) {
        descriptor.Free();
        return false;
    }
    return true;
}

} // namespace graphics
} // namespace vqlibs
