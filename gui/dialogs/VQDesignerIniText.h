// Small readers of dialog INI files shared by the designer's loader and writer: whole section names and
// entries, positions and flag names.
#pragma once

#include "gui/dialogs/VQDesignerRecords.h"

#include <string>
#include <vector>

class CVQIniFileReader;

namespace designerini {

// Every section name of the reader, whole, in file order.
std::vector<std::string> SectionNames(CVQIniFileReader* reader);
// Every key of the section with its value whole, in file order (raw lines skipped, quotes kept).
std::vector<DesignerIniEntry> SectionEntries(CVQIniFileReader* reader, const char* section);
// The value of key (compared without case) with surrounding quotes removed; null when absent.
const std::string* FindValue(const std::vector<DesignerIniEntry>& entries, const char* key);
std::string WithoutQuotes(const std::string& value);
// Four integers separated by commas, blanks or tabs; false (rect unchanged) for fewer than four.
bool ParseRect(const char* text, RECT* rect);
// "ALIGNMENT" (any case) followed by a non-zero number; the number when it is one, else 0.
int AlignmentSetNumber(const char* section);
// Not "dialog" (any case) and not an alignment section.
bool IsControlSection(const char* section);

} // namespace designerini
