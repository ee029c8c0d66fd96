// CDIB's points, hard lines and copies.
#include "gui/framework/CDIB.h"

#include "platform/toolkit/CViewContainer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sonadrift {

namespace {

// The part of a rectangle of the target that lies inside both bitmaps, when its corner shows that point of the source.
CRect sharedPart(const CBitmap& target, const CRect& targetRect, const CBitmap& source, CPoint sourceCorner) {
    // Shifts the source's bounds so that sourceCorner lands on the rectangle's corner: for a
    // rectangle at (10, 10) and a corner of (3, 0) they move by (7, 10).
    const CRect sourceBounds = source.getBounds().movedBy(targetRect.topLeft() - sourceCorner);
    return targetRect.intersection(target.getBounds()).intersection(sourceBounds);
}

} // namespace

void CDIB::blendPixelAA(float x, float y, float red, float green, float blue, float blueAlpha, float greenAlpha,
                        float redAlpha) {
    // Without this test, a y of plus infinity would be clamped below and drawn at the bottom.
    if (!std::isfinite(y))
        return;
    // A point below the bitmap is pulled up to the last row that still has a neighbour beneath it:
    // at height 10, a y of 12 becomes 8. An x outside is dropped instead, and so is NaN, which
    // fails the comparisons.
    y = std::min(y, static_cast<float>(getBounds().bottom - 2));
    if (!(x >= 0 && x < static_cast<float>(getBounds().right - 1) && y >= 0))
        return;

    // Both arrays follow the order of PixelChannel, which indexes them below.
    const std::array colour{blue, green, red};
    const std::array alpha{blueAlpha, greenAlpha, redAlpha};
    const CPoint corner{static_cast<int>(x), static_cast<int>(y)};
    const PointF fraction{x - std::floor(x), y - std::floor(y)};
    for (const CPoint step : {CPoint{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        // The four weights add up to 1: at (2.25, 5.5), column 2 gets 0.375 in each of the two
        // rows and column 3 gets 0.125.
        const float weight = (step.x ? fraction.x : 1 - fraction.x) * (step.y ? fraction.y : 1 - fraction.y);
        blendChannels(pixelAt(corner.x + step.x, corner.y + step.y), [&](PixelChannel channel, int byte) {
            const float kept = (1 - weight * alpha[channel] / 255) * static_cast<float>(byte);
            return std::min(std::max(0.0F, kept + weight * colour[channel]), 255.0F);
        });
    }
}

void CDIB::drawLine(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    // Taken in 64 bits, since the difference of two distant ints can overflow an int.
    const auto distance = [](std::int64_t from, std::int64_t to) { return std::abs(to - from); };
    // A steep line has its axes swapped, so that the loop steps along the longer one and leaves no
    // gaps. The points are swapped back when drawn.
    const bool steep = distance(y0, y1) > distance(x0, x1);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }

    const std::int64_t dx = distance(x0, x1);
    const std::int64_t dy = distance(y0, y1);
    // A swapped x is really a row, so the limit is the larger dimension. Steps beyond it could not
    // show.
    const int lastX = std::min(x1, std::max(getWidth(), getHeight()) - 1);
    // From (0, 0) to (4, 2) the error starts at 2 and falls by 2 a step; y rises after x = 1 and x
    // = 3, which gives the rows 0, 0, 1, 1, 2.
    std::int64_t error = dx / 2;
    for (int x = x0, y = y0; x <= lastX; ++x) {
        const CPoint point = steep ? CPoint{y, x} : CPoint{x, y};
        if (contains(point.x, point.y)) {
            blendChannels(pixelAt(point.x, point.y),
                          [colour](PixelChannel channel, int) { return channelOf(swapRedAndBlue(colour), channel); });
        }
        error -= dy;
        if (error < 0) {
            y += y0 < y1 ? 1 : -1;
            error += dx;
        }
    }
}

void CDIB::blendOnto(CDIB& target, const CRect& targetRect, CPoint sourceOffset) const {
    const CRect area = sharedPart(target, targetRect, *this, sourceOffset);
    const CPoint toSource = sourceOffset - targetRect.topLeft();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t source = pixelAt(x + toSource.x, y + toSource.y);
            blendChannels(target.pixelAt(x, y), [source](PixelChannel channel, int byte) {
                // A byte of 100 under a source byte of 200 with alpha 128 becomes 100 + (100 * 128
                // >> 8) = 150.
                return byte + ((channelOf(source, channel) - byte) * channelOf(source, alphaChannel) >> 8);
            });
        }
    }
}

void CDIB::copyFrom(const CDIB& source, const CRect& sourceRect) {
    const CRect area = sharedPart(*this, sourceRect.movedTo({}), source, sourceRect.topLeft());
    for (int y = area.top; y < area.bottom; ++y) {
        // The area is in this bitmap's coordinates, so the source rectangle's corner is added to
        // find the row's first pixel. Rows are copied whole, alpha byte included.
        const std::size_t first = (y + sourceRect.top) * source.getWidth() + area.left + sourceRect.left;
        std::ranges::copy(source.shownPixels().subspan(first, area.width()), &pixelAt(area.left, y));
    }
}

const CDIB* copyParentBackground(const CView& view, CDIB* target) {
    CRect behind = view.getViewSize();
    for (const CView* ancestor = view.getParentView(); ancestor; ancestor = ancestor->getParentView()) {
        if (const auto* background = dynamic_cast<const CDIB*>(ancestor->getBackground().get())) {
            if (target)
                target->copyFrom(*background, behind);
            return background;
        }
        // Carries the rectangle into the coordinates of the next ancestor: a view at (5, 5) in a
        // container at (20, 30) lies at (25, 35) there.
        behind = behind.movedBy(ancestor->getViewSize().topLeft());
    }
    return nullptr;
}

} // namespace sonadrift
