#pragma once

#include <algorithm>
#include <array>

/// The numbers that a designer turns: starting values, prices, and which level is of which type.
namespace zibbo {

/// The store that the game is published in.
enum class Platform { google, amazon };

inline constexpr int kCurrentVersion = 121;

inline constexpr int kMostLives = 5;
inline constexpr int kStartLives = 5;
inline constexpr int kStartCoins = 10;

inline constexpr int kCostOfFiveMoves = 50;
inline constexpr int kCostOfThreeLives = 50;
/// Fire, swords, hand, bomb.
inline constexpr std::array kBoosterCosts{20, 30, 40, 50};
inline constexpr std::array kBoosterLevels{6, 9, 11, 17};
/// Colour bomb, horizontal, vertical, cross, diagonal, centre bomb.
inline constexpr std::array kChocoCosts{30, 10, 10, 20, 20, 20};

/// Added to the cell pitch that a board is stored with.
inline constexpr int kScreenSizeAdjustment = 10;

inline constexpr int kWorldCount = 9;
inline constexpr std::array<int, kWorldCount> kLastLevelOfWorld{31,  61,  89,  118, 145,
                                                                178, 207, 236, 269};
inline constexpr int kLastLevel = kLastLevelOfWorld.back();
/// Reaching one of these frees the Zibbo of its world.
inline constexpr std::array<int, kWorldCount> kFreeZibboLevels{15,  50,  72,  106, 130,
                                                               159, 188, 219, 252};

/// From 1 to 9. A finished game stays in the last world.
constexpr int world_of(int level) {
    const auto behind =
        std::ranges::count_if(kLastLevelOfWorld, [=](int last) { return last < level; });
    return std::min(static_cast<int>(behind) + 1, kWorldCount);
}

constexpr int zibbos_freed_at(int level) {
    return static_cast<int>(
        std::ranges::count_if(kFreeZibboLevels, [=](int freeing) { return freeing <= level; }));
}

enum class LevelType { plain, booster, coin, heart, hard, choco };

constexpr LevelType level_type(int level) {
    const auto among = [level](int first, int last, int step) {
        return level >= first && level <= last && (level - first) % step == 0;
    };
    if (std::ranges::count(kBoosterLevels, level) > 0) return LevelType::booster;
    if (level == 7 || among(18, 408, 10)) return LevelType::coin;
    if (among(14, 404, 10)) return LevelType::heart;
    if (among(16, 316, 5) || among(326, 406, 10)) return LevelType::hard;
    if (among(20, 400, 5)) return LevelType::choco;
    return LevelType::plain;
}

}  // namespace zibbo
