// Small text operations of the markup engine.
#pragma once

#include <string>

namespace markup {

// The text with every ASCII capital lower-cased.
std::string LowerCased(std::string text);

// Every occurrence of find replaced, left to right without overlap; an empty find changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement);

// The text without any occurrence of the character.
std::string Removed(std::string text, char c);

} // namespace markup
