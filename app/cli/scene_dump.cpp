/*
 * Builds one Value tree from the engine's live objects and turns it into JSON text. dumpScene
 * writes the scene name and time and calls objectValue for each root, which calls itself for the
 * children. Objects and components that are no longer alive are left out, together with all that
 * hangs below them.
 */
#include "app/cli/scene_dump.h"

#include "app/cli/trace_writer.h"
#include "platform/core/engine.h"

namespace zb::cli {

namespace {
Value objectValue(const Object& o) {
    Value v;
    v.kind = Value::Kind::Object;
    v.members.emplace_back("name", Value::fromString(o.name()));
    // A tag appears only when set, and so does the children list further down, whereas components
    // is written even when empty.
    if (!o.tag().empty()) v.members.emplace_back("tag", Value::fromString(o.tag()));
    v.members.emplace_back("active", Value::fromBool(o.isActive()));
    // This is the position in the world, so a child's value already includes its parents'
    // placement.
    v.members.emplace_back("pos", FieldCodec<Vec3>::write(o.worldPosition()));
    Value comps;
    comps.kind = Value::Kind::Array;
    for (auto& c : o.components()) {
        // A component without a type has no name or field list to write, so it is skipped too.
        if (!c->alive() || !c->type()) continue;
        Value cv;
        cv.kind = Value::Kind::Object;
        cv.members.emplace_back("type", Value::fromString(c->type()->name));
        cv.members.emplace_back("enabled", Value::fromBool(c->enabled()));
        for (auto& f : c->type()->fields) cv.members.emplace_back(f.name, f.get(*c));
        comps.items.push_back(std::move(cv));
    }
    v.members.emplace_back("components", std::move(comps));
    Value kids;
    kids.kind = Value::Kind::Array;
    for (auto& ch : o.children())
        if (ch->alive()) kids.items.push_back(objectValue(*ch));
    if (!kids.items.empty()) v.members.emplace_back("children", std::move(kids));
    return v;
}
}  // namespace

std::string dumpScene(Engine& e) {
    Value root;
    root.kind = Value::Kind::Object;
    root.members.emplace_back("scene", Value::fromString(e.sceneName()));
    root.members.emplace_back("t", Value::fromNumber(e.now()));
    Value objs;
    objs.kind = Value::Kind::Array;
    for (auto& r : e.roots())
        if (r->alive()) objs.items.push_back(objectValue(*r));
    root.members.emplace_back("objects", std::move(objs));
    return toJson(root);
}

}  // namespace zb::cli
