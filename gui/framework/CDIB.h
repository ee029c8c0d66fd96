// CDIB: a bitmap that widgets draw into in software. Pixel (c, r) covers the square from (c, r) to (c + 1, r + 1), so
// 3.5 is the centre of pixel 3. Everything is clipped, and nothing ever changes an alpha byte.
#pragma once

#include "platform/toolkit/CBitmap.h"
#include "platform/toolkit/CColor.h"

#include <span>

namespace sonadrift {

class CView;

struct PointF {
    float x = 0;
    float y = 0;
};

// [window's thread] A shape with a coordinate that is not finite draws nothing.
class CDIB : public CBitmap {
public:
    explicit CDIB(int resourceNumber) { loadFromResource(resourceNumber); }
    CDIB(int width, int height) : CBitmap(width, height) {}

    // These blend each pixel towards the colour by the exact share of it that the shape covers.
    void drawLineAA(float x0, float y0, float x1, float y1, float width, CColor colour, float opacity);
    void drawVerticalSpanAA(float x, float y0, float y1, float width, CColor colour, float opacity);
    void drawHorizontalSpanAA(float x0, float x1, float y, float width, CColor colour, float opacity);
    void fillCircleAA(double cx, double cy, double radius, CColor colour, float opacity, int segmentsPerQuarter);
    void drawSquareAA(double cx, double cy, double halfSize, CColor colour, float opacity);
    void fillPolygonAA(std::span<const PointF> points, CColor colour, float opacity);

    // A point spread over its four neighbours. Colours and alphas run to 255, and an alpha of 0 adds the colour.
    void blendPixelAA(float x, float y, float red, float green, float blue, float blueAlpha, float greenAlpha,
                      float redAlpha);

    void drawLine(int x0, int y0, int x1, int y1, std::uint32_t colour); // Hard-edged; the colour is 0xBBGGRR.

    // Blends the part of this bitmap that starts at the offset onto a rectangle of the target, by this one's alpha.
    void blendOnto(CDIB& target, const CRect& targetRect, CPoint sourceOffset) const;

    // Fills this bitmap, from its corner on, with that part of the source.
    void copyFrom(const CDIB& source, const CRect& sourceRect);
    void copyFrom(const CDIB& source) { copyFrom(source, source.getBounds()); }

    // 0xAARRGGBB; x and y must be inside.
    std::uint32_t& pixelAt(int x, int y) { return shownPixels()[y * getWidth() + x]; }
    std::uint32_t pixelAt(int x, int y) const { return shownPixels()[y * getWidth() + x]; }
    bool contains(int x, int y) const { return getBounds().contains({x, y}); }

private:
    void cover(int x, int y, float coverage, CColor colour, float opacity);
    void fillRectangleAA(PointF topLeft, PointF bottomRight, CColor colour, float opacity);
    void fillOutlineAA(std::span<const PointF> points, std::span<PointF> scratch, CColor colour, float opacity);
};

// Copies what lies behind the view in the nearest ancestor whose background is a CDIB, and answers that background.
const CDIB* copyParentBackground(const CView& view, CDIB* target);

// A pixel's bytes, from the lowest.
enum PixelChannel : int { blueChannel, greenChannel, redChannel, alphaChannel };

constexpr int channelOf(std::uint32_t pixel, PixelChannel channel) {
    return static_cast<int>(pixel >> 8 * channel & 0xFF);
}

// Replaces each colour byte by blend(channel, byte), which must answer 0 to 255.
template <class Blend>
void blendChannels(std::uint32_t& pixel, Blend blend) {
    std::uint32_t blended = pixel & 0xFF000000;
    for (const PixelChannel channel : {blueChannel, greenChannel, redChannel})
        blended |= static_cast<std::uint32_t>(blend(channel, channelOf(pixel, channel))) << 8 * channel;
    pixel = blended;
}

constexpr std::uint32_t swapRedAndBlue(std::uint32_t colour) {
    return (colour & 0xFF00FF00) | (colour & 0xFF) << 16 | (colour >> 16 & 0xFF);
}

} // namespace sonadrift
