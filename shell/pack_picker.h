// The packs scene: a tile for the rotation and one for each pack that has games, each with its
// picture, its name and a star once the pack was finished. A touched tile says its name, then
// plays that pack as a cycle (the rotation's tile plays the rotation as the play button does).
#pragma once
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

// One tile: which pack it starts ("rotation" for the sixteen games of the main cycle).
class PackTile : public zb::Component {
public:
    static void bind(zb::Binder<PackTile>& b);
    std::string pack;
};

class PackPicker : public zb::Component {
public:
    static void bind(zb::Binder<PackPicker>& b);

    zb::Weak<zb::AudioSource> narration;  // says the touched tile's name (scene)
    zb::Weak<zb::Object> tiles;           // parent of the tiles (scene)

    static constexpr const char* kRotation = "rotation";
    static constexpr int kColumns = 4;
    static constexpr float kColumnStep = 340, kRowStep = 400, kTopRow = 150;
    static constexpr float kPauseAfterName = 0.3f;  // seconds between the name and the game

    // Lays out the tiles as the scene is built, before any touch can reach a hidden one.
    void created() override;
    // A tile was touched: say the pack's name, then start it (a later touch wins).
    void PackPressed(const std::string& pack);
    // Starts the pack last touched.
    void StartChosen();

private:
    std::string chosen_;
};
