// Per-build settings: store flavour, store identifiers, support address, remote addresses and
// the version. Their values come from the build (CMake cache options); the command line may
// override them for a run (tests, trials).
#pragma once
#include <string>

struct BuildSettings {
    std::string storeFlavour;    // "google", "amazon", "samsung" or "huawei"
    std::string gplayId;         // the application's identifier in the Google store
    std::string amazonId;        // the application's identifier in the Amazon store
    std::string supportAddress;  // where support mails go
    std::string moreAppsUrl;     // the more-apps descriptor
    std::string tableUrl;        // the remote percentage table
    std::string version;         // shown in the support mail, e.g. "1.2"

    static BuildSettings& current();  // starts with the build's values
};
