/*
 * Turns bindings from scene data into calls on components, and back into scene data. read() checks
 * the fields and hands the load context a callback that fills in the target handle. runBindings()
 * later uses that handle, or looks the target up by its text, and calls the operation on the
 * components that declare it. A binding without a live target or a receiver is logged and skipped,
 * and the loop goes on to the next.
 */
#include "platform/ui/button_binding.h"

#include "platform/core/engine.h"

namespace zb {

namespace {

// Tries the resolved handle first, then the owner's own object for an empty or "." target, then
// the text as a path, and last as a plain name.
Object* resolveTarget(Component& owner, const ButtonBinding& b) {
    if (Object* o = b.object.get()) return o;
    if (b.target.empty() || b.target == ".") return owner.object();
    Engine& e = owner.engine();
    if (Object* o = e.findByPath(b.target)) return o;
    return e.findByName(b.target);
}

}  // namespace

void runBindings(Component& owner, const std::vector<ButtonBinding>& bindings, const char* via) {
    Engine& e = owner.engine();
    // A call may change the bindings (or destroy the owner): walk a copy.
    std::vector<ButtonBinding> list = bindings;
    for (auto& b : list) {
        Object* target = resolveTarget(owner, b);
        if (!target || !target->alive()) {
            e.log().warn(std::string(via) + " binding on '" + owner.object()->path() + "': target '" + b.target +
                         "' is gone");
            continue;
        }
        // Receivers are gathered before the first call and held weakly, since one call may destroy
        // a component still waiting for its own.
        std::vector<Weak<Component>> receivers;
        for (auto& c : target->components())
            if (c->alive() && c->type() && c->type()->op(b.op)) receivers.emplace_back(c.get());
        if (receivers.empty()) {
            e.log().warn(std::string(via) + " binding on '" + owner.object()->path() + "': no component of '" +
                         target->path() + "' has operation '" + b.op + "'");
            continue;
        }
        for (auto& r : receivers)
            if (Component* c = r.get()) e.callNamed(*c, b.op, b.arg, via);
    }
}

bool FieldCodec<ButtonBinding>::read(const Value& v, ButtonBinding& out, LoadContext& ctx, std::string& err) {
    if (!v.isObject()) {
        err = std::string("expected a binding {target, op, arg}, got ") + v.kindName();
        return false;
    }
    out = ButtonBinding{};
    for (auto& [key, item] : v.members) {
        if (key == "target") {
            if (!item.isString()) {
                err = "binding target: expected an object path";
                return false;
            }
            out.target = item.text;
        } else if (key == "op") {
            if (!item.isString() || item.text.empty()) {
                err = "binding op: expected an operation name";
                return false;
            }
            out.op = item.text;
        } else if (key == "arg") {
            // The number 3 becomes an int argument, 3.5 is refused, and null leaves the argument
            // unset, as if the key were absent.
            if (item.isString()) out.arg = Arg(item.text);
            else if (item.isNumber() && item.number == static_cast<int>(item.number))
                out.arg = Arg(static_cast<int>(item.number));
            else if (!item.isNull()) {
                err = "binding arg: expected a string or an int";
                return false;
            }
        } else {
            err = "binding: unknown key '" + key + "'";
            return false;
        }
    }
    if (out.op.empty()) {
        err = "binding: missing op";
        return false;
    }
    if (out.target.empty()) out.target = ".";
    // The callback writes through a reference to out, so the binding must stay at the same address
    // until it has run.
    ctx.deferMaybeOutside(out.target, [&out](Object* o, std::string&) {
        out.object = Weak<Object>(o);
        return true;
    });
    return true;
}

// Prefers the path of the linked object over the stored text, which may no longer match it. An
// unset argument writes no key, which read() accepts.
Value FieldCodec<ButtonBinding>::write(const ButtonBinding& b) {
    Value v;
    v.kind = Value::Kind::Object;
    std::string target = b.object ? objectPathOf(b.object.get()) : b.target;
    v.members.push_back({"target", Value::fromString(target)});
    v.members.push_back({"op", Value::fromString(b.op)});
    if (auto* s = std::get_if<std::string>(&b.arg.value)) v.members.push_back({"arg", Value::fromString(*s)});
    else if (auto* i = std::get_if<int>(&b.arg.value)) v.members.push_back({"arg", Value::fromNumber(*i)});
    return v;
}

}  // namespace zb
