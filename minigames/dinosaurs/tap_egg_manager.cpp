/*
 * Feeds the shared counting game with the egg table, where each entry pairs an egg's name with a
 * picture path, and hands the set to TapCountGame in the constructor. A tapped egg reaches its
 * manager through the engine, not a scene reference.
 */
#include "minigames/dinosaurs/tap_egg_manager.h"

namespace {

constexpr TapCountLook kEggs[] = {
    {"egg_green", "Games/Eggs/egg_green_open"},   {"egg_blue", "Games/Eggs/egg_blue_open"},
    {"egg_purple", "Games/Eggs/egg_purple_open"}, {"egg_brightGreen", "Games/Eggs/egg_brightGreen_open"},
    {"egg_yellow", "Games/Eggs/egg_yellow_open"}, {"egg_red", "Games/Eggs/egg_red_open"},
};
constexpr TapCountRules kEggRules{" Eggs", "Lines/UserMessages/1_1_TapEggs", "Lines/UserMessages/1_2_TapEggs", kEggs,
                                  static_cast<int>(std::size(kEggs))};

}  // namespace

TapEgg_Manager::TapEgg_Manager() : TapCountGame(kEggRules) {}

void TapEgg_EggTapped::bind(zb::Binder<TapEgg_EggTapped>& b) {
    b.inherit<TapCountPicture>();
    b.field("id", &TapEgg_EggTapped::id);
}

TapCountGame* TapEgg_EggTapped::findManager() { return MiniGame::manager<TapEgg_Manager>(engine()); }
