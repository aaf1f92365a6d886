// The loaded control-template files, shared through SmartPointer; the list holds one reference of each.
#pragma once

#include "foundation/SmartPointer.h"
#include "foundation/VqPath.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

// TEntry is the template file: default-constructible, with SetSearchFolders(const std::vector<VqPath>&),
// bool Load(const char* folder, const char* file) and bool HoldsRecord(const void* record) const.
template <class TEntry> class CVQControlTemplateList {
public:
    using Pointer = SmartPointer<TEntry>;

    // The listed template of folder and file (both matched case-insensitively). When there is none and
    // create is set, a new template loaded from folder and file, listed and shared with the caller; empty
    // when not listed and not created, or when the load fails (the failed template is destroyed).
    Pointer Get(const char* folder, const char* file, bool create,
                const std::vector<VqOSAL::VqPath>* searchFolders = nullptr) {
        if (!file) return Pointer();
        std::string folderText = folder ? folder : "";
        for (const Entry& entry : m_entries)
            if (_stricmp(entry.file.c_str(), file) == 0 &&
                _stricmp(entry.folder.c_str(), folderText.c_str()) == 0)
                return entry.shared;
        if (!create) return Pointer();
        Pointer created(new TEntry);
        if (searchFolders) created->SetSearchFolders(*searchFolders);
        if (!created->Load(folderText.c_str(), file)) return Pointer();
        m_entries.push_back(Entry{file, folderText, created});
        return created;
    }

    // The listed template whose section record record is; empty when none holds it.
    Pointer FindHolder(const void* record) const {
        if (!record) return Pointer();
        for (const Entry& entry : m_entries)
            if (entry.shared->HoldsRecord(record)) return entry.shared;
        return Pointer();
    }

    // Drops every template that only the list still references (destroying it); the others keep their
    // order.
    void PurgeUnused() {
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                       [](const Entry& entry) { return entry.shared.GetRefCount() == 1; }),
                        m_entries.end());
    }

    // Drops every reference the list holds.
    void Clear() { m_entries.clear(); }

    size_t GetCount() const { return m_entries.size(); }

private:
    struct Entry {
        std::string file;
        std::string folder;
        Pointer shared;
    };

    std::vector<Entry> m_entries;
};
