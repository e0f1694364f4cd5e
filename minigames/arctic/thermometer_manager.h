// The thermometer: the start button makes it rise one degree a second, with a tick each, to
// 3 to 10 degrees; then four answers in words appear and the child taps how far it rose.
#pragma once
#include <string>
#include <vector>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"

class Thermometer_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Thermometer_Manager>& b);

    int winningNumber = 0;                       // degrees to rise, drawn at the start
    int counter = 0;                             // degrees risen so far
    zb::Weak<zb::Picture> thermometer;           // shows "Games/Thermometers/<counter>" (scene)
    zb::Weak<zb::AudioSource> soundfx;           // the tick (scene)
    std::vector<zb::Weak<zb::Label>> numLabels;  // the 4 answers' labels; 0 is right (scene)
    std::vector<zb::Weak<zb::Object>> buttons;   // the 4 answers, inactive until the rise ends (scene)
    zb::Weak<zb::ScaleTween> thermoTween;        // the wobble at the top (scene)
    std::vector<int> oneToTenList;
    std::vector<zb::Vec3> positionsList;
    std::vector<zb::Vec3> newObjectPosition;  // 4 (scene-sized)
    zb::Weak<zb::Object> startButton;         // starts the rise (scene)
    zb::Weak<zb::Button> correctAnswer;       // the right answer's button (scene)
    // Beside each answer's word its numeral, so a child who knows the digits can pick it.
    std::vector<zb::Weak<zb::Label>> numeralLabels;  // 4, one beside each of numLabels (scene)

    static constexpr int kFewest = 3;  // degrees: kFewest to kMost
    static constexpr int kMost = 10;
    static constexpr float kDegreeSeconds = 1.0f;
    static constexpr float kWobbleSeconds = 2.0f;
    static constexpr float kWinDelay = 0.7f;

    void started() override;

    void StartButtonPressed();
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void SetupLabels();
    void AddDegree();
    void StopThermoTween();
    void RandomizeObjectPositions();
    void EndGame();
    static std::string ConvertNumberToString(int n);
};
