// Name-to-value vocabulary of skin files: option names to numbers, window styles back to names.
#pragma once

#include "gui/skins/VQStringAndIntTableRows.h"
#include "platform/mfc/Mfc.h"

#include <vector>

class CVQStringAndIntTable {
public:
    // Texts longer than this are scanned only this far.
    static const int kMaxScannedChars = 512;

    CVQStringAndIntTable();
    virtual ~CVQStringAndIntTable();
    CVQStringAndIntTable(const CVQStringAndIntTable&) = delete;
    CVQStringAndIntTable& operator=(const CVQStringAndIntTable&) = delete;

    // The value of a name (case-sensitive); -1 when the name is not known.
    int Lookup(const char* name) const;
    // ORs the values of the names joined by vertical bars into result, which is not cleared first.
    // Blanks are dropped wherever they stand; unknown names add nothing. False for an empty text or a
    // null result.
    bool ParseFlags(const char* text, unsigned* result) const;
    bool ParseFlags16(const char* text, unsigned short* field) const;
    // Appends the names of the extended styles set in exStyle, joined by " | ".
    bool FormatExStyle(unsigned exStyle, CString* text) const;
    // The WS_ names of style, followed by the style names of the window's class when a window is given.
    bool FormatStyle(unsigned style, CString* text, HWND window) const;

    size_t GetCount() const { return m_master.size(); }
    const VQNameValueRow& GetRow(size_t index) const { return m_master[index]; }

private:
    void Build();

    std::vector<VQNameValueRow> m_master; // sorted by name (strcmp)
    std::vector<VQNameValueRow> m_styleTables[eVQStyleTableCount];
};
