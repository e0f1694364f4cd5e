// The argument of an operation called by name: none, a string, an int or an object.
#pragma once
#include <string>
#include <variant>

#include "platform/core/handle.h"

namespace zb {

class Object;

enum class ArgForm { None, String, Int, Object };
const char* argFormName(ArgForm form);

struct Arg {
    std::variant<std::monostate, std::string, int, Weak<Object>> value;
    Arg() = default;
    Arg(std::string s) : value(std::move(s)) {}
    Arg(const char* s) : value(std::string(s)) {}
    Arg(int i) : value(i) {}
    Arg(Object* o) : value(Weak<Object>(o)) {}
    ArgForm form() const { return static_cast<ArgForm>(value.index()); }
    std::string describe() const;
};

}  // namespace zb
