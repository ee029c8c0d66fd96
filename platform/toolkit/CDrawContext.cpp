// The software renderer behind every view.
#include "platform/toolkit/CDrawContext.h"

#include "platform/toolkit/Typeface.h"

#include <cmath>
#include <cstring>

namespace sonadrift {
namespace {

constexpr std::uint32_t full = 255;
constexpr int maxStrokeWidthPx = 1000;
constexpr int maxTextWidthPx = 1000;

// Each byte times factor / 255, rounded; two bytes share a multiplication.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor) {
    // Adding 128 and then the product's own high byte divides by 255 with rounding: 200 by 128
    // gives 25728, then 25828, and the high byte is 100. A sum reaches at most 65407, so nothing
    // carries into the neighbouring byte. A factor of 255 leaves each byte as it is.
    const auto scalePair = [factor](std::uint32_t pair) {
        const std::uint32_t product = (pair & 0xFF00FF) * factor + 0x800080;
        return ((product + ((product >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

// The upper pixel must be premultiplied. Its colour bytes are then no larger than its alpha, and
// the share left to the pixel below fills up to 255 at most, so the sum cannot overflow: 128 at
// alpha 128 over 255 gives 128 + 127.
std::uint32_t over(std::uint32_t premultiplied, std::uint32_t below) {
    return premultiplied + scaled(below, full - (premultiplied >> 24));
}

// Begins with an opaque pixel, so that scaling all four bytes leaves the alpha itself in the top
// one. White at alpha 128 becomes 0x80808080.
std::uint32_t premultiplied(CColor colour) {
    return scaled(full << 24 | colour.red << 16 | colour.green << 8 | colour.blue, colour.alpha);
}

// For a pixel whose centre lies that far inside a shape's edge.
std::uint32_t coverageOf(double depthPx) {
    // The edge is one pixel wide: a depth of 0.5 gives 255, 0 gives 128 and -0.5 gives 0.
    return static_cast<std::uint32_t>(std::lround(std::clamp(depthPx + 0.5, 0.0, 1.0) * full));
}

} // namespace

CDrawContext::CDrawContext(CBitmap& target) : target(target) {
    // The target may yet change its size, so its bounds are applied at each drawing.
    constexpr int farPx = 1 << 28;
    state.clip = {0, 0, farPx, farPx};
}

CDrawContext::~CDrawContext() = default;

CRect CDrawContext::getClipRect() const {
    // The clip is kept in target pixels but handed out in the caller's coordinates: with an offset
    // of 30, a clip from 0 to 100 reads as -30 to 70.
    return state.clip.intersection(target.getBounds()).movedBy(-state.offset);
}

void CDrawContext::clipTo(const CRect& rect) {
    // Converted at once, so a later addOffset moves the drawing but not the clip.
    state.clip = state.clip.intersection(rect.movedBy(state.offset));
}

CRect CDrawContext::visiblePart(const CRect& rect) const {
    return rect.intersection(getClipRect());
}

// Does not check its range. Callers take the point from visiblePart, and may step along the row
// from there.
std::uint32_t* CDrawContext::pixelAt(int x, int y) {
    return &target.shownPixels()[(y + state.offset.y) * target.getWidth() + x + state.offset.x];
}

// The function is asked in the caller's coordinates, before the offset, and answers from 0 to 255.
// Coverage scales the ink together with its alpha, so 0 leaves the pixel below exactly as it was.
template <class Coverage>
void CDrawContext::paint(const CRect& rect, CColor colour, Coverage coverageAt) {
    const CRect area = visiblePart(rect);
    const std::uint32_t ink = premultiplied(colour);
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* pixel = pixelAt(area.left, y);
        for (int x = area.left; x < area.right; ++x, ++pixel)
            *pixel = over(scaled(ink, coverageAt(x, y)), *pixel);
    }
}

void CDrawContext::lineTo(CPoint point) {
    const CPoint from = state.pen;
    const CPoint way = point - from;
    // The longer axis gives one pixel per step: from (0, 0) to (4, 2) it paints (0, 0), (1, 1),
    // (2, 1) and (3, 2). A line without length takes no step, and so never divides by zero.
    const int steps = std::max(std::abs(way.x), std::abs(way.y));
    for (int step = 0; step < steps; ++step) {
        const auto share = [&](int lengthPx) { return static_cast<int>(std::lround(1.0 * lengthPx * step / steps)); };
        paint(CRect::at(from + CPoint{share(way.x), share(way.y)}, 1, 1), state.frameColor,
              [](int, int) { return full; });
    }
    state.pen = point;
}

void CDrawContext::frameRect(const CRect& rect) {
    const CRect inside = rect.inset(1, 1);
    // One pass over the whole rectangle, so a translucent colour is blended once at the corners
    // too.
    paint(rect, state.frameColor, [&](int x, int y) { return inside.contains({x, y}) ? 0 : full; });
}

void CDrawContext::fillRect(const CRect& rect) {
    if (state.fillColor.alpha != full) {
        paint(rect, state.fillColor, [](int, int) { return full; });
        return;
    }

    // An opaque colour hides what lies below, so the row is simply overwritten, with the result
    // that blending would give.
    const CRect area = visiblePart(rect);
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(pixelAt(area.left, y), area.width(), premultiplied(state.fillColor));
}

void CDrawContext::fillRoundRect(const CRect& rect, int radiusPx) {
    // At most half the shorter side: a box of 20 by 10 with a radius of 8 gets 5, and the
    // full-width band between the rounded parts is then empty.
    const int radius = std::max(0, std::min({radiusPx, rect.width() / 2, rect.height() / 2}));
    const CRect core = rect.inset(radius, radius);
    fillRect({rect.left, core.top, rect.right, core.bottom});

    const auto coverageAt = [&](int x, int y) {
        // How far the pixel's centre lies outside the core. Where beyondX is 0 the edge is
        // straight. In a corner the distance to the core's corner counts: with radius 5 and a core
        // from (5, 5), pixel (1, 1) is 4.95 away and gets a coverage of 140.
        const double beyondX = std::max({core.left - x - 0.5, x + 0.5 - core.right, 0.0});
        const double beyondY = std::max(core.top - y - 0.5, y + 0.5 - core.bottom);
        return beyondX == 0 ? full : coverageOf(radius - std::hypot(beyondX, beyondY));
    };
    paint({rect.left, rect.top, rect.right, core.top}, state.fillColor, coverageAt);
    paint({rect.left, core.bottom, rect.right, rect.bottom}, state.fillColor, coverageAt);
}

void CDrawContext::strokeSmoothLine(CPoint from, CPoint to, float widthPx) {
    // Put this way round so that NaN is refused as well.
    if (!(widthPx > 0 && widthPx < maxStrokeWidthPx))
        return;

    const int reachPx = static_cast<int>(widthPx / 2) + 1;
    const double wayX = to.x - from.x;
    const double wayY = to.y - from.y;
    // The ends are whole pixels, so the lower bound of 1 matters only when they coincide. It then
    // avoids a division by zero, and a round dot is drawn.
    const double lengthSquared = std::max(wayX * wayX + wayY * wayY, 1.0);
    const CRect bounds = CRect::at(from, 1, 1).united(CRect::at(to, 1, 1)).inset(-reachPx, -reachPx);
    paint(bounds, state.frameColor, [&](int x, int y) {
        const CPoint p = CPoint{x, y} - from;
        // The nearest point of the line, as a share of its length. Holding it between 0 and 1
        // makes distances beyond an end count from that end, which rounds it. At width 2, pixels
        // on a level line get 255 and those beside it 128.
        const double nearest = std::clamp((p.x * wayX + p.y * wayY) / lengthSquared, 0.0, 1.0);
        return coverageOf(widthPx / 2 - std::hypot(p.x - nearest * wayX, p.y - nearest * wayY));
    });
}

void CDrawContext::drawBitmap(const CBitmap& bitmap, const CRect& rect, CPoint source) {
    // Where the bitmap's own corner would lie. For a rectangle at (10, 10) and a source of (0, 40)
    // it is (10, -30), so row 40 appears at y 10.
    const CPoint origin = rect.topLeft() - source;
    const CRect area = visiblePart(rect).intersection(bitmap.getBounds().movedBy(origin));
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* from = &bitmap.shownPixels()[(y - origin.y) * bitmap.getWidth() + area.left - origin.x];
        std::uint32_t* to = pixelAt(area.left, y);
        if (bitmap.needsBlending())
            std::transform(from, from + area.width(), to, to, over);
        else
            std::memmove(to, from, area.width() * sizeof *to);
    }
}

Typeface* CDrawContext::typeface() {
    if (!state.font)
        return nullptr;

    // The entry is made before the font is opened. If that fails it stays null, and the same size
    // is not tried again.
    const auto [entry, isNew] = typefaces.try_emplace(state.font->sizePx);
    if (isNew) {
        if (auto font = os::SystemFont::open(state.font->sizePx))
            entry->second = std::make_unique<Typeface>(std::move(font));
    }
    return entry->second.get();
}

void CDrawContext::drawString(std::string_view text, CPoint point, bool /*antialias*/) {
    if (!state.font)
        return;

    const int sizePx = state.font->sizePx;
    // The box is three sizes high. For size 11 at y 100 it runs from 78 to 111, and its middle is
    // 94.5.
    drawString(text, {point.x, point.y - 2 * sizePx, point.x + maxTextWidthPx, point.y + sizePx}, kLeftText);
}

void CDrawContext::drawString(std::string_view text, const CRect& box, CHoriTxtAlign align) {
    // Nothing to show is found out first, before a font is opened for it.
    Typeface* face = text.empty() || visiblePart(box).isEmpty() ? nullptr : typeface();
    if (face == nullptr)
        return;

    // Negative for a text wider than its box: 70 centred in 50 begins 10 before the box, and the
    // intersection below cuts it.
    const int indentPx = indentFor(align, box.width() - face->measure(text));
    const os::TextMask& mask = face->render(text);
    const CPoint corner = box.topLeft() + CPoint{indentPx, (box.height() - mask.height) / 2};
    paint(CRect::at(corner, mask.width, mask.height).intersection(box), state.fontColor,
          [&](int x, int y) { return mask.coverage[(y - corner.y) * mask.width + x - corner.x]; });
}

int CDrawContext::getStringWidth(std::string_view text) {
    Typeface* face = text.data() != nullptr ? typeface() : nullptr;
    return face != nullptr ? face->measure(text) : -1;
}

} // namespace sonadrift
