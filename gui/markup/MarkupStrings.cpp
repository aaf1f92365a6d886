/*
 * Plain string helpers that work byte by byte, without regard to locale.
 */
#include "gui/markup/MarkupStrings.h"

#include <algorithm>

namespace markup {

std::string LowerCased(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement) {
    // An empty find would match without moving start on, and the loop would not end.
    if (find.empty()) return text;
    std::string result;
    size_t start = 0;
    for (size_t pos = text.find(find); pos != std::string::npos; pos = text.find(find, start)) {
        result.append(text, start, pos - start);
        result += replacement;
        // Goes on behind the match in the original text, so the "&" inside an inserted "&amp;" is
        // not replaced again.
        start = pos + find.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string Removed(std::string text, char c) {
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
    return text;
}

} // namespace markup
