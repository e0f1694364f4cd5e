// The review pop-up's answers (template "Prefabs/Review_Popup"): like opens the store's rating
// page, dislike prepares a mail to support, later asks again at a later end scene (at most
// twice per run). Like and dislike are remembered for good ("reviewed").
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/native/native_bridge.h"

class Review_Manager : public zb::Component {
public:
    static void bind(zb::Binder<Review_Manager>& b);

    // Fields, in declaration order; filled from the app object when the pop-up starts.
    std::string googleID;
    std::string samsungID;
    std::string huaweiID;
    std::string amazonID;

    void started() override;

    // The pop-up's three buttons.
    void LaterPressed();
    void LikeAppPressed();
    void DislikeAppPressed();
    // What like and dislike do once the grown-up gate is passed.
    void openRatingPage();
    void mailSupport();
    // The mail composer's completion: nothing to do (a mail that could not be opened is logged).
    void OnFinishedSharing(zb::MailResult result);
};
