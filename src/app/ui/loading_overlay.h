#pragma once

#include <string_view>

#include "app/basics.h"

namespace zibbo {

struct CoreSlots;

/// Dims the stage and takes all touches while the game waits for a load or for the server.
class LoadingOverlay : public Node {
public:
    /// Empty until `build`, which needs the core group.
    using Node::Node;

    void build(const CoreSlots& core);

    /// Comes to the top, saying "Loading...".
    void show_loading();
    void hide_loading() { visible = false; }
    void update_loading_message(std::string_view message);

private:
    Text* text_ = nullptr;
};

}  // namespace zibbo
