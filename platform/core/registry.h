// The type registry: every component type's name, scene fields and named operations, bound
// once by an explicit list at start-up. Scene loading, button bindings, delayed calls by name,
// repeating calls and named messages all go through it.
//
//   void Lamps_Manager::bind(Binder<Lamps_Manager>& b) {
//       b.field("winningNumber", &Lamps_Manager::winningNumber);
//       b.op("CheckForMatch", &Lamps_Manager::CheckForMatch);
//   }
//   registry.add<Lamps_Manager>("Lamps_Manager");
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/field_codec_impl.h"

namespace zb {

class Component;

struct FieldInfo {
    std::string name;
    std::string kind;             // readable value kind, e.g. "int", "string[]", "ref<AudioSource>"
    bool namesOperation = false;  // its text (or texts) name operations of the own object, called later
    // Sets the field from a content value (false, with the reason, when the value does not fit).
    std::function<bool(Component&, const Value&, LoadContext&, std::string& error)> set;
    // The field's value as content would write it.
    std::function<Value(const Component&)> get;
};

struct OpInfo {
    std::string name;
    ArgForm form = ArgForm::None;
    std::function<void(Component&, const Arg&)> run;
};

// A named message the type's code sends to the object with a fixed tag; `when` names a bool
// field that must be on for it to be sent ("" = always).
struct SentMessage {
    std::string op;
    std::string toTag;
    std::string when;
};

struct TypeInfo {
    std::string name;
    std::type_index cpp{typeid(void)};
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    std::vector<SentMessage> sends;
    const FieldInfo* field(const std::string& n) const;
    const OpInfo* op(const std::string& n) const;
};

// A bound of a range as content writes it ("1000", "0.5").
std::string formatNumber(double n);

template <class T>
class Binder {
public:
    explicit Binder(TypeInfo& info) : info_(info) {}

    template <class M>
    Binder& field(const std::string& name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.kind = FieldCodec<M>::kind();
        f.set = [member](Component& c, const Value& v, LoadContext& ctx, std::string& err) {
            return FieldCodec<M>::read(v, static_cast<T&>(c).*member, ctx, err);
        };
        f.get = [member](const Component& c) { return FieldCodec<M>::write(static_cast<const T&>(c).*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    Binder& op(const std::string& name, void (T::*fn)()) {
        return addOp(name, ArgForm::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); });
    }
    Binder& op(const std::string& name, void (T::*fn)(const std::string&)) {
        return addOp(name, ArgForm::String,
                     [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a.value)); });
    }
    Binder& op(const std::string& name, void (T::*fn)(std::string)) {
        return addOp(name, ArgForm::String,
                     [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a.value)); });
    }
    Binder& op(const std::string& name, void (T::*fn)(int)) {
        return addOp(name, ArgForm::Int,
                     [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a.value)); });
    }
    Binder& op(const std::string& name, void (T::*fn)(Object*)) {
        return addOp(name, ArgForm::Object,
                     [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(std::get<Weak<Object>>(a.value).get()); });
    }
    // Narrows the number field bound just before to [lo, hi]; content outside is reported.
    Binder& range(double lo, double hi) {
        FieldInfo& f = info_.fields.back();
        auto set = f.set;
        f.set = [set, lo, hi](Component& c, const Value& v, LoadContext& ctx, std::string& err) {
            if (v.isNumber() && (v.number < lo || v.number > hi)) {
                err = "number out of range (" + formatNumber(lo) + " to " + formatNumber(hi) + ")";
                return false;
            }
            return set(c, v, ctx, err);
        };
        return *this;
    }
    // A string field (or list of strings) whose values name operations of the own object that
    // the component calls by name later; the content check holds them against the registry.
    template <class M>
    Binder& opNameField(const std::string& name, M T::*member) {
        field(name, member);
        info_.fields.back().namesOperation = true;
        return *this;
    }
    // Declares a named message the code sends to the object tagged `toTag`, so the content
    // check can see that a scene holding this component also holds someone who answers it.
    Binder& sends(const std::string& op, const std::string& toTag, const std::string& whenField = "") {
        info_.sends.push_back({op, toTag, whenField});
        return *this;
    }
    // Fields and operations of a base class that is bound by its own bind function.
    template <class Base>
    Binder& inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        Binder<Base> base(info_);
        Base::bind(base);
        return *this;
    }

private:
    Binder& addOp(const std::string& name, ArgForm form, std::function<void(Component&, const Arg&)> run) {
        for (auto& o : info_.ops)
            if (o.name == name) {
                o.form = form;
                o.run = std::move(run);
                return *this;
            }  // override
        info_.ops.push_back({name, form, std::move(run)});
        return *this;
    }
    TypeInfo& info_;
};

class TypeRegistry {
public:
    // T provides static void bind(Binder<T>&). Registering a name twice is a programmer error.
    template <class T>
    void add(const std::string& name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->cpp = std::type_index(typeid(T));
        info->make = [] { return std::unique_ptr<Component>(new T()); };
        Binder<T> b(*info);
        T::bind(b);
        insert(std::move(info));
    }
    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index t) const;
    std::vector<const TypeInfo*> all() const;
    std::unique_ptr<Component> make(const std::string& name) const;
    // Checks every entry: a factory that makes its own type, no empty or repeated names, every
    // field readable and writable, every operation runnable. Returns the problems found.
    std::vector<std::string> check() const;

private:
    void insert(std::unique_ptr<TypeInfo> info);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace zb
