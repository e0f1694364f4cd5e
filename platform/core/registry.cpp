/*
 * Keeps the registered component types, finds them by name or C++ class, and makes components from
 * them. The registry owns each entry in a list, and two maps point into it. The check walks that
 * list, not the maps, so it also sees entries whose name was taken over by a later one.
 */
#include "platform/core/registry.h"

#include <cstdio>

#include <set>

#include "platform/core/component.h"

namespace zb {

// Keeps six significant digits: 0.5 gives "0.5", 1000000 gives "1e+06".
std::string formatNumber(double n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", n);
    return buf;
}

// The pointer leads into the fields vector, so adding a field afterwards may invalidate it.
const FieldInfo* TypeInfo::field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::op(const std::string& n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

// The maps take the raw pointer before the move empties info. Entries live on the heap, so the
// pointers hold when the list grows. For a repeated name or class the last entry wins in the map.
void TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
    byName_[info->name] = info.get();
    byType_[info->cpp] = info.get();
    types_.push_back(std::move(info));
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

// An unknown name gives null. The type pointer is set here, not by the factory, so a component
// made by calling the factory directly lacks it.
std::unique_ptr<Component> TypeRegistry::make(const std::string& name) const {
    auto* t = find(name);
    if (!t) return nullptr;
    auto c = t->make();
    c->type_ = t;
    return c;
}

std::vector<std::string> TypeRegistry::check() const {
    std::vector<std::string> problems;
    std::set<std::string> names;
    for (auto& t : types_) {
        const std::string where = "type '" + t->name + "'";
        if (t->name.empty()) problems.push_back("a type without a name");
        if (!names.insert(t->name).second) problems.push_back(where + " is registered twice");
        // byType_ holds the last entry of a class, so the earlier one is reported: with one class
        // added as "A" and then "B", the problem names "A".
        if (byType_.count(t->cpp) && byType_.at(t->cpp) != t.get())
            problems.push_back(where + " shares its class with another name");
        auto made = t->make ? t->make() : nullptr;
        if (!made) {
            problems.push_back(where + " has no factory");
            continue;
        }
        if (std::type_index(typeid(*made)) != t->cpp) problems.push_back(where + " makes an object of another class");
        std::set<std::string> fieldNames, opNames;
        for (auto& f : t->fields) {
            if (f.name.empty() || !fieldNames.insert(f.name).second)
                problems.push_back(where + ": empty or repeated field '" + f.name + "'");
            if (!f.set || !f.get) {
                problems.push_back(where + ": field '" + f.name + "' is not bound");
                // Calling an empty std::function would throw, so the round trip is skipped.
                continue;
            }
            // A field must read back what it wrote (references excepted: they need a file).
            Value v = f.get(*made);
            LoadContext ctx;
            std::string err;
            // The value tried is the one a new object starts with, so a range counts too: a number
            // field starting at 0 and bound with range(1, 10) is reported. The setter runs for
            // references as well; just their failure is ignored.
            if (!f.set(*made, v, ctx, err) && f.kind.find("object") == std::string::npos &&
                f.kind.find("component") == std::string::npos)
                problems.push_back(where + ": field '" + f.name + "' (" + f.kind + ") does not read its own value: " + err);
        }
        for (auto& o : t->ops) {
            if (o.name.empty() || !opNames.insert(o.name).second)
                problems.push_back(where + ": empty or repeated operation '" + o.name + "'");
            // Operations are only tested for being bound, never run.
            if (!o.run) problems.push_back(where + ": operation '" + o.name + "' is not bound");
        }
    }
    return problems;
}

}  // namespace zb
