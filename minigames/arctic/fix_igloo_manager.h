// Fix the igloo: four coloured pieces go onto the places of their colour on the igloo. A piece
// dropped on its place jumps to its spot and stays draggable; each piece counts once, and the
// fourth placed piece wins.
#pragma once
#include "framework/drop_places.h"
#include <string>

#include "framework/minigame.h"
#include "minigames/arctic/arctic_drag.h"

class FixIgloo_Manager : public MiniGame {
public:
    static void bind(zb::Binder<FixIgloo_Manager>& b);

    int score = 0;

    static constexpr int kPieces = 4;
    static constexpr float kWinDelay = 0.7f;

    void CorrectMatch();
    void EndGame();
};

// One igloo piece (id "blue", "green", "yellow" or "red"): recognises its place by the id of a
// Surface_Generic.
class Drag_IglooFix : public ArcticDrag {
public:
    static void bind(zb::Binder<Drag_IglooFix>& b);

    std::string id;  // the piece's colour (scene)

    // Moves the piece to the spot of its id and reports it to the manager, the first time only:
    // a piece put back on its place again is not a new piece.
    void CorrectMatch();

    void release(zb::Object* under) override;
    zb::Object* rightPlace() const override { return openSurfaceFor(engine(), id, object()->worldPosition()); }

private:
    bool counted_ = false;
};
