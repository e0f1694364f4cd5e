/*
 * Draws a recipe of three different ingredients, shows it on the card and judges what is dropped
 * in the blender. The dragged item does the judging: on release it looks up its own name in the
 * manager's chosenItems and calls the matching op. The manager answers with feedback and schedules
 * the blender sound and the end of the game by op name. chosenItems, filled in started, serves the
 * hint, the card and the drop test alike.
 */
#include "minigames/doctor/blender_manager.h"

#include <algorithm>

#include "framework/take_random.h"
#include "minigames/doctor/item_feedback.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/picture.h"

namespace {

const char* const kIngredients[] = {"Chocolate", "Milk", "Kiwi", "Strawberry", "Banana"};

const std::string kIngredientPictures = "Games/Doctor/ing_";

constexpr float kBlenderDelay = 0.5f;
constexpr float kPraiseDelay = 1.0f;
constexpr float kEndDelay = 0.7f;

}  // namespace

void Blender_Manager::bind(zb::Binder<Blender_Manager>& b) {
    b.field("items", &Blender_Manager::items);
    b.field("chosenItems", &Blender_Manager::chosenItems);
    b.field("recipieList", &Blender_Manager::recipieList);
    b.field("soundfx", &Blender_Manager::soundfx);
    b.field("score", &Blender_Manager::score);
    b.op("CorrectItemAddedToBlender", &Blender_Manager::CorrectItemAddedToBlender);
    b.op("WrongItemAddedToBlender", &Blender_Manager::WrongItemAddedToBlender);
    b.op("PlayBlender", &Blender_Manager::PlayBlender);
    b.op("EndGame", &Blender_Manager::EndGame);
}

void Blender_Manager::started() {
    hint().answerWhere<Blender_DragAndDrop_Item>([this](Blender_DragAndDrop_Item& i) {
        return std::find(chosenItems.begin(), chosenItems.end(), i.thisObjectName) != chosenItems.end();
    });
    items.assign(std::begin(kIngredients), std::end(kIngredients));
    chosenItems.resize(kRecipe);
    for (size_t i = 0; i < kRecipe; ++i) {
        // Each draw takes the ingredient out of items, so the recipe has no repeats; three draws
        // from five leave two, and the pool cannot run out.
        takeRandom(engine().random(), items, chosenItems[i]);
        if (i < recipieList.size())
            if (auto* l = recipieList[i].get()) {
                l->setText(chosenItems[i]);
                // A picture beside the word, for a child who cannot read it yet.
                if (auto* icon = l->object()->getInChildren<zb::Picture>())
                    icon->setTexture(kIngredientPictures + chosenItems[i]);
            }
    }
}

void Blender_Manager::CorrectItemAddedToBlender() {
    ++score;
    feedback().fireworks();
    feedback().chime();
    // After the third item the blender is due at 0.5 s and EndGame at 0.7 s, so the sound starts
    // before the win.
    callLater("PlayBlender", kBlenderDelay);
    feedback().point(kPraiseDelay);
    if (score == kRecipe) callLater("EndGame", kEndDelay);
}

void Blender_Manager::WrongItemAddedToBlender() { feedback().wrong(); }

void Blender_Manager::PlayBlender() { playOver(soundfx, "SoundFx/blender"); }

void Blender_Manager::EndGame() { feedback().win(0, "WinDanceWren"); }

void Blender_DragAndDrop_Item::bind(zb::Binder<Blender_DragAndDrop_Item>& b) {
    b.inherit<zb::Draggable>();
    b.field("unused", &Blender_DragAndDrop_Item::unused);
    b.field("thisObjectName", &Blender_DragAndDrop_Item::thisObjectName);
    b.field("blenderManagerRef", &Blender_DragAndDrop_Item::blenderManagerRef);
    b.field("startPos", &Blender_DragAndDrop_Item::startPos);
}

// Ends a drag in one of three ways: a recipe item in the blender is counted and destroyed, another
// known ingredient there is marked wrong and goes back, and a drop elsewhere goes back with no
// verdict.
void Blender_DragAndDrop_Item::release(zb::Object* under) {
    if (!under) {
        zb::Draggable::release(under);
        backToStart();
        return;
    }
    engine().log().info("Surface detected");
    if (under->get<MyDragAndDropManager_surface>()) {
        engine().log().info("dds found");
        Blender_Manager* m = blenderManagerRef.get();
        if (!m) itemWithoutManager(*this);
        if (m && std::find(m->chosenItems.begin(), m->chosenItems.end(), thisObjectName) != m->chosenItems.end()) {
            m->CorrectItemAddedToBlender();
            // A destroyed item cannot be dropped and counted again; the return skips the code
            // below that would still move it.
            object()->destroy();
            return;
        }
        // A name outside kIngredients goes back without counting as a wrong answer.
        if (m && std::find(std::begin(kIngredients), std::end(kIngredients), thisObjectName) != std::end(kIngredients))
            m->WrongItemAddedToBlender();
    }
    backToStart();
    zb::Draggable::release(under);
    // Set again so that the item ends at startPos even if the base release moved it.
    backToStart();
}
