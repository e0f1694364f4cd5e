// Out-of-line parts of the field codecs that need the full Object type.
#pragma once
#include "platform/core/field_codec.h"
#include "platform/core/object.h"

namespace zb {

// Null clears the handle at once, and a value that is not a string fails here with err set.
template <class C>
bool FieldCodec<Weak<C>, std::enable_if_t<std::is_base_of_v<Component, C>>>::read(const Value& v, Weak<C>& out,
                                                                                  LoadContext& ctx, std::string& err) {
    if (v.isNull()) {
        out = nullptr;
        return true;
    }
    if (!v.isString()) {
        err = std::string("expected an object path, got ") + v.kindName();
        return false;
    }
    // The callback writes through a reference to out, so out must stay at its address until the
    // callback has run. A missing component is reported there through e, not err.
    ctx.defer(v.text, [&out](Object* o, std::string& e) {
        C* c = o->get<C>();
        if (!c) {
            e = "object '" + o->path() + "' has no component of the wanted type";
            return false;
        }
        out = Weak<C>(c);
        return true;
    });
    return true;
}

}  // namespace zb
