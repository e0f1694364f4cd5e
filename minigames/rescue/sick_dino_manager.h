// The sick dinosaurs: one of three sets of sick dinosaurs comes to the hospital, and the child
// drags to each the medicine of the colour its bubble shows. A healed dinosaur turns happy.
// Six win (four on easy); the medicine's colour is spoken on pick-up.
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "minigames/rescue/rescue_feedback.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/picture.h"

class SickDino_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<SickDino_Manager>& b);

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> narration;  // the colour names (scene)
    zb::Weak<zb::AudioSource> soundfx;    // the healing sound (scene)
    int score = 0;
    int winningNumber = 0;       // fixed when the scene starts
    zb::Weak<zb::Picture> dino;  // the dinosaur turned happy last
    int templateSet = 0;         // the set drawn when the scene starts: 1, 2 or 3

    static constexpr int kNormalTarget = 6;
    static constexpr int kEasyTarget = 4;
    static constexpr RescueTiming kTiming{0.0f, 0.5f};
    static constexpr int kSets = 3;

    void started() override;
    // Shows the set "Games/SickDinos/<toy>" under "UI Root".
    void LoadToy(const std::string& toy);
    // On easy only the medicines the loaded dinosaurs need stay on the shelf, side by side in
    // its middle.
    void ShelveNeededMedicines();
    void CorrectMatch(const std::string& id);
    void AudioWhenDragged(const std::string& id);
    // Turns the dinosaur tagged dinoID happy: "Textures/SickDinos/happy_dino_<dinoFile>".
    void TextureDinosaurs(const std::string& dinoID, const std::string& dinoFile);

    struct Patient {
        const char* tag;      // the dinosaur's tag in the set
        const char* picture;  // its happy picture's name
    };
    // Who the medicine of a colour heals in a set (1 to 3); null for colours outside the table.
    static const Patient* patientFor(int set, const std::string& colour);
};
