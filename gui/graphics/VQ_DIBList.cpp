/*
 * Shares loaded images between callers by path and counts their references. GetDIB searches the
 * entries and loads on a miss; ReleaseDIB finds the entry by image pointer and drops it at the
 * last reference unless it is kept. The list owns both entries and images, so callers give an
 * image back through ReleaseDIB and do not delete it.
 */
#include "gui/graphics/VQ_DIBList.h"

#include "gui/graphics/VQ_DIB.h"

#include <algorithm>
#include <cstring>
#include <memory>

CVQ_DIBList::~CVQ_DIBList() {
    while (!m_entries.empty()) {
        DIBListEntry* entry = m_entries.back();
        m_entries.pop_back();
        delete entry->image;
        delete entry;
    }
}

// Widened to 64 bits before multiplying, so large sizes do not overflow int. A 100x50 image of 24
// bits counts 50 * 24 * 100 / 8 + 40 = 15040 bytes.
long long CVQ_DIBList::SizeOf(const CVQ_DIBBase& image) {
    const long long size =
        static_cast<long long>(abs(image.GetHeight())) * image.GetBitCount() * image.GetWidth() / 8 + 40;
    return std::min<long long>(size, 0x7FFFFFFF / 4);
}

CVQ_DIBBase* CVQ_DIBList::GetDIB(const char* path, bool keep) {
    if (!path) return nullptr;
    for (DIBListEntry* entry : m_entries) {
        if (std::strcmp(entry->path, path) == 0) {
            ++entry->references;
            return entry->image;
        }
    }
    std::unique_ptr<CVQ_DIB> image(new CVQ_DIB);
    if (!image->Load(path, 6)) return nullptr;
    std::unique_ptr<DIBListEntry> entry(new DIBListEntry);
    entry->path = path;
    entry->keep = keep;
    entry->references = 1;
    entry->image = image.get();
    // Both unique_ptrs still own their objects here, so a push_back that throws leaks nothing;
    // they let go only once the list holds the entry.
    m_entries.push_back(entry.get());
    entry.release();
    m_total += SizeOf(*image);
    return image.release();
}

void CVQ_DIBList::RemoveAt(size_t index) {
    DIBListEntry* entry = m_entries[index];
    // The size has to be taken off the total before the image is deleted.
    if (entry->image->m_pHeader) m_total -= SizeOf(*entry->image);
    delete entry->image;
    delete entry;
    m_entries.erase(m_entries.begin() + static_cast<long long>(index));
}

bool CVQ_DIBList::ReleaseDIB(CVQ_DIBBase** slot) {
    if (!slot || !*slot) return false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        DIBListEntry* entry = m_entries[i];
        if (entry->image != *slot) continue;
        // A kept entry stays in the list at count 0, and the next GetDIB for its path finds it
        // without loading.
        if (--entry->references <= 0 && !entry->keep) RemoveAt(i);
        *slot = nullptr;
        return true;
    }
    return false;
}
