/*
 * Holds the state of one pass through a pack: the pack's name and the games still to be drawn,
 * shared by the whole program as statics. start() fills both, next() draws from the list and
 * played() strikes a game off it; clear() empties both, and an empty name stands for the rotation.
 * Finished packs are kept apart from this, in a preference.
 */
#include "shell/pack_cycle.h"

#include <algorithm>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/preferences.h"

std::string PackCycle::active_;
std::vector<std::string> PackCycle::left_;

namespace {
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    // Empty items are skipped, so an empty preference gives no packs at all and "a,,b" gives a and
    // b.
    for (std::string item; std::getline(ss, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}
}  // namespace

std::vector<std::string> PackCycle::gamesOf(zb::Engine& e, const std::string& pack) {
    for (auto& g : e.sceneGroups())
        if (g.name == pack) return g.scenes;
    return {};
}

std::string PackCycle::packOf(zb::Engine& e, const std::string& scene) {
    for (auto& g : e.sceneGroups())
        if (std::find(g.scenes.begin(), g.scenes.end(), scene) != g.scenes.end()) return g.name;
    return {};
}

bool PackCycle::start(zb::Engine& e, const std::string& pack) {
    auto games = gamesOf(e, pack);
    // Checked before anything is assigned: a failed start leaves the current pack and its
    // remaining games as they were.
    if (games.empty()) {
        e.log().error("packs: no games in pack '" + pack + "'");
        return false;
    }
    active_ = pack;
    left_ = std::move(games);
    return true;
}

void PackCycle::clear() {
    active_.clear();
    left_.clear();
}

std::string PackCycle::next(zb::Engine& e) {
    if (!left_.empty()) {
        size_t i = static_cast<size_t>(e.random().range(0, static_cast<int>(left_.size())));
        std::string scene = left_[i];
        left_.erase(left_.begin() + static_cast<long>(i));
        return scene;
    }
    // A pack of two games gives them on two calls, "" on the third, and starts over on the fourth.
    markFinished(e.preferences(), active_);
    left_ = gamesOf(e, active_);
    return {};
}

void PackCycle::played(const std::string& scene) {
    left_.erase(std::remove(left_.begin(), left_.end(), scene), left_.end());
}

bool PackCycle::finished(const zb::Preferences& prefs, const std::string& pack) {
    auto done = splitList(prefs.getString(kFinishedKey, ""));
    return std::find(done.begin(), done.end(), pack) != done.end();
}

void PackCycle::markFinished(zb::Preferences& prefs, const std::string& pack) {
    // Each name is stored once. A pack name must not contain a comma, since finished() compares
    // the items between commas.
    if (pack.empty() || finished(prefs, pack)) return;
    std::string list = prefs.getString(kFinishedKey, "");
    prefs.setString(kFinishedKey, list.empty() ? pack : list + "," + pack);
}
