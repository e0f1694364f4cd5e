/*
 * Loads one of several patient sets at random and cures a dinosaur for each medicine dropped
 * correctly. The drawn templateSet ties the game together: it names the prefab that LoadToy
 * creates and picks the column in which patientFor looks up a medicine's colour. CorrectMatch uses
 * that lookup to give the patient its happy picture, then counts the drop. On easy, the medicines
 * no patient needs are hidden and the rest are moved together, which must follow the loading
 * because it scans the live objects.
 */
#include "minigames/rescue/sick_dino_manager.h"

#include <algorithm>
#include <set>
#include <vector>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace {

struct Row {
    const char* colour;
    SickDino_Manager::Patient bySet[SickDino_Manager::kSets];
};

// One row for each medicine colour, one column for each set. In set 2, red cures the dinosaur
// tagged "orange2" with the picture "orange". Every set holds two orange dinosaurs, so their tags
// differ while they share a picture.
const Row kPatients[] = {
    {"red", {{"trex", "trex"}, {"orange2", "orange"}, {"pink", "pink"}}},
    {"yellow", {{"pink", "pink"}, {"orange1", "orange"}, {"trex", "trex"}}},
    {"pink", {{"orange1", "orange"}, {"purple", "purple"}, {"orange1", "orange"}}},
    {"blue", {{"purple", "purple"}, {"pink", "pink"}, {"blue", "blue"}}},
    {"purple", {{"blue", "blue"}, {"blue", "blue"}, {"orange2", "orange"}}},
    {"black", {{"orange2", "orange"}, {"trex", "trex"}, {"purple", "purple"}}},
};

}  // namespace

void SickDino_Manager::bind(zb::Binder<SickDino_Manager>& b) {
    b.field("narration", &SickDino_Manager::narration);
    b.field("soundfx", &SickDino_Manager::soundfx);
    b.field("score", &SickDino_Manager::score);
    TwoLevelGame::bindLevel(b);
    b.field("winningNumber", &SickDino_Manager::winningNumber);
    b.field("dino", &SickDino_Manager::dino);
    b.field("templateSet", &SickDino_Manager::templateSet);
    b.op("LoadToy", &SickDino_Manager::LoadToy);
    b.op("CorrectMatch", &SickDino_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &SickDino_Manager::AudioWhenDragged);
}

const SickDino_Manager::Patient* SickDino_Manager::patientFor(int set, const std::string& colour) {
    // Sets count from 1 and the array from 0, so set 1 reads entry 0; anything outside the range
    // yields null.
    if (set < 1 || set > kSets) return nullptr;
    for (const Row& row : kPatients)
        if (colour == row.colour) return &row.bySet[set - 1];
    return nullptr;
}

void SickDino_Manager::started() {
    templateSet = engine().random().range(1, kSets + 1);
    winningNumber = levelTarget(levelNormal, kNormalTarget, kEasyTarget);
    // Set 2 loads "sick_2" on normal and "sick_2_easy" on easy, so a prefab is needed under each
    // name.
    LoadToy("sick_" + std::to_string(templateSet) + (levelNormal ? "" : "_easy"));
    if (playsEasy()) ShelveNeededMedicines();
}

void SickDino_Manager::ShelveNeededMedicines() {
    std::set<std::string> needed;
    std::vector<zb::Object*> medicines;
    engine().forEachObject([&](zb::Object& o) {
        // Inactive objects count neither as patients nor as medicines.
        if (!o.isActiveInTree()) return;
        if (auto* s = o.get<Surface_Generic>()) needed.insert(s->id);
        if (o.get<Custom_Drag>()) medicines.push_back(&o);
    });
    std::vector<zb::Object*> shown;
    for (zb::Object* m : medicines) {
        if (needed.count(m->get<Custom_Drag>()->id)) shown.push_back(m);
        else m->setActive(false);
    }
    // Past this point some medicines are shown and some hidden, so there are at least two and the
    // division below can't be by zero.
    if (shown.size() == medicines.size() || shown.empty()) return;
    std::vector<float> xs;
    // The hidden medicines' places count too, so the step is the average spacing of the full
    // shelf.
    for (zb::Object* m : medicines) xs.push_back(m->localPosition().x);
    std::sort(xs.begin(), xs.end());
    const float step = (xs.back() - xs.front()) / static_cast<float>(xs.size() - 1);
    const float middle = (xs.back() + xs.front()) / 2;
    // Keeps the left-to-right order of the medicines that remain.
    std::sort(shown.begin(), shown.end(),
              [](zb::Object* a, zb::Object* b) { return a->localPosition().x < b->localPosition().x; });
    for (size_t i = 0; i < shown.size(); ++i) {
        zb::Vec3 p = shown[i]->localPosition();
        // Centres the row: for places from -250 to 250 with step 100 and middle 0, three medicines
        // go to -100, 0 and 100. Height and depth are kept.
        p.x = middle + step * (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2);
        shown[i]->setLocalPosition(p);
        shown[i]->get<Custom_Drag>()->startPos = p;  // it comes back here when dropped wrong
    }
}

void SickDino_Manager::LoadToy(const std::string& toy) {
    zb::Object* root = engine().findByName("UI Root");
    if (!root) engine().log().error("SickDino_Manager: no object named \"UI Root\"; the dinosaurs are placed at the top");
    const std::string path = "Games/SickDinos/" + toy;
    if (root) engine().instantiateUnder(path, root);
    else engine().instantiate(path);
}

void SickDino_Manager::CorrectMatch(const std::string& id) {
    // A colour without a patient changes no picture, but the drop still counts.
    if (const Patient* p = patientFor(templateSet, id)) TextureDinosaurs(p->tag, p->picture);
    ++score;
    feedback().fireworks();
    if (auto* s = soundfx.get()) s->play();
    feedback().chime();
    praiseOrWin(*this, score, winningNumber, kTiming);
}

void SickDino_Manager::TextureDinosaurs(const std::string& dinoID, const std::string& dinoFile) {
    zb::Object* patient = engine().findTagged(dinoID);
    zb::Picture* picture = patient ? patient->get<zb::Picture>() : nullptr;
    if (!picture) {
        engine().log().warn("SickDino_Manager: no dinosaur with a picture tagged \"" + dinoID + "\"");
        return;
    }
    // Set only once a picture is found, so a failed lookup leaves the previous dinosaur here.
    dino = picture;
    picture->setTexture("Textures/SickDinos/happy_dino_" + dinoFile);
}

void SickDino_Manager::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Colors/" + id); }
