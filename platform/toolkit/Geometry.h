// Points and rectangles in whole pixels, with y growing downwards.
#pragma once

#include <algorithm>

namespace sonadrift {

struct CPoint {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const CPoint&) const = default;
    constexpr CPoint operator+(CPoint other) const { return {x + other.x, y + other.y}; }
    constexpr CPoint operator-(CPoint other) const { return {x - other.x, y - other.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
};

// The right and bottom edges lie just outside.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr CRect at(CPoint corner, int width, int height) {
        return {corner.x, corner.y, corner.x + width, corner.y + height};
    }

    constexpr bool operator==(const CRect&) const = default;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr CPoint topLeft() const { return {left, top}; }
    constexpr CPoint centre() const { return {left + width() / 2, top + height() / 2}; }

    constexpr bool contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr bool encloses(const CRect& other) const { return united(other) == *this; }

    // As contains, but all four edges count as inside.
    constexpr bool touches(CPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

    constexpr CRect movedBy(CPoint way) const { return {left + way.x, top + way.y, right + way.x, bottom + way.y}; }
    constexpr CRect movedTo(CPoint corner) const { return at(corner, width(), height()); }
    constexpr CRect inset(int x, int y) const { return {left + x, top + y, right - x, bottom - y}; }

    // Moved as little as it takes to lie inside; where it is too large, its top left corner does.
    constexpr CRect movedInto(const CRect& room) const {
        return movedTo({std::max(std::min(left, room.right - width()), room.left),
                        std::max(std::min(top, room.bottom - height()), room.top)});
    }

    constexpr CRect intersection(const CRect& other) const {
        const CRect shared{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom)};
        return shared.isEmpty() ? CRect{} : shared;
    }

    constexpr bool overlaps(const CRect& other) const { return !intersection(other).isEmpty(); }

    // The smallest rectangle that holds both.
    constexpr CRect united(const CRect& other) const {
        if (isEmpty() || other.isEmpty())
            return isEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

} // namespace sonadrift
