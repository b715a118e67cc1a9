#include "play/helpers/targets.h"

#include <vector>

namespace zibbo {
namespace {

/// From `first` up to, but not including, `end`; `first` if that leaves nothing. Both draws pass
/// the pool's last index as `end`, so its last piece is taken only for want of another.
int draw_index(int first, int end, rules::Random& random) {
    return first + random.below(std::max(end - first, 1));
}

}  // namespace

rules::Targets draw_from_thirds(const rules::Targets& pool, rules::Random& random) {
    if (pool.empty()) return {};
    const int first_third = pool.size() * 33 / 100;
    const int second_third = pool.size() * 66 / 100;
    return {pool[draw_index(0, first_third, random)],
            pool[draw_index(first_third, second_third, random)],
            pool[draw_index(second_third, pool.size() - 1, random)]};
}

rules::Targets draw_distinct(const rules::Targets& pool, rules::Random& random) {
    std::vector<rules::Target> left(pool.begin(), pool.end());
    rules::Targets drawn;
    while (drawn.size() < kTargetsPerPower && !left.empty()) {
        const auto taken = left.begin() + draw_index(0, static_cast<int>(left.size()) - 1, random);
        drawn.push_back(*taken);
        left.erase(taken);
    }
    return drawn;
}

rules::Targets iced_pieces(const rules::Grid& grid) {
    rules::Targets iced;
    for (const rules::Cell cell : grid.cells()) {
        if (grid.ice(cell) > 0 && !grid[cell].is_empty()) iced.push_back(grid.target(cell));
    }
    return iced;
}

}  // namespace zibbo
