// Small value types of the UI: rectangles, paddings, text and child alignment, axes.
#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace platform {

// An axis-aligned rectangle: its lower-left corner (x, y) and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Inside or on the edges (a rectangle of negative size contains nothing but its corner line).
    constexpr bool Contains(Vector2 p) const {
        return p.x >= std::min(xMin(), xMax()) && p.x <= std::max(xMin(), xMax()) && p.y >= std::min(yMin(), yMax()) &&
               p.y <= std::max(yMin(), yMax());
    }
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Paddings of a layout group, in canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

// Where text sits in its rectangle, and where a layout group puts its children.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// The horizontal part of an anchor as a fraction: 0 left, 0.5 centre, 1 right.
inline constexpr float AnchorFractionX(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
// The vertical part measured from the top: 0 upper, 0.5 middle, 1 lower.
inline constexpr float AnchorFractionFromTop(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

enum class RectAxis { Horizontal = 0, Vertical = 1 };

}  // namespace platform
