#include "minigames/rotation/colour_board_tapped.h"

#include "minigames/rotation/colour_board_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

void ColourBoard_Tapped::bind(zb::Binder<ColourBoard_Tapped>& b) {
    b.field("id", &ColourBoard_Tapped::id);
    b.op("BlockTappedButton", &ColourBoard_Tapped::BlockTappedButton);
}

void ColourBoard_Tapped::started() {
    picture_ = object()->get<zb::Picture>();
    manager_ = MiniGame::manager<ColourBoard_Manager>(engine());
    // Only logged: a shape with an unknown id stays tappable, and each tap counts as a mistake.
    if (!findColourBoardShape(id))
        engine().log().error("ColourBoard_Tapped on '" + object()->path() + "' in scene '" + engine().sceneName() +
                             "': no shape '" + id + "' on the colour board");
}

void ColourBoard_Tapped::BlockTappedButton() {
    ColourBoard_Manager* m = manager_.get();
    if (!m || m->gameWon) return;
    const ColourBoardShape* shape = findColourBoardShape(id);
    if (!shape || m->activeColour != shape->colour) {
        m->hint().answerWhere<ColourBoard_Tapped>([m](ColourBoard_Tapped& t) {
            auto* s = findColourBoardShape(t.id);
            auto* b = t.object()->get<zb::Button>();
            return s && s->colour == m->activeColour && b && b->enabled();
        });
        m->feedback().wrong();
        return;
    }
    if (auto* p = picture_.get()) p->setTexture(shape->picture);
    m->HitSound();
    m->ScoredAPoint();
    if (auto* button = object()->get<zb::Button>()) button->setEnabled(false);
}
