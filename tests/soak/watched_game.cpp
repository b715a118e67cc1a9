/*
 * Runs the game on a World's fakes and has it checked as it goes. step() advances the game, then
 * informs the chronicle and the referee; look() does the same for frames that were really drawn.
 */
#include "soak/watched_game.h"

#include <fmt/format.h>

#include "board/rules/text.h"
#include "engine/display/image.h"
#include "play/game_screen.h"

namespace zibbo::test {
namespace {

Settings connected(Settings settings) {
    settings.services.server = Network::kAddress;
    return settings;
}

// The world's network takes the place of the device's own http.
engine::Ports ports_of(World& world) {
    FakeDevice& device = world.device;
    return {*device.screen, device.audio, world.network, device.storage, device.runtime};
}

}  // namespace

// The world must outlive the launch, whose destructor still calls its network.
WatchedGame::WatchedGame(World& around, Settings settings)
    : world(around), startup(connected(std::move(settings)), ports_of(around), baked_assets()) {}

void WatchedGame::step() {
    startup.step();
    // Noted before it is checked, so that a step on which the referee throws is in the chronicle
    // too.
    chronicle_.note_step();
    referee_.check_step();
}

void WatchedGame::look() {
    if (!player.look()) return;
    world.tally.count("frames drawn");
    referee_.check_frame();
}

const Board* WatchedGame::board() const {
    const GameScreen8Blasters* screen = startup.game_screen();
    return screen ? &screen->board() : nullptr;
}

std::string WatchedGame::describe() const {
    // A set, so that a picture shown many times is named once.
    std::set<std::string_view> pictures;
    for (const Image* image : player.visible("")) pictures.insert(image->texture.name());
    return fmt::format("level {}, {} coins, {} lives\npictures: {}\ntexts: {}\nboard: {}",
                       game.player.level, game.player.coins, game.player.lives,
                       fmt::join(pictures, " "), fmt::join(player.texts(), " | "),
                       board() ? rules::to_text(board()->state().grid) : "none");
}

}  // namespace zibbo::test
