#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

/// A point, an offset or a size in stage units. The y axis points down.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(auto across, auto down)
        : x(static_cast<float>(across)), y(static_cast<float>(down)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float length() const { return std::sqrt(x * x + y * y); }
    float angle() const { return std::atan2(y, x); }
    static Vec2 from_angle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

template <class T>
constexpr T mix(T from, T to, float ratio) {
    return from + (to - from) * ratio;
}

/// An upright rectangle. It holds its top and left edges, but not its bottom and right ones.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect at(Vec2 top_left, Vec2 size) { return {top_left, top_left + size}; }
    static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    constexpr bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    constexpr Rect joined(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
};

/// An affine map, given by where it sends the two unit vectors and the origin.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    constexpr Vec2 of_offset(Vec2 offset) const { return x_axis * offset.x + y_axis * offset.y; }
    constexpr Vec2 of_point(Vec2 point) const { return origin + of_offset(point); }

    /// The smallest upright rectangle around the mapped one.
    constexpr Rect of_rect(const Rect& rect) const {
        const Vec2 across = x_axis * rect.size().x;
        const Vec2 down = y_axis * rect.size().y;
        const Vec2 corner = of_point(rect.min);
        const Vec2 back{std::min(across.x, 0.f) + std::min(down.x, 0.f),
                        std::min(across.y, 0.f) + std::min(down.y, 0.f)};
        return {corner + back, corner + across + down - back};
    }

    /// Maps by `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {of_offset(inner.x_axis), of_offset(inner.y_axis), of_point(inner.origin)};
    }

    /// The point that is mapped to `point`; none when the map flattens the plane.
    constexpr std::optional<Vec2> source_of(Vec2 point) const {
        const float determinant = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
        if (determinant == 0) return std::nullopt;
        const Vec2 offset = point - origin;
        return Vec2{offset.x * y_axis.y - offset.y * y_axis.x,
                    offset.y * x_axis.x - offset.x * x_axis.y} /
               determinant;
    }
};

}  // namespace engine
