// Makes blank bitmaps and decodes PNG files.
#include "platform/toolkit/CBitmap.h"

#include "platform/os/Resources.h"
#include "platform/toolkit/CDrawContext.h"

#include <png.h>

namespace sonadrift {
namespace {

// Dividing keeps the test free of overflow, which a product of two large PNG sizes could cause,
// and height > 0 is checked before it divides. 8192 by 8192 is just allowed, 8193 by 8192 is not.
bool isSensibleSize(std::int64_t width, std::int64_t height) {
    constexpr std::int64_t maxPixels = std::int64_t{1} << 26;
    return width > 0 && height > 0 && width <= maxPixels / height;
}

// Dividing by 256 rather than 255 turns a colour byte of 1 into 0, which the bitmap fonts rely on.
std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Red and blue share one multiplication: each product fits in 16 bits, so neither spills into
    // the other. Even at alpha 255 a byte of 255 becomes 254.
    const std::uint32_t redAndBlue = ((pixel & 0xFF00FF) * alpha >> 8) & 0xFF00FF;
    const std::uint32_t green = ((pixel & 0xFF00) * alpha >> 8) & 0xFF00;
    return alpha << 24 | redAndBlue | green;
}

} // namespace

CBitmap::CBitmap(int width, int height) : width(width), height(height) {
    if (isSensibleSize(width, height))
        shown.resize(static_cast<std::size_t>(width) * height);
}

bool CBitmap::loadFromResource(int number) {
    return loadFromPng(os::findResource("PNG", number));
}

bool CBitmap::loadFromPng(std::string_view bytes) {
    // Emptied first, so that each early return below leaves no pixels behind.
    width = height = 0;
    shown.clear();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0 ||
        !isSensibleSize(image.width, image.height))
        return false;

    // Set after the header is read, because that step fills in the file's own format. These bytes
    // make up 0xAARRGGBB.
    image.format = PNG_FORMAT_BGRA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    std::vector<std::uint32_t> decoded(std::size_t{image.width} * image.height);
    if (png_image_finish_read(&image, nullptr, decoded.data(), 0, nullptr) == 0)
        return false;

    // The top byte stays 0xFF only if every pixel is opaque. A single alpha of 254 clears a bit
    // and makes the picture blended.
    std::uint32_t commonBits = ~0U;
    for (std::uint32_t& pixel : decoded) {
        commonBits &= pixel;
        pixel = premultiplied(pixel);
    }
    translucent = commonBits >> 24 != 0xFF;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    shown = std::move(decoded);
    return true;
}

void CBitmap::draw(CDrawContext& context, const CRect& rect, CPoint source) const {
    context.drawBitmap(*this, rect, source);
}

} // namespace sonadrift
