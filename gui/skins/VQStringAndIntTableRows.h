// The rows of the skin vocabulary as constant data.
#pragma once

#include <cstddef>

struct VQNameValueRow {
    const char* name;
    int value; // values above 0x7FFFFFFF are kept as their signed 32-bit patterns
};

struct VQNameValueRows {
    const VQNameValueRow* rows;
    size_t count;
};

// The window-style tables, in the order they join the master table.
enum EVQStyleTable {
    eVQStyleWS = 0,
    eVQStyleBS,
    eVQStyleSS,
    eVQStyleES,
    eVQStyleCBS,
    eVQStyleLBS,
    eVQStyleSBS,
    eVQStyleTableCount
};

// Every family of the master table except the window-style tables, in build order.
extern const VQNameValueRow kVQFamilyRows[];
extern const size_t kVQFamilyRowCount;
extern const VQNameValueRows kVQStyleTables[eVQStyleTableCount];
// The extended styles that FormatExStyle writes, in writing order.
extern const VQNameValueRow kVQExStyleFormatRows[];
extern const size_t kVQExStyleFormatRowCount;
