/*
 * Lays one line of text over a veil and rewrites it on demand; `build` must run first, because it
 * creates the text that later messages go to.
 */
#include "app/ui/loading_overlay.h"

#include "app/ui/widgets.h"

namespace zibbo {

void LoadingOverlay::build(const CoreSlots& core) {
    add_veil(*this, 0.25f);
    text_ = &add_text(*this, core, Rect::around({1024, 700}, {1000, 200}), "Loading...");
}

void LoadingOverlay::show_loading() {
    raise();
    visible = true;
    update_loading_message("Loading...");
}

void LoadingOverlay::update_loading_message(std::string_view message) {
    assert(text_);
    text_->set_text(message);
}

}  // namespace zibbo
