// CDIB's anti-aliased shapes. Coverage is the exact area of the shape inside each pixel, not a sampled one.
#include "gui/framework/CDIB.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace sonadrift {

namespace {

bool isFinite(PointF point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// The rows or columns that an extent touches, within a bitmap's.
struct PixelRange {
    // The end is exclusive: an extent from 2.3 to 4.1 gives begin 2 and end 5, so pixels 2, 3 and
    // 4.
    PixelRange(float low, float high, int count)
        : begin(limit(std::floor(low), count)), end(limit(std::ceil(high), count)) {}

    static int limit(float edge, int count) {
        // The limit is applied before the cast, because casting a float beyond the range of int is
        // undefined. Negative edges become 0.
        return edge > 0 ? static_cast<int>(std::min(edge, static_cast<float>(count))) : 0;
    }

    int begin;
    int end;
};

// The points must not be empty, as minmax needs at least one; fillOutlineAA skips empty bands for
// that reason.
PixelRange touchedPixels(std::span<const PointF> points, float PointF::*axis, int count) {
    const auto [lowest, highest] = std::ranges::minmax(points, {}, axis);
    return {lowest.*axis, highest.*axis, count};
}

// The length shared with the pixel: an extent from 2.3 to 4.1 shares 0.7 with pixel 2 and 0.1 with
// pixel 4. The result is negative where the two do not meet.
float overlap(float low, float high, int pixel) {
    return std::min(high, static_cast<float>(pixel + 1)) - std::max(low, static_cast<float>(pixel));
}

// The part of an outline that lies in one row of pixels. It has at most two points for each edge.
std::span<const PointF> clipToRow(std::span<const PointF> outline, int row, std::span<PointF> room) {
    const auto top = static_cast<float>(row);
    const float bottom = top + 1;
    std::size_t count = 0;

    // Starting from the last point makes the closing edge the first one handled.
    PointF from = outline.back();
    for (const PointF to : outline) {
        // Edges that only touch the row's border are skipped. The points left on the border are
        // joined by the outline itself, which closes the band there.
        if (std::max(from.y, to.y) > top && std::min(from.y, to.y) < bottom) {
            const auto clipped = [&](PointF end) {
                const float y = std::clamp(end.y, top, bottom);
                // The edge from (0, 0) to (10, 5), cut to row 2, runs from (4, 2) to (6, 3). A
                // level edge that gets here lies inside the row, so its ends are returned
                // unchanged and nothing is divided by its height of 0.
                return y == end.y ? end : PointF{end.x + (y - end.y) * ((to.x - from.x) / (to.y - from.y)), y};
            };
            // A start strictly inside the row was already written as the end of the edge before,
            // so only a start on or beyond the border is added.
            if (from.y <= top || from.y >= bottom)
                room[count++] = clipped(from);
            room[count++] = clipped(to);
        }
        from = to;
    }
    // The result points into the caller's room and holds only until the next row is clipped into
    // it.
    return room.first(count);
}

// Sums the trapezia under the edges, each cut to the pixel's column: what lies outside the outline cancels.
float areaInPixel(std::span<const PointF> outline, int column, int row) {
    const PointF corner{static_cast<float>(column), static_cast<float>(row)};
    const auto local = [corner](PointF point) { return PointF{point.x - corner.x, point.y - corner.y}; };

    float sum = 0;
    PointF from = local(outline.back());
    for (const PointF point : outline) {
        const PointF to = local(point);
        const float fromX = std::clamp(from.x, 0.0F, 1.0F);
        const float toX = std::clamp(to.x, 0.0F, 1.0F);
        // Edges that are vertical, or wholly to one side of the column, have no width here.
        // Skipping them also keeps the slope from dividing by 0.
        if (fromX != toX) {
            const float slope = (to.y - from.y) / (to.x - from.x);
            // Adds twice each signed trapezium; the return halves the total. For a band over the
            // right half of the pixel, the top edge adds 0 and the bottom edge (1 + 1) * -0.5 =
            // -1, which makes an area of 0.5. The sign depends on the direction of the points,
            // hence the abs.
            sum += (from.y + (fromX - from.x) * slope + to.y + (toX - to.x) * slope) * (toX - fromX);
        }
        from = to;
    }
    return std::abs(sum) / 2;
}

} // namespace

void CDIB::cover(int x, int y, float coverage, CColor colour, float opacity) {
    constexpr int fractionBits = 16;
    const float share = coverage * opacity;
    // Written as a negation so that NaN is dropped along with zero and negative shares.
    if (!(share > 0))
        return;

    // A share of 0.5 becomes 32768, which moves a byte of 100 halfway towards 200, to 150. The cap
    // at 1 keeps the result between the old byte and the target, as blendChannels requires.
    const auto weight = static_cast<int>(std::min(share, 1.0F) * (1 << fractionBits));
    const std::array<int, 3> target{colour.blue, colour.green, colour.red};
    blendChannels(pixelAt(x, y), [&](PixelChannel channel, int byte) {
        return byte + ((target[channel] - byte) * weight >> fractionBits);
    });
}

void CDIB::fillRectangleAA(PointF topLeft, PointF bottomRight, CColor colour, float opacity) {
    if (!isFinite(topLeft) || !isFinite(bottomRight))
        return;
    const PixelRange rows(topLeft.y, bottomRight.y, getBounds().bottom);
    const PixelRange columns(topLeft.x, bottomRight.x, getBounds().right);
    for (int y = rows.begin; y < rows.end; ++y) {
        // An extent given backwards within one row has a negative height. Without the clamp, a
        // negative width would turn the product positive and the pixel would be painted.
        const float height = std::max(overlap(topLeft.y, bottomRight.y, y), 0.0F);
        for (int x = columns.begin; x < columns.end; ++x)
            cover(x, y, overlap(topLeft.x, bottomRight.x, x) * height, colour, opacity);
    }
}

void CDIB::fillOutlineAA(std::span<const PointF> points, std::span<PointF> scratch, CColor colour, float opacity) {
    // One bad point drops the whole shape, since the ranges and slopes below need finite numbers.
    if (!std::ranges::all_of(points, isFinite))
        return;
    const PixelRange rows = touchedPixels(points, &PointF::y, getBounds().bottom);
    for (int y = rows.begin; y < rows.end; ++y) {
        const std::span<const PointF> band = clipToRow(points, y, scratch);
        if (band.empty())
            continue;
        // Measured anew for each row, so a long slanted line visits only the pixels near it and
        // not its whole bounding box.
        const PixelRange columns = touchedPixels(band, &PointF::x, getBounds().right);
        for (int x = columns.begin; x < columns.end; ++x)
            cover(x, y, areaInPixel(band, x, y), colour, opacity);
    }
}

// y0 must not exceed y1, or nothing is drawn; drawLineAA sorts its ends before it calls this.
void CDIB::drawVerticalSpanAA(float x, float y0, float y1, float width, CColor colour, float opacity) {
    fillRectangleAA({x - width / 2, y0}, {x + width / 2, y1}, colour, opacity);
}

void CDIB::drawHorizontalSpanAA(float x0, float x1, float y, float width, CColor colour, float opacity) {
    // Callers may give the ends in either order, as drawLineAA sorts by y alone.
    if (x0 > x1)
        std::swap(x0, x1);
    fillRectangleAA({x0, y - width / 2}, {x1, y + width / 2}, colour, opacity);
}

void CDIB::drawLineAA(float x0, float y0, float x1, float y1, float width, CColor colour, float opacity) {
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    if (dx == 0)
        return drawVerticalSpanAA(x0, y0, y1, width, colour, opacity);
    if (dy == 0)
        return drawHorizontalSpanAA(x0, x1, y0, width, colour, opacity);

    const float length = std::sqrt(dx * dx + dy * dy);
    // Ends that are extremely close can have squares that underflow to a length of 0, although dx
    // and dy are not 0; the substitute avoids dividing by it.
    const float scale = width / 2 / (length == 0 ? 0.001F : length);
    const float hx = dx * scale;
    const float hy = dy * scale;
    // (hy, -hx) stands at right angles to the line and is half its width long. From (0, 0) to (3,
    // 4) at width 2, hx is 0.6 and hy 0.8, so the corners are (0.8, -0.6), (-0.8, 0.6), (2.2, 4.6)
    // and (3.8, 3.4).
    const std::array<PointF, 4> corners{
        {{x0 + hy, y0 - hx}, {x0 - hy, y0 + hx}, {x1 - hy, y1 + hx}, {x1 + hy, y1 - hx}}};
    // Two points for each edge, which is the most that clipToRow writes.
    std::array<PointF, 2 * corners.size()> scratch;
    fillOutlineAA(corners, scratch, colour, opacity);
}

void CDIB::fillPolygonAA(std::span<const PointF> points, CColor colour, float opacity) {
    // Fewer points enclose no area, and an empty span has no last point for clipToRow to start
    // from.
    if (points.size() < 3)
        return;
    std::vector<PointF> scratch(2 * points.size());
    fillOutlineAA(points, scratch, colour, opacity);
}

void CDIB::fillCircleAA(double cx, double cy, double radius, CColor colour, float opacity, int segmentsPerQuarter) {
    constexpr double largestRadius = 1 << 15; // The work grows with the radius, whether or not any of it shows.
    if (!(radius <= largestRadius))
        return;

    const auto line = [&](double x0, double y0, double x1, double y1, double width, CColor ink) {
        drawLineAA(static_cast<float>(cx + x0), static_cast<float>(cy + y0), static_cast<float>(cx + x1),
                   static_cast<float>(cy + y1), static_cast<float>(width), ink, opacity);
    };

    // Fills the disc with lines one pixel thick, mirrored above and below the centre: at radius 5,
    // row 3 reaches 4 to either side. Row 0 is its own mirror image and is drawn once, as a second
    // blend would make it stronger than the others.
    for (int row = 0; row < radius; ++row) {
        const double halfChord = std::sqrt(radius * radius - row * row);
        line(-halfChord, row, halfChord, row, 1, colour);
        if (row != 0)
            line(-halfChord, -row, halfChord, -row, 1, colour);
    }

    // Draws a white ring over the disc's edge, whatever the colour. Chords run from (0, radius) to
    // (radius, 0), and the signs mirror each into all four quarters. At radius 10 the ring is 4
    // thick, centred on the edge.
    PointF from{0, static_cast<float>(radius)};
    for (int segment = 1; segment <= segmentsPerQuarter; ++segment) {
        const double angle = segment * std::numbers::pi / 2 / segmentsPerQuarter;
        const PointF to{static_cast<float>(radius * std::sin(angle)), static_cast<float>(radius * std::cos(angle))};
        for (const PointF sign : {PointF{1, 1}, {-1, -1}, {1, -1}, {-1, 1}})
            line(sign.x * from.x, sign.y * from.y, sign.x * to.x, sign.y * to.y, (radius - 2) / 2, kWhiteCColor);
        from = to;
    }
}

void CDIB::drawSquareAA(double cx, double cy, double halfSize, CColor colour, float opacity) {
    const auto left = static_cast<float>(cx - halfSize);
    const auto right = static_cast<float>(cx + halfSize);
    const auto top = static_cast<float>(cy - halfSize);
    const auto bottom = static_cast<float>(cy + halfSize);

    // The body is a single span as thick as the square is high, at the given opacity. The border
    // follows at full opacity and straddles the edge: a square from 7 to 13 has border lines
    // reaching from 6.5 to 13.5.
    drawHorizontalSpanAA(left, right, static_cast<float>(cy), static_cast<float>(2 * halfSize), colour, opacity);
    for (const float y : {top, bottom})
        drawHorizontalSpanAA(left, right, y, 1, colour, 1);
    for (const float x : {left, right})
        drawVerticalSpanAA(x, top, bottom, 1, colour, 1);
}

} // namespace sonadrift
