/*
 * Provides saved records and a started game for tests. Shell hands itself to the game as both its
 * screens and its services, so the game's calls to those end up in Shell's public lists and
 * counters.
 */
#include "support/shell.h"

#include "assets/embedded.h"

namespace zibbo::test {

const engine::Archive& baked_assets() {
    static const engine::Archive archive(embedded_archive());
    return archive;
}

void save_progress(FakeDevice& device, const Progress& progress) {
    SaveRecord record(device.storage);
    record.zem_id = "123456789987654321";
    record.progress = progress;
    record.flush();
}

Progress saved_progress(FakeDevice& device) {
    return SaveRecord(device.storage).progress;
}

Shell::Shell(FakeDevice& device, std::uint64_t seed, Platform platform)
    : http_(device.http),
      stage_(kStageSize, seed),
      game(stage_, device.ports(), baked_assets(), platform, *this, *this),
      player(*this, device) {
    game.switches.load_core_graphics();
    // Steps the game through its start; throws if that takes longer than kPatience.
    player.wait_until([this] { return !game.just_starting() && !game.assets.boot.loaded(); });
}

void Shell::step() {
    // Answers come in before the stage moves, so the same step can act on them.
    http_.poll({});
    stage_.step();
}

void Shell::check_if_existing_user() {
    // Copies only the Progress part of the player.
    static_cast<Progress&>(game.player) = game.record.progress;
    game.player.clamp();
    game.sounds.update_muting();
    game.start_game();
}

}  // namespace zibbo::test
