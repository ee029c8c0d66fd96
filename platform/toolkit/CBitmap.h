// CBitmap: a picture in memory, either decoded from a PNG or blank to be drawn into.
#pragma once

#include "platform/toolkit/Geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace sonadrift {

class CDrawContext;

class CBitmap {
public:
    CBitmap() = default;

    // All bytes are 0. It is shown as it is, whatever its alpha bytes hold. A size that is not positive, or absurdly
    // large, is kept but gives no pixels.
    CBitmap(int width, int height);

    virtual ~CBitmap() = default;

    // A loaded picture is blended by its alpha, and each colour byte holds colour * alpha / 256, rounded down.
    // Failure leaves a bitmap of size 0.
    bool loadFromResource(int number); // The resource of type "PNG".
    bool loadFromPng(std::string_view bytes);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    CRect getBounds() const { return hasPixels() ? CRect{0, 0, width, height} : CRect{}; }
    bool hasPixels() const { return !shown.empty(); }
    bool needsBlending() const { return translucent; }

    // What draw shows: 0xAARRGGBB, which is blue, green, red, alpha in memory; rows top-down without gaps.
    std::span<const std::uint32_t> shownPixels() const { return shown; }
    std::span<std::uint32_t> shownPixels() { return shown; }

    // Fills the rectangle with the piece that begins at the source point, as far as the bitmap reaches.
    void draw(CDrawContext& context, const CRect& rect, CPoint source = {}) const;

private:
    int width = 0;
    int height = 0;
    bool translucent = false;
    std::vector<std::uint32_t> shown;
};

using SharedBitmap = std::shared_ptr<CBitmap>;

} // namespace sonadrift
