#include "minigames/trucks/clean_kids_tapped.h"

#include <algorithm>
#include <cctype>

#include "framework/minigame.h"
#include "minigames/trucks/clean_kids_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

void CleanKids_Tapped::bind(zb::Binder<CleanKids_Tapped>& b) {
    b.field("thisTexture", &CleanKids_Tapped::thisTexture);
    b.field("managerRef", &CleanKids_Tapped::managerRef);
    b.op("BlockTappedButton", &CleanKids_Tapped::BlockTappedButton);
}

void CleanKids_Tapped::started() {
    thisTexture = object()->get<zb::Picture>();
    managerRef = MiniGame::manager<CleanKids_Manager>(engine());
}

std::string CleanKids_Tapped::cleanPictureOf(const std::string& bareName) {
    const std::string prefix = kMuddyPrefix;
    if (bareName.rfind(prefix, 0) != 0) return {};
    const std::string number = bareName.substr(prefix.size());
    const bool digits =
        !number.empty() && std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits ? kCleanFolder + ("kid_" + number) : std::string();
}

void CleanKids_Tapped::BlockTappedButton() {
    CleanKids_Manager* manager = managerRef.get();
    if (!manager || manager->gameWon) return;
    // Must come before ScoredAPoint, because the number spoken is the score before this tap plus
    // one.
    manager->HitSound();
    washPicture();
    manager->ScoredAPoint();
    if (auto* button = object()->get<zb::Button>()) button->setEnabled(false);
}

void CleanKids_Tapped::washPicture() {
    zb::Picture* picture = thisTexture.get();
    if (!picture) return;
    const std::string clean = cleanPictureOf(picture->textureBareName());
    if (!clean.empty()) picture->setTexture(clean);  // any other picture is kept; the kid still counts
}
