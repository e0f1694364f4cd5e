// How scene-file values become field values (and back, for dumps): one codec per field type.
// References to objects and components are written as object paths and resolved after the
// whole file is built, so a field may point at an object defined further down.
#pragma once
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/value.h"
#include "platform/core/vec.h"

namespace zb {

class Object;
class Component;

struct PendingRef {
    std::string path;  // "." is the own object, "./x" below it, otherwise from the file's root
    Object* self = nullptr;
    std::function<bool(Object*, std::string& error)> assign;
    std::string field;             // set by the builder, for messages
    bool outsideTemplate = false;  // in a template, may name an object of the scene it joins
};

struct LoadContext {
    Object* self = nullptr;
    std::vector<PendingRef> refs;
    void defer(const std::string& path, std::function<bool(Object*, std::string&)> assign) {
        refs.push_back({path, self, std::move(assign), {}, false});
    }
    // A reference that, in a template, may point outside it (a button of a template bound to
    // the scene's "GameController"); the holder looks it up when used if it is not resolved.
    void deferMaybeOutside(const std::string& path, std::function<bool(Object*, std::string&)> assign) {
        refs.push_back({path, self, std::move(assign), {}, true});
    }
};

template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static std::string kind() { return "bool"; }
    static bool read(const Value& v, bool& out, LoadContext&, std::string& err) {
        if (!v.isBool()) {
            err = std::string("expected bool, got ") + v.kindName();
            return false;
        }
        out = v.boolean;
        return true;
    }
    static Value write(bool b) { return Value::fromBool(b); }
};

template <>
struct FieldCodec<int> {
    static std::string kind() { return "int"; }
    static bool read(const Value& v, int& out, LoadContext&, std::string& err) {
        if (!v.isNumber() || v.number != std::floor(v.number) || std::fabs(v.number) > 2147483647.0) {
            err = std::string("expected int, got ") + (v.isNumber() ? "a fraction or out of range" : v.kindName());
            return false;
        }
        out = static_cast<int>(v.number);
        return true;
    }
    static Value write(int i) { return Value::fromNumber(i); }
};

// No number in content is larger either way: a bigger one is a typo, and past float's range it
// would become infinity.
inline constexpr double kMaxContentNumber = 1e6;

inline bool contentNumber(const Value& v, float& out, std::string& err) {
    if (!v.isNumber()) {
        err = std::string("expected number, got ") + v.kindName();
        return false;
    }
    if (!std::isfinite(v.number) || std::fabs(v.number) > kMaxContentNumber) {
        err = "number out of range (at most 1000000 either way)";
        return false;
    }
    out = static_cast<float>(v.number);
    return true;
}

template <>
struct FieldCodec<float> {
    static std::string kind() { return "float"; }
    static bool read(const Value& v, float& out, LoadContext&, std::string& err) { return contentNumber(v, out, err); }
    static Value write(float f) { return Value::fromNumber(f); }
};

template <>
struct FieldCodec<std::string> {
    static std::string kind() { return "string"; }
    static bool read(const Value& v, std::string& out, LoadContext&, std::string& err) {
        if (v.isNull()) {
            out.clear();
            return true;
        }
        if (!v.isString()) {
            err = std::string("expected string, got ") + v.kindName();
            return false;
        }
        out = v.text;
        return true;
    }
    static Value write(const std::string& s) { return Value::fromString(s); }
};

template <>
struct FieldCodec<Vec3> {
    static std::string kind() { return "vec3"; }
    static bool read(const Value& v, Vec3& out, LoadContext&, std::string& err) {
        if (!v.isArray() || v.items.size() < 2 || v.items.size() > 3) {
            err = "expected [x, y] or [x, y, z]";
            return false;
        }
        float c[3] = {0, 0, 0};
        for (size_t i = 0; i < v.items.size(); ++i) {
            if (!v.items[i].isNumber()) {
                err = "expected numbers in a vector";
                return false;
            }
            if (!contentNumber(v.items[i], c[i], err)) return false;
        }
        out = {c[0], c[1], c[2]};
        return true;
    }
    static Value write(const Vec3& p) {
        Value v;
        v.kind = Value::Kind::Array;
        v.items = {Value::fromNumber(p.x), Value::fromNumber(p.y), Value::fromNumber(p.z)};
        return v;
    }
};

bool parseColor(const Value& v, Color& out, std::string& err);

template <>
struct FieldCodec<Color> {
    static std::string kind() { return "color"; }
    static bool read(const Value& v, Color& out, LoadContext&, std::string& err) { return parseColor(v, out, err); }
    static Value write(const Color& c) {
        Value v;
        v.kind = Value::Kind::Array;
        v.items = {Value::fromNumber(c.r), Value::fromNumber(c.g), Value::fromNumber(c.b), Value::fromNumber(c.a)};
        return v;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string kind() { return FieldCodec<T>::kind() + "[]"; }
    static bool read(const Value& v, std::vector<T>& out, LoadContext& ctx, std::string& err) {
        if (!v.isArray()) {
            err = std::string("expected array, got ") + v.kindName();
            return false;
        }
        out.clear();
        out.resize(v.items.size());
        for (size_t i = 0; i < v.items.size(); ++i) {
            if (!readItem(v.items[i], out, i, ctx, err)) {
                err = "[" + std::to_string(i) + "] " + err;
                return false;
            }
        }
        return true;
    }
    static Value write(const std::vector<T>& list) {
        Value v;
        v.kind = Value::Kind::Array;
        for (auto& e : list) v.items.push_back(FieldCodec<T>::write(e));
        return v;
    }

private:
    // References resolve later, so they must write into the vector by index, not into a
    // temporary (the vector is not resized after this).
    static bool readItem(const Value& item, std::vector<T>& out, size_t i, LoadContext& ctx, std::string& err) {
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            if (!FieldCodec<bool>::read(item, b, ctx, err)) return false;
            out[i] = b;
            return true;
        } else {
            return FieldCodec<T>::read(item, out[i], ctx, err);
        }
    }
};

std::string objectPathOf(const Object* o);
Object* objectOfComponent(const Component* c);

template <>
struct FieldCodec<Weak<Object>> {
    static std::string kind() { return "object"; }
    static bool read(const Value& v, Weak<Object>& out, LoadContext& ctx, std::string& err) {
        if (v.isNull()) {
            out = nullptr;
            return true;
        }
        if (!v.isString()) {
            err = std::string("expected an object path, got ") + v.kindName();
            return false;
        }
        ctx.defer(v.text, [&out](Object* o, std::string&) {
            out = Weak<Object>(o);
            return true;
        });
        return true;
    }
    static Value write(const Weak<Object>& w) { return w ? Value::fromString(objectPathOf(w.get())) : Value{}; }
};

// A reference to a component: the path names its object; the first component of type C there.
template <class C>
struct FieldCodec<Weak<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::string kind() { return "component"; }
    static bool read(const Value& v, Weak<C>& out, LoadContext& ctx, std::string& err);
    static Value write(const Weak<C>& w) {
        return w ? Value::fromString(objectPathOf(objectOfComponent(w.get()))) : Value{};
    }
};

}  // namespace zb
