/*
 * Reads animation clips from parsed values, writes them back, and samples their tracks at a given
 * time. Reading goes top down: the clip's codec hands each track and event to a helper, a track
 * hands on its keys, and the first error stops everything, with its position put in front of the
 * message on the way up. Keys and events are sorted by time as they are read, and sampling relies
 * on that order. Writing produces the same layout the reader accepts, so the property names and
 * key names on both sides have to agree.
 */
#include "platform/ui/animation_clip.h"

#include <algorithm>

namespace zb {

namespace {

// These names must stay the ones readTrack() compares with, or a written clip would not read back.
const char* propertyName(AnimProperty p) {
    switch (p) {
        case AnimProperty::Position: return "position";
        case AnimProperty::Rotation: return "rotation";
        case AnimProperty::Scale: return "scale";
        case AnimProperty::Alpha: return "alpha";
    }
    return "position";
}

// Components left out are 0: [0.5, 1] gives time 0.5 and value (1, 0, 0). At least a time and one
// component are needed, and k is only set once every item has proved to be a number.
bool readKey(const Value& v, AnimKey& k, std::string& err) {
    if (!v.isArray() || v.items.size() < 2 || v.items.size() > 4) {
        err = "a key is [t, x, y, z]";
        return false;
    }
    float c[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < v.items.size(); ++i) {
        if (!v.items[i].isNumber()) {
            err = "a key holds numbers only";
            return false;
        }
        c[i] = static_cast<float>(v.items[i].number);
    }
    k.time = c[0];
    k.value = {c[1], c[2], c[3]};
    return true;
}

// On success the track has at least one key and its keys are in time order. On failure t may
// already hold its property and some keys, so the caller must discard it.
bool readTrack(const Value& v, AnimTrack& t, std::string& err) {
    if (!v.isObject()) {
        err = "a track is {property, keys}";
        return false;
    }
    const Value* p = v.find("property");
    const Value* keys = v.find("keys");
    if (!p || !p->isString()) {
        err = "track: missing property";
        return false;
    }
    if (p->text == "position") t.property = AnimProperty::Position;
    else if (p->text == "rotation") t.property = AnimProperty::Rotation;
    else if (p->text == "scale") t.property = AnimProperty::Scale;
    else if (p->text == "alpha") t.property = AnimProperty::Alpha;
    else {
        err = "track: unknown property '" + p->text + "'";
        return false;
    }
    if (!keys || !keys->isArray() || keys->items.empty()) {
        err = "track: keys must be a non-empty array";
        return false;
    }
    for (auto& k : keys->items) {
        AnimKey key;
        if (!readKey(k, key, err)) return false;
        t.keys.push_back(key);
    }
    // The sort is stable so that keys at the same time keep their order in the file. Two such keys
    // make a jump, and their order decides which value comes before it and which after.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return true;
}

bool readEvent(const Value& v, AnimEvent& e, std::string& err) {
    if (!v.isObject()) {
        err = "an event is {time, op, arg}";
        return false;
    }
    const Value* t = v.find("time");
    const Value* op = v.find("op");
    const Value* arg = v.find("arg");
    if (!t || !t->isNumber()) {
        err = "event: missing time";
        return false;
    }
    if (!op || !op->isString() || op->text.empty()) {
        err = "event: missing op";
        return false;
    }
    e.time = static_cast<float>(t->number);
    e.op = op->text;
    // A number is taken only if it is whole: 2.0 becomes the int 2, while 2.5 is refused. A
    // missing or null arg leaves e.arg at its default; a bool, array or object is an error.
    if (arg && arg->isString()) e.arg = Arg(arg->text);
    else if (arg && arg->isNumber() && arg->number == static_cast<int>(arg->number))
        e.arg = Arg(static_cast<int>(arg->number));
    else if (arg && !arg->isNull()) {
        err = "event: arg must be a string or an int";
        return false;
    }
    return true;
}

}  // namespace

// Holds the first value before the first key and the last value after the last. The clip's length
// and loop flag play no part here, so a looping time has to be wrapped before the call.
Vec3 AnimTrack::sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after t ends the segment, which needs keys sorted by time. With keys
        // at 0, 1, 1 and 2, t = 1 gives the first of the two at 1, and any later time starts from
        // the second.
        if (t <= keys[i].time) {
            const AnimKey& a = keys[i - 1];
            const AnimKey& b = keys[i];
            float span = b.time - a.time;
            // t is past a.time here, or an earlier test would have returned. Between value 0 at
            // time 0 and value 10 at time 2, t = 0.5 gives a factor of 0.25 and so 2.5.
            return span > 0 ? lerp(a.value, b.value, (t - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

// Keys not present keep the defaults of AnimationClip, while an unknown key fails the whole clip,
// so a misspelt one is not passed over. A value that is no object leaves out untouched; after any
// later error out holds whatever was read so far and should not be used.
bool FieldCodec<AnimationClip>::read(const Value& v, AnimationClip& out, LoadContext&, std::string& err) {
    if (!v.isObject()) {
        err = std::string("expected a clip object, got ") + v.kindName();
        return false;
    }
    out = AnimationClip{};
    for (auto& [key, item] : v.members) {
        // Each test covers name and type together, so a known key with the wrong type, or a
        // negative length, ends in the last branch with the same message as an unknown key.
        if (key == "name" && item.isString()) out.name = item.text;
        else if (key == "length" && item.isNumber() && item.number >= 0) out.length = static_cast<float>(item.number);
        else if (key == "loop" && item.isBool()) out.loop = item.boolean;
        else if (key == "tracks" && item.isArray()) {
            for (size_t i = 0; i < item.items.size(); ++i) {
                AnimTrack t;
                if (!readTrack(item.items[i], t, err)) {
                    // The message grows from the inside out, for example "tracks[1] track: missing
                    // property". Indexes are positions in the file, counted from 0.
                    err = "tracks[" + std::to_string(i) + "] " + err;
                    return false;
                }
                out.tracks.push_back(std::move(t));
            }
        } else if (key == "events" && item.isArray()) {
            for (size_t i = 0; i < item.items.size(); ++i) {
                AnimEvent e;
                if (!readEvent(item.items[i], e, err)) {
                    err = "events[" + std::to_string(i) + "] " + err;
                    return false;
                }
                out.events.push_back(std::move(e));
            }
        } else {
            err = "clip: unknown or mistyped key '" + key + "'";
            return false;
        }
    }
    // Sorted only after all members are read. Events at the same time keep their order in the
    // file.
    std::stable_sort(out.events.begin(), out.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return true;
}

// Writes all five keys, even when a value is the default or a list is empty. Each track needs at
// least one key for the result to be readable, as readTrack() refuses an empty array.
Value FieldCodec<AnimationClip>::write(const AnimationClip& c) {
    auto arr = [] {
        Value v;
        v.kind = Value::Kind::Array;
        return v;
    };
    auto obj = [] {
        Value v;
        v.kind = Value::Kind::Object;
        return v;
    };
    Value v = obj();
    v.members.push_back({"name", Value::fromString(c.name)});
    v.members.push_back({"length", Value::fromNumber(c.length)});
    v.members.push_back({"loop", Value::fromBool(c.loop)});
    Value tracks = arr();
    for (auto& t : c.tracks) {
        Value tv = obj();
        tv.members.push_back({"property", Value::fromString(propertyName(t.property))});
        Value keys = arr();
        for (auto& k : t.keys) {
            Value kv = arr();
            // All four numbers are written, so a key read as [0.5, 1] comes back as [0.5, 1, 0,
            // 0], which means the same to readKey().
            kv.items = {Value::fromNumber(k.time), Value::fromNumber(k.value.x), Value::fromNumber(k.value.y),
                        Value::fromNumber(k.value.z)};
            keys.items.push_back(std::move(kv));
        }
        tv.members.push_back({"keys", std::move(keys)});
        tracks.items.push_back(std::move(tv));
    }
    v.members.push_back({"tracks", std::move(tracks)});
    Value events = arr();
    for (auto& e : c.events) {
        Value ev = obj();
        ev.members.push_back({"time", Value::fromNumber(e.time)});
        ev.members.push_back({"op", Value::fromString(e.op)});
        // An arg that holds neither a string nor an int is left out, and readEvent() then keeps
        // the default.
        if (auto* s = std::get_if<std::string>(&e.arg.value)) ev.members.push_back({"arg", Value::fromString(*s)});
        else if (auto* i = std::get_if<int>(&e.arg.value)) ev.members.push_back({"arg", Value::fromNumber(*i)});
        events.items.push_back(std::move(ev));
    }
    v.members.push_back({"events", std::move(events)});
    return v;
}

}  // namespace zb
