/*
 * Lays out a tile for each pack that can be played and starts the one pressed. A press only notes
 * the choice and speaks the pack's name; StartChosen() follows by a delayed call, sets PackCycle
 * to the pack or back to the rotation, and leaves the first game to the LevelLoader of the scene.
 */
#include "shell/pack_picker.h"

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "shell/level_loader.h"
#include "shell/my_app_singleton.h"
#include "shell/pack_cycle.h"

void PackTile::bind(zb::Binder<PackTile>& b) { b.field("pack", &PackTile::pack); }

void PackPicker::bind(zb::Binder<PackPicker>& b) {
    b.field("narration", &PackPicker::narration).field("tiles", &PackPicker::tiles);
    b.op("PackPressed", &PackPicker::PackPressed).op("StartChosen", &PackPicker::StartChosen);
}

void PackPicker::created() {
    zb::Object* parent = tiles.get();
    if (!parent) {
        engine().log().error("PackPicker: no tiles");
        return;
    }
    // Packs without games show no tile; the others close up in reading order, each row centred.
    std::vector<zb::Object*> shown;
    for (auto& child : parent->children()) {
        auto* tile = child->get<PackTile>();
        if (!tile) continue;
        // The rotation has no pack folder to look in, so its tile shows without asking for games.
        bool playable = tile->pack == kRotation || !PackCycle::gamesOf(engine(), tile->pack).empty();
        child->setActive(playable);
        if (!playable) continue;
        if (zb::Object* star = child->child("Star"))
            star->setActive(PackCycle::finished(engine().preferences(), tile->pack));
        shown.push_back(child.get());
    }
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        int row = i / kColumns, col = i % kColumns;
        // The last row may be shorter and is centred by its own count. If kColumns were 3, five
        // tiles would leave 5 - 3 = 2 for the second row, half a column step either side of the
        // middle.
        int inRow = std::min(kColumns, count - row * kColumns);
        shown[static_cast<size_t>(i)]->setLocalPosition(
            {(col - (inRow - 1) / 2.f) * kColumnStep, kTopRow - row * kRowStep, 0});
    }
}

void PackPicker::PackPressed(const std::string& pack) {
    chosen_ = pack;
    // A second press replaces the first: the waiting call is dropped, so only the pack pressed
    // last starts, after its own name.
    cancelCalls("StartChosen");
    double wait = kPauseAfterName;
    if (auto* n = narration.get()) {
        n->play("Lines/Packs/" + pack);
        // Without a clip the wait is the pause alone.
        if (n->clip()) wait += n->clip()->length;
    }
    callLater("StartChosen", static_cast<float>(wait));
}

void PackPicker::StartChosen() {
    auto& e = engine();
    if (chosen_ == kRotation) {
        PackCycle::clear();
        // The count and the list restart together because LoadNextGame() ends the rotation by the
        // count.
        LevelLoader::levelCounter = 0;
        if (auto* app = MyAppSingleton::Instance()) app->ResetGameList();
    } else if (!PackCycle::start(e, chosen_)) {
        return;
    }
    zb::Object* holder = e.findByName("_LevelLoader");
    auto* loader = holder ? holder->get<LevelLoader>() : nullptr;
    if (!loader) {
        e.log().error("PackPicker: no LevelLoader on \"_LevelLoader\"");
        return;
    }
    loader->LoadNextGame();
}
