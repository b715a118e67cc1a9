/*
 * Builds boards, from the catalogue or from text, and opens a play screen for them directly on the
 * stage, past the usual screens.
 */
#include "full_game/lone_level.h"

#include "board/rules/text.h"
#include "engine/assets/archive.h"
#include "levels/level_master.h"

namespace zibbo::test {

BoardSetup setup_for(const Progress& player, std::uint64_t seed) {
    // Being static, the catalogue is parsed on the first call and reused by later ones.
    static const LevelMaster levels(baked_assets().read(LevelMaster::kAssetName));
    return check_levels(levels.board_for_level(player.level), player, seed);
}

BoardSetup setup_from(std::string_view text, float spacing) {
    BoardSetup setup{.state = rules::state_from_text(text), .spacing = spacing};
    setup.state.num_moves = 99;
    setup.state.threshold = 99'000;
    return setup;
}

GameScreen8Blasters& LoneLevel::open(Shell& shell, const BoardSetup& setup) {
    Game& game = shell.game;
    if (!game.assets.game.loaded()) game.assets.game.load_now();
    auto& opened = game.mother_sprite.add<GameScreen8Blasters>(game, setup);
    // The bar is raised after the screen is added, to lie above it.
    game.top_bar.come_to_top();
    return opened;
}

}  // namespace zibbo::test
