// The test kit every game test uses: the world (load a scene, tap, drag, let exact time pass),
// the questions asked of its trace, and the plays the packs share: the manager of the loaded
// scene, a wait for the app's voice to fall silent, the next right drop of a drag game, and a
// real scene opened with one of its flags written over. A pack's own helpers keep only what is
// particular to its games.
#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "tests/support/solver_kit.h"
#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace zb::test {

// The manager of the loaded scene (on the object tagged "GameController"); throws when it is not
// of that type, so a test fails with a message instead of crashing.
template <class M>
M& manager(World& w) {
    M* m = w.get("GameController").get<M>();
    if (!m) throw std::runtime_error("the scene's GameController has no such manager");
    return *m;
}

// Lets time pass until the app object's voice is silent (at most 15 s), so its next line can be
// heard: a busy voice swallows praise and try-again lines.
void waitForQuietVoice(World& w);

// Engine times of the lines under a folder started on the app object's voice.
std::vector<double> appLineTimes(const World& w, const std::string& folder);
inline std::vector<double> praiseTimes(const World& w) { return appLineTimes(w, "Lines/Congrats/"); }
inline int tryAgains(const World& w) { return appLines(w, "Lines/TryAgain/"); }
// Engine times of the correct-answer chime.
std::vector<double> chimeTimes(const World& w);
// Engine times at which a template was instantiated, and how often.
std::vector<double> spawnTimes(const World& w, const std::string& templatePath);
inline int spawned(const World& w, const std::string& templatePath) {
    return static_cast<int>(spawnTimes(w, templatePath).size());
}
// The win dance's start (the mascots arrive) and the fireworks bursts.
inline std::vector<double> danceTimes(const World& w) { return spawnTimes(w, "Prefabs/Bodo_dance"); }
inline int fireworks(const World& w) { return spawned(w, "Prefabs/Fireworks"); }
// Each switch of an object's active flag: (engine time, on).
std::vector<std::pair<double, bool>> switches(const World& w, const std::string& path);

// The first enabled drag item that belongs on a surface (a generic one, or a fairground pack's
// own) and has an open surface of its id (active, with an enabled collider), and that surface:
// (item, surface), both null when no right drop is left.
std::pair<Object*, Object*> nextDrop(World& w);
// Drags the next item onto its surface through real input; false when no drop is left.
bool dropNext(World& w);

// From now on every press and drag of the world's input waits, as a patient child would, until no
// voice line sounds or waits (at most 15 s) and at least `between` seconds have passed since the
// press before, so every line a game asks for is heard. `stopActingPatiently` ends it.
void actPatiently(World& w, double between);
void stopActingPatiently(World& w);
// A child's pace: the patient child waits for the opening voice and then acts every 1.5 s, the
// fast child acts every 0.3 s from the start. Ended by `stopActingPatiently` as well.
struct Pace {
    const char* name;
    bool waitsForOpening;
    double between;
};
constexpr Pace kPatientChild{"patient", true, 1.5};
constexpr Pace kFastChild{"fast", false, 0.3};
void actAt(World& w, Pace pace);

// The text of a scene file under the content's scene folder ("rescue/Cages").
std::string sceneText(const std::string& sceneFile);
// Options for a world whose scene folder holds a copy of the real scene with one boolean flag
// written over, as a scene saved with the other setting would be. Throws when the scene does not
// set the flag.
World::Options withFlag(const std::string& pack, const std::string& scene, const std::string& flag, bool on);
// A pack's scenes in the order the pack is played.
std::vector<std::string> packOrder(const std::string& pack);

}  // namespace zb::test
