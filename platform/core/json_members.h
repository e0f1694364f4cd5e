// Splitting the text of one JSON object into its members' name and value texts without reading
// the values, so a reader can take each value on its own and one it cannot take costs only its
// own member (a number past any float, a lone surrogate, bytes that are not UTF-8).
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace zb {

// The members in file order, each as the JSON text of its name (quotes included) and of its
// value; the bytes inside strings are not judged. False when the text does not have an object's
// shape (braces, quoted names, colons and commas where they belong, nothing after the end).
bool splitJsonMembers(const std::string& text, std::vector<std::pair<std::string, std::string>>& out);

}  // namespace zb
