/*
 * Lets the dinosaur ask for one food at a time. PickRandomFood draws a request, shows it in
 * foodSprite and gives dinoSurface the matching id, so picture and accepted food change together.
 * CorrectMatch turns on a tick, counts the meal and draws the next request, until the target score
 * ends the asking.
 */
#include "minigames/dinosaurs/dino_food_manager.h"

namespace {

// Request r (1..3): the picture the bubble shows and the food id the mouth takes. The steak's
// picture is called "streak" in the atlas.
struct Request {
    const char* sprite;
    const char* id;
};
constexpr Request kRequests[] = {{"chicken", "chicken"}, {"streak", "steak"}, {"cupcake", "cupcake"}};
constexpr int kFoods = 3;

}  // namespace

DinoFood_Manager::DinoFood_Manager() : DinoScoringGame(kRules) {}

void DinoFood_Manager::bind(zb::Binder<DinoFood_Manager>& b) {
    b.inherit<DinoScoringGame>();
    b.field("atlas", &DinoFood_Manager::atlas);
    b.field("foodSprite", &DinoFood_Manager::foodSprite);
    b.field("chicken", &DinoFood_Manager::chicken);
    b.field("cupcake", &DinoFood_Manager::cupcake);
    b.field("steak", &DinoFood_Manager::steak);
    b.field("dinoSurface", &DinoFood_Manager::dinoSurface);
    b.field("ranNum", &DinoFood_Manager::ranNum);
    b.field("previousRan", &DinoFood_Manager::previousRan);
    b.field("ticks", &DinoFood_Manager::ticks);
    b.field("soundfx", &DinoFood_Manager::soundfx);
    b.op("PickRandomFood", &DinoFood_Manager::PickRandomFood);
    b.op("CorrectMatch", &DinoFood_Manager::CorrectMatch);
}

void DinoFood_Manager::started() {
    std::string folder = atlas;  // a folder may be written with its closing '/'
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // The table points at the weak fields themselves, so the loop sets up the real sprites. The
    // chicken in foodSprite is only a start value; PickRandomFood replaces it below.
    const std::pair<zb::Weak<zb::Sprite>*, const char*> foods[] = {
        {&chicken, "chicken"}, {&cupcake, "cupcake"}, {&steak, "streak"}, {&foodSprite, "chicken"}};
    for (auto& [sprite, name] : foods)
        if (auto* s = sprite->get()) {
            s->setAtlas(folder);
            s->setSpriteName(name);
        }
    PickRandomFood();
}

void DinoFood_Manager::PickRandomFood() {
    // Drawn again while it equals the last request, so no food is asked for twice running. This
    // needs at least two foods, or the loop would never end.
    int r = engine().random().range(1, kFoods + 1);
    while (r == previousRan) r = engine().random().range(1, kFoods + 1);
    ranNum = r;
    previousRan = r;
    // Requests count from 1 and the table from 0: r = 2 takes row 1, which shows "streak" and
    // accepts "steak".
    const Request& request = kRequests[r - 1];
    if (auto* s = foodSprite.get()) {
        s->setSpriteName(request.sprite);
        s->resizeToSprite();
    }
    if (auto* mouth = dinoSurface.get()) mouth->id = request.id;
}

void DinoFood_Manager::CorrectMatch() {
    // The score still excludes this meal here, so it serves as the tick's index: the first meal
    // turns on ticks[0]. With too few ticks the meal still counts and only a warning is logged.
    if (score < static_cast<int>(ticks.size())) {
        if (auto* tick = ticks[static_cast<size_t>(score)].get()) tick->setActive(true);
    } else {
        engine().log().warn("DinoFood_Manager: no tick for meal " + std::to_string(score + 1));
    }
    countAnswer();
    if (auto* fx = soundfx.get()) fx->play();
    // The last meal empties the bubble and sets the mouth's id to kFull instead of drawing a new
    // request, and then the base is asked for the win.
    if (score == rules().target) {
        if (auto* s = foodSprite.get()) s->clearSprite();
        if (auto* mouth = dinoSurface.get()) mouth->id = kFull;
        praiseOrWin();
        return;
    }
    PickRandomFood();
    praiseOrWin();
}
