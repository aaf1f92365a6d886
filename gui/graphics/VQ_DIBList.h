// The file cache of skin images: one shared, reference-counted image per path.
#pragma once

#include "platform/mfc/Mfc.h"

#include <vector>

class CVQ_DIBBase;
class CVQ_DIB;

struct DIBListEntry {
    CString path; // the whole path exactly as requested
    CVQ_DIB* image = nullptr;
    bool keep = false; // stays when its count drops to 0
    int references = 0;
};

class CVQ_DIBList {
public:
    CVQ_DIBList() = default;
    virtual ~CVQ_DIBList();
    CVQ_DIBList(const CVQ_DIBList&) = delete;
    CVQ_DIBList& operator=(const CVQ_DIBList&) = delete;

    // The shared image of the file (paths compared byte for byte), loaded on first use; null when the
    // file does not load.
    CVQ_DIBBase* GetDIB(const char* path, bool keep);
    // Drops one reference of *slot's image and nulls *slot; false (slot untouched) for an image the list
    // does not hold.
    bool ReleaseDIB(CVQ_DIBBase** slot);

    // Bytes of every held image (each counted with its header, at most 512 MiB an image).
    long long GetTotal() const { return m_total; }
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    static long long SizeOf(const CVQ_DIBBase& image);
    void RemoveAt(size_t index);

    std::vector<DIBListEntry*> m_entries;
    long long m_total = 0;
};
