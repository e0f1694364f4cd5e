// The scene navigator: opens the next mini-game of the cycle (random order, no repeats),
// the end scene after a full cycle, and the plain scene changes menu buttons need. Every
// scene holds one on the object named "_LevelLoader"; the cycle counter is shared by all.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/native/native_bridge.h"

class LevelLoader : public zb::Component {
public:
    static void bind(zb::Binder<LevelLoader>& b);

    // Mini-games loaded by LoadNextGame since the counter was last reset (all navigators).
    static int levelCounter;
    // Mini-games in one cycle: the size of the full rotation list.
    static constexpr int kCycleLength = 16;

    std::string huaweiID;   // the app object's HuaweiID, taken at start
    std::string samsungID;  // the app object's SamsungID, taken at start

    void started() override;

    // Operations for menu buttons and the app object's hand-over.
    void LoadNextGame();
    void MainMenu();
    void ShowPacks();
    void LoadSettings();
    void ShowMoreApps();
    // The parents' page (the play record and the daily limit), behind the grown-up gate.
    void ShowParentsPage();
    void AgeEasy();
    void AgeNormal();
    void ReviewAppPressed();
    void ContactUs();
    // The mail composer's completion for the contact mail: nothing to do.
    void OnFinishedSharing(zb::MailResult result);
};
