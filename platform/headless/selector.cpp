/*
 * Finds objects by walking the whole scene once per selector. The form of the selector is decided
 * in a fixed order: button prefix, component type, path, then plain name. Each walk adds an object
 * at most once, and the order of the walk is what the "#N" suffix counts in.
 */
#include "platform/headless/selector.h"

#include "platform/core/engine.h"

namespace zb {

namespace {
// The text a field test is compared with. Whole numbers have no decimals and others have six, so 5
// is matched by "5" but one half by "0.500000". Null, arrays and objects give an empty text.
std::string valueText(const Value& v) {
    if (v.isString()) return v.text;
    if (v.isBool()) return v.boolean ? "true" : "false";
    if (v.isNumber()) {
        if (v.number == static_cast<long long>(v.number)) return std::to_string(static_cast<long long>(v.number));
        return std::to_string(v.number);
    }
    return "";
}

// Searches at any depth for a member "op" holding this name, so an operation inside a list of
// calls counts as well.
bool mentionsOp(const Value& v, const std::string& op) {
    if (v.isObject()) {
        if (auto* o = v.find("op"); o && o->isString() && o->text == op) return true;
        for (auto& [k, m] : v.members)
            if (mentionsOp(m, op)) return true;
    }
    if (v.isArray())
        for (auto& i : v.items)
            if (mentionsOp(i, op)) return true;
    return false;
}

bool componentMatches(const Component& c, const std::string& type, const std::string& field, const std::string& want,
                      bool hasTest) {
    if (!c.alive() || !c.enabled() || !c.type() || c.type()->name != type) return false;
    if (!hasTest) return true;
    // A test on a field the type does not have fails instead of being ignored.
    auto* f = c.type()->field(field);
    return f && valueText(f->get(c)) == want;
}
}  // namespace

std::vector<Object*> selectAll(Engine& e, const std::string& selector) {
    std::vector<Object*> out;
    std::string sel = selector;
    if (sel.rfind("button:", 0) == 0) {
        std::string op = sel.substr(7);
        e.forEachObject([&](Object& o) {
            if (!o.isActiveInTree()) return;
            for (auto& c : o.components()) {
                if (!c->alive() || !c->enabled() || !c->type()) continue;
                auto& n = c->type()->name;
                if (n != "Button" && n != "Toggle") continue;
                bool bound = false;
                for (auto& f : c->type()->fields)
                    if (mentionsOp(f.get(*c), op)) bound = true;
                if (bound) {
                    out.push_back(&o);
                    // Leaves the callback for this object only and the walk goes on; without it,
                    // an object with two bound components would be listed twice.
                    return;
                }
            }
        });
        return out;
    }
    // Looked for before the slash, so a "/" inside a field test does not turn the selector into a
    // path.
    size_t br = sel.find('[');
    std::string type = sel.substr(0, br);
    // A bare word counts as a type only when the registry knows it and no object is found by that
    // name; otherwise it is taken as a name.
    bool isType = br != std::string::npos || (e.registry().find(sel) && !e.findByName(sel));
    if (isType) {
        std::string field, want;
        bool hasTest = false;
        if (br != std::string::npos) {
            // Uses the last "]", so the wanted value may contain brackets itself. If there is
            // none, the test runs to the end of the selector.
            size_t close = sel.rfind(']');
            std::string test = sel.substr(br + 1, close == std::string::npos ? std::string::npos : close - br - 1);
            size_t eq = test.find('=');
            field = test.substr(0, eq);
            want = eq == std::string::npos ? "" : test.substr(eq + 1);
            hasTest = true;
        }
        e.forEachObject([&](Object& o) {
            if (!o.isActiveInTree()) return;
            for (auto& c : o.components())
                if (componentMatches(*c, type, field, want, hasTest)) {
                    out.push_back(&o);
                    return;
                }
        });
        return out;
    }
    if (sel.find('/') != std::string::npos) {
        e.forEachObject([&](Object& o) {
            if (o.isActiveInTree() && o.path() == sel) out.push_back(&o);
        });
        return out;
    }
    e.forEachObject([&](Object& o) {
        if (o.isActiveInTree() && o.name() == sel) out.push_back(&o);
    });
    return out;
}

Object* selectOne(Engine& e, const std::string& selector) {
    std::string sel = selector;
    size_t n = 1;
    // Only digits after the last "#" make an index: "star#2" asks for the second "star", while
    // "star#b" is looked up whole.
    if (size_t hash = sel.rfind('#'); hash != std::string::npos && hash + 1 < sel.size() &&
                                      sel.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
        n = std::stoul(sel.substr(hash + 1));
        sel = sel.substr(0, hash);
    }
    auto all = selectAll(e, sel);
    // Counting starts at 1, so "#0" gives null, just as a number beyond the matches does.
    if (n == 0 || all.size() < n) return nullptr;
    return all[n - 1];
}

Vec3 tapPoint(const Object& o) {
    Vec3 p = o.worldPosition();
    if (Component* c = o.componentOfType("Collider")) {
        if (auto* f = c->type()->field("offset")) {
            Value v = f->get(*c);
            if (v.isArray() && v.items.size() >= 2) {
                Vec3 s = o.worldScale();
                // The offset is in the object's own units and is scaled per axis: with x offset 2
                // and x scale -1, the point lies 2 to the left.
                p.x += static_cast<float>(v.items[0].number) * s.x;
                p.y += static_cast<float>(v.items[1].number) * s.y;
            }
        }
    }
    return p;
}

}  // namespace zb
