/*
 * Converts an LFO curve between text, joined segments and a rendered table, and applies edits to
 * its points. Points are addressed by handle numbers, which hitTest returns and the editing
 * methods decode into a segment and a role. Edits work on the first count entries of storage and
 * rely on constrainPoint to keep points in the box and in order. Each segment holds its own copy
 * of a shared joint, so an edit there must change both neighbours. Changes end in markChanged,
 * which raises the flags for the engine and the editor.
 */
#include "engine/dsp/BezierCurve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sonadrift {
namespace {

using enum BezierSegment::Role;

constexpr int handlesPerSegment = 4;
// Less than maxSegments, so insertPoint has a free slot to shift into; a curve read from text may
// hold more.
constexpr int maxSegmentsByHand = 31;
constexpr std::size_t maxNumberLength = 63;

// Far enough outside the box to be pulled in like any larger number, yet no arithmetic on it can overflow.
constexpr float maxFraction = 1000;

// Roles count from 1, so 1 comes off before the division: handle 4 still belongs to segment 0,
// while handle 5 is segment 1 with role 1, its kStart.
int segmentOf(int handle) {
    return (handle - 1) / handlesPerSegment;
}

BezierSegment::Role roleOf(int handle) {
    return static_cast<BezierSegment::Role>(handle - handlesPerSegment * segmentOf(handle));
}

bool skipPrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

// Reads what C's "%f" reads, in any locale. Whatever is no finite number counts as 0.
float parseFraction(std::string_view text) {
    // from_chars accepts no leading blanks, plus sign or 0x, so these are stripped first.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = !skipPrefix(text, "+") && skipPrefix(text, "-");
    const bool hexadecimal = skipPrefix(text, "0x") || skipPrefix(text, "0X");
    float magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude,
                    hexadecimal ? std::chars_format::hex : std::chars_format::general);
    // A failed read leaves 0. A second sign, as in +-5, reaches from_chars and comes back
    // negative, so it counts as 0 too.
    if (!std::isfinite(magnitude) || magnitude < 0)
        return 0;
    magnitude = std::min(magnitude, maxFraction);
    return negative ? -magnitude : magnitude;
}

BezierSegment makeSegment(const std::array<float, 8>& fractions) {
    const auto pointAt = [&](int i) {
        return BezierPoint{fractions[i] * BezierCurve::width, fractions[i + 1] * BezierCurve::height};
    };
    BezierSegment segment{pointAt(0), pointAt(2), pointAt(4), pointAt(6)};
    // The ends go first, because constrainPoint holds the controls between them. Correcting an end
    // also shifts the controls: a start at x = 0 moves to 1 and takes them 1 to the right.
    segment.constrainPoint(kStart, segment.start);
    segment.constrainPoint(kEnd, segment.end);
    segment.constrainPoint(kControl1, segment.control1);
    segment.constrainPoint(kControl2, segment.control2);
    return segment;
}

// With each control on its own end, the cubic runs along the straight line between the ends.
void straighten(BezierSegment& segment) {
    segment.constrainPoint(kControl1, segment.start);
    segment.constrainPoint(kControl2, segment.end);
}

} // namespace

void BezierCurve::fromString(std::string_view text) noexcept {
    count = 0;
    std::array<float, 8> fractions{};
    std::size_t filled = 0;
    while (!text.empty() && count < maxSegments) {
        const std::size_t length = std::min(text.find(','), text.size());
        // An empty field counts as 0, and a last group of fewer than eight numbers makes no
        // segment: 20 numbers give two.
        fractions[filled++] = parseFraction(text.substr(0, std::min(length, maxNumberLength)));
        text.remove_prefix(std::min(length + 1, text.size()));
        if (filled == fractions.size()) {
            storage[count++] = makeSegment(fractions);
            filled = 0;
        }
    }
    markChanged();
}

CurveText BezierCurve::toText() const noexcept {
    CurveText text;
    for (const BezierSegment& segment : segments()) {
        // The ends precede the controls, the order in which makeSegment reads them back.
        for (const BezierPoint point : {segment.start, segment.end, segment.control1, segment.control2}) {
            text.append(point.x / width);
            text.append(point.y / height);
        }
    }
    return text;
}

void BezierCurve::render(std::span<float> table) const noexcept {
    for (const BezierSegment& segment : segments())
        segment.render(renderStep, table);
}

