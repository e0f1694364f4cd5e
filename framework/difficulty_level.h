// The two levels of a game that has them: the scene says which level it is made for, and the
// parents' choice of easy in the settings makes a normal scene play easy. A manager with two
// levels derives from TwoLevelGame beside MiniGame; MiniGame hands it the stored choice as the
// manager is created, before its own start reads the level.
#pragma once
#include <string>

#include "platform/core/registry.h"

namespace zb {
class Engine;
class Preferences;
}  // namespace zb

class TwoLevelGame {
public:
    virtual ~TwoLevelGame() = default;

    // Scene field: on for a scene made for the normal level, off for one made easy.
    bool levelNormal = false;

    bool playsEasy() const { return !levelNormal; }
    // What the level asks for: the normal value or the easy one.
    template <class V>
    V levelValue(V normal, V easy) const {
        return levelNormal ? normal : easy;
    }

    // The parents' choice reaches the game: "easy" stored makes it easy; anything else leaves
    // the level the scene was made for. Taking it twice changes nothing.
    void takeStoredLevel(const zb::Preferences& prefs);

    // The two-level game of the loaded scene (a manager on the object tagged "GameController"),
    // with the stored choice taken; null when the scene's game has one level.
    static TwoLevelGame* ofScene(zb::Engine& e);

    // Binds the level flag as the scene field `name` of a manager type T.
    template <class T>
    static void bindLevel(zb::Binder<T>& b, const std::string& name = "levelNormal") {
        b.field(name, static_cast<bool T::*>(&TwoLevelGame::levelNormal));
    }
};
