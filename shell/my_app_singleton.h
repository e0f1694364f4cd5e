// The app object: lives across scene loads and holds the navigation's part of the run: the
// rotation list, the store flavour and identifiers, the back key, and the hand-over to the scene
// navigator once a game is over. The shared feedback (framework/shared_feedback.h) sits beside
// it on the same scene object.
//
// It is placed in scene content (template "Prefabs/AppObject"); the first instance to come to
// life keeps itself across scene loads and later copies remove themselves.
#pragma once
#include <string>
#include <vector>

#include "framework/shared_feedback.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

class LevelLoader;

class MyAppSingleton : public zb::Component, public GameFlow {
public:
    static void bind(zb::Binder<MyAppSingleton>& b);

    // Fields, in declaration order.
    int reviewCounter = 0;
    std::vector<std::string> gamesList;  // scene names still to play in this cycle
    std::vector<std::string> gamesList_reference;
    std::vector<std::string> gamesList_easy_reference;
    std::string androidPlatform;  // store flavour; empty = the build's flavour
    std::string _gPlayID;         // store identifier; the build's by default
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

    // The scene's navigator ("_LevelLoader") loads the next mini-game after `delay` seconds.
    bool nextGameAfter(float delay) override;

    // Lifecycle.
    MyAppSingleton();
    ~MyAppSingleton() override;
    void created() override;
    void started() override;
    void step(float dt) override;
    void sceneLoaded(const std::string& scene) override;
    void destroyed() override;

private:
    static MyAppSingleton* instance;
    bool duplicate_ = false;  // a later copy, removing itself
};
