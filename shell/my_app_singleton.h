// The app object: lives across scene loads and owns all shared voice feedback (praise,
// try-again, reminders), the chime and fireworks, the win celebration and the hand-over to
// the scene navigator, the rotation list, the store flavour and identifiers, and the back key.
//
// It is placed in scene content (template "Prefabs/AppObject"); the first instance to come to
// life keeps itself across scene loads and later copies remove themselves.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

class LevelLoader;

class MyAppSingleton : public zb::Component {
public:
    static void bind(zb::Binder<MyAppSingleton>& b);

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> userMessageAudio;  // voice lines (editor-set)
    int reviewCounter = 0;
    std::vector<std::string> gamesList;          // scene names still to play in this cycle
    std::vector<std::string> gamesList_reference;
    std::vector<std::string> gamesList_easy_reference;
    std::string lastScoreMessage = "congrats1";
    std::string lastMistakeMessage = "mistake1";
    std::string lastGameWinMessage = "gameWin1";
    int wrongAnswerCount = 0;
    zb::Weak<zb::AudioSource> music;             // background music (editor-set)
    zb::Weak<zb::AudioSource> gameWinAudio;      // win lines (editor-set)
    zb::Weak<zb::AudioSource> magicAudioSource;  // made on the first frame
    std::string androidPlatform;                 // store flavour; empty = the build's flavour
    std::string _gPlayID;                        // store identifier; the build's by default
    zb::Weak<LevelLoader> levelLoaderRef;

    // The live instance, or null.
    static MyAppSingleton* Instance();
    static const std::string& amazonID();
    std::string GplayID() const { return _gPlayID; }
    std::string HuaweiID() const { return _gPlayID + ".huawei"; }
    std::string SamsungID() const { return _gPlayID + ".gs"; }

    // The sixteen scenes of the rotation, in list order.
    static const std::vector<std::string>& rotationScenes();

    // Operations (also called by name).
    void ResetGameList();
    void UserScoredAPoint();
    void UserMadeAMistake();
    void WrongAnswer();
    void AddFireworks();
    void MagicSoundFx();
    void WinDance();
    void WinDanceWren();
    void UserCompletedAMiniGame();
    void MusicStart();
    void RequestReviewAudio();
    void ReviewLaterAudio();

    // Lifecycle.
    MyAppSingleton();
    ~MyAppSingleton() override;
    void created() override;
    void started() override;
    void step(float dt) override;
    void sceneLoaded(const std::string& scene) override;
    void destroyed() override;

    // True between a win and the music coming back (the hand-over to the next scene).
    bool handOverPending() const { return handOverPending_; }

private:
    static MyAppSingleton* instance;
    void celebrate();
    // Praise and try-again wait behind another line that sounds, but never pile up on their own.
    bool voiceBusy() const;
    // Waiting praise, try-again and win lines that are no longer current.
    void dropWaitingLines(const std::string& why);
    void stopInstructions();
    void dropHandOver();
    bool duplicate_ = false;        // a later copy, removing itself
    bool handOverPending_ = false;  // a win's completion or music restart is still to come
    bool greeting_ = false;         // the greeting was started in this scene
};
