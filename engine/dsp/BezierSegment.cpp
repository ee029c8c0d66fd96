/*
 * Keeps the points of one cubic in order, finds the point or parameter nearest to a position,
 * splits the cubic and writes it into a table of levels. constrainPoint keeps both controls
 * between the ends sideways, so x does not turn back along the cubic and the table fills from left
 * to right. render cuts the cubic into straight pieces and hands each to renderLine, which maps
 * pixels to entries and depths.
 */
#include "engine/dsp/BezierSegment.h"

#include <algorithm>
#include <array>

namespace sonadrift {
namespace {

float pullInside(float coordinate, float extent) {
    if (coordinate <= 0)
        return 1;
    return coordinate >= extent ? extent - 1 : coordinate;
}

float squaredLength(BezierPoint p) {
    return p.x * p.x + p.y * p.y;
}

BezierPoint pointAt(const BezierSegment& segment, float t) {
    const float u = 1 - t;
    return u * u * u * segment.start + 3 * u * u * t * segment.control1 + 3 * u * t * t * segment.control2 +
           t * t * t * segment.end;
}

// The box's outermost pixels are a border: x = 1 is the first entry and y = 1 the top.
float tablePosition(float x, float tableSize) {
    // x = 435 reaches tableSize itself, hence the cap below. In a table of 1024 entries, x = 218
    // lands in the middle, at about 512.
    const float position = (x - 1) * (tableSize / (BezierSegment::boxWidth - 2));
    return position >= tableSize ? tableSize - 1 : std::max(0.0F, position);
}

// Runs from 0 at y = 1 to 1 at y = 276; y = 138.5 gives 0.5, which renderLine turns into level 0.
float depthBelowTop(float y) {
    return (y - 1) / (BezierSegment::boxHeight - 2);
}

} // namespace

void BezierSegment::constrainPoint(Role which, BezierPoint point) noexcept {
    point = {pullInside(point.x, boxWidth), pullInside(point.y, boxHeight)};
    if (which != kStart)
        point.x = std::max(point.x, start.x);
    if (which != kEnd)
        point.x = std::min(point.x, end.x);

    switch (which) {
    case kStart:
        // The shift is measured from the old start, so the new one is stored last. A start going
        // from 100 to 160 would take a control from 150 to 210, but an end at 200 stops it there.
        for (BezierPoint* control : {&control1, &control2})
            control->x = std::max(std::min(control->x + (point.x - start.x), end.x), point.x);
        start = point;
        break;
    case kEnd:
        for (BezierPoint* control : {&control1, &control2})
            control->x = std::min(std::max(control->x + (point.x - end.x), start.x), point.x);
        end = point;
        break;
    case kControl1: control1 = point; break;
    case kControl2: control2 = point; break;
    }
}

BezierSegment::Role BezierSegment::nearestPoint(BezierPoint point, float* squaredDistance) const noexcept {
    const std::array distances{squaredLength(start - point), squaredLength(end - point),
                               squaredLength(control1 - point), squaredLength(control2 - point)};
    const auto nearest = std::ranges::min_element(distances);
    if (squaredDistance)
        *squaredDistance = *nearest;
    // The distances stand in the order of Role, so index 2 means kControl1. A tie goes to the
    // earlier role.
    return static_cast<Role>(kStart + (nearest - distances.begin()));
}

float BezierSegment::nearestParameter(BezierPoint point) const noexcept {
    constexpr int bisections = 50;
    const auto distanceAt = [&](float t) { return squaredLength(pointAt(*this, t) - point); };
    float t = 0.5F;
    float delta = 0.25F;
    for (int i = 0; i < bisections; ++i) {
        // Moves toward whichever side is nearer. The steps 0.25, 0.125 and so on add up to no more
        // than 0.5, which keeps t within 0 to 1. Closing in on 0.8, t goes 0.75, 0.875, 0.8125.
        t += distanceAt(t + delta) < distanceAt(t - delta) ? delta : -delta;
        delta /= 2;
    }
    return t;
}

BezierSegment BezierSegment::split(float t) noexcept {
    const auto between = [t](BezierPoint a, BezierPoint b) { return (1 - t) * a + t * b; };
    // With x at 100, 200, 300 and 400 from start to end and t = 0.5, early is 150, late 350 and
    // the joint 250.
    const BezierPoint early = between(start, control1);
    const BezierPoint middle = between(control1, control2);
    const BezierPoint late = between(control2, end);
    const BezierPoint beforeJoint = between(early, middle);
    const BezierPoint afterJoint = between(middle, late);
    const BezierPoint joint = between(beforeJoint, afterJoint);

    BezierSegment second{joint, end, {}, {}};
    second.constrainPoint(kControl1, afterJoint);
    second.constrainPoint(kControl2, late);
    // end may change only now that second has taken the old one, and must change before the
    // controls, which are held to the left of it.
    end = joint;
    constrainPoint(kControl1, early);
    constrainPoint(kControl2, beforeJoint);
    return second;
}

void BezierSegment::render(float step, std::span<float> table) const noexcept {
    forEachPiece(step, [table](BezierPoint from, BezierPoint to) { renderLine(table, from, to); });
}

void renderLine(std::span<float> table, BezierPoint from, BezierPoint to) noexcept {
    if (table.empty())
        return;
    const float first = tablePosition(from.x, static_cast<float>(table.size()));
    const float last = tablePosition(to.x, static_cast<float>(table.size()));
    float depth = depthBelowTop(from.y);
    // A piece without width gets no slope, which avoids dividing by zero.
    const float slope = last == first ? 0 : (depthBelowTop(to.y) - depth) / (last - first);
    // Both outer entries are written, so the next piece overwrites the one it shares with this
    // piece.
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        // A steep piece that straddles two entries takes a whole entry's slope, which overshoots the box.
        table[i] = std::clamp(1 - 2 * depth, -1.0F, 1.0F);
        depth += slope;
    }
}

} // namespace sonadrift
