// The language codes and charsets the library knows by the host's language index.
#pragma once

// The code for a host language index ("en" for unknown ones); charset is the table's GDI charset,
// or -1 where the table gives none.
const char* GetLanguageTableCode(int index, int* charset);

// Charsets accepted from the host's language record.
bool IsAcceptedCharset(int charset);

// A language code becomes part of file names: 2 to 8 letters, digits or '-'.
bool IsValidLanguageCode(const char* code);
