// The apps the more-apps page shows until a descriptor is available: one list per store
// platform, each entry an icon picture (resource path), an app name and a store app id.
// In a scene file:
//   {"type": "MoreAppsStaticItems", "android": [{"icon": "Textures/MoreApps/letters",
//    "name": "Zibbleton Letters", "id": "com.zibbleton.letters"}], "ios": [], "amazon": [...]}
#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/field_codec.h"
#include "platform/core/registry.h"

struct StaticAppEntry {
    std::string icon;  // picture resource path
    std::string name;  // app name shown in the row
    std::string id;    // store application identifier
};

template <>
struct zb::FieldCodec<StaticAppEntry> {
    static std::string kind() { return "static app"; }
    static bool read(const Value& v, StaticAppEntry& out, LoadContext& ctx, std::string& err);
    static Value write(const StaticAppEntry& e);
};

class MoreAppsStaticItems : public zb::Component {
public:
    static void bind(zb::Binder<MoreAppsStaticItems>& b);

    std::vector<StaticAppEntry> android;
    std::vector<StaticAppEntry> ios;  // kept for the other platform's builds; not shown here
    std::vector<StaticAppEntry> amazon;
};
