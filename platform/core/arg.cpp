/*
 * Puts an argument and its form into words for messages such as callNamed's refusals.
 */
#include "platform/core/arg.h"

#include "platform/core/object.h"

namespace zb {

const char* argFormName(ArgForm form) {
    switch (form) {
        case ArgForm::None: return "none";
        case ArgForm::String: return "string";
        case ArgForm::Int: return "int";
        case ArgForm::Object: return "object";
    }
    return "?";
}

std::string Arg::describe() const {
    // form() is the variant's index, so the enum and the variant must list their kinds in the same
    // order.
    switch (form()) {
        case ArgForm::None: return "no argument";
        case ArgForm::String: return "\"" + std::get<std::string>(value) + "\"";
        case ArgForm::Int: return std::to_string(std::get<int>(value));
        case ArgForm::Object: {
            auto* o = std::get<Weak<Object>>(value).get();
            return o ? "object '" + o->path() + "'" : "a destroyed object";
        }
    }
    return "?";
}

}  // namespace zb
