/*
 * Turns parsed scene and template documents into object trees in two passes. The first walks the
 * document depth first, creating objects and components while references to other objects gather
 * in a LoadContext; resolve then looks those up once the whole tree stands. Mistakes are collected
 * in errors_ and the walk goes on where it can, so one run reports many of them. Each template
 * used is built by a builder of its own, one level deeper and with its own context, and its errors
 * are copied outward with the place of use added.
 */
#include "platform/core/scene_builder.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/template_parameters.h"

namespace zb {

namespace {
constexpr int kMaxTemplateDepth = 12;
// Counted within one file: a template's builder starts again from an empty path.
constexpr int kMaxTreeDepth = 64;

// Reads [x, y(, z)] (or one number, when allowScalar) with each part within limit either way.
bool readVec(const Value& v, Vec3& out, bool allowScalar, double limit) {
    auto within = [limit](double n) { return std::isfinite(n) && std::fabs(n) <= limit; };
    if (allowScalar && v.isNumber()) {
        // The range is checked on the double, before the narrowing to float.
        if (!within(v.number)) return false;
        float f = static_cast<float>(v.number);
        out = {f, f, f};
        return true;
    }
    // Only the size of numbers is judged here; items of another type are left to the codec. Its
    // error text is dropped, because the callers word their own.
    if (v.isArray())
        for (auto& item : v.items)
            if (item.isNumber() && !within(item.number)) return false;
    LoadContext ctx;
    std::string err;
    return FieldCodec<Vec3>::read(v, out, ctx, err);
}

// Where an object may be, how far it may turn, how much it may grow: far past any canvas.
constexpr double kMaxPosition = 100000;
// 36000 degrees is a hundred full turns. The messages in buildObject spell these limits out as
// text, so change both together.
constexpr double kMaxRotation = 36000;
constexpr double kMaxScale = 1000;

// The number of slashes is the depth: "Room/Table/Cup" gives 2 and a root gives 0.
int treeDepth(const std::string& where) {
    int d = 0;
    for (char c : where) d += c == '/';
    return d;
}
}  // namespace

void SceneBuilder::error(const std::string& where, const std::string& text) {
    errors_.push_back(file_ + ": " + (where.empty() ? "" : "object '" + where + "': ") + text);
}

std::string SceneBuilder::errorText() const {
    std::string s;
    for (auto& e : errors_) s += e + "\n";
    return s;
}

// On false, roots may still hold the objects that could be built; the result counts only when this
// returns true.
bool SceneBuilder::buildScene(const Value& doc, std::vector<std::unique_ptr<Object>>& roots) {
    if (!doc.isObject()) {
        error("", "a scene file holds an object with \"objects\"");
        return false;
    }
    for (auto& [k, v] : doc.members)
        if (k != "objects" && k != "comment") error("", "unknown key '" + k + "'");
    const Value* objects = doc.find("objects");
    if (!objects || !objects->isArray()) {
        error("", "\"objects\" must be an array");
        return false;
    }
    // One context serves all roots and is resolved after the last is built, so an object may refer
    // to one that comes later in the file or under another root.
    LoadContext ctx;
    for (auto& ov : objects->items) {
        auto o = buildObject(ov, nullptr, "", ctx);
        if (o) roots.push_back(std::move(o));
    }
    std::vector<Object*> raw;
    for (auto& r : roots) raw.push_back(r.get());
    resolve(ctx, raw, false);
    return errors_.empty();
}

std::unique_ptr<Object> SceneBuilder::buildTemplate(const Value& doc) {
    if (!doc.isObject()) {
        error("", "a template file holds an object with \"root\"");
        return nullptr;
    }
    if (doc.find("with")) return buildWithParameters(doc);
    if (takesParameters(doc)) {
        error("",
              "this template takes parameters: it is used through a template file that gives them "
              "({\"template\": ..., \"with\": {...}})");
        return nullptr;
    }
    for (auto& [k, v] : doc.members)
        if (k != "root" && k != "comment") error("", "unknown key '" + k + "'");
    const Value* root = doc.find("root");
    if (!root || !root->isObject()) {
        error("", "\"root\" must be an object");
        return nullptr;
    }
    LoadContext ctx;
    auto o = buildObject(*root, nullptr, "", ctx);
    if (o) resolve(ctx, {o.get()}, true);
    // Errors found by resolve count too: a tree with any error is thrown away whole.
    if (!errors_.empty()) return nullptr;
    return o;
}

std::unique_ptr<Object> SceneBuilder::buildObject(const Value& v, Object* parent, const std::string& parentWhere,
                                                  LoadContext& ctx) {
    if (!v.isObject()) {
        error(parentWhere, "a child must be an object");
        return nullptr;
    }
    const Value* nameV = v.find("name");
    std::string name = nameV && nameV->isString() ? nameV->text : "";
    std::string where = parentWhere.empty() ? name : parentWhere + "/" + name;
    // Checked before the children are visited, which bounds the recursion for this file.
    if (treeDepth(where) > kMaxTreeDepth) {
        error(where, "objects nest too deep");
        return nullptr;
    }

    std::unique_ptr<Object> o;
    if (const Value* t = v.find("template")) {
        if (!t->isString()) {
            error(where, "\"template\" must be a resource path");
            return nullptr;
        }
        // Without this a template that uses itself would recurse without end. The outermost
        // builder has depth 0, so the one at depth 12 refuses to open another.
        if (depth_ >= kMaxTemplateDepth) {
            error(where, "templates nest too deep (a template uses itself?)");
            return nullptr;
        }
        std::string file;
        // The data stays owned by the resource cache, so the cache must not be cleared while a
        // build is running.
        const Value* data = engine_.resources().templateData(t->text, &file);
        if (!data) {
            error(where, "template '" + t->text + "' does not exist or does not parse");
            return nullptr;
        }
        // The template's own references are resolved inside this call, before the name, components
        // and children given at the place of use are applied, so they cannot see those.
        SceneBuilder inner(engine_, file, depth_ + 1);
        o = inner.buildTemplate(*data);
        for (auto& e : inner.errors()) errors_.push_back(e + " (used by " + file_ + ": object '" + where + "')");
        if (!o) return nullptr;
        // A name given here replaces the template root's; without one the root keeps its own, and
        // the path used in messages is rebuilt from it.
        if (!name.empty()) o->name_ = name;
        else where = parentWhere.empty() ? o->name_ : parentWhere + "/" + o->name_;
    } else {
        // The object is still made, so mistakes in its other keys are reported in the same run.
        if (!nameV || !nameV->isString() || name.empty()) error(where, "every object needs a \"name\"");
        o = std::make_unique<Object>(engine_, name);
    }
    // A template's root was built without a parent and gets it here. The parent's own list
    // receives the object only after this call returns.
    o->parent_ = parent;

    // For a template these keys are laid over what it built: tag, active, pos, rot and scale
    // replace its values, while components and children are added to the ones it has.
    for (auto& [k, val] : v.members) {
        if (k == "name" || k == "template" || k == "comment") continue;
        if (k == "tag") {
            if (!val.isString()) error(where, "\"tag\" must be a string");
            else o->tag_ = val.text;
        } else if (k == "active") {
            if (!val.isBool()) error(where, "\"active\" must be true or false");
            else o->active_ = val.boolean;
        } else if (k == "pos") {
            if (!readVec(val, o->local_.position, false, kMaxPosition))
                error(where, "\"pos\" must be [x, y] or [x, y, z], each within 100000 either way");
        } else if (k == "rot") {
            // A lone number turns about z: 90 becomes {0, 0, 90}.
            if (val.isNumber() && std::isfinite(val.number) && std::fabs(val.number) <= kMaxRotation)
                o->local_.rotation = {0, 0, static_cast<float>(val.number)};
            else if (!readVec(val, o->local_.rotation, false, kMaxRotation))
                error(where, "\"rot\" must be degrees or [x, y, z], each within 36000 either way");
        } else if (k == "scale") {
            if (!readVec(val, o->local_.scale, true, kMaxScale))
                error(where, "\"scale\" must be a number or [x, y, z], each within 1000 either way");
        } else if (k == "components") {
            if (!val.isArray()) {
                error(where, "\"components\" must be an array");
                continue;
            }
            for (auto& cv : val.items) readComponent(*o, cv, where, ctx);
        } else if (k == "children") {
            if (!val.isArray()) {
                error(where, "\"children\" must be an array");
                continue;
            }
            for (auto& chv : val.items) {
                auto ch = buildObject(chv, o.get(), where, ctx);
                if (ch) o->children_.push_back(std::move(ch));
            }
        } else {
            error(where, "unknown key '" + k + "'");
        }
    }
    return o;
}

std::unique_ptr<Object> SceneBuilder::buildWithParameters(const Value& doc) {
    for (auto& [k, v] : doc.members)
        if (k != "template" && k != "with" && k != "comment") error("", "unknown key '" + k + "'");
    const Value* t = doc.find("template");
    if (!t || !t->isString()) {
        error("", "\"template\" must be the resource path of the template to use");
        return nullptr;
    }
    if (depth_ >= kMaxTemplateDepth) {
        error("", "templates nest too deep (a template uses itself?)");
        return nullptr;
    }
    std::string file;
    const Value* base = engine_.resources().templateData(t->text, &file);
    if (!base) {
        error("", "template '" + t->text + "' does not exist or does not parse");
        return nullptr;
    }
    // The base is shared through the cache and must stay as it is, so the filled-in tree goes into
    // a fresh document shaped like an ordinary template file. The caller has already made sure
    // that "with" is there.
    Value expanded;
    expanded.kind = Value::Kind::Object;
    expanded.members.emplace_back("root", Value{});
    std::string err;
    if (!applyParameters(*base, *doc.find("with"), expanded.members[0].second, err)) {
        error("", "template '" + t->text + "': " + err);
        return nullptr;
    }
    SceneBuilder inner(engine_, file, depth_ + 1);
    auto o = inner.buildTemplate(expanded);
    for (auto& e : inner.errors()) errors_.push_back(e + " (with the parameters of " + file_ + ")");
    return o;
}

void SceneBuilder::readComponent(Object& o, const Value& v, const std::string& where, LoadContext& ctx) {
    if (!v.isObject()) {
        error(where, "a component must be an object with \"type\"");
        return;
    }
    const Value* typeV = v.find("type");
    if (!typeV || !typeV->isString()) {
        error(where, "a component needs a \"type\"");
        return;
    }
    const TypeInfo* info = engine_.registry().find(typeV->text);
    if (!info) {
        error(where, "unknown component type '" + typeV->text + "'");
        return;
    }
    auto c = engine_.registry().make(typeV->text);
    c->object_ = &o;
    // The context is shared by the whole tree, so the owner must be set again for each component
    // before its fields are read.
    ctx.self = &o;
    for (auto& [k, val] : v.members) {
        if (k == "type" || k == "comment") continue;
        const std::string at = "component '" + info->name + "', field '" + k + "': ";
        if (k == "enabled") {
            if (!val.isBool()) error(where, at + "expected bool");
            else c->enabled_ = val.boolean;
            continue;
        }
        const FieldInfo* f = info->field(k);
        if (!f) {
            error(where, at + "unknown field");
            continue;
        }
        size_t before = ctx.refs.size();
        std::string err;
        if (!f->set(*c, val, ctx, err)) error(where, at + err);
        // One field may add several references, so all those new since before get the same label.
        // The 0x1f character parts the object path from the field text, and resolve splits the
        // label there again.
        for (size_t i = before; i < ctx.refs.size(); ++i) ctx.refs[i].field = where + "\x1f" + at;
    }
    o.components_.push_back(std::move(c));
}

void SceneBuilder::resolve(LoadContext& ctx, const std::vector<Object*>& roots, bool templateRoot) {
    for (auto& r : ctx.refs) {
        Object* target = nullptr;
        const std::string& p = r.path;
        if (p == "." || p.empty()) {
            target = r.self;
        } else if (p.rfind("./", 0) == 0) {
            target = r.self ? r.self->findPath(p.substr(2)) : nullptr;
        } else {
            // "Room/Table/Cup" splits into the root name "Room" and the rest "Table/Cup". If a
            // root of that name lacks the rest, the search goes on to the next root.
            std::string head = p.substr(0, p.find('/'));
            std::string rest = p.find('/') == std::string::npos ? "" : p.substr(p.find('/') + 1);
            for (Object* root : roots) {
                if (root->name() == head) {
                    target = rest.empty() ? root : root->findPath(rest);
                }
                if (target) break;
            }
            // Inside a template a path may also leave out the root's name and start at its
            // children.
            if (!target && templateRoot && !roots.empty()) target = roots[0]->findPath(p);
        }
        std::string where = r.field.substr(0, r.field.find('\x1f'));
        std::string at = r.field.find('\x1f') == std::string::npos ? "" : r.field.substr(r.field.find('\x1f') + 1);
        if (!target && templateRoot && r.outsideTemplate) continue;  // looked up when used
        if (!target) {
            error(where, at + "no object at '" + p + "'");
            continue;
        }
        std::string err;
        // A target that was found can still be refused by assign, which then gives the reason.
        if (!r.assign(target, err)) error(where, at + err);
    }
    ctx.refs.clear();
}

}  // namespace zb
