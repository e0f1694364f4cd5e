/*
 * Reads and writes the static app entries of a scene and binds the lists that hold them. Reading
 * is strict about keys and types, and writing produces the same three keys.
 */
#include "online/more_apps_static_items.h"

namespace zb {

bool FieldCodec<StaticAppEntry>::read(const Value& v, StaticAppEntry& out, LoadContext& ctx, std::string& err) {
    if (!v.isObject()) {
        err = std::string("expected an object {icon, name, id}, got ") + v.kindName();
        return false;
    }
    // Keys may come in any order and may be absent, which leaves that field as it was. An error
    // stops the loop, but fields read before it stay set in out.
    for (auto& m : v.members) {
        std::string* target = m.first == "icon"   ? &out.icon
                              : m.first == "name" ? &out.name
                              : m.first == "id"   ? &out.id
                                                  : nullptr;
        if (!target) {
            err = "unknown key '" + m.first + "' (expected icon, name, id)";
            return false;
        }
        if (!FieldCodec<std::string>::read(m.second, *target, ctx, err)) {
            // Puts the key in front, so a bad name reads "name: ...".
            err = m.first + ": " + err;
            return false;
        }
    }
    return true;
}

Value FieldCodec<StaticAppEntry>::write(const StaticAppEntry& e) {
    Value v;
    v.kind = Value::Kind::Object;
    v.members = {{"icon", Value::fromString(e.icon)}, {"name", Value::fromString(e.name)}, {"id", Value::fromString(e.id)}};
    return v;
}

}  // namespace zb

void MoreAppsStaticItems::bind(zb::Binder<MoreAppsStaticItems>& b) {
    b.field("android", &MoreAppsStaticItems::android);
    b.field("ios", &MoreAppsStaticItems::ios);
    b.field("amazon", &MoreAppsStaticItems::amazon);
}
