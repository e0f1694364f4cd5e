// Solvers for the blocks pack's scenes: the drop games by their drops, the tap games by
// breaking, pairing or counting with real taps.
#include "tests/support/solver_kit.h"

#include <map>
#include <vector>

#include "minigames/blocks/block_tap_color.h"
#include "minigames/blocks/block_tapped.h"
#include "minigames/blocks/break_by_color_manager.h"
#include "minigames/blocks/match_block_block.h"
#include "minigames/blocks/match_blocks_manager.h"
#include "minigames/blocks/sheep_tapped.h"
#include "minigames/blocks/torch_on.h"
#include "platform/ui/button.h"
#include "tests/support/solvers.h"

namespace zb::test {

namespace {

// Paths of the active objects carrying component T that pass a test.
template <class T, class Keep>
std::vector<std::string> pathsOf(World& w, Keep keep) {
    std::vector<std::string> out;
    w.engine().forEachObject([&](Object& o) {
        if (auto* c = o.get<T>(); c && o.isActiveInTree() && keep(*c)) out.push_back(o.path());
    });
    return out;
}

bool tappable(const Component& c) {
    auto* b = c.object()->get<Button>();
    return b && b->enabled();
}

// Breaks blocks, three taps each, until the win; `wanted` says which blocks count.
template <class Block, class Wanted>
bool breakBlocks(World& w, Wanted wanted) {
    for (int guard = 0; guard < 20 && !winRequested(w); ++guard) {
        auto blocks = pathsOf<Block>(w, wanted);
        if (blocks.empty()) break;
        for (int t = 0; t < Block::kTapsToBreak && w.find(blocks[0]); ++t) w.tap(blocks[0]);
        w.advance(0.6);
    }
    w.advance(1);
    return winRequested(w);
}

bool solveBreakBlock(World& w) {
    return breakBlocks<BlockTapped>(w, [](const BlockTapped&) { return true; });
}

bool solveBreakByColor(World& w) {
    auto* m = w.get("GameController").get<BreakByColor_Manager>();
    return breakBlocks<BlockTapColor>(w, [&](const BlockTapColor& b) { return b.id == m->winningColour; });
}

// Taps two blocks of one colour at a time; a block left chosen by earlier taps goes first.
bool solveMatchBlocks(World& w) {
    auto* m = w.get("GameController").get<MatchBlocks_Manager>();
    for (int guard = 0; guard < 20 && !winRequested(w); ++guard) {
        std::map<std::string, std::vector<std::string>> byId;
        for (auto& p : pathsOf<MatchBlock_Block>(w, [](const MatchBlock_Block&) { return true; }))
            byId[w.get(p).get<MatchBlock_Block>()->id].push_back(p);
        std::string wanted;
        if (m->selectedBlocks == 1) wanted = m->id1;
        for (auto& [id, list] : byId)
            if (wanted.empty() && list.size() >= 2) wanted = id;
        if (wanted.empty() || byId[wanted].size() < 2) break;
        // A tap that completes the pair destroys both blocks: each is looked up again before its
        // tap, and one already gone (or chosen) is passed over.
        for (auto& p : byId[wanted]) {
            Object* block = w.find(p);
            Button* b = block ? block->get<Button>() : nullptr;
            if (b && b->enabled()) w.tap(p);
        }
        w.advance(0.4);
    }
    w.advance(1);
    return winRequested(w);
}

// Taps one item after another until the asked number is reached.
template <class Item>
bool tapCount(World& w) {
    w.advance(6);
    for (int guard = 0; guard < 12 && !winRequested(w); ++guard) {
        auto free = pathsOf<Item>(w, [](const Item& c) { return tappable(c); });
        if (free.empty()) break;
        w.tap(free[0]);
        w.advance(1.2);
    }
    w.advance(1);
    return winRequested(w);
}

}  // namespace

void addBlocksSolvers(SolverTable& table) {
    for (const char* scene : {"AddArmour", "CopyGrid", "CubeFurnace", "CubesToChests", "FeedBodo", "FeedChickens", "FeedDog",
                              "FixAnimals", "FixHouse", "ShapeBoard"})
        table[scene] = solveDrops;
    table["BreakBlock"] = solveBreakBlock;
    table["BreakByColor"] = solveBreakByColor;
    table["MatchBlocks"] = solveMatchBlocks;
    table["SheepShear"] = tapCount<SheepTapped>;
    table["Torch"] = tapCount<Torch_On>;
}

}  // namespace zb::test
