// BezierSegment: one cubic of an LFO's curve. Its points are pixels of the curve editor's box, with y growing
// downwards, so the top of the box is the LFO's maximum.
#pragma once

#include <span>

namespace sonadrift {

class CDIB;

struct BezierPoint {
    float x = 0;
    float y = 0;

    friend bool operator==(BezierPoint, BezierPoint) = default;
    friend BezierPoint operator+(BezierPoint a, BezierPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend BezierPoint operator-(BezierPoint a, BezierPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend BezierPoint operator*(float factor, BezierPoint p) { return {factor * p.x, factor * p.y}; }
};

struct BezierSegment {
    static constexpr int boxWidth = 436;
    static constexpr int boxHeight = 277;

    // The numbers are those that a curve's handles are made of.
    enum Role { kStart = 1, kEnd, kControl1, kControl2 };

    BezierPoint start;
    BezierPoint end;
    BezierPoint control1;
    BezierPoint control2;

    friend bool operator==(const BezierSegment&, const BezierSegment&) = default;

    // Stores the point, pulled into the box and into left-to-right order. An end takes both controls along sideways.
    void constrainPoint(Role which, BezierPoint point) noexcept;
    Role nearestPoint(BezierPoint point, float* squaredDistance) const noexcept;
    float nearestParameter(BezierPoint point) const noexcept;
    BezierSegment split(float t) noexcept; // Keeps the first half and returns the second.

    // Calls visit(from, to) for each straight piece of the cubic, so what is drawn is exactly what is heard.
    template <class Visitor>
    void forEachPiece(float step, Visitor visit) const;

    // Writes -1..1 into the entries that the segment covers; the whole table spans the box.
    void render(float step, std::span<float> table) const noexcept;

    // [window's thread] Defined beside the curve editor, which keeps the engine free of graphics.
    void draw(float step, CDIB* target, float lineWidth, float opacity) const;
    void drawHandles(CDIB* target, bool withStart) const;
};

void renderLine(std::span<float> table, BezierPoint from, BezierPoint to) noexcept;

template <class Visitor>
void BezierSegment::forEachPiece(float step, Visitor visit) const {
    if (!(step > 0))
        return;
    const BezierPoint a = end - 3 * control2 + 3 * control1 - start;
    const BezierPoint b = 3 * (start - 2 * control1 + control2);
    const BezierPoint c = 3 * (control1 - start);
    const float stepSquared = step * step;
    const float stepCubed = stepSquared * step;

    const BezierPoint thirdDifference = stepCubed * (6 * a);
    BezierPoint secondDifference = thirdDifference + stepSquared * (2 * b);
    BezierPoint firstDifference = stepCubed * a + stepSquared * b + step * c;
    BezierPoint current = start;
    float t = 0;
    while (t < 1) {
        const BezierPoint next = current + firstDifference;
        firstDifference = firstDifference + secondDifference;
        secondDifference = secondDifference + thirdDifference;
        t += step;
        visit(current, next);
        current = next;
    }
}

} // namespace sonadrift
