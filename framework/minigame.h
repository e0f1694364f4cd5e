// The shared part of every mini-game manager: the feedback seam, the hint,
// and the usual finds (the manager on "GameController", "UI Root"). A manager states only
// what its own game does differently.
#pragma once
#include <string>

#include "framework/feedback.h"
#include "framework/hint.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"

class MiniGame : public zb::Component {
public:
    // The base has no scene fields or operations of its own; subclasses may b.inherit<MiniGame>().
    static void bind(zb::Binder<MiniGame>&) {}

    // Before the manager's own start: applies the parents' difficulty choice to the scene's
    // level flag. A manager that overrides created() calls MiniGame::created() first.
    void created() override;

    // The feedback seam (framework/feedback.h): right, wrong, point and win are said there.
    Feedback feedback() const { return Feedback(*this); }

    // True once a counting game has the number it asked for: the items dragged after that go
    // back where they came from, neither counted nor wrong. A game that counts says so.
    virtual bool full() const { return false; }

    // The scene's hint (framework/hint.h): a manager names its right answer there once.
    Hint& hint() const;

    // Plays a voice line path as a one-shot on a source, if the source exists.
    static void playOver(const zb::Weak<zb::AudioSource>& src, const std::string& path);
    static void playLine(const zb::Weak<zb::AudioSource>& src, const std::string& path);
    // A word a move brings, as the source's own line: said within a second of the move or not
    // at all, and cut short by a right answer's praise (never an instruction).
    static void sayWord(const zb::Weak<zb::AudioSource>& src, const std::string& path);
    // Routine step of a spoken instruction: makes the line the source's own clip, plays it and
    // waits its turn and its length (no wait when the source or the line is missing, or when
    // the line is not heard: dropped, or refused once the game is won).
    static zb::Routine sayLine(zb::Weak<zb::AudioSource> src, std::string path);

    // Finds the manager of type T on the object tagged "GameController" (null when absent).
    template <class T>
    static T* manager(zb::Engine& e) {
        zb::Object* gc = e.findTagged("GameController");
        T* m = gc ? gc->get<T>() : nullptr;
        if (!m) e.log().error("no '" + std::string(typeid(T).name()) + "' on the object tagged \"GameController\"");
        return m;
    }
    // Sends a named message to the object tagged "GameController" (looked up at each send).
    static bool tellGameController(zb::Engine& e, const std::string& op, const zb::Arg& arg = {});

private:
    void playStoredDifficulty();
};
