// The app object: lives across scene loads and owns all shared voice feedback (praise,
// try-again, reminders), the chime and fireworks, the win celebration and the hand-over to
// the scene navigator, the rotation list, the store flavour and identifiers, and the back key.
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
    zb::Weak<zb::AudioSource> userMessageAudio;
    int reviewCounter = 0;
    std::vector<std::string> gamesList;
    std::vector<std::string> gamesList_reference;
    std::vector<std::string> gamesList_easy_reference;
    std::string lastScoreMessage = "congrats1";
    std::string lastMistakeMessage = "mistake1";
    std::string lastGameWinMessage = "gameWin1";
    int wrongAnswerCount = 0;
    zb::Weak<zb::AudioSource> music;
    zb::Weak<zb::AudioSource> gameWinAudio;
    zb::Weak<zb::AudioSource> magicAudioSource;
    std::string androidPlatform;
    std::string _gPlayID;
    zb::Weak<LevelLoader> levelLoaderRef;

    static MyAppSingleton* Instance();
    static const std::string& amazonID();
    std::string GplayID() const { return _gPlayID; }
    std::string HuaweiID() const { return _gPlayID + ".huawei"; }
    std::string SamsungID() const { return _gPlayID + ".gs"; }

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

private:
    static MyAppSingleton* instance;
    void celebrate();
    std::string winScene_;  // the scene a pending hand-over belongs to
};