int BezierCurve::hitTest(BezierPoint point, float* squaredDistance) const noexcept {
    int handle = -1;
    float nearest = std::numeric_limits<float>::infinity();
    for (int index = 0; index < count; ++index) {
        float distance = 0;
        const BezierSegment::Role role = storage[index].nearestPoint(point, &distance);
        // The strict comparison settles ties for the earlier segment, so a shared joint is
        // reported as the kEnd of the segment on its left. An empty curve gives -1 and an infinite
        // distance.
        if (distance < nearest) {
            nearest = distance;
            handle = handlesPerSegment * index + role;
        }
    }
    if (squaredDistance)
        *squaredDistance = nearest;
    return handle;
}

void BezierCurve::movePoint(int handle, BezierPoint point) noexcept {
    if (!hasHandle(handle))
        return;
    const int index = segmentOf(handle);
    const BezierSegment::Role role = roleOf(handle);
    BezierSegment& segment = storage[index];

    // The curve's two outer points move only vertically; a joint takes the neighbouring segment along.
    if (role == kStart && index == 0) {
        point.x = segment.start.x;
    } else if (role == kEnd && index == count - 1) {
        point.x = segment.end.x;
    } else if (role == kStart) {
        // Limiting x by the far ends of both segments first makes the two constrainPoint calls
        // store the same joint, so no gap opens.
        point.x = std::max(std::min(point.x, segment.end.x), storage[index - 1].start.x);
        storage[index - 1].constrainPoint(kEnd, point);
    } else if (role == kEnd) {
        point.x = std::min(std::max(point.x, segment.start.x), storage[index + 1].end.x);
        storage[index + 1].constrainPoint(kStart, point);
    }
    segment.constrainPoint(role, point);
    markChanged();
}

void BezierCurve::insertPoint(BezierPoint point) noexcept {
    const auto last = storage.begin() + count;
    // Takes the first segment that ends at or beyond the point; a point to the right of the whole
    // curve adds nothing.
    const auto under = std::find_if(storage.begin(), last, [&](const auto& each) { return each.end.x >= point.x; });
    if (under == last || count >= maxSegmentsByHand)
        return;
    std::shift_right(under + 1, last + 1, 1);
    ++count;
    // split shortens the segment to its first half and returns the rest for the freed slot. The
    // new joint lies on the curve, at the spot found nearest, and not at the point itself.
    under[1] = under->split(under->nearestParameter(point));
    markChanged();
}

void BezierCurve::deletePoint(int handle) noexcept {
    if (!hasHandle(handle) || count < 2 || roleOf(handle) > kEnd)
        return;
    const int index = segmentOf(handle);
    const BezierSegment& removed = storage[index];
    const bool isStart = roleOf(handle) == kStart;
    const bool isJoint = isStart ? index > 0 : index < count - 1;

    // The neighbour that shares the joint, or else the only neighbour, stretches over the removed segment.
    if (isStart == isJoint) {
        // The end moves before control2, which constrainPoint caps at the end's x. Deleting handle
        // 5 of two segments gives segment 0 the end and control2 of segment 1, which then goes.
        BezierSegment& previous = storage[index - 1];
        previous.constrainPoint(kEnd, removed.end);
        if (isJoint)
            previous.constrainPoint(kControl2, removed.control2);
    } else {
        // When the curve's first point is deleted there is no joint, so the neighbour takes over
        // that outer point and the curve keeps its width.
        BezierSegment& next = storage[index + 1];
        next.constrainPoint(kStart, removed.start);
        if (isJoint)
            next.constrainPoint(kControl1, removed.control1);
    }
    // removed refers into storage, so the shift must follow its last use.
    removeSegment(index);
    markChanged();
}

void BezierCurve::linearize(bool all, int x, int y) noexcept {
    if (all)
        std::for_each_n(storage.begin(), count, straighten);
    else if (const int handle = hitTest({static_cast<float>(x), static_cast<float>(y)}); hasHandle(handle))
        straighten(storage[segmentOf(handle)]);
    markChanged();
}

bool BezierCurve::hasHandle(int handle) const noexcept {
    // Also turns away the -1 that hitTest gives for an empty curve.
    return handle >= 1 && handle <= handlesPerSegment * count;
}

void BezierCurve::removeSegment(int index) noexcept {
    std::shift_left(storage.begin() + index, storage.begin() + count, 1);
    --count;
}

} // namespace sonadrift
