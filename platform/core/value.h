// A plain data tree (null, bool, number, string, array, object) that scene files are read into.
// Game code and field binders see this, never the JSON library.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace zb {

struct Value {
    struct Member;
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Value> items;     // Array
    std::vector<Member> members;  // Object, in file order

    bool isNull() const { return kind == Kind::Null; }
    bool isBool() const { return kind == Kind::Bool; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
    bool isArray() const { return kind == Kind::Array; }
    bool isObject() const { return kind == Kind::Object; }
    const Value* find(const std::string& key) const;
    const char* kindName() const;

    static Value fromString(std::string s);
    static Value fromNumber(double n);
    static Value fromBool(bool b);
};

struct Value::Member {
    std::string first;
    Value second;
    Member() = default;
    Member(std::string k, Value v) : first(std::move(k)), second(std::move(v)) {}
};

inline Value Value::fromString(std::string s) {
    Value v;
    v.kind = Kind::String;
    v.text = std::move(s);
    return v;
}
inline Value Value::fromNumber(double n) {
    Value v;
    v.kind = Kind::Number;
    v.number = n;
    return v;
}
inline Value Value::fromBool(bool b) {
    Value v;
    v.kind = Kind::Bool;
    v.boolean = b;
    return v;
}

// Parses JSON text into a Value; on failure returns false and sets error (with line and column).
bool parseJson(const std::string& text, Value& out, std::string& error);

}  // namespace zb
