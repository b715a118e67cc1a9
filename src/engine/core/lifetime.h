#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace engine {

/// Says whether an owner is still there. It is shared with everything that acts for the owner, so
/// it can be asked long after the owner's memory has gone, and it ends when its parent does.
struct Lifetime {
    std::shared_ptr<const Lifetime> parent;
    bool ended = false;
    /// Tweens remember this count and give up when it has moved on.
    unsigned tween_stops = 0;

    bool alive() const {
        for (const Lifetime* link = this; link; link = link->parent.get())
            if (link->ended) return false;
        return true;
    }
};

/// A reference to a node that turns empty the moment the node, or one above it, is removed. This
/// is how anything that acts later refers to a node that it does not own.
template <class T>
class Handle {
public:
    Handle() = default;
    template <std::derived_from<T> U>
    Handle(U& target) : target_(&target), lifetime_(target.lifetime()) {}

    T* get() const { return lifetime_ && lifetime_->alive() ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(get());
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const Lifetime> lifetime_;
};

}  // namespace engine
