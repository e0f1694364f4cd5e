/*
 * Reads colours from scene content and gives the header's codec templates a way to reach object
 * paths and owners, which they cannot do with forward declarations alone. FieldCodec<Color>::read
 * hands its value straight to parseColor, which takes hex text or an array and writes the result
 * only on success.
 */
#include "platform/core/field_codec.h"

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace zb {

// A null object gives an empty path.
std::string objectPathOf(const Object* o) { return o ? o->path() : std::string(); }
Object* objectOfComponent(const Component* c) { return c ? c->object() : nullptr; }

bool parseColor(const Value& v, Color& out, std::string& err) {
    if (v.isString()) {
        const std::string& s = v.text;
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if (s.size() != 7 && s.size() != 9) {
            err = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
            return false;
        }
        if (s[0] != '#') {
            err = "expected a colour starting with '#'";
            return false;
        }
        float c[4] = {1, 1, 1, 1};
        // Seven characters give three rounds and nine give four, so alpha keeps its 1 in the short
        // form. "#ff8000" becomes 1, 128/255 (about 0.502), 0, 1.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            int hi = hex(s[1 + i * 2]), lo = hex(s[2 + i * 2]);
            if (hi < 0 || lo < 0) {
                err = "bad hex digit in colour";
                return false;
            }
            c[i] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    if (v.isArray() && (v.items.size() == 3 || v.items.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.items.size(); ++i) {
            if (!v.items[i].isNumber()) {
                err = "expected numbers in a colour";
                return false;
            }
            // Array numbers are taken as they are, not divided by 255: full red is [1, 0, 0].
            c[i] = static_cast<float>(v.items[i].number);
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    err = std::string("expected a colour, got ") + v.kindName();
    return false;
}

}  // namespace zb
