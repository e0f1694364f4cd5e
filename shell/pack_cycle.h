// Which list the hand-over draws the next game from: the rotation (no pack is active), or the
// games of one pack, in random order without repeats, then the end scene, then the pack again.
// A pack is a folder of scenes beside the rotation's (its order file lists its games).
#pragma once
#include <string>
#include <vector>

namespace zb {
class Engine;
class Preferences;
}  // namespace zb

class PackCycle {
public:
    // The preference that lists, comma-separated, the packs finished at least once.
    static constexpr const char* kFinishedKey = "packsFinished";

    // The pack being played, "" for the rotation.
    static const std::string& active() { return active_; }
    // The games of a pack (in its order), empty when the pack has none or does not exist.
    static std::vector<std::string> gamesOf(zb::Engine& e, const std::string& pack);
    // The pack whose folder holds the scene, "" for the rotation's and the shell's scenes.
    static std::string packOf(zb::Engine& e, const std::string& scene);
    // Plays a pack from now on (all its games still to come); false when it has no games.
    static bool start(zb::Engine& e, const std::string& pack);
    // Back to the rotation.
    static void clear();
    // The next game of the active pack, drawn at random and taken off the list; "" once every
    // game of this cycle was played: the pack is then marked finished and its list filled again.
    static std::string next(zb::Engine& e);
    // Takes a game off the list (one the child is playing already).
    static void played(const std::string& scene);
    static bool finished(const zb::Preferences& prefs, const std::string& pack);
    static void markFinished(zb::Preferences& prefs, const std::string& pack);

private:
    static std::string active_;
    static std::vector<std::string> left_;
};
