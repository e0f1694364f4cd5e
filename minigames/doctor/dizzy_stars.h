// Dizzy stars: seven stars circle a dizzy patient; the message asks for 3 to 7 of them and
// every tapped star goes away; at the number asked the game ends.
#pragma once
#include <vector>

#include "framework/counting_task.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

class DizzyStars : public MiniGame {
public:
    static void bind(zb::Binder<DizzyStars>& b);
    static constexpr int kFewest = 3;  // stars asked for: kFewest to kMost
    static constexpr int kMost = 7;

    // Fields, in declaration order.
    int winningNumber = 0;
    zb::Weak<zb::Label> gameMessage;          // the request (scene)
    std::vector<zb::Weak<zb::Object>> stars;  // 7 (scene); Star_k takes stars[k-1]
    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;    // the star sound (scene)
    zb::Weak<zb::AudioSource> narration;  // the spoken task with its number (scene)
    zb::Weak<zb::Picture> patient;        // the patient, well again at the last star (scene)

    static constexpr const char* kWell = "Games/Doctor/well";

    void started() override;
    void Star_1() { TapStar(0); }
    void Star_2() { TapStar(1); }
    void Star_3() { TapStar(2); }
    void Star_4() { TapStar(3); }
    void Star_5() { TapStar(4); }
    void Star_6() { TapStar(5); }
    void Star_7() { TapStar(6); }
    // A star counted; stars past the number asked for are not.
    void CheckScore();
    // Says the task with its number; a second press starts it over.
    void PlayUserMessage();

private:
    void TapStar(size_t index);
};

// The empty component of the star-counting scene: nothing happens at its start or its frames.
class CountStars : public zb::Component {
public:
    static void bind(zb::Binder<CountStars>&) {}
};
