/*
 * Walks the objects built from one file and appends a line to the caller's list for each operation
 * name that would go unanswered. checkBindings wraps the roots in FileObjects, which does the
 * lookups, and hands them to a Checker, whose run visits each typed component. Names come from
 * fields that hold one, from bindings and events nested in field values, and, for scenes alone,
 * from the messages a type declares it sends. The first two kinds end in checkCall, which finds
 * the target and then asks answers about it.
 */
#include "app/cli/binding_check.h"

#include <functional>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/value.h"

namespace zb::cli {

namespace {

// Borrows the roots without owning them, so it must not outlive the vector it was built from.
// Visits go parent before child and root by root, and that order decides which of several equal
// names byName returns.
struct FileObjects {
    const std::vector<std::unique_ptr<Object>>& roots;

    void each(const std::function<void(Object&)>& fn) const {
        std::function<void(Object&)> walk = [&](Object& o) {
            fn(o);
            for (auto& c : o.children()) walk(*c);
        };
        for (auto& r : roots) walk(*r);
    }
    // Takes the first segment as a root's name and looks for the rest below it: "Menu/Play" asks
    // the root Menu for "Play". A root that cannot resolve the rest does not end the search, so a
    // second root of the same name still gets its turn.
    Object* byPath(const std::string& path) const {
        for (auto& r : roots) {
            if (path == r->name()) return r.get();
            auto slash = path.find('/');
            if (slash != std::string::npos && path.substr(0, slash) == r->name())
                if (Object* o = r->findPath(path.substr(slash + 1))) return o;
        }
        return nullptr;
    }
    Object* byName(const std::string& name) const {
        Object* found = nullptr;
        each([&](Object& o) {
            if (!found && o.name() == name) found = &o;
        });
        return found;
    }
    std::vector<Object*> tagged(const std::string& tag) const {
        std::vector<Object*> out;
        each([&](Object& o) {
            if (o.tag() == tag) out.push_back(&o);
        });
        return out;
    }
};

// A missing argument and an explicit null count the same. Whatever else is not a string, a bool
// included, counts as Int.
ArgForm formOf(const Value* arg) {
    if (!arg || arg->isNull()) return ArgForm::None;
    return arg->isString() ? ArgForm::String : ArgForm::Int;
}

// Whether some component of the object answers op with an argument of that form.
bool answers(const Object& o, const std::string& op, ArgForm given) {
    for (auto& c : o.components()) {
        const OpInfo* info = c->type() ? c->type()->op(op) : nullptr;
        // An operation declared without an argument also accepts a call that passes one, but one
        // declared to take a String is not answered by a call with none.
        if (info && (info->form == ArgForm::None || info->form == given)) return true;
    }
    return false;
}

bool anyTypeHas(const TypeRegistry& registry, const std::string& op) {
    for (auto* t : registry.all())
        if (t->op(op)) return true;
    return false;
}

class Checker {
public:
    Checker(const TypeRegistry& r, const FileObjects& objs, const std::string& file, bool isScene,
            std::vector<std::string>& out)
        : registry_(r), objs_(objs), file_(file), isScene_(isScene), out_(out) {}

    void run() {
        objs_.each([&](Object& o) {
            for (auto& c : o.components())
                if (c->type()) checkComponent(o, *c);
        });
    }

private:
    void report(const Object& o, const Component& c, const std::string& field, const std::string& what) {
        std::string where = file_ + ": object '" + o.path() + "': component '" + c.type()->name + "'";
        if (!field.empty()) where += ", field '" + field + "'";
        out_.push_back(where + ": " + what);
    }

