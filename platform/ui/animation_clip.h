// A key-frame clip as scene files write it:
//   {"name": "wave", "length": 2, "loop": true,
//    "tracks": [{"property": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 0, 20], [2, 0, 0, 0]]}],
//    "events": [{"time": 1, "op": "Giggle", "arg": "x"}]}
// A key is [t, x, y, z] (z and y may be left out; alpha keys are [t, a]). Values between keys
// are linear.
#pragma once
#include <string>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/field_codec.h"
#include "platform/core/object.h"
#include "platform/core/vec.h"

namespace zb {

enum class AnimProperty { Position, Rotation, Scale, Alpha };

struct AnimKey {
    float time = 0;  // seconds from the clip's start
    Vec3 value;
};

struct AnimTrack {
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimKey> keys;  // sorted by time
    Vec3 sample(float t) const;
};

struct AnimEvent {
    float time = 0;  // seconds from the clip's start
    std::string op;  // operation called on the object's components
    Arg arg;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // sorted by time
};

template <>
struct FieldCodec<AnimationClip> {
    static std::string kind() { return "clip"; }
    static bool read(const Value& v, AnimationClip& out, LoadContext& ctx, std::string& err);
    static Value write(const AnimationClip& c);
};

}  // namespace zb
