// A registered host for the question and file dialog tests: records the notifications with their
// values and answers the recent-folder queries from its lists.
#pragma once

#include "dspdll/services/HostModule.h"
#include "tests/support/SubstituteHost.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace dialogtest {

// Stands in for the host while it exists: the constructor clears the host module, registers this
// object and fetches its services, and the destructor clears the module again, so two of these
// must not overlap. Notifications are copied into notices, because their pointers belong to the
// caller; query codes go into queries, and tests fill the folder fields before they open a dialog.
class CFakeDialogHost : public CSubstituteHost {
public:
    struct Event {
        int code;
        LONG_PTR entry; // item data of code 13
        double value;   // the 8-byte value
        std::string text;
    };

    CFakeDialogHost() {
        ResetHostModuleForTests();
        RegisterHost(this);
        FetchHostServices(this);
    }
    ~CFakeDialogHost() { ResetHostModuleForTests(); }

    int NotifyEvent(int code, void* data, void* value, const char* text, int) override {
        // A missing value is kept as -1.0, which tells it apart from a real 0.0; a missing entry
        // becomes 0 and looks like entry 0.
        Event event = {code, data ? *static_cast<LONG_PTR*>(data) : 0,
                       value ? *static_cast<double*>(value) : -1.0, text ? text : ""};
        notices.push_back(event);
        return 0;
    }
    int Query(int code, void* index, void*, char* buffer, int size) override {
        queries.push_back(code);
        // Code 10 asks for the number of recent folders, code 11 for the text of one: -2 and -3
        // are the two special folders, 0 and up index the list, and other entries answer 0.
        if (code == 10) return static_cast<int>(recent.size());
        if (code != 11 || index == nullptr || buffer == nullptr) return 0;
        const LONG_PTR entry = *static_cast<LONG_PTR*>(index);
        std::string text;
        if (entry == -2)
            text = projectFolder;
        else if (entry == -3)
            text = lastFolder;
        else if (entry >= 0 && entry < static_cast<LONG_PTR>(recent.size()))
            text = recent[static_cast<size_t>(entry)];
        else
            return 0;
        if (fillWholeBuffer) {
            // A host that leaves no terminator.
            std::memset(buffer, 'x', static_cast<size_t>(size));
            return 1;
        }
        std::strncpy(buffer, text.c_str(), static_cast<size_t>(size) - 1);
        buffer[size - 1] = 0;
        return 1;
    }
    bool GroupFlag(int flag) { return (flagService.groups[5] & flag) != 0; }

    std::vector<std::string> recent;
    std::string projectFolder;
    std::string lastFolder;
    bool fillWholeBuffer = false;
    std::vector<Event> notices;
    std::vector<int> queries;
};

} // namespace dialogtest