    // A call of op (with an argument of the form given) on the target object.
    void checkCall(const Object& o, const Component& c, const std::string& field, const std::string& target,
                   const std::string& op, ArgForm given) {
        const Object* to = &o;
        // An empty target or "." is the object itself, "./Icon" is looked up below it, and
        // "Menu/Icon" goes through the roots. When that finds nothing, the whole text is tried as
        // a plain object name.
        if (!target.empty() && target != ".") {
            to = target.rfind("./", 0) == 0 ? o.findPath(target.substr(2)) : objs_.byPath(target);
            if (!to) to = objs_.byName(target);
        }
        if (to) {
            if (!answers(*to, op, given))
                report(o, c, field,
                       "no component of '" + to->path() + "' has operation '" + op + "'" +
                           (given == ArgForm::None ? "" : std::string(" taking ") + argFormName(given)));
        } else if (!anyTypeHas(registry_, op)) {
            // A target outside this file (the app object, a scene object seen from a template):
            // the name must at least be an operation of some type.
            report(o, c, field, "no type has operation '" + op + "' (target '" + target + "')");
        }
    }

    // Bindings ({target, op, arg}) and key-frame events ({time, op, arg}) anywhere in a value.
    void walkValue(const Object& o, const Component& c, const std::string& field, const Value& v) {
        if (v.isArray()) {
            for (auto& item : v.items) walkValue(o, c, field, item);
            return;
        }
        if (!v.isObject()) return;
        const Value* op = v.find("op");
        if (op && op->isString()) {
            const Value* target = v.find("target");
            bool binding = target && target->isString();
            // Without a string target the entry is taken as a key-frame event and held against the
            // object that owns the component, hence the ".".
            checkCall(o, c, field, binding ? target->text : ".", op->text, formOf(v.find("arg")));
        }
        for (auto& m : v.members) walkValue(o, c, field, m.second);
    }

    void checkComponent(const Object& o, const Component& c) {
        for (auto& f : c.type()->fields) {
            Value v = f.get(c);
            if (f.namesOperation) {
                // The field may hold one name or an array of them, and an empty string is skipped
                // as unset. The check passes no argument, so an operation that requires one is
                // reported here.
                std::vector<std::string> names;
                if (v.isString()) names.push_back(v.text);
                for (auto& item : v.items)
                    if (item.isString()) names.push_back(item.text);
                for (auto& n : names)
                    if (!n.empty()) checkCall(o, c, f.name, ".", n, ArgForm::None);
            } else if (f.kind.find("binding") != std::string::npos || f.kind.find("clip") != std::string::npos) {
                walkValue(o, c, f.name, v);
            }
        }
        if (!isScene_) return;
        for (auto& s : c.type()->sends) {
            if (!s.when.empty()) {
                // A message with a condition counts only while the bool field it names is true on
                // this very component; with the flag off, no receiver is required.
                const FieldInfo* flag = c.type()->field(s.when);
                if (!flag) continue;
                Value on = flag->get(c);
                if (!on.isBool() || !on.boolean) continue;
            }
            auto receivers = objs_.tagged(s.toTag);
            // One receiver that answers is enough, even if others with the same tag do not.
            bool answered = false;
            for (Object* r : receivers)
                answered = answered || answers(*r, s.op, ArgForm::None) || answers(*r, s.op, ArgForm::String) ||
                           answers(*r, s.op, ArgForm::Object);
            if (receivers.empty())
                report(o, c, "", "sends '" + s.op + "' to the object tagged \"" + s.toTag + "\", and none is in the scene");
            else if (!answered)
                report(o, c, "",
                       "sends '" + s.op + "' to the object tagged \"" + s.toTag + "\", which has no such operation");
        }
    }

    // The references point at the arguments and the local of checkBindings, so a Checker must not
    // be kept beyond that call.
    const TypeRegistry& registry_;
    const FileObjects& objs_;
    const std::string& file_;
    bool isScene_;
    std::vector<std::string>& out_;
};

}  // namespace

void checkBindings(const TypeRegistry& registry, const std::vector<std::unique_ptr<Object>>& roots, const std::string& file,
                   bool isScene, std::vector<std::string>& out) {
    FileObjects objs{roots};
    Checker(registry, objs, file, isScene, out).run();
}

}  // namespace zb::cli
