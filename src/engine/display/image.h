#pragma once

#include "engine/display/node.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture at its natural size, with its top-left corner at the node's origin. It is hit
/// anywhere in its rectangle, transparent parts included.
class Image : public Node {
public:
    Image(Stage& stage, Texture picture) : Node(stage), texture(std::move(picture)) {}

    Texture texture;

protected:
    std::optional<Rect> content_area() const override { return Rect{{}, texture.size()}; }
    void draw_content(DrawList& list, const Paint& paint) const override;
};

/// A rectangle of one colour, which is its tint.
class Rectangle : public Node {
public:
    Rectangle(Stage& stage, Vec2 size, Colour colour, float opacity = 1);

protected:
    std::optional<Rect> content_area() const override { return area_; }
    void draw_content(DrawList& list, const Paint& paint) const override;

private:
    Rect area_;
};

}  // namespace engine
