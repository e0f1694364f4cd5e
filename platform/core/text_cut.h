// Cutting UTF-8 text to a bound without splitting a character: for text from outside that has
// to fit a row, and for the most any label or the text renderer takes.
#pragma once
#include <cstddef>
#include <string>

namespace zb {

// The longest prefix of `text` of at most maxBytes bytes that ends on a character boundary.
std::size_t utf8PrefixBytes(const std::string& text, std::size_t maxBytes);

// `text` with at most maxCharacters characters (code points); when it is cut, the last kept
// character is followed by "…" (which counts as one of them).
std::string cutToCharacters(const std::string& text, std::size_t maxCharacters);

}  // namespace zb
