// Binds every slot of every group to the baked assets, so that a name which the game asks for and
// a group lacks fails the build instead of a player's game.
#include <iostream>

#include "app/assets/assets.h"
#include "engine/assets/asset_error.h"
#include "support/shell.h"

int main() {
    zibbo::test::FakeDevice device;
    engine::Clock clock;
    try {
        zibbo::Assets assets({zibbo::test::baked_assets(), device.renderer, device.audio, clock});
        const auto load = [](auto&... groups) { (groups.load_now(), ...); };
        load(assets.boot, assets.core, assets.sounds, assets.zibbo_walk, assets.home, assets.legend,
             assets.map, assets.map_animations, assets.game);
        for (int page = 1; page <= zibbo::kWorldCount; ++page) {
            assets.individual_maps.load(std::array{page}, [] {});
            assets.individual_maps.texture(page);
        }
        return 0;
    } catch (const engine::AssetError& error) {
        std::cerr << "assets: " << error.what() << '\n';
        return 1;
    }
}
