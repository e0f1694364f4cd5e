// Templates with parameters: one template file for objects that differ only in a few words (a
// clock at each hour). The template names its parameters,
//     {"parameters": ["hour", "answer"], "root": {... "texture": "Games/Clock/clock_{hour}" ...}}
// and a template file that uses it gives every one of them, as text:
//     {"template": "Games/Clock/Clock", "with": {"hour": "5", "answer": "9"}}
// Each "{name}" in a string of the root (names and references too) becomes the value given.
#pragma once
#include <string>

#include "platform/core/value.h"

namespace zb {

// Whether a template file names parameters (it is used only through files that give them).
bool takesParameters(const Value& doc);
// The template `base`'s root with `with`'s values put in; false with `error` set when `base`
// names no parameters or a bad one, or `with` leaves one out, gives one it does not name, or
// gives one that is not text.
bool applyParameters(const Value& base, const Value& with, Value& root, std::string& error);

}  // namespace zb
