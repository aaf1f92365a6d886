// The dialog designer's record of one control section and of "[dialog]", as read from a dialog INI file.
#pragma once

#include "platform/mfc/Mfc.h"

#include <string>
#include <utility>
#include <vector>

// A key of a section as read: name and value whole, in file order.
typedef std::pair<std::string, std::string> DesignerIniEntry;

struct DesignerControlRecord {
    CWnd* object = nullptr;
    CString type;
    CString name;
    CString templateName;
    RECT position = {0, 0, 0, 0};
    bool create = false;
    bool valid = false;
    UINT style = 0;
    UINT exStyle = 0;
    CString text;
    bool ownsObject = false;
    bool general = false;
    HWND window = NULL;
    // Every key of the section as read: written back verbatim for a record without control, and the
    // keys the format does not know after the known ones otherwise.
    std::vector<DesignerIniEntry> entries;
};

struct DesignerDialogInfo {
    CString name;
    CString text;
    CString templateName;
    RECT position = {0, 0, 0, 0};
    RECT clientPosition = {0, 0, 0, 0};
    CString controlTemplateFile;
    CString dialogControlTemplateFile;
    CString generalControlsFile;
    CString dialogIniFlags;
    // Keys of "[dialog]" the format does not know, written after the known ones.
    std::vector<DesignerIniEntry> otherEntries;
};
