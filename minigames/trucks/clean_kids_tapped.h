// A muddy kid: a tap washes it. Its picture "mud_kid_<n>" becomes the clean "kid_<n>" of the
// same number, the manager counts it, and its button goes off so each kid counts once.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/ui/picture.h"

class CleanKids_Manager;

class CleanKids_Tapped : public zb::Component {
public:
    static void bind(zb::Binder<CleanKids_Tapped>& b);

    // Fields, filled when the scene starts.
    zb::Weak<zb::Picture> thisTexture;       // the kid's own picture
    zb::Weak<CleanKids_Manager> managerRef;  // the manager on "GameController"

    // Where the clean pictures live, and the name prefix of a muddy one.
    static constexpr const char* kCleanFolder = "Games/CleanKids/";
    static constexpr const char* kMuddyPrefix = "mud_kid_";

    void started() override;
    // Bound to the kid's button.
    void BlockTappedButton();

    // The clean picture for a muddy picture's bare name ("mud_kid_4" -> "Games/CleanKids/kid_4"),
    // "" for any other name.
    static std::string cleanPictureOf(const std::string& bareName);

private:
    void washPicture();
};
