/*
 * Supplies the counting tap game with its wording and its table of muddy and clean pictures, and
 * ties each dinosaur to its manager.
 */
#include "minigames/dinosaurs/clean_dino_manager.h"

namespace {

// The left names are compared whole with the picture's bare texture name, so they carry no folder.
constexpr TapCountLook kDinos[] = {
    {"dino_rex_mud", "Games/CleanDinos/dino_rex"},
    {"dino_green_mud", "Games/CleanDinos/dino_green"},
    {"dino_fly_mud", "Games/CleanDinos/dino_fly"},
    {"dino_orange_mud", "Games/CleanDinos/dino_orange"},
};
constexpr TapCountRules kDinoRules{" Dinosaurs!", "Lines/UserMessages/2_1_TapDinosaurClean",
                                   "Lines/UserMessages/2_2_TapDinosaurClean", kDinos, static_cast<int>(std::size(kDinos))};

}  // namespace

CleanDino_Manager::CleanDino_Manager() : TapCountGame(kDinoRules) {}

TapCountGame* CleanDino_Tapped::findManager() { return MiniGame::manager<CleanDino_Manager>(engine()); }
